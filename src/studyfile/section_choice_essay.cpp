// The section bodies that hold one question each: a Multiple Choice question
// and an Essay.
#include "studyfile/image_block.h"
#include "studyfile/section_body_kinds.h"

namespace {

// Each choice takes at least its state byte and an empty text.
constexpr std::size_t kChoiceBytes = 3;
// Each required word takes at least an empty text.
constexpr std::size_t kWordBytes = 2;

}  // namespace

// The question text, the choice count, per choice its state and then its text,
// the chosen choices as a number, and the picture. A section holds one question,
// with room for the choices a question can have.
bool ReadMultipleChoiceSection(SectionReading& r)
{
    r.table.SetText(r.row, Section::questionText, r.in.CodedText());
    const int choiceCount = r.in.Byte();
    if (!CountFitsFile(r.in, choiceCount, MaxChoices, kChoiceBytes)) return false;
    r.table.SetNumber(r.row, Section::choiceCount, choiceCount);
    for (int k = 1; k <= choiceCount; ++k) {
        r.table.SetNumber(r.row, FieldIndex(k, ItemRow::choiceState), r.in.Byte());
        r.table.SetText(r.row, FieldIndex(k, ItemRow::choiceText), r.in.CodedText());
    }
    r.table.SetNumber(r.row, Section::givenAnswer, r.in.CodedNumber());
    return ReadSectionPicture(r, 0);
}

bool WriteMultipleChoiceSection(SectionWriting& w)
{
    const std::int64_t choiceCount = w.table.Number(w.row, Section::choiceCount);
    if (!CountFitsRow(choiceCount, MaxChoices)) return false;
    w.out.CodedText(w.table.Text(w.row, Section::questionText));
    w.out.Byte(choiceCount);
    for (int k = 1; k <= choiceCount; ++k) {
        w.out.Byte(w.table.Number(w.row, FieldIndex(k, ItemRow::choiceState)));
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::choiceText)));
    }
    w.out.CodedNumber(w.table.Number(w.row, Section::givenAnswer));
    WriteImageBlock(w.out, w.table, w.row, 0);
    return true;
}

// The picture first, then the essay typed, then the required words, as many as
// the section's questionCount says.
bool ReadEssaySection(SectionReading& r)
{
    if (!ReadSectionPicture(r, 0)) return false;
    r.table.SetText(r.row, Section::givenAnswer, r.in.CodedText());
    const std::int64_t wordCount = r.table.Number(r.row, Section::questionCount);
    if (!CountFitsFile(r.in, wordCount, MaxSectionItems, kWordBytes)) return false;
    for (int k = 1; k <= wordCount; ++k)
        r.table.SetText(r.row, FieldIndex(k, ItemRow::essayWord), r.in.CodedText());
    return true;
}

bool WriteEssaySection(SectionWriting& w)
{
    const std::int64_t wordCount = w.table.Number(w.row, Section::questionCount);
    if (!CountFitsRow(wordCount, MaxSectionItems)) return false;
    WriteImageBlock(w.out, w.table, w.row, 0);
    w.out.CodedText(w.table.Text(w.row, Section::givenAnswer));
    for (int k = 1; k <= wordCount; ++k)
        w.out.CodedText(w.table.Text(w.row, FieldIndex(k, ItemRow::essayWord)));
    return true;
}
