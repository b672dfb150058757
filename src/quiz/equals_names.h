// The names of the two expressions an "Equals" item gets when it is made from
// a question of another kind, by collecting or by converting a study: one
// column of the table of kinds, and the words the names stand for.
#pragma once

#include "quiz/conversion.h"
#include "quiz/kind_column.h"

#include <string>

namespace quiz {

// A name of an expression. Some are words of the current language
// (ConversionTexts), the others the same in every language.
enum class ExpressionName {
    None,
    Question,
    Answer,
    Expression,
    TrueFalse,
    Sentence,
    Blanks,
    Word,
    Words,
    Order,
    Front,
    Back,
    Definition,
    Term,
};

struct EqualsNames {
    ExpressionName expression1 = ExpressionName::None;
    ExpressionName expression2 = ExpressionName::None;
};

// clang-format off
// The names an "Equals" item takes from a question of each kind. An "Equals"
// item keeps its own names, and the kinds that are never a question have none.
inline constexpr KindColumn<EqualsNames> EqualsNamesOfKind = MakeKindColumn<EqualsNames>({
        {QuestionKind::MultipleChoice, {ExpressionName::Question,   ExpressionName::Answer}},
        {QuestionKind::Equals,         {ExpressionName::None,       ExpressionName::None}},
        {QuestionKind::TrueFalse,      {ExpressionName::Expression, ExpressionName::TrueFalse}},
        {QuestionKind::QuestionAnswer, {ExpressionName::Question,   ExpressionName::Answer}},
        {QuestionKind::Cards,          {ExpressionName::Front,      ExpressionName::Back}},
        {QuestionKind::Matching,       {ExpressionName::Question,   ExpressionName::Answer}},
        {QuestionKind::FillInTheBlank, {ExpressionName::Sentence,   ExpressionName::Blanks}},
        {QuestionKind::ListOrder,      {ExpressionName::Words,      ExpressionName::Order}},
        {QuestionKind::ListWords,      {ExpressionName::Order,      ExpressionName::Words}},
        {QuestionKind::KnowDefinition, {ExpressionName::Term,       ExpressionName::Definition}},
        {QuestionKind::KnowTerm,       {ExpressionName::Definition, ExpressionName::Term}},
        {QuestionKind::AllTypes,       {ExpressionName::None,       ExpressionName::None}},
        {QuestionKind::Test,           {ExpressionName::None,       ExpressionName::None}},
        {QuestionKind::Essay,          {ExpressionName::None,       ExpressionName::None}},
        {QuestionKind::None,           {ExpressionName::None,       ExpressionName::None}},
});
// clang-format on

constexpr EqualsNames EqualsNamesOf(QuestionKind kind) { return ValueOf(EqualsNamesOfKind, kind); }
constexpr EqualsNames EqualsNamesOf(StudyType type) { return EqualsNamesOf(KindOf(type)); }

// The text of a name; the empty text for None.
std::string ExpressionText(ExpressionName name, const ConversionTexts& texts);

}  // namespace quiz
