/*
 * Decides a True/False statement's truth from its parsed truth cell, and turns a truth into the
 * word shown for it.
 */
#include "quiz/statement_truth.h"

#include "quiz/positions.h"

namespace quiz {

bool StatementIsTrue(std::string_view truthCell) { return IsChecked(ParseCellNumber(truthCell)); }

bool StatementIsTrue(const TextTable& table, int row, std::int64_t item)
{
    return StatementIsTrue(ItemText(table, row, item, ItemRow::secondText));
}

std::string TruthWord(bool isTrue, std::string_view trueWord) { return std::string{isTrue ? trueWord : FalseWord}; }

}  // namespace quiz
