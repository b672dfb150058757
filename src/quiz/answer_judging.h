// Judging the answer just given, for the answer status window: the verdict,
// the answer given and the correct answer as texts to show. The answer is
// the one the study window's controls hold, read as a stored answer
// (AnswerInControls), so it is judged as it would be stored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quiz/positions.h"
#include "quiz/stored_answer.h"

namespace quiz {

// One row of the choice list: whether it is checked and its first column's text.
struct ChoiceRowState {
    bool checked = false;
    std::string text;
    friend bool operator==(const ChoiceRowState&, const ChoiceRowState&) = default;
};

// One item row of a page: the text of its field, or the text and the chosen
// entry (from 0, -1 for none) of its drop-down list.
struct ItemControlState {
    std::string text;
    int index = -1;
    friend bool operator==(const ItemControlState&, const ItemControlState&) = default;
};

// The answer controls of the study window as the user left them.
struct AnswerSnapshot {
    std::vector<ChoiceRowState> choices;  // row i is choice i + 1
    std::string answerField;
    bool trueChosen = false;
    bool falseChosen = false;
    std::vector<ItemControlState> items;  // [i - 1]: item row i (a blank of a sentence, or a row of a page)
    std::string essay;                    // the essay editor's text
    friend bool operator==(const AnswerSnapshot&, const AnswerSnapshot&) = default;
};

struct AnswerJudgement {
    bool right = false;
    std::string given;    // "-" when nothing was given
    std::string correct;  // the correct answer
};

// Judges the answer `given` to a question that has one answer ("Multiple
// Choice", the typed answers, "True/False", "Fill in the blank", as study
// types or section types). None for the kinds judged item by item or not at
// all ("Essay", sections without a type, "Cards", the one-page kinds). Texts
// are compared exactly, nothing trimmed. `trueWord` is the current language's
// "True"; "False" is the same in every language.
std::optional<AnswerJudgement> JudgeCurrentAnswer(const TextTable& table, const QuestionPlace& question,
                                                  const StoredAnswer& given, const std::string& trueWord);

struct ItemJudgement {
    bool right = false;
    std::string givenLine;    // its line under "Your answers:"
    std::string correctLine;  // its line under "Correct answers:"
};

// Judges every item row of a one-page section ("Matching", "List - Know
// words", "List - Know order") of a mixed study. `pageNumbers` holds the
// question numbers of the page's positions in order, the first being the
// section's first position; `offset` the numbers taken by the sections before;
// `answers` the answer given in each row of the page, in order. None for a
// section of another kind.
std::optional<std::vector<ItemJudgement>> JudgeItemList(const TextTable& table, int sectionRow, std::int64_t offset,
                                                        const std::vector<int>& pageNumbers,
                                                        const std::vector<StoredAnswer>& answers);

}  // namespace quiz
