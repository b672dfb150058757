// The study list of the main window: filling it from the study files in
// "Data", and sorting it by a column.
#pragma once

#include "app/main_window.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

inline constexpr int StudyListColumns = 7;
using StudyListCells = std::array<std::string, StudyListColumns>;

// The cells of a study's row, from the first bytes of its file (at least its
// whole head): name, type, questions, password, study count, total points and
// the day it was created or edited. Nothing when the file is not a study
// (IsStudyFileStart: its first byte is not 210..230). A damaged study still
// has its row, with the cells its file does not hold whole left empty: the
// fields beyond a head cut short, every cell but the name of a study whose
// type is unknown or missing (nothing after its type byte can be read), the
// total points of a "Test" whose body lacks them.
std::optional<StudyListCells> StudyListCellsFromBytes(std::span<const std::uint8_t> bytes,
                                                      const std::string& studyName);

// The same read from the study file at `path`; nothing when it cannot be read.
std::optional<StudyListCells> ReadStudyListCells(const std::string& path, const std::string& studyName);

// Empties `list` (the main window's StudyList, or a study list of another
// window) and adds one row per finished study in "Data", in the folder's
// order, then shows the total (ShowStudyTotal). A file that cannot be read or
// is not a study gets no row; a damaged study gets one. When "Data" cannot be listed the rows stay
// as they were. Leaves no row selected.
void RefreshStudyList(int list = StudyList);

// The same in two steps. The first reads the files of `folder` ("Data") and
// gives the rows, each row's cells joined by line feeds, or nothing when the
// folder cannot be listed; it touches no window and no global of the program,
// so start-up runs it on a thread of its own while it builds the main window.
// It reads the files in `parts` parts of about equal numbers of files, each
// but the first on a thread of its own (0: as many as StudyListReadParts
// says); the rows are the same for every number of parts. The second puts
// such rows into `list` and shows the total.
std::optional<std::vector<std::string>> ReadStudyListRows(const std::string& folder, std::size_t parts = 0);
// How many parts ReadStudyListRows reads `files` study files in: one below
// 2,000 files, then one for each 1,000, at most four.
std::size_t StudyListReadParts(std::size_t files);
void FillStudyList(int list, const std::optional<std::vector<std::string>>& rows);

// Hides `list` while its rows are rebuilt, and shows it again with the
// keyboard focus it had (hiding a control takes its focus away).
class StudyListHiddenWhileBusy {
public:
    explicit StudyListHiddenWhileBusy(int list = StudyList);
    ~StudyListHiddenWhileBusy();
    StudyListHiddenWhileBusy(const StudyListHiddenWhileBusy&) = delete;
    StudyListHiddenWhileBusy& operator=(const StudyListHiddenWhileBusy&) = delete;

private:
    int list_;
    bool hadFocus_;
};

// Writes "Total: " and the number of rows of StudyList into StudyTotalLabel.
// Only the main window's list has a total: for another list nothing is written.
void ShowStudyTotal(int list = StudyList);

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
