/*
 * Reads and rearranges the rows of list controls through the ui control calls, by row index and
 * column number. StudyListRows copies every row from the top, and SelectedRows copies the indexes
 * of the selected rows. SelectedStudyNames builds on SelectedRows and reads column 0. MoveListRow
 * exchanges a row with its neighbour cell by cell. It then swaps their attached integers and check
 * marks and leaves the moved row selected alone.
 */
#include "app/list_rows.h"

#include "app/main_window.h"
#include "ui/controls.h"

namespace app {

std::vector<StudyRow> StudyListRows(int list)
{
    std::vector<StudyRow> rows;
    const int count = ui::CountItems(list);
    // A negative count is clamped to zero before the cast, so reserve never gets a huge size_t.
    rows.reserve(static_cast<size_t>(count > 0 ? count : 0));
    for (int row = 0; row < count; ++row) {
        rows.push_back({ui::GetItemText(list, row, 0), ui::GetItemText(list, row, 1),
                        (ui::GetItemState(list, row) & ui::ItemSelected) != 0});
    }
    return rows;
}

std::vector<int> SelectedRows(int list)
{
    std::vector<int> rows;
    // No selection at all is told at once, without reading every row.
    if (ui::GetState(list) < 0) return rows;
    const int count = ui::CountItems(list);
    for (int row = 0; row < count; ++row) {
        if (ui::GetItemState(list, row) & ui::ItemSelected) rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> SelectedStudyNames(int list)
{
    std::vector<std::string> names;
    for (const int row : SelectedRows(list))
        names.push_back(ui::GetItemText(list, row, 0));
    return names;
}

std::vector<std::string> SelectedStudyNames() { return SelectedStudyNames(StudyList); }

int MoveListRow(int list, int row, int step, int onlyColumn)
{
    const int count = ui::CountItems(list);
    if (row < 0 || row >= count) return -1;
    const int other = row + step;
    // A step past either end, or a step of zero, keeps the row where it is and only selects it.
    if (other < 0 || other >= count || other == row) {
        ui::SetState(list, row);
        return row;
    }
    const int columns = ui::CountColumns(list);
    for (int column = 0; column < columns; ++column) {
        // An onlyColumn of -1 swaps every column; an onlyColumn of 2 swaps column 2 alone and
        // leaves the others in place.
        if (onlyColumn >= 0 && column != onlyColumn) continue;
        const std::string text = ui::GetItemText(list, row, column);
        ui::SetItemText(list, row, ui::GetItemText(list, other, column), column);
        ui::SetItemText(list, other, text, column);
    }
    const int data = ui::GetItemData(list, row);
    ui::SetItemData(list, row, ui::GetItemData(list, other));
    ui::SetItemData(list, other, data);

    const int rowChecked = ui::GetItemState(list, row) & ui::ItemChecked;
    const int otherChecked = ui::GetItemState(list, other) & ui::ItemChecked;
    // The selection is cleared before the states are set, so only the moved row ends up selected.
    // Example: row 3 checked and row 4 unchecked, step +1. Row 3 ends unchecked, and row 4 ends
    // checked and selected.
    ui::SetState(list, -1);
    ui::SetItemState(list, row, otherChecked);
    ui::SetItemState(list, other, rowChecked | ui::ItemSelected);
    return other;
}

}  // namespace app
