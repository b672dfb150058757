/*
 * Reads and writes the body of a fill-in-the-blank study: a sentence count word, the task text,
 * then per sentence its text, its typed answer and its picture. FillInShape reads the count from a
 * copy of the body to size the table before the real read. ReadFillInBody stores the count and
 * task text in the header row and then loops over the sentences of the item row. WriteFillInBody
 * checks that the count fits a word before writing the same order back.
 */
#include "studyfile/body_fill_in.h"

#include <algorithm>

#include "studyfile/image_block.h"
#include "text/blank_markup.h"

namespace {

namespace H = StudyHeader;
namespace I = ItemRow;

// Sentence (2), answer (2), picture (1).
constexpr std::size_t kSmallestSentence = 5;
// The task text when empty, its single 0 word.
constexpr std::size_t kSmallestTaskText = 2;
// The count is written as one word, so a larger count would be cut.
constexpr std::int64_t kMostSentences = 65535;

}  // namespace

std::optional<TableShape> FillInShape(const StudyHead& head, const ByteReader& body)
{
    // Only the sign of questionCount is checked; the table is sized by the sentence count instead.
    if (CodedCountOf(head.header.questionCount) < 0) return std::nullopt;
    // A copy, so reading the count word leaves the caller's reader at the body's start.
    ByteReader in = body;
    const int sentences = in.Word();
    return ItemRowShape(sentences, in, kSmallestTaskText, kSmallestSentence);
}

int SentenceBlankCount(std::string_view sentence)
{
    const std::string parts = ExtractMarkedParts(sentence, BlankOpenMark, BlankCloseMark);
    // A sentence whose marked parts are "a\nb" has one line feed and counts 2 blanks; no marked
    // parts count 1.
    return 1 + static_cast<int>(std::count(parts.begin(), parts.end(), '\n'));
}

void ReadSentence(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot)
{
    ReadTextCell(in, table, row, FieldIndex(item, I::firstText));
    ReadTextCell(in, table, row, FieldIndex(item, I::givenAnswer));
    slot.Read(in, table, row, item);
}

void WriteSentence(ByteWriter& out, const TextTable& table, int row, int item)
{
    WriteTextCell(out, table, row, FieldIndex(item, I::firstText));
    WriteTextCell(out, table, row, FieldIndex(item, I::givenAnswer));
    WriteImageBlock(out, table, row, item);
}

bool ReadFillInBody(ByteReader& in, TextTable& table, StudyType, const FileProgress& progress)
{
    ReadWordCell(in, table, H::row, H::sentenceCount);
    ReadTextCell(in, table, H::row, H::taskText);
    // The loop runs over the number the cell now holds, so table and loop agree.
    const std::int64_t count = table.Number(H::row, H::sentenceCount);
    for (int k = 1; k <= count; ++k) {
        // Sentence k's picture goes under slot k.
        ReadSentence(in, table, I::row, k, PictureSlot::Fixed(k));
        StepProgress(progress, k, count);
    }
    return true;
}

bool WriteFillInBody(ByteWriter& out, const TextTable& table, StudyType, const FileProgress& progress)
{
    const auto count = WritableCount(table, H::row, H::sentenceCount, kMostSentences);
    if (!count || table.Number(H::row, H::questionCount) < 0) return false;
    // The count goes before the task text, the order ReadFillInBody expects.
    out.Word(*count);
    WriteTextCell(out, table, H::row, H::taskText);
    for (int k = 1; k <= *count; ++k) {
        WriteSentence(out, table, I::row, k);
        StepProgress(progress, k, *count);
    }
    return true;
}
