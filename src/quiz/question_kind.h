// The kinds of question the program knows. Every study type and every
// question type of a section is one of these kinds; what varies by kind is
// described once, in the tables of kinds of this module, and read from there
// by every window and rule.
#pragma once

#include <optional>

#include "studyfile/study_table.h"

namespace quiz {

// Codes 0 to 12 are the study types' own codes, so a single-type study's kind
// is its type; Essay and None exist only as the types of sections.
enum class QuestionKind : int {
    MultipleChoice = 0,
    Equals = 1,
    TrueFalse = 2,
    QuestionAnswer = 3,
    Cards = 4,
    Matching = 5,
    FillInTheBlank = 6,
    ListOrder = 7,
    ListWords = 8,
    KnowDefinition = 9,
    KnowTerm = 10,
    AllTypes = 11,  // a study of sections, without points
    Test = 12,      // a study of sections with points per section
    Essay = 13,     // a section only
    None = 14,      // a section without a type
};
inline constexpr int QuestionKindCount = 15;

constexpr QuestionKind KindOf(StudyType type) { return static_cast<QuestionKind>(static_cast<int>(type)); }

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
    const int code = static_cast<int>(kind);
    if (code < 0 || code >= StudyTypeCount) return std::nullopt;
    return static_cast<StudyType>(code);
}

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
