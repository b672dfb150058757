// The order in which a run asks the questions of a study.
#pragma once

#include "quiz/positions.h"
#include "studyfile/study_table.h"
#include "text/random_order.h"

namespace quiz {

// The question order of a run ([p] the question at position p, index 0
// unused): the numbers 1 to RunQuestionCount in order, or shuffled when
// `shuffle` is set.
// In "All types" and "Test" the questions of a one-page section stay together
// at consecutive positions: "Matching" and "List - Know words" in their natural
// sequence, "List - Know order" shuffled among themselves even when the study
// is not. A shuffled mixed order draws each next question uniformly among those
// not yet placed, in time linear in the number of questions.
QuestionOrder BuildQuestionOrder(const TextTable& table, bool shuffle, const RandomSource& random);

}  // namespace quiz
