/*
 * Wires the editor module into the main loop. It sets the shell's new-study, edit and draft hooks
 * and binds the new-study dialog's controls. It then registers the entry controls, frame buttons,
 * close box and menu of each editor window, followed by the mixed editors' handlers. Each handler
 * acts on the open session's panel, read when the event arrives.
 */
#include "editor/editor_handlers.h"

#include "app/dispatch.h"
#include "app/hooks.h"
#include "editor/editor_frame.h"
#include "editor/editor_kinds.h"
#include "editor/editor_menu.h"
#include "editor/editor_numbers.h"
#include "editor/editor_opening.h"
#include "editor/mixed_editor.h"
#include "editor/new_study_window.h"
#include "ui/events.h"

#include <set>

namespace editor {

namespace {

// The panel is looked up on each event, so handlers bound once serve whichever session is open.
ItemPanel& Panel() { return OpenEditor().panel; }

// The handlers of one editor window's item panel and frame buttons.
void RegisterEditorWindow(const EditorKind& kind)
{
    app::DispatchTable& table = app::MainLoopTable();
    const int w = kind.window;
    RegisterEntryControls(kind, w);
    if (kind.cancelControl >= 0) table.OnControl(w, kind.cancelControl, CancelEditor);
    if (kind.finishControl >= 0) table.OnControl(w, kind.finishControl, FinishEditor);
    // The close box behaves like Cancel and asks before closing.
    table.OnClose(w, CancelEditor);
    RegisterEditorMenu(w);
    if (kind.hooks.registerControls != nullptr) kind.hooks.registerControls();
}

}  // namespace

void RegisterEntryControls(const EditorKind& kind, int w)
{
    app::DispatchTable& table = app::MainLoopTable();
    // A number of -1 marks a step the kind's own hooks take over.
    const auto on = [&](int number, app::Action action) {
        // A control number of -1 is skipped, leaving that step to the kind's own hooks.
        if (number >= 0) table.OnControl(w, number, std::move(action));
    };
    on(kind.addControl, [] { Panel().Add(); });
    on(kind.deleteControl, [] { Panel().DeleteSelected(); });
    on(kind.upControl, [] { Panel().Move(-1); });
    on(kind.downControl, [] { Panel().Move(1); });
    on(kind.list, [] {
        // Only a double click loads the entry back; a single click just selects it.
        if (ui::EventDetail() == ui::DoubleClickDetail) Panel().LoadBack();
    });
    for (int key : kind.focusKeys)
        on(key, [key] { Panel().FocusField(key); });
    // Numbers and Letters each set a fixed style, so the two options switch between them.
    on(kind.numbersOption, [] { Panel().SetNumberingStyle(static_cast<int>(NumberingStyle::Numbers)); });
    on(kind.lettersOption, [] { Panel().SetNumberingStyle(static_cast<int>(NumberingStyle::Letters)); });
    if (kind.hooks.registerEntryControls != nullptr) kind.hooks.registerEntryControls(w);
}

void RegisterEditorHandlers()
{
    app::gStartNewStudy = OpenNewStudyWindow;
    app::gEditSelectedStudy = EditSelectedStudy;
    app::gOfferUnfinishedDrafts = OfferUnfinishedDrafts;

    app::DispatchTable& table = app::MainLoopTable();
    table.OnControl(NewStudyWindow, StudyTypeCombo, ChangeNewStudyType);
    table.OnControl(NewStudyWindow, NewStudyStartButton, StartNewStudy);
    table.OnControl(NewStudyWindow, NewStudyCancelButton, CancelNewStudy);

    // Each window is recorded so a window shared by several kinds gets its handlers only once.
    std::set<int> windows;
    for (quiz::QuestionKind kind : KindsWithEditors()) {
        const EditorKind* editor = EditorOf(kind);
        // The term editor serves two kinds; its handlers read the open editor's kind.
        if (windows.insert(editor->window).second) RegisterEditorWindow(*editor);
    }
    RegisterMixedEditorHandlers();
}

}  // namespace editor
