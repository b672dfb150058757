// Where the moves of the study window lead: Previous, Next and Go, with and
// without the rule that only unanswered questions may be reached.
#pragma once

#include <optional>
#include <string_view>

#include "quiz/positions.h"
#include "quiz/saved_answers.h"

namespace quiz {

// The number typed into the go-to field: its leading digits, growing no
// further than the largest int (a long row of digits must not wrap round to
// a negative position); 0 for a text that does not start with a digit.
int GotoNumber(std::string_view text);

// Whether a page follows the page holding p.
bool HasNextPage(const RunPositions& run, int p);

// The moves with `cantGoBack` reach only questions that the run's record
// `answers` does not count as answered.

// Previous from p (p > 1): p - 1; with `cantGoBack` the nearest unanswered
// position before p, none when every one is answered.
std::optional<int> PreviousTarget(const RunPositions& run, const RunAnswers& answers, int p, bool cantGoBack);

// Next from p (a next page exists): the position after the page holding p;
// with `cantGoBack` the first unanswered position after p, none when every
// one is answered.
std::optional<int> NextTarget(const RunPositions& run, const RunAnswers& answers, int p, bool cantGoBack);

// Go to the number typed into the go-to field, clamped to 1 .. Count() (empty
// or 0 is 1). With `cantGoBack` an answered target is refused and the first
// unanswered position is taken instead; a page of several questions gives its
// first unanswered one. None when nothing is left to answer.
std::optional<int> GoTarget(const RunPositions& run, const RunAnswers& answers, std::string_view fieldText,
                            bool cantGoBack);

}  // namespace quiz
