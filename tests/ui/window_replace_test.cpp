// One window taking another's place: the window it replaces stays on the
// screen until the window system has exposed the new one, leaves with the
// windows it owns, and a window system that never exposes the new window
// cannot hold the program.
#include "common/window_sequence.h"
#include "window_fixture.h"

#include <string>
#include <vector>

namespace {

constexpr int Main = 0;
constexpr int Dialog = 2;
constexpr int Study = 27;
constexpr int Missing = 40;
constexpr unsigned Titled = ui::WindowTitleBar | ui::WindowCloseBox;

using Steps = std::vector<std::string>;

class WindowReplace : public WindowTest {
protected:
    // The main window on the screen, and the study window built but hidden.
    static void MainAndHiddenStudy()
    {
        ui::OpenWindow(Main, 20, 20, 400, 300, "Quizmora", Titled);
        Settle();
        ui::OpenWindow(Study, 0, 0, 500, 300, "Study", Titled | ui::WindowCentered | ui::WindowHidden);
    }
};

TEST_F(WindowReplace, TheLeavingWindowHidesOnlyOnceTheComingOneIsOnTheScreen)
{
    MainAndHiddenStudy();
    const WindowSequence sequence;
    ui::ReplaceWindow(Main, Study);
    EXPECT_EQ(sequence.Of({Main, Study}), (Steps{"+27", "*27", "-0"}));
    EXPECT_TRUE(ui::WindowExists(Main));

    // And back: the main window, shown before, is exposed anew before the study window goes.
    const WindowSequence back;
    ui::ReplaceWindow(Study, Main);
    EXPECT_EQ(back.Of({Main, Study}), (Steps{"+0", "*0", "-27"}));
}

TEST_F(WindowReplace, AWindowSystemThatNeverExposesTheWindowCannotHoldTheProgram)
{
    MainAndHiddenStudy();
    ui::WithholdExposureForTest(Study);
    ui::SetExposureWaitForTest(30);
    ui::ReplaceWindow(Main, Study);
    EXPECT_TRUE(ui::WindowVisible(Study));
    EXPECT_FALSE(ui::WindowVisible(Main));
}

TEST_F(WindowReplace, TheLeavingWindowTakesTheWindowsItOwnsAlong)
{
    MainAndHiddenStudy();
    ui::OpenWindow(Dialog, 0, 0, 160, 70, "New study", ui::WindowCentered, Main);
    Settle();
    const WindowSequence sequence;
    ui::ReplaceWindow(Main, Study);
    EXPECT_EQ(sequence.Of({Main, Dialog, Study}), (Steps{"+27", "*27", "-2", "-0"}));
    // Hidden, not closed: the window that owns it may come back with it.
    EXPECT_TRUE(ui::WindowExists(Dialog));
}

TEST_F(WindowReplace, AMissingOrHiddenWindowOnEitherSide)
{
    const struct {
        const char* name;
        int leaving;
        int coming;
        int shownBefore;   // the study window is shown before (Study), or
        int hiddenBefore;  // the main window is hidden before (Main); -1 for neither
        Steps steps;
    } cases[] = {
            {"NothingLeaves", Missing, Study, -1, -1, {"+27"}},
            // No window at all leaves: not every window without an owner.
            {"NoWindowLeaves", -1, Study, -1, -1, {"+27"}},
            {"LeavingAlreadyHidden", Main, Study, -1, Main, {"+27"}},
            {"NothingComes", Main, Missing, -1, -1, {"-0"}},
            {"ComingAlreadyShown", Main, Study, Study, -1, {"-0"}},
            {"ItsOwnPlace", Main, Main, -1, -1, {}},
    };
    for (const auto& c : cases) {
        ui::ResetForTest();
        MainAndHiddenStudy();
        ui::ShowWindow(c.shownBefore);
        ui::HideWindow(c.hiddenBefore);
        Settle();
        const WindowSequence sequence;
        ui::ReplaceWindow(c.leaving, c.coming);
        Steps steps;
        for (const std::string& step : sequence.Of({Main, Study}))
            if (step[0] != '*') steps.push_back(step);
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(ui::WindowVisible(Study), c.coming == Study) << c.name;
        EXPECT_EQ(ui::WindowVisible(Main), c.hiddenBefore != Main && (c.leaving != Main || c.coming == Main)) << c.name;
    }
}

}  // namespace
