// The questions of the Multiple Choice editor as a value: a study table in the
// file's own layout (question q in row q + 1; rows 0 and 1 the header and the
// options of a study it was opened from), the question shown, and the rules
// of storing, showing, paging, deleting and checking questions. The window
// (and the mixed editors' Multiple Choice pane) show one question at a time.
#pragma once

#include "editor/entry_list.h"
#include "studyfile/study_table.h"

#include <string>
#include <vector>

namespace editor {

// What the window shows of one question: its text, its choices (texts[0] the
// choice's text, state its list state: ticked 2, + 1 when selected) and its
// picture.
struct ShownQuestion {
    std::string text{};
    std::vector<EntryRow> choices{};
    PictureState picture{};
    friend bool operator==(const ShownQuestion&, const ShownQuestion&) = default;
};

// The question in `row` of a table in the file's layout (a question of a
// Multiple Choice study, or a Multiple Choice section): its text, choices and
// picture, written and read. The choices past the written ones are emptied
// as far as the table has room; an empty picture state clears the picture,
// so a removed picture stays removed. The table must have room for the choices.
void WriteQuestion(TextTable& table, int row, const ShownQuestion& shown);
ShownQuestion ReadQuestion(const TextTable& table, int row);

// The problems that keep the question in `row` from being finished, each
// "\n" + its line ending in `number`: no text, no choices, no correct choice.
std::string QuestionObservations(const TextTable& table, int row, int number);

class ChoiceQuestions {
public:
    // A new study: one empty question, shown.
    ChoiceQuestions();

    // The questions of a Multiple Choice study or draft: its header and
    // options kept, every saved answer cleared, question 1 shown. A study of
    // no questions opens with one empty question.
    static ChoiceQuestions FromStudyTable(const TextTable& study);

    int Count() const { return table_.RowCount() - QuestionRow::firstRow; }
    int Current() const { return current_; }
    bool OnLast() const { return current_ == Count(); }
    // "current/count", as the position label shows it.
    std::string Position() const;

    // Writes the shown question into its row. An empty picture state clears
    // the question's picture, so a removed picture stays removed.
    void Store(const ShownQuestion& shown);
    ShownQuestion Shown() const;

    // Shows the question before (false on question 1).
    bool Previous();
    // Shows the next question; on the last one, a new empty question is added first.
    void Next();
    // Removes the shown question; the one after it takes its place, or the
    // one before when it was the last. The only question is emptied instead.
    void DeleteShown();

    // The problems that keep the study from being finished, each "\n" + its
    // line: a question without text, without choices, without a correct choice.
    std::string FinishObservations() const;

    // The study table: header and options rows, then one row a question.
    const TextTable& Table() const { return table_; }

private:
    int Row() const { return current_ + 1; }

    TextTable table_;
    int current_ = 1;
};

}  // namespace editor
