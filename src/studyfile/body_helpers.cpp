/*
 * Implements the pieces the study bodies share: checks that a count from the file can be true
 * before it sizes a table, the picture slot reader, and movers of texts, numbers and drop-down
 * answers between the file and table cells. Counts are judged against the bytes after the lead
 * plus the file's unread bytes. PictureSlot raises its running counter only when a picture was
 * held, so the slots of a mixed study follow one another without gaps.
 */
#include "studyfile/body_helpers.h"

bool BodyCanHold(const BodyStart& body, std::size_t fixedBytes, std::int64_t count, std::size_t bytesPerUnit)
{
    if (count < 0) return false;
    if (count == 0) return true;  // the fixed part is only needed in front of the units
    const std::size_t left = body.After(body.lead);
    // Comparing left with fixedBytes first keeps the unsigned subtraction from wrapping around.
    return left >= fixedBytes && BytesCanHold(left - fixedBytes, count, bytesPerUnit);
}

std::optional<TableShape> ItemRowShape(std::int64_t count, const BodyStart& body, std::size_t fixedBytes,
                                       std::size_t bytesPerItem)
{
    // The MaxItemsInRow check comes first, so the cast to int on the next line cannot cut the
    // count.
    if (count > MaxItemsInRow || !BodyCanHold(body, fixedBytes, count, bytesPerItem)) return std::nullopt;
    return TableShape{ItemRow::row + 1, ColumnsForItems(static_cast<int>(count))};
}

bool PictureSlot::Read(ByteReader& in, TextTable& table, int row, int item) const
{
    // The slot is fixed before Advance: a running counter at 3 gives slot 4, and becomes 4 only
    // when the picture is held.
    const bool held = ReadImageBlock(in, NextSlot(), table, row, item);
    if (held) Advance();
    return held;
}

std::optional<int> PictureSlot::TakeBlock(ByteReader& in, int row, int item) const
{
    const int slot = NextSlot();
    // As in Read, the counter moves only when TakeImageBlock reports a picture held.
    if (!TakeImageBlock(in, slot, row, item)) return std::nullopt;
    Advance();
    return slot;
}

void WriteTextCell(ByteWriter& out, const TextTable& table, int row, int column)
{
    out.CodedText(table.Text(row, column));
}

void ReadItemTexts(ByteReader& in, TextTable& table, int row, int field, std::int64_t count)
{
    // Items are numbered from 1; a count of 0 or less reads nothing.
    for (std::int64_t k = 1; k <= count; ++k)
        ReadTextCell(in, table, row, FieldIndex(static_cast<int>(k), field));
}

void WriteItemTexts(ByteWriter& out, const TextTable& table, int row, int field, std::int64_t count)
{
    for (std::int64_t k = 1; k <= count; ++k)
        WriteTextCell(out, table, row, FieldIndex(static_cast<int>(k), field));
}

void ReadByteCell(ByteReader& in, TextTable& table, int row, int column) { table.SetNumber(row, column, in.Byte()); }

void ReadWordCell(ByteReader& in, TextTable& table, int row, int column) { table.SetNumber(row, column, in.Word()); }

void WriteByteCell(ByteWriter& out, const TextTable& table, int row, int column)
{
    out.Byte(table.Number(row, column));
}

void WriteWordCell(ByteWriter& out, const TextTable& table, int row, int column)
{
    out.Word(table.Number(row, column));
}

void ReadChosenEntry(ByteReader& in, TextTable& table, int row, int column, AnswerWidth width)
{
    // The file's 0 (none) becomes -1 and 3 becomes 2, the 0-based entry index.
    const int stored = width == AnswerWidth::Word ? in.Word() : in.Byte();
    table.SetNumber(row, column, stored - 1);
}

void WriteChosenEntry(ByteWriter& out, const TextTable& table, int row, int column, AnswerWidth width)
{
    const std::string_view cell = table.Text(row, column);
    // A cell "2" is written as 3 and an empty cell as 0; a cell "-1" also gives 0.
    const std::int64_t stored = cell.empty() ? 0 : ParseCellNumber(cell) + 1;
    if (width == AnswerWidth::Word)
        out.Word(stored);
    else
        out.Byte(stored);
}

std::optional<std::int64_t> WritableCount(const TextTable& table, int row, int column, std::int64_t limit)
{
    const std::int64_t count = table.Number(row, column);
    // The limit is the largest value the count's field can hold, such as 65535 for a word.
    if (count < 0 || count > limit) return std::nullopt;
    return count;
}
