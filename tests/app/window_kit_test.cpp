// The window kit: dispatch by window and number, and windows with a loop of
// their own, left in every way a user or a fault can leave them.
#include "app/dispatch.h"
#include "app/main_loop.h"
#include "app/modal_window.h"
#include "app/observations.h"
#include "app/window_numbers.h"
#include "ui/controls.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// These are the window numbers for an owner, a dialog and an unrelated window, plus two control
// numbers that the tests reuse on several windows.
constexpr int Owner = 40;
constexpr int Dialog = 41;
constexpr int Other = 42;
constexpr int OkButton = 500;
constexpr int CancelButton = 501;

// Opens a 200x100 centred window with a close box, titled from its number. The owner defaults to
// -1, and the tests use that for a window opened on its own.
void OpenPlainWindow(int window, int owner = -1)
{
    ui::OpenWindow(window, 0, 0, 200, 100, "w" + std::to_string(window),
                   ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowCentered, owner);
}

// The ui layer and every dispatch table are reset around each test. calls_ is static so that
// stored handlers can record into it without capturing the fixture.
class WindowKitTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::ResetForTest();
        app::ClearHandlers();
        // Being static, calls_ outlives each test and has to be emptied here.
        calls_.clear();
    }
    void TearDown() override
    {
        ui::ResetForTest();
        app::ClearHandlers();
    }

    // A pass of the main loop for `event`, as if the user had caused it.
    static void MainLoopTakes(const ui::Event& event)
    {
        // The event is posted first, so the zero-timeout pass finds it already queued.
        ui::PostEvent(event);
        EXPECT_TRUE(app::RunMainLoopPass(0));
    }

    static std::vector<std::string> calls_;
};

std::vector<std::string> WindowKitTest::calls_;

// --- Dispatch by window.

TEST_F(WindowKitTest, TheSameNumberOnTwoWindowsReachesEachWindowsOwnHandler)
{
    // Both windows get entries under the same control and menu numbers; only the window number in
    // each event should pick which entry runs.
    app::DispatchTable& table = app::MainLoopTable();
    for (const int w : {Dialog, Other}) {
        const std::string name = std::to_string(w);
        table.OnControl(w, OkButton, [name] { calls_.push_back("control " + name); });
        table.OnMenu(w, OkButton, [name] { calls_.push_back("menu " + name); });
        table.OnClose(w, [name] { calls_.push_back("close " + name); });
        table.OnResize(w, [name] { calls_.push_back("resize " + name); });
    }

    // The expected list pairs each of the first two events with both the control entry and the
    // menu entry of its own window, control first. The two Owner events, on a window with no
    // entries, add nothing.
    MainLoopTakes({ui::ControlEvent, Other, OkButton, ui::ClickDetail});
    MainLoopTakes({ui::MenuEvent, Dialog, OkButton, ui::NoDetail});  // a shortcut bound to the button's number
    MainLoopTakes({ui::WindowCloseEvent, Other, -1});
    MainLoopTakes({ui::WindowResizeEvent, Dialog, -1});
    MainLoopTakes({ui::ControlEvent, Owner, OkButton, ui::ClickDetail});  // a window without entries
    MainLoopTakes({ui::WindowCloseEvent, Owner, -1});

    EXPECT_EQ(calls_,
              (std::vector<std::string>{"control 42", "menu 42", "control 41", "menu 41", "close 42", "resize 41"}));
}

TEST_F(WindowKitTest, AHandlerMayRemoveItsOwnEntryWhileItRuns)
{
    app::DispatchTable& table = app::MainLoopTable();
    table.OnControl(Dialog, OkButton, [&table] {
        // Passing an empty function removes the entry while its own handler is still running; the
        // HasControl check below confirms it is gone.
        table.OnControl(Dialog, OkButton, {});
        calls_.push_back("once");
    });
    MainLoopTakes({ui::ControlEvent, Dialog, OkButton, ui::ClickDetail});
    // The second click finds no entry, so "once" is recorded a single time.
    MainLoopTakes({ui::ControlEvent, Dialog, OkButton, ui::ClickDetail});
    EXPECT_EQ(calls_, std::vector<std::string>{"once"});
    EXPECT_FALSE(table.HasControl(Dialog, OkButton));
}

TEST_F(WindowKitTest, NumberOnlyRegistrationsAreTheMainWindowsEntries)
{
    // A registration that gives only a number lands under MainWindow, so the same number clicked
    // on Dialog reaches nothing.
    app::RegisterControlHandler(OkButton, [] { calls_.push_back("main"); });
    EXPECT_TRUE(app::MainLoopTable().HasControl(app::MainWindow, OkButton));
    MainLoopTakes({ui::ControlEvent, Dialog, OkButton, ui::ClickDetail});
    MainLoopTakes({ui::ControlEvent, app::MainWindow, OkButton, ui::ClickDetail});
    EXPECT_EQ(calls_, std::vector<std::string>{"main"});
}

TEST_F(WindowKitTest, LeftClickIsTheLeftClickOfAControlOnly)
{
    // Only a ControlEvent whose detail is ClickDetail counts as a left click; right clicks, double
    // clicks and menu events do not.
    struct Case {
        ui::Event event;
        bool left;
    } cases[] = {
            {{ui::ControlEvent, 0, 4, ui::ClickDetail}, true},
            {{ui::ControlEvent, 0, 4, ui::RightClickDetail}, false},
            {{ui::ControlEvent, 0, 4, ui::DoubleClickDetail}, false},
            {{ui::MenuEvent, 0, 4, ui::NoDetail}, false},
    };
    for (const Case& c : cases) {
        ui::PostEvent(c.event);
        // IsLeftClick is checked after WaitEvent has taken the posted event, because it looks at
        // the event the wait took.
        ui::WaitEvent(0);
        EXPECT_EQ(app::IsLeftClick(), c.left) << c.event.code << " " << c.event.detail;
    }
}

// --- Modal windows.

enum class WayOut { CancelButton, Escape, CloseBox, HandlerThrows, ScriptUsedUp };

// Opens the dialog over `owner` with Cancel on Escape, and runs it on `script`.
int RunDialog(const std::vector<ui::Event>& script, app::OwnerMode mode)
{
    // The events are scripted before Run starts. When the script runs out, the run throws, which
    // is what the ScriptUsedUp case expects.
    ui::ScriptEvents(script);
    // The loop is made before its window opens. The loop is what gives the owner back its enabled
    // state on every way out, a throw included.
    app::ModalLoop loop(Dialog, Owner, mode);
    OpenPlainWindow(Dialog, Owner);
    ui::MakeButton(Dialog, OkButton, 5, 5, 50, 20, "OK");
    ui::MakeButton(Dialog, CancelButton, 60, 5, 50, 20, "Cancel");
    // Escape is bound to the Cancel number, so the Escape case arrives as a menu event numbered
    // CancelButton and still ends through the control entry with 2.
    ui::AddShortcut(Dialog, ui::KeyEscape, CancelButton);
    loop.Table().OnControl(Dialog, CancelButton, [&loop] { loop.End(2); });
    // The OK handler throws, so the exception leaves Run; the test then checks that the dialog is
    // still gone.
    loop.Table().OnControl(Dialog, OkButton, [] { throw std::runtime_error("broken handler"); });
    return loop.Run();
}

TEST_F(WindowKitTest, EveryWayOutGivesTheOwnerBackAndClosesTheWindow)
{
    struct Case {
        WayOut way;
        std::vector<ui::Event> script;
        int result;  // -99: the run throws
    } cases[] = {
            {WayOut::CancelButton, {{ui::ControlEvent, Dialog, CancelButton, ui::ClickDetail}}, 2},
            {WayOut::Escape, {{ui::MenuEvent, Dialog, CancelButton, ui::NoDetail}}, 2},
            {WayOut::CloseBox, {{ui::WindowCloseEvent, Dialog, -1}}, app::ModalCloseBox},
            {WayOut::HandlerThrows, {{ui::ControlEvent, Dialog, OkButton, ui::ClickDetail}}, -99},
            {WayOut::ScriptUsedUp, {}, -99},
    };
    // Both starting states of the owner are tried, so that "given back" means restored to how it
    // was, not forced to enabled.
    for (const bool ownerEnabledBefore : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.way));
            SCOPED_TRACE(ownerEnabledBefore);
            OpenPlainWindow(Owner);
            ui::EnableWindow(Owner, ownerEnabledBefore);
            // -99 is the marker for a run that throws, and it matches the table's comment.
            int result = -99;
            try {
                result = RunDialog(c.script, app::OwnerMode::Disable);
            } catch (const std::exception&) {
                result = -99;
            }
            EXPECT_EQ(result, c.result);
            EXPECT_FALSE(ui::WindowExists(Dialog));
            EXPECT_EQ(ui::WindowEnabled(Owner), ownerEnabledBefore);
            // After any way out, no loop is left registered as running.
            EXPECT_EQ(app::ModalLoop::Running(), nullptr);
            // The owner is closed so that the next case opens it afresh.
            ui::CloseWindow(Owner);
        }
    }
}

TEST_F(WindowKitTest, TheOwnerIsDisabledWhileTheWindowWaitsUnlessItStaysEnabled)
{
    for (const app::OwnerMode mode : {app::OwnerMode::Disable, app::OwnerMode::KeepEnabled}) {
        OpenPlainWindow(Owner);
        bool enabledMeanwhile = false;
        {
            app::ModalLoop loop(Dialog, Owner, mode);
            OpenPlainWindow(Dialog, Owner);
            loop.Table().OnControl(Dialog, OkButton, [&] {
                enabledMeanwhile = ui::WindowEnabled(Owner);
                // End with no argument only stops the loop; this test does not look at the result.
                loop.End();
            });
            ui::ScriptEvents({{ui::ControlEvent, Dialog, OkButton, ui::ClickDetail}});
            loop.Run();
        }
        EXPECT_EQ(enabledMeanwhile, mode == app::OwnerMode::KeepEnabled);
        EXPECT_TRUE(ui::WindowEnabled(Owner));
        EXPECT_FALSE(ui::WindowExists(Dialog));
    }
}

TEST_F(WindowKitTest, ALoopServesItsWindowsAndDropsEveryOtherEvent)
{
    // The study window's loop also serves its picture viewer; the main loop's
    // handlers are not reached while it runs.
    OpenPlainWindow(Owner);
    // This main-loop entry for the viewer should never run while the dialog's loop holds the
    // events.
    app::MainLoopTable().OnControl(Other, OkButton, [] { calls_.push_back("main loop"); });
    int afterEvents = 0;
    {
        app::ModalLoop loop(Dialog);  // no owner
        // Serve adds Other to the windows whose events this loop handles, next to Dialog itself.
        loop.Serve(Other);
        OpenPlainWindow(Dialog);
        OpenPlainWindow(Other);
        loop.Table().OnControl(Dialog, OkButton, [] { calls_.push_back("dialog"); });
        loop.Table().OnControl(Other, OkButton, [] { calls_.push_back("viewer"); });
        loop.Table().OnClose(Other, [] {
            calls_.push_back("viewer closed");
            // The close handler shuts the viewer itself; the loop does not close a served window
            // on a close event.
            ui::CloseWindow(Other);
        });
        // EndModalLoop ends whichever loop is running, without needing a reference to it, and 7
        // becomes Run's result.
        loop.Table().OnMenu(Dialog, CancelButton, [] { app::EndModalLoop(7); });
        loop.AfterEvent([&afterEvents] { ++afterEvents; });
        // The Owner click is dropped, the viewer's events reach this loop's entries rather than
        // the main loop's, and the final menu event ends the run.
        ui::ScriptEvents({
                {ui::ControlEvent, Owner, OkButton, ui::ClickDetail},
                {ui::ControlEvent, Other, OkButton, ui::ClickDetail},
                {ui::WindowCloseEvent, Other, -1},
                {ui::ControlEvent, Dialog, OkButton, ui::ClickDetail},
                {ui::MenuEvent, Dialog, CancelButton, ui::NoDetail},
        });
        EXPECT_EQ(loop.Run(), 7);
        // Ending with EndModalLoop leaves the dialog open until the loop object is destroyed, as
        // the check after the block shows.
        EXPECT_TRUE(ui::WindowExists(Dialog));
        // The loop was made without an owner, so Owner is never disabled.
        EXPECT_TRUE(ui::WindowEnabled(Owner));
    }
    EXPECT_EQ(calls_, (std::vector<std::string>{"viewer", "viewer closed", "dialog"}));
    // The five scripted events, and whatever the windows raised when they were shown.
    EXPECT_GE(afterEvents, 5);
    EXPECT_FALSE(ui::WindowExists(Dialog));
    EXPECT_FALSE(ui::WindowExists(Other));
    EXPECT_TRUE(ui::WindowExists(Owner));
}

TEST_F(WindowKitTest, TimedWaitsStepTheWindowUntilAnEventComes)
{
    app::ModalLoop loop(Dialog);
    OpenPlainWindow(Dialog);
    int steps = 0;
    // The step runs at each 5 timeout while no event is queued; the third step posts the Cancel
    // click that ends the loop.
    loop.SetTimeout(5, [&] {
        if (++steps == 3) ui::PostEvent({ui::ControlEvent, Dialog, CancelButton, ui::ClickDetail});
    });
    loop.Table().OnControl(Dialog, CancelButton, [&loop] { loop.End(1); });
    EXPECT_EQ(loop.Run(), 1);
    EXPECT_EQ(steps, 3);
}

TEST_F(WindowKitTest, ObservationsShowOneWarningBoxOrNone)
{
    ui::ScriptedRequesters requesters;
    ui::SetRequesters(&requesters);
    // An empty text raises no box, so no answer is queued for it, and only one message is
    // recorded.
    app::ShowObservations("");
    requesters.AnswerMessage(ui::MessageOk);
    app::ShowObservations("\n  - one");
    // The requesters are unhooked before the local object goes out of scope.
    ui::SetRequesters(nullptr);
    ASSERT_EQ(requesters.Messages().size(), 1u);
    EXPECT_EQ(requesters.Messages()[0].title, "OBS!");
    EXPECT_EQ(requesters.Messages()[0].text, app::ObservationsMessage("\n  - one"));
}

}  // namespace
