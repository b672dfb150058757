// What a run leaves in the study file: the answers that run gave, and no
// earlier run's. After Finish the file, the settings window's "Show", the
// score window and its export of the answered study all say the same.
#include "../quiz/quiz_fixtures.h"
#include "mixed_studies.h"
#include "studying_fixture.h"

#include "quiz/hint_answers.h"
#include "results/score_layout.h"
#include "studying/answer_store.h"
#include "studying/run_windows.h"
#include "studying/settings_numbers.h"
#include "studying/settings_window.h"
#include "studying/study_loop.h"

#include <filesystem>

namespace {

using namespace studying;
using mixed_tables::Put;
using Answers = std::vector<std::string>;

// An event of a number no control of the study window has, served by its
// loop as the user's own act: the page on display answered correctly.
constexpr int AnswerEvent = 9970;

void AnswerCorrectly() { ShowSnapshot(quiz::CorrectAnswerSnapshot(RunPositionsOfRun(), PageOnDisplay().page)); }

void Nothing() {}

class RunRecordTest : public StudyingTest {
protected:
    void SetUp() override
    {
        StudyingTest::SetUp();
        RegisterRunWindows();
        RegisterSettingsHandlers();
        gShowOverview = nullptr;
        OnStudyWindowEvent(AnswerEvent, AnswerCorrectly);
        requesters_.onSave = [this] {
            if (ui::WindowExists(app::ScoreWindow)) total_ = ui::GetText(results::TotalScoreLabel);
        };
    }
    void TearDown() override
    {
        OnStudyWindowEvent(AnswerEvent, Nothing);
        requesters_.onSave = nullptr;
        app::gOpenStudySettings = nullptr;
        StudyingTest::TearDown();
    }

    static ui::Event Do(int number) { return KeyIn(app::StudyWindow, number); }
    static ui::Event Finish() { return ClickIn(app::StudyWindow, FinishButton); }
    static ui::Event InScore(int number) { return KeyIn(app::ScoreWindow, number); }

    // Runs the study selected: the answer to the question about the saved
    // answers, then `acts` in the study window; Finish; in the score window
    // the total read (at the results document's requester, answered with
    // nothing) and the answered study exported to `exported`. Returns the
    // score window's total.
    std::string RunToTheScore(int load, std::vector<ui::Event> acts, const std::string& exported)
    {
        requesters_.AnswerMessage(load);
        requesters_.AnswerSave("").AnswerSave(exported);
        acts.push_back(Finish());
        acts.push_back(InScore(results::MenuSaveDocument));
        acts.push_back(InScore(results::MenuExportAnswered));
        acts.push_back(ClickIn(app::ScoreWindow, results::ScoreOkButton));
        total_.clear();
        PressStudy(std::move(acts));
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        EXPECT_FALSE(ui::WindowExists(app::ScoreWindow));
        return total_;
    }

    // The total of the score window that "Show" opens from the settings
    // window of the study `name`, as the user would see it after the run.
    std::string ShowScore(const std::string& name)
    {
        Select({name});
        Send(Menu(app::MenuStudySettings));
        EXPECT_TRUE(ui::WindowExists(app::StudySettingsWindow));
        requesters_.AnswerSave("");
        ui::ScriptEvents({InScore(results::MenuSaveDocument), ClickIn(app::ScoreWindow, results::ScoreOkButton)});
        total_.clear();
        Send(Click(app::StudySettingsWindow, ShowAnswersButton));
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        Send(Click(app::StudySettingsWindow, SettingsCancelButton));
        EXPECT_FALSE(ui::WindowExists(app::StudySettingsWindow));
        return total_;
    }

    // The givenAnswer cell of item k of row `row`.
    static std::string Given(const TextTable& t, int row, int k)
    {
        return std::string{t.Text(row, FieldIndex(k, ItemRow::givenAnswer))};
    }

    // The answers of a study of questions on the item row, read from `path`.
    static Answers SavedAnswers(const std::string& path, int count)
    {
        const StudyReadResult read = ReadStudy(path);
        if (!read.study) return {"unread"};
        Answers answers;
        for (int q = 1; q <= count; ++q)
            answers.push_back(Given(read.study->table, ItemRow::row, q));
        return answers;
    }

    // A "Question - Answer" study of four questions whose answers are "1" to
    // "4", holding the answers `saved` of an earlier run.
    static TextTable FourQuestions(const Answers& saved)
    {
        TextTable t = quiz_test::SingleStudy(StudyType::QuestionAnswer, 4);
        for (int q = 1; q <= 4; ++q) {
            Put(t, ItemRow::row, q, ItemRow::firstText, "Question " + std::to_string(q));
            Put(t, ItemRow::row, q, ItemRow::secondText, std::to_string(q));
            Put(t, ItemRow::row, q, ItemRow::givenAnswer, saved[static_cast<size_t>(q - 1)]);
        }
        return t;
    }

    std::string total_;  // the total of the last score window looked at
};

// An earlier run's answers in the file: the first wrong, the second right,
// the last two not given. A run in every combination of loading them or not,
// "Can't go back to already answered questions" or not, and answering none
// of the pages it shows, the first, or all: after Finish the file holds the
// answers that run counts, and the run's score window, the answered study it
// exports and the settings window's "Show" give the same score.
TEST_F(RunRecordTest, AfterFinishTheFileShowTheScoreAndTheExportAgree)
{
    enum class Answering { None, First, All };
    struct Case {
        bool load;
        bool cantGoBack;
        Answering answering;
        Answers after;
        std::string score;
    };
    const Answers earlier{"x", "2", "", ""};
    const Case cases[] = {
            // Not loaded: the earlier answers are not this run's, and the file keeps none of them.
            {false, false, Answering::None, {"", "", "", ""}, "0/4"},
            {false, false, Answering::First, {"1", "", "", ""}, "1/4"},
            {false, false, Answering::All, {"1", "2", "3", "4"}, "4/4"},
            // Final: the run starts at the third question, and the earlier answers count and stay.
            {false, true, Answering::None, {"x", "2", "", ""}, "1/4"},
            {false, true, Answering::First, {"x", "2", "3", ""}, "2/4"},
            {false, true, Answering::All, {"x", "2", "3", "4"}, "3/4"},
            {true, false, Answering::None, {"x", "2", "", ""}, "1/4"},
            {true, false, Answering::First, {"1", "2", "", ""}, "2/4"},
            {true, false, Answering::All, {"1", "2", "3", "4"}, "4/4"},
            {true, true, Answering::None, {"x", "2", "", ""}, "1/4"},
            {true, true, Answering::First, {"x", "2", "3", ""}, "2/4"},
            {true, true, Answering::All, {"x", "2", "3", "4"}, "3/4"},
    };
    const std::string exported = root_ + "Exported.qzm";
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Record" + std::to_string(++n);
        SCOPED_TRACE(name + (c.load ? ": loaded" : ": not loaded") + (c.cantGoBack ? ", can't go back" : ""));
        std::vector<int> options{StudyOptions::saveLatestAnswers, StudyOptions::showScore};
        if (c.cantGoBack) options.push_back(StudyOptions::cantGoBack);
        PrepareTable(FourQuestions(earlier), name, options);
        std::vector<ui::Event> acts;
        if (c.answering == Answering::First) acts = {Do(AnswerEvent)};
        if (c.answering == Answering::All) {
            for (int q = 1; q < 4; ++q) {
                acts.push_back(Do(AnswerEvent));
                acts.push_back(Do(NextButton));  // on the last page it does nothing
            }
            acts.push_back(Do(AnswerEvent));
        }
        std::filesystem::remove(exported);

        EXPECT_EQ(RunToTheScore(c.load ? ui::MessageYes : ui::MessageNo, acts, exported), c.score);
        EXPECT_EQ(SavedAnswers(DataFile(name + ".qzm"), 4), c.after);
        EXPECT_EQ(SavedAnswers(exported, 4), c.after);
        EXPECT_EQ(ShowScore(name), c.score);
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    }
}

// A run that did not load the saved answers and is left unfinished: a Save in
// its middle writes its own answers, the earlier ones of questions it has not
// reached included as not given, and quitting keeps them; quitting without a
// Save leaves the file as it was.
TEST_F(RunRecordTest, AQuitRunKeepsWhatItsLastSaveWrote)
{
    struct Case {
        bool save;
        Answers after;
        std::string score;  // by "Show"
    };
    const Case cases[] = {
            {true, {"1", "", "", ""}, "1/4"},
            {false, {"x", "2", "", ""}, "1/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.save ? "saved" : "not saved");
        PrepareTable(FourQuestions({"x", "2", "", ""}), "Left",
                     {StudyOptions::saveLatestAnswers, StudyOptions::ableToQuit});
        requesters_.AnswerMessage(ui::MessageNo);
        std::vector<ui::Event> acts{Do(AnswerEvent)};
        if (c.save) acts.push_back(ClickIn(app::StudyWindow, SaveAnswerButton));
        acts.push_back(Do(NextButton));
        acts.push_back(Do(AnswerEvent));  // given after the Save: lost with the quit
        acts.push_back(ClickIn(app::StudyWindow, QuitButton));
        PressStudy(acts);
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        EXPECT_EQ(SavedAnswers(DataFile("Left.qzm"), 4), c.after);
        EXPECT_EQ(ShowScore("Left"), c.score);
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    }
}

// An "All types" study of a question of every encoding, each answered by an
// earlier run, the user not loading those answers and finishing at once: the
// file keeps no answer of that run, each question holding its kind's answer
// of nothing given, and "Show" scores what the score window scored. Loaded,
// the answers stay as they were.
TEST_F(RunRecordTest, AMixedStudyFinishedAtOnceKeepsOnlyWhatTheRunSaid)
{
    struct Cell {
        const char* what;
        int row;
        int item;  // 0: the section's own cell
        std::string earlier;
        std::string nothing;  // the answer of nothing given of its kind
    };
    const std::vector<Cell> cells = {
            {"a mask of choices", 2, 0, "5", "0"},
            {"a statement judged", 3, 1, "0", "2"},
            {"a matching's entry", 4, 1, "1", "-1"},
            {"a second matching's entry", 4, 2, "0", "-1"},
            {"a sentence's blanks, a line each", 5, 1, "dog\ncat\ncow\n", ""},
            {"a word of a list", 6, 1, "word 1", ""},
            {"a second word", 6, 2, "word 9", ""},
            {"a typed answer", 7, 1, "answer 1", ""},
    };
    TextTable t = mixed_studies::MixedTable(StudyType::AllTypes, {{"Multiple Choice", 1, "Pick"},
                                                                  {"True/False", 1, "Judge"},
                                                                  {"Matching", 2, "Match"},
                                                                  {"Fill in the blank", 1, "Fill"},
                                                                  {"List - Know words", 2, "Words"},
                                                                  {"Question - Answer", 1, "Type"}});
    t.SetText(2, Section::questionText, "Which?");
    t.SetNumber(2, Section::choiceCount, 3);
    for (int k = 1; k <= 3; ++k)
        Put(t, 2, k, QuestionRow::choiceText, "choice " + std::to_string(k));
    Put(t, 2, 1, QuestionRow::choiceState, "2");  // the first and the third are correct
    Put(t, 2, 3, QuestionRow::choiceState, "2");
    Put(t, 3, 1, ItemRow::secondText, "0");
    t.SetNumber(5, Section::sentenceCount, 1);
    Put(t, 5, 1, ItemRow::firstText, R"(A /[\"dog"/]\, a /[\"cat"/]\ and a /[\"cow"/]\.)");
    const auto at = [](const Cell& cell) {
        return std::pair{cell.row, cell.item == 0 ? Section::givenAnswer : FieldIndex(cell.item, ItemRow::givenAnswer)};
    };
    for (const Cell& cell : cells)
        t.SetText(cell.row, at(cell).second, cell.earlier);

    for (const bool load : {false, true}) {
        SCOPED_TRACE(load ? "loaded" : "not loaded");
        const std::string name = load ? "Loaded" : "Fresh";
        PrepareTable(t, name, {StudyOptions::saveLatestAnswers, StudyOptions::showScore});
        const std::string exported = root_ + name + " - with answers.qzm";
        const std::string scored = RunToTheScore(load ? ui::MessageYes : ui::MessageNo, {}, exported);
        const StudyReadResult read = ReadBack(name);
        const StudyReadResult copy = ReadStudy(exported);
        ASSERT_TRUE(read.study && copy.study);
        for (const Cell& cell : cells) {
            SCOPED_TRACE(cell.what);
            const auto [row, column] = at(cell);
            EXPECT_EQ(read.study->table.Text(row, column), load ? cell.earlier : cell.nothing);
            EXPECT_EQ(copy.study->table.Text(row, column), load ? cell.earlier : cell.nothing);
        }
        EXPECT_EQ(scored, load ? "5/8" : "0/8");  // loaded: the matching and the second word wrong
        EXPECT_EQ(ShowScore(name), scored);
    }
}

}  // namespace
