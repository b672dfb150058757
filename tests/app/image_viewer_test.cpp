// The picture viewer: its window fitted to the picture, or scrolling a picture
// larger than the screen in the largest window the screen holds.
#include "app/image_viewer.h"
#include "app/window_numbers.h"
#include "studyfile/study_table.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/images.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using namespace app;

TEST(ImageViewer, ASmallPictureSitsInTheMiddleOfTheNarrowestWindow)
{
    const ViewerGeometry small = ViewerGeometryFor(60, 50);
    EXPECT_EQ(small.width, 110);
    EXPECT_EQ(small.height, 91);
    EXPECT_EQ(small.picture, (Rect{25, 5, 60, 50}));
    EXPECT_EQ(small.closeButton, (Rect{55, 66, 50, 20}));
    const ViewerGeometry large = ViewerGeometryFor(400, 300);
    EXPECT_EQ(large.width, 410);
    EXPECT_EQ(large.height, 341);
    EXPECT_EQ(large.picture, (Rect{5, 5, 400, 300}));
    EXPECT_EQ(large.separator, (Rect{1, 310, 410, 1}));
    EXPECT_EQ(large.closeButton, (Rect{355, 316, 50, 20}));
}

TEST(ImageViewer, APictureLargerThanTheScreenScrollsInTheLargestWindow)
{
    struct Case {
        const char* name;
        int w, h;
        ViewerGeometry expected;
    };
    // The screen holds a window of 800 x 600; scroll bars are 16 wide.
    const Case cases[] = {
            {"JustFits", 790, 559, {790 + 10, 559 + 41, {}, {5, 5, 790, 559}, {1, 569, 800, 1}, {745, 575, 50, 20}}},
            {"Huge",
             2400,
             1800,
             {800, 600, {5, 5, 790, 559}, {0, 0, 2400, 1800}, {1, 569, 800, 1}, {745, 575, 50, 20}}},
            // Too wide only: the height makes room for the horizontal bar.
            {"Wide", 1000, 100, {800, 157, {5, 5, 790, 116}, {0, 0, 1000, 100}, {1, 126, 800, 1}, {745, 132, 50, 20}}},
            // Too tall only, and narrow: never below the narrowest window.
            {"TallAndNarrow",
             40,
             900,
             {126, 600, {5, 5, 116, 559}, {0, 0, 40, 900}, {1, 569, 126, 1}, {71, 575, 50, 20}}},
    };
    for (const Case& c : cases) {
        const ViewerGeometry g = ViewerGeometryFor(c.w, c.h, 800, 600, 16);
        EXPECT_EQ(g.width, c.expected.width) << c.name;
        EXPECT_EQ(g.height, c.expected.height) << c.name;
        EXPECT_EQ(g.area, c.expected.area) << c.name;
        EXPECT_EQ(g.picture, c.expected.picture) << c.name;
        EXPECT_EQ(g.separator, c.expected.separator) << c.name;
        EXPECT_EQ(g.closeButton, c.expected.closeButton) << c.name;
    }
}

class ImageViewerWindow : public testing::Test {
protected:
    void SetUp() override { ui::ResetForTest(); }
    void TearDown() override
    {
        ui::ResetForTest();
        ui::FreeAllImages();
    }
};

TEST_F(ImageViewerWindow, APictureLargerThanTheScreenScrollsInAViewerThatFitsOnIt)
{
    // The window it opens over, on the screen already, tells the frame the
    // viewer is about to get.
    constexpr int Owner = ExportWindow;
    ui::OpenWindow(Owner, 0, 0, 200, 100, "owner", ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowCentered);
    QApplication::processEvents();
    constexpr int Big = QuestionImageBase + 7;
    ASSERT_TRUE(ui::CreateImage(Big, 2400, 1800, 24, 0x336699));
    BuildImageViewer(Big, Owner);
    auto* viewer = static_cast<QWidget*>(ui::WindowWidgetForTest(ImageWindow));
    ASSERT_NE(viewer, nullptr);
    QApplication::processEvents();
    // Title bar and Close on the screen, the picture scrolled inside.
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(viewer->frameGeometry()));
    EXPECT_LE(ui::ControlY(ImageCloseButton) + ui::ControlHeight(ImageCloseButton), ui::WindowHeight(ImageWindow));
    EXPECT_LE(ui::ControlX(ImageCloseButton) + ui::ControlWidth(ImageCloseButton), ui::WindowWidth(ImageWindow));
    const auto* area = viewer->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(area->widget()->size(), QSize(2400, 1800));

    // The window manager's close box leaves as Escape does.
    ui::DiscardEvents();
    viewer->close();
    ASSERT_EQ(ui::WaitEvent(0), ui::MenuEvent);
    EXPECT_EQ(ui::EventWindow(), ImageWindow);
    EXPECT_EQ(ui::EventNumber(), ImageCloseButton);

    CloseImageViewer();
    EXPECT_FALSE(ui::WindowExists(ImageWindow));
    CloseImageViewer();  // closed already: nothing happens
}

}  // namespace
