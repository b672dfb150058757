// The section bodies whose items each carry their own picture: Equals,
// "Question - Answer" and the two term types, True/False, Fill in the blank.
// Their items lie in the item blocks 1 .. 250 of the section's row, each laid
// out as an item of the single study of its type.
#include "studyfile/body_equals.h"
#include "studyfile/body_fill_in.h"
#include "studyfile/body_true_false.h"
#include "studyfile/body_two_texts.h"
#include "studyfile/section_body_kinds.h"

namespace {

using ItemReader = void (*)(ByteReader&, TextTable&, int row, int item, const PictureSlot&);
using ItemWriter = void (*)(ByteWriter&, const TextTable&, int row, int item);

// The fewest bytes an item takes: its texts empty (one 0 word each), its bytes,
// and an absent picture (one byte).
constexpr std::size_t kEqualsItemBytes = 5 * 2 + 1;
constexpr std::size_t kTwoTextsItemBytes = 3 * 2 + 1;
constexpr std::size_t kTrueFalseItemBytes = 2 + 1 + 1 + 1;
constexpr std::size_t kSentenceBytes = 2 * 2 + 1;

// Items 1 .. the section's questionCount, their pictures under the running slot.
bool ReadItems(SectionReading& r, ItemReader readItem, std::size_t itemBytes)
{
    const std::int64_t itemCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, itemCount, MaxSectionItems, itemBytes)) return false;
    for (int k = 1; k <= itemCount; ++k) readItem(r.in, r.table, r.row, k, r.Pictures());
    return true;
}

bool WriteItems(SectionWriting& w, ItemWriter writeItem)
{
    const auto itemCount = WritableCount(w.table, w.row, Section::questionCount, MaxSectionItems);
    if (!itemCount) return false;
    for (int k = 1; k <= *itemCount; ++k) writeItem(w.out, w.table, w.row, k);
    return true;
}

}  // namespace

bool ReadEqualsSection(SectionReading& r) { return ReadItems(r, ReadEqualsItem, kEqualsItemBytes); }
bool WriteEqualsSection(SectionWriting& w) { return WriteItems(w, WriteEqualsItem); }

bool ReadTextPairSection(SectionReading& r) { return ReadItems(r, ReadTwoTextsItem, kTwoTextsItemBytes); }
bool WriteTextPairSection(SectionWriting& w) { return WriteItems(w, WriteTwoTextsItem); }

bool ReadTrueFalseSection(SectionReading& r) { return ReadItems(r, ReadTrueFalseItem, kTrueFalseItemBytes); }
bool WriteTrueFalseSection(SectionWriting& w) { return WriteItems(w, WriteTrueFalseItem); }

// The sentence count byte, then the sentences. The section's questionCount
// becomes the number of blanks of its sentences, whatever the section header
// said, since taking the study counts the section by it.
bool ReadFillInTheBlankSection(SectionReading& r)
{
    const int sentenceCount = r.in.Byte();
    if (!CountFitsFile(r.in, sentenceCount, MaxSectionItems, kSentenceBytes)) return false;
    r.table.SetNumber(r.row, Section::sentenceCount, sentenceCount);
    std::int64_t blanks = 0;
    for (int k = 1; k <= sentenceCount; ++k) {
        ReadSentence(r.in, r.table, r.row, k, r.Pictures());
        blanks += SentenceBlankCount(r.table.Text(r.row, FieldIndex(k, ItemRow::firstText)));
    }
    r.table.SetNumber(r.row, Section::questionCount, blanks);
    return true;
}

bool WriteFillInTheBlankSection(SectionWriting& w)
{
    const auto sentenceCount = WritableCount(w.table, w.row, Section::sentenceCount, MaxSectionItems);
    if (!sentenceCount) return false;
    w.out.Byte(*sentenceCount);
    for (int k = 1; k <= *sentenceCount; ++k) WriteSentence(w.out, w.table, w.row, k);
    return true;
}
