// How the study window shows a question of each kind: the layout of its page,
// where the picture of what is on display sits, and whether the window offers
// the go-to field. Read by the question display, the picture viewer and the
// relayout on resize, so that none of them tests a study type itself.
#pragma once

#include "quiz/kind_column.h"
#include "quiz/positions.h"
#include "quiz/section_kinds.h"

namespace quiz {

// The arrangement of one page of the study window.
enum class PageLayout {
    ChoiceList,      // the question over a list of choices with check boxes
    Equals,          // the first expression, the prompt, "=", the second expression, the answer field
    TrueFalse,       // the statement over the options True and False
    QuestionAnswer,  // the question over the answer field
    KnowDefinition,  // "Term", the term, "Definition", the answer field
    KnowTerm,        // "Definition", the definition, "Term", the answer field
    Card,            // one side of a card in the middle of the window
    Matching,        // the matching choices in columns, a drop-down list per item
    BlankFlow,       // the sentence flowing around a field per blank
    ListOrder,       // a drop-down list of places per item, beside its text
    ListWords,       // the item labels beside a field per item
    Essay,           // one editor for the essay
    Empty,           // a section without a type: nothing to show
    Sections,        // a study of sections: each page as its section's kind says
};

inline constexpr KindColumn<PageLayout> PageLayoutOfKind = MakeKindColumn<PageLayout>({
        {QuestionKind::MultipleChoice, PageLayout::ChoiceList},
        {QuestionKind::Equals, PageLayout::Equals},
        {QuestionKind::TrueFalse, PageLayout::TrueFalse},
        {QuestionKind::QuestionAnswer, PageLayout::QuestionAnswer},
        {QuestionKind::Cards, PageLayout::Card},
        {QuestionKind::Matching, PageLayout::Matching},
        {QuestionKind::FillInTheBlank, PageLayout::BlankFlow},
        {QuestionKind::ListOrder, PageLayout::ListOrder},
        {QuestionKind::ListWords, PageLayout::ListWords},
        {QuestionKind::KnowDefinition, PageLayout::KnowDefinition},
        {QuestionKind::KnowTerm, PageLayout::KnowTerm},
        {QuestionKind::AllTypes, PageLayout::Sections},
        {QuestionKind::Test, PageLayout::Sections},
        {QuestionKind::Essay, PageLayout::Essay},
        {QuestionKind::None, PageLayout::Empty},
});
constexpr PageLayout LayoutOf(QuestionKind kind) { return ValueOf(PageLayoutOfKind, kind); }

// Where the picture of the question on display is kept.
enum class PicturePlace {
    OwnFields,  // the question's own row: a Multiple Choice question or section, an Essay section
    Entry,      // the question's item in its row
    Whole,      // one picture for the page: row 0 of a study, the section's own fields in a section
    Nowhere,    // no picture (a study of sections as such, a section without a type)
};

inline constexpr KindColumn<PicturePlace> PicturePlaceOfKind = MakeKindColumn<PicturePlace>({
        {QuestionKind::MultipleChoice, PicturePlace::OwnFields},
        {QuestionKind::Equals, PicturePlace::Entry},
        {QuestionKind::TrueFalse, PicturePlace::Entry},
        {QuestionKind::QuestionAnswer, PicturePlace::Entry},
        {QuestionKind::Cards, PicturePlace::Entry},
        {QuestionKind::Matching, PicturePlace::Whole},
        {QuestionKind::FillInTheBlank, PicturePlace::Entry},
        {QuestionKind::ListOrder, PicturePlace::Whole},
        {QuestionKind::ListWords, PicturePlace::Whole},
        {QuestionKind::KnowDefinition, PicturePlace::Entry},
        {QuestionKind::KnowTerm, PicturePlace::Entry},
        {QuestionKind::AllTypes, PicturePlace::Nowhere},
        {QuestionKind::Test, PicturePlace::Nowhere},
        {QuestionKind::Essay, PicturePlace::OwnFields},
        {QuestionKind::None, PicturePlace::Nowhere},
});

// Whether a study of the kind has the go-to field with Previous and Next (and
// their keys): every kind shown one question a page; a one-page study has none.
inline constexpr KindColumn<bool> GotoFieldKinds = MakeKindColumn<bool>({
        {QuestionKind::MultipleChoice, true},
        {QuestionKind::Equals, true},
        {QuestionKind::TrueFalse, true},
        {QuestionKind::QuestionAnswer, true},
        {QuestionKind::Cards, true},
        {QuestionKind::Matching, false},
        {QuestionKind::FillInTheBlank, true},
        {QuestionKind::ListOrder, false},
        {QuestionKind::ListWords, false},
        {QuestionKind::KnowDefinition, true},
        {QuestionKind::KnowTerm, true},
        {QuestionKind::AllTypes, true},
        {QuestionKind::Test, true},
        {QuestionKind::Essay, false},
        {QuestionKind::None, false},
});
constexpr bool HasGotoField(QuestionKind kind) { return ValueOf(GotoFieldKinds, kind); }

// Whether a question of the kind has an answer the hint can show; an essay
// has none, so its page disables the hint.
inline constexpr KindColumn<bool> HintableKinds = MakeKindColumn<bool>({
        {QuestionKind::MultipleChoice, true},
        {QuestionKind::Equals, true},
        {QuestionKind::TrueFalse, true},
        {QuestionKind::QuestionAnswer, true},
        {QuestionKind::Cards, false},
        {QuestionKind::Matching, true},
        {QuestionKind::FillInTheBlank, true},
        {QuestionKind::ListOrder, true},
        {QuestionKind::ListWords, true},
        {QuestionKind::KnowDefinition, true},
        {QuestionKind::KnowTerm, true},
        {QuestionKind::AllTypes, true},
        {QuestionKind::Test, true},
        {QuestionKind::Essay, false},
        {QuestionKind::None, true},
});
constexpr bool IsHintable(QuestionKind kind) { return ValueOf(HintableKinds, kind); }

// The row and item whose hasImage and imageSlot hold the picture of the
// question at `place`.
struct PictureCell {
    int row = 0;
    int item = 0;
};
PictureCell PictureCellOf(const QuestionPlace& place);

// The slot of the picture shown with the question at `place`: read from the
// hasImage and imageSlot fields of its picture place, never computed; 0 when
// hasImage is not "1" or the kind has no picture.
int PictureSlot(const TextTable& table, const QuestionPlace& place);

}  // namespace quiz
