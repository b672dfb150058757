// Storing the answer on display and the moves of the study window: Previous,
// Next, Go with its field and keys, and Back/Front.
#include "../quiz/quiz_fixtures.h"
#include "../studyfile/study_file_fixture.h"
#include "mixed_studies.h"
#include "studying_fixture.h"

#include "studying/answer_store.h"
#include "studying/study_moves.h"
#include "ui/control_text.h"
#include "ui/menus.h"

namespace {

using namespace studying;
using mixed_studies::OpenMixedRun;

// Replaces the answer status window with a recorder of what each move asks it to judge.
class MovesTest : public StudyingTest {
protected:
    void SetUp() override
    {
        StudyingTest::SetUp();
        // Every call adds one right answer, so a single judged move leaves gRun.correctCount at 1.
        gShowAnswerStatus = [this](const AnswerStatusCall& call) {
            judged_.emplace_back(call.position, call.snapshot.answerField);
            return AnswerCounts{call.counts.right + 1, call.counts.wrong};
        };
    }
    void TearDown() override
    {
        // The recorder captures this, so it is cleared before the fixture goes away.
        gShowAnswerStatus = nullptr;
        StudyingTest::TearDown();
    }

    // A "Question - Answer" study of 10 whose `answered` questions hold "old",
    // taken with the options given.
    static TextTable TenQuestions(const std::vector<int>& answered, std::initializer_list<int> options)
    {
        // A single Question - Answer study keeps all ten questions in ItemRow::row, with
        // FieldIndex choosing each question's cell.
        TextTable t = quiz_test::SingleStudy(StudyType::QuestionAnswer, 10);
        for (int q = 1; q <= 10; ++q) {
            t.SetText(ItemRow::row, FieldIndex(q, ItemRow::firstText), "Question " + std::to_string(q));
            t.SetText(ItemRow::row, FieldIndex(q, ItemRow::secondText), "Answer " + std::to_string(q));
        }
        for (const int q : answered)
            t.SetText(ItemRow::row, FieldIndex(q, ItemRow::givenAnswer), "old");
        // Each option named is turned on with "1" in the options row.
        for (const int option : options)
            t.SetText(StudyOptions::row, option, "1");
        return t;
    }

    static void GoTo(const std::string& text)
    {
        // The focus is set as well, because GoToTypedQuestion acts only while the field has it, as
        // checked at the end of TheGoToFieldIsClampedToTheRun.
        ui::SetText(GotoField, text);
        ui::SetFocus(GotoField);
        GoToTypedQuestion();
    }

    // Serves one control event of the study window as its loop would hand it over.
    static void Serve(int number, int detail, void (*handler)())
    {
        // Pending events are dropped first, so WaitEvent(0) returns the event just posted.
        ui::DiscardEvents();
        ui::PostEvent({ui::ControlEvent, app::StudyWindow, number, detail});
        ASSERT_EQ(ui::WaitEvent(0), ui::ControlEvent);
        handler();
    }

    // The answers the answer status window was asked to judge: the position
    // and the answer field each time.
    std::vector<std::pair<int, std::string>> judged_;
};

using Command = void (*)();

TEST_F(MovesTest, EachMoveLandsWhereItShouldAndStoresAndJudgesOnlyWhenItActs)
{
    struct Case {
        const char* name;
        int position;
        Command command;
        const char* gotoText;
        bool cantGoBack;
        std::vector<int> answered;
        int landsOn;
        std::string message;  // "" for none
        bool acts;            // stored and judged
    };
    // A move that goes nowhere (Previous at 1, Next at 10) neither stores nor judges; under
    // cantGoBack, a move with no unanswered question left in its direction stays put and shows
    // "Finish", yet still stores and judges; going to the answered 8 with 1 answered lands on 2.
    const std::vector<Case> cases = {
            {"Ctrl+Left at 1", 1, MovePrevious, nullptr, false, {}, 1, "", false},
            {"Ctrl+Right at the end", 10, MoveNext, nullptr, false, {}, 10, "", false},
            {"Next", 3, MoveNext, nullptr, false, {}, 4, "", true},
            {"Previous", 3, MovePrevious, nullptr, false, {}, 2, "", true},
            {"Next, 4 to 10 answered",
             3,
             MoveNext,
             nullptr,
             true,
             {4, 5, 6, 7, 8, 9, 10},
             3,
             "Questions from 4 to 10 have all been answered",
             true},
            {"Previous, 1 and 2 answered",
             3,
             MovePrevious,
             nullptr,
             true,
             {1, 2},
             3,
             "Questions from 1 to 2 have all been answered",
             true},
            {"Next skips the answered", 3, MoveNext, nullptr, true, {4, 5}, 6, "", true},
            {"Go to an answered question", 5, nullptr, "8", true, {1, 8}, 2, "", true},
            {"Go to the question on display", 5, nullptr, "5", false, {}, 5, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // saveLatestAnswers lets "typed" reach the table, and showCorrectAfterAnswer has each
        // acting move call the recorder.
        TextTable t = TenQuestions(c.answered, {StudyOptions::saveLatestAnswers, StudyOptions::showCorrectAfterAnswer});
        t.SetText(StudyOptions::row, StudyOptions::cantGoBack, c.cantGoBack ? "1" : "0");
        OpenMixedRun(std::move(t), c.position);
        requesters_.AnswerMessage(ui::MessageOk);
        const size_t messagesBefore = requesters_.Messages().size();
        judged_.clear();
        ui::SetText(AnswerField, "typed");
        if (c.command != nullptr)
            c.command();
        else
            GoTo(c.gotoText);
        EXPECT_EQ(gRun.currentQuestion, c.landsOn);
        EXPECT_EQ(ui::GetText(GotoField), std::to_string(c.landsOn));
        EXPECT_EQ(ui::GetText(QuestionLabel), "Question " + std::to_string(c.landsOn));
        // The stored answer is read at the starting position, since that is the page whose field
        // held "typed".
        const std::string stored{StudyTable.Text(ItemRow::row, FieldIndex(c.position, ItemRow::givenAnswer))};
        EXPECT_EQ(stored == "typed", c.acts);
        EXPECT_EQ(judged_.size(), c.acts ? 1u : 0u);
        if (c.acts && !judged_.empty()) {
            EXPECT_EQ(judged_.front(), std::make_pair(c.position, std::string("typed")));
        }
        EXPECT_EQ(gRun.correctCount, c.acts ? 1 : 0);
        if (c.message.empty()) {
            EXPECT_EQ(requesters_.Messages().size(), messagesBefore);
        } else {
            ASSERT_EQ(requesters_.Messages().size(), messagesBefore + 1);
            EXPECT_EQ(requesters_.Messages().back().title, "Finish");
            EXPECT_EQ(requesters_.Messages().back().text, c.message);
        }
        FreeStudy();
    }
}

TEST_F(MovesTest, GoWithNothingLeftToAnswerFinishesTheRunAndDrawsNothing)
{
    // Every question is answered and going back is barred, so any Go ends the run instead of
    // moving.
    OpenMixedRun(TenQuestions({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {StudyOptions::cantGoBack}), 4);
    requesters_.AnswerMessage(ui::MessageOk);
    // Return is bound beforehand so that the finish can be seen to unbind it.
    ui::AddShortcut(app::StudyWindow, ui::KeyReturn, KeyGotoQuestion);
    GoTo("2");
    ASSERT_EQ(MessageTitles(), (std::vector<std::string>{"Finish"}));
    EXPECT_EQ(requesters_.Messages().back().text,
              "All the questions have been answered. Click on 'OK' to finish the study");
    EXPECT_TRUE(gRun.finishRequested);
    EXPECT_TRUE(gRun.runFinished);
    EXPECT_EQ(gRun.currentQuestion, 4);
    EXPECT_EQ(ui::GetText(QuestionLabel), "Question 4");
    EXPECT_EQ(ui::ShortcutNumber(app::StudyWindow, ui::KeyReturn), -1);
}

TEST_F(MovesTest, TheGoToFieldIsClampedToTheRun)
{
    OpenMixedRun(TenQuestions({}, {}), 4);
    // Empty text and 0 clamp to 1, while 99 and a 25-digit number, too large for an int, clamp to
    // 10.
    for (const auto& [text, position] : std::vector<std::pair<std::string, int>>{
                 {"", 1}, {"0", 1}, {"99", 10}, {"7", 7}, {"1234567890123456789012345", 10}}) {
        SCOPED_TRACE(text);
        GoTo(text);
        EXPECT_EQ(gRun.currentQuestion, position);
        EXPECT_EQ(ui::GetText(QuestionLabel), "Question " + std::to_string(position));
    }
    // Return without the focus in the field goes nowhere.
    ui::SetText(GotoField, "3");
    ui::SetFocus(AnswerField);
    GoToTypedQuestion();
    // The position stays at 10, the last one reached in the loop.
    EXPECT_EQ(gRun.currentQuestion, 10);
}

TEST_F(MovesTest, CtrlGBindsReturnAndLeavingTheFieldPutsThePositionBack)
{
    OpenMixedRun(TenQuestions({}, {}), 4);
    // Ctrl+G binds Return to Go; Go unbinds it, a focus event binds it again, and losing the focus
    // unbinds it and puts back "7", the position on display, in place of the "2" that was typed.
    FocusGotoField();
    EXPECT_EQ(ui::ShortcutNumber(app::StudyWindow, ui::KeyReturn), KeyGotoQuestion);
    ui::SetText(GotoField, "7");
    GoToTypedQuestion();
    EXPECT_EQ(gRun.currentQuestion, 7);
    EXPECT_EQ(ui::ShortcutNumber(app::StudyWindow, ui::KeyReturn), -1);  // Go unbinds it

    Serve(GotoField, ui::FocusDetail, GotoFieldEvent);
    EXPECT_EQ(ui::ShortcutNumber(app::StudyWindow, ui::KeyReturn), KeyGotoQuestion);
    ui::SetText(GotoField, "2");
    Serve(GotoField, ui::FocusLostDetail, GotoFieldEvent);
    EXPECT_EQ(ui::ShortcutNumber(app::StudyWindow, ui::KeyReturn), -1);
    EXPECT_EQ(ui::GetText(GotoField), "7");
    EXPECT_EQ(gRun.currentQuestion, 7);
}

TEST_F(MovesTest, ANumberTypedAfterCtrlGReplacesTheOneShown)
{
    OpenMixedRun(TenQuestions({}, {}), 4);
    ASSERT_EQ(ui::GetText(GotoField), "4");
    FocusGotoField();
    // The inserted "7" replaces the "4" that was shown, with no need to clear the field first.
    ui::InsertText(GotoField, "7");
    EXPECT_EQ(ui::GetText(GotoField), "7");
    GoToTypedQuestion();
    EXPECT_EQ(gRun.currentQuestion, 7);
}

TEST_F(MovesTest, WithoutSaveLatestAnswersNoCommandChangesAnAnswer)
{
    // saveLatestAnswers is off: Next, Previous, Next, Next takes the run from 2 to 4, then Go to
    // 9; that makes five moves, each judged, with the table left the same.
    OpenMixedRun(TenQuestions({2}, {StudyOptions::showCorrectAfterAnswer}), 2);
    const TextTable before = StudyTable;
    requesters_.AnswerMessage(ui::MessageOk);
    for (const Command command : {MoveNext, MovePrevious, MoveNext, MoveNext}) {
        ui::SetText(AnswerField, "new");
        command();
    }
    GoTo("9");
    EXPECT_EQ(gRun.currentQuestion, 9);
    StoreCurrentAnswer();
    EXPECT_EQ(PageOnDisplay().place.row, ItemRow::row);
    EXPECT_EQ(study_file_test::TableDifferences(StudyTable, before), "");
    EXPECT_EQ(judged_.size(), 5u);  // judged all the same
}

TEST_F(MovesTest, AMatchingSectionIsOnePageForNextAndPreviousAndStoresEachRow)
{
    TextTable t = mixed_studies::MixedTable(
            StudyType::AllTypes,
            {{"Question - Answer", 4, "First"}, {"Matching", 4, "Match"}, {"Question - Answer", 4, "Last"}});
    t.SetText(StudyOptions::row, StudyOptions::saveLatestAnswers, "1");
    OpenMixedRun(std::move(t), 6);
    ASSERT_EQ(gRun.currentQuestion, 5);
    // The four combos get states 3, 2, 1 and 0, and Next stores them in items 1 to 4 of row 3 as 4
    // - k.
    for (int i = 1; i <= 4; ++i)
        ui::SetState(ItemChoiceCombo(i), 4 - i);
    MoveNext();
    EXPECT_EQ(gRun.currentQuestion, 9);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(StudyTable.Text(3, FieldIndex(k, ItemRow::givenAnswer)), std::to_string(4 - k)) << k;
    MovePrevious();
    EXPECT_EQ(gRun.currentQuestion, 5);
    EXPECT_EQ(ui::GetText(GotoCountLabel), "- 8/12");
}

TEST_F(MovesTest, AFillInTheBlankSectionAfterAMatchingSectionStoresIntoItsOwnSentence)
{
    // The Matching section takes positions 1 to 3 in row 2, and the two sentences of row 3 take 4
    // and 5, so position 5 is sentence 2 with its one blank.
    TextTable t = mixed_studies::MixedTable(StudyType::AllTypes,
                                            {{"Matching", 3, "Match"}, {"Fill in the blank", 3, "Fill in"}});
    t.SetNumber(3, Section::sentenceCount, 2);
    mixed_tables::Put(t, 3, 1, ItemRow::firstText, quiz_test::Sentence("a", "b"));
    mixed_tables::Put(t, 3, 2, ItemRow::firstText, quiz_test::Sentence("c"));
    t.SetText(StudyOptions::row, StudyOptions::saveLatestAnswers, "1");
    OpenMixedRun(std::move(t), 5);
    ASSERT_TRUE(ui::ControlExists(ItemAnswerField(1)));
    EXPECT_FALSE(ui::ControlExists(ItemAnswerField(2)));
    ui::SetText(ItemAnswerField(1), "cat");
    // The cells the store must leave alone: the other sentence and the matching's.
    const std::string firstSentence{StudyTable.Text(3, FieldIndex(1, ItemRow::givenAnswer))};
    const std::string matching{StudyTable.Text(2, FieldIndex(2, ItemRow::givenAnswer))};
    StoreCurrentAnswer();
    EXPECT_EQ(PageOnDisplay().place.row, 3);
    // The blank's answer goes into item 2 of row 3, the sentence's own cell, with a newline after
    // it.
    EXPECT_EQ(StudyTable.Text(3, FieldIndex(2, ItemRow::givenAnswer)), "cat\n");
    EXPECT_EQ(StudyTable.Text(3, FieldIndex(1, ItemRow::givenAnswer)), firstSentence);
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, ItemRow::givenAnswer)), matching);
}

TEST_F(MovesTest, ACardLeftOnItsBackShowsTheNextCardsFront)
{
    // A card study: flipping shows the back, and Next shows the next card's front with the button
    // reading "Back"; two more flips bring the same label back, and nothing is ever judged.
    OpenMixedRun(PlainStudy("sample_cards.qzm").table);
    FlipCard();
    EXPECT_EQ(ui::GetText(CardTextLabel), "Back");
    EXPECT_TRUE(gRun.showingBack);
    MoveNext();
    EXPECT_EQ(gRun.currentQuestion, 2);
    EXPECT_FALSE(gRun.showingBack);
    EXPECT_EQ(ui::GetText(FlipButton), "Back");
    FlipCard();
    FlipCard();
    EXPECT_EQ(ui::GetText(FlipButton), "Back");
    EXPECT_TRUE(judged_.empty());
}

}  // namespace
