// The answers of a study as a whole: those it keeps from its last run, and
// those one run has given.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "quiz/answer_storing.h"
#include "studyfile/study_table.h"

namespace quiz {

// Gives every question of the study in `table` the `givenAnswer` that means
// nothing was given for its kind: "0" for a choice question, "2" for a
// statement, "-1" for a matching or a place in a list, the empty text for the
// rest (a sentence with blanks included, which reads as unanswered too).
// Questions of kinds that keep no answer (cards, sections without a type) are
// left alone. Nothing happens for a table of no known study type.
void ClearSavedAnswers(TextTable& table);

// The answers one run has stored, question by question, in the form the study
// keeps them. A run records every answer the user leaves, whether or not the
// study keeps its latest answers, so that nothing given in the run is lost by
// moving on: a question drawn again shows it, and the run's overview and
// score read it.
class RunAnswers {
public:
    // The cells one store wrote; a later answer to a question replaces the
    // earlier one.
    void Record(const std::vector<StoredCell>& cells);
    // The answer the run stored for the question, none when it stored none.
    std::optional<std::string> Of(const QuestionPlace& place) const;
    void Clear() { cells_.clear(); }

private:
    friend TextTable AnsweredByRun(const TextTable& study, const RunAnswers& run, bool savedLoaded);
    std::map<std::pair<int, int>, std::string> cells_;  // (row, column) of a givenAnswer
};

// The answer a drawing of the question puts into its controls: the one the
// run stored, else the study's saved one when the run loaded the saved
// answers; none when neither is to be shown.
std::optional<std::string> ShownAnswer(const TextTable& study, const QuestionPlace& place, const RunAnswers& run,
                                       bool savedLoaded);

// The study as the run answered it, for the run's overview and score: a copy
// of `study` in which every question answered in the run holds the run's
// answer, and every other question the study's saved answer when the run
// loaded the saved answers, else the answer of nothing given.
TextTable AnsweredByRun(const TextTable& study, const RunAnswers& run, bool savedLoaded);

}  // namespace quiz
