// Where the correct answer of a typed-answer question lies.
#pragma once

#include "quiz/kind_column.h"
#include "studyfile/study_table.h"

namespace quiz {

// The item field that a typed answer is compared with; -1 for the kinds whose
// answer is not a typed text.
inline constexpr KindColumn<int> CorrectTextFieldOfKind = MakeKindColumn<int>({
        {QuestionKind::MultipleChoice, -1},
        {QuestionKind::Equals, ItemRow::secondText},
        {QuestionKind::TrueFalse, -1},
        {QuestionKind::QuestionAnswer, ItemRow::secondText},
        {QuestionKind::Cards, -1},
        {QuestionKind::Matching, -1},
        {QuestionKind::FillInTheBlank, -1},
        {QuestionKind::ListOrder, -1},
        {QuestionKind::ListWords, ItemRow::listItemText},
        {QuestionKind::KnowDefinition, ItemRow::firstText},  // the definition is asked for
        {QuestionKind::KnowTerm, ItemRow::secondText},
        {QuestionKind::AllTypes, -1},
        {QuestionKind::Test, -1},
        {QuestionKind::Essay, -1},
        {QuestionKind::None, -1},
});

}  // namespace quiz
