// The section bodies whose items each carry their own picture: Equals,
// "Question - Answer" and the two term types, True/False, Fill in the blank.
// Their items lie in the item blocks 1 .. 250 of the section's row.
#include "studyfile/image_block.h"
#include "studyfile/section_body_kinds.h"

namespace {

// The fewest bytes an item takes: its texts empty (one 0 word each), its bytes,
// and an absent picture (one byte).
constexpr std::size_t kEqualsItemBytes = 5 * 2 + 1;
constexpr std::size_t kTextPairItemBytes = 3 * 2 + 1;
constexpr std::size_t kTrueFalseItemBytes = 2 + 1 + 1 + 1;
constexpr std::size_t kSentenceBytes = 2 * 2 + 1;

// The item fields that are texts, in file order.
constexpr int kEqualsTexts[] = {ItemRow::expression1, ItemRow::firstText, ItemRow::expression2, ItemRow::secondText,
                                ItemRow::givenAnswer};
constexpr int kTextPairTexts[] = {ItemRow::firstText, ItemRow::secondText, ItemRow::givenAnswer};

// Items that are a run of texts and a picture each; as many as the section's
// questionCount says.
template <std::size_t N>
bool ReadTextItems(SectionReading& r, const int (&fields)[N], std::size_t itemBytes)
{
    const std::int64_t itemCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, itemCount, MaxSectionItems, itemBytes)) return false;
    for (int k = 1; k <= itemCount; ++k) {
        for (int field : fields) r.table.SetText(r.row, FieldIndex(k, field), r.in.CodedText());
        if (!ReadSectionPicture(r, k)) return false;
    }
    return true;
}

template <std::size_t N>
bool WriteTextItems(SectionWriting& w, const int (&fields)[N])
{
    const std::int64_t itemCount = w.table.Number(w.row, Section::questionCount);
    if (!CountFitsRow(itemCount, MaxSectionItems)) return false;
    for (int k = 1; k <= itemCount; ++k) {
        for (int field : fields) w.out.CodedText(w.table.Text(w.row, FieldIndex(k, field)));
        WriteImageBlock(w.out, w.table, w.row, k);
    }
    return true;
}

}  // namespace

bool ReadEqualsSection(SectionReading& r) { return ReadTextItems(r, kEqualsTexts, kEqualsItemBytes); }
bool WriteEqualsSection(SectionWriting& w) { return WriteTextItems(w, kEqualsTexts); }

bool ReadTextPairSection(SectionReading& r) { return ReadTextItems(r, kTextPairTexts, kTextPairItemBytes); }
bool WriteTextPairSection(SectionWriting& w) { return WriteTextItems(w, kTextPairTexts); }

// Per statement: its text, its truth and the answer given as bytes, its picture.
bool ReadTrueFalseSection(SectionReading& r)
{
    const std::int64_t itemCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, itemCount, MaxSectionItems, kTrueFalseItemBytes)) return false;
    for (int k = 1; k <= itemCount; ++k) {
        r.table.SetText(r.row, FieldIndex(k, ItemRow::firstText), r.in.CodedText());
        r.table.SetNumber(r.row, FieldIndex(k, ItemRow::secondText), r.in.Byte());
        r.table.SetNumber(r.row, FieldIndex(k, ItemRow::givenAnswer), r.in.Byte());
        if (!ReadSectionPicture(r, k)) return false;
    }
    return true;
}

bool WriteTrueFalseSection(SectionWriting& w)
{
    const std::int64_t itemCount = w.table.Number(w.row, Section::questionCount);
    if (!CountFitsRow(itemCount, MaxSectionItems)) return false;
    for (int k = 1; k <= itemCount; ++k) {
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::firstText)));
        w.out.Byte(w.table.Number(w.row, FieldIndex(k, ItemRow::secondText)));
        w.out.Byte(w.table.Number(w.row, FieldIndex(k, ItemRow::givenAnswer)));
        WriteImageBlock(w.out, w.table, w.row, k);
    }
    return true;
}

// The sentence count byte, then per sentence its text with the blank mark-up,
// the answer given and its picture. The section's questionCount becomes the
// number of blanks of its sentences, whatever the section header said.
bool ReadFillInTheBlankSection(SectionReading& r)
{
    const int sentenceCount = r.in.Byte();
    if (!CountFitsFile(r.in, sentenceCount, MaxSectionItems, kSentenceBytes)) return false;
    r.table.SetNumber(r.row, Section::sentenceCount, sentenceCount);
    std::int64_t blanks = 0;
    for (int k = 1; k <= sentenceCount; ++k) {
        std::string sentence = r.in.CodedText();
        blanks += SentenceBlankCount(sentence);
        r.table.SetText(r.row, FieldIndex(k, ItemRow::firstText), std::move(sentence));
        r.table.SetText(r.row, FieldIndex(k, ItemRow::givenAnswer), r.in.CodedText());
        if (!ReadSectionPicture(r, k)) return false;
    }
    r.table.SetNumber(r.row, Section::questionCount, blanks);
    return true;
}

bool WriteFillInTheBlankSection(SectionWriting& w)
{
    const std::int64_t sentenceCount = w.table.Number(w.row, Section::sentenceCount);
    if (!CountFitsRow(sentenceCount, MaxSectionItems)) return false;
    w.out.Byte(sentenceCount);
    for (int k = 1; k <= sentenceCount; ++k) {
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::firstText)));
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::givenAnswer)));
        WriteImageBlock(w.out, w.table, w.row, k);
    }
    return true;
}
