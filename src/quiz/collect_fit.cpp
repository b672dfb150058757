#include "quiz/collect_fit.h"

#include "quiz/section_kinds.h"

#include <algorithm>

namespace quiz {

namespace {

using K = QuestionKind;

constexpr unsigned Bit(StudyType type) { return 1u << static_cast<unsigned>(type); }

// The targets a question of two texts always fits, beside the mixed ones.
constexpr unsigned PairTargets =
        Bit(StudyType::Cards) | Bit(StudyType::QuestionAnswer) | Bit(StudyType::Equals) | Bit(StudyType::Matching);
constexpr unsigned MixedTargets = Bit(StudyType::AllTypes) | Bit(StudyType::Test);
constexpr unsigned General = PairTargets | MixedTargets;
constexpr unsigned Lists = Bit(StudyType::ListOrder) | Bit(StudyType::ListWords);
constexpr unsigned Terms = Bit(StudyType::KnowDefinition) | Bit(StudyType::KnowTerm);

// clang-format off
constexpr KindColumn<unsigned> Targets = MakeKindColumn<unsigned>({
    {K::MultipleChoice, General | Bit(StudyType::MultipleChoice)},
    {K::Equals,         General},
    // A statement becomes a question of two choices; a choice question never a statement.
    {K::TrueFalse,      General | Bit(StudyType::MultipleChoice) | Bit(StudyType::TrueFalse)},
    {K::QuestionAnswer, General},
    // Cards stay cards or pairs: the mixed targets have no section of cards.
    {K::Cards,          PairTargets},
    {K::Matching,       General},
    {K::FillInTheBlank, General | Bit(StudyType::FillInTheBlank)},
    {K::ListOrder,      General | Lists},
    {K::ListWords,      General | Lists},
    {K::KnowDefinition, General | Terms},
    {K::KnowTerm,       General | Terms},
    {K::AllTypes,       0u},
    {K::Test,           0u},
    // An essay word has no second text to pair it with.
    {K::Essay,          MixedTargets},
    {K::None,           0u},
});
// clang-format on

}  // namespace

bool CollectTargetTakes(StudyType target, QuestionKind kind)
{
    const int code = static_cast<int>(kind);
    if (code < 0 || code >= QuestionKindCount) return false;
    return (ValueOf(Targets, kind) & Bit(target)) != 0;
}

bool IsGeneralCollectTarget(StudyType target) { return (General & Bit(target)) != 0; }

bool CollectTargetOffers(StudyType target, QuestionKind studyKind, std::span<const QuestionKind> questionKinds)
{
    if (!HoldsSections(studyKind)) return CollectTargetTakes(target, studyKind);
    if (IsGeneralCollectTarget(target)) return true;
    return std::any_of(questionKinds.begin(), questionKinds.end(),
                       [&](QuestionKind kind) { return CollectTargetTakes(target, kind); });
}

}  // namespace quiz
