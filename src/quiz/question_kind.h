// The kinds of question the program knows. Every study type and every
// question type of a section is one of these kinds; what varies by kind is
// described once, in the table of kinds (question_kinds.h), and read from
// there by every window and rule.
#pragma once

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

}  // namespace quiz
