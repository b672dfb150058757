// Keys that every desktop gives a meaning in a window that does not bind them:
// Return presses a button, the Menu key and Shift+F10 open a list's popup.
// And a window greyed behind its dialog takes no clicks.
#include "window_fixture.h"

#include "ui/menus.h"

#include <QTest>
#include <QTreeWidget>

namespace {

using ui::Event;

// A score window: a field, a multi-line field and a read-only one, a plain
// button, a check box and OK, its default button.
class DesktopKeys : public WindowTest {
protected:
    // Window 14 is made active and the queue is drained after building it, so each test starts
    // with no events left from making the controls.
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::OpenWindow(14, 0, 0, 400, 300, "Score", ui::WindowTitleBar | ui::WindowCloseBox);
        ui::MakeTextField(14, 350, 5, 5, 100, 20, "");
        ui::MakeEditor(14, 351, 5, 30, 100, 50);
        ui::MakeEditor(14, 352, 5, 85, 100, 50, ui::EditorReadOnly);
        ui::MakeButton(14, 353, 110, 5, 50, 20, "All");
        ui::MakeCheckBox(14, 354, 110, 30, 50, 20, "A=a");
        ui::MakeButton(14, 355, 345, 275, 50, 20, "OK", ui::ButtonDefault);
        ui::SetActiveWindowForTest(14);
        Settle();
        Drain();
    }

    // Presses Return where the focus is; the control events it raised.
    std::vector<Event> PressReturn(int focus, Qt::Key key = Qt::Key_Return, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // SetFocus raises focus events of its own; settling and draining before the key drops
        // them, so the returned list holds only what the key itself caused.
        ui::SetFocus(focus);
        Settle();
        Drain();
        QTest::keyClick(Widget(focus), key, mods);
        return OfCode(Drain(), ui::ControlEvent);
    }

    // Keeps only click events, in the order they came, so focus and change events raised by the
    // same key do not affect the comparison.
    static std::vector<int> Clicked(const std::vector<Event>& events)
    {
        std::vector<int> numbers;
        for (const Event& e : events)
            if (e.detail == ui::ClickDetail) numbers.push_back(e.number);
        return numbers;
    }
};

// One focused control and key; `pressed` lists the buttons the key must click, in order, and is
// empty when nothing may be pressed.
struct ReturnCase {
    const char* name;
    int focus;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    std::vector<int> pressed;
};

class DesktopReturn : public DesktopKeys, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(DesktopReturn, ReturnPressesTheFocusedButtonElseTheDefaultButton)
{
    const ReturnCase c = GetParam();
    EXPECT_EQ(Clicked(PressReturn(c.focus, c.key, c.mods)), c.pressed);
    // In every case field 350 is still empty afterwards, so a Return never leaves text in the
    // field.
    EXPECT_EQ(ui::GetText(350), "");
}

// Return on a button other than the default presses that button (353); anywhere else that does not
// take Return, the default OK (355) is pressed; keypad Enter acts as Return, and Ctrl+Return
// presses nothing.
INSTANTIATE_TEST_SUITE_P(
        Cases, DesktopReturn,
        ::testing::Values(ReturnCase{"InAField", 350, Qt::Key_Return, Qt::NoModifier, {355}},
                          ReturnCase{"KeypadEnterInAField", 350, Qt::Key_Enter, Qt::KeypadModifier, {355}},
                          ReturnCase{"OnAnotherButton", 353, Qt::Key_Return, Qt::NoModifier, {353}},
                          ReturnCase{"OnTheDefaultButton", 355, Qt::Key_Return, Qt::NoModifier, {355}},
                          ReturnCase{"OnACheckBox", 354, Qt::Key_Return, Qt::NoModifier, {355}},
                          ReturnCase{"InAReadOnlyMultiLineField", 352, Qt::Key_Return, Qt::NoModifier, {355}},
                          ReturnCase{"WithCtrl", 350, Qt::Key_Return, Qt::ControlModifier, {}}),
        [](const auto& info) { return std::string(info.param.name); });

TEST_F(DesktopKeys, MultiLineFieldKeepsReturnForANewLine)
{
    ui::SetText(351, "first");
    // Ctrl+End moves the caret past "first", so the new line is added at the end of the text.
    QTest::keyClick(Widget(351), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(Clicked(PressReturn(351)).empty());
    EXPECT_EQ(ui::GetText(351), "first\n");
}

TEST_F(DesktopKeys, WindowsOwnReturnWinsAndAnUnusableDefaultIsNotPressed)
{
    // Binding Return on window 14 turns the key into menu event 77, so the default button is not
    // clicked as well.
    ui::AddShortcut(14, ui::KeyReturn, 77);
    ui::SetFocus(350);
    Settle();
    Drain();
    QTest::keyClick(Widget(350), Qt::Key_Return);
    const auto events = Drain();
    EXPECT_TRUE(Clicked(OfCode(events, ui::ControlEvent)).empty());
    ASSERT_EQ(OfCode(events, ui::MenuEvent).size(), 1u);
    EXPECT_EQ(OfCode(events, ui::MenuEvent)[0].number, 77);

    // With the binding gone and OK disabled, no button remains for Return to press.
    ui::RemoveShortcut(14, ui::KeyReturn);
    ui::DisableControl(355);
    EXPECT_TRUE(Clicked(PressReturn(350)).empty());
}

TEST_F(DesktopKeys, DefaultButtonOfTheTabOnShowIsPressed)
{
    // The export window: each tab has its own default button.
    ui::MakePanel(14, 360, 170, 5, 220, 200);
    ui::AddItem(360, -1, "Quizmora file");
    ui::AddItem(360, -1, "Pictures");
    ui::OpenContainer(360, 0);
    ui::MakeButton(14, 361, 5, 5, 50, 20, "Export", ui::ButtonDefault);
    ui::OpenContainer(360, 1);
    ui::MakeButton(14, 362, 5, 5, 50, 20, "Export", ui::ButtonDefault);
    ui::CloseContainer();
    // OK is disabled so the tabs' own default buttons are the only ones Return can press.
    ui::DisableControl(355);
    // Showing tab 1 makes 362 the button pressed; switching back to tab 0 makes it 361, so the
    // choice follows whichever tab is shown.
    ui::SetState(360, 1);
    EXPECT_EQ(Clicked(PressReturn(350)), (std::vector<int>{362}));
    ui::SetState(360, 0);
    EXPECT_EQ(Clicked(PressReturn(350)), (std::vector<int>{361}));
}

// Runs each test with the Menu key and with Shift+F10, the two keys that open a list's popup.
class DesktopPopupKeys : public DesktopKeys, public ::testing::WithParamInterface<QKeyCombination> {
protected:
    void SetUp() override
    {
        DesktopKeys::SetUp();
        // A multi-select list with three rows and popup menu 374 holding one entry, as the study
        // window has.
        ui::MakeList(14, 2, 170, 5, 220, 150, "Name", 200, ui::ListMultiSelect);
        for (const char* name : {"Alpha", "Beta", "Gamma"})
            ui::AddItem(2, -1, name);
        ui::MakePopupMenu(374);
        ui::AddMenuEntry(374, 381, "Study");
        Settle();
        Drain();
    }
    QTreeWidget* List() { return static_cast<QTreeWidget*>(Widget(2)); }
    // Where a popup at row `row` of the list opens: just under the row's start.
    QPoint RowPlace(int row)
    {
        const QRect r = List()->visualItemRect(List()->topLevelItem(row));
        return List()->viewport()->mapToGlobal(QPoint(r.left(), r.bottom() + 1));
    }
};

TEST_P(DesktopPopupKeys, KeyOpensTheListsPopupAtItsCurrentRowAsTheRightButtonWould)
{
    // Selecting row 1 makes it the list's current row, so the popup must open under that row and
    // not at the mouse.
    ui::SetItemState(2, 1, ui::ItemSelected);
    ui::SetFocus(2);
    Settle();
    Drain();
    QTest::keyClick(List(), GetParam().key(), GetParam().keyboardModifiers());
    // The key raises a right-click event for list 2, the same event a right mouse click gives.
    ASSERT_EQ(ui::WaitEvent(0), ui::ControlEvent);
    EXPECT_EQ(ui::CurrentEvent().number, 2);
    EXPECT_EQ(ui::CurrentEvent().detail, ui::RightClickDetail);
    EXPECT_EQ(ui::GetState(2), 1);  // the selection stays

    ui::ShowPopupMenu(374, 14);  // what the list's handler does
    ASSERT_EQ(ui::PopupPlacesShown().size(), 1u);
    // The place the popup was shown at is the point RowPlace gives for row 1.
    EXPECT_EQ(QPoint(ui::PopupPlacesShown()[0].x, ui::PopupPlacesShown()[0].y), RowPlace(1));
    EXPECT_EQ(ui::WaitEvent(0), ui::NoEvent);  // one event for one key
}

INSTANTIATE_TEST_SUITE_P(Keys, DesktopPopupKeys,
                         ::testing::Values(QKeyCombination(Qt::Key_Menu),
                                           QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)),
                         [](const auto& info) { return info.param.key() == Qt::Key_Menu ? "Menu" : "ShiftF10"; });

TEST_F(DesktopPopupKeys, PopupForTheMouseOpensAtTheMouse)
{
    ui::SetFocus(2);
    Settle();
    Drain();
    QTest::keyClick(List(), Qt::Key_Menu);  // asked once from the keyboard ...
    Drain();
    const QPoint row0 = List()->visualItemRect(List()->topLevelItem(0)).center();
    // A keyboard request followed by a mouse click checks that the keyboard's row placement is not
    // kept for the next popup.
    QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, row0);  // ... then with the mouse
    ASSERT_EQ(ui::WaitEvent(0), ui::ControlEvent);
    EXPECT_EQ(ui::CurrentEvent().detail, ui::RightClickDetail);
    ui::ShowPopupMenu(374, 14);
    ASSERT_EQ(ui::PopupPlacesShown().size(), 1u);
    // For the mouse the popup opens at the cursor, not under a row.
    EXPECT_EQ(QPoint(ui::PopupPlacesShown()[0].x, ui::PopupPlacesShown()[0].y), QCursor::pos());
}

TEST_F(DesktopPopupKeys, GreyedWindowBehindItsDialogTakesNoClicksOrKeys)
{
    // A picture gives the test a control that takes plain clicks.
    ui::MakePicture(14, 8, 170, 160, 48, 48, -1);
    ui::SetFocus(2);
    // The window is greyed alone: the dialog that would stand over it is left out.
    ui::AllowWaitsWithoutUsableWindowForTest();
    ui::DisableWindow(14);
    Settle();
    Drain();
    // A left click on the picture, a right click on the list and the Menu key all go to the greyed
    // window; none may raise a control event.
    QTest::mouseClick(Widget(8), Qt::LeftButton);
    QTest::mouseClick(List()->viewport(), Qt::RightButton, {}, QPoint(20, 5));
    QTest::keyClick(List(), Qt::Key_Menu);
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());
}

}  // namespace
