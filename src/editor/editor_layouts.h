// The controls and keys of each single-type editor window, as data. The frame
// (editor_frame.h) adds the caption, the window flags and EditorMenu. A
// window's entry pane (its entry fields, list and buttons above Cancel and
// Finish, with the keys Return, Ctrl+Del and Ctrl+B) is a layout of its own:
// the mixed-type editors show the same panes in their containers. A pane's
// size is its width and height.
#pragma once

#include "app/window_layout.h"

namespace editor {

app::WindowSpec TermDefinitionPane();
app::WindowSpec QuestionAnswerPane();
app::WindowSpec EqualsPane();
app::WindowSpec TrueFalsePane();
app::WindowSpec MultipleChoicePane();
app::WindowSpec MatchingPane();
app::WindowSpec FillInBlankPane();
app::WindowSpec ListPane();
// The Essay pane, which only the mixed editors have: its numbers are those of
// the window it is in; its hint is wrapped to `hintWidth` pixels.
app::WindowSpec EssayPane(int addButton, int wordField, int wordList, int deleteLabel, int hintWidth);

// Each editor window; `reopened` when Edit or a draft opened it, which gives
// some windows a Finish drawn as the default button.
app::WindowSpec TermDefinitionLayout(bool reopened);
app::WindowSpec QuestionAnswerLayout(bool reopened);
app::WindowSpec CardsLayout(bool reopened);
app::WindowSpec EqualsLayout(bool reopened);
app::WindowSpec TrueFalseLayout(bool reopened);
app::WindowSpec MultipleChoiceLayout(bool reopened);
app::WindowSpec MatchingLayout(bool reopened);
app::WindowSpec FillInBlankLayout(bool reopened);
app::WindowSpec ListLayout(bool reopened);

// The menu bar of every editor: "File" with the picture entries and "Save study".
std::vector<app::MenuItemSpec> EditorMenuItems();

}  // namespace editor
