// Which actions raise events: the user's do, the program's own never do.
// Shortcuts reach the program even from a focused text field.
#include "window_fixture.h"

#include "ui/menus.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace {

using ui::Event;

class EventsUser : public WindowTest {
protected:
    // Window 0 holds field 6, multi-select list 2 with two rows, button 12 and check box 20; it is
    // made active and drained so tests see only their own events.
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::OpenWindow(0, 0, 0, 500, 300, "Quizmora", ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowSizable);
        ui::MakeTextField(0, 6, 10, 10, 100, 20, "Search...");
        ui::MakeList(0, 2, 10, 40, 300, 150, "Name", 100, ui::ListMultiSelect);
        ui::AddItem(2, -1, "Alpha");
        ui::AddItem(2, -1, "Beta");
        ui::MakeButton(0, 12, 120, 10, 20, 20, "x");
        ui::MakeCheckBox(0, 20, 150, 10, 100, 20, "Check");
        ui::SetActiveWindowForTest(0);
        Settle();
        Drain();
    }
    QLineEdit* Field() { return static_cast<QLineEdit*>(Widget(6)); }
};

TEST_F(EventsUser, ProgramChangesRaiseNoEvent)
{
    // More kinds of control are made so that each kind's setters can be checked; the Settle and
    // Drain afterwards discard whatever building them raised.
    ui::MakeEditor(0, 13, 10, 200, 100, 50);
    ui::MakeOption(0, 21, 150, 40, 100, 20, "A");
    ui::MakeOption(0, 22, 150, 60, 100, 20, "B");
    ui::MakeCombo(0, 23, 260, 10, 100, 20);
    ui::MakePanel(0, 24, 320, 40, 150, 100);
    ui::MakeSpin(0, 25, 260, 200, 60, 20, 1, 100);
    ui::MakeCalendar(0, 26, 330, 150, 160, 140, 0);
    ui::MakeButton(0, 27, 260, 240, 50, 20, "Hint", ui::ButtonToggle);
    Settle();
    Drain();

    ui::SetText(6, "typed by the program");
    ui::SetText(13, "two\nlines");
    ui::SetState(20, 1);
    ui::SetState(21, 1);
    ui::SetState(22, 1);
    ui::AddItem(23, -1, "pixels");
    ui::SetState(23, 0);
    ui::AddItem(24, -1, "First");
    ui::AddItem(24, -1, "Second");
    ui::SetState(24, 1);
    ui::SetState(25, 50);
    ui::SetText(25, "7");
    ui::SetCalendarDate(26, 86400LL * 365);
    ui::SetState(27, 1);
    ui::SetState(2, 1);
    ui::SetItemState(2, 0, ui::ItemSelected);
    ui::SetItemText(2, 0, "Gamma");
    Settle();
    // Every event left after settling is checked, and any control event fails with its number and
    // detail named.
    for (const Event& e : Drain())
        EXPECT_NE(e.code, ui::ControlEvent) << "number " << e.number << " detail " << e.detail;
}

TEST_F(EventsUser, TypingInAFieldReportsEachChange)
{
    ui::SetText(6, "");
    ui::SetFocus(6);
    Settle();
    Drain();
    // Two keys give two change events, one per key, each for control 6 in window 0.
    QTest::keyClicks(Field(), "ab");
    const auto events = OfCode(Drain(), ui::ControlEvent);
    ASSERT_EQ(events.size(), 2u);
    for (const Event& e : events) {
        EXPECT_EQ(e.number, 6);
        EXPECT_EQ(e.window, 0);
        EXPECT_EQ(e.detail, ui::ChangeDetail);
    }
    EXPECT_EQ(ui::GetText(6), "ab");
}

TEST_F(EventsUser, FieldReportsFocusAndItsLossBeforeTheButtonClick)
{
    // An opened window gives no control the focus by itself.
    EXPECT_EQ(ui::FocusedControl(), -1);
    ui::SetFocus(6);
    Settle();
    auto events = OfCode(Drain(), ui::ControlEvent);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].detail, ui::FocusDetail);
    EXPECT_EQ(ui::FocusedControl(), 6);

    // One click on the button gives two events in this order: the field's loss of focus first,
    // then the button's click.
    QTest::mouseClick(Widget(12), Qt::LeftButton);
    events = OfCode(Drain(), ui::ControlEvent);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].number, 6);
    EXPECT_EQ(events[0].detail, ui::FocusLostDetail);
    EXPECT_EQ(events[1].number, 12);
    EXPECT_EQ(events[1].detail, ui::ClickDetail);
    EXPECT_EQ(ui::FocusedControl(), 12);
}

TEST_F(EventsUser, CheckBoxClickIsReportedAndChangesItsState)
{
    // The check box starts unchecked, so one click must both report a click and set its state to
    // 1.
    QTest::mouseClick(Widget(20), Qt::LeftButton);
    const auto events = OfCode(Drain(), ui::ControlEvent);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 20);
    EXPECT_EQ(events[0].detail, ui::ClickDetail);
    EXPECT_EQ(ui::GetState(20), 1);
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int bound;   // the combination bound on window 0
    int number;  // the number it sends
};

class EventsShortcut : public EventsUser, public ::testing::WithParamInterface<KeyCase> {};

// Each bound key is pressed in a focused field holding text; the shortcut must win and the field
// must neither change nor report anything.
TEST_P(EventsShortcut, BoundKeyReachesTheProgramFromAFocusedField)
{
    const KeyCase c = GetParam();
    ui::AddShortcut(0, c.bound, c.number);
    ui::SetText(6, "keep me");
    ui::SetFocus(6);
    Settle();
    Drain();
    QTest::keyClick(Field(), c.key, c.mods);
    const auto events = Drain();
    const auto menus = OfCode(events, ui::MenuEvent);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].number, c.number);
    EXPECT_EQ(menus[0].window, 0);
    EXPECT_EQ(menus[0].detail, ui::NoDetail);
    // The field never saw the key.
    EXPECT_EQ(ui::GetText(6), "keep me");
    EXPECT_TRUE(OfCode(events, ui::ControlEvent).empty());
}

// The cases include keys a field would otherwise use for editing, such as Backspace and
// Ctrl+Delete, and keypad Enter, which reaches the program through the same Return binding.
INSTANTIATE_TEST_SUITE_P(
        Keys, EventsShortcut,
        ::testing::Values(KeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier, ui::KeyCtrlC, 11},
                          KeyCase{"CtrlDelete", Qt::Key_Delete, Qt::ControlModifier, ui::KeyCtrlDelete, 7},
                          KeyCase{"Return", Qt::Key_Return, Qt::NoModifier, ui::KeyReturn, 6},
                          KeyCase{"KeypadEnterIsReturn", Qt::Key_Enter, Qt::KeypadModifier, ui::KeyReturn, 6},
                          KeyCase{"Escape", Qt::Key_Escape, Qt::NoModifier, ui::KeyEscape, 12},
                          KeyCase{"F5", Qt::Key_F5, Qt::NoModifier, ui::KeyF5, 392},
                          KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, ui::KeyBackspace, 40}),
        [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventsUser, ShortcutBeatsAFocusedList)
{
    ui::AddShortcut(0, ui::KeyCtrlDelete, 7);
    ui::SetState(2, 0);
    ui::SetFocus(2);
    Settle();
    Drain();
    // Ctrl+Delete with row 0 selected and the list focused goes to the shortcut, not to the list.
    QTest::keyClick(Widget(2), Qt::Key_Delete, Qt::ControlModifier);
    const auto menus = OfCode(Drain(), ui::MenuEvent);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].number, 7);
}

TEST_F(EventsUser, UnboundKeysStillReachTheField)
{
    ui::AddShortcut(0, ui::KeyCtrlC, 11);
    ui::SetText(6, "");
    ui::SetFocus(6);
    Settle();
    Drain();
    QTest::keyClicks(Field(), "xC");  // Shift+C is not Ctrl+C
    EXPECT_EQ(ui::GetText(6), "xC");
    EXPECT_TRUE(OfCode(Drain(), ui::MenuEvent).empty());
}

TEST_F(EventsUser, ShortcutActsOnlyWhileItsWindowIsActive)
{
    ui::AddShortcut(0, ui::KeyF5, 392);
    // Window 33 is opened and made active, so window 0, which owns the F5 binding, is no longer
    // active.
    ui::OpenWindow(33, 0, 0, 200, 100, "About", ui::WindowCentered, 0);
    ui::SetActiveWindowForTest(33);
    Settle();
    Drain();
    // F5 sent to window 0's field gives no menu event while window 33 is active; once window 0 is
    // active again, the same key gives one.
    QTest::keyClick(Field(), Qt::Key_F5);
    EXPECT_TRUE(OfCode(Drain(), ui::MenuEvent).empty());
    ui::SetActiveWindowForTest(0);
    QTest::keyClick(Field(), Qt::Key_F5);
    EXPECT_EQ(OfCode(Drain(), ui::MenuEvent).size(), 1u);
}

TEST_F(EventsUser, RebindingReplacesAndRemovingUnbinds)
{
    ui::AddShortcut(0, ui::KeyReturn, 6);
    // A second binding of the same key replaces the first, so only 325 is sent.
    ui::AddShortcut(0, ui::KeyReturn, 325);
    EXPECT_EQ(ui::ShortcutNumber(0, ui::KeyReturn), 325);
    ui::SetFocus(6);
    Settle();
    Drain();
    QTest::keyClick(Field(), Qt::Key_Return);
    auto menus = OfCode(Drain(), ui::MenuEvent);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].number, 325);

    ui::RemoveShortcut(0, ui::KeyReturn);
    EXPECT_EQ(ui::ShortcutNumber(0, ui::KeyReturn), -1);
    QTest::keyClick(Field(), Qt::Key_Return);
    EXPECT_TRUE(OfCode(Drain(), ui::MenuEvent).empty());
}

TEST_F(EventsUser, ShortcutOfADisabledControlStillSends)
{
    ui::AddShortcut(0, ui::KeyEscape, 12);
    // Disabling button 12, whose number the shortcut also sends, does not stop the shortcut from
    // sending that number.
    ui::DisableControl(12);
    ui::SetFocus(6);
    Settle();
    Drain();
    QTest::keyClick(Field(), Qt::Key_Escape);
    const auto menus = OfCode(Drain(), ui::MenuEvent);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].number, 12);
}

TEST_F(EventsUser, ClosingAWindowForgetsItsShortcutsAndWaitingEvents)
{
    ui::OpenWindow(26, 0, 0, 190, 152, "", ui::WindowBorderless, 0);
    ui::AddShortcut(26, ui::KeyReturn, 294);
    // An event for window 26 is posted before the window is closed, so the close must remove it
    // from the queue as well as forget the binding.
    ui::PostEvent(Event{ui::ControlEvent, 26, 293, ui::ChangeDetail});
    ui::CloseWindow(26);
    EXPECT_EQ(ui::ShortcutNumber(26, ui::KeyReturn), -1);
    for (const Event& e : Drain())
        EXPECT_NE(e.window, 26);
}

}  // namespace
