// Reading and rearranging the rows of list controls: the study list of the
// main window, or any list laid out like it (the collect window has its own),
// and the entry lists of the editors.
#pragma once

#include <string>
#include <vector>

namespace app {

// One row of a study list: the study's name (column 0) and its type name (column 1).
struct StudyRow {
    std::string name;
    std::string typeName;
    bool selected = false;
    friend bool operator==(const StudyRow&, const StudyRow&) = default;
};

// Every row of the study list `list`, from the top.
std::vector<StudyRow> StudyListRows(int list);

// The rows of `list` that are selected, from the top.
std::vector<int> SelectedRows(int list);

// The names of the selected studies of `list` (the main window's StudyList
// unless given), from the top.
std::vector<std::string> SelectedStudyNames(int list);
std::vector<std::string> SelectedStudyNames();

// Moves row `row` of `list` one place up (step -1) or down (step +1) by
// exchanging it with its neighbour: their cells (all columns, or only
// `onlyColumn` where numbering labels stay in place), their attached
// integers and their check marks. The moved row ends up selected alone; at
// either end nothing moves and `row` is selected alone. Returns the row's new
// index, -1 when `row` is not a row of the list.
int MoveListRow(int list, int row, int step, int onlyColumn = -1);

}  // namespace app
