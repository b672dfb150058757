// Whether a question has an answer stored, and the searches for the questions
// that have none. One test per answer encoding serves the start of a run, the
// moves that may only reach unanswered questions and the overview of answers.
#pragma once

#include <optional>
#include <string>

#include "quiz/kind_column.h"
#include "quiz/positions.h"

namespace quiz {

// What "nothing given" looks like in each encoding of givenAnswer.
enum class UnansweredTest {
    MaskZero,        // a chosen-choices mask that reads 0
    NeitherChosen,   // a True/False answer that reads 2
    NoEntry,         // a chosen entry that reads -1
    OnlyLineBreaks,  // blank answers that are nothing but "\n" (the empty text included)
    EmptyText,       // a typed text that is empty
};

inline constexpr KindColumn<UnansweredTest> UnansweredTestOfKind = MakeKindColumn<UnansweredTest>({
        {QuestionKind::MultipleChoice, UnansweredTest::MaskZero},
        {QuestionKind::Equals, UnansweredTest::EmptyText},
        {QuestionKind::TrueFalse, UnansweredTest::NeitherChosen},
        {QuestionKind::QuestionAnswer, UnansweredTest::EmptyText},
        {QuestionKind::Cards, UnansweredTest::EmptyText},
        {QuestionKind::Matching, UnansweredTest::NoEntry},
        {QuestionKind::FillInTheBlank, UnansweredTest::OnlyLineBreaks},
        {QuestionKind::ListOrder, UnansweredTest::NoEntry},
        {QuestionKind::ListWords, UnansweredTest::EmptyText},
        {QuestionKind::KnowDefinition, UnansweredTest::EmptyText},
        {QuestionKind::KnowTerm, UnansweredTest::EmptyText},
        {QuestionKind::AllTypes, UnansweredTest::EmptyText},
        {QuestionKind::Test, UnansweredTest::EmptyText},
        {QuestionKind::Essay, UnansweredTest::EmptyText},
        {QuestionKind::None, UnansweredTest::EmptyText},
});

// Whether a stored answer of a question of `kind` says that nothing was given.
bool IsUnansweredAnswer(QuestionKind kind, const std::string& givenAnswer);

// Whether the question has no answer stored.
bool IsUnanswered(const TextTable& table, const QuestionPlace& place);

// The searches give a position, or none when every question they examine is
// answered. A page holding several questions (a one-page study or section) is
// examined from its first position, or from where a forward search starts when
// that lies inside it, and gives its first unanswered question.

// The first unanswered position from `from` on (from 1 for the start of a run
// and for Go's search from the beginning; p + 1 for Next).
std::optional<int> FirstUnanswered(const RunPositions& run, int from = 1);
// The nearest unanswered position before p (Previous), a page giving its first
// unanswered question.
std::optional<int> PreviousUnanswered(const RunPositions& run, int p);
// The first unanswered question of the page holding p (Go's test of its target).
std::optional<int> UnansweredOnPage(const RunPositions& run, int p);

}  // namespace quiz
