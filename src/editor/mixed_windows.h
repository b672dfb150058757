// The two mixed-type editor windows as data: AllTypesEditorWindow for "All
// types" and TestEditorWindow for "Test", alike but for the Test's points.
// Each has its section controls at the top and, below them, a container for
// the entry pane of the shown section's type; the window takes the pane's
// width and the controls that follow the width move with it.
#pragma once

#include "app/window_layout.h"
#include "quiz/question_kind.h"

#include <string>
#include <string_view>
#include <vector>

namespace editor {

struct MixedWindow {
    quiz::QuestionKind kind;  // AllTypes or Test
    int window;
    const char* caption;  // before the study's name
    int numberingButton;
    int positionLabel;
    int typeCombo;
    int separator1;
    int cancelButton;
    int deleteButton;
    int previousButton;
    int nextButton;
    int finishButton;
    int separator2;
    int taskField;
    int pointsCaption;  // -1 without points
    int pointsField;    // -1 without points
    int separator3;
    int container;
    bool HasPoints() const { return pointsField >= 0; }
};

// The window of a mixed study kind, nullptr for every other kind.
const MixedWindow* MixedWindowOf(quiz::QuestionKind kind);
// Both windows.
std::vector<const MixedWindow*> MixedWindows();

// The entries of the type list, in order: "None" (a language text) first,
// then the question types by name. Each entry's text is the section's questionType.
const std::vector<QuestionType>& SectionTypeEntries();
// The entry showing `typeName`; 0 ("None") for a name that is no question type.
int SectionTypeEntryOf(std::string_view typeName);
// The kind of an entry; None outside the list.
quiz::QuestionKind SectionTypeEntryKind(int entry);

// Where the container lies and the window's size around a pane of
// `paneWidth` x `paneHeight`; a section without a type has no pane and the
// window its smallest size.
inline constexpr int PaneTop = 109;
struct WindowSize {
    int width;
    int height;
};
WindowSize MixedWindowSize(const app::WindowLayout* pane);

// The window with its fixed controls (its caption names the study); Next
// shows the arrow when the study has more than one section, else the add
// picture. Previous, Delete, Numbering and Next are disabled by the caller.
app::WindowLayout MixedWindowLayout(const MixedWindow& w, const std::string& studyName, bool severalSections);

// Places the controls that follow the window's width.
app::ResizeRule MixedResizeRule(const MixedWindow& w);

}  // namespace editor
