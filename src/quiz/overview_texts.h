// The texts of a row of the overview of answers: whether the question has an
// answer stored, the question as asked and the answer given.
#pragma once

#include <optional>
#include <string>

#include "quiz/positions.h"

namespace quiz {

struct OverviewTexts {
    bool answered = false;
    std::string question;
    std::string answer;  // "-" when nothing was given
};

// The row of the question at `place`. None for a question with nothing to show
// (a section without a type): its row shows only its number. A study without
// result rows ("Cards") has no rows at all (ResultRowKinds).
// `trueWord` is the current language's "True"; "False" is the same in every
// language.
std::optional<OverviewTexts> OverviewRowTexts(const TextTable& table, const QuestionPlace& place,
                                              const std::string& trueWord);

}  // namespace quiz
