// The entries of an editor's list as values: each row's texts, its picture and
// its list state, and the rules by which rows are added, deleted and moved.
// The window shows these rows in its list control; the rules know nothing of
// windows, so the panes of the mixed-type editors use them as well.
#pragma once

#include <string>
#include <vector>

namespace editor {

// The picture of an entry, or of the entry being composed: none, a picture
// file chosen in the editor (decoded when it was chosen, and held by the
// editor under its path), or a picture already held as image
// QuestionImageBase + slot.
struct PictureState {
    enum class Kind { None, Path, Slot };
    Kind kind = Kind::None;
    std::string path{};
    int slot = 0;

    static PictureState None() { return {}; }
    static PictureState File(std::string path) { return {Kind::Path, std::move(path), 0}; }
    static PictureState Held(int slot) { return {Kind::Slot, {}, slot}; }
    bool Empty() const { return kind == Kind::None; }
    friend bool operator==(const PictureState&, const PictureState&) = default;
};

// The text of the list's picture column for a picture: "None", "Yes" for a
// held picture, or the file's path.
std::string ImageColumnText(const PictureState& picture);

// One row of an entry list: the texts of its text columns, its picture and its
// list state (ui::ItemSelected | ui::ItemChecked).
struct EntryRow {
    std::vector<std::string> texts{};
    PictureState picture{};
    int state = 0;
    friend bool operator==(const EntryRow&, const EntryRow&) = default;
};

// A row counts as selected when the selection bit of its state is set (a
// check-box row in state 1 or 3).
bool RowSelected(const EntryRow& row);

// Removes every selected row, from the last to the first; returns how many went.
int DeleteSelectedRows(std::vector<EntryRow>& rows);

// What a move exchanges between two rows.
enum class MoveScope {
    WholeRows,  // texts, picture and check state
    TextsOnly,  // the texts of the columns from `firstMovedColumn` on; labels stay in place
};

// Moves row `index` one place up (step -1) or down (step 1): it exchanges what
// the scope says with its neighbour. Nothing moves on the first row up, the
// last row down, an index outside the list or a list of one row. Returns the
// row to select afterwards: the moved row's new place, or `index` unchanged.
int MoveRow(std::vector<EntryRow>& rows, int index, int step, MoveScope scope = MoveScope::WholeRows,
            int firstMovedColumn = 0);

}  // namespace editor
