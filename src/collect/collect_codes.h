// The codes the collect lists hold: a study's CollectTypeCode (its kind, taken
// from the Type cell of the study list) and, behind an "All types" or "Test"
// study, each question's CollectQuestionCode. Both are small numbers of their
// own, not the study file's type codes, and each has the label that the source
// and collected lists show.
#pragma once

#include "quiz/question_kind.h"
#include "studyfile/study_table.h"

#include <optional>
#include <string>
#include <string_view>

namespace collect {

// Study entries: 0 to 8 as the study types, then these.
inline constexpr int AllTypesCode = 9;
inline constexpr int TestCode = 10;
inline constexpr int KnowDefinitionCode = 31;
inline constexpr int KnowTermCode = 32;

// Question entries: the first code of a question of an "All types" study and
// of a "Test" study, to which the question type's code is added.
inline constexpr int AllTypesQuestionBase = 9;
inline constexpr int TestQuestionBase = 20;

// The code of a Type cell, compared exactly with the thirteen study type
// names; nothing for a cell that names none of them.
std::optional<int> CollectTypeCode(std::string_view typeCell);
int CollectTypeCode(StudyType type);

// The study type of a study entry's code; nothing for a code no type has.
std::optional<StudyType> StudyTypeOfCode(int code);

// True for the study entries of "All types" and "Test", which are followed by
// their question entries.
constexpr bool IsMixedCode(int code) { return code == AllTypesCode || code == TestCode; }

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
