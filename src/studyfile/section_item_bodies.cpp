// The section bodies whose items each carry their own picture: Equals,
// "Question - Answer" and the two term types, True/False, Fill in the blank.
// Their items lie in the item blocks 1 .. 250 of the section's row, each laid
// out as an item of the single study of its type.
#include "studyfile/body_items.h"
#include "studyfile/section_body_kinds.h"

namespace {

// Items 1 .. the section's questionCount, their pictures under the running slot.
bool ReadItems(SectionReading& r, const ItemLayout& layout)
{
    const std::int64_t itemCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, itemCount, MaxSectionItems, layout.smallestBytes)) return false;
    for (int k = 1; k <= itemCount; ++k)
        layout.read(r.in, r.table, r.row, k, r.Pictures());
    return true;
}

bool WriteItems(SectionWriting& w, const ItemLayout& layout)
{
    const auto itemCount = WritableCount(w.table, w.row, Section::questionCount, MaxSectionItems);
    if (!itemCount) return false;
    for (int k = 1; k <= *itemCount; ++k)
        layout.write(w.out, w.table, w.row, k);
    return true;
}

}  // namespace

bool ReadEqualsSection(SectionReading& r) { return ReadItems(r, EqualsItem); }
bool WriteEqualsSection(SectionWriting& w) { return WriteItems(w, EqualsItem); }

bool ReadTextPairSection(SectionReading& r) { return ReadItems(r, TwoTextsItem); }
bool WriteTextPairSection(SectionWriting& w) { return WriteItems(w, TwoTextsItem); }

bool ReadTrueFalseSection(SectionReading& r) { return ReadItems(r, TrueFalseItem); }
bool WriteTrueFalseSection(SectionWriting& w) { return WriteItems(w, TrueFalseItem); }

// The sentence count byte, then the sentences. The section's questionCount
// becomes the number of blanks of its sentences, whatever the section header
// said, since taking the study counts the section by it.
bool ReadFillInTheBlankSection(SectionReading& r)
{
    const int sentenceCount = r.in.Byte();
    if (!CountFitsFile(r.in, sentenceCount, MaxSectionItems, SentenceItem.smallestBytes)) return false;
    r.table.SetNumber(r.row, Section::sentenceCount, sentenceCount);
    std::int64_t blanks = 0;
    for (int k = 1; k <= sentenceCount; ++k) {
        SentenceItem.read(r.in, r.table, r.row, k, r.Pictures());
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
    for (int k = 1; k <= *sentenceCount; ++k)
        SentenceItem.write(w.out, w.table, w.row, k);
    return true;
}
