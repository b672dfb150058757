// The frame every single-type editor shares: the one open editor (its study's
// name, kind, task and item panel), opening its window with EditorMenu, the
// picture entries' state, Finish, Cancel, the close box and closing.
#pragma once

#include "editor/choice_questions.h"
#include "editor/chosen_pictures.h"
#include "editor/item_panel.h"
#include "editor/matching_model.h"
#include "editor/study_filling.h"
#include "quiz/question_kind.h"
#include "studyfile/study_table.h"

#include <cstdint>
#include <string>

namespace editor {

// How the open editor was opened; Edit and resume draw Finish as the default.
enum class OpenedBy { NewStudy, Edit, Resume };

struct EditorSession {
    bool open = false;
    std::string studyName{};
    quiz::QuestionKind kind = quiz::QuestionKind::None;
    std::string task{};
    OpenedBy openedBy = OpenedBy::NewStudy;
    TextTable carried{};  // header and options of the study it was opened from
    ItemPanel panel{};
    ChoiceQuestions questions{};  // Multiple Choice: every question, one shown
    MatchingModel matching{};     // Matching: the choices and the matchings
    // The mixed-type editors: the study's sections in the file's layout, and
    // the number of the one shown (from 1).
    TextTable sections{};
    int shownSection = 1;
    // The pictures of the files chosen, held while the work names them.
    ChosenPictures pictures{};
};

// The one open editor (at most one exists at a time).
EditorSession& OpenEditor();

// The number of the open editor's window, -1 when none is open.
int OpenEditorWindow();

// What the editor opens with: the content (entries, task, carried rows ...)
// under the study's name.
struct EditorStart : EditorContent {
    std::string studyName{};
    OpenedBy openedBy = OpenedBy::NewStudy;
};

// Builds the window of the kind's editor with EditorMenu, fills it with the
// entries and gives the first entry field the focus, and leaves it hidden
// until it takes another window's place (ui::ReplaceWindow). False, with
// nothing opened, when the kind has no single-type editor.
bool BuildEditorWindow(EditorStart start);
// BuildEditorWindow, and shows the window.
bool OpenEditorWindow(EditorStart start);

// A numbered list's style shown in the kind's two options and given to the panel.
void ShowNumberingStyle(const EditorKind& kind, int style);

// Keeps the picture entries of EditorMenu following the panel's picture, and
// lets go of the chosen pictures the work no longer names whenever it changes.
void FollowPanelPicture();

// The picture entries of EditorMenu: with a picture "Upload image" is disabled
// and "Change", "Remove" and "View image" enabled; without, the other way round.
void SetImageMenuState(bool withPicture);

// The open editor's content as Finish and "Save study" write it.
EditorContent CurrentContent();

// The study table of `content` as written now: dated today, with a finished
// study's file marker or, for a draft, a draft's.
TextTable StudyTableToWrite(const EditorContent& content, bool asDraft);

// Today in days since 1970-01-01, and a file marker of a finished study or a draft.
std::int64_t Today();
int FileMarker(bool asDraft);

// Writes `table` as the open editor's study or draft with the progress window
// over the editor; the file it replaces goes only once it is written. The
// picture files it names are written from the pictures the editor holds,
// without being read again. A failure is reported and leaves the editor as it
// was; false then.
bool WriteEditorStudy(TextTable table, bool asDraft);

// Finish: the study written from the editor replaces the study file; only
// once it is written the draft goes, the editor closes and the study list is
// shown afresh with its search cleared. A study that cannot be written keeps
// the editor open with every entry, after a message.
void FinishEditor();

// Cancel and the close box: asks "Cancel study?"; only Yes deletes the draft
// and closes the editor (the study file stays as it was).
void CancelEditor();

// Frees the pictures the editor held, closes the new-study dialog behind it,
// shows the main window again in the editor's place and closes the editor.
void CloseEditor();

}  // namespace editor
