/*
 * Empties or removes whole rows of a TextTable by copying cell by cell; a removal shifts each
 * later row up and then drops the last row, so the column count never changes.
 */
#include "editor/table_rows.h"

#include <string>

namespace editor {

void ClearTableRow(TextTable& table, int row)
{
    for (int column = 0; column < table.ColumnCount(); ++column) {
        if (!table.Text(row, column).empty()) table.SetText(row, column, std::string_view{});
    }
}

void RemoveTableRow(TextTable& table, int row)
{
    // A row outside the table leaves it untouched; cells already equal are not written again.
    if (row < 0 || row >= table.RowCount()) return;
    for (int to = row; to + 1 < table.RowCount(); ++to) {
        for (int column = 0; column < table.ColumnCount(); ++column) {
            const std::string text{table.Text(to + 1, column)};
            if (text != table.Text(to, column)) table.SetText(to, column, text);
        }
    }
    table.ResizeRows(table.RowCount() - 1);
}

}  // namespace editor
