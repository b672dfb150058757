/*
 * Reads and writes the body of order and word lists: the task text, the numbering style byte and
 * the list's one picture in the header row, then the items in the item row. The item count is the
 * header's questionCount. ListShape sizes the table from that count before reading. ReadListItems
 * and WriteListItems take the answer's storage as a parameter, so list sections can use byte
 * answers while single studies use word or typed answers.
 */
#include "studyfile/body_lists.h"

#include "studyfile/image_block.h"

namespace {

namespace H = StudyHeader;
namespace I = ItemRow;

// Item text (2) and answer (2: a word, or an empty text).
constexpr std::size_t kSmallestItem = 4;
// Task text (2), numbering style (1), picture (1).
constexpr std::size_t kSmallestListHead = 4;

ListAnswer AnswerOf(StudyType type)
{
    // Only the order list stores a chosen position, as a word; every other list type stores typed
    // text.
    return type == StudyType::ListOrder ? ListAnswer::ChosenWord : ListAnswer::Typed;
}

}  // namespace

std::optional<TableShape> ListShape(const StudyHead& head, const BodyStart& body)
{
    // The fixed part is the list head: an empty task text, the style byte and an absent picture.
    return ItemRowShape(CodedCountOf(head.header.questionCount), body, kSmallestListHead, kSmallestItem);
}

void ReadListItems(ByteReader& in, TextTable& table, int row, std::int64_t count, ListAnswer answer,
                   const FileProgress& progress)
{
    for (int k = 1; k <= count; ++k) {
        ReadTextCell(in, table, row, FieldIndex(k, I::listItemText));
        const int column = FieldIndex(k, I::givenAnswer);
        switch (answer) {
        // Typed answers are CodedTexts; chosen answers are indices stored plus one.
        case ListAnswer::Typed: ReadTextCell(in, table, row, column); break;
        case ListAnswer::ChosenByte: ReadChosenEntry(in, table, row, column, AnswerWidth::Byte); break;
        case ListAnswer::ChosenWord: ReadChosenEntry(in, table, row, column, AnswerWidth::Word); break;
        }
        StepProgress(progress, k, count);
    }
}

void WriteListItems(ByteWriter& out, const TextTable& table, int row, std::int64_t count, ListAnswer answer,
                    const FileProgress& progress)
{
    for (int k = 1; k <= count; ++k) {
        WriteTextCell(out, table, row, FieldIndex(k, I::listItemText));
        const int column = FieldIndex(k, I::givenAnswer);
        switch (answer) {
        case ListAnswer::Typed: WriteTextCell(out, table, row, column); break;
        case ListAnswer::ChosenByte: WriteChosenEntry(out, table, row, column, AnswerWidth::Byte); break;
        case ListAnswer::ChosenWord: WriteChosenEntry(out, table, row, column, AnswerWidth::Word); break;
        }
        StepProgress(progress, k, count);
    }
}

bool ReadListBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress)
{
    ReadTextCell(in, table, H::row, H::taskText);
    ReadByteCell(in, table, H::row, H::numberingStyle);
    // Item 0 puts the list's only picture with the header row's own cells, always under slot 1.
    PictureSlot::Fixed(1).Read(in, table, H::row, 0);
    // The items are counted by the questionCount cell set from the header; the body carries no
    // count of its own.
    ReadListItems(in, table, I::row, table.Number(H::row, H::questionCount), AnswerOf(type), progress);
    return true;
}

bool WriteListBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress)
{
    // The count is only checked here; it is not written into the body.
    const auto count = WritableCount(table, H::row, H::questionCount, MaxItemsInRow);
    if (!count) return false;
    WriteTextCell(out, table, H::row, H::taskText);
    WriteByteCell(out, table, H::row, H::numberingStyle);
    // The picture is written after the numbering style, matching the read order.
    WriteImageBlock(out, table, H::row, 0);
    WriteListItems(out, table, I::row, *count, AnswerOf(type), progress);
    return true;
}
