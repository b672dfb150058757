// The section bodies whose items share one picture for the whole section:
// Matching and the two lists. In a section their chosen answers take a byte
// where a single study gives them a word.
#include "studyfile/body_lists.h"
#include "studyfile/body_matching.h"
#include "studyfile/image_block.h"
#include "studyfile/section_body_kinds.h"

namespace {

// The fewest bytes of each unit: empty texts (one 0 word each) and its bytes.
constexpr std::size_t kMatchingBytes = 2 + 2 + 1;
constexpr std::size_t kMatchChoiceBytes = 2;
constexpr std::size_t kOrderItemBytes = 2 + 1;
constexpr std::size_t kWordItemBytes = 2 + 2;

// Both lists: the numbering style, the section picture, then per item its text
// and the answer given, a chosen position or a typed text.
bool ReadList(SectionReading& r, ListAnswer answer, std::size_t itemBytes)
{
    ReadByteCell(r.in, r.table, r.row, Section::numberingStyle);
    r.Pictures().Read(r.in, r.table, r.row, 0);
    const std::int64_t itemCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, itemCount, MaxSectionItems, itemBytes)) return false;
    ReadListItems(r.in, r.table, r.row, itemCount, answer);
    return true;
}

bool WriteList(SectionWriting& w, ListAnswer answer)
{
    const auto itemCount = WritableCount(w.table, w.row, Section::questionCount, MaxSectionItems);
    if (!itemCount) return false;
    WriteByteCell(w.out, w.table, w.row, Section::numberingStyle);
    WriteImageBlock(w.out, w.table, w.row, 0);
    WriteListItems(w.out, w.table, w.row, *itemCount, answer);
    return true;
}

}  // namespace

// The numbering style, the count of matching choices, the section picture, then
// every matching (its text, the label of its choice, the choice chosen) and
// after them every matching choice. The matchings are as many as the section's
// questionCount says.
bool ReadMatchingSection(SectionReading& r)
{
    ReadByteCell(r.in, r.table, r.row, Section::numberingStyle);
    const int choiceCount = r.in.Byte();
    if (!CountFitsFile(r.in, choiceCount, MaxSectionItems, kMatchChoiceBytes)) return false;
    r.table.SetNumber(r.row, Section::matchChoiceCount, choiceCount);
    r.Pictures().Read(r.in, r.table, r.row, 0);

    const std::int64_t matchingCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, matchingCount, MaxSectionItems, kMatchingBytes)) return false;
    if (!r.in.CanHold(matchingCount * kMatchingBytes + choiceCount * kMatchChoiceBytes, 1)) return false;
    ReadMatchings(r.in, r.table, r.row, matchingCount, AnswerWidth::Byte);
    ReadItemTexts(r.in, r.table, r.row, ItemRow::matchChoiceText, choiceCount);
    return true;
}

bool WriteMatchingSection(SectionWriting& w)
{
    const auto matchingCount = WritableCount(w.table, w.row, Section::questionCount, MaxSectionItems);
    const auto choiceCount = WritableCount(w.table, w.row, Section::matchChoiceCount, MaxSectionItems);
    if (!matchingCount || !choiceCount) return false;
    WriteByteCell(w.out, w.table, w.row, Section::numberingStyle);
    w.out.Byte(*choiceCount);
    WriteImageBlock(w.out, w.table, w.row, 0);
    WriteMatchings(w.out, w.table, w.row, *matchingCount, AnswerWidth::Byte);
    WriteItemTexts(w.out, w.table, w.row, ItemRow::matchChoiceText, *choiceCount);
    return true;
}

bool ReadListOrderSection(SectionReading& r) { return ReadList(r, ListAnswer::ChosenByte, kOrderItemBytes); }
bool WriteListOrderSection(SectionWriting& w) { return WriteList(w, ListAnswer::ChosenByte); }
bool ReadListWordsSection(SectionReading& r) { return ReadList(r, ListAnswer::Typed, kWordItemBytes); }
bool WriteListWordsSection(SectionWriting& w) { return WriteList(w, ListAnswer::Typed); }
