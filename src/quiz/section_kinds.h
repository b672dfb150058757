// The two questions every module asks of a study's kind before it looks at
// its rows: does the study hold sections (each of a kind of its own), and do
// those sections carry points. Answered here once, as columns of the table of
// kinds, so that no window tells "All types" and "Test" apart by their names.
#pragma once

#include "quiz/kind_column.h"
#include "studyfile/study_table.h"

namespace quiz {

// Whether a study of the kind holds sections rather than entries of its own.
inline constexpr KindColumn<bool> SectionsKinds = MakeKindColumn<bool>({
        {QuestionKind::MultipleChoice, false},
        {QuestionKind::Equals, false},
        {QuestionKind::TrueFalse, false},
        {QuestionKind::QuestionAnswer, false},
        {QuestionKind::Cards, false},
        {QuestionKind::Matching, false},
        {QuestionKind::FillInTheBlank, false},
        {QuestionKind::ListOrder, false},
        {QuestionKind::ListWords, false},
        {QuestionKind::KnowDefinition, false},
        {QuestionKind::KnowTerm, false},
        {QuestionKind::AllTypes, true},
        {QuestionKind::Test, true},
        {QuestionKind::Essay, false},
        {QuestionKind::None, false},
});
constexpr bool HoldsSections(QuestionKind kind) { return ValueOf(SectionsKinds, kind); }
constexpr bool HoldsSections(StudyType type) { return HoldsSections(KindOf(type)); }

// Whether the sections of a study of the kind carry points: shown beside the
// task, written by its editor, counted in the score and the study list.
inline constexpr KindColumn<bool> SectionPointsKinds = MakeKindColumn<bool>({
        {QuestionKind::MultipleChoice, false},
        {QuestionKind::Equals, false},
        {QuestionKind::TrueFalse, false},
        {QuestionKind::QuestionAnswer, false},
        {QuestionKind::Cards, false},
        {QuestionKind::Matching, false},
        {QuestionKind::FillInTheBlank, false},
        {QuestionKind::ListOrder, false},
        {QuestionKind::ListWords, false},
        {QuestionKind::KnowDefinition, false},
        {QuestionKind::KnowTerm, false},
        {QuestionKind::AllTypes, false},
        {QuestionKind::Test, true},
        {QuestionKind::Essay, false},
        {QuestionKind::None, false},
});
constexpr bool HasSectionPoints(QuestionKind kind) { return ValueOf(SectionPointsKinds, kind); }
constexpr bool HasSectionPoints(StudyType type) { return HasSectionPoints(KindOf(type)); }

// Points belong to sections: a kind with points holds sections.
constexpr bool PointsOnlyWithSections()
{
    for (int code = 0; code < QuestionKindCount; ++code) {
        const auto kind = static_cast<QuestionKind>(code);
        if (HasSectionPoints(kind) && !HoldsSections(kind)) return false;
    }
    return true;
}
static_assert(PointsOnlyWithSections(), "only a study of sections has points per section");

}  // namespace quiz
