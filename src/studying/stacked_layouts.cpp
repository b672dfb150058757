/*
 * Maps each page layout whose controls stack down the question pane to a fixed table of parts,
 * listed top to bottom. Each part names its kind of control, its control number, its font, and the
 * column of the question row that feeds its text; a field of -1 means the part shows its literal
 * instead. StackedParts picks the table with a switch over the layouts. It returns an empty span
 * for the layouts that place their controls some other way, so a caller walking the span builds
 * nothing for them. The tables are constexpr arrays with static storage, so the spans stay valid.
 */
#include "studying/stacked_layouts.h"

#include "studying/study_numbers.h"
#include "ui/fonts.h"

namespace studying {

namespace {

// Columns of the question row that a Label part reads. Expression1 and Expression2 feed the two
// captions of Equals, above the prompt and above the answer.
constexpr int QuestionField = 7;  // questionText of a question row, firstText of an item
constexpr int SecondField = 8;    // secondText
constexpr int Expression1 = 16;
constexpr int Expression2 = 17;

constexpr StackPart ChoiceListParts[] = {
        {PartKind::Label, QuestionLabel, AnswerFont, QuestionField},
        {PartKind::ChoiceList, AnswerChoiceList, ui::DefaultFont, -1},
};
constexpr StackPart EqualsParts[] = {
        {PartKind::Label, PromptCaptionLabel, PromptCaptionFont, Expression1},
        {PartKind::Label, PromptLabel, AnswerFont, QuestionField},
        {PartKind::FixedLabel, PromptEqualsLabel, PromptCaptionFont, -1, "="},
        {PartKind::Label, AnswerCaptionLabel, PromptCaptionFont, Expression2},
        {PartKind::AnswerField, AnswerField, AnswerFont, -1},
};
// The Options part names only TrueOption, the first of the two options, as the header says for
// this kind.
constexpr StackPart TrueFalseParts[] = {
        {PartKind::Label, QuestionLabel, AnswerFont, QuestionField},
        {PartKind::Options, TrueOption, AnswerFont, -1},
};
constexpr StackPart QuestionAnswerParts[] = {
        {PartKind::Label, QuestionLabel, AnswerFont, QuestionField},
        {PartKind::AnswerField, AnswerField, AnswerFont, -1},
};
// The captions "Term" and "Definition" are the same in every language.
constexpr StackPart KnowDefinitionParts[] = {
        {PartKind::Label, PromptCaptionLabel, PromptCaptionFont, -1, "Term"},
        {PartKind::Label, PromptLabel, AnswerFont, SecondField},
        {PartKind::Label, AnswerCaptionLabel, PromptCaptionFont, -1, "Definition"},
        {PartKind::AnswerField, AnswerField, AnswerFont, -1},
};
// KnowTerm is the mirror of KnowDefinition. KnowTerm shows QuestionField under "Definition" and
// asks for the term. KnowDefinition shows SecondField under "Term" and asks for the definition.
constexpr StackPart KnowTermParts[] = {
        {PartKind::Label, PromptCaptionLabel, PromptCaptionFont, -1, "Definition"},
        {PartKind::Label, PromptLabel, AnswerFont, QuestionField},
        {PartKind::Label, AnswerCaptionLabel, PromptCaptionFont, -1, "Term"},
        {PartKind::AnswerField, AnswerField, AnswerFont, -1},
};

}  // namespace

std::span<const StackPart> StackedParts(quiz::PageLayout layout)
{
    // Every enumerator is listed and there is no default, so a compiler that warns on unhandled
    // enumerators points here when a layout is added.
    switch (layout) {
    case quiz::PageLayout::ChoiceList: return ChoiceListParts;
    case quiz::PageLayout::Equals: return EqualsParts;
    case quiz::PageLayout::TrueFalse: return TrueFalseParts;
    case quiz::PageLayout::QuestionAnswer: return QuestionAnswerParts;
    case quiz::PageLayout::KnowDefinition: return KnowDefinitionParts;
    case quiz::PageLayout::KnowTerm: return KnowTermParts;
    case quiz::PageLayout::Card:
    case quiz::PageLayout::Matching:
    case quiz::PageLayout::BlankFlow:
    case quiz::PageLayout::ListOrder:
    case quiz::PageLayout::ListWords:
    case quiz::PageLayout::Essay:
    case quiz::PageLayout::Empty:
    case quiz::PageLayout::Sections: break;
    }
    // Layouts that stack nothing reach this line and get an empty span, so callers test for
    // emptiness rather than for null.
    return {};
}

}  // namespace studying
