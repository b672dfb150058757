// The two-text editors (term/definition, question/answer, cards) headless:
// adding with its observations, loading back, deleting, moving, Finish,
// Cancel and the close box.
#include "editor_fixture.h"

#include "app/study_search.h"
#include "editor/study_filling.h"
#include "ui/dates.h"
#include "ui/desktop.h"
#include "ui/test_seams.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

using quiz::QuestionKind;

// The window's kind and the empty-field lines expected after the message's fixed opening.
struct ObservationCase {
    QuestionKind kind;
    std::string message;
};

class EmptyFieldsTest : public EditorTest, public testing::WithParamInterface<ObservationCase> {};

TEST_P(EmptyFieldsTest, AddWithBothFieldsEmptyListsBothInFieldOrder)
{
    const ObservationCase& c = GetParam();
    OpenNewEditor(c.kind, "S");
    // The answer is queued before the add, because the message comes up during the add.
    requesters_.AnswerMessage(ui::MessageOk);
    AddEntry(c.kind, {"", ""});
    // Exactly one message, titled OBS!, and no row is added.
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    EXPECT_EQ(requesters_.Messages()[0].text, "The following observations has occured:\n\n" + c.message);
    EXPECT_EQ(ui::CountItems(Kind(c.kind).list), 0);
}

// The lines follow each window's field order, so the term window lists Definition before Term.
INSTANTIATE_TEST_SUITE_P(Windows, EmptyFieldsTest,
                         testing::Values(ObservationCase{QuestionKind::KnowTerm,
                                                         "  - The Definition box is empty\n  - The Term box is empty"},
                                         ObservationCase{QuestionKind::QuestionAnswer,
                                                         "  - The Question box is empty\n  - The Answer box is empty"},
                                         ObservationCase{QuestionKind::Cards,
                                                         "  - The Front box is empty\n  - The Back box is empty"}));

// An add appends the row, with None in the image column when no picture is set. It also clears
// both fields, focuses the front field and updates the total label.
TEST_F(EditorTest, AnAddEmptiesTheFieldsFocusesTheFirstAndCountsTheCards)
{
    OpenNewEditor(QuestionKind::Cards, "Deck");
    AddEntry(QuestionKind::Cards, {"hund", "dog"});
    AddEntry(QuestionKind::Cards, {"kat", "cat"});
    EXPECT_EQ(ListColumn(editor::CardList, 0), (std::vector<std::string>{"hund", "kat"}));
    EXPECT_EQ(ListColumn(editor::CardList, 1), (std::vector<std::string>{"dog", "cat"}));
    EXPECT_EQ(ListColumn(editor::CardList, 2), (std::vector<std::string>{"None", "None"}));
    EXPECT_EQ(ui::GetText(editor::CardFrontField), "");
    EXPECT_EQ(ui::GetText(editor::CardBackField), "");
    EXPECT_EQ(ui::FocusedControl(), editor::CardFrontField);
    EXPECT_EQ(ui::GetText(editor::CardTotalLabel), "Total cards: 2");

    // The delete button needs no focus on the list; two selected cards go at once.
    ui::SetItemState(editor::CardList, 0, ui::ItemSelected);
    ui::SetItemState(editor::CardList, 1, ui::ItemSelected);
    Send(Click(editor::CardsEditorWindow, editor::CardDeleteButton));
    EXPECT_EQ(ui::CountItems(editor::CardList), 0);
    EXPECT_EQ(ui::GetText(editor::CardTotalLabel), "Total cards: 0");
}

// rowsLeft is what two added rows leave after Ctrl+Del, with row 0 selected and focus on either
// the list or the first field.
struct DeleteCase {
    QuestionKind kind;
    bool listFocused;
    int rowsLeft;
};

class DeleteFocusTest : public EditorTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteFocusTest, CtrlDelDeletesByTheListsRule)
{
    const DeleteCase& c = GetParam();
    const editor::EditorKind& k = Kind(c.kind);
    OpenNewEditor(c.kind, "S");
    AddEntry(c.kind, {"a", "1"});
    AddEntry(c.kind, {"b", "2"});
    ui::SetItemState(k.list, 0, ui::ItemSelected);
    ui::SetFocus(c.listFocused ? k.list : k.columns[0].field);
    Send(Menu(k.window, k.deleteControl));  // Ctrl+Del
    EXPECT_EQ(ui::CountItems(k.list), c.rowsLeft);
}

// In the definition and question-answer windows Ctrl+Del deletes only while the list has focus. In
// the cards window it deletes while a field has focus too.
INSTANTIATE_TEST_SUITE_P(Lists, DeleteFocusTest,
                         testing::Values(DeleteCase{QuestionKind::KnowDefinition, true, 1},
                                         DeleteCase{QuestionKind::KnowDefinition, false, 2},
                                         DeleteCase{QuestionKind::QuestionAnswer, true, 1},
                                         DeleteCase{QuestionKind::QuestionAnswer, false, 2},
                                         DeleteCase{QuestionKind::Cards, false, 1}));

// A double click copies row 0 back into the fields and focuses the question field. An add then
// appends a copy, making three rows.
TEST_F(EditorTest, ADoubleClickLoadsARowBackAndAnAddAppendsAnEqualRow)
{
    OpenNewEditor(QuestionKind::QuestionAnswer, "Q");
    AddEntry(QuestionKind::QuestionAnswer, {"France?", "Paris"});
    AddEntry(QuestionKind::QuestionAnswer, {"Norway?", "Oslo"});
    ui::SetState(editor::QaList, 0);
    ui::SetFocus(editor::QaList);
    Send({ui::ControlEvent, editor::QuestionAnswerEditorWindow, editor::QaList, ui::DoubleClickDetail});
    EXPECT_EQ(ui::GetText(editor::QaQuestionField), "France?");
    EXPECT_EQ(ui::GetText(editor::QaAnswerField), "Paris");
    EXPECT_EQ(ui::FocusedControl(), editor::QaQuestionField);
    Send(Menu(editor::QuestionAnswerEditorWindow, editor::QaAddButton));  // Return
    EXPECT_EQ(ListColumn(editor::QaList, 0), (std::vector<std::string>{"France?", "Norway?", "France?"}));

    // Up on the first row leaves the list as it was, the row selected; down moves it.
    ui::SetState(editor::QaList, 0);
    // Up on row 0 changes nothing and keeps row 0 selected.
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaUpButton));
    EXPECT_EQ(ListColumn(editor::QaList, 0), (std::vector<std::string>{"France?", "Norway?", "France?"}));
    EXPECT_EQ(ui::GetState(editor::QaList), 0);
    // Down swaps rows 0 and 1, so the answers become Oslo, Paris, Paris, and the selection follows
    // to row 1.
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaDownButton));
    EXPECT_EQ(ListColumn(editor::QaList, 1), (std::vector<std::string>{"Oslo", "Paris", "Paris"}));
    EXPECT_EQ(ui::GetState(editor::QaList), 1);
    ui::SetState(editor::QaList, 2);
    // Down on the last row leaves it selected, with the focus on the list.
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaDownButton));
    EXPECT_EQ(ui::GetState(editor::QaList), 2);
    EXPECT_EQ(ui::FocusedControl(), editor::QaList);
}

// A search for zzz first hides every study. The list shown afterwards proves that Finish cleared
// the search and read the studies again.
TEST_F(EditorTest, FinishWritesTheStudyShowsItAndClearsTheSearch)
{
    CopySample("sample_cards.qzm", "Deck");
    app::RefreshStudyList();
    ui::SetFrontColor(app::SearchField, app::SearchTextColor);
    ui::SetText(app::SearchField, "zzz");
    app::FilterStudyList("zzz");
    ASSERT_TRUE(Names().empty());

    // Day numbers taken before and after Finish bracket the edited day written to the file,
    // whichever side of midnight the test runs on.
    const std::int64_t before = ui::Now() / 86400;
    OpenNewEditor(QuestionKind::QuestionAnswer, "Capitals", "Name the capital");
    AddEntry(QuestionKind::QuestionAnswer, {"France?", "Paris"});
    AddEntry(QuestionKind::QuestionAnswer, {"Norway?", "Oslo"});
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaFinishButton));
    const std::int64_t after = ui::Now() / 86400;

    // -1 from OpenEditorWindow() means no editor is open.
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_FALSE(ui::WindowExists(editor::QuestionAnswerEditorWindow));
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    EXPECT_FALSE(app::SearchInForce());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Capitals", "Deck"}));

    const StudyReadResult read = ReadStudy(DataFile("Capitals.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& t = read.study->table;
    // The finished marker lies in 210..230, the range MarkersLieInTheirRanges in
    // study_filling_test gives.
    EXPECT_GE(t.Number(StudyHeader::row, StudyHeader::fileMarker), 210);
    EXPECT_LE(t.Number(StudyHeader::row, StudyHeader::fileMarker), 230);
    EXPECT_EQ(std::string{t.Text(StudyHeader::row, StudyHeader::studyType)}, "Question - Answer");
    EXPECT_EQ(t.Number(StudyHeader::row, StudyHeader::questionCount), 2);
    EXPECT_GE(t.Number(StudyHeader::row, StudyHeader::editedDay), before);
    EXPECT_LE(t.Number(StudyHeader::row, StudyHeader::editedDay), after);
    EXPECT_EQ(std::string{t.Text(StudyHeader::row, StudyHeader::taskText)}, "Name the capital");
    EXPECT_EQ(t.Number(StudyOptions::row, StudyOptions::ableToQuit), 1);
    // Item 2 holds the second entry, in the order the entries were added.
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(2, ItemRow::firstText))}, "Norway?");
    EXPECT_EQ(std::string{t.Text(ItemRow::row, FieldIndex(2, ItemRow::secondText))}, "Oslo");
}

// A question of 65000 characters pasted by the user into the question field
// is kept whole, in the list and in the file.
TEST_F(EditorTest, AVeryLongPastedQuestionIsWrittenWhole)
{
    // Built by repeating a sentence and cut to exactly 65000 characters.
    std::string question;
    while (question.size() < 65000)
        question += "Which river runs through the capital? ";
    question.resize(65000);
    OpenNewEditor(QuestionKind::QuestionAnswer, "Long");
    ui::SetClipboardText(question);
    ui::SetFocus(editor::QaQuestionField);
    // Pending events, the focus change among them, are processed before Ctrl+V is sent to the
    // field's widget.
    QApplication::processEvents();
    QTest::keyClick(static_cast<QWidget*>(ui::ControlWidgetForTest(editor::QaQuestionField)), Qt::Key_V,
                    Qt::ControlModifier);
    // The paste must keep every character before the add.
    ASSERT_EQ(ui::GetText(editor::QaQuestionField).size(), question.size());
    ui::SetText(editor::QaAnswerField, "The Thames");
    Send(Menu(editor::QuestionAnswerEditorWindow, Kind(QuestionKind::QuestionAnswer).addControl));
    ASSERT_EQ(ui::CountItems(editor::QaList), 1);
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaFinishButton));
    const StudyReadResult read = ReadStudy(DataFile("Long.qzm"));
    ASSERT_TRUE(read.study.has_value());
    EXPECT_EQ(std::string{read.study->table.Text(ItemRow::row, FieldIndex(1, ItemRow::firstText))}, question);
    // No message comes up for the long question.
    EXPECT_TRUE(requesters_.Messages().empty());
}

TEST_F(EditorTest, FinishOfAnEmptyListWritesNothingAndKeepsTheDraft)
{
    // A draft of the same name exists, the .mzq copy.
    CopySample("sample_cards.qzm", "Deck", ".mzq");
    OpenNewEditor(QuestionKind::Cards, "Deck");
    requesters_.AnswerMessage(ui::MessageOk);
    // Finish with no entries shows one message and writes no study; the editor and the draft both
    // stay.
    Send(Click(editor::CardsEditorWindow, editor::CardFinishButton));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"There has to be at least 1 question!"});
    EXPECT_TRUE(ui::WindowExists(editor::CardsEditorWindow));
    EXPECT_FALSE(ui::FileExists(DataFile("Deck.qzm")));
    EXPECT_TRUE(ui::FileExists(DataFile("Deck.mzq")));
}

TEST_F(EditorTest, AStudyThatCannotBeWrittenKeepsTheEditorTheEntriesAndTheDraft)
{
    CopySample("sample_cards.qzm", "Blocked", ".mzq");
    // A folder where the file should go cannot be replaced, whoever runs the test.
    ASSERT_TRUE(ui::CreateDirectory(DataFile("Blocked.qzm")));
    OpenNewEditor(QuestionKind::QuestionAnswer, "Blocked");
    AddEntry(QuestionKind::QuestionAnswer, {"France?", "Paris"});
    requesters_.AnswerMessage(ui::MessageOk);
    // With a folder at the study's path, writing fails. One OBS! message names the study, the
    // editor keeps its entry, the draft and the folder stay, and the main window stays hidden.
    Send(Click(editor::QuestionAnswerEditorWindow, editor::QaFinishButton));

    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    EXPECT_NE(requesters_.Messages()[0].text.find("Blocked"), std::string::npos);
    EXPECT_TRUE(ui::WindowExists(editor::QuestionAnswerEditorWindow));
    EXPECT_FALSE(ui::WindowVisible(app::MainWindow));
    EXPECT_EQ(ListColumn(editor::QaList, 0), std::vector<std::string>{"France?"});
    EXPECT_TRUE(ui::FileExists(DataFile("Blocked.mzq")));
    EXPECT_TRUE(ui::DirectoryExists(DataFile("Blocked.qzm")));
}

// label names the test instance, and answer is what the confirmation gets. closeBox chooses the
// close event over the Cancel button, and closes says whether the editor should go.
struct CancelCase {
    const char* label;
    int answer;
    bool closeBox;
    bool closes;
};

class CancelTest : public EditorTest, public testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, OnlyYesDeletesTheDraftAndClosesTheStudyFileStays)
{
    const CancelCase& c = GetParam();
    CopySample("sample_cards.qzm", "Deck");
    CopySample("sample_cards.qzm", "Deck", ".mzq");
    // The zzz search is set up so the test can check it is still in force after the cancel.
    app::RefreshStudyList();
    ui::SetFrontColor(app::SearchField, app::SearchTextColor);
    ui::SetText(app::SearchField, "zzz");
    app::FilterStudyList("zzz");

    OpenNewEditor(QuestionKind::Cards, "Deck");
    AddEntry(QuestionKind::Cards, {"a", "b"});
    // The answer is queued before the close, which asks for confirmation.
    requesters_.AnswerMessage(c.answer);
    if (c.closeBox)
        Send({ui::WindowCloseEvent, editor::CardsEditorWindow, -1});
    else
        Send(Click(editor::CardsEditorWindow, editor::CardCancelButton));

    // Both routes ask the same Yes/No/Cancel question once.
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Cancel study?");
    EXPECT_EQ(requesters_.Messages()[0].text, "Are you sure you want to cancel this study?");
    EXPECT_EQ(requesters_.Messages()[0].buttons, ui::MessageButtons::YesNoCancel);
    // Only Yes closes the editor, deletes the draft and shows the main window. The study file
    // stays in every case.
    EXPECT_EQ(ui::WindowExists(editor::CardsEditorWindow), !c.closes);
    EXPECT_EQ(ui::FileExists(DataFile("Deck.mzq")), !c.closes);
    EXPECT_EQ(ui::WindowVisible(app::MainWindow), c.closes);
    EXPECT_TRUE(ui::FileExists(DataFile("Deck.qzm")));
    // Cancel neither re-reads the list nor clears the search.
    EXPECT_TRUE(app::SearchInForce());
    if (!c.closes) {
        // An editor that stays open still holds the entry added.
        EXPECT_EQ(ui::CountItems(editor::CardList), 1);
    }
}

// The name generator uses each label, so the instances are named Yes, CloseBoxNo and so on.
INSTANTIATE_TEST_SUITE_P(Answers, CancelTest,
                         testing::Values(CancelCase{"Yes", ui::MessageYes, false, true},
                                         CancelCase{"No", ui::MessageNo, false, false},
                                         CancelCase{"Cancel", ui::MessageCancel, false, false},
                                         CancelCase{"CloseBoxYes", ui::MessageYes, true, true},
                                         CancelCase{"CloseBoxNo", ui::MessageNo, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// Reads a sample study's entries, opens the editor with them directly, finishes, and checks that
// the rewritten file gives the same texts.
TEST_F(EditorTest, AStudyFillsItsEditorAndFinishWritesTheSameItems)
{
    CopySample("sample_know_definition.qzm", "Words");
    StudyReadResult read = ReadStudy(DataFile("Words.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const std::vector<editor::EntryRow> entries =
            editor::EntriesFromStudyTable(QuestionKind::KnowDefinition, read.study->table);
    ASSERT_FALSE(entries.empty());

    // The main window is hidden first, as it is while an editor is on the screen.
    ui::HideWindow(app::MainWindow);
    editor::EditorStart start;
    start.kind = QuestionKind::KnowDefinition;
    start.studyName = "Words";
    start.openedBy = editor::OpenedBy::Edit;
    start.entries = entries;
    ASSERT_TRUE(editor::OpenEditorWindow(std::move(start)));
    // The title joins the window's type, the kind and the study name.
    EXPECT_EQ(ui::GetWindowTitle(editor::TermDefinitionEditorWindow), "Term/Definition - Know definition - Words");
    EXPECT_EQ(ui::CountItems(editor::TermList), static_cast<int>(entries.size()));
    EXPECT_EQ(ui::GetItemText(editor::TermList, 0, 0), entries[0].texts[0]);
    // The image column shows what ImageColumnText gives for the entry's picture.
    EXPECT_EQ(ui::GetItemText(editor::TermList, 0, 2), editor::ImageColumnText(entries[0].picture));

    // Finish overwrites Words.qzm with the editor's entries.
    Send(Click(editor::TermDefinitionEditorWindow, editor::TermFinishButton));
    const StudyReadResult again = ReadStudy(DataFile("Words.qzm"));
    ASSERT_TRUE(again.study.has_value());
    const std::vector<editor::EntryRow> reread =
            editor::EntriesFromStudyTable(QuestionKind::KnowDefinition, again.study->table);
    ASSERT_EQ(reread.size(), entries.size());
    // Only the texts are compared, entry by entry, with the index shown on a failure.
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(reread[i].texts, entries[i].texts) << i;
}

}  // namespace
