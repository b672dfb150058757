/*
 * Implements the item layouts of the single item-based study types and one body loop shared by all
 * of them. BodyOf maps each study type to its item layout and to what stands in front of its
 * items; ItemBodyShape, ReadItemBody and WriteItemBody all go through it, so sizing, reading and
 * writing agree on that lead. Item readers decode texts into the table's buffer as loose texts,
 * then take the picture, then set all cells in column order through RowCells. "Fill in the blank"
 * takes its item count from its own body; the other types use the header's questionCount.
 */
#include "studyfile/body_items.h"

#include <algorithm>
#include <array>

#include "studyfile/image_block.h"
#include "text/blank_markup.h"

namespace {

namespace H = StudyHeader;
namespace I = ItemRow;

// --- The items ----------------------------------------------------------------

// Items made of texts only, one CodedText per field in the given order, and
// then the picture. The picture's columns lie between the texts' and the
// answer's: the fields are gathered and set in column order once.
template <int... Fields>
void ReadTextsItem(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot)
{
    constexpr std::array<int, sizeof...(Fields)> fields{Fields...};
    std::array<TextTable::Loose, sizeof...(Fields)> texts;
    for (TextTable::Loose& text : texts)
        text = ReadLooseText(in, table);
    const std::optional<int> picture = slot.Take(in, row, item);
    RowCells cells;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] < I::hasImage) cells.Add(FieldIndex(item, fields[i]), texts[i]);
    cells.AddPicture(table, item, picture);
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] > I::imageSlot) cells.Add(FieldIndex(item, fields[i]), texts[i]);
    cells.SetInto(table, row);
}

template <int... Fields>
void WriteTextsItem(ByteWriter& out, const TextTable& table, int row, int item)
{
    (WriteTextCell(out, table, row, FieldIndex(item, Fields)), ...);
    WriteImageBlock(out, table, row, item);
}

template <int... Fields>
constexpr ItemLayout TextsItem()
{
    // Each text at least its 0 word, and the picture's present byte.
    return {ReadTextsItem<Fields...>, WriteTextsItem<Fields...>, sizeof...(Fields) * 2 + 1};
}

void ReadTrueFalseItem(ByteReader& in, TextTable& table, int row, int item, const PictureSlot& slot)
{
    RowCells cells;
    cells.Add(FieldIndex(item, I::firstText), ReadLooseText(in, table));
    // The truth byte is kept as its plain number, not mapped to a name.
    cells.Add(FieldIndex(item, I::secondText), table.LooseNumber(in.Byte()));
    // The answer comes before the picture in the file, but its column lies after the picture's, so
    // it is held until then.
    const TextTable::Loose answer = table.LooseNumber(in.Byte());
    cells.AddPicture(table, item, slot.Take(in, row, item));
    cells.Add(FieldIndex(item, I::givenAnswer), answer);
    cells.SetInto(table, row);
}

void WriteTrueFalseItem(ByteWriter& out, const TextTable& table, int row, int item)
{
    WriteTextCell(out, table, row, FieldIndex(item, I::firstText));
    WriteByteCell(out, table, row, FieldIndex(item, I::secondText));
    const std::string_view answer = table.Text(row, FieldIndex(item, I::givenAnswer));
    // An empty cell is written as NeitherChosen; other cells are written as their number.
    out.Byte(answer.empty() ? static_cast<int>(TrueFalseAnswer::NeitherChosen) : ParseCellNumber(answer));
    WriteImageBlock(out, table, row, item);
}

// --- The bodies ---------------------------------------------------------------

// What stands in front of the items.
enum class Lead {
    TaskText,               // the task text
    Nothing,                // "Cards"
    SentenceCountTaskText,  // "Fill in the blank": the sentence count word, then the task text
};

struct ItemBody {
    const ItemLayout* item;
    Lead lead;
};

// The task text when empty, a single 0 word.
constexpr std::size_t kTaskTextBytes = 2;
// The sentence count is written as a word, so it is limited to 65535.
constexpr std::int64_t kMostSentences = 65535;

ItemBody BodyOf(StudyType type)
{
    switch (type) {
    case StudyType::Equals: return {&EqualsItem, Lead::TaskText};
    case StudyType::TrueFalse: return {&TrueFalseItem, Lead::TaskText};
    case StudyType::Cards: return {&CardItem, Lead::Nothing};
    case StudyType::FillInTheBlank: return {&SentenceItem, Lead::SentenceCountTaskText};
    // Every type not listed here gets TwoTextsItem with a task text.
    default: return {&TwoTextsItem, Lead::TaskText};  // Question - Answer, Know definition, Know term
    }
}

}  // namespace

const ItemLayout EqualsItem = TextsItem<I::expression1, I::firstText, I::expression2, I::secondText, I::givenAnswer>();
const ItemLayout TwoTextsItem = TextsItem<I::firstText, I::secondText, I::givenAnswer>();
// Text (2), truth (1), answer (1), picture (1).
const ItemLayout TrueFalseItem{ReadTrueFalseItem, WriteTrueFalseItem, 2 + 1 + 1 + 1};
const ItemLayout SentenceItem = TextsItem<I::firstText, I::givenAnswer>();
const ItemLayout CardItem = TextsItem<I::firstText, I::secondText>();

int SentenceBlankCount(std::string_view sentence)
{
    const std::string parts = ExtractMarkedParts(sentence, BlankOpenMark, BlankCloseMark);
    return 1 + static_cast<int>(std::count(parts.begin(), parts.end(), '\n'));
}

std::optional<TableShape> ItemBodyShape(const StudyHead& head, const BodyStart& body)
{
    // The header must carry a type here, because the type is dereferenced.
    const ItemBody kind = BodyOf(*head.Type());
    const std::int64_t questions = CodedCountOf(head.header.questionCount);
    switch (kind.lead) {
    case Lead::TaskText: return ItemRowShape(questions, body, kTaskTextBytes, kind.item->smallestBytes);
    case Lead::Nothing: return ItemRowShape(questions, body, 0, kind.item->smallestBytes);
    case Lead::SentenceCountTaskText: {
        // Only the sign of questionCount is checked; the items are counted by the sentence word.
        if (questions < 0) return std::nullopt;
        // The BodyStart is copied along with its unread count, so After still counts the file's
        // tail after the count word.
        BodyStart rest = body;
        const int sentences = rest.lead.Word();
        // The count word is already read, so only the task text remains as the fixed part.
        return ItemRowShape(sentences, rest, kTaskTextBytes, kind.item->smallestBytes);
    }
    }
    // Reached only for a lead value outside the three listed.
    return std::nullopt;
}

bool ReadItemBody(ByteReader& in, TextTable& table, StudyType type, const FileProgress& progress)
{
    const ItemBody kind = BodyOf(type);
    int countField = H::questionCount;
    if (kind.lead == Lead::SentenceCountTaskText) {
        countField = H::sentenceCount;
        // For sentences, the count word is stored before the task text, in file order.
        ReadWordCell(in, table, H::row, countField);
    }
    // "Cards" bodies have no task text.
    if (kind.lead != Lead::Nothing) ReadTextCell(in, table, H::row, H::taskText);
    // The count comes from the cell, as read from the body for sentences and as set from the
    // header otherwise.
    const std::int64_t count = table.Number(H::row, countField);
    for (int k = 1; k <= count; ++k) {
        kind.item->read(in, table, I::row, k, PictureSlot::Fixed(k));
        StepProgress(progress, k, count);
    }
    return true;
}

bool WriteItemBody(ByteWriter& out, const TextTable& table, StudyType type, const FileProgress& progress)
{
    const ItemBody kind = BodyOf(type);
    const bool sentences = kind.lead == Lead::SentenceCountTaskText;
    // Sentences must fit the count word; other counts only need to fit a row.
    const auto count = sentences ? WritableCount(table, H::row, H::sentenceCount, kMostSentences)
                                 : WritableCount(table, H::row, H::questionCount, MaxItemsInRow);
    // A negative questionCount refuses the write for every type.
    if (!count || table.Number(H::row, H::questionCount) < 0) return false;
    if (sentences) out.Word(*count);
    if (kind.lead != Lead::Nothing) WriteTextCell(out, table, H::row, H::taskText);
    for (int k = 1; k <= *count; ++k) {
        kind.item->write(out, table, I::row, k);
        StepProgress(progress, k, *count);
    }
    return true;
}
