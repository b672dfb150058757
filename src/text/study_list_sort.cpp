/*
 * Converts the study list's seven cell texts into typed rows and back, and sorts by one column
 * into a stable order of indices. Text columns compare byte by byte with ASCII capitals folded.
 * Number columns compare as 32-bit values. The edited date compares through a coarse day key,
 * computed once when the row is built from its cells.
 */
#include "text/study_list_sort.h"

#include "ui/text_ops.h"

#include <algorithm>
#include <numeric>

namespace {

std::int32_t CellNumber(const std::string& text) { return static_cast<std::int32_t>(ui::Val(text)); }

// Folds capitals down to lower case, so a character such as "_" (0x5F) sorts before every letter:
// "Z" becomes "z" (0x7A).
unsigned char FoldAsciiUpper(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

int CompareNumbers(std::int32_t a, std::int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// Maps each column to its key's comparison; any other column compares equal.
int CompareByColumn(const StudyListRow& a, const StudyListRow& b, int column)
{
    switch (column) {
    case 0: return CompareStudyListText(a.name, b.name);
    case 1: return CompareStudyListText(a.typeName, b.typeName);
    case 2: return CompareNumbers(a.questionCount, b.questionCount);
    case 3: return CompareStudyListText(a.passwordText, b.passwordText);
    case 4: return CompareNumbers(a.timesStudied, b.timesStudied);
    case 5: return CompareNumbers(a.totalPoints, b.totalPoints);
    case 6: return CompareNumbers(a.editedKey, b.editedKey);
    default: return 0;
    }
}

}  // namespace

StudyListRow StudyListRowFromCells(const StudyListRowCells& cells)
{
    return StudyListRow{
            .name = cells[0],
            .typeName = cells[1],
            .questionCount = CellNumber(cells[2]),
            .passwordText = cells[3],
            .timesStudied = CellNumber(cells[4]),
            .totalPoints = CellNumber(cells[5]),
            .editedText = cells[6],
            .editedKey = EditedDateKey(cells[6]),
    };
}

StudyListRowCells StudyListRowToCells(const StudyListRow& row)
{
    return {row.name,
            row.typeName,
            ui::Str(row.questionCount),
            row.passwordText,
            ui::Str(row.timesStudied),
            ui::Str(row.totalPoints),
            row.editedText};
}

std::int32_t EditedDateKey(const std::string& dateText)
{
    const std::int64_t year = ui::Val(ui::Right(dateText, 4));
    const std::int64_t month = ui::Val(ui::Left(ui::Right(dateText, 7), 2));
    const std::int64_t day = ui::Val(ui::Left(dateText, 2));
    // For "05/03/2024" the key is 2024 * 365 + 3 * 30 + 5 = 738855, worked out in 64 bits and then
    // narrowed.
    return static_cast<std::int32_t>(year * 365 + month * 30 + day);
}

int CompareStudyListText(const std::string& a, const std::string& b)
{
    // UTF-8 bytes compare in the order of their code points, so comparing
    // bytes compares characters by code.
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const unsigned char ca = FoldAsciiUpper(static_cast<unsigned char>(a[i]));
        const unsigned char cb = FoldAsciiUpper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter text comes first.
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::vector<int> StudyListSortOrder(const std::vector<StudyListRow>& rows, int column, bool descending)
{
    std::vector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (column < 0 || column > 6) return order;
    // Descending flips only the test, and equal keys give false both ways, so stable_sort keeps
    // tied rows in their given order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const int c = CompareByColumn(rows[static_cast<size_t>(x)], rows[static_cast<size_t>(y)], column);
        return descending ? c > 0 : c < 0;
    });
    return order;
}
