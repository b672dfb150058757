// The event wait: queue order, time-outs, the test script, nested loops,
// close boxes and resize events.
#include "window_fixture.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <stdexcept>

namespace {

using ui::Event;

class EventsWait : public WindowTest {};

// PostEvent queues the event, and WaitEvent(0) takes it without waiting. Every field must come
// back through the accessors unchanged, including a path list that holds a newline and a blank.
TEST_F(EventsWait, PostedEventComesBackWithAllItsFields)
{
    ui::PostEvent(Event{ui::ControlDropEvent, 3, 2, ui::NoDetail, ui::DropFilesKind, "/a/b.qzm\n/c d/e.qzm"});
    ASSERT_EQ(ui::WaitEvent(0), ui::ControlDropEvent);
    EXPECT_EQ(ui::EventWindow(), 3);
    EXPECT_EQ(ui::EventNumber(), 2);
    EXPECT_EQ(ui::EventDetail(), ui::NoDetail);
    EXPECT_EQ(ui::EventDropKind(), 15);
    EXPECT_EQ(ui::EventDropPaths(), "/a/b.qzm\n/c d/e.qzm");
    // Taken once only.
    EXPECT_EQ(ui::WaitEvent(0), ui::NoEvent);
}

TEST_F(EventsWait, EmptyWaitEndsAtItsLimitWithNoEvent)
{
    QElapsedTimer clock;
    clock.start();
    // With nothing queued, a 40 ms limit runs out and gives NoEvent; the check below allows 35 ms
    // so a slightly early timer still passes.
    EXPECT_EQ(ui::WaitEvent(40), ui::NoEvent);
    EXPECT_GE(clock.elapsed(), 35);  // it did wait, rather than return at once
    // After an empty wait the number reads -1 rather than keeping a value from an earlier event.
    EXPECT_EQ(ui::EventNumber(), -1);
}

TEST_F(EventsWait, WaitWithoutLimitFailsInTestModeWhenNothingIsLeft)
{
    // In test mode a wait without a limit throws std::logic_error when neither the queue nor the
    // script holds anything, instead of blocking the run.
    EXPECT_THROW(ui::WaitEvent(), std::logic_error);
}

TEST_F(EventsWait, ScriptIsReadOnlyAfterTheLiveQueue)
{
    ui::ScriptEvents({Event{ui::ControlEvent, 0, 1, ui::ClickDetail}, Event{ui::MenuEvent, 0, 392, ui::NoDetail}});
    ui::PostEvent(Event{ui::ControlEvent, 0, 9, ui::ClickDetail});
    // Event 9 was posted after the script was set, yet it comes first; ScriptedEventsLeft then
    // counts the script down from 2 to 1 to 0.
    ASSERT_EQ(ui::WaitEvent(), ui::ControlEvent);
    EXPECT_EQ(ui::EventNumber(), 9);
    ASSERT_EQ(ui::WaitEvent(), ui::ControlEvent);
    EXPECT_EQ(ui::EventNumber(), 1);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 1u);
    ASSERT_EQ(ui::WaitEvent(), ui::MenuEvent);
    EXPECT_EQ(ui::EventNumber(), 392);
    EXPECT_EQ(ui::EventDetail(), ui::NoDetail);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
}

TEST_F(EventsWait, ScriptWaitsUntilQtHasDeliveredWhatIsPending)
{
    // A window just opened reports its first size before any scripted user action.
    ui::ScriptEvents({Event{ui::ControlEvent, 4, 40, ui::ClickDetail}});
    ASSERT_TRUE(ui::OpenWindow(4, 0, 0, 200, 100, "Four", ui::WindowTitleBar));
    bool resized = false;
    // Every event before the scripted click is taken here; a resize of window 4 must be among
    // them, so the script is read only after Qt has delivered what opening the window caused.
    while (ui::WaitEvent() != ui::ControlEvent)
        if (ui::EventWindow() == 4 && ui::CurrentEvent().code == ui::WindowResizeEvent) resized = true;
    EXPECT_TRUE(resized);
    EXPECT_EQ(ui::EventNumber(), 40);
}

// A modal window in the way the program writes them: disable the owner, wait
// for own numbers, drop everything else, enable the owner before closing.
int RunConfirmWindow(int& changes)
{
    // Window 5 is the modal one; owner 0 stays disabled for the whole loop and is enabled again
    // before 5 closes.
    ui::OpenWindow(5, 0, 0, 200, 80, "Confirm", ui::WindowCentered, 0);
    ui::MakeButton(5, 51, 10, 40, 50, 20, "OK");
    ui::MakeTextField(5, 50, 10, 10, 100, 20, "");
    ui::DisableWindow(0);
    int result = 0;
    // The result stays 0 until button 51 is clicked; any other code, or a number other than 50 and
    // 51, falls through and is lost.
    while (result == 0) {
        const int code = ui::WaitEvent();
        if (code != ui::ControlEvent) continue;
        if (ui::EventNumber() == 50 && ui::EventDetail() == ui::ChangeDetail) ++changes;
        if (ui::EventNumber() == 51) result = 1;
    }
    ui::EnableWindow(0);
    ui::CloseWindow(5);
    return result;
}

TEST_F(EventsWait, NestedLoopTakesItsOwnEventsAndDropsTheOthers)
{
    ui::OpenWindow(0, 0, 0, 300, 200, "Main", ui::WindowTitleBar | ui::WindowCloseBox);
    ui::MakeButton(0, 7, 10, 10, 50, 20, "Delete");
    // Drain empties what opening the window queued, so only the scripted events reach the nested
    // loop.
    Drain();
    ui::ScriptEvents({
            Event{ui::ControlEvent, 0, 7, ui::ClickDetail},  // the main window's button: dropped
            Event{ui::ControlEvent, 5, 50, ui::ChangeDetail},
            Event{ui::WindowCloseEvent, 0, -1, ui::NoDetail},  // dropped too
            Event{ui::ControlEvent, 5, 51, ui::ClickDetail},
    });
    int changes = 0;
    // The script in order: click 7 is dropped, change 50 raises changes to 1, the close is
    // dropped, and click 51 sets the result to 1, which empties the script.
    EXPECT_EQ(RunConfirmWindow(changes), 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_FALSE(ui::WindowExists(5));
    EXPECT_TRUE(ui::WindowEnabled(0));
    // What the nested loop dropped does not come back to the outer loop.
    for (const Event& e : Drain())
        EXPECT_NE(e.code, ui::ControlEvent) << "number " << e.number;
}

TEST_F(EventsWait, EventOfTheCurrentWaitIsOverwrittenByTheNext)
{
    ui::PostEvent(Event{ui::ControlEvent, 0, 2, ui::RightClickDetail});
    ui::PostEvent(Event{ui::MenuEvent, 0, 376, ui::NoDetail});
    ui::WaitEvent(0);
    // The copy kept in saved still reads RightClickDetail after the next wait; the accessors now
    // show event 376.
    const Event saved = ui::CurrentEvent();
    ui::WaitEvent(0);
    EXPECT_EQ(saved.detail, ui::RightClickDetail);
    EXPECT_EQ(ui::EventNumber(), 376);
    EXPECT_EQ(ui::EventDetail(), ui::NoDetail);
}

// name labels the instance, flags are window 3's flags, disabled greys it before the close, and
// expectEvent says whether one WindowCloseEvent must come.
struct CloseCase {
    const char* name;
    unsigned flags;
    bool disabled;
    bool expectEvent;
};

class EventsCloseBox : public WindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(EventsCloseBox, CloseRequestIsReportedOnlyForAnEnabledWindowWithACloseBox)
{
    const CloseCase c = GetParam();
    ui::OpenWindow(3, 0, 0, 200, 100, "Editor", c.flags);
    if (c.disabled) {
        // The window is greyed alone, without the dialog that would stand over it.
        ui::AllowWaitsWithoutUsableWindowForTest();
        ui::DisableWindow(3);
    }
    Drain();
    // Settle lets Qt deliver the close request before Drain collects the queue.
    WindowWidget(3)->close();  // what the close box and Alt+F4 do
    Settle();
    const auto closes = OfCode(Drain(), ui::WindowCloseEvent);
    if (c.expectEvent) {
        ASSERT_EQ(closes.size(), 1u);
        EXPECT_EQ(closes[0].window, 3);
    } else {
        EXPECT_TRUE(closes.empty());
    }
    // The window stays open either way: only the program closes it.
    EXPECT_TRUE(ui::WindowExists(3));
    EXPECT_TRUE(ui::WindowVisible(3));
}

// Of the five cases, only the enabled window with a title bar and close box expects an event.
INSTANTIATE_TEST_SUITE_P(Cases, EventsCloseBox,
                         ::testing::Values(CloseCase{"CloseBox", ui::WindowTitleBar | ui::WindowCloseBox, false, true},
                                           CloseCase{"NoCloseBox", ui::WindowTitleBar, false, false},
                                           CloseCase{"CentredOnly", ui::WindowCentered, false, false},
                                           CloseCase{"Borderless", ui::WindowBorderless, false, false},
                                           CloseCase{"DisabledWithCloseBox", ui::WindowTitleBar | ui::WindowCloseBox,
                                                     true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventsWait, ResizeIsReportedOnceWhileOneStillWaits)
{
    ui::OpenWindow(0, 0, 0, 300, 200, "Main", ui::WindowTitleBar | ui::WindowSizable);
    Drain();
    // The two resizes have no wait between them, so the single waiting WindowResizeEvent stands
    // for both, while the size reads the later 420 by 260.
    ui::ResizeWindow(0, 400, 250);
    Settle();
    ui::ResizeWindow(0, 420, 260);
    Settle();
    const auto resizes = OfCode(Drain(), ui::WindowResizeEvent);
    ASSERT_EQ(resizes.size(), 1u);
    EXPECT_EQ(resizes[0].window, 0);
    EXPECT_EQ(ui::WindowWidth(0), 420);
    EXPECT_EQ(ui::WindowHeight(0), 260);
}

}  // namespace
