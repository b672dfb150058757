// A combo that tells a choice made from a step through its entries, and a
// field given the focus with the caret at the end of its text.
#include "window_fixture.h"

#include "ui/control_text.h"
#include "ui/menus.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <string>
#include <vector>

namespace {

class ComboChoice : public WindowTest {
protected:
    static constexpr int Window = 5;
    static constexpr int Reporting = 40;
    static constexpr int Plain = 41;
    static constexpr int Field = 42;
    static constexpr int BoundReturn = 90;

    void SetUp() override
    {
        WindowTest::SetUp();
        ui::OpenWindow(Window, 0, 0, 300, 200, "All types - Demo", ui::WindowTitleBar);
        for (int combo : {Reporting, Plain}) {
            ui::MakeCombo(Window, combo, 5, combo == Reporting ? 5 : 30, 150, 20);
            for (const char* entry : {"None", "Essay", "Matching", "True/False"})
                ui::AddItem(combo, -1, entry);
            ui::SetState(combo, 0);
        }
        ui::MakeTextField(Window, Field, 5, 60, 150, 20, "");
        ui::AddShortcut(Window, ui::KeyReturn, BoundReturn);
        ui::ReportComboChoice(Reporting);
        ui::SetActiveWindowForTest(Window);
        Settle();
        Drain();
    }

    static QComboBox* Combo(int combo) { return static_cast<QComboBox*>(Widget(combo)); }

    // The control events' details and the menu events' numbers, in order.
    static std::vector<std::string> Heard()
    {
        Settle();
        std::vector<std::string> heard;
        for (const ui::Event& e : Drain()) {
            if (e.code == ui::ControlEvent && e.number != Field)
                heard.push_back(std::to_string(e.number) + ":" + std::to_string(e.detail));
            if (e.code == ui::MenuEvent) heard.push_back("menu " + std::to_string(e.number));
        }
        return heard;
    }
};

const std::string Change = ":" + std::to_string(ui::ChangeDetail);
const std::string Chosen = ":" + std::to_string(ui::ChosenDetail);

TEST_F(ComboChoice, ArrowsStepReturnAndTheListClosingChoose)
{
    const std::string r = std::to_string(Reporting);
    ui::SetFocus(Reporting);
    Settle();
    Drain();
    QTest::keyClick(Combo(Reporting), Qt::Key_Down);
    QTest::keyClick(Combo(Reporting), Qt::Key_Down);
    EXPECT_EQ(Heard(), (std::vector<std::string>{r + Change, r + Change}));
    EXPECT_EQ(ui::GetState(Reporting), 2);

    // Return is the combo's, not the window's bound key.
    QTest::keyClick(Combo(Reporting), Qt::Key_Return);
    EXPECT_EQ(Heard(), std::vector<std::string>{r + Chosen});

    // An entry picked in the open list: the change first, then the choice.
    Combo(Reporting)->showPopup();
    Settle();
    QTest::keyClick(Combo(Reporting)->view(), Qt::Key_Down);
    QTest::keyClick(Combo(Reporting)->view(), Qt::Key_Return);
    EXPECT_EQ(Heard(), (std::vector<std::string>{r + Change, r + Chosen}));
    EXPECT_EQ(ui::GetState(Reporting), 3);

    // The entry already shown, picked again, is a choice too.
    Combo(Reporting)->showPopup();
    Settle();
    QTest::keyClick(Combo(Reporting)->view(), Qt::Key_Return);
    EXPECT_EQ(Heard(), (std::vector<std::string>{r + Change, r + Chosen}));
    EXPECT_EQ(ui::GetState(Reporting), 3);
}

// Escape on the open list closes it and chooses nothing, even after a step
// through its entries: the combo keeps its entry and the focus, and the
// arrow keys after it still only step.
TEST_F(ComboChoice, EscapeOnTheOpenListChoosesNothing)
{
    const std::string r = std::to_string(Reporting);
    ui::SetFocus(Reporting);
    Settle();
    Drain();
    for (const bool stepFirst : {false, true}) {
        SCOPED_TRACE(stepFirst ? "after a step in the list" : "at once");
        Combo(Reporting)->showPopup();
        Settle();
        ASSERT_TRUE(Combo(Reporting)->view()->isVisible());
        if (stepFirst) QTest::keyClick(Combo(Reporting)->view(), Qt::Key_Down);
        QTest::keyClick(Combo(Reporting)->view(), Qt::Key_Escape);
        EXPECT_FALSE(Combo(Reporting)->view()->isVisible());
        EXPECT_EQ(Heard(), std::vector<std::string>{});
        EXPECT_EQ(ui::GetState(Reporting), 0);
        EXPECT_EQ(ui::FocusedControl(), Reporting);
    }
    QTest::keyClick(Combo(Reporting), Qt::Key_Down);
    EXPECT_EQ(Heard(), std::vector<std::string>{r + Change});
    EXPECT_EQ(ui::GetState(Reporting), 1);
}

TEST_F(ComboChoice, OtherCombosReportChangesOnlyAndLeaveReturnToTheWindow)
{
    const std::string p = std::to_string(Plain);
    ui::SetFocus(Plain);
    Settle();
    Drain();
    QTest::keyClick(Combo(Plain), Qt::Key_Down);
    QTest::keyClick(Combo(Plain), Qt::Key_Return);
    Combo(Plain)->showPopup();
    Settle();
    QTest::keyClick(Combo(Plain)->view(), Qt::Key_Escape);
    EXPECT_EQ(Heard(), (std::vector<std::string>{p + Change, "menu " + std::to_string(BoundReturn)}));
}

// The focus with the caret at the end and nothing selected, whatever was
// selected before; in a disabled window the field gets it once the window is
// enabled again.
TEST_F(ComboChoice, FocusAtTextEndPutsTheCaretAfterTheText)
{
    ui::MakeEditor(Window, 43, 5, 90, 150, 60);
    const std::string emoji = "\xF0\x9F\x98\x80";
    for (int control : {Field, 43}) {
        SCOPED_TRACE(control);
        const std::string text = control == Field ? "Capital of " + emoji + "?" : "two\nlines " + emoji;
        ui::SetText(control, text);
        ui::SetFocus(Reporting);
        Settle();
        ui::SetSelection(control, 0, -1);
        ui::FocusAtTextEnd(control);
        Settle();
        EXPECT_EQ(ui::FocusedControl(), control);
        const int characters = control == Field ? 13 : 11;
        EXPECT_EQ(ui::GetCaret(control), characters);
        EXPECT_EQ(ui::GetSelection(control).length, 0);
        QTest::keyClicks(QApplication::focusWidget(), "!");
        EXPECT_EQ(ui::GetText(control), text + "!");
    }

    ui::SetFocus(Reporting);
    Settle();
    ui::DisableWindow(Window);
    ui::SetText(Field, "later");
    ui::SetCaret(Field, 0);
    ui::FocusAtTextEnd(Field);
    ui::EnableWindow(Window);
    Settle();
    EXPECT_EQ(ui::FocusedControl(), Field);
    EXPECT_EQ(ui::GetCaret(Field), 5);
    // A control without text only takes the focus.
    ui::FocusAtTextEnd(Plain);
    Settle();
    EXPECT_EQ(ui::FocusedControl(), Plain);
}

}  // namespace
