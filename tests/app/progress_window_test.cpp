// The progress window: the estimated-time text, and the window over its
// disabled parent through a task's life.
#include "app/progress_window.h"

#include "common/window_sequence.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace app;

struct TimeCase {
    const char* name;
    std::int64_t remaining;
    const char* shown;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.remaining << " -> \"" << c.shown << '"'; }

class RemainingTimeTable : public testing::TestWithParam<TimeCase> {};

TEST_P(RemainingTimeTable, FormatsSecondsMinutesAndHours)
{
    // gLanguage is global state shared by all tests; 0 selects the texts these rows expect.
    ui::gLanguage = 0;
    EXPECT_EQ(FormatRemainingTime(GetParam().remaining), GetParam().shown);
    EXPECT_EQ(EstimatedTimeText(GetParam().remaining), std::string("Estimated time: ") + GetParam().shown);
}

// Under a minute shows bare seconds. From 60 seconds, minutes and seconds take two digits each,
// and from 3600 hours are added; for example, 3725 is 1 h, 2 m and 5 s, shown as '01h 02m 05s'.
// Negative values show as '0s'.
INSTANTIATE_TEST_SUITE_P(
        Boundaries, RemainingTimeTable,
        testing::Values(TimeCase{"Nothing", 0, "0s"}, TimeCase{"LastSeconds", 59, "59s"},
                        TimeCase{"FirstMinute", 60, "01m 00s"}, TimeCase{"LastMinutes", 3599, "59m 59s"},
                        TimeCase{"FirstHour", 3600, "01h 00m 00s"}, TimeCase{"HourMinutesSeconds", 3725, "01h 02m 05s"},
                        // A day or more keeps counting instead of starting again at 00.
                        TimeCase{"MoreThanADay", 86401, "24h 00m 01s"}, TimeCase{"Negative", -3, "0s"}),
        [](const testing::TestParamInfo<TimeCase>& info) { return std::string(info.param.name); });

TEST(EstimatedTime, FollowsTheLanguage)
{
    ui::gLanguage = 1;
    EXPECT_EQ(EstimatedTimeText(61), "Beregnet tid: 01m 01s");
    // The language is set back so later tests in the same run see 0.
    ui::gLanguage = 0;
}

class ProgressWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Clears windows and controls left by earlier tests. The window opened next, number 0, is
        // the parent that Open disables when no other parent is given.
        ui::ResetForTest();
        ui::gLanguage = 0;
        ui::OpenWindow(0, 0, 0, 400, 300, "Main", ui::WindowTitleBar | ui::WindowCloseBox);
    }
    void TearDown() override { ui::ResetForTest(); }
};

TEST_F(ProgressWindowTest, ShowsOverDisabledParentAndCountsDown)
{
    ProgressWindow progress;
    progress.Open("Importing");
    ASSERT_TRUE(ui::WindowExists(ProgressWindowNumber));
    EXPECT_EQ(ui::GetWindowTitle(ProgressWindowNumber), "Importing");
    EXPECT_EQ(ui::WindowWidth(ProgressWindowNumber), 300);
    EXPECT_EQ(ui::WindowHeight(ProgressWindowNumber), 65);
    EXPECT_FALSE(ui::WindowEnabled(0));
    // Before any Update, the bar has a maximum of 10 and a state of 0, and the label is empty.
    EXPECT_EQ(ui::GetAttribute(WorkProgressBar, ui::Attribute::Maximum), 10);
    EXPECT_EQ(ui::GetState(WorkProgressBar), 0);
    EXPECT_EQ(ui::GetText(ProgressLabel), "");

    // Update sets the bar's state to its first argument and its maximum to its second, and fills
    // the label with the estimate.
    progress.Update(3, 10);
    EXPECT_EQ(ui::GetAttribute(WorkProgressBar, ui::Attribute::Maximum), 10);
    EXPECT_EQ(ui::GetState(WorkProgressBar), 3);
    EXPECT_EQ(ui::GetText(ProgressLabel), "Estimated time: 7s");
    progress.Update(250, 250);
    EXPECT_EQ(ui::GetAttribute(WorkProgressBar, ui::Attribute::Maximum), 250);
    EXPECT_EQ(ui::GetState(WorkProgressBar), 250);
    EXPECT_EQ(ui::GetText(ProgressLabel), "Estimated time: 0s");

    progress.Close();
    EXPECT_FALSE(ui::WindowExists(ProgressWindowNumber));
    EXPECT_TRUE(ui::WindowEnabled(0));
}

// The task runs without the event loop, so the window must show whole at once.
TEST_F(ProgressWindowTest, ShowsWithItsBarAndLabelsAlreadyMade)
{
    WindowSequence sequence;
    bool wholeAtShow = false;
    // Runs when a window is shown and records whether both controls existed at that moment, not
    // only after Open returned.
    sequence.onShow = [&wholeAtShow](int window) {
        if (window == ProgressWindowNumber)
            wholeAtShow = ui::ControlExists(WorkProgressBar) && ui::ControlExists(ProgressLabel);
    };
    ProgressWindow progress;
    progress.Open("Loading");
    EXPECT_TRUE(ui::WindowVisible(ProgressWindowNumber));
    EXPECT_TRUE(wholeAtShow);
}

TEST_F(ProgressWindowTest, LeavingEarlyStillEnablesTheParent)
{
    {
        ProgressWindow progress;
        progress.Open("Copying");
        EXPECT_FALSE(ui::WindowEnabled(0));
    }
    // Leaving the scope without Close still removes the window and enables the parent again.
    EXPECT_FALSE(ui::WindowExists(ProgressWindowNumber));
    EXPECT_TRUE(ui::WindowEnabled(0));
}

TEST_F(ProgressWindowTest, OtherParentAndMissingParent)
{
    ui::OpenWindow(22, 0, 0, 200, 100, "Collect", ui::WindowCentered, 0);
    ProgressWindow progress;
    // Only the given parent, 22, is disabled; window 0 stays enabled.
    progress.Open("Opening", 22);
    EXPECT_FALSE(ui::WindowEnabled(22));
    EXPECT_TRUE(ui::WindowEnabled(0));
    progress.Close();
    EXPECT_TRUE(ui::WindowEnabled(22));

    ui::CloseWindow(0);
    // With no window 0 and no parent given, Open still shows the progress window and Close removes
    // it.
    progress.Open("Saving - X");  // no main window: shown on its own
    EXPECT_TRUE(ui::WindowExists(ProgressWindowNumber));
    progress.Close();
    EXPECT_FALSE(ui::WindowExists(ProgressWindowNumber));
}

}  // namespace
