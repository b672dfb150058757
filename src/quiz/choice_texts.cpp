/*
 * Reads a choice question's row to count its choices, test which are correct and join the texts of
 * the correct or chosen choices.
 */
#include "quiz/choice_texts.h"

#include <algorithm>

#include "quiz/stored_answer.h"

namespace quiz {

namespace {

// Walks choices 1 to ChoiceCount, keeping those `picked` accepts; picking 1 and 3 of A, B, C gives
// "A, C", with no separator before the first.
template <typename Picked>
std::string JoinedChoices(const TextTable& table, int row, Picked picked)
{
    std::string joined;
    bool first = true;
    for (int j = 1; j <= ChoiceCount(table, row); ++j) {
        if (!picked(j)) continue;
        if (!first) joined += ", ";
        joined += table.Text(row, FieldIndex(j, QuestionRow::choiceText));
        first = false;
    }
    return joined;
}

}  // namespace

int ChoiceCount(const TextTable& table, int row)
{
    // A negative stored count gives 0 choices.
    return static_cast<int>(std::clamp<std::int64_t>(table.Number(row, QuestionRow::choiceCount), 0, MaxChoices));
}

bool IsCorrectChoice(const TextTable& table, int row, int choice)
{
    return IsChecked(table.Number(row, FieldIndex(choice, QuestionRow::choiceState)));
}

std::string CorrectChoiceTexts(const TextTable& table, int row)
{
    return JoinedChoices(table, row, [&](int j) { return IsCorrectChoice(table, row, j); });
}

std::string ChosenChoiceTexts(const TextTable& table, int row, std::uint64_t mask)
{
    return JoinedChoices(table, row, [&](int j) { return IsChosen(mask, j); });
}

}  // namespace quiz
