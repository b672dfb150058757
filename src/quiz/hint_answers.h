// The correct answer of a page in the terms of its answer controls, as the
// hint shows it: the choices to check, the text of the answer field, the
// option to set, the entry of each drop-down list, the text of each field.
#pragma once

#include "quiz/answer_judging.h"
#include "quiz/positions.h"

namespace quiz {

// The controls of the page `page` of the run filled with the correct answer,
// each row of a page of several questions with its own question's. Nothing
// for an essay, a card or a section without a type.
AnswerSnapshot CorrectAnswerSnapshot(const RunPositions& run, Page page);

}  // namespace quiz
