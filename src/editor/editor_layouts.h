// The controls and keys of each single-type editor window, as data. The frame
// (editor_frame.h) adds the caption, the window flags and EditorMenu. A
// window's entry pane (its entry fields, list and buttons above Cancel and
// Finish, with the keys Return, Ctrl+Del and Ctrl+B) is a layout of its own:
// the mixed-type editors show the same panes in their containers. A pane's
// size is its width and height.
#pragma once

#include "app/window_layout.h"

namespace editor {

app::WindowLayout TermDefinitionPane();
app::WindowLayout QuestionAnswerPane();
app::WindowLayout EqualsPane();
app::WindowLayout TrueFalsePane();
app::WindowLayout MultipleChoicePane();
app::WindowLayout MatchingPane();
app::WindowLayout FillInBlankPane();
app::WindowLayout ListPane();
// The Essay pane, which only the mixed editors have: its numbers are those of
// the window it is in; its hint is wrapped to `hintWidth` pixels.
app::WindowLayout EssayPane(int addButton, int wordField, int wordList, int deleteLabel, int hintWidth);

// Each editor window; `reopened` when Edit or a draft opened it, which gives
// some windows a Finish drawn as the default button.
app::WindowLayout TermDefinitionLayout(bool reopened);
app::WindowLayout QuestionAnswerLayout(bool reopened);
app::WindowLayout CardsLayout(bool reopened);
app::WindowLayout EqualsLayout(bool reopened);
app::WindowLayout TrueFalseLayout(bool reopened);
app::WindowLayout MultipleChoiceLayout(bool reopened);
app::WindowLayout MatchingLayout(bool reopened);
app::WindowLayout FillInBlankLayout(bool reopened);
app::WindowLayout ListLayout(bool reopened);

// The menu bar of every editor: "File" with the picture entries and "Save study".
std::vector<app::MenuItem> EditorMenuItems();

}  // namespace editor
