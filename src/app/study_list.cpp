#include "app/study_list.h"

#include "app/language_texts.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "quiz/section_kinds.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "studyfile/study_table.h"
#include "text/study_list_sort.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/text_ops.h"

#include <algorithm>
#include <functional>
#include <future>
#include <iterator>
#include <span>
#include <vector>

namespace app {

namespace {

constexpr int64_t SecondsPerDay = 86400;

// The cells of the file open in `file`, read through its head into `room`.
std::optional<StudyListCells> ReadCells(ui::FileReader& file, const std::string& studyName, StudyHeadBuffer& room)
{
    const auto bytes = ReadStudyHeadBytes(file, room);
    if (!bytes) return std::nullopt;
    return StudyListCellsFromBytes(*bytes, studyName);
}

std::string JoinCells(const StudyListCells& cells)
{
    std::string text;
    std::size_t bytes = StudyListColumns - 1;
    for (const std::string& cell : cells)
        bytes += cell.size();
    text.reserve(bytes);
    for (int column = 0; column < StudyListColumns; ++column) {
        if (column > 0) text += '\n';
        text += cells[static_cast<size_t>(column)];
    }
    return text;
}

StudyListRowCells ReadRowCells(int row)
{
    StudyListRowCells cells;
    for (int column = 0; column < StudyListColumns; ++column) {
        cells[static_cast<size_t>(column)] = ui::GetItemText(StudyList, row, column);
    }
    return cells;
}

// The arrow keys go on from the first selected study, wherever the sort put
// it, and the list shows it.
void KeyboardFollowsSelection()
{
    const int first = ui::GetState(StudyList);
    if (first >= 0) ui::ShowKeyboardRow(StudyList, first);
}

void SortStudyList(int column, bool descending)
{
    if (column < 0 || column >= StudyListColumns) return;
    const int rowCount = ui::CountItems(StudyList);
    if (rowCount <= 0) return;

    std::vector<StudyListRowCells> cells;
    std::vector<StudyListRow> rows;
    std::vector<int> selected;
    std::vector<int> data;
    rows.reserve(static_cast<size_t>(rowCount));
    for (int row = 0; row < rowCount; ++row) {
        cells.push_back(ReadRowCells(row));
        rows.push_back(StudyListRowFromCells(cells.back()));
        selected.push_back(ui::GetItemState(StudyList, row) & ui::ItemSelected);
        data.push_back(ui::GetItemData(StudyList, row));
    }
    const std::vector<int> order = StudyListSortOrder(rows, column, descending);

    // The selection moves with its studies, so that a command given after the
    // sort acts on the studies the user chose, not on whatever now shows in
    // their old places.
    ui::SetState(StudyList, -1);
    for (int row = 0; row < rowCount; ++row) {
        const size_t from = static_cast<size_t>(order[static_cast<size_t>(row)]);
        // The cells move as they were read: an empty cell of a damaged study
        // stays empty rather than becoming a number.
        for (int c = 0; c < StudyListColumns; ++c) {
            ui::SetItemText(StudyList, row, cells[from][static_cast<size_t>(c)], c);
        }
        ui::SetItemData(StudyList, row, data[from]);
    }
    for (int row = 0; row < rowCount; ++row) {
        if (selected[static_cast<size_t>(order[static_cast<size_t>(row)])]) {
            ui::SetItemState(StudyList, row, ui::ItemSelected);
        }
    }
    KeyboardFollowsSelection();
}

}  // namespace

namespace {

// The cells of a study whose first `bytes` bytes gave `head`.
StudyListCells CellsOfHead(const StudyHead& head, std::size_t bytes, const std::string& studyName)
{
    // A damaged study is listed all the same, with only the fields its file
    // holds whole, so that it can be renamed or deleted like any other.
    StudyListCells cells{studyName};
    const FileHeader& h = head.header;
    const auto holds = [bytes](std::size_t end) { return bytes >= end; };
    const std::optional<StudyType> type = holds(HeaderFieldEnd::studyType) ? head.Type() : std::nullopt;
    // Without a type the layout of the bytes after it is unknown: what they
    // would give is no study's count or date.
    if (!type) return cells;
    cells[1] = StudyTypeName(*type);
    if (holds(HeaderFieldEnd::questionCount)) cells[2] = ui::Str(h.questionCount);
    if (holds(HeaderFieldEnd::passwordFlag)) cells[3] = ui::Text(h.hasPassword ? ui::TextYes : ui::TextNone);
    if (holds(HeaderFieldEnd::timesStudied)) cells[4] = ui::Str(h.timesStudied);
    if (!quiz::HasSectionPoints(*type)) {
        cells[5] = "0";
    } else if (head.complete && holds(head.bodyOffset + StudyHeadBodyFields)) {
        cells[5] = ui::Str(head.totalPoints);
    }
    if (holds(HeaderFieldEnd::editedDay)) cells[6] = ui::FormatDate("%dd/%mm/%yyyy", h.editedDay * SecondsPerDay);
    return cells;
}

}  // namespace

std::optional<StudyListCells> StudyListCellsFromBytes(std::span<const std::uint8_t> bytes, const std::string& studyName)
{
    if (!IsStudyFileStart(bytes)) return std::nullopt;
    return CellsOfHead(ParseStudyHead(bytes), bytes.size(), studyName);
}

std::optional<StudyListCells> ReadStudyListCells(const std::string& path, const std::string& studyName)
{
    ui::FileReader file(path);
    StudyHeadBuffer room;
    return ReadCells(file, studyName, room);
}

StudyListHiddenWhileBusy::StudyListHiddenWhileBusy(int list)
    : list_(list), hadFocus_(ui::FocusedControlIn(ui::ControlWindow(list)) == list)
{
    ui::HideControl(list_);
}

StudyListHiddenWhileBusy::~StudyListHiddenWhileBusy()
{
    ui::ShowControl(list_);
    if (hadFocus_) ui::SetFocus(list_);
}

void ShowStudyTotal(int list)
{
    if (list != StudyList) return;
    ui::SetText(StudyTotalLabel, ui::Text(Txt::StudiesTotal) + ui::Str(ui::CountItems(StudyList)));
}

namespace {

bool HasControlCharacter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// A long list is read in parts, each on a thread of its own: nearly all of a
// study's cost is the system's work of opening, reading and closing its file,
// which threads do side by side. But a thread costs more CPU than it saves
// wall time on a short list: measured (bench/, BM_ReadStudyListRowsInParts),
// 1,000 studies are read as fast on one thread as on two to four, each extra
// thread adding half again of the CPU time, while from 2,000 studies a part
// of 1,000 or more shortens the wait (2,000: a fifth; 10,000: half in four).
constexpr std::size_t FilesPerPart = 1000;
constexpr std::size_t MostParts = 4;

// What a study file's first part must be for its head to be read from the
// first bytes that the folder reads of each file.
static_assert(std::tuple_size_v<decltype(StudyHeadBuffer::first)> == ui::FileStartBytes);

// The rows of the studies `names` of the folder `data`, in their order. The
// folder reads the start of each file, which holds the whole head of nearly
// every study: as ReadStudyHeadBytes reads a first part and parses the head
// in it, a start that holds the head, or the whole file, is parsed once
// here; a longer head is read again from its file, in parts as long as it.
std::vector<std::string> ReadRows(const ui::Folder& data, std::span<const std::string> names)
{
    std::vector<std::string> rows;
    rows.reserve(names.size());
    StudyHeadBuffer room;
    data.ReadStarts(names, [&](std::size_t i, ui::Folder::FileStart start) {
        if (!start || !IsStudyFileStart(*start)) return;
        const std::string& fileName = names[i];
        // The name ends in ".qzm", four bytes that are four characters
        // whatever precedes them (no byte of a longer character is below 0x80).
        const std::string studyName = fileName.substr(0, fileName.size() - 4);
        const StudyHead head = ParseStudyHead(*start);
        if (start->size() < ui::FileStartBytes ||
            (head.complete && head.bodyOffset + StudyHeadBodyFields <= start->size())) {
            rows.push_back(JoinCells(CellsOfHead(head, start->size(), studyName)));
            return;
        }
        ui::FileReader file = data.Open(fileName);
        if (const auto cells = ReadCells(file, studyName, room)) rows.push_back(JoinCells(*cells));
    });
    return rows;
}

}  // namespace

std::size_t StudyListReadParts(std::size_t files)
{
    return std::clamp<std::size_t>(files / FilesPerPart, 1, MostParts);
}

namespace {

// The rows of the files `names` of `data`, in `parts` parts.
std::vector<std::string> ReadRowsInParts(const ui::Folder& data, std::span<const std::string> all, std::size_t parts)
{
    parts = std::clamp<std::size_t>(parts, 1, std::max<std::size_t>(all.size(), 1));
    const auto part = [&all, parts](std::size_t k) {
        const std::size_t begin = all.size() * k / parts;
        return all.subspan(begin, all.size() * (k + 1) / parts - begin);
    };
    // Where no thread can be started, a part is read when its rows are wanted.
    std::vector<std::future<std::vector<std::string>>> later;
    for (std::size_t k = 1; k < parts; ++k)
        later.push_back(std::async(std::launch::async | std::launch::deferred, ReadRows, std::cref(data), part(k)));
    std::vector<std::string> rows = ReadRows(data, part(0));
    rows.reserve(all.size());
    for (auto& rest : later) {
        std::vector<std::string> more = rest.get();
        rows.insert(rows.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return rows;
}

// The names of the study files of `data`, or nothing when it cannot be listed.
std::optional<std::vector<std::string>> StudyFileNames(const ui::Folder& data)
{
    std::vector<std::string> names;
    // Only regular files can be studies: a pipe or a device of the name is never read.
    if (!data.List("*.qzm", names, ui::EntryKind::RegularFiles)) return std::nullopt;
    // A row's cells travel joined by line feeds, so a name holding a control
    // character (possible on Linux) would split into wrong cells: it is not read.
    std::erase_if(names, HasControlCharacter);
    return names;
}

}  // namespace

std::optional<std::vector<std::string>> ReadStudyListRows(const std::string& folder, std::size_t parts)
{
    // The folder is opened once, and each study by its name in it: no path
    // looked up, and one read of its head for nearly every study.
    const ui::Folder data(folder);
    const auto names = StudyFileNames(data);
    if (!names) return std::nullopt;
    return ReadRowsInParts(data, *names, parts == 0 ? StudyListReadParts(names->size()) : parts);
}

void FillStudyList(int list, const std::optional<std::vector<std::string>>& rows)
{
    if (rows) {
        const StudyListHiddenWhileBusy hidden(list);
        ui::ClearItems(list);
        ui::AddListRows(list, *rows);
    }
    ShowStudyTotal(list);
}

void RefreshStudyList(int list) { FillStudyList(list, ReadStudyListRows(StudyFolder)); }

void SortStudyListAscending(int column) { SortStudyList(column, false); }

void SortStudyListDescending(int column) { SortStudyList(column, true); }

void SortStudyListByHeader(int column)
{
    if (gSortDescending == 0) {
        gSortDescending = 1;
        SortStudyListDescending(column);
    } else {
        gSortDescending = 0;
        SortStudyListAscending(column);
    }
}

}  // namespace app
