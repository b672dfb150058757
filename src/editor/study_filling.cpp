#include "editor/study_filling.h"

#include "editor/editor_kinds.h"
#include "quiz/question_kinds.h"

#include <algorithm>

namespace editor {

namespace {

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
    if (table.Number(row, FieldIndex(item, ItemRow::hasImage)) == 1) {
        const auto slot = table.Number(row, FieldIndex(item, ItemRow::imageSlot));
        if (slot >= FirstImageSlot && slot <= LastImageSlot) return PictureState::Held(static_cast<int>(slot));
    }
    std::string path{table.Text(row, FieldIndex(item, ItemRow::imagePath))};
    if (!path.empty()) return PictureState::File(std::move(path));
    return PictureState::None();
}

}  // namespace

TextTable FillStudyTableFromEditor(const EditorContent& content, std::int64_t today, int marker, bool asDraft)
{
    const EditorKind* editor = EditorOf(content.kind);
    const quiz::KindInfo& info = quiz::Kind(content.kind);
    const int count = static_cast<int>(content.entries.size());

    TextTable table(3, ColumnsForItems(std::max(count, 1)));
    // The loaded study's own rows first, so that what Finish does not set survives.
    for (int row = StudyHeader::row; row <= StudyOptions::row; ++row) {
        for (int column = 0; column < content.carried.ColumnCount(); ++column) {
            std::string_view text = content.carried.Text(row, column);
            if (!text.empty()) table.SetText(row, column, std::string{text});
        }
    }

    const std::optional<StudyType> type = quiz::StudyTypeOf(content.kind);
    table.SetText(StudyHeader::row, StudyHeader::studyType, type ? StudyTypeName(*type) : "");
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, count);
    table.SetNumber(StudyHeader::row, StudyHeader::fileMarker, marker);
    table.SetNumber(StudyHeader::row, StudyHeader::editedDay, today);
    table.SetText(StudyHeader::row, StudyHeader::timesStudied, "0");
    table.SetText(StudyHeader::row, StudyHeader::taskText, content.task);
    table.SetText(StudyOptions::row, StudyOptions::ableToQuit, "1");
    if (info.pictures == quiz::PictureScope::Whole) {
        // A study picture replaces whatever the loaded study's header said of one.
        for (int field : {StudyHeader::imagePath, StudyHeader::hasImage, StudyHeader::imageSlot})
            table.SetText(StudyHeader::row, field, "");
        WritePicture(table, StudyHeader::row, 0, content.studyPicture);
    }

    const std::string nothingGiven = asDraft ? std::string{} : quiz::NothingGiven(content.kind);
    for (int k = 1; k <= count; ++k) {
        const EntryRow& entry = content.entries[static_cast<std::size_t>(k - 1)];
        if (editor != nullptr) {
            for (std::size_t c = 0; c < editor->columns.size() && c < entry.texts.size(); ++c)
                table.SetText(ItemRow::row, FieldIndex(k, editor->columns[c].itemField), entry.texts[c]);
        }
        if (editor != nullptr && editor->stateField >= 0)
            table.SetNumber(ItemRow::row, FieldIndex(k, editor->stateField), entry.state);
        if (info.pictures == quiz::PictureScope::PerEntry) WritePicture(table, ItemRow::row, k, entry.picture);
        if (!nothingGiven.empty()) table.SetText(ItemRow::row, FieldIndex(k, ItemRow::givenAnswer), nothingGiven);
    }
    return table;
}

std::vector<EntryRow> EntriesFromStudyTable(quiz::QuestionKind kind, const TextTable& table)
{
    std::vector<EntryRow> entries;
    const EditorKind* editor = EditorOf(kind);
    if (editor == nullptr) return entries;
    const int count = quiz::QuestionCount(table, StudyHeader::row, kind);
    // A count beyond the row's columns names items the table cannot hold.
    const int held = std::min(count, std::max(0, (table.ColumnCount() - 1) / FieldsPerItem));
    entries.reserve(static_cast<std::size_t>(held));
    for (int k = 1; k <= held; ++k) {
        EntryRow row;
        for (const EntryColumn& column : editor->columns)
            row.texts.emplace_back(table.Text(ItemRow::row, FieldIndex(k, column.itemField)));
        if (quiz::Kind(kind).pictures == quiz::PictureScope::PerEntry) row.picture = ReadPicture(table, ItemRow::row, k);
        // The stored state gives back the tick and, for 1 or 3, the selection.
        if (editor->stateField >= 0)
            row.state = static_cast<int>(table.Number(ItemRow::row, FieldIndex(k, editor->stateField)) & 3);
        entries.push_back(std::move(row));
    }
    return entries;
}

int FinishedMarker(const RandomSource& random) { return 210 + random(20); }
int DraftMarker(const RandomSource& random) { return random(20); }

std::int64_t DayOf(std::int64_t seconds) { return seconds / 86400; }

}  // namespace editor
