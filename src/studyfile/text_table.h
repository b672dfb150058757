// A two-dimensional table of texts addressed by (row, column): the storage of
// the open study and of every study read or built as a value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "studyfile/plain_array.h"

// ---------------------------------------------------------------------------
// Reading a cell as a number.

// The program's integer parse (ui::Val): blanks and tabs skipped, an optional
// sign, then decimal digits, or "$" and hexadecimal digits, or "%" and binary
// digits, stopping at the first other character. A text without digits gives 0.
std::int64_t ParseCellNumber(std::string_view text);

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// A two-dimensional table of texts.
//
// Callers see rows 0 .. RowCount()-1 and columns 0 .. ColumnCount()-1, every
// cell starting empty. Storage follows the content, not the shape: each row
// keeps only its non-empty cells, sorted by column, so an 8028-column section
// row with a handful of items costs a handful of cells. Reads outside the
// table give the empty text (0 as a number); writes outside it are dropped.
//
// All texts of the table live in one buffer; a cell is a column, an offset
// and a length. The cells of all rows live in one array, each row a run of
// it with some room behind; a one-byte text (flags, states, counts) is held
// in its cell and takes no room in the buffer. Copying a table therefore
// copies three arrays.
//
// A VIEW RETURNED BY Text() STAYS VALID ONLY UNTIL THE NEXT WRITE TO THE
// TABLE (any cell, any row, and Create, Resize, Clear): a write may move the
// buffer. Copy the text (std::string{view}) to keep it across a write.
class TextTable {
public:
    TextTable() = default;
    TextTable(int rowCount, int columnCount) { Create(rowCount, columnCount); }
    TextTable(const TextTable&) = default;
    TextTable& operator=(const TextTable&) = default;
    // A table moved from is empty.
    TextTable(TextTable&& other) noexcept { Swap(other); }
    TextTable& operator=(TextTable&& other) noexcept
    {
        TextTable gone(std::move(other));
        Swap(gone);
        return *this;
    }
    void Swap(TextTable& other) noexcept;

    // Makes the table anew with every cell empty, discarding the old contents.
    // Negative sizes count as 0.
    void Create(int rowCount, int columnCount);

    // Changes the shape keeping every cell that still lies inside it.
    void Resize(int rowCount, int columnCount);
    void ResizeRows(int rowCount) { Resize(rowCount, columnCount_); }

    // No rows, no columns.
    void Clear();

    int RowCount() const { return static_cast<int>(rows_.Size()); }
    int ColumnCount() const { return columnCount_; }
    bool Contains(int row, int column) const
    {
        return row >= 0 && row < RowCount() && column >= 0 && column < columnCount_;
    }

    // The cell's text; the empty text for a cell never written or outside the
    // table. Valid until the next write to the table (see above).
    std::string_view Text(int row, int column) const;
    // Returns false (and changes nothing) when the cell lies outside the table.
    // text may be a view of this table's own cells.
    bool SetText(int row, int column, std::string_view text);

    // The cell read with ParseCellNumber: an empty cell reads as 0.
    std::int64_t Number(int row, int column) const { return ParseCellNumber(Text(row, column)); }
    // Stores the decimal text of value.
    bool SetNumber(int row, int column, std::int64_t value)
    {
        // A single digit, as most flags, states and counts are, needs no conversion.
        if (value < 0 || value > 9) return SetLongNumber(row, column, value);
        *TextRoom(1) = static_cast<char>('0' + value);
        return KeepText(row, column, 1);
    }

    // Writing a text in place, for readers that decode straight into the
    // table: TextRoom gives room for up to maxBytes bytes; the caller writes
    // the text there and hands its length to KeepText, with no other write to
    // the table in between. Text longer than the room is a caller's fault.
    char* TextRoom(std::size_t maxBytes)
    {
        if (char* room = SpareTextRoom(maxBytes)) return room;
        return GrowTextRoom(maxBytes);
    }
    // The same room when the buffer has it already; nullptr when it would
    // have to grow. A reader that does not know a text's length yet asks for
    // the most it could take here, and for its exact length from TextRoom
    // once it knows it, so that a generous guess never moves the buffer.
    char* SpareTextRoom(std::size_t maxBytes)
    {
        if (bytes_.Capacity() - bytes_.Size() >= maxBytes && bytes_.Size() + maxBytes <= kMostIndexed)
            return bytes_.Data() + bytes_.Size();
        return nullptr;
    }
    bool KeepText(int row, int column, std::size_t length);

    // Texts kept ahead of their cells, for a reader that meets a row's fields
    // in another order than their columns: each text goes into the buffer as
    // it comes (written at TextRoom and kept with KeepLoose, or a number kept
    // with LooseNumber), and the cells are set afterwards in column order
    // with SetLooseCells, which then appends them to the row without a sort.
    // Until SetLooseCells nothing else may write to the table. A loose text
    // never set is room lost until the table compacts its texts.
    //
    // Loose{} is the empty text; a Loose left uninitialised (so that arrays
    // of them cost nothing to make) holds nothing meaningful.
    class Loose {
    public:
        Loose() = default;
        bool Empty() const { return Length() == 0; }

    private:
        friend class TextTable;
        // The length and the offset (as a Cell's) in one value, so that a
        // Loose is stored and read back in one go.
        Loose(std::uint32_t length, std::uint32_t offset) : bits_(length | std::uint64_t{offset} << 32) {}
        std::uint32_t Length() const { return static_cast<std::uint32_t>(bits_); }
        std::uint32_t Offset() const { return static_cast<std::uint32_t>(bits_ >> 32); }
        std::uint64_t bits_;
    };
    struct LooseCell {
        int column;
        Loose text;
    };
    Loose KeepLoose(std::size_t length)
    {
        // A text of one byte is held in its cell and takes no room in the buffer.
        std::uint32_t offset = 0;
        if (length == 1) {
            offset = static_cast<unsigned char>(bytes_.Data()[bytes_.Size()]);
        } else if (length > 1) {
            offset = static_cast<std::uint32_t>(bytes_.Size());
            bytes_.SetSize(bytes_.Size() + length);
        }
        return Loose(static_cast<std::uint32_t>(length), offset);
    }
    // The decimal text of value.
    Loose LooseNumber(std::int64_t value)
    {
        if (value >= 0 && value <= 9) return Loose(1, static_cast<std::uint32_t>('0' + value));
        return LooseLongNumber(value);
    }
    // Sets each text into its cell of the row as SetText would (an empty text
    // empties its column; a cell outside the table is dropped). Columns that
    // increase and all lie after the row's last cell, as a reader filling a
    // row meets them, are appended in one go. Returns false when the row
    // lies outside the table.
    bool SetLooseCells(int row, const LooseCell* cells, std::size_t count);

    // Room for about this many more cells and text bytes, for a reader that
    // knows the size of what it will store; the unused room goes with Trim.
    void Reserve(std::size_t cells, std::size_t textBytes);
    // Gives back room that holds nothing.
    void Trim();
    // A table holds at most 4 GiB of texts and 2^32 cells; a write beyond
    // that throws std::length_error.

    // Non-empty cells of a row (for tests and measurements of memory use).
    int StoredCellCount(int row) const;
    // Bytes of memory the table holds (arrays at their capacity).
    std::size_t HeldBytes() const;

    // The same shape and the same texts in the same cells.
    friend bool operator==(const TextTable& a, const TextTable& b);

private:
    // Cells and text bytes are indexed with 32 bits.
    static constexpr std::size_t kMostIndexed = UINT32_MAX;

    // A non-empty cell. A text of one byte is held in offset itself.
    struct Cell {
        std::int32_t column;
        std::uint32_t length;
        std::uint32_t offset;  // into bytes_, or the byte of a one-byte text
    };
    // A row's cells: cells_[first .. first + count), sorted by column, with
    // room for `room` cells before the next row's run.
    struct Row {
        std::uint32_t first;
        std::uint32_t count;
        std::uint32_t room;
    };

    std::string_view TextOf(const Cell& cell) const;
    // The index (within the row) of the first cell whose column is column or greater.
    std::size_t FindCell(const Row& row, int column) const;
    // Makes room for `more` more cells in the row, moving the row's run to
    // the end of cells_ when it lacks the room.
    void GrowRow(Row& row, std::size_t more = 1);
    void EraseCell(Row& row, std::size_t index);
    char* GrowTextRoom(std::size_t maxBytes);
    bool SetLongNumber(int row, int column, std::int64_t value);
    Loose LooseLongNumber(std::int64_t value);
    // Writes the decimal digits of value at TextRoom and gives their count.
    std::size_t WriteDigits(std::int64_t value);
    // Puts a cell whose text is in place already at index `at` of the row
    // (FindCell's answer; present: a cell of its column lies there).
    void PlaceCell(Row& row, std::size_t at, bool present, const Cell& cell);
    // Stops holding the cell's text.
    void DropText(const Cell& cell);
    // Copies the live cells and texts into fresh arrays when the dead ones
    // outweigh them, so rewriting cells never makes the table grow for good.
    void CompactIfMostlyDead();
    void CompactCells();
    void CompactTexts();

    PlainArray<Row> rows_;
    PlainArray<Cell> cells_;
    PlainArray<char> bytes_;
    std::size_t deadCells_ = 0;  // cells_ slots that no row uses (moved or cut rows)
    std::size_t deadBytes_ = 0;  // bytes_ of texts no cell holds any more
    int columnCount_ = 0;
};
