/*
 * Applies the row rules to plain EntryRow vectors: the picture column's text, the selection test,
 * removal of selected rows and one-step moves. Deleting and moving change the vector in place and
 * return what the caller needs to update its list control: a count, or the index to select.
 */
#include "editor/entry_list.h"

#include "ui/controls.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <algorithm>
#include <utility>

namespace editor {

std::string ImageColumnText(const PictureState& picture)
{
    switch (picture.kind) {
    case PictureState::Kind::Path: return picture.path;
    case PictureState::Kind::Slot: return ui::Text(ui::TextYes);  // held in memory, at no path
    case PictureState::Kind::None: break;
    }
    return ui::Text(ui::TextNone);
}

bool RowSelected(const EntryRow& row) { return (row.state & ui::ItemSelected) != 0; }

int DeleteSelectedRows(std::vector<EntryRow>& rows)
{
    int removed = 0;
    // Walking from the end keeps the indices of rows not yet visited valid after each erase. For
    // rows {selected, selected, kept}, index 1 and then index 0 are erased, and the function
    // returns 2.
    for (auto i = rows.size(); i-- > 0;) {
        if (RowSelected(rows[i])) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
        }
    }
    return removed;
}

int MoveRow(std::vector<EntryRow>& rows, int index, int step, MoveScope scope, int firstMovedColumn)
{
    const int count = static_cast<int>(rows.size());
    const int other = index + step;
    if (count < 2 || index < 0 || index >= count || other < 0 || other >= count) return index;
    EntryRow& a = rows[static_cast<std::size_t>(index)];
    EntryRow& b = rows[static_cast<std::size_t>(other)];
    if (scope == MoveScope::WholeRows) {
        std::swap(a.texts, b.texts);
        std::swap(a.picture, b.picture);
        // The check travels with its row; the selection goes with the moved row below.
        const int checkA = a.state & ui::ItemChecked;
        a.state = (a.state & ~ui::ItemChecked) | (b.state & ui::ItemChecked);
        b.state = (b.state & ~ui::ItemChecked) | checkA;
    } else {
        // TextsOnly first pads the shorter row with empty texts so every column can swap, and a
        // negative firstMovedColumn counts as 0. For rows of 2 and 3 texts with column 1, columns
        // 1 and 2 swap.
        const std::size_t columns = std::max(a.texts.size(), b.texts.size());
        a.texts.resize(columns);
        b.texts.resize(columns);
        for (std::size_t c = static_cast<std::size_t>(std::max(firstMovedColumn, 0)); c < columns; ++c)
            std::swap(a.texts[c], b.texts[c]);
    }
    return other;
}

}  // namespace editor
