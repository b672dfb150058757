// The working table of the "All types" and "Test" editors as a value: laid
// out like the study file (row 0 the header, row 1 the options, section s in
// row s + 1), with room in every row for as many entries as the fullest
// section has needed so far (its capacity, which only grows while the editor
// is open). The rules of adding, removing and emptying sections, of storing
// a section's content into its row and reading it back, of numbering the
// questions, of points and of what Finish and "Save study" write know
// nothing of windows.
#pragma once

#include "editor/study_filling.h"
#include "quiz/question_kind.h"
#include "studyfile/study_table.h"
#include "ui/text_id.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The most sections a study holds in the editors (the file counts them in a byte).
inline constexpr int MaxSections = 250;
// The most points a question of a Test section gives (the file keeps them in a word).
inline constexpr std::int64_t MostPoints = 65500;

// A new study: one section without a type, room for one entry. `keep` gives
// its header and options rows (an edited study starting over keeps its
// password, description, lock and options).
TextTable NewSectionTable(const TextTable* keep = nullptr);

// The table of a stored study or draft: every row and cell, the capacity
// that of its columns (at least one entry). A study of no section (or of
// more than its rows hold) gets the sections its rows hold, and at least one
// without a type.
TextTable SectionTableFromStudy(const TextTable& study);

int SectionCountOf(const TextTable& table);
constexpr int SectionRowOf(int section) { return section + 1; }
// The entries a section's row has room for.
int SectionCapacity(const TextTable& table);
// Widens every row to room for `entries` entries when it has less; every cell stays.
void EnsureSectionCapacity(TextTable& table, int entries);

// The kind a section's questionType names (None for none).
quiz::QuestionKind SectionKindOf(const TextTable& table, int section);

// A new last section with the task and the type name given.
void AppendSection(TextTable& table, std::string_view task, std::string_view typeName);
// Removes section s; the sections after it move up.
void RemoveSection(TextTable& table, int section);
// Section s loses every cell and has no type.
void WipeSection(TextTable& table, int section);
// The only section deleted: without a type, task or entries, counting one
// question; a Test's at 0 points.
void ResetOnlySection(TextTable& table, bool withPoints);

// Stores what a section's pane holds into its row, widening the table when
// the section needs room for more entries: the kind's fields, every entry's
// picture fields, the section's picture, the kind's "nothing given" answers
// and questionCount. Cells that the content no longer covers keep their text
// (the stored counts say how many entries are valid).
void WriteSectionContent(TextTable& table, int section, const EditorContent& content);
// What the pane of section s shows: its kind's content read from its row.
EditorContent SectionContentOf(const TextTable& table, int section);

// --- Numbering.

struct SectionNumbering {
    std::int64_t count = 0;  // questionCount as stored
    bool restarts = false;   // restartNumbering reads 1
};
std::vector<SectionNumbering> SectionNumberings(const TextTable& table);

// The position label of section `shown` (from 1) and the caption of the
// numbering button (a language text): the questions it numbers among all of
// the study, a section counting its stored questions or 1 when it has none.
struct SectionPosition {
    std::string label;
    ui::TextId caption;  // "Continue no." for a section that restarts, "Restart no." for one that continues
    friend bool operator==(const SectionPosition&, const SectionPosition&) = default;
};
SectionPosition PositionOfSection(const std::vector<SectionNumbering>& sections, int shown);

// Flips restartNumbering of section s between "1" and "0".
void ToggleRestart(TextTable& table, int section);

// --- Points.

// The points field when it loses the focus: empty becomes "0", a number above
// MostPoints becomes MostPoints; anything else stays as typed.
std::string ClampedPointsText(std::string_view text);
// A points text as the file keeps it: 0 to MostPoints.
std::int64_t ClampedPoints(std::string_view text);
// The sum over the sections of points x questionCount, the points clamped.
std::int64_t TotalPoints(const TextTable& table);

// --- Finish.

// The "nothing given" answer of each section's kind in every answer it holds
// (quiz's table of kinds): in the section's own row for the kinds held there,
// in each entry for the others; nothing for a section without a type.
void ResetAnswers(TextTable& table);

// The problems of the Multiple Choice sections, in section order, each
// "\n" + its line ending in the section's number.
std::string MultipleChoiceSectionObservations(const TextTable& table);

// The questions section s gives the study, as the reader counts them: none
// for a section without a type.
std::int64_t SectionQuestions(const TextTable& table, int section);
// Whether any section gives the study no question.
bool HasEmptySection(const TextTable& table);
// Removes the sections that give no question, from the last to the first;
// with none left the table starts over as a new study's, keeping its header
// and options rows.
void DeleteEmptySections(TextTable& table);

// The study table written from the editor's table for a study of `studyKind`:
// the header (the sections' question count, sectionCount, the type, `marker`,
// `today`, timesStudied "0"), ableToQuit "1" with every other option kept,
// each Test section's points clamped. A finished study (not `asDraft`) also
// gets its Test totalPoints and every answer reset; a draft keeps the
// totalPoints the table holds.
TextTable MixedTableToWrite(const TextTable& table, quiz::QuestionKind studyKind, std::int64_t today, int marker,
                            bool asDraft);

}  // namespace editor
