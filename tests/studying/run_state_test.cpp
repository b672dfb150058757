// The run made from a study when it starts: its type, its options read once,
// what its window offers, and its order as numbers.
#include "studying/run_state.h"

#include "../quiz/quiz_fixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace studying;
namespace O = StudyOptions;

struct Case {
    const char* name;
    StudyType type;
    int count;
    std::vector<int> set;  // option cells set to "1"
    RunOptions options;
    bool card, keeps, hint, mayLeave;
    quiz::QuestionOrder order;
};

// A source that always draws 0: three shuffled questions come as 2 3 1.
int Zero(int) { return 0; }

TEST(MakeRun, TakesTypeOptionsAndOrderFromTheStudy)
{
    const Case cases[] = {
            {"nothing set", StudyType::QuestionAnswer, 3, {}, {}, false, false, false, false, {0, 1, 2, 3}},
            {"kept, hinted, left and shuffled",
             StudyType::QuestionAnswer,
             3,
             {O::ableToQuit, O::saveLatestAnswers, O::ableToShowAnswer, O::shuffleQuestions},
             {.shuffleQuestions = true, .ableToQuit = true, .saveLatestAnswers = true, .ableToShowAnswer = true},
             false,
             true,
             true,
             true,
             {0, 2, 3, 1}},
            {"cards keep no answers, offer no hint and may always be left",
             StudyType::Cards,
             2,
             {O::saveLatestAnswers, O::ableToShowAnswer},
             {.saveLatestAnswers = true, .ableToShowAnswer = true},
             true,
             false,
             false,
             true,
             {0, 1, 2}},
            {"a test that may not go back",
             StudyType::MultipleChoice,
             2,
             {O::cantGoBack, O::showUnanswered, O::showScore, O::showCorrectAfterAnswer, O::onlyOnce},
             {.onlyOnce = true,
              .cantGoBack = true,
              .showCorrectAfterAnswer = true,
              .showUnanswered = true,
              .showScore = true},
             false,
             false,
             false,
             false,
             {0, 1, 2}},
            {"the options before the window",
             StudyType::Matching,
             2,
             {O::askStudentName, O::showTips, O::clearClipboard, O::showDescription},
             {.askStudentName = true, .showTips = true, .clearClipboard = true},  // no description to show
             false,
             false,
             false,
             false,
             {0, 1, 2}},
            {"a description shown when the study has one",
             StudyType::Matching,
             2,
             {O::showDescription, O::hasDescription},
             {.showDescription = true},
             false,
             false,
             false,
             false,
             {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextTable study = quiz_test::SingleStudy(c.type, c.count);
        for (const int column : c.set)
            study.SetText(O::row, column, "1");
        const RunState run = MakeRun(study, "Name", true, Zero);
        EXPECT_EQ(run.studyName, "Name");
        EXPECT_EQ(run.studyType, c.type);
        EXPECT_TRUE(run.options == c.options);
        EXPECT_EQ(IsCardRun(run), c.card);
        EXPECT_EQ(KeepsLatestAnswers(run), c.keeps);
        EXPECT_EQ(OffersHint(run), c.hint);
        EXPECT_EQ(MayBeLeft(run), c.mayLeave);
        EXPECT_EQ(run.questionCount, c.count);
        EXPECT_EQ(run.questionOrder, c.order);
        // It starts at its first position, on the front of a card, neither
        // finished nor asked to finish.
        EXPECT_EQ(run.currentQuestion, 1);
        EXPECT_TRUE(run.loadSavedAnswers);
        EXPECT_FALSE(run.showingBack || run.finishRequested || run.runFinished);
        ASSERT_NE(run.positions, nullptr);
        EXPECT_EQ(run.positions->Count(), c.count);
        EXPECT_EQ(run.positions->QuestionAt(1), c.order[1]);
    }
}

// Only a cell that reads as the number 1 sets an option; a study of a type
// the program does not know is taken as "Multiple Choice".
TEST(MakeRun, ReadsOnlyOneAsSetAndAnUnknownTypeAsMultipleChoice)
{
    for (const char* cell : {"0", "2", "", "yes", "-1"}) {
        SCOPED_TRACE(cell);
        TextTable study = quiz_test::SingleStudy(StudyType::QuestionAnswer, 2);
        for (int column = O::hasPassword; column <= O::ableToShowAnswer; ++column)
            study.SetText(O::row, column, cell);
        EXPECT_TRUE(MakeRun(study, "N", false, Zero).options == RunOptions{});
    }
    TextTable study = quiz_test::SingleStudy(StudyType::QuestionAnswer, 2);
    study.SetText(StudyHeader::row, StudyHeader::studyType, "Crossword");
    const RunState run = MakeRun(study, "N", false, Zero);
    EXPECT_EQ(run.studyType, StudyType::MultipleChoice);
    EXPECT_FALSE(run.loadSavedAnswers);
}

}  // namespace
