// The section bodies that hold one question each: a Multiple Choice question
// and an Essay.
#include "studyfile/body_multiple_choice.h"
#include "studyfile/image_block.h"
#include "studyfile/section_body_kinds.h"

namespace {

// Each choice takes at least its state byte and an empty text.
constexpr std::size_t kChoiceBytes = 3;
// Each required word takes at least an empty text.
constexpr std::size_t kWordBytes = 2;

// The choice count stands behind the question text; it must not announce more
// choices than the rest of the file holds.
bool ChoicesFitFile(const ByteReader& in)
{
    ByteReader ahead = in;
    ahead.SkipCodedText();
    const int choiceCount = ahead.Byte();
    return CountFitsFile(ahead, choiceCount, MaxChoices, kChoiceBytes);
}

}  // namespace

// One question laid out as a question of a Multiple Choice study, in the
// section's own row.
bool ReadMultipleChoiceSection(SectionReading& r)
{
    if (!ChoicesFitFile(r.in)) return false;
    return ReadMultipleChoiceQuestion(r.in, r.table, r.row, r.Pictures());
}

bool WriteMultipleChoiceSection(SectionWriting& w) { return WriteMultipleChoiceQuestion(w.out, w.table, w.row); }

// The picture first, then the essay typed, then the required words, as many as
// the section's questionCount says.
bool ReadEssaySection(SectionReading& r)
{
    r.Pictures().Read(r.in, r.table, r.row, 0);
    ReadTextCell(r.in, r.table, r.row, Section::givenAnswer);
    const std::int64_t wordCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, wordCount, MaxSectionItems, kWordBytes)) return false;
    ReadItemTexts(r.in, r.table, r.row, ItemRow::essayWord, wordCount);
    return true;
}

bool WriteEssaySection(SectionWriting& w)
{
    const auto wordCount = WritableCount(w.table, w.row, Section::questionCount, MaxSectionItems);
    if (!wordCount) return false;
    WriteImageBlock(w.out, w.table, w.row, 0);
    WriteTextCell(w.out, w.table, w.row, Section::givenAnswer);
    WriteItemTexts(w.out, w.table, w.row, ItemRow::essayWord, *wordCount);
    return true;
}
