/*
 * Keeps a study's answers in two forms: the givenAnswer cells of the table, and a RunAnswers map
 * from (row, column) to that cell's text. ForEachStoredAnswer walks the questions of the table's
 * study type that store an answer and hands each cell to a callback; ClearSavedAnswers resets
 * those cells and AtStart copies them into the map. Record updates the map while the run goes on;
 * PutRunAnswers clears the table and writes the map back, and AnsweredByRun does that on a copy.
 */
#include "quiz/saved_answers.h"

#include <functional>

#include "quiz/positions.h"
#include "quiz/question_kinds.h"

namespace quiz {

namespace {

// Calls `visit` with the place and givenAnswer column of every question of
// the study that keeps an answer.
void ForEachStoredAnswer(const TextTable& table, const std::function<void(const QuestionPlace&, int column)>& visit)
{
    const std::optional<QuestionKind> kind = StudyKind(table);
    const std::optional<StudyType> type = kind ? StudyTypeOf(*kind) : std::nullopt;
    // A table whose kind is unknown or maps to no study type visits nothing.
    if (!type) return;
    const QuestionLocator locator(table, *type);
    for (std::int64_t q = 1; q <= locator.Count(); ++q) {
        const std::optional<QuestionPlace> place = locator.Locate(q);
        if (!place || Kind(place->kind).encoding == AnswerEncoding::NotStored) continue;
        const int column = GivenAnswerColumn(*place);
        // A place with no givenAnswer column (negative) is skipped.
        if (column >= 0) visit(*place, column);
    }
}

}  // namespace

void ClearSavedAnswers(TextTable& table)
{
    ForEachStoredAnswer(table, [&table](const QuestionPlace& place, int column) {
        table.SetText(place.row, column, NothingGiven(place.kind));
    });
}

RunAnswers RunAnswers::AtStart(const TextTable& study, bool savedLoaded, bool cantGoBack)
{
    RunAnswers answers;
    // Otherwise the run starts with an empty map.
    if (!savedLoaded && !cantGoBack) return answers;
    ForEachStoredAnswer(study, [&](const QuestionPlace& place, int column) {
        answers.cells_.insert_or_assign({place.row, column}, std::string{study.Text(place.row, column)});
    });
    return answers;
}

void RunAnswers::Record(const std::vector<StoredCell>& cells)
{
    for (const StoredCell& cell : cells)
        cells_.insert_or_assign({cell.row, cell.column}, cell.text);
}

std::optional<StoredAnswer> RunAnswers::Of(const QuestionPlace& place) const
{
    const auto it = cells_.find({place.row, GivenAnswerColumn(place)});
    // Of reads only the map, so a question the map lacks has no answer even when the table holds
    // one.
    if (it == cells_.end()) return std::nullopt;
    return ReadStoredAnswer(place.kind, it->second);
}

bool RunAnswers::Answered(const QuestionPlace& place) const
{
    const std::optional<StoredAnswer> answer = Of(place);
    return answer && answer->Given();
}

void PutRunAnswers(TextTable& study, const RunAnswers& run)
{
    // Clearing first makes every cell the map lacks read as nothing given; the map's cells then
    // overwrite theirs.
    ClearSavedAnswers(study);
    for (const auto& [cell, text] : run.cells_)
        study.SetText(cell.first, cell.second, text);
}

TextTable AnsweredByRun(const TextTable& study, const RunAnswers& run)
{
    TextTable answered = study;
    PutRunAnswers(answered, run);
    return answered;
}

}  // namespace quiz
