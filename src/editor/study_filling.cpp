/*
 * Converts between the editor's EditorContent and study tables in both directions.
 * FillStudyTableFromEditor builds the table written, finished or as a draft: question-with-choices
 * kinds keep their question rows through ChoiceQuestionsTable, the others get a header row, an
 * options row and one item row, WriteEntries laying the entries side by side before WriteHeader
 * sets the header. ContentFromStudyTable and ContentFromRows read the fields back. WriteEntries
 * and ContentFromRows take the row of the own fields and the row of the entries apart, so the
 * section table reuses them with both set to one section's row.
 */
#include "editor/study_filling.h"

#include "editor/editor_kinds.h"
#include "quiz/question_kinds.h"
#include "quiz/section_kinds.h"
#include "studyfile/body_items.h"
#include "text/numbering_label.h"

#include <algorithm>

namespace editor {

namespace {

// Writes only the cells the picture uses and clears nothing, so a caller that must drop an older
// picture uses WritePictureFields.
void WritePicture(TextTable& table, int row, int item, const PictureState& picture)
{
    switch (picture.kind) {
    case PictureState::Kind::Path: table.SetText(row, FieldIndex(item, ItemRow::imagePath), picture.path); break;
    case PictureState::Kind::Slot:
        table.SetText(row, FieldIndex(item, ItemRow::hasImage), "1");
        table.SetNumber(row, FieldIndex(item, ItemRow::imageSlot), picture.slot);
        break;
    case PictureState::Kind::None: break;
    }
}

PictureState ReadPicture(const TextTable& table, int row, int item)
{
    // A held slot wins over a path; a slot outside FirstImageSlot to LastImageSlot falls back to
    // the path, and with no path the entry has no picture.
    if (table.Number(row, FieldIndex(item, ItemRow::hasImage)) == 1) {
        const auto slot = table.Number(row, FieldIndex(item, ItemRow::imageSlot));
        if (slot >= FirstImageSlot && slot <= LastImageSlot) return PictureState::Held(static_cast<int>(slot));
    }
    std::string path{table.Text(row, FieldIndex(item, ItemRow::imagePath))};
    if (!path.empty()) return PictureState::File(std::move(path));
    return PictureState::None();
}

// Rows 0 and 1 of `from` over those of `table`, cell by cell.
void CopyCarriedRows(const TextTable& from, TextTable& table)
{
    // Only non-empty cells are copied, so an empty carried cell never erases one of the table.
    for (int row = StudyHeader::row; row <= StudyOptions::row; ++row) {
        for (int column = 0; column < from.ColumnCount(); ++column) {
            std::string_view text = from.Text(row, column);
            if (!text.empty()) table.SetText(row, column, std::string{text});
        }
    }
}

// Called after CopyCarriedRows, so these fields replace any carried values; a kind without a study
// type writes an empty type name.
void WriteHeader(TextTable& table, const EditorContent& content, std::int64_t today, int marker, int questionCount)
{
    const std::optional<StudyType> type = quiz::StudyTypeOf(content.kind);
    table.SetText(StudyHeader::row, StudyHeader::studyType, type ? StudyTypeName(*type) : "");
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, questionCount);
    table.SetNumber(StudyHeader::row, StudyHeader::fileMarker, marker);
    table.SetNumber(StudyHeader::row, StudyHeader::editedDay, today);
    table.SetText(StudyHeader::row, StudyHeader::timesStudied, "0");
    table.SetText(StudyHeader::row, StudyHeader::taskText, content.task);
    table.SetText(StudyOptions::row, StudyOptions::ableToQuit, "1");
}

TextTable ChoiceQuestionsTable(const EditorContent& content, std::int64_t today, int marker)
{
    // The table is grown to at least one question row and MultipleChoiceColumns columns before its
    // header is written.
    TextTable table = content.questions;
    if (table.RowCount() < QuestionRow::firstRow + 1) table.Resize(QuestionRow::firstRow + 1, MultipleChoiceColumns);
    if (table.ColumnCount() < MultipleChoiceColumns) table.Resize(table.RowCount(), MultipleChoiceColumns);
    CopyCarriedRows(content.carried, table);
    // Every row from QuestionRow::firstRow on counts as a question; no asDraft reaches here, so
    // drafts of these kinds also get every answer set to nothing given.
    WriteHeader(table, content, today, marker, table.RowCount() - QuestionRow::firstRow);
    for (int row = QuestionRow::firstRow; row < table.RowCount(); ++row)
        table.SetText(row, QuestionRow::givenAnswer, quiz::NothingGiven(content.kind));
    return table;
}

// Blanks are counted in the entry's first text only; an entry without texts gives 0.
int BlanksOf(const EntryRow& entry) { return entry.texts.empty() ? 0 : SentenceBlankCount(entry.texts[0]); }

}  // namespace

void WritePictureFields(TextTable& table, int row, int item, const PictureState& picture)
{
    // Path and slot are emptied and hasImage set to "0" first, so a path replacing a held slot
    // leaves no slot behind.
    for (int field : {ItemRow::imagePath, ItemRow::imageSlot})
        table.SetText(row, FieldIndex(item, field), "");
    table.SetText(row, FieldIndex(item, ItemRow::hasImage), "0");
    WritePicture(table, row, item, picture);
}

// Writes counts, numbering style, matching choices and the whole picture into ownRow and each
// entry's fields into itemRow, returning the questions counted; `answers` chooses nothing-given
// answers, and `overwrite` clears old picture and answer cells.
int WriteEntries(TextTable& table, int ownRow, int itemRow, const EditorContent& content, bool answers, bool overwrite)
{
    const quiz::KindInfo& info = quiz::Kind(content.kind);
    const EditorKind* editor = EditorOf(content.kind);
    const int count = static_cast<int>(content.entries.size());
    const int choices = static_cast<int>(content.choices.size());

    int questions = count;
    // Two sentences of 3 and 1 blanks give questionCount 4 and sentenceCount 2.
    if (info.count == quiz::CountRule::Sentences) {
        // Each blank is a question; the sentences are counted apart.
        questions = 0;
        for (const EntryRow& entry : content.entries)
            questions += BlanksOf(entry);
        table.SetNumber(ownRow, StudyHeader::sentenceCount, count);
    }
    table.SetNumber(ownRow, StudyHeader::questionCount, questions);
    if (content.numberingStyle >= 0) table.SetNumber(ownRow, StudyHeader::numberingStyle, content.numberingStyle);
    if (info.content == quiz::EntryContent::Matching) {
        table.SetNumber(ownRow, StudyHeader::matchChoiceCount, choices);
        for (int k = 1; k <= choices; ++k)
            table.SetText(itemRow, FieldIndex(k, ItemRow::matchChoiceText),
                          content.choices[static_cast<std::size_t>(k - 1)]);
    }
    // The header's picture cells are emptied first, so a picture removed in the editor does not
    // stay in the row.
    if (info.pictures == quiz::PictureScope::Whole) {
        // The picture of the whole replaces whatever the row said of one.
        for (int field : {StudyHeader::imagePath, StudyHeader::hasImage, StudyHeader::imageSlot})
            table.SetText(ownRow, field, "");
        if (overwrite)
            WritePictureFields(table, ownRow, 0, content.studyPicture);
        else
            WritePicture(table, ownRow, 0, content.studyPicture);
    }

    for (int k = 1; k <= count; ++k) {
        const EntryRow& entry = content.entries[static_cast<std::size_t>(k - 1)];
        // Only columns with an item field are stored; label columns are rebuilt from the position
        // and style on reading.
        if (editor != nullptr) {
            for (std::size_t c = 0; c < editor->columns.size() && c < entry.texts.size(); ++c) {
                if (editor->columns[c].itemField >= 0)
                    table.SetText(itemRow, FieldIndex(k, editor->columns[c].itemField), entry.texts[c]);
            }
        }
        if (editor != nullptr && editor->stateField >= 0)
            table.SetNumber(itemRow, FieldIndex(k, editor->stateField), entry.state);
        if (info.pictures == quiz::PictureScope::PerEntry) {
            if (overwrite)
                WritePictureFields(table, itemRow, k, entry.picture);
            else
                WritePicture(table, itemRow, k, entry.picture);
        }
        // Without answers the text is empty and written only when overwriting, which clears the
        // cell; otherwise a non-empty nothing-given answer is always written.
        const std::string nothingGiven = answers ? quiz::NothingGiven(content.kind) : std::string{};
        if (!nothingGiven.empty() || overwrite)
            table.SetText(itemRow, FieldIndex(k, ItemRow::givenAnswer), nothingGiven);
    }
    return questions;
}

TextTable FillStudyTableFromEditor(const EditorContent& content, std::int64_t today, int marker, bool asDraft)
{
    const quiz::KindInfo& info = quiz::Kind(content.kind);
    if (info.content == quiz::EntryContent::QuestionWithChoices) return ChoiceQuestionsTable(content, today, marker);

    const int count = static_cast<int>(content.entries.size());
    const int choices = static_cast<int>(content.choices.size());
    // Three rows (header, options, items) and room for the larger of the entries and the matching
    // choices, at least one.
    TextTable table(3, ColumnsForItems(std::max({count, choices, 1})));
    // The loaded study's own rows first, so that what Finish does not set survives.
    CopyCarriedRows(content.carried, table);
    const int questions = WriteEntries(table, StudyHeader::row, ItemRow::row, content, !asDraft, false);
    WriteHeader(table, content, today, marker, questions);
    return table;
}

namespace {

std::vector<EntryRow> EntriesFromRows(quiz::QuestionKind kind, const TextTable& table, int ownRow, int itemRow,
                                      bool inSection)
{
    std::vector<EntryRow> entries;
    const EditorKind* editor = EditorOf(kind);
    if (editor == nullptr) return entries;
    // An entry count beyond the columns is cut to what fits: a count of 10 in a row with room for
    // 4 reads 4 entries.
    const int count = quiz::QuestionCount(table, ownRow, kind, inSection);
    // A count beyond the row's columns names items the table cannot hold.
    const int held = std::min(count, std::max(0, (table.ColumnCount() - 1) / FieldsPerItem));
    const int style = static_cast<int>(table.Number(ownRow, StudyHeader::numberingStyle));
    entries.reserve(static_cast<std::size_t>(held));
    for (int k = 1; k <= held; ++k) {
        EntryRow row;
        for (const EntryColumn& column : editor->columns) {
            if (column.itemField >= 0)
                row.texts.emplace_back(table.Text(itemRow, FieldIndex(k, column.itemField)));
            else
                row.texts.push_back(NumberingLabel(k, style));
        }
        if (quiz::Kind(kind).pictures == quiz::PictureScope::PerEntry) row.picture = ReadPicture(table, itemRow, k);
        // The stored state gives back the tick and, for 1 or 3, the selection.
        if (editor->stateField >= 0)
            row.state = static_cast<int>(table.Number(itemRow, FieldIndex(k, editor->stateField)) & 3);
        entries.push_back(std::move(row));
    }
    return entries;
}

}  // namespace

std::vector<EntryRow> EntriesFromStudyTable(quiz::QuestionKind kind, const TextTable& table)
{
    return EntriesFromRows(kind, table, StudyHeader::row, ItemRow::row, false);
}

EditorContent ContentFromRows(quiz::QuestionKind kind, const TextTable& table, int ownRow, int itemRow, bool inSection)
{
    EditorContent content;
    content.kind = kind;
    const quiz::KindInfo& info = quiz::Kind(kind);
    content.entries = EntriesFromRows(kind, table, ownRow, itemRow, inSection);
    if (info.pictures == quiz::PictureScope::Whole) content.studyPicture = ReadPicture(table, ownRow, 0);
    const EditorKind* editor = EditorOf(kind);
    // Only editors with a numbers option or a label column read the style, and any stored value
    // but 1 becomes 0.
    if (editor != nullptr && (editor->numbersOption >= 0 || LabelColumn(*editor) >= 0))
        content.numberingStyle = static_cast<int>(table.Number(ownRow, StudyHeader::numberingStyle)) == 1 ? 1 : 0;
    if (info.content == quiz::EntryContent::Matching) {
        // The stored choice count is clamped to 0 through the entries the columns hold.
        const int choices =
                static_cast<int>(std::clamp<std::int64_t>(table.Number(ownRow, StudyHeader::matchChoiceCount), 0,
                                                          std::max(0, (table.ColumnCount() - 1) / FieldsPerItem)));
        for (int k = 1; k <= choices; ++k)
            content.choices.emplace_back(table.Text(itemRow, FieldIndex(k, ItemRow::matchChoiceText)));
    }
    return content;
}

EditorContent ContentFromStudyTable(quiz::QuestionKind kind, const TextTable& table)
{
    EditorContent content;
    if (quiz::EntriesInOwnRows(kind) || quiz::HoldsSections(kind)) {
        // The questions or sections stay in their rows for the editor that pages through them.
        content.kind = kind;
        content.questions = table;
    } else {
        content = ContentFromRows(kind, table, StudyHeader::row, ItemRow::row, false);
    }
    content.task = std::string{table.Text(StudyHeader::row, StudyHeader::taskText)};
    // The carried rows keep the loaded table's width, so all of their non-empty cells survive into
    // the table later written.
    content.carried = TextTable(StudyOptions::row + 1, table.ColumnCount());
    CopyCarriedRows(table, content.carried);
    return content;
}

// Both markers use one draw of random(20); a finished study's is shifted up by 210.
int FinishedMarker(const RandomSource& random) { return 210 + random(20); }
int DraftMarker(const RandomSource& random) { return random(20); }

// Whole days of 86400 seconds, truncated: 172799 seconds give day 1.
std::int64_t DayOf(std::int64_t seconds) { return seconds / 86400; }

}  // namespace editor
