// The section bodies whose items share one picture for the whole section:
// Matching and the two lists. Their chosen answers ("Matching", "List - Know
// order") are held as a 0-based index, -1 for none, and stored as that index
// plus one in a byte, so 0 in the file means nothing chosen.
#include "studyfile/image_block.h"
#include "studyfile/section_body_kinds.h"

namespace {

// The fewest bytes of each unit: empty texts (one 0 word each) and its bytes.
constexpr std::size_t kMatchingBytes = 2 + 2 + 1;
constexpr std::size_t kMatchChoiceBytes = 2;
constexpr std::size_t kOrderItemBytes = 2 + 1;
constexpr std::size_t kWordItemBytes = 2 + 2;

void ReadChosenIndex(SectionReading& r, int column) { r.table.SetNumber(r.row, column, std::int64_t{r.in.Byte()} - 1); }
void WriteChosenIndex(SectionWriting& w, int column) { w.out.Byte(w.table.Number(w.row, column) + 1); }

// Both lists: the numbering style, the section picture, then per item its text
// and the answer given, a chosen position or a typed text.
bool ReadList(SectionReading& r, bool byOrder)
{
    r.table.SetNumber(r.row, Section::numberingStyle, r.in.Byte());
    if (!ReadSectionPicture(r, 0)) return false;
    const std::int64_t itemCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, itemCount, MaxSectionItems, byOrder ? kOrderItemBytes : kWordItemBytes)) return false;
    for (int k = 1; k <= itemCount; ++k) {
        r.table.SetText(r.row, FieldIndex(k, ItemRow::listItemText), r.in.CodedText());
        if (byOrder)
            ReadChosenIndex(r, FieldIndex(k, ItemRow::givenAnswer));
        else
            r.table.SetText(r.row, FieldIndex(k, ItemRow::givenAnswer), r.in.CodedText());
    }
    return true;
}

bool WriteList(SectionWriting& w, bool byOrder)
{
    const std::int64_t itemCount = w.table.Number(w.row, Section::questionCount);
    if (!CountFitsRow(itemCount, MaxSectionItems)) return false;
    w.out.Byte(w.table.Number(w.row, Section::numberingStyle));
    WriteImageBlock(w.out, w.table, w.row, 0);
    for (int k = 1; k <= itemCount; ++k) {
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::listItemText)));
        if (byOrder)
            WriteChosenIndex(w, FieldIndex(k, ItemRow::givenAnswer));
        else
            w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::givenAnswer)));
    }
    return true;
}

}  // namespace

// The numbering style, the count of matching choices, the section picture, then
// every matching (its text, the label of its choice, the choice chosen) and
// after them every matching choice. The matchings are as many as the section's
// questionCount says.
bool ReadMatchingSection(SectionReading& r)
{
    r.table.SetNumber(r.row, Section::numberingStyle, r.in.Byte());
    const int choiceCount = r.in.Byte();
    if (!CountFitsFile(r.in, choiceCount, MaxSectionItems, kMatchChoiceBytes)) return false;
    r.table.SetNumber(r.row, Section::matchChoiceCount, choiceCount);
    if (!ReadSectionPicture(r, 0)) return false;

    const std::int64_t matchingCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, matchingCount, MaxSectionItems, kMatchingBytes)) return false;
    if (!r.in.CanHold(matchingCount * kMatchingBytes + choiceCount * kMatchChoiceBytes, 1)) return false;
    for (int k = 1; k <= matchingCount; ++k) {
        r.table.SetText(r.row, FieldIndex(k, ItemRow::firstText), r.in.CodedText());
        r.table.SetText(r.row, FieldIndex(k, ItemRow::matchLabel), r.in.CodedText());
        ReadChosenIndex(r, FieldIndex(k, ItemRow::givenAnswer));
    }
    for (int k = 1; k <= choiceCount; ++k)
        r.table.SetText(r.row, FieldIndex(k, ItemRow::matchChoiceText), r.in.CodedText());
    return true;
}

bool WriteMatchingSection(SectionWriting& w)
{
    const std::int64_t matchingCount = w.table.Number(w.row, Section::questionCount);
    const std::int64_t choiceCount = w.table.Number(w.row, Section::matchChoiceCount);
    if (!CountFitsRow(matchingCount, MaxSectionItems) || !CountFitsRow(choiceCount, MaxSectionItems)) return false;
    w.out.Byte(w.table.Number(w.row, Section::numberingStyle));
    w.out.Byte(choiceCount);
    WriteImageBlock(w.out, w.table, w.row, 0);
    for (int k = 1; k <= matchingCount; ++k) {
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::firstText)));
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::matchLabel)));
        WriteChosenIndex(w, FieldIndex(k, ItemRow::givenAnswer));
    }
    for (int k = 1; k <= choiceCount; ++k)
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::matchChoiceText)));
    return true;
}

bool ReadListOrderSection(SectionReading& r) { return ReadList(r, true); }
bool WriteListOrderSection(SectionWriting& w) { return WriteList(w, true); }
bool ReadListWordsSection(SectionReading& r) { return ReadList(r, false); }
bool WriteListWordsSection(SectionWriting& w) { return WriteList(w, false); }
