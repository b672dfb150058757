// The kinds of question the program knows. Every study type and every
// question type of a section is one of these kinds; what varies by kind is
// described once, in the tables of kinds of this module, and read from there
// by every window and rule.
#pragma once

#include <optional>

#include "studyfile/study_table.h"

namespace quiz {

// Every study type is a kind under its own code, so a single-type study's kind
// is its type; Essay and None exist only as the types of sections and follow
// the study types.
enum class QuestionKind : int {
    MultipleChoice = static_cast<int>(StudyType::MultipleChoice),
    Equals = static_cast<int>(StudyType::Equals),
    TrueFalse = static_cast<int>(StudyType::TrueFalse),
    QuestionAnswer = static_cast<int>(StudyType::QuestionAnswer),
    Cards = static_cast<int>(StudyType::Cards),
    Matching = static_cast<int>(StudyType::Matching),
    FillInTheBlank = static_cast<int>(StudyType::FillInTheBlank),
    ListOrder = static_cast<int>(StudyType::ListOrder),
    ListWords = static_cast<int>(StudyType::ListWords),
    KnowDefinition = static_cast<int>(StudyType::KnowDefinition),
    KnowTerm = static_cast<int>(StudyType::KnowTerm),
    AllTypes = static_cast<int>(StudyType::AllTypes),  // a study of sections, without points
    Test = static_cast<int>(StudyType::Test),          // a study of sections with points per section
    Essay = StudyTypeCount,                            // a section only
    None,                                              // a section without a type
};
inline constexpr int QuestionKindCount = static_cast<int>(QuestionKind::None) + 1;

// Names every study type once: a study type without its kind here does not
// compile (see StudyTypesHaveTheirKinds below).
constexpr QuestionKind KindOf(StudyType type)
{
    switch (type) {
    case StudyType::MultipleChoice: return QuestionKind::MultipleChoice;
    case StudyType::Equals: return QuestionKind::Equals;
    case StudyType::TrueFalse: return QuestionKind::TrueFalse;
    case StudyType::QuestionAnswer: return QuestionKind::QuestionAnswer;
    case StudyType::Cards: return QuestionKind::Cards;
    case StudyType::Matching: return QuestionKind::Matching;
    case StudyType::FillInTheBlank: return QuestionKind::FillInTheBlank;
    case StudyType::ListOrder: return QuestionKind::ListOrder;
    case StudyType::ListWords: return QuestionKind::ListWords;
    case StudyType::KnowDefinition: return QuestionKind::KnowDefinition;
    case StudyType::KnowTerm: return QuestionKind::KnowTerm;
    case StudyType::AllTypes: return QuestionKind::AllTypes;
    case StudyType::Test: return QuestionKind::Test;
    }
    return QuestionKind::None;
}

constexpr QuestionKind KindOf(QuestionType type)
{
    switch (type) {
    case QuestionType::MultipleChoice: return QuestionKind::MultipleChoice;
    case QuestionType::Equals: return QuestionKind::Equals;
    case QuestionType::TrueFalse: return QuestionKind::TrueFalse;
    case QuestionType::QuestionAnswer: return QuestionKind::QuestionAnswer;
    case QuestionType::Matching: return QuestionKind::Matching;
    case QuestionType::FillInTheBlank: return QuestionKind::FillInTheBlank;
    case QuestionType::ListKnowOrder: return QuestionKind::ListOrder;
    case QuestionType::ListKnowWords: return QuestionKind::ListWords;
    case QuestionType::KnowDefinition: return QuestionKind::KnowDefinition;
    case QuestionType::KnowTerm: return QuestionKind::KnowTerm;
    case QuestionType::Essay: return QuestionKind::Essay;
    case QuestionType::None: break;
    }
    return QuestionKind::None;
}

// The study type of a kind; none for Essay and None, which only sections have.
constexpr std::optional<StudyType> StudyTypeOf(QuestionKind kind)
{
    for (int code = 0; code < StudyTypeCount; ++code) {
        const auto type = static_cast<StudyType>(code);
        if (KindOf(type) == kind) return type;
    }
    return std::nullopt;
}

// Every study type has a kind of its own, under the type's own code, and the
// kinds of sections alone come after them: the tables of kinds, indexed by
// kind, then serve a study type by its code.
constexpr bool StudyTypesHaveTheirKinds()
{
    for (int code = 0; code < StudyTypeCount; ++code) {
        const auto type = static_cast<StudyType>(code);
        if (static_cast<int>(KindOf(type)) != code || StudyTypeOf(KindOf(type)) != type) return false;
    }
    for (int code = StudyTypeCount; code < QuestionKindCount; ++code) {
        if (StudyTypeOf(static_cast<QuestionKind>(code))) return false;
    }
    return true;
}
static_assert(StudyTypesHaveTheirKinds(), "every study type is the kind of its own code");

// The question type a section of this kind carries; none for Cards and the
// two mixed kinds, which are never sections.
constexpr std::optional<QuestionType> QuestionTypeOf(QuestionKind kind)
{
    for (int code = 0; code < QuestionTypeCount; ++code) {
        const auto type = static_cast<QuestionType>(code);
        if (KindOf(type) == kind) return type;
    }
    return std::nullopt;
}

}  // namespace quiz
