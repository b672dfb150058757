/*
 * Reads and writes the body of a matching study: the task text, the numbering style, the choice
 * count word, one picture, then the matchings (text, label and chosen answer) and then the choice
 * texts. Matchings and choices share the items of the item row, so the table gets columns for the
 * larger of the two counts. MatchingShape skips past the task text on a copy of the reader to get
 * the choice count before the real read. The writer checks both counts before writing anything.
 */
#include "studyfile/body_matching.h"

#include <algorithm>

#include "studyfile/image_block.h"

namespace {

namespace H = StudyHeader;
namespace I = ItemRow;

// A matching: text (2), label (2), answer word (2). A choice: its text (2).
constexpr std::int64_t kSmallestMatching = 6;
// A choice's text when empty, its single 0 word.
constexpr std::int64_t kSmallestChoice = 2;
// The picture's present byte in front of the matchings.
constexpr std::int64_t kSmallestPicture = 1;
// The choice count is written as one word.
constexpr std::int64_t kMostChoices = 65535;

}  // namespace

std::optional<TableShape> MatchingShape(const StudyHead& head, const BodyStart& body)
{
    const std::int64_t matchings = CodedCountOf(head.header.questionCount);
    ByteReader in = body.lead;
    // The task text is skipped to reach the choice count; bytes beyond those held read as 0.
    in.SkipCodedText();
    in.Byte();  // numbering style
    const std::int64_t choices = in.Word();
    // Only the matching count needs the row limit; the choice count is a word and cannot exceed
    // 65535.
    if (matchings < 0 || matchings > MaxItemsInRow) return std::nullopt;
    // When both counts are 0, no bytes are required, not even the picture's.
    if (matchings > 0 || choices > 0) {
        // 3 matchings and 4 choices need 1 + 3 * 6 + 4 * 2 = 27 bytes after the choice count.
        const std::int64_t needed = kSmallestPicture + matchings * kSmallestMatching + choices * kSmallestChoice;
        if (static_cast<std::int64_t>(body.After(in)) < needed) return std::nullopt;
    }
    // 3 matchings and 5 choices give columns for 5 items.
    return TableShape{I::row + 1, ColumnsForItems(static_cast<int>(std::max(matchings, choices)))};
}

void ReadMatchings(ByteReader& in, TextTable& table, int row, std::int64_t count, AnswerWidth width,
                   const FileProgress& progress)
{
    for (int k = 1; k <= count; ++k) {
        ReadTextCell(in, table, row, FieldIndex(k, I::firstText));
        ReadTextCell(in, table, row, FieldIndex(k, I::matchLabel));
        // The answer word holds the chosen choice's index plus one.
        ReadChosenEntry(in, table, row, FieldIndex(k, I::givenAnswer), width);
        StepProgress(progress, k, count);
    }
}

void WriteMatchings(ByteWriter& out, const TextTable& table, int row, std::int64_t count, AnswerWidth width,
                    const FileProgress& progress)
{
    for (int k = 1; k <= count; ++k) {
        WriteTextCell(out, table, row, FieldIndex(k, I::firstText));
        WriteTextCell(out, table, row, FieldIndex(k, I::matchLabel));
        WriteChosenEntry(out, table, row, FieldIndex(k, I::givenAnswer), width);
        StepProgress(progress, k, count);
    }
}

bool ReadMatchingBody(ByteReader& in, TextTable& table, StudyType, const FileProgress& progress)
{
    ReadTextCell(in, table, H::row, H::taskText);
    ReadByteCell(in, table, H::row, H::numberingStyle);
    ReadWordCell(in, table, H::row, H::matchChoiceCount);
    // The picture follows the choice count in the file.
    PictureSlot::Fixed(1).Read(in, table, H::row, 0);
    ReadMatchings(in, table, I::row, table.Number(H::row, H::questionCount), AnswerWidth::Word, progress);
    // The choice texts follow all the matchings and fill the matchChoiceText field of items 1 to
    // the choice count.
    ReadItemTexts(in, table, I::row, I::matchChoiceText, table.Number(H::row, H::matchChoiceCount));
    return true;
}

bool WriteMatchingBody(ByteWriter& out, const TextTable& table, StudyType, const FileProgress& progress)
{
    const auto matchings = WritableCount(table, H::row, H::questionCount, MaxItemsInRow);
    // The choice count is limited so that the word written below keeps its value.
    const auto choices = WritableCount(table, H::row, H::matchChoiceCount, kMostChoices);
    if (!matchings || !choices) return false;
    WriteTextCell(out, table, H::row, H::taskText);
    WriteByteCell(out, table, H::row, H::numberingStyle);
    // The checked count is written, not the raw cell, so it matches the loop over the choice
    // texts.
    out.Word(*choices);
    WriteImageBlock(out, table, H::row, 0);
    WriteMatchings(out, table, I::row, *matchings, AnswerWidth::Word, progress);
    WriteItemTexts(out, table, I::row, I::matchChoiceText, *choices);
    return true;
}
