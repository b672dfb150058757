// The Equals and True/False editors headless: the Equals fields' order and
// what stays after an add, the truth of a statement as its row's state.
#include "editor_fixture.h"

#include "editor/study_filling.h"

namespace {

using quiz::QuestionKind;

TEST_F(EditorTest, EqualsObservationsComeInTheOrderOfExpressionsAndValues)
{
    // Adding with every field empty brings up one message. It lists the empty boxes in this order:
    // expression 1, value 1, expression 2, value 2.
    OpenNewEditor(QuestionKind::Equals, "Sums");
    requesters_.AnswerMessage(ui::MessageOk);
    Send(Menu(editor::EqualsEditorWindow, editor::EqualsAddButton));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The following observations has occured:\n\n"
                                                       "  - The Expression1 box is empty\n"
                                                       "  - The Value1 box is empty\n"
                                                       "  - The Expression2 box is empty\n"
                                                       "  - The Value2 box is empty"});
}

TEST_F(EditorTest, EqualsKeepsBothExpressionsAfterAnAddAndFocusesTheFirstValue)
{
    OpenNewEditor(QuestionKind::Equals, "Sums");
    ui::SetText(editor::EqualsExpression1Field, "x + 1");
    ui::SetText(editor::EqualsValue1Field, "3");
    ui::SetText(editor::EqualsExpression2Field, "x");
    ui::SetText(editor::EqualsValue2Field, "2");
    // After the add, the two expressions stay for the next entry, the two values are cleared, and
    // the focus goes to the first value.
    Send(Menu(editor::EqualsEditorWindow, editor::EqualsAddButton));
    EXPECT_EQ(ui::GetText(editor::EqualsExpression1Field), "x + 1");
    EXPECT_EQ(ui::GetText(editor::EqualsExpression2Field), "x");
    EXPECT_EQ(ui::GetText(editor::EqualsValue1Field), "");
    EXPECT_EQ(ui::GetText(editor::EqualsValue2Field), "");
    EXPECT_EQ(ui::FocusedControl(), editor::EqualsValue1Field);
    EXPECT_EQ(ui::GetItemText(editor::EqualsList, 0, 1), "3");

    // The shortcut is sent as a menu event of the window, not as a key press.
    Send(Menu(editor::EqualsEditorWindow, editor::KeyFocusValue2Field));  // Ctrl+4
    EXPECT_EQ(ui::FocusedControl(), editor::EqualsValue2Field);

    Send(Click(editor::EqualsEditorWindow, editor::EqualsFinishButton));
    const StudyReadResult read = ReadStudy(DataFile("Sums.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& t = read.study->table;
    // Finish writes each expression and value of entry 1 to its own field of the item row.
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(1, ItemRow::expression1))}, "x + 1");
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(1, ItemRow::firstText))}, "3");
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(1, ItemRow::expression2))}, "x");
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(1, ItemRow::secondText))}, "2");
}

TEST_F(EditorTest, AStatementsTickAndSelectionAreItsStoredStateAndItsAnswerIsNeither)
{
    OpenNewEditor(QuestionKind::TrueFalse, "Nature");
    AddEntry(QuestionKind::TrueFalse, {"Sky is blue"});
    AddEntry(QuestionKind::TrueFalse, {"Fire is cold"});
    EXPECT_EQ(ui::GetItemText(editor::TrueFalseList, 0, 1), "Sky is blue");
    EXPECT_EQ(ui::GetItemText(editor::TrueFalseList, 0, 2), "None");
    EXPECT_EQ(ui::GetItemState(editor::TrueFalseList, 1), 0);  // a new row is false
    // Row 0 is ticked and selected, and row 1 keeps the state a new row gets.
    ui::SetItemState(editor::TrueFalseList, 0, ui::ItemChecked | ui::ItemSelected);

    Send(Click(editor::TrueFalseEditorWindow, editor::TrueFalseFinishButton));
    const StudyReadResult read = ReadStudy(DataFile("Nature.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& t = read.study->table;
    // The secondText field of each statement holds its row state as a number. The ticked and
    // selected row and the plain row differ here.
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(1, ItemRow::secondText))}, "3");
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(2, ItemRow::secondText))}, "0");
    // Both statements get the same given-answer text whatever their tick, so the answer does not
    // follow the truth of the statement.
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(1, ItemRow::givenAnswer))}, "2");
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(2, ItemRow::givenAnswer))}, "2");

    // Filled back, the rows get their tick and selection again.
    ui::ShowWindow(app::MainWindow, false);
    editor::EditorStart start;
    start.kind = QuestionKind::TrueFalse;
    start.studyName = "Nature";
    start.openedBy = editor::OpenedBy::Edit;
    // The entries are rebuilt from the table just read and shown in a fresh editor. Each row
    // should come back with the state it was written with.
    start.entries = editor::EntriesFromStudyTable(QuestionKind::TrueFalse, t);
    ASSERT_TRUE(editor::OpenEditorWindow(std::move(start)));
    EXPECT_EQ(ui::GetItemState(editor::TrueFalseList, 0), ui::ItemChecked | ui::ItemSelected);
    EXPECT_EQ(ui::GetItemState(editor::TrueFalseList, 1), 0);
}

TEST_F(EditorTest, AStatementDeletesOnlyWithTheListFocusedAndMovesWithItsTick)
{
    OpenNewEditor(QuestionKind::TrueFalse, "Nature");
    AddEntry(QuestionKind::TrueFalse, {"a"});
    AddEntry(QuestionKind::TrueFalse, {"b"});
    ui::SetItemState(editor::TrueFalseList, 1, ui::ItemChecked | ui::ItemSelected);
    ui::SetFocus(editor::TrueFalseStatementField);
    // With the focus on the statement field, the delete command removes no row, even though row 1
    // is selected.
    Send(Menu(editor::TrueFalseEditorWindow, editor::TrueFalseDeleteLabel));
    EXPECT_EQ(ui::CountItems(editor::TrueFalseList), 2);

    // The up button moves the ticked row b to the top, and its tick goes with it.
    Send(Click(editor::TrueFalseEditorWindow, editor::TrueFalseUpButton));
    EXPECT_EQ(ui::GetItemText(editor::TrueFalseList, 0, 1), "b");
    EXPECT_EQ(ui::GetItemState(editor::TrueFalseList, 0) & ui::ItemChecked, ui::ItemChecked);
    EXPECT_EQ(ui::GetItemState(editor::TrueFalseList, 1) & ui::ItemChecked, 0);

    ui::SetFocus(editor::TrueFalseList);
    // With the list focused, the delete removes the selected row b, which stayed selected as it
    // moved, and leaves "a".
    Send(Menu(editor::TrueFalseEditorWindow, editor::TrueFalseDeleteLabel));
    EXPECT_EQ(ListColumn(editor::TrueFalseList, 1), std::vector<std::string>{"a"});
}

}  // namespace
