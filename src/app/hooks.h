// Where the shell calls up into the modules above it. Each hook is set once,
// by the owning module's Register...Handlers(); while it is unset the shell
// does nothing in its place, so the shell runs alone (and in its tests) as
// before the module exists. A hook may carry state of its own, as a test's
// lambda that records what reached it does.
#pragma once

#include <functional>

namespace app {

using Hook = std::function<void()>;

// Runs `hook` when it is set. The hook runs from a copy of its own, so that
// it may set the hook it was called through anew.
inline void RunHook(Hook hook)
{
    if (hook) hook();
}

// Start-up, after the study list is filled and before the main loop: offers the
// unfinished editor drafts. It may hide the main window and open an editor,
// which the main loop then serves. (editor)
extern Hook gOfferUnfinishedDrafts;

// The library's buttons and menu entries whose windows belong to other
// modules. The shell registers their numbers and tests the click where the
// main window asks for one; the hook does the rest.
extern Hook gStartStudy;         // StudyToolButton (left click), MenuStudy (studying)
extern Hook gOpenStudySettings;  // MenuStudySettings (studying)
extern Hook gStartNewStudy;      // NewStudyButton, MenuNewStudy (editor)
extern Hook gEditSelectedStudy;  // MenuEdit (editor)
extern Hook gOpenExportWindow;   // ExportToolButton (left click, a row selected), MenuExport (export)
extern Hook gOpenCollectWindow;  // CollectToolButton (left click), MenuCollect (collect)

// Registers the numbers above in the dispatch tables (called by RegisterAppHandlers).
void RegisterHookHandlers();

}  // namespace app
