// Whether a question has an answer stored, and the searches of a run for the
// questions that have none. The test reads a stored answer with the one
// reader (ReadStoredAnswer); the searches ask the run's record of answers
// (RunAnswers::Answered), which serves the start of a run, the moves that
// may only reach unanswered questions and the end of a run.
#pragma once

#include <optional>
#include <string_view>

#include "quiz/positions.h"
#include "quiz/saved_answers.h"

namespace quiz {

// Whether a stored answer of a question of `kind` says that nothing was given.
bool IsUnansweredAnswer(QuestionKind kind, std::string_view givenAnswer);

// Whether the question has no answer stored in `table`.
bool IsUnanswered(const TextTable& table, const QuestionPlace& place);

// The searches give a position, or none when every question they examine is
// answered in the run's record `answers`. A page holding several questions (a
// one-page study or section) is examined from its first position, or from
// where a forward search starts when that lies inside it, and gives its first
// unanswered question.

// The first unanswered position from `from` on (from 1 for the start of a run
// and for Go's search from the beginning; p + 1 for Next).
std::optional<int> FirstUnanswered(const RunPositions& run, const RunAnswers& answers, int from = 1);
// The nearest unanswered position before p (Previous), a page giving its first
// unanswered question.
std::optional<int> PreviousUnanswered(const RunPositions& run, const RunAnswers& answers, int p);
// The first unanswered question of the page holding p (Go's test of its target).
std::optional<int> UnansweredOnPage(const RunPositions& run, const RunAnswers& answers, int p);

}  // namespace quiz
