// Pieces that the bodies of the study file share, for single studies and for
// the sections of mixed studies alike: the progress step a body makes, the
// slot a picture is read under, texts and numbers moved between the file and
// table cells, and the answer of a drop-down list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "studyfile/byte_buffer.h"
#include "studyfile/image_block.h"
#include "studyfile/study_table.h"

// The step a body makes after each unit of work (question, item, matching,
// sentence or section): `done` units of `total`. Empty when nobody follows
// the progress.
using FileProgress = std::function<void(int done, int total)>;

inline void StepProgress(const FileProgress& progress, std::int64_t done, std::int64_t total)
{
    if (progress) progress(static_cast<int>(done), static_cast<int>(total));
}

// The shape a study table is created with before a body is read into it.
struct TableShape {
    int rows = 0;
    int columns = 0;
    friend bool operator==(const TableShape&, const TableShape&) = default;
};

// The most items a single row can hold while its columns still fit an int.
inline constexpr std::int64_t MaxItemsInRow = (INT32_MAX - FieldsPerItem) / FieldsPerItem;

// The body as the first pass judges it: a reader at its first byte over the
// bytes at hand, and how many bytes of the file follow them unread (none
// when the reader reads the whole file, in memory or as it needs it). Counts are judged against the whole
// file, so its first part alone can show that a count cannot be true. A field
// beyond the bytes at hand reads as 0, which never refuses a file: only the
// read of the whole file can tell what it holds.
struct BodyStart {
    ByteReader lead;
    std::size_t unread = 0;

    // The bytes of the file after `at`, a copy of lead moved on.
    std::size_t After(const ByteReader& at) const { return at.Remaining() + unread; }
};

// Whether the bytes left in `body` can hold `fixedBytes` and then `count`
// units of at least `bytesPerUnit` bytes each. A negative count never fits;
// a count of 0 always does (a body cut short before its units reads as 0).
// Used before a count from the file sizes a table or runs a loop.
bool BodyCanHold(const BodyStart& body, std::size_t fixedBytes, std::int64_t count, std::size_t bytesPerUnit);

// Rows 0 to 2 with room for items 1 .. count in row 2 (every single type but
// "Multiple Choice"), when the body can hold `fixedBytes` and then `count`
// items of at least `bytesPerItem` bytes; nothing when the count cannot be true.
std::optional<TableShape> ItemRowShape(std::int64_t count, const BodyStart& body, std::size_t fixedBytes,
                                       std::size_t bytesPerItem);

// Where the picture of the row or item being read goes.
class PictureSlot {
public:
    // Single studies: a slot fixed by the question or item number (the study
    // picture of "Matching" and the lists: 1).
    static PictureSlot Fixed(int slot) { return PictureSlot(slot, nullptr); }
    // Mixed studies: one running count over every picture of the file. A
    // picture that is held takes the count raised by one; an absent picture
    // leaves the count as it was.
    static PictureSlot Running(int& counter) { return PictureSlot(0, &counter); }

    // Reads one ImageBlock into the picture cells of (row, item) with
    // ReadImageBlock. Returns whether a picture is now held for it.
    bool Read(ByteReader& in, TextTable& table, int row, int item) const;
    // The same without writing the cells (TakeImageBlock): the slot of the
    // picture now held for (row, item), or nothing.
    std::optional<int> Take(ByteReader& in, int row, int item) const
    {
        // An absent picture that leaves nothing to let go of, as for most
        // questions, is its present byte alone.
        if (in.PeekByte() != 1 && PictureReading::AbsentPictureFreesNothing()) {
            in.Skip(1);
            return std::nullopt;
        }
        return TakeBlock(in, row, item);
    }

private:
    std::optional<int> TakeBlock(ByteReader& in, int row, int item) const;
    // The slot a picture read now goes to, and the step past it once one is held.
    int NextSlot() const { return counter_ == nullptr ? slot_ : *counter_ + 1; }
    void Advance() const
    {
        if (counter_ != nullptr) ++*counter_;
    }

    PictureSlot(int slot, int* counter) : slot_(slot), counter_(counter) {}
    int slot_;
    int* counter_;
};

// Decodes the next CodedText into the table's room and gives its length: as
// it is found when it is ASCII, ends within the bytes held and the buffer has
// room for the longest text those bytes could hold, after the scan otherwise.
inline std::size_t DecodeTextIntoRoom(ByteReader& in, TextTable& table)
{
    const StoredText text = in.ScanCodedText(table.SpareTextRoom(in.Held() / 2));
    return text.decoded ? text.count : text.DecodeInto(table.TextRoom(text.MostUtf8Bytes()));
}

// A CodedText into a cell, and a cell as a CodedText (an empty cell is the
// single 0 word).
inline void ReadTextCell(ByteReader& in, TextTable& table, int row, int column)
{
    table.KeepText(row, column, DecodeTextIntoRoom(in, table));
}
void WriteTextCell(ByteWriter& out, const TextTable& table, int row, int column);

// A CodedText into the table's buffer, its cell to be set later (see
// TextTable::Loose).
inline TextTable::Loose ReadLooseText(ByteReader& in, TextTable& table)
{
    return table.KeepLoose(DecodeTextIntoRoom(in, table));
}

// The cells of a row, or of one item of it, gathered while its fields are
// read in the order of the file and then set in column order at once, so a
// field that lies in the file after fields of later columns (an answer, a
// picture) costs no reordering of the row. Cells added in column order cost
// the least.
class RowCells {
public:
    // The most cells gathered: a Multiple Choice question's.
    static constexpr std::size_t Most = 2 * MaxChoices + 5;

    void Add(int column, TextTable::Loose text)
    {
        // Kept in column order as they come; a later text for a column goes
        // after the earlier one, so that it is the one that stays.
        if (count_ == Most) return;  // more than any reader gathers
        std::size_t at = count_++;
        while (at > 0 && cells_[at - 1].column > column) {
            cells_[at] = cells_[at - 1];
            --at;
        }
        cells_[at] = {column, text};
    }
    // hasImage of the item ("1" when a picture is held under slot, "0"
    // otherwise) and, with a picture, its imageSlot.
    void AddPicture(TextTable& table, int item, std::optional<int> slot)
    {
        Add(FieldIndex(item, ItemRow::hasImage), table.LooseNumber(slot ? 1 : 0));
        if (slot) Add(FieldIndex(item, ItemRow::imageSlot), table.LooseNumber(*slot));
    }
    void SetInto(TextTable& table, int row) const { table.SetLooseCells(row, cells_.data(), count_); }

private:
    std::array<TextTable::LooseCell, Most> cells_;  // left unmade beyond count_
    std::size_t count_ = 0;
};

// The texts of items 1 .. count of one field, one CodedText each, in item order.
void ReadItemTexts(ByteReader& in, TextTable& table, int row, int field, std::int64_t count);
void WriteItemTexts(ByteWriter& out, const TextTable& table, int row, int field, std::int64_t count);

// Plain numbers: the decimal text of a byte or word read, and the cell's
// number cut to the low 8 or 16 bits when written (empty counts as 0).
void ReadByteCell(ByteReader& in, TextTable& table, int row, int column);
void ReadWordCell(ByteReader& in, TextTable& table, int row, int column);
void WriteByteCell(ByteWriter& out, const TextTable& table, int row, int column);
void WriteWordCell(ByteWriter& out, const TextTable& table, int row, int column);

enum class AnswerWidth { Byte, Word };

// The answer of a drop-down list (a matching's chosen choice, an order list
// item's chosen position): the table holds the 0-based index of the entry
// chosen, "-1" for none; the file holds that number plus one, 0 for none.
void ReadChosenEntry(ByteReader& in, TextTable& table, int row, int column, AnswerWidth width);
// A cell that was never answered (empty) is written as 0, none, so that it
// never comes back as the first entry chosen. Other cells are written as their
// number plus one, cut to the width.
void WriteChosenEntry(ByteWriter& out, const TextTable& table, int row, int column, AnswerWidth width);

// A count cell as a writer uses it both for the count it writes and for the
// loop over the data behind it: the cell's number, when it lies in 0 .. limit.
// Nothing otherwise: a count that would be cut to its field's width, or a
// negative one, disagrees with the data and must not be written.
std::optional<std::int64_t> WritableCount(const TextTable& table, int row, int column, std::int64_t limit);
