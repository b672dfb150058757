/*
 * Sizes, reads and writes the body of a Cards study: per card a front text, a back text and one
 * picture block, in card order, with a progress step per card and no task text before them.
 */
#include "studyfile/body_cards.h"

#include "studyfile/image_block.h"

namespace {

namespace I = ItemRow;

// Front (2), back (2), picture (1).
constexpr std::size_t kSmallestCard = 5;

}  // namespace

std::optional<TableShape> CardsShape(const StudyHead& head, const ByteReader& body)
{
    // With no task text and at least 5 bytes per card, ItemRowShape can reject counts the rest of
    // the file cannot hold; 10 cards need at least 50 bytes.
    return ItemRowShape(CodedCountOf(head.header.questionCount), body, 0, kSmallestCard);
}

bool ReadCardsBody(ByteReader& in, TextTable& table, StudyType, const FileProgress& progress)
{
    // The count comes from the header row, which is read before the body.
    const std::int64_t count = table.Number(StudyHeader::row, StudyHeader::questionCount);
    for (int k = 1; k <= count; ++k) {
        ReadTextCell(in, table, I::row, FieldIndex(k, I::firstText));
        ReadTextCell(in, table, I::row, FieldIndex(k, I::secondText));
        PictureSlot::Fixed(k).Read(in, table, I::row, k);
        StepProgress(progress, k, count);
    }
    return true;
}

bool WriteCardsBody(ByteWriter& out, const TextTable& table, StudyType, const FileProgress& progress)
{
    const auto count = WritableCount(table, StudyHeader::row, StudyHeader::questionCount, MaxItemsInRow);
    // A count WritableCount rejects stops the write before any card is written.
    if (!count) return false;
    for (int k = 1; k <= *count; ++k) {
        WriteTextCell(out, table, I::row, FieldIndex(k, I::firstText));
        WriteTextCell(out, table, I::row, FieldIndex(k, I::secondText));
        WriteImageBlock(out, table, I::row, k);
        StepProgress(progress, k, *count);
    }
    return true;
}
