// What collecting asks of each kind: which study types a question of the kind
// may be collected into, which studies the source box offers for a target,
// and the codes the collect lists keep for a study and for each question of a
// study of sections. A question keeps what it asks in every target it fits;
// the six general targets ("All types", "Test", "Cards", "Question - Answer",
// "Equals", "Matching") take every question that has two texts, and the
// others take only questions of their own form.
#pragma once

#include "quiz/kind_column.h"
#include "studyfile/study_table.h"

#include <span>

namespace quiz {

// True when a question of `kind` (a single-type study's kind or a section's)
// may become a question of a study of type `target`. A study of sections and
// a section without a type fit no target as a question.
bool CollectTargetTakes(StudyType target, QuestionKind kind);

// True for the six general targets.
bool IsGeneralCollectTarget(StudyType target);

// Whether the source box offers a study of `studyKind` when collecting into
// `target`: a study of one type when its questions fit the target; a study of
// sections always for the general targets, for the others when one of its
// questions (of `questionKinds`) fits.
bool CollectTargetOffers(StudyType target, QuestionKind studyKind, std::span<const QuestionKind> questionKinds);

// clang-format off
// The code a study of each kind has in the collect lists: the study type's
// own code for the first nine, then codes of their own; none (-1) for the
// kinds only sections have.
inline constexpr KindColumn<int> CollectCodeOfKind = MakeKindColumn<int>({
        {QuestionKind::MultipleChoice, 0},
        {QuestionKind::Equals,         1},
        {QuestionKind::TrueFalse,      2},
        {QuestionKind::QuestionAnswer, 3},
        {QuestionKind::Cards,          4},
        {QuestionKind::Matching,       5},
        {QuestionKind::FillInTheBlank, 6},
        {QuestionKind::ListOrder,      7},
        {QuestionKind::ListWords,      8},
        {QuestionKind::KnowDefinition, 31},
        {QuestionKind::KnowTerm,       32},
        {QuestionKind::AllTypes,       9},
        {QuestionKind::Test,           10},
        {QuestionKind::Essay,          -1},
        {QuestionKind::None,           -1},
});

// Behind a study of sections the lists keep one code a question: this first
// code plus the code of its section's question type. None (-1) for the kinds
// that hold no sections.
inline constexpr KindColumn<int> CollectQuestionBaseOfKind = MakeKindColumn<int>({
        {QuestionKind::MultipleChoice, -1},
        {QuestionKind::Equals,         -1},
        {QuestionKind::TrueFalse,      -1},
        {QuestionKind::QuestionAnswer, -1},
        {QuestionKind::Cards,          -1},
        {QuestionKind::Matching,       -1},
        {QuestionKind::FillInTheBlank, -1},
        {QuestionKind::ListOrder,      -1},
        {QuestionKind::ListWords,      -1},
        {QuestionKind::KnowDefinition, -1},
        {QuestionKind::KnowTerm,       -1},
        {QuestionKind::AllTypes,       9},
        {QuestionKind::Test,           20},
        {QuestionKind::Essay,          -1},
        {QuestionKind::None,           -1},
});
// clang-format on

}  // namespace quiz
