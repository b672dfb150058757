#include "studyfile/text_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

#include "ui/text_ops.h"

std::int64_t ParseCellNumber(std::string_view text)
{
    // Numbers are short: the copy stays in the string's own room.
    return ui::Val(std::string{text});
}

namespace {

// Every byte value once, for the views of one-byte texts held in their cells.
constexpr std::array<char, 256> kAllBytes = [] {
    std::array<char, 256> all{};
    for (std::size_t b = 0; b < all.size(); ++b)
        all[b] = static_cast<char>(static_cast<unsigned char>(b));
    return all;
}();

// Below these, dead cells and bytes are left alone: compacting a small table
// would cost more than it frees.
constexpr std::size_t kDeadCellsKept = 256;
constexpr std::size_t kDeadBytesKept = 4096;

// The longest decimal text of a 64-bit number: a sign and 19 digits.
constexpr std::size_t kMostDigits = 20;

}  // namespace

void TextTable::Swap(TextTable& other) noexcept
{
    rows_.Swap(other.rows_);
    cells_.Swap(other.cells_);
    bytes_.Swap(other.bytes_);
    std::swap(deadCells_, other.deadCells_);
    std::swap(deadBytes_, other.deadBytes_);
    std::swap(columnCount_, other.columnCount_);
}

void TextTable::Create(int rowCount, int columnCount)
{
    TextTable fresh;
    fresh.rows_.SetSize(static_cast<std::size_t>(std::max(0, rowCount)));
    std::fill_n(fresh.rows_.Data(), fresh.rows_.Size(), Row{0, 0, 0});
    fresh.columnCount_ = std::max(0, columnCount);
    Swap(fresh);
}

void TextTable::Resize(int rowCount, int columnCount)
{
    const auto rows = static_cast<std::size_t>(std::max(0, rowCount));
    const std::size_t oldRows = rows_.Size();
    for (std::size_t r = rows; r < oldRows; ++r) {
        const Row& row = rows_[r];
        for (std::uint32_t k = 0; k < row.count; ++k)
            DropText(cells_[row.first + k]);
        deadCells_ += row.room;
    }
    rows_.SetSize(rows);
    if (rows > oldRows) std::fill(rows_.Data() + oldRows, rows_.Data() + rows, Row{0, 0, 0});
    columnCount_ = std::max(0, columnCount);
    for (std::size_t r = 0; r < rows_.Size(); ++r) {
        Row& row = rows_[r];
        const std::size_t cut = FindCell(row, columnCount_);
        for (std::size_t k = cut; k < row.count; ++k)
            DropText(cells_[row.first + k]);
        row.count = static_cast<std::uint32_t>(cut);
    }
    CompactIfMostlyDead();
}

void TextTable::Clear() { Create(0, 0); }

std::string_view TextTable::TextOf(const Cell& cell) const
{
    if (cell.length == 1) return {&kAllBytes[cell.offset], 1};
    return {bytes_.Data() + cell.offset, cell.length};
}

std::size_t TextTable::FindCell(const Row& row, int column) const
{
    const Cell* cells = cells_.Data() + row.first;
    const std::size_t n = row.count;
    // Readers fill rows in column order: a column past the last cell is the common case.
    if (n == 0 || cells[n - 1].column < column) return n;
    const auto before = [](const Cell& cell, int c) { return cell.column < c; };
    // A long row (the items of a single-type study) is written and read in
    // column order with its cells spread evenly, so the column tells nearly
    // where its cell lies: search outwards from there in growing steps.
    constexpr std::size_t kShortRow = 32;
    if (n <= kShortRow) return static_cast<std::size_t>(std::lower_bound(cells, cells + n, column, before) - cells);
    const int last = cells[n - 1].column;
    const auto guess =
            static_cast<std::size_t>(static_cast<std::int64_t>(n - 1) * std::max(0, column) / std::max(1, last));
    std::size_t low = guess;
    std::size_t high = guess + 1;
    if (cells[guess].column < column) {
        // The cell lies after the guess: grow high until it passes the column.
        std::size_t step = 1;
        low = guess + 1;
        high = std::min(n, low + step);
        while (high < n && cells[high - 1].column < column) {
            low = high;
            step *= 2;
            high = std::min(n, low + step);
        }
    } else {
        // At or before the guess: grow low down until it lies before the column.
        std::size_t step = 1;
        high = guess + 1;
        low = guess >= step ? guess - step : 0;
        while (low > 0 && cells[low].column >= column) {
            high = low + 1;
            step *= 2;
            low = low >= step ? low - step : 0;
        }
    }
    return static_cast<std::size_t>(std::lower_bound(cells + low, cells + high, column, before) - cells);
}

std::string_view TextTable::Text(int row, int column) const
{
    if (!Contains(row, column)) return {};
    const Row& cells = rows_[static_cast<std::size_t>(row)];
    const std::size_t at = FindCell(cells, column);
    if (at == cells.count) return {};
    const Cell& cell = cells_[cells.first + at];
    if (cell.column != column) return {};
    return TextOf(cell);
}

void TextTable::GrowRow(Row& row, std::size_t more)
{
    if (row.room - row.count >= more) return;
    if (row.count == 0) {
        // An empty row starts again at the end, where it can grow in place.
        deadCells_ += row.room;
        row.first = static_cast<std::uint32_t>(cells_.Size());
        row.room = 0;
    }
    const std::size_t end = cells_.Size();
    if (row.first + row.room == end) {
        // The last run grows in place: a reader filling rows one after the
        // other never moves a cell.
        const std::size_t grow = row.count + more - row.room;
        if (end + grow > kMostIndexed) throw std::length_error("too many cells in a table");
        cells_.ReserveMore(grow);
        cells_.SetSize(end + grow);
        row.room += static_cast<std::uint32_t>(grow);
        return;
    }
    // A run with others behind it moves to the end with room to double.
    const std::size_t room = std::max({std::size_t{4}, std::size_t{row.count} * 2, row.count + more});
    if (end + room > kMostIndexed) throw std::length_error("too many cells in a table");
    cells_.ReserveMore(room);
    cells_.SetSize(end + room);
    std::memcpy(cells_.Data() + end, cells_.Data() + row.first, row.count * sizeof(Cell));
    deadCells_ += row.room;
    row.first = static_cast<std::uint32_t>(end);
    row.room = static_cast<std::uint32_t>(room);
}

void TextTable::DropText(const Cell& cell)
{
    if (cell.length > 1) deadBytes_ += cell.length;
}

void TextTable::EraseCell(Row& row, std::size_t index)
{
    Cell* cells = cells_.Data() + row.first;
    DropText(cells[index]);
    std::memmove(cells + index, cells + index + 1, (row.count - index - 1) * sizeof(Cell));
    --row.count;
}

char* TextTable::GrowTextRoom(std::size_t maxBytes)
{
    if (bytes_.Size() + maxBytes > kMostIndexed) throw std::length_error("too many text bytes in a table");
    bytes_.ReserveMore(maxBytes);
    return bytes_.Data() + bytes_.Size();
}

bool TextTable::KeepText(int row, int column, std::size_t length)
{
    if (!Contains(row, column)) return false;
    Row& cells = rows_[static_cast<std::size_t>(row)];
    // Readers fill rows mostly in column order: a cell after the row's last is found at once.
    const bool last = cells.count == 0 || cells_[cells.first + cells.count - 1].column < column;
    const std::size_t at = last ? cells.count : FindCell(cells, column);
    const bool present = at < cells.count && cells_[cells.first + at].column == column;
    if (present && cells_[cells.first + at].length >= length && length > 1 && cells_[cells.first + at].length > 1) {
        // A text no longer than the one it replaces takes its place.
        Cell& old = cells_[cells.first + at];
        std::memcpy(bytes_.Data() + old.offset, bytes_.Data() + bytes_.Size(), length);
        deadBytes_ += old.length - length;
        old.length = static_cast<std::uint32_t>(length);
    } else {
        const Loose text = KeepLoose(length);
        PlaceCell(cells, at, present, Cell{column, text.Length(), text.Offset()});
    }
    CompactIfMostlyDead();
    return true;
}

void TextTable::PlaceCell(Row& row, std::size_t at, bool present, const Cell& cell)
{
    if (cell.length == 0) {
        // An empty cell is the same as one never written: keep nothing for it.
        if (present) EraseCell(row, at);
    } else if (present) {
        Cell& old = cells_[row.first + at];
        DropText(old);
        old = cell;
    } else {
        if (row.count == row.room) GrowRow(row);
        Cell* run = cells_.Data() + row.first;
        if (at < row.count) std::memmove(run + at + 1, run + at, (row.count - at) * sizeof(Cell));
        run[at] = cell;
        ++row.count;
    }
}

bool TextTable::SetLooseCells(int row, const LooseCell* cells, std::size_t count)
{
    if (row < 0 || row >= RowCount()) return false;
    Row& run = rows_[static_cast<std::size_t>(row)];
    // Columns that rise from after the row's last cell, as a reader meets a
    // fresh row's, are appended as they come.
    if (run.room - run.count < count) GrowRow(run, count);
    Cell* const first = cells_.Data() + run.first + run.count;
    Cell* out = first;
    int previous = run.count == 0 ? -1 : first[-1].column;
    std::size_t k = 0;
    for (; k < count; ++k) {
        const LooseCell& cell = cells[k];
        if (cell.column <= previous || cell.column >= columnCount_) break;
        previous = cell.column;
        *out = Cell{cell.column, cell.text.Length(), cell.text.Offset()};
        out += cell.text.Empty() ? 0 : 1;
    }
    if (k == count) {
        run.count += static_cast<std::uint32_t>(out - first);
        return true;
    }
    // Else each cell is placed where it belongs.
    for (std::size_t i = 0; i < count; ++i) {
        const LooseCell& cell = cells[i];
        if (!Contains(row, cell.column)) continue;
        const Cell placed{cell.column, cell.text.Length(), cell.text.Offset()};
        const std::size_t at = FindCell(run, cell.column);
        PlaceCell(run, at, at < run.count && cells_[run.first + at].column == cell.column, placed);
    }
    CompactIfMostlyDead();
    return true;
}

bool TextTable::SetText(int row, int column, std::string_view text)
{
    if (!Contains(row, column)) return false;
    // The text may be a view of this table's own buffer, which the room can
    // move: find it again by its offset.
    const char* base = bytes_.Data();
    const std::less<const char*> before;
    const bool own =
            !text.empty() && base != nullptr && !before(text.data(), base) && before(text.data(), base + bytes_.Size());
    const std::size_t offset = own ? static_cast<std::size_t>(text.data() - base) : 0;
    char* room = TextRoom(text.size());
    if (!text.empty()) std::memcpy(room, own ? bytes_.Data() + offset : text.data(), text.size());
    return KeepText(row, column, text.size());
}

std::size_t TextTable::WriteDigits(std::int64_t value)
{
    char* room = TextRoom(kMostDigits);
    return static_cast<std::size_t>(std::to_chars(room, room + kMostDigits, value).ptr - room);
}

bool TextTable::SetLongNumber(int row, int column, std::int64_t value)
{
    if (!Contains(row, column)) return false;
    return KeepText(row, column, WriteDigits(value));
}

TextTable::Loose TextTable::LooseLongNumber(std::int64_t value) { return KeepLoose(WriteDigits(value)); }

void TextTable::Reserve(std::size_t cells, std::size_t textBytes)
{
    cells_.Reserve(cells_.Size() + cells);
    bytes_.Reserve(bytes_.Size() + textBytes);
}

void TextTable::Trim()
{
    rows_.Trim();
    cells_.Trim();
    bytes_.Trim();
}

// Rewriting cells leaves dead cells (runs moved to grow) and dead bytes (texts
// replaced by longer ones, or emptied). Once the dead outweigh the live, the
// live ones are copied into fresh arrays, so the table never holds more than
// about twice what its cells use, however often they are rewritten.
void TextTable::CompactIfMostlyDead()
{
    if (deadCells_ > kDeadCellsKept && deadCells_ > cells_.Size() - deadCells_) CompactCells();
    if (deadBytes_ > kDeadBytesKept && deadBytes_ > bytes_.Size() - deadBytes_) CompactTexts();
}

void TextTable::CompactCells()
{
    std::size_t live = 0;
    for (std::size_t r = 0; r < rows_.Size(); ++r)
        live += rows_[r].count;
    PlainArray<Cell> packed;
    packed.SetSize(live);
    std::size_t at = 0;
    for (std::size_t r = 0; r < rows_.Size(); ++r) {
        Row& row = rows_[r];
        if (row.count > 0) std::memcpy(packed.Data() + at, cells_.Data() + row.first, row.count * sizeof(Cell));
        row.first = static_cast<std::uint32_t>(at);
        row.room = row.count;
        at += row.count;
    }
    cells_.Swap(packed);
    deadCells_ = 0;
}

void TextTable::CompactTexts()
{
    PlainArray<char> packed;
    packed.SetSize(bytes_.Size() - deadBytes_);
    std::size_t at = 0;
    for (std::size_t r = 0; r < rows_.Size(); ++r) {
        const Row& row = rows_[r];
        for (std::uint32_t k = 0; k < row.count; ++k) {
            Cell& cell = cells_[row.first + k];
            if (cell.length <= 1) continue;
            std::memcpy(packed.Data() + at, bytes_.Data() + cell.offset, cell.length);
            cell.offset = static_cast<std::uint32_t>(at);
            at += cell.length;
        }
    }
    packed.SetSize(at);
    bytes_.Swap(packed);
    deadBytes_ = 0;
}

int TextTable::StoredCellCount(int row) const
{
    if (row < 0 || row >= RowCount()) return 0;
    return static_cast<int>(rows_[static_cast<std::size_t>(row)].count);
}

std::size_t TextTable::HeldBytes() const
{
    return rows_.Capacity() * sizeof(Row) + cells_.Capacity() * sizeof(Cell) + bytes_.Capacity();
}

bool operator==(const TextTable& a, const TextTable& b)
{
    if (a.columnCount_ != b.columnCount_ || a.rows_.Size() != b.rows_.Size()) return false;
    for (std::size_t r = 0; r < a.rows_.Size(); ++r) {
        const TextTable::Row& x = a.rows_[r];
        const TextTable::Row& y = b.rows_[r];
        if (x.count != y.count) return false;
        for (std::uint32_t k = 0; k < x.count; ++k) {
            const TextTable::Cell& p = a.cells_[x.first + k];
            const TextTable::Cell& q = b.cells_[y.first + k];
            if (p.column != q.column || a.TextOf(p) != b.TextOf(q)) return false;
        }
    }
    return true;
}
