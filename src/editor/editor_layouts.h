// The controls and keys of each single-type editor window, as data. The frame
// (editor_frame.h) adds the caption, the window flags and EditorMenu.
#pragma once

#include "app/layout_spec.h"

namespace editor {

app::WindowSpec TermDefinitionLayout(bool finishIsDefault);
app::WindowSpec QuestionAnswerLayout(bool finishIsDefault);
app::WindowSpec CardsLayout(bool finishIsDefault);
app::WindowSpec EqualsLayout(bool finishIsDefault);
app::WindowSpec TrueFalseLayout(bool finishIsDefault);
app::WindowSpec MultipleChoiceLayout(bool finishIsDefault);
app::WindowSpec MatchingLayout(bool finishIsDefault);
app::WindowSpec FillInBlankLayout(bool finishIsDefault);
app::WindowSpec ListLayout(bool finishIsDefault);

// The menu bar of every editor: "File" with the picture entries and "Save study".
std::vector<app::MenuItemSpec> EditorMenuItems();

}  // namespace editor
