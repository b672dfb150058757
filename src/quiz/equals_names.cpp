/*
 * Turns an expression name into the word an "Equals" item shows. Names that differ by language
 * come from the given ConversionTexts, the others are fixed words, and None gives the empty text.
 */
#include "quiz/equals_names.h"

namespace quiz {

std::string ExpressionText(ExpressionName name, const ConversionTexts& texts)
{
    switch (name) {
    case ExpressionName::None: return {};
    case ExpressionName::Question: return texts.question;
    case ExpressionName::Answer: return texts.answer;
    case ExpressionName::Expression: return texts.expression;
    case ExpressionName::TrueFalse: return texts.trueFalse;
    case ExpressionName::Sentence: return texts.sentence;
    case ExpressionName::Blanks: return "Blanks";
    case ExpressionName::Word: return texts.word;
    case ExpressionName::Words: return "Words";
    case ExpressionName::Order: return "Order";
    case ExpressionName::Front: return texts.front;
    case ExpressionName::Back: return texts.back;
    case ExpressionName::Definition: return "Definition";
    case ExpressionName::Term: return "Term";
    }
    // Reached only by a value outside the named enumerators, which gives the empty text as None
    // does.
    return {};
}

}  // namespace quiz
