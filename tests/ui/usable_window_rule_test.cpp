// The rule every test program keeps: once a window of the program has shown,
// the program never waits for the user while none of its windows is shown
// and enabled. Here the rule's reports are caught instead of failing the case.
#include "window_fixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Main = 0;
constexpr int Dialog = 21;
constexpr unsigned Titled = ui::WindowTitleBar | ui::WindowCloseBox;

class UsableWindowRule : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        previous_ = ui::ReportWaitsWithoutUsableWindowForTest(
                [this](const std::string& what) { reports_.push_back(what); });
    }
    void TearDown() override
    {
        ui::ReportWaitsWithoutUsableWindowForTest(std::move(previous_));
        WindowTest::TearDown();
    }

    // Takes what the program queued itself, then waits for the user once.
    static void WaitForTheUser()
    {
        while (ui::WaitEvent(0) != ui::NoEvent) {}
    }

    std::vector<std::string> reports_;

private:
    ui::UsableWindowReport previous_;
};

TEST_F(UsableWindowRule, AWaitIsReportedOnlyWhenNoWindowShownTakesInput)
{
    const struct {
        const char* name;
        std::function<void()> windows;
        std::string report;  // "" for none
    } cases[] = {
            {"NothingShownYet", [] { ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled | ui::WindowHidden); },
             ""},
            {"MainWindowShown", [] { ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled); }, ""},
            {"DialogOverItsGreyedOwner",
             [] {
                 ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled);
                 ui::DisableWindow(Main);
                 ui::OpenWindow(Dialog, 0, 0, 100, 50, "Settings", ui::WindowCentered, Main);
             },
             ""},
            {"EveryWindowHidden",
             [] {
                 ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled);
                 ui::OpenWindow(Dialog, 0, 0, 100, 50, "Settings", ui::WindowCentered, Main);
                 ui::HideWindow(Dialog);
                 ui::HideWindow(Main);
             },
             "The program waits for the user with no window of its own shown and enabled (windows 0 hidden, 21 "
             "hidden)"},
            {"OwnerGreyedWithNothingOverIt",
             [] {
                 ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled);
                 ui::DisableWindow(Main);
             },
             "The program waits for the user with no window of its own shown and enabled (windows 0 disabled)"},
            {"EveryWindowClosed",
             [] {
                 ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled);
                 ui::CloseWindow(Main);
             },
             "The program waits for the user with no window of its own shown and enabled (no window open)"},
            {"SaidToBeOnPurpose",
             [] {
                 ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled);
                 ui::AllowWaitsWithoutUsableWindowForTest();
                 ui::HideWindow(Main);
             },
             ""},
    };
    for (const auto& c : cases) {
        ui::ResetForTest();
        reports_.clear();
        c.windows();
        WaitForTheUser();
        EXPECT_EQ(reports_, c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report})
                << c.name;
    }
}

// One report for each stretch without a usable window, however many waits it
// holds: the first wait names the fault, the rest would only repeat it.
TEST_F(UsableWindowRule, EachStretchWithoutAUsableWindowIsReportedOnce)
{
    ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled);
    ui::HideWindow(Main);
    WaitForTheUser();
    WaitForTheUser();
    EXPECT_EQ(reports_.size(), 1u);
    ui::ShowWindow(Main);
    WaitForTheUser();
    EXPECT_EQ(reports_.size(), 1u);
    ui::HideWindow(Main);
    WaitForTheUser();
    EXPECT_EQ(reports_.size(), 2u);
}

// A wait whose event the program itself queued (a resize, a close it asked
// for) is no wait for the user.
TEST_F(UsableWindowRule, AnEventTheProgramQueuedIsNoWaitForTheUser)
{
    ui::OpenWindow(Main, 0, 0, 200, 100, "Quizmora", Titled);
    Drain();
    ui::HideWindow(Main);
    ui::PostEvent({ui::ControlEvent, Main, 5, ui::ClickDetail});
    EXPECT_EQ(ui::WaitEvent(0), ui::ControlEvent);
    EXPECT_TRUE(reports_.empty());
}

}  // namespace
