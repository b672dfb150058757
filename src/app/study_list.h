// The study list of the main window: filling it from the study files in
// "Data", and sorting it by a column.
#pragma once

#include "studyfile/file_header.h"

#include <array>
#include <optional>
#include <string>

namespace app {

inline constexpr int StudyListColumns = 7;
using StudyListCells = std::array<std::string, StudyListColumns>;

// The cells of a study's row: name, type, questions, password, study count,
// total points and the day it was created or edited. Nothing when the head
// shows the file is not a finished study or cannot be one: a first byte
// outside 210..230, an unknown study type, or a head cut short (for a "Test"
// up to and including its total points).
std::optional<StudyListCells> StudyListCellsFromHead(const StudyHead& head, const std::string& studyName);

// Empties StudyList and adds one row per finished study in "Data", in the
// folder's order, then sets StudyTotalLabel. A file that cannot be read or is
// not a sound study gets no row. When "Data" cannot be listed the rows stay as
// they were. Leaves no row selected.
void RefreshStudyList();

// Writes "Total: " and the number of rows of StudyList into StudyTotalLabel.
void ShowStudyTotal();

// Sorts the rows now in StudyList by column 0..6 (any other column sorts
// nothing). The rows stay the same set, and the selection stays on the same
// studies, wherever they move.
void SortStudyListAscending(int column);
void SortStudyListDescending(int column);

// A click on the header of `column` of StudyList while the main window is in
// front: the first click sorts descending, the next ascending, alternately,
// whichever column is clicked.
void SortStudyListByHeader(int column);

}  // namespace app
