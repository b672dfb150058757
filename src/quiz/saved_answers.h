// The answers of a study as a whole: those it keeps from its last run, and
// those one run counts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quiz/answer_storing.h"
#include "quiz/stored_answer.h"
#include "studyfile/study_table.h"

namespace quiz {

// Gives every question of the study in `table` the `givenAnswer` that means
// nothing was given for its kind: "0" for a choice question, "2" for a
// statement, "-1" for a matching or a place in a list, the empty text for the
// rest (a sentence with blanks included, which reads as unanswered too).
// Questions of kinds that keep no answer (cards, sections without a type) are
// left alone. Nothing happens for a table of no known study type.
void ClearSavedAnswers(TextTable& table);

// The run's record of answers: the one account of what a run counts as
// answered. The start of the run, Previous, Next and Go, Finish, the overview
// of answers, the score and the page drawn again all read it, question by
// question, in the form the study keeps its answers.
//
// A run starts with the study's saved answers when the user loaded them, and
// also when the study may not go back to answered questions (its saved answers
// are final then: the run starts after them and may not return to them); else
// with none. Every answer the user leaves is recorded, whether or not the
// study keeps its latest answers, so nothing given in the run is lost by
// moving on.
class RunAnswers {
public:
    // The answers a run of `study` starts with.
    static RunAnswers AtStart(const TextTable& study, bool savedLoaded, bool cantGoBack);

    // The cells one store wrote; a later answer to a question replaces the
    // earlier one.
    void Record(const std::vector<StoredCell>& cells);
    // The answer the run counts for the question, none when it has none.
    std::optional<StoredAnswer> Of(const QuestionPlace& place) const;
    // The run's answered test: whether the question has an answer in the
    // run's record that gives something.
    bool Answered(const QuestionPlace& place) const;
    void Clear() { cells_.clear(); }

private:
    friend void PutRunAnswers(TextTable& study, const RunAnswers& run);
    std::map<std::pair<int, int>, std::string> cells_;  // (row, column) of a givenAnswer
};

// Gives every question of `study` that keeps an answer the run's answer, or
// the answer of nothing given where the run has none, so that the study's
// saved answers say what the run said. A run that started with the saved
// answers (loaded, or final) leaves those it did not answer again as they are.
void PutRunAnswers(TextTable& study, const RunAnswers& run);

// The study as the run answered it, for the run's overview and score: a copy
// of `study` with the run's answers put in (PutRunAnswers).
TextTable AnsweredByRun(const TextTable& study, const RunAnswers& run);

}  // namespace quiz
