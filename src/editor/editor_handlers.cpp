#include "editor/editor_handlers.h"

#include "app/dispatch.h"
#include "app/hooks.h"
#include "editor/editor_frame.h"
#include "editor/editor_kinds.h"
#include "editor/editor_numbers.h"
#include "editor/new_study_window.h"
#include "ui/events.h"

#include <set>

namespace editor {

namespace {

ItemPanel& Panel() { return OpenEditor().panel; }

// The handlers of one editor window's item panel and frame buttons.
void RegisterEditorWindow(const EditorKind& kind)
{
    app::DispatchTable& table = app::MainLoopTable();
    const int w = kind.window;
    table.OnControl(w, kind.addControl, [] { Panel().Add(); });
    table.OnControl(w, kind.deleteControl, [] { Panel().DeleteSelected(); });
    table.OnControl(w, kind.upControl, [] { Panel().Move(-1); });
    table.OnControl(w, kind.downControl, [] { Panel().Move(1); });
    table.OnControl(w, kind.list, [] {
        if (ui::EventDetail() == ui::DoubleClickDetail) Panel().LoadBack();
    });
    for (int key : kind.focusKeys) table.OnControl(w, key, [key] { Panel().FocusField(key); });
    table.OnControl(w, kind.cancelControl, CancelEditor);
    table.OnControl(w, kind.finishControl, FinishEditor);
    table.OnClose(w, CancelEditor);
}

}  // namespace

void RegisterEditorHandlers()
{
    app::gStartNewStudy = OpenNewStudyWindow;

    app::DispatchTable& table = app::MainLoopTable();
    table.OnControl(NewStudyWindow, StudyTypeCombo, ChangeNewStudyType);
    table.OnControl(NewStudyWindow, NewStudyStartButton, StartNewStudy);
    table.OnControl(NewStudyWindow, NewStudyCancelButton, CancelNewStudy);

    std::set<int> windows;
    for (quiz::QuestionKind kind : KindsWithEditors()) {
        const EditorKind* editor = EditorOf(kind);
        // The term editor serves two kinds; its handlers read the open editor's kind.
        if (windows.insert(editor->window).second) RegisterEditorWindow(*editor);
    }
}

}  // namespace editor
