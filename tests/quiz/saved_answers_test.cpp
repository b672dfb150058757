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

// The run's record starts with the saved answers when the user loaded them
// and when the study may not go back to answered questions, else empty; a
// question answered in the run counts by its latest answer, even one that
// gives nothing.
TEST(RunAnswers, TheRecordStartsWithTheSavedAnswersWhenLoadedOrFinal)
{
    const TextTable study = SavedMasks();
    struct Case {
        bool loaded;
        bool cantGoBack;
        bool seeded;
    };
    for (const Case& c :
         {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}, Case{true, true, true}}) {
        SCOPED_TRACE(std::string(c.loaded ? "loaded" : "not loaded") + (c.cantGoBack ? ", can't go back" : ""));
        quiz::RunAnswers run = quiz::RunAnswers::AtStart(study, c.loaded, c.cantGoBack);
        run.Record({Mask(1, "2")});
        run.Record({Mask(3, "0")});  // left again with nothing checked
        const std::vector<std::optional<std::uint64_t>> masks = {
                2, c.seeded ? std::optional<std::uint64_t>{3} : std::nullopt, 0};
        for (int q = 1; q <= 3; ++q) {
            SCOPED_TRACE(q);
            const std::optional<quiz::QuestionPlace> place = quiz::LocateQuestion(study, StudyType::MultipleChoice, q);
            ASSERT_TRUE(place);
            const std::optional<std::uint64_t>& mask = masks[static_cast<size_t>(q - 1)];
            const std::optional<quiz::StoredAnswer> answer = run.Of(*place);
            ASSERT_EQ(answer.has_value(), mask.has_value());
            if (answer) {
                EXPECT_EQ(answer->chosen, *mask);
            }
            EXPECT_EQ(run.Answered(*place), mask.value_or(0) != 0);
        }
    }
}

TEST(RunAnswers, TheStudyAsTheRunAnsweredItHoldsTheRecordAndNothingElse)
{
    const TextTable study = SavedMasks();
    struct Case {
        bool loaded;
        std::vector<std::string> masks;
    };
    const Case cases[] = {{false, {"0", "4", "0"}}, {true, {"5", "4", "6"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded ? "loaded" : "not loaded");
        quiz::RunAnswers run = quiz::RunAnswers::AtStart(study, c.loaded, false);
        run.Record({Mask(2, "4")});
        const TextTable answered = quiz::AnsweredByRun(study, run);
        for (int q = 1; q <= 3; ++q)
            EXPECT_EQ(answered.Text(q + 1, QuestionRow::givenAnswer), c.masks[static_cast<size_t>(q - 1)]) << q;
    }
}

}  // namespace
