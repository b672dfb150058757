// Between an editor's entries and a study table, both ways, as values: the
// table Finish and "Save study" write, and the content an editor is filled
// with when a study or a draft is opened.
#pragma once

#include "editor/entry_list.h"
#include "quiz/question_kind.h"
#include "studyfile/study_table.h"
#include "text/random_order.h"

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

// What an editor holds of a study.
struct EditorContent {
    quiz::QuestionKind kind = quiz::QuestionKind::QuestionAnswer;
    std::vector<EntryRow> entries{};  // the rows of the entry list (Matching: the matchings)
    std::string task{};
    PictureState studyPicture{};  // kinds with one picture for the whole study
    // Rows 0 and 1 of the study the editor was opened from (empty for a new
    // study): its password, description, lock and options are kept.
    TextTable carried{};
    std::vector<std::string> choices{};  // the matching choices, in order
    int numberingStyle = -1;             // NumberingStyle code of a numbered list, -1 for none
    // Multiple Choice and the studies of sections: the study's rows in the
    // file's own layout (question or section q in row q + 1); empty for a new
    // study.
    TextTable questions{};
    // A Multiple Choice section: its question's text (its choices are the entries).
    std::string questionText{};
};

// The study table of the editor's content. The header gets the type, the
// counts by the kind's count rule, `marker`, `today` (days since 1970-01-01),
// the task and timesStudied "0"; the options keep the carried ones with
// ableToQuit "1". Item k gets entry k's texts in the fields its columns name
// and its picture; a finished study (not `asDraft`) also gets the kind's
// "nothing given" answer in every item. Multiple Choice writes its questions'
// rows, every saved answer "0".
TextTable FillStudyTableFromEditor(const EditorContent& content, std::int64_t today, int marker, bool asDraft);

// Writes the content's counts, numbering style, matching choices and picture
// of the whole into `ownRow` and its entries into `itemRow` (a study: rows 0
// and 2; a section: its own row for both). With `answers` every entry gets
// the kind's "nothing given" answer. `overwrite` says cells of other content
// may be there (a section whose type changed): each picture is then written
// in all its fields, "0" for hasImage without a held picture. Returns the
// number of questions by the kind's count rule (the blanks of the sentences).
int WriteEntries(TextTable& table, int ownRow, int itemRow, const EditorContent& content, bool answers, bool overwrite);

// The picture's three fields of an item (0: the row's own) by one rule: a
// file's path alone, a held picture's hasImage "1" and slot, for none hasImage
// "0" and nothing else.
void WritePictureFields(TextTable& table, int row, int item, const PictureState& picture);

// The entries of a study table for the editor of `kind`, item 1 first, with
// each held picture as its slot.
std::vector<EntryRow> EntriesFromStudyTable(quiz::QuestionKind kind, const TextTable& table);

// The content of `kind` that WriteEntries wrote into `ownRow` and `itemRow`:
// its entries, matching choices, numbering style and picture of the whole.
EditorContent ContentFromRows(quiz::QuestionKind kind, const TextTable& table, int ownRow, int itemRow, bool inSection);

// Everything the editor of `kind` opens with from a study table: its entries,
// choices, numbering style, study picture, task and the rows it carries.
EditorContent ContentFromStudyTable(quiz::QuestionKind kind, const TextTable& table);

// The first byte of a finished study (210 to 230) and of a draft (0 to 20).
int FinishedMarker(const RandomSource& random);
int DraftMarker(const RandomSource& random);

// Whole days since 1970-01-01 of a time in seconds since then.
std::int64_t DayOf(std::int64_t seconds);

}  // namespace editor
