// Test main shared by every test program: windows run on Qt's offscreen
// platform with the same stable font metrics as the real program, and every
// case starts from the window layer as a fresh program has it.
#include "ui/filesystem.h"
#include "ui/fonts.h"
#include "ui/test_seams.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>
#include <string>

namespace {

// Puts the layer's globals (open windows, the language, the requesters, the
// program folder...) and the current folder back before each case, whatever
// the case before it changed or left behind when it failed half-way.
class FreshLayerForEachCase : public testing::EmptyTestEventListener {
public:
    FreshLayerForEachCase() : startFolder_(ui::CurrentDirectory()) {}

    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        ui::RestoreDefaultsForTest();
        ui::SetCurrentDirectory(startFolder_);
    }

private:
    std::string startFolder_;
};

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::UseProgramDefaultFont();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLayerForEachCase);
    // No case may leave the user facing no window that takes input.
    ui::ReportWaitsWithoutUsableWindowForTest([](const std::string& what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}
