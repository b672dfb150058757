// Answers kept through a run: an answer the user leaves is shown again when
// its question comes back, and the overview and the score at the end of the
// run read what was answered in that run, whether or not the study keeps its
// latest answers; the saved answers count only when the user loaded them.
#include "../quiz/quiz_fixtures.h"
#include "../studyfile/study_file_fixture.h"
#include "mixed_studies.h"
#include "studying_fixture.h"

#include "feedback/answer_overview.h"
#include "feedback/overview_layout.h"
#include "quiz/overview_texts.h"
#include "quiz/unanswered.h"
#include "results/score_layout.h"
#include "studying/answer_store.h"
#include "studying/run_windows.h"
#include "studying/study_loop.h"
#include "ui/controls.h"

#include <deque>
#include <functional>
#include <optional>

namespace {

using namespace studying;
using mixed_tables::Put;
using study_file_test::FileBytes;

// Events of numbers no control of the study window has, served by its loop
// as the user's own acts: giving the page on display the answer given_,
// typing the next text of typed_ into the answer field, and looking at the
// page (its position and what its controls hold, as the cells a store of
// them would write).
constexpr int AnswerEvent = 9980;
constexpr int TypeEvent = 9981;
constexpr int LookEvent = 9982;

struct Look {
    int position = 0;
    std::vector<quiz::StoredCell> cells;
};

void Nothing() {}

// Answers as the controls hold them: typed into the answer field, choices
// checked, "False" chosen, the item rows of a page or the blanks of a
// sentence, an essay.
quiz::AnswerSnapshot Typed(const std::string& text)
{
    quiz::AnswerSnapshot s;
    s.answerField = text;
    return s;
}

quiz::AnswerSnapshot Checked(std::initializer_list<bool> checked)
{
    quiz::AnswerSnapshot s;
    for (const bool c : checked)
        s.choices.push_back({c, ""});
    return s;
}

quiz::AnswerSnapshot FalseChosen()
{
    quiz::AnswerSnapshot s;
    s.falseChosen = true;
    return s;
}

quiz::AnswerSnapshot Rows(std::vector<quiz::ItemControlState> items)
{
    quiz::AnswerSnapshot s;
    s.items = std::move(items);
    return s;
}

quiz::AnswerSnapshot Essay(const std::string& text)
{
    quiz::AnswerSnapshot s;
    s.essay = text;
    return s;
}

// The row of the overview of answers at position p of a study taken in its
// own order.
std::optional<quiz::OverviewTexts> OverviewRow(const TextTable& answers, StudyType type, int p)
{
    const std::optional<quiz::QuestionPlace> place = quiz::LocateQuestion(answers, type, p);
    if (!place) return std::nullopt;
    return quiz::OverviewRowTexts(answers, *place, "True");
}

std::string CellText(const TextTable& t, const quiz::StoredCell& cell)
{
    return std::string{t.Text(cell.row, cell.column)};
}

std::string GivenOf(const TextTable& t, int item)
{
    return std::string{t.Text(ItemRow::row, FieldIndex(item, ItemRow::givenAnswer))};
}

class RunAnswersTest : public StudyingTest {
protected:
    void SetUp() override
    {
        StudyingTest::SetUp();
        OnStudyWindowEvent(AnswerEvent, [this] { ShowSnapshot(given_); });
        OnStudyWindowEvent(TypeEvent, [this] {
            ui::SetText(AnswerField, typed_.front());
            typed_.pop_front();
        });
        OnStudyWindowEvent(LookEvent, [this] {
            looks_.push_back({gRun.currentQuestion,
                              quiz::StoredAnswers(RunPositionsOfRun(), PageOnDisplay().page, SnapshotOfPage())});
        });
        gShowOverview = [this](const OverviewRun& run) {
            overviews_.push_back(run.answers);
            if (overviewChoices_.empty()) return 0;
            const int chosen = overviewChoices_.front();
            overviewChoices_.pop_front();
            return chosen;
        };
        gShowScoreWindow = [this](const ScoreRun& run) { scored_ = run.answers; };
    }
    void TearDown() override
    {
        for (const int number : {AnswerEvent, TypeEvent, LookEvent})
            OnStudyWindowEvent(number, Nothing);
        requesters_.onSave = nullptr;
        StudyingTest::TearDown();
    }

    static ui::Event Do(int number) { return KeyIn(app::StudyWindow, number); }
    static ui::Event Finish() { return ClickIn(app::StudyWindow, FinishButton); }

    // A "Question - Answer" study of three questions whose answers are "1", "2" and "3".
    static TextTable ThreeQuestions()
    {
        TextTable t = quiz_test::SingleStudy(StudyType::QuestionAnswer, 3);
        for (int q = 1; q <= 3; ++q) {
            Put(t, ItemRow::row, q, ItemRow::firstText, "Question " + std::to_string(q));
            Put(t, ItemRow::row, q, ItemRow::secondText, std::to_string(q));
        }
        return t;
    }

    quiz::AnswerSnapshot given_;     // the answer AnswerEvent gives the page
    std::deque<std::string> typed_;  // the texts TypeEvent types, in order
    std::vector<Look> looks_;        // what each LookEvent saw
    // What the windows at the end of a run were handed: the study as the run
    // answered it, once per overview and for the score; each overview returns
    // the next position of overviewChoices_ (0, to finish, when none is left).
    std::vector<TextTable> overviews_;
    std::deque<int> overviewChoices_;
    std::optional<TextTable> scored_;
};

// An answer of every encoding, given on the first page of an "All types"
// study, left with Next and come back to with Previous: the page shows it
// again, so that Finish stores it as given; the score is handed it, and the
// file holds it exactly when the study keeps its latest answers (the saved
// answers not loaded).
TEST_F(RunAnswersTest, AnAnswerLeftAndComeBackToIsShownAgainInEveryEncoding)
{
    struct Case {
        const char* name;
        mixed_studies::SectionOutline section;  // followed by one "Question - Answer" question
        std::function<void(TextTable&)> change;
        quiz::AnswerSnapshot given;
        std::vector<std::pair<int, std::string>> stored;  // item of the section (0: its own cell) and its answer
    };
    constexpr int row = 2;  // the first section
    const std::vector<Case> cases = {
            {"typed text", {"Question - Answer", 1, "Type"}, {}, Typed("yes"), {{1, "yes"}}},
            {"chosen mask",
             {"Multiple Choice", 1, "Pick"},
             [](TextTable& t) {
                 t.SetText(row, Section::questionText, "Which?");
                 t.SetNumber(row, Section::choiceCount, 3);
                 for (int k = 1; k <= 3; ++k)
                     Put(t, row, k, QuestionRow::choiceText, "choice " + std::to_string(k));
             },
             Checked({true, false, true}),
             {{0, "5"}}},
            {"True/False", {"True/False", 1, "Judge"}, {}, FalseChosen(), {{1, "0"}}},
            {"chosen entry", {"Matching", 2, "Match"}, {}, Rows({{"", 1}, {"", 0}}), {{1, "1"}, {2, "0"}}},
            {"blank answers",
             {"Fill in the blank", 1, "Fill"},
             [](TextTable& t) {
                 t.SetNumber(row, Section::sentenceCount, 1);
                 Put(t, row, 1, ItemRow::firstText, R"(A /[\"dog"/]\, a /[\"cat"/]\ and a /[\"cow"/]\.)");
             },
             Rows({{""}, {"cat"}, {""}}),
             {{1, "\ncat\n\n"}}},
            {"list word",
             {"List - Know words", 2, "Words"},
             {},
             Rows({{"alpha"}, {"beta"}}),
             {{1, "alpha"}, {2, "beta"}}},
            {"essay", {"Essay", 1, "Write"}, {}, Essay("My own words"), {{0, "My own words"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        for (const bool keeps : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (keeps ? ", keeping answers" : ", keeping none"));
            TextTable t = mixed_studies::MixedTable(StudyType::AllTypes, {c.section, {"Question - Answer", 1, "Last"}});
            if (c.change) c.change(t);
            const std::string name = "Kept" + std::to_string(++n);
            std::vector<int> options{StudyOptions::showScore};
            if (keeps) options.push_back(StudyOptions::saveLatestAnswers);
            PrepareTable(std::move(t), name, options);
            const StudyReadResult before = ReadBack(name);
            ASSERT_TRUE(before.study);
            if (keeps) requesters_.AnswerMessage(ui::MessageNo);  // the saved answers are not loaded
            given_ = c.given;
            looks_.clear();
            scored_.reset();
            PressStudy({Do(AnswerEvent), Do(NextButton), Do(PreviousButton), Do(LookEvent), Finish()});
            EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);

            std::vector<quiz::StoredCell> expected;
            for (const auto& [item, text] : c.stored)
                expected.push_back({row, FieldIndex(item, ItemRow::givenAnswer), text});
            ASSERT_EQ(looks_.size(), 1u);
            EXPECT_EQ(looks_[0].position, 1);
            EXPECT_EQ(looks_[0].cells, expected);
            ASSERT_TRUE(scored_);
            const StudyReadResult after = ReadBack(name);
            ASSERT_TRUE(after.study);
            for (const quiz::StoredCell& cell : expected) {
                EXPECT_EQ(CellText(*scored_, cell), cell.text);
                EXPECT_EQ(CellText(after.study->table, cell), keeps ? cell.text : CellText(before.study->table, cell));
            }
        }
    }
}

// Answers of an earlier run in the file, the run answering only its first
// question: the overview counts the saved answer of a question the run left
// alone only when the user loaded the saved answers, and the file keeps it
// only then.
TEST_F(RunAnswersTest, TheOverviewCountsTheSavedAnswersOnlyWhenTheyWereLoaded)
{
    struct Case {
        int load;
        std::vector<bool> answered;
        std::vector<std::string> answers;
        std::string secondAfter;  // the file's answer to the question the run left alone
    };
    const Case cases[] = {
            {ui::MessageNo, {true, false, false}, {"yes", "-", "-"}, ""},
            {ui::MessageYes, {true, true, false}, {"yes", "old", "-"}, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.load == ui::MessageYes ? "loaded" : "not loaded");
        TextTable t = ThreeQuestions();
        Put(t, ItemRow::row, 2, ItemRow::givenAnswer, "old");
        PrepareTable(std::move(t), "Earlier", {StudyOptions::saveLatestAnswers, StudyOptions::showUnanswered});
        requesters_.AnswerMessage(c.load);
        typed_ = {"yes"};
        overviews_.clear();
        PressStudy({Do(TypeEvent), Finish()});
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        ASSERT_EQ(overviews_.size(), 1u);
        for (int p = 1; p <= 3; ++p) {
            SCOPED_TRACE(p);
            const std::optional<quiz::OverviewTexts> row = OverviewRow(overviews_[0], StudyType::QuestionAnswer, p);
            ASSERT_TRUE(row);
            EXPECT_EQ(row->answered, c.answered[static_cast<size_t>(p - 1)]);
            EXPECT_EQ(row->answer, c.answers[static_cast<size_t>(p - 1)]);
        }
        const StudyReadResult read = ReadBack("Earlier");
        ASSERT_TRUE(read.study);
        EXPECT_EQ(GivenOf(read.study->table, 1), "yes");
        EXPECT_EQ(GivenOf(read.study->table, 2), c.secondAfter);
    }
}

// The program's own overview of a run that keeps no answers, taken with
// "Can't go back to already answered questions": the question answered in
// the run counts as answered there, so a click on it does not go back to it
// (the run would then wait in the study window for events that never come).
// The second question is left unanswered, so the overview opens.
TEST_F(RunAnswersTest, TheOverviewWindowCountsWhatTheRunAnswered)
{
    RegisterRunWindows();
    gShowScoreWindow = nullptr;
    int overviews = 0;
    gShowOverview = [&overviews, program = gShowOverview](const OverviewRun& run) {
        ++overviews;
        return program(run);
    };
    Prepare("sample_question_answer.qzm", "Geo", {StudyOptions::cantGoBack, StudyOptions::showUnanswered},
            [](TextTable& t) { Put(t, ItemRow::row, 1, ItemRow::givenAnswer, ""); });
    typed_ = {"Rome"};
    PressStudy({Do(TypeEvent), Do(NextButton), Finish(), ClickIn(app::OverviewWindow, feedback::OverviewRowImage(1, 2)),
                ClickIn(app::OverviewWindow, feedback::OverviewContinueButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(overviews, 1);
    EXPECT_FALSE(ui::WindowExists(app::OverviewWindow));
    EXPECT_FALSE(ui::WindowExists(app::StudyWindow));
    const StudyReadResult read = ReadBack("Geo");
    ASSERT_TRUE(read.study);
    EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
}

// A sentence answered in part, left, and gone back to from the overview
// shows its blanks as they were left, and Finish keeps them.
TEST_F(RunAnswersTest, ASentenceGoneBackToFromTheOverviewShowsItsBlanksAsLeft)
{
    for (const bool keeps : {true, false}) {
        SCOPED_TRACE(keeps ? "keeping answers" : "keeping none");
        const std::string name = keeps ? "Kept" : "Unkept";
        Prepare("sample_fill_in_the_blank.qzm", name, {StudyOptions::showUnanswered}, [keeps](TextTable& t) {
            Put(t, ItemRow::row, 1, ItemRow::firstText, R"(A /[\"dog"/]\, a /[\"cat"/]\ and a /[\"cow"/]\.)");
            Put(t, ItemRow::row, 1, ItemRow::givenAnswer, "");
            if (keeps) t.SetText(StudyOptions::row, StudyOptions::saveLatestAnswers, "1");
        });
        if (keeps) requesters_.AnswerMessage(ui::MessageNo);
        given_ = Rows({{""}, {"cat"}, {""}});
        looks_.clear();
        overviews_.clear();
        overviewChoices_ = {1, 0};  // back to the sentence, then finished
        PressStudy({Do(AnswerEvent), Do(NextButton), Finish(), Do(LookEvent), Finish()});
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);

        ASSERT_EQ(looks_.size(), 1u);
        EXPECT_EQ(looks_[0].position, 1);
        EXPECT_EQ(looks_[0].cells,
                  (std::vector<quiz::StoredCell>{{ItemRow::row, FieldIndex(1, ItemRow::givenAnswer), "\ncat\n\n"}}));
        ASSERT_EQ(overviews_.size(), 2u);
        for (const TextTable& answers : overviews_) {
            EXPECT_EQ(GivenOf(answers, 1), "\ncat\n\n");
            const std::optional<quiz::OverviewTexts> row = OverviewRow(answers, StudyType::FillInTheBlank, 1);
            ASSERT_TRUE(row);
            EXPECT_TRUE(row->answered);
        }
        const StudyReadResult read = ReadBack(name);
        ASSERT_TRUE(read.study);
        EXPECT_EQ(GivenOf(read.study->table, 1), keeps ? "\ncat\n\n" : "");
    }
}

// The program's own score window after a run of a study that keeps no
// answers: it scores what was answered in the run, not the answers in the
// file (with them it would show 1/2), and the file gains only the count of
// the run.
TEST_F(RunAnswersTest, TheScoreOfARunThatKeepsNoAnswersIsThatRunsAndTheFileKeepsItsOwn)
{
    RegisterRunWindows();
    gShowOverview = nullptr;
    Prepare("sample_question_answer.qzm", "Geo", {StudyOptions::showScore}, [](TextTable& t) {
        Put(t, ItemRow::row, 1, ItemRow::givenAnswer, "Paris");
        Put(t, ItemRow::row, 2, ItemRow::givenAnswer, "");
    });
    StudyReadResult expected = ReadBack("Geo");
    ASSERT_TRUE(expected.study);
    expected.study->table.SetNumber(StudyHeader::row, StudyHeader::timesStudied, 1);
    Write(*expected.study, "Expected");

    std::string total;
    requesters_.onSave = [&total] { total = ui::GetText(results::TotalScoreLabel); };
    requesters_.AnswerSave("");  // the results document is not written
    typed_ = {"Rome", "Rome"};
    PressStudy({Do(TypeEvent), Do(NextButton), Do(TypeEvent), Finish(),
                KeyIn(app::ScoreWindow, results::MenuSaveDocument), ClickIn(app::ScoreWindow, results::ScoreOkButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(total, "0/2");
    EXPECT_FALSE(ui::WindowExists(app::ScoreWindow));
    EXPECT_EQ(FileBytes(DataFile("Geo.qzm")), FileBytes(DataFile("Expected.qzm")));
}

// "Can't go back to already answered questions" goes by the answers in the
// file whether or not they were loaded: the run starts after the question
// answered there, and Previous may not go back to it; the answer given in the
// run stays on the page drawn again.
TEST_F(RunAnswersTest, CantGoBackStillGoesByTheAnswersInTheFile)
{
    for (const bool keeps : {true, false}) {
        SCOPED_TRACE(keeps ? "keeping answers, not loaded" : "keeping none");
        TextTable t = ThreeQuestions();
        Put(t, ItemRow::row, 1, ItemRow::givenAnswer, "old");
        std::vector<int> options{StudyOptions::cantGoBack};
        if (keeps) options.push_back(StudyOptions::saveLatestAnswers);
        PrepareTable(std::move(t), "Forward", options);
        if (keeps) requesters_.AnswerMessage(ui::MessageNo);
        requesters_.AnswerMessage(ui::MessageOk);
        typed_ = {"new"};
        looks_.clear();
        PressStudy({Do(LookEvent), Do(TypeEvent), Do(PreviousButton), Do(LookEvent), Finish()});
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        ASSERT_FALSE(requesters_.Messages().empty());
        EXPECT_EQ(requesters_.Messages().back().text, "Questions from 1 to 1 have all been answered");
        ASSERT_EQ(looks_.size(), 2u);
        EXPECT_EQ(looks_[0].position, 2);
        EXPECT_EQ(looks_[1].position, 2);
        ASSERT_EQ(looks_[1].cells.size(), 1u);
        EXPECT_EQ(looks_[1].cells[0].text, "new");
        const StudyReadResult read = ReadBack("Forward");
        ASSERT_TRUE(read.study);
        EXPECT_EQ(GivenOf(read.study->table, 1), "old");
        EXPECT_EQ(GivenOf(read.study->table, 2), keeps ? "new" : "");
    }
}

// The questions the table handed to the score or the overview counts as
// answered, by position (the study taken in its own order).
std::vector<bool> AnsweredIn(const TextTable& answers, StudyType type, int count)
{
    std::vector<bool> answered;
    for (int p = 1; p <= count; ++p) {
        const std::optional<quiz::QuestionPlace> place = quiz::LocateQuestion(answers, type, p);
        answered.push_back(place && !quiz::IsUnanswered(answers, *place));
    }
    return answered;
}

// One answered test for the whole run, in every combination of loading the
// saved answers or not, "Can't go back to already answered questions" or
// not, and the answers in the file (none, the second question's, all): the
// start, Next and Previous, the overview, the score and the run's own record
// count the same questions as answered, and the file after Finish keeps what
// the study keeps. The run looks at its start, goes Next, looks, goes
// Previous, looks, types "new" and finishes.
TEST_F(RunAnswersTest, TheStartTheMovesTheOverviewAndTheScoreCountTheSameAnswers)
{
    using Looked = std::vector<std::pair<int, std::string>>;  // position and the answer its field shows
    using Answers = std::vector<std::string>;
    const Answers none{"", "", ""};
    const Answers some{"", "old", ""};
    const Answers all{"a", "b", "c"};
    struct Case {
        bool load;
        bool cantGoBack;
        Answers file;
        Looked looked;               // empty: the run ended at its start
        std::vector<bool> answered;  // by the record, the overview (when it opens) and the score
        Answers after;               // the file's answers after the run
    };
    const Looked forth{{1, ""}, {2, ""}, {1, ""}};
    const Looked skipping{{1, ""}, {3, ""}, {1, ""}};
    const Case cases[] = {
            {false, false, none, forth, {true, false, false}, {"new", "", ""}},
            // Not loaded, the saved answer is not shown, and leaving its question stores what the field holds.
            {false, false, some, forth, {true, false, false}, {"new", "", ""}},
            // Not loaded, the saved answer of a question the run never showed is not kept either.
            {false, false, all, forth, {true, false, false}, {"new", "", ""}},
            {false, true, none, forth, {true, false, false}, {"new", "", ""}},
            // Final, the saved answer of question 2 is skipped both ways and counts at the end.
            {false, true, some, skipping, {true, true, false}, {"new", "old", ""}},
            {false, true, all, {}, {true, true, true}, {"a", "b", "c"}},
            {true, false, none, forth, {true, false, false}, {"new", "", ""}},
            {true, false, some, {{1, ""}, {2, "old"}, {1, ""}}, {true, true, false}, {"new", "old", ""}},
            {true, false, all, {{1, "a"}, {2, "b"}, {1, "a"}}, {true, true, true}, {"new", "b", "c"}},
            {true, true, none, forth, {true, false, false}, {"new", "", ""}},
            {true, true, some, skipping, {true, true, false}, {"new", "old", ""}},
            {true, true, all, {}, {true, true, true}, {"a", "b", "c"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "Agree" + std::to_string(++n);
        SCOPED_TRACE(name + (c.load ? ": loaded" : ": not loaded") + (c.cantGoBack ? ", can't go back" : "") +
                     ", file " + c.file[0] + "/" + c.file[1] + "/" + c.file[2]);
        TextTable t = ThreeQuestions();
        for (int q = 1; q <= 3; ++q)
            Put(t, ItemRow::row, q, ItemRow::givenAnswer, c.file[static_cast<size_t>(q - 1)]);
        std::vector<int> options{StudyOptions::saveLatestAnswers, StudyOptions::showUnanswered,
                                 StudyOptions::showScore};
        if (c.cantGoBack) options.push_back(StudyOptions::cantGoBack);
        PrepareTable(std::move(t), name, options);
        requesters_.AnswerMessage(c.load ? ui::MessageYes : ui::MessageNo);
        if (c.looked.empty()) requesters_.AnswerMessage(ui::MessageOk);  // every question answered
        const size_t messagesBefore = requesters_.Messages().size();
        typed_ = {"new"};
        looks_.clear();
        overviews_.clear();
        scored_.reset();
        if (c.looked.empty()) {
            PressStudy({});
        } else {
            PressStudy({Do(LookEvent), Do(NextButton), Do(LookEvent), Do(PreviousButton), Do(LookEvent), Do(TypeEvent),
                        Finish()});
        }
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
        EXPECT_FALSE(ui::WindowExists(app::StudyWindow));

        Looked looked;
        for (const Look& look : looks_)
            looked.emplace_back(look.position, look.cells.empty() ? "?" : look.cells[0].text);
        EXPECT_EQ(looked, c.looked);
        // The question about loading the answers, and the end at the start when nothing is left.
        const std::vector<ui::Request> messages = requesters_.Messages();
        ASSERT_EQ(messages.size() - messagesBefore, c.looked.empty() ? 2u : 1u);
        EXPECT_EQ(messages[messagesBefore].text, "Do you want to load already saved answers (if any)?");
        if (c.looked.empty()) {
            EXPECT_EQ(messages.back().text, "All the questions have been answered. Click on 'OK' to finish the study");
            EXPECT_TRUE(overviews_.empty());
        } else {
            ASSERT_EQ(overviews_.size(), 1u);
            EXPECT_EQ(AnsweredIn(overviews_[0], StudyType::QuestionAnswer, 3), c.answered);
        }
        ASSERT_TRUE(scored_);
        EXPECT_EQ(AnsweredIn(*scored_, StudyType::QuestionAnswer, 3), c.answered);
        // The record the moves went by, read over the answered study (laid out as the run's).
        std::vector<bool> recorded;
        for (int q = 1; q <= 3; ++q)
            recorded.push_back(gRun.runAnswers.Answered(*quiz::LocateQuestion(*scored_, StudyType::QuestionAnswer, q)));
        EXPECT_EQ(recorded, c.answered);

        const StudyReadResult read = ReadBack(name);
        ASSERT_TRUE(read.study);
        EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
        Answers after;
        for (int q = 1; q <= 3; ++q)
            after.push_back(GivenOf(read.study->table, q));
        EXPECT_EQ(after, c.after);
    }
}

// A study that may not go back, whose file holds answers to its first two
// questions, the user not loading them: the run starts at the third;
// Previous finds the first two answered; Finish with nothing left to answer
// ends the run without the overview; the score counts all three answers and
// the file keeps them.
TEST_F(RunAnswersTest, FinalAnswersInTheFileAreCountedByTheScoreAndFinishSkipsTheOverview)
{
    RegisterRunWindows();
    int overviews = 0;
    gShowOverview = [&overviews, program = gShowOverview](const OverviewRun& run) {
        ++overviews;
        return program(run);
    };
    TextTable t = ThreeQuestions();
    Put(t, ItemRow::row, 1, ItemRow::givenAnswer, "1");
    Put(t, ItemRow::row, 2, ItemRow::givenAnswer, "2");
    PrepareTable(std::move(t), "Final",
                 {StudyOptions::cantGoBack, StudyOptions::showUnanswered, StudyOptions::saveLatestAnswers,
                  StudyOptions::showScore});
    requesters_.AnswerMessage(ui::MessageNo);
    requesters_.AnswerMessage(ui::MessageOk);  // Previous: the questions before are answered
    std::string total;
    requesters_.onSave = [&total] { total = ui::GetText(results::TotalScoreLabel); };
    requesters_.AnswerSave("");
    typed_ = {"3"};
    PressStudy({Do(LookEvent), Do(PreviousButton), Do(TypeEvent), Finish(),
                KeyIn(app::ScoreWindow, results::MenuSaveDocument), ClickIn(app::ScoreWindow, results::ScoreOkButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    ASSERT_EQ(looks_.size(), 1u);
    EXPECT_EQ(looks_[0].position, 3);
    ASSERT_GE(requesters_.Messages().size(), 2u);
    EXPECT_EQ(requesters_.Messages()[1].text, "Questions from 1 to 2 have all been answered");
    EXPECT_EQ(overviews, 0);
    EXPECT_EQ(total, "3/3");
    EXPECT_FALSE(ui::WindowExists(app::ScoreWindow));
    const StudyReadResult read = ReadBack("Final");
    ASSERT_TRUE(read.study);
    for (int q = 1; q <= 3; ++q)
        EXPECT_EQ(GivenOf(read.study->table, q), std::to_string(q)) << q;
}

// A "Test" whose every question is answered in the file, taken without
// going back and without loading the answers: the run ends at once, and the
// score window scores the answers in the file, plainly and by points.
TEST_F(RunAnswersTest, ATestAnsweredInFullEndsAtOnceWithTheScoreOfItsAnswers)
{
    RegisterRunWindows();
    TextTable t = mixed_studies::MixedTable(StudyType::Test,
                                            {{"Question - Answer", 2, "Type", "5"}, {"True/False", 1, "Judge", "3"}});
    Put(t, 2, 1, ItemRow::givenAnswer, "answer 1");  // right
    Put(t, 2, 2, ItemRow::givenAnswer, "wrong");
    Put(t, 3, 1, ItemRow::secondText, "0");   // a false statement
    Put(t, 3, 1, ItemRow::givenAnswer, "0");  // judged false: right
    PrepareTable(std::move(t), "Full",
                 {StudyOptions::cantGoBack, StudyOptions::showUnanswered, StudyOptions::saveLatestAnswers,
                  StudyOptions::showScore});
    const StudyReadResult before = ReadBack("Full");
    ASSERT_TRUE(before.study);
    requesters_.AnswerMessage(ui::MessageNo);
    requesters_.AnswerMessage(ui::MessageOk);  // every question answered
    std::string total;
    std::string points;
    requesters_.onSave = [&] {
        total = ui::GetText(results::TotalScoreLabel);
        points = ui::GetText(results::PointsScoreLabel);
    };
    requesters_.AnswerSave("");
    PressStudy({KeyIn(app::ScoreWindow, results::MenuSaveDocument), ClickIn(app::ScoreWindow, results::ScoreOkButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    EXPECT_EQ(MessageTitles()[1], "Finish");
    EXPECT_EQ(total, "2/3");
    EXPECT_EQ(points, "8/13");
    const StudyReadResult read = ReadBack("Full");
    ASSERT_TRUE(read.study);
    EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied),
              before.study->table.Number(StudyHeader::row, StudyHeader::timesStudied) + 1);
    EXPECT_EQ(read.study->table.Text(2, FieldIndex(2, ItemRow::givenAnswer)), "wrong");
}

}  // namespace
