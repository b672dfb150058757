// Sorting the rows of the study list by one of its seven columns: the key of
// each column and the order they give. Pure: rows in, order out.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One row of the study list as the sort sees it. The number columns are read
// with the program's integer parse (leading blanks skipped, digits up to the
// first other character, 0 when there are none), as 32-bit numbers.
struct StudyListRow {
    std::string name;            // column 0
    std::string typeName;        // column 1
    std::int32_t questionCount;  // column 2
    std::string passwordText;    // column 3
    std::int32_t timesStudied;   // column 4
    std::int32_t totalPoints;    // column 5
    std::string editedText;      // column 6, "dd/mm/yyyy"
    std::int32_t editedKey;      // year * 365 + month * 30 + day of column 6
};

using StudyListRowCells = std::array<std::string, 7>;

StudyListRow StudyListRowFromCells(const StudyListRowCells& cells);
// The cells written back after a sort: the texts as they were, the number
// columns as their numbers in decimal.
StudyListRowCells StudyListRowToCells(const StudyListRow& row);

// year * 365 + month * 30 + day of a date written "dd/mm/yyyy": the year is
// the last four characters, the month the first two of the last seven, the day
// the first two, each read as a number. Coarse by design: the 31st of a month
// and the 1st of the next share a key.
std::int32_t EditedDateKey(const std::string& dateText);

// Compares two texts character by character by code, with only the letters A
// to Z folded to a to z; an empty text comes first. <0, 0 or >0.
int CompareStudyListText(const std::string& a, const std::string& b);

// The order of the rows sorted by `column` (0..6): entry i is the index of the
// row that goes to position i. Ascending puts the smallest first, descending
// the largest. Rows with equal keys keep their order. A column outside 0..6
// gives the rows in their present order.
std::vector<int> StudyListSortOrder(const std::vector<StudyListRow>& rows, int column, bool descending);
