#include "quiz/saved_answers.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;

// A "Multiple Choice" study of three questions whose saved answers are the
// masks 5, 3 and 6.
TextTable SavedMasks()
{
    TextTable t = SingleStudy(StudyType::MultipleChoice, 3);
    for (int q = 1; q <= 3; ++q)
        t.SetNumber(q + 1, QuestionRow::givenAnswer, q == 1 ? 5 : q == 2 ? 3 : 6);
    return t;
}

quiz::StoredCell Mask(int q, const std::string& mask) { return {q + 1, QuestionRow::givenAnswer, mask}; }

TEST(RunAnswers, TheRunsOwnAnswerComesFirstAndTheSavedOneOnlyWhenLoaded)
{
    const TextTable study = SavedMasks();
    quiz::RunAnswers run;
    run.Record({Mask(1, "1")});
    run.Record({Mask(1, "0")});  // left again with nothing checked
    struct Case {
        int q;
        bool loaded;
        std::optional<std::string> shown;
    };
    const Case cases[] = {
            {1, false, "0"},
            {1, true, "0"},
            {2, true, "3"},
            {2, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.q) + (c.loaded ? " loaded" : " not loaded"));
        const std::optional<quiz::QuestionPlace> place = quiz::LocateQuestion(study, StudyType::MultipleChoice, c.q);
        ASSERT_TRUE(place);
        EXPECT_EQ(quiz::ShownAnswer(study, *place, run, c.loaded), c.shown);
    }
}

TEST(RunAnswers, TheStudyAsTheRunAnsweredItHoldsTheSavedAnswersOnlyWhenLoaded)
{
    const TextTable study = SavedMasks();
    quiz::RunAnswers run;
    run.Record({Mask(2, "4")});
    struct Case {
        bool loaded;
        std::vector<std::string> masks;
    };
    const Case cases[] = {{false, {"0", "4", "0"}}, {true, {"5", "4", "6"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded ? "loaded" : "not loaded");
        const TextTable answered = quiz::AnsweredByRun(study, run, c.loaded);
        for (int q = 1; q <= 3; ++q)
            EXPECT_EQ(answered.Text(q + 1, QuestionRow::givenAnswer), c.masks[static_cast<size_t>(q - 1)]) << q;
    }
}

}  // namespace
