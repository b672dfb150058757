// The correct answer of a question as an answer given to it, and of a page in
// the terms of its answer controls, as the hint shows it: the choices to
// check, the text of the answer field, the option to set, the entry of each
// drop-down list, the text of each field.
#pragma once

#include <optional>

#include "quiz/answer_judging.h"
#include "quiz/positions.h"
#include "quiz/stored_answer.h"

namespace quiz {

// The correct answer to the question at `place`, as the run would store it
// had it been given. None for an essay, a card and a section without a type.
std::optional<StoredAnswer> CorrectAnswer(const TextTable& table, const QuestionPlace& place);

// The controls of the page `page` of the run showing the correct answer, each
// row of a page of several questions with its own question's, as a page
// shows an answer given (ControlsShowing). Nothing for an essay, a card or a
// section without a type.
AnswerSnapshot CorrectAnswerSnapshot(const RunPositions& run, Page page);

}  // namespace quiz
