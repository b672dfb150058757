// The texts of a "Multiple Choice" question's choices, as the answer status
// window, the result pictures and the results document list them.
#pragma once

#include <cstdint>
#include <string>

#include "studyfile/study_table.h"

namespace quiz {

// The choices of the question held in `row` (a QuestionRow or a "Multiple
// Choice" section): its choiceCount, kept within 0 .. MaxChoices.
int ChoiceCount(const TextTable& table, int row);

// Whether choice j (from 1) is a correct one: its choiceState has the bit of value 2.
bool IsCorrectChoice(const TextTable& table, int row, int choice);

// The texts of the correct choices, in choice order, joined by ", "; the
// empty text when none is correct.
std::string CorrectChoiceTexts(const TextTable& table, int row);

// The texts of the choices that a ChosenMask names, in choice order, joined by
// ", "; the empty text when it names none of the question's choices.
std::string ChosenChoiceTexts(const TextTable& table, int row, std::uint64_t mask);

}  // namespace quiz
