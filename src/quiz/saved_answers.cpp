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
        if (column >= 0) table.SetText(place->row, column, NothingGiven(place->kind));
    }
}

void RunAnswers::Record(const std::vector<StoredCell>& cells)
{
    for (const StoredCell& cell : cells)
        cells_.insert_or_assign({cell.row, cell.column}, cell.text);
}

std::optional<std::string> RunAnswers::Of(const QuestionPlace& place) const
{
    const auto it = cells_.find({place.row, GivenAnswerColumn(place)});
    if (it == cells_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ShownAnswer(const TextTable& study, const QuestionPlace& place, const RunAnswers& run,
                                       bool savedLoaded)
{
    if (std::optional<std::string> given = run.Of(place)) return given;
    if (savedLoaded) return std::string{GivenAnswer(study, place)};
    return std::nullopt;
}

TextTable AnsweredByRun(const TextTable& study, const RunAnswers& run, bool savedLoaded)
{
    TextTable answered = study;
    if (!savedLoaded) ClearSavedAnswers(answered);
    for (const auto& [cell, text] : run.cells_)
        answered.SetText(cell.first, cell.second, text);
    return answered;
}

}  // namespace quiz
