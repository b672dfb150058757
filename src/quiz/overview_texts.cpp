#include "quiz/overview_texts.h"

#include "quiz/result_texts.h"
#include "quiz/unanswered.h"

namespace quiz {

namespace {

// Kinds whose questions the overview lists with their texts. Answers are never
// stored for the others, so their rows carry nothing but the number.
constexpr KindColumn<bool> OverviewKinds = MakeKindColumn<bool>({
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
    {QuestionKind::AllTypes, false},
    {QuestionKind::Test, false},
    {QuestionKind::Essay, true},
    {QuestionKind::None, false},
});

}  // namespace

std::optional<OverviewTexts> OverviewRowTexts(const TextTable& table, const QuestionPlace& place,
                                              const std::string& trueWord)
{
    if (!ValueOf(OverviewKinds, place.kind)) return std::nullopt;
    // The score window's pictures show a question and its answer the same way;
    // the overview only puts "-" for every question that counts as unanswered.
    PictureTexts texts = ResultPictureTexts(table, place, trueWord);
    OverviewTexts row;
    row.answered = !IsUnanswered(table, place);
    row.question = std::move(texts.question.text);
    row.answer = row.answered ? std::move(texts.answer.text) : std::string("-");
    return row;
}

}  // namespace quiz
