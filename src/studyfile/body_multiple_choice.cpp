#include "studyfile/body_multiple_choice.h"

#include "studyfile/image_block.h"

namespace {

namespace Q = QuestionRow;

// Text (2), choice count (1), answer (4), picture (1).
constexpr std::size_t kSmallestQuestion = 8;
// The body's task text.
constexpr std::size_t kSmallestTaskText = 2;

}  // namespace

std::optional<TableShape> MultipleChoiceShape(const StudyHead& head, const BodyStart& body)
{
    const std::int32_t count = CodedCountOf(head.header.questionCount);
    if (!BodyCanHold(body, kSmallestTaskText, count, kSmallestQuestion)) return std::nullopt;
    return TableShape{count + Q::firstRow, MultipleChoiceColumns};
}

bool ReadMultipleChoiceQuestion(ByteReader& in, TextTable& table, int row, const PictureSlot& slot)
{
    // The answer and the picture lie in the file after the choices but in
    // columns before theirs, and a choice's state before its text but in the
    // column after: the question's own fields and its choices are gathered
    // apart, each in column order, and their cells set once.
    RowCells own;
    own.Add(Q::questionText, ReadLooseText(in, table));
    const int choices = in.Byte();
    if (choices > MaxChoices) return false;
    own.Add(Q::choiceCount, table.LooseNumber(choices));
    RowCells choiceCells;
    for (int k = 1; k <= choices; ++k) {
        const int state = in.Byte();
        choiceCells.Add(FieldIndex(k, Q::choiceText), ReadLooseText(in, table));
        choiceCells.Add(FieldIndex(k, Q::choiceState), table.LooseNumber(state));
    }
    // An answer cut off by the end of the file is no choice made, "0", as the
    // writer writes it back, so the loaded table survives a save unchanged.
    const std::int64_t answer = in.CodedNumber();
    const TextTable::Loose answerText = table.LooseNumber(in.PastEnd() ? 0 : answer);
    own.AddPicture(table, 0, slot.Take(in, row, 0));
    own.Add(Q::givenAnswer, answerText);
    own.SetInto(table, row);
    choiceCells.SetInto(table, row);
    return true;
}

bool WriteMultipleChoiceQuestion(ByteWriter& out, const TextTable& table, int row)
{
    WriteTextCell(out, table, row, Q::questionText);
    const auto choices = WritableCount(table, row, Q::choiceCount, MaxChoices);
    if (!choices) return false;
    out.Byte(*choices);
    for (int k = 1; k <= *choices; ++k) {
        WriteByteCell(out, table, row, FieldIndex(k, Q::choiceState));
        WriteTextCell(out, table, row, FieldIndex(k, Q::choiceText));
    }
    out.CodedNumber(table.Number(row, Q::givenAnswer));
    WriteImageBlock(out, table, row, 0);
    return true;
}

bool ReadMultipleChoiceBody(ByteReader& in, TextTable& table, StudyType, const FileProgress& progress)
{
    ReadTextCell(in, table, StudyHeader::row, StudyHeader::taskText);
    const std::int64_t count = table.Number(StudyHeader::row, StudyHeader::questionCount);
    for (std::int64_t q = 1; q <= count; ++q) {
        const int row = static_cast<int>(q) + Q::firstRow - 1;
        if (!ReadMultipleChoiceQuestion(in, table, row, PictureSlot::Fixed(static_cast<int>(q)))) return false;
        StepProgress(progress, q, count);
    }
    return true;
}

bool WriteMultipleChoiceBody(ByteWriter& out, const TextTable& table, StudyType, const FileProgress& progress)
{
    WriteTextCell(out, table, StudyHeader::row, StudyHeader::taskText);
    const auto count = WritableCount(table, StudyHeader::row, StudyHeader::questionCount, INT32_MAX - Q::firstRow);
    if (!count) return false;
    for (std::int64_t q = 1; q <= *count; ++q) {
        if (!WriteMultipleChoiceQuestion(out, table, static_cast<int>(q) + Q::firstRow - 1)) return false;
        StepProgress(progress, q, *count);
    }
    return true;
}
