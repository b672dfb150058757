/*
 * Sizes, reads and writes the body of an Equals study: the task text, then per item five texts in
 * a fixed order and a picture block. ReadEqualsItem and WriteEqualsItem hold the item format alone
 * and take any row and picture slot; the body functions apply them to row 2 with slot k for item
 * k, one progress step per item.
 */
#include "studyfile/body_equals.h"

#include "studyfile/image_block.h"

namespace {

namespace I = ItemRow;

// Five texts (2 each) and a picture (1).
constexpr std::size_t kSmallestItem = 11;
constexpr std::size_t kSmallestTaskText = 2;

}  // namespace

std::optional<TableShape> EqualsShape(const StudyHead& head, const ByteReader& body)
{
    // At least 2 bytes of task text plus 11 per item, so 10 items need at least 112 bytes of body.
    return ItemRowShape(CodedCountOf(head.header.questionCount), body, kSmallestTaskText, kSmallestItem);
}

void ReadEqualsItem(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot)
{
    // This field order must match the one in WriteEqualsItem, or items written and read back would
    // shift their texts.
    for (int field : {I::expression1, I::firstText, I::expression2, I::secondText, I::givenAnswer})
        ReadTextCell(in, table, row, FieldIndex(item, field));
    slot.Read(in, table, row, item);
}

void WriteEqualsItem(ByteWriter& out, const TextTable& table, int row, int item)
{
    for (int field : {I::expression1, I::firstText, I::expression2, I::secondText, I::givenAnswer})
        WriteTextCell(out, table, row, FieldIndex(item, field));
    WriteImageBlock(out, table, row, item);
}

bool ReadEqualsBody(ByteReader& in, TextTable& table, StudyType, const FileProgress& progress)
{
    // The task text comes before the items, matching WriteEqualsBody.
    ReadTextCell(in, table, StudyHeader::row, StudyHeader::taskText);
    const std::int64_t count = table.Number(StudyHeader::row, StudyHeader::questionCount);
    for (int k = 1; k <= count; ++k) {
        ReadEqualsItem(in, table, I::row, k, PictureSlot::Fixed(k));
        StepProgress(progress, k, count);
    }
    return true;
}

bool WriteEqualsBody(ByteWriter& out, const TextTable& table, StudyType, const FileProgress& progress)
{
    WriteTextCell(out, table, StudyHeader::row, StudyHeader::taskText);
    const auto count = WritableCount(table, StudyHeader::row, StudyHeader::questionCount, MaxItemsInRow);
    // A count WritableCount rejects ends the write with false, after the task text but before any
    // item.
    if (!count) return false;
    for (int k = 1; k <= *count; ++k) {
        WriteEqualsItem(out, table, I::row, k);
        StepProgress(progress, k, *count);
    }
    return true;
}
