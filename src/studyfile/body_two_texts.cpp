/*
 * Reads and writes the body shared by the two-text study types. After the task text, each item
 * holds three coded texts (firstText, secondText, givenAnswer) and a picture, and all items sit in
 * one row. TwoTextsShape sizes the table from the header's count, taking kSmallestItem bytes as
 * the least one item can use. The writer goes through the fields in the reader's order, so a saved
 * table reads back into the same cells.
 */
#include "studyfile/body_two_texts.h"

#include "studyfile/image_block.h"

namespace {

namespace I = ItemRow;

// Three texts (2 each) and a picture (1).
constexpr std::size_t kSmallestItem = 7;
constexpr std::size_t kSmallestTaskText = 2;

}  // namespace

std::optional<TableShape> TwoTextsShape(const StudyHead& head, const ByteReader& body)
{
    return ItemRowShape(CodedCountOf(head.header.questionCount), body, kSmallestTaskText, kSmallestItem);
}

void ReadTwoTextsItem(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot)
{
    // This field list is the file order, and the write loop must keep the same list.
    for (int field : {I::firstText, I::secondText, I::givenAnswer}) ReadTextCell(in, table, row, FieldIndex(item, field));
    slot.Read(in, table, row, item);
}

void WriteTwoTextsItem(ByteWriter& out, const TextTable& table, int row, int item)
{
    for (int field : {I::firstText, I::secondText, I::givenAnswer})
        WriteTextCell(out, table, row, FieldIndex(item, field));
    WriteImageBlock(out, table, row, item);
}

bool ReadTwoTextsBody(ByteReader& in, TextTable& table, StudyType, const FileProgress& progress)
{
    ReadTextCell(in, table, StudyHeader::row, StudyHeader::taskText);
    const std::int64_t count = table.Number(StudyHeader::row, StudyHeader::questionCount);
    // Items 1 .. count of row I::row are read, with item k's picture under slot k.
    for (int k = 1; k <= count; ++k) {
        ReadTwoTextsItem(in, table, I::row, k, PictureSlot::Fixed(k));
        StepProgress(progress, k, count);
    }
    return true;
}

bool WriteTwoTextsBody(ByteWriter& out, const TextTable& table, StudyType, const FileProgress& progress)
{
    WriteTextCell(out, table, StudyHeader::row, StudyHeader::taskText);
    // The count is capped at MaxItemsInRow because every item lives in the one row. A larger count
    // fails after the task text is written.
    const auto count = WritableCount(table, StudyHeader::row, StudyHeader::questionCount, MaxItemsInRow);
    if (!count) return false;
    for (int k = 1; k <= *count; ++k) {
        WriteTwoTextsItem(out, table, I::row, k);
        StepProgress(progress, k, *count);
    }
    return true;
}
