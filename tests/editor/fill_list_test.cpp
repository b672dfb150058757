// The Fill in the blank and list editors headless, and the blank insertion rule.
#include "editor_fixture.h"

#include "editor/fill_in_blank_editor.h"
#include "text/blank_markup.h"
#include "ui/control_text.h"
#include "ui/desktop.h"
#include "ui/test_seams.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

using editor::FieldText;
using quiz::QuestionKind;

// The template shared by every case below. It is placed so that the word BLANK inside it ends up
// selected.
const std::string Blank = editor::BlankTemplate();

struct BlankCase {
    const char* name;
    FieldText before;
    FieldText after;
};

class BlankInsertionTest : public testing::TestWithParam<BlankCase> {};

TEST_P(BlankInsertionTest, TheTemplateTakesTheSelectionsPlaceAndBlankIsSelected)
{
    // Positions are {start, length}. Inserting at 11 puts the selection at 15 with length 5: the
    // template's four characters before BLANK, then BLANK itself.
    EXPECT_EQ(editor::WithBlankMark(GetParam().before), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
        Fields, BlankInsertionTest,
        testing::Values(BlankCase{"CaretAtTheEnd", {"Oslo is in ", {11, 0}}, {"Oslo is in " + Blank, {15, 5}}},
                        BlankCase{"AWordSelected", {"Oslo is in Norway", {11, 6}}, {"Oslo is in " + Blank, {15, 5}}},
                        BlankCase{"EmptyField", {"", {0, 0}}, {Blank, {4, 5}}},
                        BlankCase{"AfterWideCharacters", {"Ærø ", {4, 0}}, {"Ærø " + Blank, {8, 5}}}),
        [](const testing::TestParamInfo<BlankCase>& info) { return std::string(info.param.name); });

class FillInBlankTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        OpenNewEditor(QuestionKind::FillInTheBlank, "Geo");
    }
    static void AddSentence(const std::string& text)
    {
        ui::SetText(editor::SentenceField, text);
        Send(Menu(editor::FillInBlankEditorWindow, editor::SentenceAddButton));
    }
    static std::string Marked(const std::string& answer)
    {
        // An answer wrapped in the open and close marks, the form in which a sentence carries one
        // blank.
        return std::string{BlankOpenMark} + answer + std::string{BlankCloseMark};
    }
};

TEST_F(FillInBlankTest, CtrlBThenTypingReplacesOnlyBlankAndLeavesTheClipboardAlone)
{
    ui::SetClipboardText("copied before");
    ui::SetText(editor::SentenceField, "Oslo is in ");
    ui::SetCaret(editor::SentenceField, 11);
    ui::SetFocus(editor::SentenceField);
    // Ctrl+B puts the template at the caret and selects BLANK, so the next typed text takes its
    // place between the marks.
    Send(Menu(editor::FillInBlankEditorWindow, editor::BlankAddButton));  // Ctrl+B
    EXPECT_EQ(ui::FocusedControl(), editor::SentenceField);
    EXPECT_EQ(ui::GetSelectedText(editor::SentenceField), "BLANK");
    ui::InsertText(editor::SentenceField, "Norway");  // what the user types next
    EXPECT_EQ(ui::GetText(editor::SentenceField), "Oslo is in " + Marked("Norway"));
    // The clipboard is unchanged, so the template goes in without going through it.
    EXPECT_EQ(ui::GetClipboardText(), "copied before");
}

// "Add blank" clicked with the mouse: the button takes the focus from the
// sentence field, which keeps its selection, so the template takes the place
// of the selected word, or goes in at the caret when nothing is selected.
TEST_F(FillInBlankTest, AClickOnAddBlankPutsTheTemplateWhereTheUserSelected)
{
    struct Case {
        const char* name;
        int start;
        int length;
        std::string expected;
    };
    const Case cases[] = {
            {"a selected word", 11, 6, "Oslo is in " + Blank + "."},
            {"the caret in the middle", 11, 0, "Oslo is in " + Blank + "Norway."},
            {"the caret at the end", 18, 0, "Oslo is in Norway." + Blank},
    };
    auto* button = static_cast<QWidget*>(ui::ControlWidgetForTest(editor::BlankAddButton));
    ASSERT_NE(button, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::SetText(editor::SentenceField, "Oslo is in Norway.");
        ui::SetFocus(editor::SentenceField);
        // The focus change is handled before the selection is set, so the button click later finds
        // the field with its selection intact.
        QApplication::processEvents();
        ui::SetSelection(editor::SentenceField, c.start, c.length);
        QTest::mouseClick(button, Qt::LeftButton);
        RunPendingPasses();
        EXPECT_EQ(ui::GetText(editor::SentenceField), c.expected);
        EXPECT_EQ(ui::FocusedControl(), editor::SentenceField);
        EXPECT_EQ(ui::GetSelectedText(editor::SentenceField), "BLANK");
    }
}

TEST_F(FillInBlankTest, SentencesNeedABlankAndFinishCountsBlanksAndSentences)
{
    requesters_.AnswerMessage(ui::MessageOk);
    requesters_.AnswerMessage(ui::MessageOk);
    AddSentence("No marks here");
    // A sentence whose only mark holds nothing is rejected with the same message as a sentence
    // with no mark.
    AddSentence("One empty " + Marked(""));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{
                      "The following observations has occured:\n\n  - There is no blanks in your sentence",
                      "The following observations has occured:\n\n  - There is no blanks in your sentence"}));
    EXPECT_EQ(ui::CountItems(editor::SentenceList), 0);

    // This sentence with two empty marks is accepted even though one empty mark was refused above.
    AddSentence("Two empty " + Marked("") + " and " + Marked(""));  // counted as ExtractMarkedParts counts
    AddSentence("Oslo is in " + Marked("Norway"));
    ASSERT_EQ(ui::CountItems(editor::SentenceList), 2);
    Send(Click(editor::FillInBlankEditorWindow, editor::BlankFinishButton));
    const StudyReadResult read = ReadStudy(DataFile("Geo.qzm"));
    ASSERT_TRUE(read.study.has_value());
    // The header counts 3 questions for the 2 accepted sentences, so the question count counts
    // blanks, not sentences.
    EXPECT_EQ(read.study->table.Number(0, StudyHeader::questionCount), 3);
    EXPECT_EQ(read.study->table.Number(0, StudyHeader::sentenceCount), 2);
    // Unanswered sentences hold the empty text, however many blanks they have.
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(std::string{read.study->table.Text(2, FieldIndex(k, ItemRow::givenAnswer))}, "") << k;
}

class ListEditorTest : public EditorTest {
protected:
    static void AddItem(const std::string& text)
    {
        ui::SetText(editor::ListItemField, text);
        Send(Menu(editor::ListEditorWindow, editor::ListItemAddButton));
    }
};

TEST_F(ListEditorTest, DeletingRelabelsLettersRelabelAndMovesKeepTheLabels)
{
    OpenNewEditor(QuestionKind::ListOrder, "Steps");
    // A new list starts with numbering (1., 2., ...).
    EXPECT_EQ(ui::GetState(editor::ListNumbersOption), 1);
    for (const char* item : {"a", "b", "c", "d"})
        AddItem(item);
    ui::SetItemState(editor::ListItemList, 1, ui::ItemSelected);
    ui::SetFocus(editor::ListItemField);  // deletes whatever has the focus
    Send(Menu(editor::ListEditorWindow, editor::ListDeleteLabel));
    // Deleting b relabels the remaining rows 1. to 3., so the labels follow the row positions, not
    // the items.
    EXPECT_EQ(ListColumn(editor::ListItemList, 0), (std::vector<std::string>{"1.", "2.", "3."}));
    EXPECT_EQ(ListColumn(editor::ListItemList, 1), (std::vector<std::string>{"a", "c", "d"}));

    Send(Click(editor::ListEditorWindow, editor::ListLettersOption));
    EXPECT_EQ(ListColumn(editor::ListItemList, 0), (std::vector<std::string>{"A.", "B.", "C."}));
    // Selecting row 2 and pressing Up swaps d with c. The letter labels stay where they were, and
    // the selection follows d to row 1.
    ui::SetState(editor::ListItemList, 2);
    Send(Click(editor::ListEditorWindow, editor::ListUpButton));
    EXPECT_EQ(ListColumn(editor::ListItemList, 0), (std::vector<std::string>{"A.", "B.", "C."}));
    EXPECT_EQ(ListColumn(editor::ListItemList, 1), (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_EQ(ui::GetState(editor::ListItemList), 1);

    Send(Click(editor::ListEditorWindow, editor::ListFinishButton));
    const StudyReadResult read = ReadStudy(DataFile("Steps.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& t = read.study->table;
    EXPECT_EQ(std::string{t.Text(0, StudyHeader::studyType)}, "List - Order");
    EXPECT_EQ(t.Number(0, StudyHeader::questionCount), 3);
    // With letters chosen, the numbering style is written as "0". The words list below writes "1".
    EXPECT_EQ(std::string{t.Text(0, StudyHeader::numberingStyle)}, "0");
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(std::string{t.Text(2, FieldIndex(k, ItemRow::givenAnswer))}, "-1");
    EXPECT_EQ(std::string{t.Text(2, FieldIndex(2, ItemRow::listItemText))}, "d");

    // Filled back, the list keeps its style and texts and Finish is the default.
    ui::HideWindow(app::MainWindow);
    editor::EditorStart start;
    // Only the EditorContent part of start is filled from the table. The name and the way the
    // editor was opened are set after, on the same object.
    static_cast<editor::EditorContent&>(start) = editor::ContentFromStudyTable(QuestionKind::ListOrder, t);
    start.studyName = "Steps";
    start.openedBy = editor::OpenedBy::Edit;
    ASSERT_TRUE(editor::OpenEditorWindow(std::move(start)));
    // The letters option comes back from the stored style, and the order made by the move is kept.
    EXPECT_EQ(ui::GetState(editor::ListLettersOption), 1);
    EXPECT_EQ(ListColumn(editor::ListItemList, 0), (std::vector<std::string>{"A.", "B.", "C."}));
    EXPECT_EQ(ListColumn(editor::ListItemList, 1), (std::vector<std::string>{"a", "d", "c"}));
}

TEST_F(ListEditorTest, AWordsListHasEmptyAnswersAndItsOwnCaption)
{
    OpenNewEditor(QuestionKind::ListWords, "Words");
    // The window title is built from the kind's caption and the study name.
    EXPECT_EQ(ui::GetWindowTitle(editor::ListEditorWindow), "List - Know the words - Words");
    AddItem("x");
    Send(Click(editor::ListEditorWindow, editor::ListFinishButton));
    const StudyReadResult read = ReadStudy(DataFile("Words.qzm"));
    ASSERT_TRUE(read.study.has_value());
    EXPECT_EQ(std::string{read.study->table.Text(0, StudyHeader::studyType)}, "List - Words");
    EXPECT_EQ(std::string{read.study->table.Text(0, StudyHeader::numberingStyle)}, "1");
    EXPECT_EQ(std::string{read.study->table.Text(2, FieldIndex(1, ItemRow::givenAnswer))}, "");
}

}  // namespace
