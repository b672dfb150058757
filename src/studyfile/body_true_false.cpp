/*
 * Reads and writes the True/False body: the task text goes into the header row, then each
 * statement is one item of a single item row, stored in this order: text, truth byte, answer byte,
 * picture. TrueFalseShape sizes the table from the header's coded count, taking kSmallestItem
 * bytes as the least one statement can use. The writer walks the same fields in the reader's
 * order, so the cells it writes are the ones the reader fills.
 */
#include "studyfile/body_true_false.h"

#include "studyfile/image_block.h"

namespace {

namespace I = ItemRow;

// Text (2), truth (1), answer (1), picture (1).
constexpr std::size_t kSmallestItem = 5;
// The least bytes of the task text, the same two bytes that kSmallestItem counts for a statement's
// text.
constexpr std::size_t kSmallestTaskText = 2;

}  // namespace

std::optional<TableShape> TrueFalseShape(const StudyHead& head, const ByteReader& body)
{
    return ItemRowShape(CodedCountOf(head.header.questionCount), body, kSmallestTaskText, kSmallestItem);
}

void ReadTrueFalseItem(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot)
{
    ReadTextCell(in, table, row, FieldIndex(item, I::firstText));
    ReadByteCell(in, table, row, FieldIndex(item, I::secondText));
    ReadByteCell(in, table, row, FieldIndex(item, I::givenAnswer));
    slot.Read(in, table, row, item);
}

void WriteTrueFalseItem(ByteWriter& out, const TextTable& table, int row, int item)
{
    WriteTextCell(out, table, row, FieldIndex(item, I::firstText));
    WriteByteCell(out, table, row, FieldIndex(item, I::secondText));
    const std::string& answer = table.Text(row, FieldIndex(item, I::givenAnswer));
    // An empty answer cell is written as NeitherChosen rather than parsed. Any other text goes
    // through ParseCellNumber, and Byte keeps only its low 8 bits.
    out.Byte(answer.empty() ? static_cast<int>(TrueFalseAnswer::NeitherChosen) : ParseCellNumber(answer));
    WriteImageBlock(out, table, row, item);
}

bool ReadTrueFalseBody(ByteReader& in, TextTable& table, StudyType, const FileProgress& progress)
{
    ReadTextCell(in, table, StudyHeader::row, StudyHeader::taskText);
    const std::int64_t count = table.Number(StudyHeader::row, StudyHeader::questionCount);
    // Every statement lands in the same row, I::row, told apart by its item index k. The count is
    // the one the header read already placed in the table.
    for (int k = 1; k <= count; ++k) {
        ReadTrueFalseItem(in, table, I::row, k, PictureSlot::Fixed(k));
        StepProgress(progress, k, count);
    }
    return true;
}

bool WriteTrueFalseBody(ByteWriter& out, const TextTable& table, StudyType, const FileProgress& progress)
{
    WriteTextCell(out, table, StudyHeader::row, StudyHeader::taskText);
    // The count must fit in MaxItemsInRow fields of the one row. Otherwise no statement is written
    // and the body fails, although the task text is already out.
    const auto count = WritableCount(table, StudyHeader::row, StudyHeader::questionCount, MaxItemsInRow);
    if (!count) return false;
    for (int k = 1; k <= *count; ++k) {
        WriteTrueFalseItem(out, table, I::row, k);
        StepProgress(progress, k, *count);
    }
    return true;
}
