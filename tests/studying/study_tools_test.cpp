// Save, Hint and Finish of the study window: answers kept in the study file,
// the correct answer shown, and runs from the study button to their end.
#include "mixed_studies.h"
#include "studying_fixture.h"

#include "feedback/answer_status.h"
#include "quiz/hint_answers.h"
#include "studyfile/study_lock.h"
#include "studying/answer_store.h"
#include "studying/run_windows.h"
#include "studying/study_loop.h"
#include "studying/study_tools.h"

#include <deque>
#include <filesystem>

namespace {

using namespace studying;

// Events of numbers no control of the study window has, served by its loop
// as the user's own acts: typing the next text of typed_ into the answer
// field, answering the page with the correct answer, and putting a folder in
// the place of the study file (or taking it away again).
constexpr int TypeEvent = 9990;
constexpr int AnswerEvent = 9991;
// The two file events act on blockedFile_, which a test must set before scripting them.
constexpr int BlockFileEvent = 9992;
constexpr int FreeFileEvent = 9993;

// Answers the page on display with its correct answer, taken from the run's positions and that
// page, as if the user had entered it.
void AnswerCorrectly() { ShowSnapshot(quiz::CorrectAnswerSnapshot(RunPositionsOfRun(), PageOnDisplay().page)); }

// Registered in place of each test handler on tear-down, so no handler stays bound to a finished
// fixture.
void Nothing() {}

class StudyToolsTest : public StudyingTest {
protected:
    // The base setup runs first; the handlers are then bound to the study window's loop for the
    // four event numbers above.
    void SetUp() override
    {
        StudyingTest::SetUp();
        // Each TypeEvent uses the text at the front of typed_ and drops it, so a test must queue
        // one text for each TypeEvent it scripts.
        OnStudyWindowEvent(TypeEvent, [this] {
            ui::SetText(AnswerField, typed_.front());
            typed_.pop_front();
        });
        OnStudyWindowEvent(AnswerEvent, AnswerCorrectly);
        // A folder at the study file's path makes any save to that path fail until FreeFileEvent
        // removes the folder.
        OnStudyWindowEvent(BlockFileEvent, [this] {
            std::filesystem::remove(blockedFile_);
            std::filesystem::create_directory(blockedFile_);
        });
        OnStudyWindowEvent(FreeFileEvent, [this] { std::filesystem::remove(blockedFile_); });
    }
    // The handlers capture this, so they are replaced before the fixture goes away and before the
    // base tear-down.
    void TearDown() override
    {
        for (const int number : {TypeEvent, AnswerEvent, BlockFileEvent, FreeFileEvent})
            OnStudyWindowEvent(number, Nothing);
        StudyingTest::TearDown();
    }

    // Sends a key event with the given number to the study window, both for the test events above
    // and for control numbers such as NextButton.
    static ui::Event Do(int number) { return KeyIn(app::StudyWindow, number); }

    // Returns a copy of the given-answer text of item number item from the item row.
    static std::string GivenOf(const TextTable& t, int item)
    {
        return std::string{t.Text(ItemRow::row, FieldIndex(item, ItemRow::givenAnswer))};
    }

    std::deque<std::string> typed_;  // the texts TypeEvent types, in order
    std::string blockedFile_;        // the file BlockFileEvent puts a folder in place of
};

TEST_F(StudyToolsTest, HintShowsTheAnswerPressedAndEmptiesTheControlsReleasedAndSaveKeepsIt)
{
    TextTable t = PlainStudy("sample_question_answer.qzm").table;
    t.SetText(StudyOptions::row, StudyOptions::ableToShowAnswer, "1");
    t.SetText(StudyOptions::row, StudyOptions::saveLatestAnswers, "1");
    // Opens a run of the edited table under the name "Mixed", which is the name read back below.
    mixed_studies::OpenMixedRun(std::move(t));
    // The typed text "Rome" is lost once the hint is pressed and then released.
    ui::SetText(AnswerField, "Rome");
    ui::SetState(HintButton, 1);
    ToggleHint();
    EXPECT_EQ(ui::GetText(AnswerField), "Paris");
    ui::SetState(HintButton, 0);
    ToggleHint();
    EXPECT_EQ(ui::GetText(AnswerField), "");  // what was typed is not brought back

    // The hint is pressed again so that Save stores the answer the hint shows and not an empty
    // field.
    ui::SetState(HintButton, 1);
    ToggleHint();
    SaveAnswers();
    // Save keeps the run on the page it was on.
    EXPECT_EQ(gRun.currentQuestion, 1);
    const StudyReadResult read = ReadBack("Mixed");
    ASSERT_TRUE(read.study);
    EXPECT_EQ(GivenOf(read.study->table, 1), "Paris");
    EXPECT_EQ(read.study->table.Number(StudyOptions::row, StudyOptions::answersSavedAt), 0);  // Save leaves it
}

TEST_F(StudyToolsTest, HintOnPagesOfSeveralControls)
{
    // A "True/False" section, then "List - Know order" of 3 in the middle, then "Matching" under letters.
    TextTable t = mixed_studies::MixedTable(
            StudyType::AllTypes,
            {{"True/False", 1, "Judge"}, {"List - Know order", 3, "Order"}, {"Matching", 2, "Match"}});
    // The first True/False item's value is set to "0"; the hint then selects False.
    mixed_tables::Put(t, 2, 1, ItemRow::secondText, "0");
    t.SetText(4, Section::numberingStyle, "0");
    // The matching items get the label "B." and an empty label, so that the second choice names
    // nothing.
    mixed_tables::Put(t, 4, 1, ItemRow::matchLabel, "B.");
    mixed_tables::Put(t, 4, 2, ItemRow::matchLabel, "");
    t.SetText(StudyOptions::row, StudyOptions::ableToShowAnswer, "1");
    mixed_studies::OpenMixedRun(std::move(t));
    ui::SetState(HintButton, 1);
    ToggleHint();
    EXPECT_EQ(ui::GetState(FalseOption), 1);
    EXPECT_EQ(ui::GetState(TrueOption), 0);
    ui::SetState(HintButton, 0);
    ToggleHint();
    EXPECT_EQ(ui::GetState(FalseOption), 0);

    // Index 0 is unused; the list's positions 3 and 4 come before 2 in this order.
    SetRunOrder({0, 1, 3, 4, 2, 5, 6});  // the list shuffled on its page
    // Drawing position 3 moves the run back to 2, where the list's page begins in this order, and
    // its first label then shows the item at 2.
    gRun.currentQuestion = 3;
    DrawQuestion();
    ASSERT_EQ(gRun.currentQuestion, 2);
    EXPECT_EQ(ui::GetText(ItemTextLabel(1)), "word 2");
    ui::SetState(HintButton, 1);
    ToggleHint();
    // The hint sets each combo to the place its item holds in the correct order, not to the
    // shuffled place on the page.
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(1)), 1);
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(2)), 2);
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(3)), 0);

    // Position 5 starts the matching page.
    gRun.currentQuestion = 5;
    DrawQuestion();
    EXPECT_EQ(ui::GetState(HintButton), 0);  // a new page releases the hint
    ui::SetState(HintButton, 1);
    ToggleHint();
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(1)), 1);
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(2)), -1);  // a label that names no choice
}

TEST_F(StudyToolsTest, FinishWithSaveLatestAnswersWritesAtFinishAndAgainAtTheEnd)
{
    Prepare("sample_question_answer.qzm", "Geo", {StudyOptions::saveLatestAnswers, StudyOptions::showScore});
    std::string answerWhileScored;
    std::int64_t timesWhileScored = -1;
    // Reads the file while the score is shown, to see what Finish wrote before scoring.
    gShowScoreWindow = [&](const ScoreRun& run) {
        const StudyReadResult onDisk = ReadStudy(StudyFilePath(run.studyName));
        answerWhileScored = onDisk.study ? GivenOf(onDisk.study->table, 2) : "unread";
        timesWhileScored = onDisk.study ? onDisk.study->table.Number(StudyHeader::row, StudyHeader::timesStudied) : -1;
    };
    // No declines loading saved answers, so the run starts from the file's empty answers.
    requesters_.AnswerMessage(ui::MessageNo);  // no saved answers loaded
    typed_ = {"Lyon"};
    const std::int64_t from = CurrentMinutes();
    // Next moves to question 2, "Lyon" is typed there, and Finish ends the run.
    PressStudy({Do(NextButton), Do(TypeEvent), ClickIn(app::StudyWindow, FinishButton)});
    const std::int64_t to = CurrentMinutes();
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(answerWhileScored, "Lyon");  // written by Finish
    // The count is still 0 while the score is shown; the run is counted after the score window, as
    // the check below shows.
    EXPECT_EQ(timesWhileScored, 0);
    const StudyReadResult read = ReadBack("Geo");
    ASSERT_TRUE(read.study);
    const TextTable& t = read.study->table;
    EXPECT_EQ(GivenOf(t, 2), "Lyon");
    EXPECT_EQ(t.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
    // The minutes taken before and after the run bound the saved-answers time.
    EXPECT_GE(t.Number(StudyOptions::row, StudyOptions::answersSavedAt), from);
    EXPECT_LE(t.Number(StudyOptions::row, StudyOptions::answersSavedAt), to);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

TEST_F(StudyToolsTest, FinishWithoutSaveLatestAnswersOnlyCountsTheRun)
{
    Prepare("sample_question_answer.qzm", "Geo", {StudyOptions::showCorrectAfterAnswer});
    const StudyReadResult before = ReadBack("Geo");
    ASSERT_TRUE(before.study);
    int judged = 0;
    // Counts each judging and returns the counts it was given, so the run's counts are unchanged.
    gShowAnswerStatus = [&judged](const AnswerStatusCall& call) {
        ++judged;
        EXPECT_EQ(call.snapshot.answerField, "Rome");  // judged from the controls, though nothing is stored
        return call.counts;
    };
    typed_ = {"Rome"};
    PressStudy({Do(TypeEvent), Do(SaveAnswerButton), ClickIn(app::StudyWindow, FinishButton)});
    gShowAnswerStatus = nullptr;
    // The answer is judged once over both Save and Finish.
    EXPECT_EQ(judged, 1);
    const StudyReadResult read = ReadBack("Geo");
    ASSERT_TRUE(read.study);
    // The only expected change is a count of 1; every other cell must match the file read before
    // the run.
    TextTable expected = before.study->table;
    expected.SetNumber(StudyHeader::row, StudyHeader::timesStudied, 1);
    for (int column = 0; column < expected.ColumnCount(); ++column)
        for (int row = 0; row < expected.RowCount(); ++row)
            EXPECT_EQ(read.study->table.Text(row, column), expected.Text(row, column)) << row << ", " << column;
}

TEST_F(StudyToolsTest, AFinishedCardRunCountsTheRunAndNothingElse)
{
    Prepare("sample_cards.qzm", "Deck", {StudyOptions::saveLatestAnswers, StudyOptions::showScore},
            [](TextTable& t) { t.SetNumber(StudyOptions::row, StudyOptions::answersSavedAt, 123); });
    const StudyReadResult before = ReadBack("Deck");
    ASSERT_TRUE(before.study);
    bool scored = false;
    // A card run that ends by Finish never calls the score hook.
    gShowScoreWindow = [&scored](const ScoreRun&) { scored = true; };
    requesters_.AnswerMessage(ui::MessageNo);
    // Flip and Next go through a card, and Finish ends the run.
    PressStudy({Do(FlipButton), Do(NextButton), ClickIn(app::StudyWindow, FinishButton)});
    EXPECT_FALSE(scored);
    const StudyReadResult read = ReadBack("Deck");
    ASSERT_TRUE(read.study);
    EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
    EXPECT_EQ(read.study->table.Text(StudyOptions::row, StudyOptions::answersSavedAt),
              before.study->table.Text(StudyOptions::row, StudyOptions::answersSavedAt));
}

TEST_F(StudyToolsTest, CancelAfterSaveKeepsTheSavedAnswersAndTheOldStatistics)
{
    Prepare("sample_question_answer.qzm", "Geo", {StudyOptions::saveLatestAnswers, StudyOptions::ableToQuit});
    requesters_.AnswerMessage(ui::MessageNo);
    // One text for each TypeEvent: "Nice" on question 2 before Save, "changed" after it, and
    // "more" on question 1 after Previous.
    typed_ = {"Nice", "changed", "more"};
    PressStudy({Do(NextButton), Do(TypeEvent), ClickIn(app::StudyWindow, SaveAnswerButton), Do(TypeEvent),
                Do(PreviousButton), Do(TypeEvent), ClickIn(app::StudyWindow, QuitButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    const StudyReadResult read = ReadBack("Geo");
    ASSERT_TRUE(read.study);
    // Only what Save wrote survives the Quit: "Nice" is kept and "changed" is lost.
    EXPECT_EQ(GivenOf(read.study->table, 2), "Nice");
    EXPECT_EQ(GivenOf(read.study->table, 1), "");  // stored empty by the Next before the Save
    // Save writes answers only: the count and the saved-answers time stay as they were.
    EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 0);
    EXPECT_EQ(read.study->table.Number(StudyOptions::row, StudyOptions::answersSavedAt), 0);
}

TEST_F(StudyToolsTest, CtrlSWithoutSaveLatestAnswersDoesNothing)
{
    Prepare("sample_question_answer.qzm", "Geo", {StudyOptions::ableToQuit});
    const StudyReadResult before = ReadBack("Geo");
    typed_ = {"Lyon"};
    // SaveAnswerButton is sent as a key, not a click, and it does nothing without
    // saveLatestAnswers.
    PressStudy({Do(TypeEvent), KeyIn(app::StudyWindow, SaveAnswerButton), ClickIn(app::StudyWindow, QuitButton)});
    const StudyReadResult read = ReadBack("Geo");
    ASSERT_TRUE(read.study && before.study);
    // Question 1's stored answer is unchanged, so the typed "Lyon" was not stored.
    EXPECT_EQ(GivenOf(read.study->table, 1), GivenOf(before.study->table, 1));
    EXPECT_TRUE(MessageTitles().empty());
}

TEST_F(StudyToolsTest, AFailedSaveIsReportedOverTheStudyWindowAndALaterFinishSaves)
{
    Prepare("sample_question_answer.qzm", "Stuck", {StudyOptions::saveLatestAnswers});
    blockedFile_ = DataFile("Stuck.qzm");
    bool overStudyWindow = false;
    int positionAtMessage = 0;
    // Records whether the study window is on screen, and which question it shows, when the save
    // failure is reported.
    requesters_.onTitle["OBS!"] = [&] {
        overStudyWindow = ui::WindowExists(app::StudyWindow) && ui::WindowVisible(app::StudyWindow);
        positionAtMessage = gRun.currentQuestion;
    };
    // No declines loading saved answers; OK closes the failure message.
    requesters_.AnswerMessage(ui::MessageNo).AnswerMessage(ui::MessageOk);
    typed_ = {"Lyon"};
    // The save runs while the folder blocks the file. The folder is then removed, and Finish saves
    // to the freed path.
    PressStudy({Do(NextButton), Do(TypeEvent), Do(BlockFileEvent), ClickIn(app::StudyWindow, SaveAnswerButton),
                Do(FreeFileEvent), ClickIn(app::StudyWindow, FinishButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Load answers", "OBS!"}));
    EXPECT_TRUE(overStudyWindow);
    // The failure is reported on question 2, where Save was pressed.
    EXPECT_EQ(positionAtMessage, 2);
    const StudyReadResult read = ReadBack("Stuck");
    ASSERT_TRUE(read.study);
    // Finish writes the answer the failed save could not write, and it counts the run.
    EXPECT_EQ(GivenOf(read.study->table, 2), "Lyon");
    EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
}

// Every study type from the study button to Finish, its first page answered
// (after one Next where the first position is a section without a type): the
// answer read back from the file in its encoding.
TEST_F(StudyToolsTest, EveryStudyTypeKeepsItsAnswerInItsEncoding)
{
    struct Case {
        const char* fixture;
        int row;
        int column;
        // A null text means nothing is expected, so the cell must read back empty.
        const char* stored;  // nullptr: nothing is stored
    };
    // The column of item 1's given answer, used by the single-question types.
    const int firstItem = FieldIndex(1, ItemRow::givenAnswer);
    const Case cases[] = {
            {"sample_multiple_choice.qzm", 2, QuestionRow::givenAnswer, "5"},
            {"sample_equals.qzm", 2, firstItem, "6"},
            {"sample_true_false.qzm", 2, firstItem, "1"},
            {"sample_question_answer.qzm", 2, firstItem, "Paris"},
            {"sample_cards.qzm", 2, firstItem, nullptr},
            {"sample_matching.qzm", 2, firstItem, "1"},
            {"sample_fill_in_the_blank.qzm", 2, firstItem, "red\nblue\n"},
            {"sample_list_order.qzm", 2, firstItem, "0"},
            {"sample_list_words.qzm", 2, firstItem, "First"},
            {"sample_know_definition.qzm", 2, firstItem, "Capital of France?"},
            {"sample_know_term.qzm", 2, firstItem, "Paris"},
            {"sample_all_types.qzm", 3, Section::givenAnswer, "5"},
            {"sample_test.qzm", 3, Section::givenAnswer, "5"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string name = "Run" + std::to_string(++n);
        // The answer cell is emptied first, so whatever is read back was written by this run.
        Prepare(c.fixture, name, {StudyOptions::saveLatestAnswers},
                [&c](TextTable& t) { t.SetText(c.row, c.column, ""); });
        requesters_.AnswerMessage(ui::MessageNo);
        std::vector<ui::Event> script;
        // Row 3 cases start on a section without a type, so one Next reaches the first page.
        if (c.row == 3) script.push_back(Do(NextButton));
        script.push_back(Do(AnswerEvent));
        script.push_back(ClickIn(app::StudyWindow, FinishButton));
        PressStudy(script);
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        const StudyReadResult read = ReadBack(name);
        ASSERT_TRUE(read.study);
        // Card runs store no answer, so their cell stays empty.
        EXPECT_EQ(read.study->table.Text(c.row, c.column), c.stored == nullptr ? "" : c.stored);
        EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
    }
}

// The program's own windows wired in: the answer status window judges each
// answer left by Next and by Finish, and the run counts what it judged.
TEST_F(StudyToolsTest, TheAnswerStatusWindowJudgesEachAnswerLeftWhenTheStudyAsks)
{
    RegisterRunWindows();
    gShowScoreWindow = nullptr;
    gShowOverview = nullptr;
    Prepare("sample_question_answer.qzm", "Geo", {StudyOptions::showCorrectAfterAnswer});
    // "Paris" goes on question 1 and "Marseille" on question 2.
    typed_ = {"Paris", "Marseille"};
    const ui::Event closeStatus = ClickIn(app::AnswerStatusWindow, feedback::StatusCloseImage);
    // Each answer left, the first by Next and the second by Finish, opens the status window, which
    // has to be closed before the script goes on.
    PressStudy({Do(TypeEvent), Do(NextButton), closeStatus, Do(TypeEvent), ClickIn(app::StudyWindow, FinishButton),
                closeStatus});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    // The status window judged the two answers: one is counted correct and the other incorrect.
    EXPECT_EQ(gRun.correctCount, 1);
    EXPECT_EQ(gRun.incorrectCount, 1);
    EXPECT_FALSE(ui::WindowExists(app::AnswerStatusWindow));
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

}  // namespace
