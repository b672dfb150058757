// The table of the editors: for each question kind that has a single-type
// editor, its window, its entry fields with their observations, its list and
// where each column goes in the study, and its own rules after an add, on a
// double click and on delete. What a kind's entries hold and where its
// pictures sit comes from quiz's table of kinds; this table adds only what the
// editor windows need. The entry controls keep their numbers in the mixed
// editors' panes, so the same rows serve those panes.
#pragma once

#include "app/window_layout.h"
#include "editor/entry_list.h"
#include "editor/language_texts.h"
#include "editor/study_filling.h"
#include "quiz/question_kind.h"

#include <optional>
#include <string>
#include <vector>

namespace editor {

// A required entry field and the observation it gives when empty.
struct RequiredField {
    int control;
    ui::TextId observation;
};

// A text column of the entry list: the field its text comes from and goes back
// to, and the item field of the study it is written to. The label column of a
// numbered list has no field (-1): its text is the row's label by position;
// with no item field (-1) either, the label is not stored but made anew.
struct EntryColumn {
    int field;      // entry field control, -1 for a label column
    int itemField;  // ItemRow field of the item, -1 for none
};

// What one kind's editor does beyond the item panel, each step optional. The
// frame calls them where every editor has the same step, so no window asks
// which kind it shows.
struct EditorHooks {
    // Registers the kind's own controls and keys in the main loop's table.
    void (*registerControls)() = nullptr;
    // Shows what the editor opens with, in place of filling the panel's list.
    void (*fill)(const EditorContent& content) = nullptr;
    // Adds to the content what the panel does not hold (before Finish and "Save study").
    void (*collect)(EditorContent& content) = nullptr;
    // Finish's own checks in place of the empty list's; false when nothing
    // may be written (the hook has told the user why).
    bool (*finishCheck)(const EditorContent& content) = nullptr;
    // Registers the kind's own entry controls (those beyond the item panel's)
    // on `window`: the kind's editor window and the mixed editors alike.
    void (*registerEntryControls)(int window) = nullptr;
};

// What one kind's pane in the mixed editors does beyond the item panel, each
// step optional.
struct PaneHooks {
    // Adds to a section's content what the panel does not hold.
    void (*collect)(EditorContent& content) = nullptr;
    // Shows a section's content, in place of filling the panel's list.
    void (*fill)(const EditorContent& content) = nullptr;
    // Whether the pane may be stored into its section; when not, nothing of
    // it is stored and `refused` asks the user what to do about it.
    bool (*storable)() = nullptr;
    void (*refused)() = nullptr;
};

enum class DeleteRule {
    ListFocused,  // Ctrl+Del deletes only while the list has the keyboard focus
    Always,       // whatever has the focus
};

struct EditorKind {
    int window = -1;
    std::string caption{};                  // before the study's name
    std::vector<RequiredField> required{};  // in the order of their observations
    int list = -1;
    std::vector<EntryColumn> columns{};  // the list's text columns, in order
    int addControl = -1;
    int deleteControl = -1;  // the delete shortcut's number (and button)
    int upControl = -1;
    int downControl = -1;
    int cancelControl = -1;
    int finishControl = -1;
    std::vector<int> focusKeys{};     // shortcut numbers Ctrl+1, Ctrl+2 ... in order
    std::vector<int> focusTargets{};  // the field each of them focuses
    DeleteRule deleteRule = DeleteRule::ListFocused;
    std::vector<int> emptiedAfterAdd{};
    int focusAfterAdd = -1;
    int focusAfterLoad = -1;    // -1: the focus stays where it is
    int focusAfterDelete = -1;  // -1: the focus stays where it is
    int totalLabel = -1;        // a label counting the entries, -1 for none
    // A check box in column 0 of every row, before the text columns; the
    // row's list state (checked 2, selected 1) is written to this item field.
    bool checkBoxes = false;
    int stateField = -1;
    bool asksTask = true;  // TaskWindow is shown before the editor opens
    // False where the picture being composed belongs to what the window shows
    // (the question of a Multiple Choice editor) and not to the added row.
    bool pictureInRows = true;
    // The kind's own observations on an add, after those of the empty fields:
    // the fields' texts in column order and the rows already listed.
    std::string (*entryCheck)(const std::vector<std::string>& fieldTexts, const std::vector<EntryRow>& rows) = nullptr;
    // A numbered list: the options of its two styles (-1 for none).
    int numbersOption = -1;
    int lettersOption = -1;
    EditorHooks hooks{};
    // The window's controls and keys; the frame adds caption, flags and menu.
    // None for a kind that only the mixed editors' panes show.
    app::WindowLayout (*layout)(bool reopened) = nullptr;
    // The kind's pane in the mixed editors, none for a kind that is never a
    // section; `shownSection` tells a pane built to show a stored section
    // from one built empty on a change of type.
    app::WindowLayout (*pane)(const EditorKind& kind, bool shownSection) = nullptr;
    PaneHooks paneHooks{};
    // The observation of one entry more than a section of a mixed study
    // holds (MaxSectionItems).
    ui::TextId sectionLimit = Txt::QuestionLimit;
};

// The editor of `kind`, nullptr when the kind has none. Essay, which only
// sections have, has the entry pane of AllTypesEditorWindow and no window.
const EditorKind* EditorOf(quiz::QuestionKind kind);

// Where the new study's type list offers a study of the kind: the entry of
// StudyTypeCombo (the same name in every language) and, for an entry of two
// types, the target (a language text) of StudyTargetCombo that picks this
// one. No entry (nullptr) for a kind that only sections have.
struct NewStudyEntry {
    const char* name = nullptr;
    std::optional<ui::TextId> target;  // none: the entry makes a study of this kind alone
};
NewStudyEntry NewStudyEntryOf(quiz::QuestionKind kind);

// The kind's pane in the mixed editor `window`, nullptr for a kind that is
// never a section. A kind that has no window of its own (Essay) has its
// controls numbered by the mixed window it is in.
const EditorKind* PaneOf(quiz::QuestionKind kind, int window);

// Whether each entry of the kind keeps its own picture in its list row; the
// other kinds have one picture for the study or section.
bool EntriesCarryPictures(quiz::QuestionKind kind);

// The entry field that gets the focus when the editor opens (and when Finish
// finds nothing to write).
int FirstField(const EditorKind& kind);

// The column of the list holding the row labels, -1 for a list without.
int LabelColumn(const EditorKind& kind);

// Every kind that has a single-type editor window.
std::vector<quiz::QuestionKind> KindsWithEditors();

}  // namespace editor
