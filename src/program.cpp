/*
 * Registers each module's handlers and hooks into the shell's tables, one call per module,
 * starting with the app shell and ending with exporting.
 */
#include "program.h"

#include "app/handlers.h"
#include "collect/collect_window.h"
#include "editor/editor_handlers.h"
#include "export/export_window.h"
#include "studying/handlers.h"
#include "studying/run_windows.h"
#include "studying/settings_window.h"

void RegisterProgramHandlers()
{
    app::RegisterAppHandlers();
    studying::RegisterStudyingHandlers();
    studying::RegisterRunWindows();
    studying::RegisterSettingsHandlers();
    editor::RegisterEditorHandlers();
    collect::RegisterCollectHandlers();
    exporting::RegisterExportHandlers();
}
