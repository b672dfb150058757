// What the editors and the study window do to an open window: keys bound per
// window that beat every focused control, a field's focus loss reported before
// the click that caused it, panes rebuilt, controls moved and hidden, and a
// button's picture swapped.
#include "window_fixture.h"

#include "ui/images.h"
#include "ui/menus.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class WindowEditing : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // A mixed editor with a Fill in the blank pane in its container.
        ui::OpenWindow(12, 0, 0, 315, 400, "All types - Demo", ui::WindowTitleBar | ui::WindowCloseBox);
        ui::MakeCombo(12, 140, 147, 5, 163, 20);
        ui::AddItem(140, -1, "Fill in the blank");
        ui::MakePictureButton(12, 145, 285, 36, 25, 20, -1);
        ui::MakeContainer(12, 150, 0, 109, 290, 270);
        ui::OpenContainer(150);
        ui::MakeTextField(12, 118, 5, 20, 280, 20, "A sentence");
        ui::MakeButton(12, 117, 5, 45, 60, 20, "Add blank");
        ui::MakeList(12, 120, 5, 76, 250, 150, "Sentence", 150, ui::ListMultiSelect);
        ui::AddItem(120, -1, "first");
        ui::AddItem(120, -1, "second");
        ui::MakeEditor(12, 13, 5, 230, 250, 30);
        ui::MakeSpin(12, 219, 260, 230, 25, 20, 0, 23);
        ui::CloseContainer();
        ui::SetActiveWindowForTest(12);
        Settle();
        Drain();
    }
};

struct KeyCase {
    const char* name;
    int bound;    // as the program binds it
    Qt::Key key;  // as the keyboard sends it
    Qt::KeyboardModifiers mods;
};

const std::vector<KeyCase> kKeys = {
        {"Ctrl+Shift+Del", ui::KeyCtrl | ui::KeyShift | ui::KeyDelete, Qt::Key_Delete,
         Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Del", ui::KeyCtrlDelete, Qt::Key_Delete, Qt::ControlModifier},
        {"Ctrl+Left", ui::KeyCtrlLeft, Qt::Key_Left, Qt::ControlModifier},
        {"Ctrl+Right", ui::KeyCtrlRight, Qt::Key_Right, Qt::ControlModifier},
        {"Ctrl+1", ui::Ctrl(ui::KeyDigit(1)), Qt::Key_1, Qt::ControlModifier},
        {"Ctrl+2", ui::Ctrl(ui::KeyDigit(2)), Qt::Key_2, Qt::ControlModifier},
        {"Ctrl+3 on the keypad", ui::Ctrl(ui::KeyDigit(3)), Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier},
        {"Ctrl+4", ui::Ctrl(ui::KeyDigit(4)), Qt::Key_4, Qt::ControlModifier},
        {"Ctrl+B", ui::Ctrl(ui::KeyLetter('B')), Qt::Key_B, Qt::ControlModifier},
        {"Return", ui::KeyReturn, Qt::Key_Return, Qt::NoModifier},
        {"keypad Enter", ui::KeyReturn, Qt::Key_Enter, Qt::KeypadModifier},
};

TEST_F(WindowEditing, BoundKeysBeatEveryFocusedControl)
{
    for (const KeyCase& k : kKeys)
        ui::AddShortcut(12, k.bound, 1000 + (k.bound & 0xFFFF));
    for (int focused : {118, 120, 13, 140, 219, 145}) {
        for (const KeyCase& k : kKeys) {
            SCOPED_TRACE(std::string(k.name) + " in control " + std::to_string(focused));
            ui::SetText(118, "A sentence");
            ui::SetText(13, "two\nlines");
            ui::SetFocus(focused);
            Settle();
            Drain();
            QTest::keyClick(static_cast<QWidget*>(QApplication::focusWidget()), k.key, k.mods);
            const auto menus = OfCode(Drain(), ui::MenuEvent);
            ASSERT_EQ(menus.size(), 1u);
            EXPECT_EQ(menus[0].number, 1000 + (k.bound & 0xFFFF));
            EXPECT_EQ(menus[0].window, 12);
            // The control itself never saw the key.
            EXPECT_EQ(ui::GetText(118), "A sentence");
            EXPECT_EQ(ui::GetText(13), "two\nlines");
        }
    }
}

TEST_F(WindowEditing, KeysAreBoundPerWindow)
{
    // The Test editor's window binds the same keys to its own numbers.
    ui::OpenWindow(13, 0, 0, 315, 79, "Test - Demo", ui::WindowTitleBar);
    ui::MakeTextField(13, 167, 5, 5, 30, 20, "0");
    const int ctrlShiftDel = ui::KeyCtrl | ui::KeyShift | ui::KeyDelete;
    ui::AddShortcut(12, ctrlShiftDel, 143);
    ui::AddShortcut(13, ctrlShiftDel, 160);
    ui::AddShortcut(12, ui::KeyCtrlLeft, 144);
    // Ctrl+Del alone is another key.
    ui::AddShortcut(12, ui::KeyCtrlDelete, 121);

    ui::SetFocus(118);
    Settle();
    Drain();
    QTest::keyClick(Widget(118), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(Widget(118), Qt::Key_Delete, Qt::ControlModifier);
    auto menus = OfCode(Drain(), ui::MenuEvent);
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].number, 143);
    EXPECT_EQ(menus[1].number, 121);

    ui::SetActiveWindowForTest(13);
    ui::SetFocus(167);
    Settle();
    Drain();
    QTest::keyClick(Widget(167), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(Widget(167), Qt::Key_Left, Qt::ControlModifier);  // bound on window 12 only
    menus = OfCode(Drain(), ui::MenuEvent);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].number, 160);
    EXPECT_EQ(menus[0].window, 13);
}

TEST_F(WindowEditing, FocusLossComesBeforeTheClickThatCausedIt)
{
    // The points field is clamped on losing the focus, before Next acts.
    ui::OpenContainer(150);
    ui::MakeCheckBox(12, 211, 100, 45, 100, 15, "Clear clipboard");
    ui::MakeOption(12, 107, 100, 60, 100, 15, "1, 2, 3, ...");
    ui::CloseContainer();
    auto* list = static_cast<QTreeWidget*>(Widget(120));
    const QPoint secondRow = list->visualItemRect(list->topLevelItem(1)).center();
    struct Click {
        int control;
        QWidget* target;
        QPoint at;
    };
    const std::vector<Click> clicks = {
            {117, Widget(117), {}},
            {145, Widget(145), {}},
            {211, Widget(211), {}},
            {107, Widget(107), {}},
            {120, list->viewport(), secondRow},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.control);
        ui::SetFocus(118);
        Settle();
        Drain();
        QTest::mouseClick(c.target, Qt::LeftButton, Qt::NoModifier, c.at.isNull() ? c.target->rect().center() : c.at);
        const auto events = OfCode(Drain(), ui::ControlEvent);
        ASSERT_GE(events.size(), 2u);
        EXPECT_EQ(events[0].number, 118);
        EXPECT_EQ(events[0].detail, ui::FocusLostDetail);
        EXPECT_EQ(events.back().number, c.control);
        EXPECT_EQ(events.back().detail, ui::ClickDetail);
    }
}

TEST_F(WindowEditing, APaneIsRebuiltWhileTheWindowIsOpen)
{
    ui::SetFocus(118);
    Settle();
    Drain();
    // Another type was chosen: the pane goes and a new one takes its numbers.
    ui::FreeControl(150);
    EXPECT_FALSE(ui::ControlExists(118));
    EXPECT_FALSE(ui::ControlExists(120));
    ui::ResizeWindow(12, 445, 333);
    ui::MakeContainer(12, 150, 0, 109, 445, 224);
    ui::OpenContainer(150);
    ui::MakeTextField(12, 74, 5, 20, 100, 20, "");
    ui::MakeList(12, 120, 110, 5, 300, 200, "Question", 150, ui::ListMultiSelect);
    ui::CloseContainer();
    Settle();

    EXPECT_EQ(ui::ControlWindow(120), 12);
    EXPECT_EQ(ui::CountItems(120), 0);
    EXPECT_EQ(Widget(74)->parentWidget(), Widget(150));
    // Freeing the focused field raised nothing, and the focus went nowhere stale.
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());
    EXPECT_NE(ui::FocusedControlIn(12), 118);
    ui::SetFocus(74);
    Settle();
    EXPECT_EQ(ui::FocusedControl(), 74);
    EXPECT_EQ(ui::WindowWidth(12), 445);
}

TEST_F(WindowEditing, ControlsMoveResizeAndHideWhileShown)
{
    ASSERT_TRUE(ui::WindowVisible(12));
    ui::ResizeControl(145, 420, 36, ui::Keep, ui::Keep);
    EXPECT_EQ(ui::ControlX(145), 420);
    EXPECT_EQ(ui::ControlWidth(145), 25);
    ui::ResizeControl(120, ui::Keep, ui::Keep, 300, 120);
    EXPECT_EQ(Widget(120)->geometry(), QRect(5, 76, 300, 120));

    // Hiding the focused field leaves the focus with the window, quietly.
    ui::SetFocus(118);
    Settle();
    Drain();
    ui::HideControl(118);
    Settle();
    EXPECT_FALSE(ui::ControlVisible(118));
    EXPECT_NE(ui::FocusedControl(), 118);
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());
    ui::ShowControl(118);
    EXPECT_TRUE(Widget(118)->isVisible());
}

TEST_F(WindowEditing, APictureButtonSwapsItsPicture)
{
    // Next shows the add picture at the last section and the arrow elsewhere.
    ASSERT_TRUE(ui::CreateImage(26, 16, 16, 24, 0x0000FF00));
    ASSERT_TRUE(ui::CreateImage(5, 16, 16, 24, 0x000000FF));
    auto colour = [](int control) {
        const QIcon icon = static_cast<QPushButton*>(Widget(control))->icon();
        return icon.pixmap(16, 16).toImage().pixel(8, 8) & 0xFFFFFF;
    };
    ui::SetControlImage(145, 26);
    const QRgb first = colour(145);
    ui::SetControlImage(145, 5);
    const QRgb second = colour(145);
    EXPECT_NE(first, second);
    // The button keeps its own copy when the image goes.
    ui::FreeImage(5);
    EXPECT_EQ(colour(145), second);
    ui::SetControlImage(145, 26);
    EXPECT_EQ(colour(145), first);
    ui::SetControlImage(145, -1);
    EXPECT_TRUE(static_cast<QPushButton*>(Widget(145))->icon().isNull());
    ui::FreeImage(26);
}

}  // namespace
