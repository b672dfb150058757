// The codes the collect model holds: a study's CollectTypeCode (its kind, taken
// from the Type cell of the study list) and, for an "All types" or "Test"
// study, each question's CollectQuestionCode. Both are small numbers of their
// own, not the study file's type codes (quiz's CollectCodeOfKind and
// CollectQuestionBaseOfKind give them), and each has the label that the
// source and collected lists show.
#pragma once

#include "quiz/question_kind.h"
#include "studyfile/study_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace collect {

// The code of a Type cell, compared exactly with the thirteen study type
// names; nothing for a cell that names none of them.
std::optional<int> CollectTypeCode(std::string_view typeCell);
int CollectTypeCode(StudyType type);

// The study type of a study entry's code; nothing for a code no type has.
std::optional<StudyType> StudyTypeOfCode(int code);
// The same, or for a question entry the type of the study of sections it belongs to.
std::optional<StudyType> StudyTypeOfCode(int code, bool questionEntry);

// True for the study entries of "All types" and "Test", which are followed by
// their question entries.
bool IsMixedCode(int code);

// The code of a question of `mixedType` ("All types" or "Test") whose section
// has `type`; nothing for a section without a type or a study of one type.
std::optional<int> CollectQuestionCode(StudyType mixedType, QuestionType type);

// The question type of a question entry's code (9 to 30); nothing for others.
std::optional<QuestionType> QuestionTypeOfCode(int questionCode);

// The kind of a study entry (mixed = false) or of a question entry.
quiz::QuestionKind KindOfCode(int code, bool questionEntry);

// What the lists show as the type of a question: a single-type study's own
// type name ("Know definition"), or for a question entry the mixed study's
// name, " - " and the question type's name ("Test - Essay"). Empty for a code
// that stands for nothing.
std::string CodeLabel(int code, bool questionEntry);

}  // namespace collect
