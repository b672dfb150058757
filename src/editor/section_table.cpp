/*
 * Keeps the mixed editors' sections in a TextTable shaped like the study file and works on it by
 * value. A table starts from NewSectionTable or SectionTableFromStudy, and section s then lives in
 * row SectionRowOf(s). Its pane's content is stored by WriteSectionContent and read back by
 * SectionContentOf through the study_filling and choice-question helpers. The column count is the
 * capacity every section shares, and EnsureSectionCapacity widens it before more entries are
 * written. Numbering, points and the Finish steps read the same rows, and MixedTableToWrite
 * combines them into the copy that is written.
 */
#include "editor/section_table.h"

#include "editor/choice_questions.h"
#include "editor/language_texts.h"
#include "editor/table_rows.h"
#include "quiz/positions.h"
#include "quiz/question_kinds.h"
#include "quiz/section_kinds.h"
#include "studyfile/body_items.h"

#include <algorithm>

namespace editor {

namespace {

// The rows above the first section; SectionCountOf counts every row past these as a section, and a
// fresh table has these rows plus one section.
constexpr int HeaderRows = Section::firstRow;

std::string NoTypeName() { return QuestionTypeName(QuestionType::None); }

// The last column a row with room for `entries` entries uses, plus one.
constexpr int ColumnsFor(int entries) { return ColumnsForItems(std::max(entries, 1)); }

// Digits read with saturation: a long run of digits is simply "very many".
std::int64_t SaturatedNumber(std::string_view text)
{
    // Skips leading spaces and tabs, takes one optional sign, then reads digits up to the first
    // other character, capping at 2^40 at each step so the product cannot overflow: "  12ab" gives
    // 12, "-7" gives -7, "" gives 0, twenty nines give 2^40.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), std::int64_t{1} << 40);
    return negative ? -value : value;
}

}  // namespace

TextTable NewSectionTable(const TextTable* keep)
{
    TextTable table(HeaderRows + 1, ColumnsFor(1));
    // Only the header and options rows of `keep` are copied, and only as far as the new one-entry
    // width reaches; a keep with fewer rows gives what it has.
    if (keep != nullptr) {
        for (int row = StudyHeader::row; row <= StudyOptions::row && row < keep->RowCount(); ++row) {
            for (int column = 0; column < std::min(keep->ColumnCount(), table.ColumnCount()); ++column)
                table.SetText(row, column, keep->Text(row, column));
        }
    }
    table.SetText(SectionRowOf(1), Section::questionType, NoTypeName());
    return table;
}

TextTable SectionTableFromStudy(const TextTable& study)
{
    TextTable table = study;
    // The stored sectionCount holds only as far as the rows reach: a table of 6 rows storing 9
    // sections keeps 6 − HeaderRows of them, and a negative count gives 0.
    const std::int64_t stored = study.Number(StudyHeader::row, StudyHeader::sectionCount);
    const int sections =
            static_cast<int>(std::clamp<std::int64_t>(stored, 0, std::max(0, study.RowCount() - HeaderRows)));
    table.Resize(HeaderRows + std::max(sections, 1), std::max(study.ColumnCount(), ColumnsFor(1)));
    // A study of no section opens with one without a type.
    if (sections == 0) {
        // With a count of 0 the row kept for the new section may still hold a stored row's cells,
        // so it is emptied before it gets the no-type name.
        ClearTableRow(table, SectionRowOf(1));
        table.SetText(SectionRowOf(1), Section::questionType, NoTypeName());
    }
    return table;
}

int SectionCountOf(const TextTable& table) { return std::max(0, table.RowCount() - HeaderRows); }

int SectionCapacity(const TextTable& table)
{
    // The columns past LastUsedField, less one, in whole entries of FieldsPerItem; never below
    // one, even for a narrower table.
    return std::max(1, (table.ColumnCount() - 1 - LastUsedField) / FieldsPerItem);
}

void EnsureSectionCapacity(TextTable& table, int entries)
{
    if (entries > SectionCapacity(table)) table.Resize(table.RowCount(), ColumnsFor(entries));
}

quiz::QuestionKind SectionKindOf(const TextTable& table, int section)
{
    return quiz::SectionKind(table, SectionRowOf(section));
}

void AppendSection(TextTable& table, std::string_view task, std::string_view typeName)
{
    table.ResizeRows(table.RowCount() + 1);
    const int row = table.RowCount() - 1;
    table.SetText(row, Section::taskText, task);
    table.SetText(row, Section::questionType, typeName);
}

void RemoveSection(TextTable& table, int section) { RemoveTableRow(table, SectionRowOf(section)); }

void WipeSection(TextTable& table, int section)
{
    ClearTableRow(table, SectionRowOf(section));
    table.SetText(SectionRowOf(section), Section::questionType, NoTypeName());
}

void ResetOnlySection(TextTable& table, bool withPoints)
{
    WipeSection(table, 1);
    table.SetText(SectionRowOf(1), Section::questionCount, "1");
    if (withPoints) table.SetText(SectionRowOf(1), Section::points, "0");
}

void WriteSectionContent(TextTable& table, int section, const EditorContent& content)
{
    const int row = SectionRowOf(section);
    // Room is made first for the larger of the entries and the matching choices, at least one, so
    // every FieldIndex cell written below exists.
    EnsureSectionCapacity(
            table, std::max({static_cast<int>(content.entries.size()), static_cast<int>(content.choices.size()), 1}));
    if (quiz::Kind(content.kind).content == quiz::EntryContent::QuestionWithChoices) {
        // A section of this kind is one question, laid out in the section's own row.
        WriteQuestion(table, row, {content.questionText, content.entries, content.studyPicture});
        table.SetText(row, Section::questionCount, "1");
        return;
    }
    // The section's counts and its entries share one row; answers and overwrite set, the kind's
    // nothing-given answers are written and old picture fields are cleared before the new ones.
    WriteEntries(table, row, row, content, true, true);
}

EditorContent SectionContentOf(const TextTable& table, int section)
{
    const int row = SectionRowOf(section);
    const quiz::QuestionKind kind = SectionKindOf(table, section);
    if (quiz::Kind(kind).content == quiz::EntryContent::QuestionWithChoices) {
        ShownQuestion question = ReadQuestion(table, row);
        EditorContent content;
        content.kind = kind;
        content.questionText = std::move(question.text);
        content.entries = std::move(question.choices);
        content.studyPicture = std::move(question.picture);
        return content;
    }
    return ContentFromRows(kind, table, row, row, true);
}

std::vector<SectionNumbering> SectionNumberings(const TextTable& table)
{
    std::vector<SectionNumbering> sections;
    for (int s = 1; s <= SectionCountOf(table); ++s) {
        const int row = SectionRowOf(s);
        sections.push_back(
                {table.Number(row, Section::questionCount), table.Number(row, Section::restartNumbering) == 1});
    }
    return sections;
}

// Worked example: counts 3, 0, 2 (restarting), 4 count 3+1+2+4 = 10 numbers; section 4 follows the
// 2 counted since the restart and reads "3-6/10" with Restart no., while section 3 reads "1-2/10"
// with Continue no.
SectionPosition PositionOfSection(const std::vector<SectionNumbering>& sections, int shown)
{
    // A section without questions still takes one number.
    const auto counted = [](const SectionNumbering& s) { return s.count > 0 ? s.count : std::int64_t{1}; };
    std::int64_t all = 0;
    for (const SectionNumbering& s : sections)
        all += counted(s);
    std::int64_t before = 0;
    for (int t = 1; t < shown && t <= static_cast<int>(sections.size()); ++t) {
        const SectionNumbering& s = sections[static_cast<std::size_t>(t - 1)];
        // A restarting section drops the count so far before adding its own, so the sections after
        // it number on from it.
        if (s.restarts) before = 0;
        before += counted(s);
    }
    // A `shown` out of range reads as a continuing section of no questions: its label is one past
    // what the loop counted.
    const bool valid = shown >= 1 && shown <= static_cast<int>(sections.size());
    const SectionNumbering own = valid ? sections[static_cast<std::size_t>(shown - 1)] : SectionNumbering{};
    const std::string total = "/" + std::to_string(all);
    if (own.restarts) {
        const std::string label = own.count > 1 ? "1-" + std::to_string(own.count) : "1";
        return {label + total, Txt::ContinueNumbering};
    }
    const std::string first = std::to_string(before + 1);
    const std::string label = own.count > 1 ? first + "-" + std::to_string(before + own.count) : first;
    return {label + total, Txt::RestartNumbering};
}

void ToggleRestart(TextTable& table, int section)
{
    const int row = SectionRowOf(section);
    // A stored 0 becomes "1"; any other number becomes "0".
    table.SetText(row, Section::restartNumbering, table.Number(row, Section::restartNumbering) == 0 ? "1" : "0");
}

std::string ClampedPointsText(std::string_view text)
{
    // Saturation still marks a very long number as above MostPoints: "70000" becomes "65500",
    // while "-5" or "abc" stay as typed for ClampedPoints to settle.
    if (text.empty()) return "0";
    if (SaturatedNumber(text) > MostPoints) return std::to_string(MostPoints);
    return std::string{text};
}

std::int64_t ClampedPoints(std::string_view text)
{
    // "-5" gives 0, "70000" gives 65500, "12x" gives 12, and a text without digits gives 0.
    return std::clamp<std::int64_t>(SaturatedNumber(text), 0, MostPoints);
}

std::int64_t TotalPoints(const TextTable& table)
{
    std::int64_t total = 0;
    for (int s = 1; s <= SectionCountOf(table); ++s) {
        const int row = SectionRowOf(s);
        // A negative questionCount counts no questions; points "10" over 3 questions add 30.
        total += ClampedPoints(table.Text(row, Section::points)) *
                 std::max<std::int64_t>(table.Number(row, Section::questionCount), 0);
    }
    return total;
}

void ResetAnswers(TextTable& table)
{
    for (int s = 1; s <= SectionCountOf(table); ++s) {
        const int row = SectionRowOf(s);
        const quiz::QuestionKind kind = SectionKindOf(table, s);
        // Kinds held in the row keep one answer in the section row; the others keep one in each
        // entry's givenAnswer field, for as many entries as EntriesInTable finds.
        if (quiz::ValueOf(quiz::HeldInRowKinds, kind)) {
            table.SetText(row, Section::givenAnswer, quiz::NothingGiven(kind));
            continue;
        }
        const int entries = quiz::EntriesInTable(table, row, kind, true);
        for (int k = 1; k <= entries; ++k)
            table.SetText(row, FieldIndex(k, ItemRow::givenAnswer), quiz::NothingGiven(kind));
    }
}

std::string MultipleChoiceSectionObservations(const TextTable& table)
{
    std::string observations;
    for (int s = 1; s <= SectionCountOf(table); ++s) {
        if (quiz::Kind(SectionKindOf(table, s)).content == quiz::EntryContent::QuestionWithChoices)
            observations += QuestionObservations(table, SectionRowOf(s), s);
    }
    return observations;
}

std::int64_t SectionQuestions(const TextTable& table, int section)
{
    // A kind whose count rule is Nothing gives no questions whatever its stored count; a negative
    // stored count also gives none.
    if (quiz::Kind(SectionKindOf(table, section)).count == quiz::CountRule::Nothing) return 0;
    return std::max<std::int64_t>(table.Number(SectionRowOf(section), Section::questionCount), 0);
}

bool HasEmptySection(const TextTable& table)
{
    for (int s = 1; s <= SectionCountOf(table); ++s) {
        if (SectionQuestions(table, s) == 0) return true;
    }
    return false;
}

void DeleteEmptySections(TextTable& table)
{
    // Going from the last section down keeps the numbers of the sections not yet checked valid
    // after each removal.
    for (int s = SectionCountOf(table); s >= 1; --s) {
        if (SectionQuestions(table, s) == 0) RemoveSection(table, s);
    }
    // The new table reads the old header and options rows through the pointer before the
    // assignment replaces them.
    if (SectionCountOf(table) == 0) table = NewSectionTable(&table);
}

TextTable MixedTableToWrite(const TextTable& table, quiz::QuestionKind studyKind, std::int64_t today, int marker,
                            bool asDraft)
{
    TextTable study = table;
    const int sections = SectionCountOf(table);
    std::int64_t questions = 0;
    for (int s = 1; s <= sections; ++s)
        questions += SectionQuestions(table, s);
    const std::optional<StudyType> type = quiz::StudyTypeOf(studyKind);
    study.SetText(StudyHeader::row, StudyHeader::studyType, type ? StudyTypeName(*type) : "");
    study.SetNumber(StudyHeader::row, StudyHeader::questionCount, questions);
    study.SetNumber(StudyHeader::row, StudyHeader::sectionCount, sections);
    study.SetNumber(StudyHeader::row, StudyHeader::fileMarker, marker);
    study.SetNumber(StudyHeader::row, StudyHeader::editedDay, today);
    study.SetText(StudyHeader::row, StudyHeader::timesStudied, "0");
    study.SetText(StudyOptions::row, StudyOptions::ableToQuit, "1");
    if (quiz::HasSectionPoints(studyKind)) {
        // The file keeps a section's points in a word: whatever was typed is
        // written within what it holds, and the total counts the same points.
        for (int s = 1; s <= sections; ++s)
            study.SetNumber(SectionRowOf(s), Section::points,
                            ClampedPoints(table.Text(SectionRowOf(s), Section::points)));
        // The total is taken from the clamped copy, so it counts the points exactly as written.
        if (!asDraft) study.SetNumber(StudyHeader::row, StudyHeader::totalPoints, TotalPoints(study));
    }
    if (!asDraft) ResetAnswers(study);
    return study;
}

}  // namespace editor
