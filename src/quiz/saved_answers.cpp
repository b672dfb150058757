#include "quiz/saved_answers.h"

#include "quiz/positions.h"
#include "quiz/question_kinds.h"

namespace quiz {

void ClearSavedAnswers(TextTable& table)
{
    const std::optional<QuestionKind> kind = StudyKind(table);
    const std::optional<StudyType> type = kind ? StudyTypeOf(*kind) : std::nullopt;
    if (!type) return;
    const QuestionLocator locator(table, *type);
    for (std::int64_t q = 1; q <= locator.Count(); ++q) {
        const std::optional<QuestionPlace> place = locator.Locate(q);
        if (!place || Kind(place->kind).encoding == AnswerEncoding::NotStored) continue;
        const int column = GivenAnswerColumn(*place);
        // No blanks: a sentence cleared here holds no line at all.
        if (column >= 0) table.SetText(place->row, column, NothingGiven(place->kind, 0));
    }
}

}  // namespace quiz
