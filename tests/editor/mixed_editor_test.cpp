// The "All types" and "Test" editors driven headless through the main loop:
// sections, panes, the keys on disabled buttons, limits, the draft and Finish.
#include "mixed_editor_fixture.h"

#include "editor/editor_kinds.h"
#include "editor/language_texts.h"
#include "ui/control_text.h"
#include "ui/desktop.h"
#include "ui/test_seams.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

namespace {

using namespace mixed_test;

// A new "All types" study begins with one section that has no type, and Next and Finish start
// disabled. Key sends a button's id as a menu number, as its keyboard shortcut does, so each
// following step checks that a key on a disabled button does only what the enabled button would.
TEST_F(MixedEditorTest, KeysOnDisabledButtonsOfANewStudy)
{
    StartNew("Mixed", "All types");
    EXPECT_EQ(Window(), editor::AllTypesEditorWindow);
    // 315 by 79 is the window with no pane. The finish tests expect the same height of 79 once
    // every section has been emptied.
    EXPECT_EQ(ui::WindowWidth(Window()), 315);
    EXPECT_EQ(ui::WindowHeight(Window()), 79);
    EXPECT_FALSE(ui::ControlEnabled(W().nextButton));
    EXPECT_FALSE(ui::ControlEnabled(W().finishButton));

    // Section 1 has no earlier section, so Previous changes nothing, and the count below stays at
    // 1.
    Key(W().previousButton);  // Ctrl+Left on section 1
    // requesters_ records every message box, so an empty list shows that deleting a section
    // without a type asks nothing and removes nothing.
    Key(W().deleteButton);    // Ctrl+Shift+Del on a section without a type: nothing asked
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_EQ(editor::SectionCountOf(Sections()), 1);

    // On the last section Next appends a section rather than refusing, even though its button is
    // disabled. The label and the now-enabled Previous follow the move to section 2 of 2.
    Key(W().nextButton);  // Ctrl+Right appends a section without a type
    EXPECT_EQ(editor::SectionCountOf(Sections()), 2);
    EXPECT_EQ(editor::OpenEditor().shownSection, 2);
    EXPECT_EQ(editor::SectionKindOf(Sections(), 2), QuestionKind::None);
    EXPECT_EQ(Label(), "2/2");
    EXPECT_TRUE(ui::ControlEnabled(W().previousButton));

    // MenuSaveStudy writes the draft Mixed.mzq. The Yes queued next answers the box that Cancel
    // shows. After it the draft is gone, no .qzm exists, and the main window is visible again.
    Key(editor::MenuSaveStudy);
    EXPECT_TRUE(ui::FileExists(DataFile("Mixed.mzq")));
    requesters_.AnswerMessage(ui::MessageYes);
    Send(Click(Window(), W().cancelButton));
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_FALSE(ui::FileExists(DataFile("Mixed.mzq")));
    EXPECT_FALSE(ui::FileExists(DataFile("Mixed.qzm")));
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

// Choosing a type builds that type's pane inside the editor window and removes the controls of the
// previous pane. 445 by 351 is the window with the Question-Answer pane.
TEST_F(MixedEditorTest, PanesReplaceOneAnotherAndKeysOfEarlierPanesHarmNothing)
{
    StartNew("Panes", "All types");
    ChooseType(QuestionKind::QuestionAnswer);
    EXPECT_TRUE(ui::ControlExists(editor::QaList));
    EXPECT_EQ(ui::WindowWidth(Window()), 445);
    EXPECT_EQ(ui::WindowHeight(Window()), 351);
    EXPECT_EQ(ui::ControlWindow(editor::QaList), Window());
    ChooseType(QuestionKind::FillInTheBlank);
    EXPECT_FALSE(ui::ControlExists(editor::QaList));
    EXPECT_TRUE(ui::ControlExists(editor::SentenceField));
    ChooseType(QuestionKind::QuestionAnswer);
    EXPECT_FALSE(ui::ControlExists(editor::SentenceField));
    EXPECT_FALSE(ui::ControlExists(editor::BlankAddButton));

    ui::SetText(editor::QaQuestionField, "Why?");
    // Ctrl+B still reaches the handler although the blank pane's add button no longer exists. The
    // Q/A question field must keep "Why?" untouched.
    Key(editor::BlankAddButton);  // Ctrl+B, still bound
    EXPECT_EQ(ui::GetText(editor::QaQuestionField), "Why?");
    ui::SetText(editor::QaAnswerField, "Because");
    // Return is bound to the add button of the pane being shown. The entry lands in column 0 of
    // the Q/A list.
    Key(editor::QaAddButton);  // Return
    EXPECT_EQ(ListColumn(editor::QaList, 0), std::vector<std::string>{"Why?"});
}

// Return adds the word field's text as it stands, with its leading and trailing spaces, and a
// repeated word is listed a second time. The field is cleared after each add.
TEST_F(MixedEditorTest, EssayWordsAreAddedByReturnAndMayRepeat)
{
    StartNew("Essay", "Test");
    ChooseType(QuestionKind::Essay);
    ASSERT_TRUE(ui::ControlExists(editor::TestEssayWordList));
    for (const char* word : {" spaced ", " spaced "}) {
        ui::SetText(editor::TestEssayWordField, word);
        Key(editor::TestEssayWordAddButton);  // Return
    }
    EXPECT_EQ(ListColumn(editor::TestEssayWordList, 0), (std::vector<std::string>{" spaced ", " spaced "}));
    EXPECT_EQ(ui::GetText(editor::TestEssayWordField), "");

    // The queued Ok answers the single message an empty word raises. The list still holds the 2
    // words added before.
    requesters_.AnswerMessage(ui::MessageOk);
    Key(editor::TestEssayWordAddButton);  // an empty word
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_NE(requesters_.Messages()[0].text.find(ui::Text(editor::Txt::WordEmpty)), std::string::npos);
    EXPECT_EQ(ui::CountItems(editor::TestEssayWordList), 2);
}

// The table holds exactly MaxSections Question-Answer sections, and the header count is set to
// match. Stepping Next MaxSections-1 times reaches the last one, and one more Next shows the
// group-limit message instead of appending.
TEST_F(MixedEditorTest, TheSectionAndEntryLimitsAreKept)
{
    TextTable table = editor::NewSectionTable();
    table.SetText(editor::SectionRowOf(1), Section::questionType, "Question - Answer");
    for (int s = 2; s <= editor::MaxSections; ++s)
        editor::AppendSection(table, "", "Question - Answer");
    table.SetNumber(0, StudyHeader::sectionCount, editor::MaxSections);
    table.SetText(0, StudyHeader::studyType, "All types");
    OpenOn(QuestionKind::AllTypes, table);
    for (int s = 1; s < editor::MaxSections; ++s)
        Key(W().nextButton);
    EXPECT_EQ(editor::OpenEditor().shownSection, editor::MaxSections);
    requesters_.AnswerMessage(ui::MessageOk);
    Key(W().nextButton);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, ui::Text(editor::Txt::GroupLimitTitle));
    EXPECT_EQ(requesters_.Messages()[0].text, ui::Text(editor::Txt::GroupLimit));
    EXPECT_EQ(editor::SectionCountOf(Sections()), editor::MaxSections);

    std::vector<EntryRow> rows(MaxSectionItems, EntryRow{{"q", "a"}});
    // The panel is filled directly with MaxSectionItems rows, so a single add through the pane
    // meets the question limit. After Ok the list count stays at MaxSectionItems.
    editor::OpenEditor().panel.Fill(rows);
    requesters_.AnswerMessage(ui::MessageOk);
    ui::SetText(editor::QaQuestionField, "q");
    ui::SetText(editor::QaAnswerField, "a");
    Key(editor::QaAddButton);
    ASSERT_EQ(requesters_.Messages().size(), 2u);
    EXPECT_NE(requesters_.Messages()[1].text.find(ui::Text(editor::Txt::QuestionLimit)), std::string::npos);
    EXPECT_EQ(ui::CountItems(editor::QaList), MaxSectionItems);
}

// The header claims 0 sections and the table has only the header row and the options row. The
// editor still opens on one section without a type and keeps the options row's password. Finish is
// enabled here, unlike in a new "All types" study.
TEST_F(MixedEditorTest, AStudyOfNoSectionOpensWithOneWithoutAType)
{
    TextTable table(2, SectionColumns);
    table.SetText(0, StudyHeader::studyType, "Test");
    table.SetText(0, StudyHeader::sectionCount, "0");
    table.SetText(1, StudyOptions::password, "pw");
    OpenOn(QuestionKind::Test, table);
    EXPECT_EQ(editor::SectionCountOf(Sections()), 1);
    EXPECT_EQ(editor::SectionKindOf(Sections(), 1), QuestionKind::None);
    EXPECT_EQ(Label(), "1/1");
    EXPECT_EQ(std::string{Sections().Text(1, StudyOptions::password)}, "pw");
    EXPECT_TRUE(ui::ControlEnabled(W(QuestionKind::Test).finishButton));
}

// This is a round trip through every question type. Stepping to the last section and back to the
// first makes the editor show each pane and store it again on leaving. The draft, read back, must
// match the contents, task texts, points and question counts of the source table.
TEST_F(MixedEditorTest, EverySectionShownAndStoredAgainIsReadBackFromTheDraft)
{
    const std::vector<EditorContent> contents = EveryType();
    TextTable table = SectionsOf(contents);
    // Section s gets s points, for example section 3 gets "3", so a section that was swapped or
    // lost would show in the points check.
    for (int s = 1; s <= editor::SectionCountOf(table); ++s)
        table.SetText(editor::SectionRowOf(s), Section::points, std::to_string(s));
    OpenOn(QuestionKind::Test, table, "Every");
    const int count = static_cast<int>(contents.size());
    // Each section shown in its pane, stored on leaving, and shown again.
    for (int s = 1; s < count; ++s)
        Key(W(QuestionKind::Test).nextButton);
    EXPECT_EQ(editor::OpenEditor().shownSection, count);
    for (int s = 1; s < count; ++s)
        Key(W(QuestionKind::Test).previousButton);
    EXPECT_EQ(editor::OpenEditor().shownSection, 1);
    EXPECT_EQ(editor::SectionCountOf(Sections()), count);
    Key(editor::MenuSaveStudy);

    // The draft written by MenuSaveStudy is read with the same ReadStudy used for finished
    // studies.
    StudyReadResult read = ReadStudy(DataFile("Every.mzq"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& back = read.study->table;
    EXPECT_EQ(std::string{back.Text(0, StudyHeader::studyType)}, "Test");
    ASSERT_EQ(back.Number(0, StudyHeader::sectionCount), count);
    for (int s = 1; s <= count; ++s) {
        const int row = editor::SectionRowOf(s);
        // contents is 0-based and sections are 1-based, so section s is compared with
        // contents[s-1].
        ExpectSameContent(editor::SectionContentOf(back, s), contents[static_cast<std::size_t>(s - 1)], s);
        EXPECT_EQ(std::string{back.Text(row, Section::taskText)}, "Task " + std::to_string(s));
        EXPECT_EQ(back.Number(row, Section::points), s);
        // Each question count is compared with what WriteSectionContent put into the source table,
        // not with a fixed number.
        EXPECT_EQ(back.Number(row, Section::questionCount), table.Number(row, Section::questionCount));
    }
}

}  // namespace

namespace {

using namespace mixed_test;

// A new Test shows its first section's points as "0", also once a type is
// chosen, and a section appended after it keeps them.
TEST_F(MixedEditorTest, ANewTestShowsNoPointsAsZero)
{
    StartNew("Exam", "Test");
    EXPECT_EQ(ui::GetText(Open().pointsField), "0");
    ChooseType(QuestionKind::QuestionAnswer);
    EXPECT_EQ(ui::GetText(Open().pointsField), "0");
    // Next on the only section appends a second one, so both the appended section and the return
    // to section 1 are checked for "0".
    Key(Open().nextButton);
    EXPECT_EQ(ui::GetText(Open().pointsField), "0");
    Key(Open().previousButton);
    EXPECT_EQ(ui::GetText(Open().pointsField), "0");
}

}  // namespace

namespace {

using namespace mixed_test;

// The window is moved so that its top is 150 pixels above the bottom of the screen. The Matching
// pane's growth must then leave the whole frame, measured by WindowHeight with true, between 0 and
// the screen height.
TEST_F(MixedEditorTest, TheLargestPaneKeepsTheWindowOnTheScreen)
{
    StartNew("Mixed", "All types");
    ui::MoveWindow(Window(), 100, ui::PrimaryScreenHeight() - 150);
    ChooseType(QuestionKind::Matching);
    EXPECT_GE(ui::WindowY(Window()), 0);
    EXPECT_LE(ui::WindowY(Window()) + ui::WindowHeight(Window(), true), ui::PrimaryScreenHeight());
}

}  // namespace

namespace {

using namespace mixed_test;

// These tests drive real Qt key and mouse events into the widgets instead of Send, so the
// toolkit's own focus and popup handling is part of what is checked.
class MixedEditorKeys : public MixedEditorTest {
protected:
    // The field that the pane of `kind` gives the focus to.
    static int PaneFocus(QuestionKind kind)
    {
        const editor::EditorKind* pane = editor::PaneOf(kind, Window());
        // The pane's pane callable yields a layout whose focus member is the control that gets the
        // focus. The result is -1 when the window has no pane for the kind.
        return pane == nullptr ? -1 : pane->pane(*pane, false).focus;
    }
    static QuestionKind ListedKind() { return editor::SectionTypeEntryKind(ui::GetState(Open().typeCombo)); }
    // The raw QComboBox behind the type control is needed for QTest key events and for showPopup.
    static QComboBox* TypeList() { return static_cast<QComboBox*>(ui::ControlWidgetForTest(Open().typeCombo)); }
    // Lets the toolkit deliver what it posted, then serves the queue.
    static void Settle()
    {
        QApplication::processEvents();
        // Without both passes, assertions made right after a QTest event would still see the state
        // from before the event.
        RunPendingPasses();
    }
};

// Keys only: the arrow keys step through the types, the pane following each
// step while the focus stays on the type list; Return, or an entry picked in
// the open list, makes the choice and takes the focus into the pane; Escape
// on the open list closes it and chooses nothing.
TEST_F(MixedEditorKeys, ArrowStepsKeepTheFocusOnTheTypeListAndAChoiceMovesIntoThePane)
{
    StartNew("Keys", "All types");
    QComboBox* list = TypeList();
    ASSERT_NE(list, nullptr);
    ui::SetFocus(Open().typeCombo);
    Settle();
    ASSERT_EQ(ui::FocusedControl(), Open().typeCombo);

    // Each Down moves one entry, so the combo state equals the step, starting from entry 0 whose
    // kind is None. At each step section 1's type follows the listed kind and that pane's focus
    // control exists, while the focus stays on the combo.
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        QTest::keyClick(list, Qt::Key_Down);
        Settle();
        EXPECT_EQ(ui::GetState(Open().typeCombo), step);
        ASSERT_NE(ListedKind(), QuestionKind::None);
        EXPECT_EQ(editor::SectionKindOf(Sections(), 1), ListedKind());
        EXPECT_TRUE(ui::ControlExists(PaneFocus(ListedKind())));
        EXPECT_EQ(ui::FocusedControl(), Open().typeCombo);
    }
    // Up from entry 3 returns to entry 2, and the focus is still on the combo.
    QTest::keyClick(list, Qt::Key_Up);
    Settle();
    EXPECT_EQ(ui::GetState(Open().typeCombo), 2);
    EXPECT_EQ(ui::FocusedControl(), Open().typeCombo);

    // Return chooses; it adds nothing in the pane (no message is asked).
    QTest::keyClick(list, Qt::Key_Return);
    Settle();
    EXPECT_EQ(ui::GetState(Open().typeCombo), 2);
    EXPECT_EQ(ui::FocusedControl(), PaneFocus(ListedKind()));
    // No request at all means Return was not also taken as the add key of the new pane.
    EXPECT_TRUE(requesters_.Requests().empty());

    struct Closing {
        const char* name;
        Qt::Key key;  // in the open list, after one step down
        int state;    // of the type list afterwards
        bool chosen;  // the focus goes into the pane
    };
    // The first case starts at entry 2, steps down to 3 and picks it with Return. The second case
    // opens at 3, highlights 4 and presses Escape, so the state falls back to 3 and the focus
    // stays on the combo.
    for (const Closing& c :
         {Closing{"an entry picked", Qt::Key_Return, 3, true}, Closing{"dismissed", Qt::Key_Escape, 3, false}}) {
        SCOPED_TRACE(c.name);
        ui::SetFocus(Open().typeCombo);
        Settle();
        // showPopup opens the list directly, and the following key clicks go to its view.
        list->showPopup();
        Settle();
        ASSERT_TRUE(list->view()->isVisible());
        QTest::keyClick(list->view(), Qt::Key_Down);
        QTest::keyClick(list->view(), c.key);
        Settle();
        EXPECT_FALSE(list->view()->isVisible());
        EXPECT_EQ(ui::GetState(Open().typeCombo), c.state);
        EXPECT_EQ(editor::SectionKindOf(Sections(), 1), ListedKind());
        EXPECT_EQ(ui::FocusedControl(), c.chosen ? PaneFocus(ListedKind()) : Open().typeCombo);
    }
    EXPECT_TRUE(requesters_.Requests().empty());
}

// Moving between sections puts the focus into the shown section's pane with
// the caret at the end of what its field holds, nothing selected, so that
// typing goes on there.
TEST_F(MixedEditorKeys, MovesBetweenSectionsLeaveTheCaretAtTheEndOfThePaneField)
{
    // Three Multiple choice sections with different question texts, so the text in the field tells
    // which section is shown.
    EditorContent first = Content(QuestionKind::MultipleChoice, {{{"Paris"}, {}, 2}});
    first.questionText = "Capital of France?";
    EditorContent second = Content(QuestionKind::MultipleChoice, {{{"Rome"}, {}, 2}});
    second.questionText = "Capital of Italy?";
    EditorContent third = Content(QuestionKind::MultipleChoice, {{{"Oslo"}, {}, 2}});
    third.questionText = "Capital of Norway?";
    OpenOn(QuestionKind::AllTypes, SectionsOf({first, second, third}));

    struct Step {
        const char* name;
        int button;
        bool asks;  // "Delete" asks, and is answered Yes
        std::string text;
    };
    // Next goes from 1 to 2, Previous back to 1, Next again to 2. Delete then removes section 2
    // and shows Norway, formerly section 3.
    const Step steps[] = {
            {"Next", W().nextButton, false, "Capital of Italy?"},
            {"Previous", W().previousButton, false, "Capital of France?"},
            {"Next again", W().nextButton, false, "Capital of Italy?"},
            {"Delete", W().deleteButton, true, "Capital of Norway?"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // What the user left selected in the field before moving on.
        ui::SetSelection(editor::ChoiceQuestionField, 0, -1);
        if (step.asks) requesters_.AnswerMessage(ui::MessageYes);
        QTest::mouseClick(static_cast<QWidget*>(ui::ControlWidgetForTest(step.button)), Qt::LeftButton);
        Settle();
        // No answer left means Delete used its queued Yes and the other steps asked nothing.
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
        ASSERT_EQ(ui::FocusedControl(), editor::ChoiceQuestionField);
        EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), step.text);
        // The caret sits at the end of the text, for example 17 for "Capital of Italy?".
        EXPECT_EQ(ui::GetCaret(editor::ChoiceQuestionField), static_cast<int>(step.text.size()));
        EXPECT_EQ(ui::GetSelection(editor::ChoiceQuestionField).length, 0);
    }
    // The typing goes to the widget holding the focus. With the caret at the end and nothing
    // selected, it appends instead of replacing the text.
    QTest::keyClicks(QApplication::focusWidget(), " Oslo");
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "Capital of Norway? Oslo");
}

}  // namespace
