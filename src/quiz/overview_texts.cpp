#include "quiz/overview_texts.h"

#include "quiz/result_texts.h"
#include "quiz/unanswered.h"

namespace quiz {

std::optional<OverviewTexts> OverviewRowTexts(const TextTable& table, const QuestionPlace& place,
                                              const std::string& trueWord)
{
    // Questions without results (a section without a type) show their number alone.
    if (!ValueOf(ResultRowKinds, place.kind)) return std::nullopt;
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
