// The Multiple Choice editor: the question model's paging and deleting, the
// window over it, Finish's checks, pictures that stay removed, and a study
// read back into the editor.
#include "editor_fixture.h"

#include "editor/choice_questions.h"
#include "editor/multiple_choice_editor.h"
#include "editor/study_filling.h"
#include "ui/control_text.h"
#include "ui/test_seams.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <optional>

namespace {

using editor::ChoiceQuestions;
using editor::EntryRow;
using editor::PictureState;
using editor::ShownQuestion;
using quiz::QuestionKind;

// Builds a ShownQuestion from its text, its choices as (text, state) pairs and a picture that is
// empty unless one is given. Each pair becomes an EntryRow with the choice text in its first
// member and the state in its third.
ShownQuestion Question(const std::string& text, std::vector<std::pair<std::string, int>> choices = {},
                       PictureState picture = {})
{
    // The choices start empty and are filled by the loop below, so the order of the pairs is the
    // order of the list.
    ShownQuestion q{text, {}, std::move(picture)};
    for (auto& [choice, state] : choices)
        q.choices.push_back(EntryRow{{choice}, {}, state});
    return q;
}

// --- The model, step by step.

enum class Step { Next, Previous, Delete };

// One model scenario: how many questions to create, which 1-based question to show before the
// steps, the steps, and what Count, Current, the shown text and OnLast must be afterwards.
struct PagingCase {
    const char* name;
    int questions;  // filled with questions "1", "2", ... first
    int shownAtStart;
    std::vector<Step> steps;
    int count;
    int current;
    std::string shownText;  // the text of the question shown at the end
    bool onLast;            // Next shows the add picture
};

class PagingTest : public testing::TestWithParam<PagingCase> {};

// Each case builds the questions, walks back to the start question, replays its steps and checks
// the model's five results against the case.
TEST_P(PagingTest, StepsGiveCountPositionAndShownQuestion)
{
    const PagingCase& c = GetParam();
    ChoiceQuestions q;
    // Each question is stored and then Next is called, except after the last one. This leaves the
    // model on question n with count n, rather than on an extra empty question.
    for (int i = 1; i <= c.questions; ++i) {
        q.Store(Question(std::to_string(i)));
        if (i < c.questions) q.Next();
    }
    // Current is 1-based, like the numbers in the case and in Position, so this loop stops on the
    // start question exactly.
    while (q.Current() > c.shownAtStart)
        q.Previous();
    for (Step step : c.steps) {
        if (step == Step::Next) q.Next();
        if (step == Step::Previous) q.Previous();
        if (step == Step::Delete) q.DeleteShown();
    }
    EXPECT_EQ(q.Count(), c.count);
    EXPECT_EQ(q.Current(), c.current);
    // Position joins current and count with a slash; for example, the second of three questions
    // reads "2/3".
    EXPECT_EQ(q.Position(), std::to_string(c.current) + "/" + std::to_string(c.count));
    EXPECT_EQ(q.Shown().text, c.shownText);
    EXPECT_EQ(q.OnLast(), c.onLast);
}

// Worked cases: with one question, Next adds an empty second question, and Next on that empty last
// question still adds a third, giving 3/3. Deleting question 2 of 3 leaves 2/2 showing "3", which
// is now last. Deleting the only question keeps a count of 1 with an empty question shown.
INSTANTIATE_TEST_SUITE_P(
        Steps, PagingTest,
        testing::Values(PagingCase{"NextOnTheLastAddsOne", 3, 3, {Step::Next}, 4, 4, "", true},
                        PagingCase{"NextOnAnEmptyLastAddsOneToo", 1, 1, {Step::Next, Step::Next}, 3, 3, "", true},
                        PagingCase{"PreviousFromTheSecond", 2, 2, {Step::Previous}, 2, 1, "1", false},
                        PagingCase{"PreviousOnTheFirstStays", 2, 1, {Step::Previous}, 2, 1, "1", false},
                        PagingCase{"DeletingTheSecondOfThreeShowsTheThird", 3, 2, {Step::Delete}, 2, 2, "3", true},
                        PagingCase{"DeletingTheLastShowsTheOneBefore", 3, 3, {Step::Delete}, 2, 2, "2", true},
                        PagingCase{"DeletingTheOnlyOneEmptiesIt", 1, 1, {Step::Delete}, 1, 1, "", true}),
        [](const testing::TestParamInfo<PagingCase>& info) { return std::string(info.param.name); });

// The loop runs once with a picture file and once with held slot 7. Storing PictureState::None
// must clear either kind, both on the shown question and in all three picture columns of row 2.
// Row 2 is the first question's row, after the header row and the options row.
TEST(ChoiceQuestionsTest, AnEmptyPictureStateClearsTheStoredPicture)
{
    for (const PictureState& picture : {PictureState::File("/pics/a.png"), PictureState::Held(7)}) {
        ChoiceQuestions q;
        q.Store(Question("Q", {{"a", 2}}, picture));
        // Moving away and back makes Shown come from what the model kept, not from the value just
        // passed to Store.
        q.Next();
        q.Previous();
        EXPECT_EQ(q.Shown().picture, picture);
        q.Store(Question("Q", {{"a", 2}}, PictureState::None()));  // "Remove image", then leaving the question
        q.Next();
        q.Previous();
        EXPECT_TRUE(q.Shown().picture.Empty());
        const TextTable& t = q.Table();
        EXPECT_EQ(std::string{t.Text(2, QuestionRow::imagePath)}, "");
        EXPECT_EQ(std::string{t.Text(2, QuestionRow::hasImage)}, "0");
        EXPECT_EQ(std::string{t.Text(2, QuestionRow::imageSlot)}, "");
    }
}

// A table with a header row and an options row but a question count of 0 still opens at "1/1" with
// a default-built question. With two questions, the given answer stored on row 3 is reset to "0",
// while the options row's password is carried over.
TEST(ChoiceQuestionsTest, AStudyOfNoQuestionsOpensWithOneEmptyQuestionAndAnswersAreCleared)
{
    // Two rows only, the header and the options, so no question rows exist.
    TextTable empty(2, MultipleChoiceColumns);
    empty.SetText(0, StudyHeader::questionCount, "0");
    const ChoiceQuestions none = ChoiceQuestions::FromStudyTable(empty);
    EXPECT_EQ(none.Position(), "1/1");
    EXPECT_EQ(none.Shown(), ShownQuestion{});

    // Four rows: the header, the options, and question rows 2 and 3.
    TextTable two(4, MultipleChoiceColumns);
    two.SetText(0, StudyHeader::questionCount, "2");
    two.SetText(1, StudyOptions::password, "pw");
    two.SetText(3, QuestionRow::questionText, "second");
    two.SetText(3, QuestionRow::givenAnswer, "5");
    const ChoiceQuestions loaded = ChoiceQuestions::FromStudyTable(two);
    EXPECT_EQ(loaded.Position(), "1/2");
    EXPECT_EQ(std::string{loaded.Table().Text(3, QuestionRow::givenAnswer)}, "0");
    EXPECT_EQ(std::string{loaded.Table().Text(1, StudyOptions::password)}, "pw");
}

// --- The window.

class MultipleChoiceTest : public EditorTest {
protected:
    // Each test starts with a fresh Multiple Choice editor for a study named "Quiz". Finish later
    // writes this study to DataFile("Quiz.qzm").
    void SetUp() override
    {
        EditorTest::SetUp();
        OpenNewEditor(QuestionKind::MultipleChoice, "Quiz");
    }

    // Types the text into the choice field and sends the add button's menu event. Ticking uses the
    // last item's index, so it relies on the add appending the new choice at the end.
    static void AddChoice(const std::string& text, bool ticked = false)
    {
        ui::SetText(editor::ChoiceField, text);
        Send(Menu(editor::MultipleChoiceEditorWindow, editor::ChoiceAddButton));
        if (ticked) ui::SetItemState(editor::ChoiceList, ui::CountItems(editor::ChoiceList) - 1, ui::ItemChecked);
    }
    // Sends a click event straight to the window, without a real mouse click, so focus does not
    // move to the button.
    static void Press(int control) { Send(Click(editor::MultipleChoiceEditorWindow, control)); }
};

TEST_F(MultipleChoiceTest, PositionLabelAndPreviousFollowTheQuestionShown)
{
    EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), "1/1");
    // Previous is disabled only while the first question is shown.
    EXPECT_FALSE(ui::ControlEnabled(editor::ChoicePreviousButton));
    ui::SetText(editor::ChoiceQuestionField, "First?");
    AddChoice("yes", true);
    Press(editor::ChoiceNextButton);
    EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), "2/2");
    EXPECT_TRUE(ui::ControlEnabled(editor::ChoicePreviousButton));
    // A question reached by Next starts with an empty text field and no choices.
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "");
    EXPECT_EQ(ui::CountItems(editor::ChoiceList), 0);

    Press(editor::ChoicePreviousButton);
    EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), "1/2");
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "First?");
    // Column 1 of the choice list holds the choice text.
    EXPECT_EQ(ui::GetItemText(editor::ChoiceList, 0, 1), "yes");
    EXPECT_EQ(ui::GetItemState(editor::ChoiceList, 0) & ui::ItemChecked, ui::ItemChecked);
    EXPECT_FALSE(ui::ControlEnabled(editor::ChoicePreviousButton));

    // Question 2 is empty: it goes without a question.
    Press(editor::ChoiceNextButton);
    // The second question has no text and no choices, so it is deleted without a "Delete?" box and
    // the count drops from 2 to 1.
    Press(editor::ChoiceDeleteQuestionButton);
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), "1/1");

    // Question 1 has text: only Yes deletes it.
    requesters_.AnswerMessage(ui::MessageNo);
    Press(editor::ChoiceDeleteQuestionButton);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Delete?");
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "First?");
    requesters_.AnswerMessage(ui::MessageYes);
    Press(editor::ChoiceDeleteQuestionButton);
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "");
    EXPECT_EQ(ui::CountItems(editor::ChoiceList), 0);
}

// What the user types after a button that moved to another question goes
// into that question's text, after what it holds: the question field has the
// focus, the caret at its end and nothing selected. The buttons are clicked
// with the mouse, which gives them the focus; the typed texts hold a blank,
// which a focused button would take as a press.
TEST_F(MultipleChoiceTest, AfterEveryMoveTypingGoesOnAtTheEndOfTheQuestionShown)
{
    // One move of the walk: the button to click, an optional queued answer to "Delete?", the text
    // to type afterwards, the expected position, and the field's expected full text.
    struct Step {
        const char* name;
        int button;
        std::optional<int> answer;  // to "Delete?", when it is asked
        std::string typed;
        std::string position;  // after the step
        std::string text;      // of the question shown after typing
    };
    // Trace: "First one?" plus " yes" gives "First one? yes". After Yes deletes question 2 at 2/2,
    // question 1 is shown at 1/1 and " ok" is appended. The last step deletes the empty third
    // question without asking, showing "Third" at 2/2, and " again" is appended.
    const Step steps[] = {
            {"Next adds question 2", editor::ChoiceNextButton, {}, "Second one?", "2/2", "Second one?"},
            {"Previous goes back to 1", editor::ChoicePreviousButton, {}, " yes", "1/2", "First one? yes"},
            {"Next shows 2 again", editor::ChoiceNextButton, {}, " no", "2/2", "Second one? no"},
            {"Delete kept by No", editor::ChoiceDeleteQuestionButton, ui::MessageNo, "!", "2/2", "Second one? no!"},
            {"Delete by Yes shows 1", editor::ChoiceDeleteQuestionButton, ui::MessageYes, " ok", "1/1",
             "First one? yes ok"},
            {"Next on the only one", editor::ChoiceNextButton, {}, "Third", "2/2", "Third"},
            {"Next to an empty third", editor::ChoiceNextButton, {}, "", "3/3", ""},
            {"Delete of the empty third asks nothing",
             editor::ChoiceDeleteQuestionButton,
             {},
             " again",
             "2/2",
             "Third again"},
    };
    auto* field = static_cast<QWidget*>(ui::ControlWidgetForTest(editor::ChoiceQuestionField));
    ASSERT_NE(field, nullptr);
    ui::SetText(editor::ChoiceQuestionField, "First one?");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The field's text selected, as a user might leave it before clicking.
        ui::SetSelection(editor::ChoiceQuestionField, 0, -1);
        if (step.answer) requesters_.AnswerMessage(*step.answer);
        auto* button = static_cast<QWidget*>(ui::ControlWidgetForTest(step.button));
        ASSERT_NE(button, nullptr);
        // A real mouse click, unlike Press, gives the button the focus, as a user's click would.
        QTest::mouseClick(button, Qt::LeftButton);
        // Runs the work still queued after the click before anything is checked.
        RunPendingPasses();
        // Zero left means each queued answer was taken by a "Delete?" box.
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
        EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), step.position);
        // An assert, because the keys below go to whichever widget has the focus; with the focus
        // elsewhere, the text checks would say nothing.
        ASSERT_EQ(ui::FocusedControl(), editor::ChoiceQuestionField);
        EXPECT_EQ(ui::GetCaret(editor::ChoiceQuestionField),
                  static_cast<int>(ui::GetText(editor::ChoiceQuestionField).size()));
        EXPECT_EQ(ui::GetSelection(editor::ChoiceQuestionField).length, 0);
        // Typing into the application's focus widget tests the real focus, not just what the ui
        // layer reports.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(step.typed));
        RunPendingPasses();
        EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), step.text);
    }
}

// Three questions are built: question 1 is complete; question 2 has choices but none ticked;
// question 3 ends with no text and, once its only choice is deleted, no choices.
TEST_F(MultipleChoiceTest, FinishNamesEveryQuestionAtFaultAndWritesNothing)
{
    ui::SetText(editor::ChoiceQuestionField, "2+2?");
    AddChoice("4", true);
    AddChoice("5");
    Press(editor::ChoiceNextButton);
    ui::SetText(editor::ChoiceQuestionField, "Sky?");
    AddChoice("green");
    AddChoice("red");
    Press(editor::ChoiceNextButton);
    AddChoice("gone");
    ui::SetItemState(editor::ChoiceList, 0, ui::ItemSelected);
    ui::SetFocus(editor::ChoiceQuestionField);  // the choices go whatever has the focus
    // The delete-label menu entry removes the selected choices, here the single "gone".
    Send(Menu(editor::MultipleChoiceEditorWindow, editor::ChoiceDeleteLabel));
    EXPECT_EQ(ui::CountItems(editor::ChoiceList), 0);

    // A single OK is queued, since every fault is reported in one box.
    requesters_.AnswerMessage(ui::MessageOk);
    Press(editor::ChoiceFinishButton);
    // The one box lists every fault in question order, and question 3 gets one line for each of
    // its two faults.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The following observations has occured:\n\n"
                                                       "  - There is no correct Choices in question #2\n"
                                                       "  - There is no Expression in question #3\n"
                                                       "  - There is no Choices in question #3"});
    // A refused Finish writes no file and leaves the editor on the question it showed.
    EXPECT_FALSE(ui::FileExists(DataFile("Quiz.qzm")));
    EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), "3/3");

    // Without question 3 and with "red" ticked and selected, the study is written.
    Press(editor::ChoiceDeleteQuestionButton);
    // Ticking and selecting "red" gives question 2 a correct choice, so the second Finish
    // succeeds.
    ui::SetItemState(editor::ChoiceList, 1, ui::ItemChecked | ui::ItemSelected);
    Press(editor::ChoiceFinishButton);
    const StudyReadResult read = ReadStudy(DataFile("Quiz.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& t = read.study->table;
    EXPECT_EQ(std::string{t.Text(0, StudyHeader::studyType)}, "Multiple Choice");
    EXPECT_EQ(t.Number(0, StudyHeader::questionCount), 2);
    EXPECT_EQ(std::string{t.Text(2, QuestionRow::questionText)}, "2+2?");
    // FieldIndex(n, column) addresses the nth choice's field. The ticked "4" is stored as 2, the
    // unticked "5" as 0, and "red", both ticked and selected, as 3.
    EXPECT_EQ(t.Number(2, FieldIndex(1, QuestionRow::choiceState)), 2);
    EXPECT_EQ(t.Number(2, FieldIndex(2, QuestionRow::choiceState)), 0);
    EXPECT_EQ(std::string{t.Text(3, FieldIndex(2, QuestionRow::choiceText))}, "red");
    EXPECT_EQ(t.Number(3, FieldIndex(2, QuestionRow::choiceState)), 3);
    // Given answers are written as "0" for every question.
    EXPECT_EQ(std::string{t.Text(2, QuestionRow::givenAnswer)}, "0");
    EXPECT_EQ(std::string{t.Text(3, QuestionRow::givenAnswer)}, "0");
    EXPECT_EQ(std::string{t.Text(1, StudyOptions::ableToQuit)}, "1");
    // -1 means no editor window is open; a successful Finish closes the editor.
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
}

// Fills the list up to MaxChoices; the next add is refused with one message, and the count stays
// at the maximum.
TEST_F(MultipleChoiceTest, TheThirtyThirdChoiceIsRefused)
{
    for (int i = 1; i <= MaxChoices; ++i)
        AddChoice("c" + std::to_string(i));
    requesters_.AnswerMessage(ui::MessageOk);
    AddChoice("one more");
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The following observations has occured:\n\n"
                                                       "  - The maximum number of choices is 32"});
    EXPECT_EQ(ui::CountItems(editor::ChoiceList), MaxChoices);
}

// The panel's picture is stored with the question when the user leaves it and shown again on
// return. View image is enabled only while the shown question has a picture.
TEST_F(MultipleChoiceTest, ARemovedPictureStaysRemovedAndTheMenuFollowsTheQuestion)
{
    ui::SetText(editor::ChoiceQuestionField, "Q1");
    editor::OpenEditor().panel.SetPicture(PictureState::File("/pics/q1.png"));
    EXPECT_TRUE(ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuViewImage));
    Press(editor::ChoiceNextButton);
    EXPECT_FALSE(ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuViewImage));
    Press(editor::ChoicePreviousButton);
    EXPECT_EQ(editor::OpenEditor().panel.Picture(), PictureState::File("/pics/q1.png"));
    EXPECT_TRUE(ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuViewImage));

    // After the round trip the removed picture stays empty, and Upload image is offered instead of
    // View.
    editor::OpenEditor().panel.SetPicture(PictureState::None());  // what "Remove image" leaves
    Press(editor::ChoiceNextButton);
    Press(editor::ChoicePreviousButton);
    EXPECT_TRUE(editor::OpenEditor().panel.Picture().Empty());
    EXPECT_TRUE(ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuUploadImage));

    // The only question deleted takes its picture along, and the menu says so.
    Press(editor::ChoiceNextButton);
    Press(editor::ChoiceDeleteQuestionButton);
    editor::OpenEditor().panel.SetPicture(PictureState::File("/pics/q1.png"));
    requesters_.AnswerMessage(ui::MessageYes);
    Press(editor::ChoiceDeleteQuestionButton);
    EXPECT_TRUE(editor::OpenEditor().panel.Picture().Empty());
    EXPECT_FALSE(ui::MenuEntryEnabled(editor::EditorMenu, editor::MenuViewImage));
}

// A study written by Finish is read back from its file and opened as an edit of "Quiz". The editor
// must start on question 1 of 2 with the same texts, choices and ticks.
TEST_F(MultipleChoiceTest, AFinishedStudyFillsTheEditorWithTheSameQuestions)
{
    ui::SetText(editor::ChoiceQuestionField, "Capital of France?");
    AddChoice("Paris", true);
    AddChoice("Rome");
    Press(editor::ChoiceNextButton);
    ui::SetText(editor::ChoiceQuestionField, "Even?");
    AddChoice("2", true);
    AddChoice("4", true);
    Press(editor::ChoiceFinishButton);
    const StudyReadResult read = ReadStudy(DataFile("Quiz.qzm"));
    ASSERT_TRUE(read.study.has_value());

    ui::HideWindow(app::MainWindow);
    editor::EditorStart start;
    // Assigning through the EditorContent base reference fills only that base part of start; the
    // name and opener are set afterwards.
    static_cast<editor::EditorContent&>(start) =
            editor::ContentFromStudyTable(QuestionKind::MultipleChoice, read.study->table);
    start.studyName = "Quiz";
    start.openedBy = editor::OpenedBy::Edit;
    ASSERT_TRUE(editor::OpenEditorWindow(std::move(start)));
    EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), "1/2");
    EXPECT_FALSE(ui::ControlEnabled(editor::ChoicePreviousButton));
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "Capital of France?");
    EXPECT_EQ(ListColumn(editor::ChoiceList, 1), (std::vector<std::string>{"Paris", "Rome"}));
    Press(editor::ChoiceNextButton);
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "Even?");
    // The reloaded second choice is exactly ItemChecked, with no selection flag carried over from
    // the file.
    EXPECT_EQ(ui::GetItemState(editor::ChoiceList, 1), ui::ItemChecked);
    EXPECT_EQ(ui::GetText(editor::ChoicePositionLabel), "2/2");
}

}  // namespace
