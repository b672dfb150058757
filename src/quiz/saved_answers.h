// The answers a study keeps from its last run, as a whole.
#pragma once

#include "studyfile/study_table.h"

namespace quiz {

// Gives every question of the study in `table` the `givenAnswer` that means
// nothing was given for its kind: "0" for a choice question, "2" for a
// statement, "-1" for a matching or a place in a list, the empty text for the
// rest (a sentence with blanks included, which reads as unanswered too).
// Questions of kinds that keep no answer (cards, sections without a type) are
// left alone. Nothing happens for a table of no known study type.
void ClearSavedAnswers(TextTable& table);

}  // namespace quiz
