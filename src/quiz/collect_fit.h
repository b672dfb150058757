// Which study types a question of each kind may be collected into: a column of
// the table of kinds. A question keeps what it asks in every target it fits;
// the six general targets ("All types", "Test", "Cards", "Question - Answer",
// "Equals", "Matching") take every question that has two texts, and the
// others take only questions of their own form.
#pragma once

#include "quiz/question_kind.h"
#include "studyfile/study_table.h"

namespace quiz {

// True when a question of `kind` (a single-type study's kind or a section's)
// may become a question of a study of type `target`. A study of sections and
// a section without a type fit no target as a question.
bool CollectTargetTakes(StudyType target, QuestionKind kind);

}  // namespace quiz
