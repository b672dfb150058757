// The truth of a "True/False" statement, and the words that name it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "studyfile/study_table.h"

namespace quiz {

// The word for a false statement and for the option that says so. It is the
// same in every language; the word for a true one is the language's "True".
inline constexpr std::string_view FalseWord = "False";

// Whether a statement is true: its truth cell (secondText) holds a check
// state with the checked flag. Anything else, the empty text included, is
// false.
bool StatementIsTrue(std::string_view truthCell);
// The same for the statement of item `item` of `row`.
bool StatementIsTrue(const TextTable& table, int row, std::int64_t item);

// `trueWord` for a true statement, FalseWord for a false one.
std::string TruthWord(bool isTrue, std::string_view trueWord);

}  // namespace quiz
