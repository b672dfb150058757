// The program: every module puts its handlers and hooks into the shell's
// tables, lowest module first, and then the shell starts up.
#include "app/handlers.h"
#include "app/startup.h"
#include "collect/collect_window.h"
#include "editor/editor_handlers.h"
#include "export/export_window.h"
#include "studying/handlers.h"
#include "studying/run_windows.h"
#include "studying/settings_window.h"
#include "ui/filesystem.h"

int main(int argc, char** argv)
{
    // Taken before start-up moves to the program's folder, so a relative path
    // on the command line still means what the user typed.
    const std::string startFolder = ui::CurrentDirectory();
    app::RegisterAppHandlers();
    studying::RegisterStudyingHandlers();
    studying::RegisterRunWindows();
    studying::RegisterSettingsHandlers();
    editor::RegisterEditorHandlers();
    collect::RegisterCollectHandlers();
    exporting::RegisterExportHandlers();
    return app::RunProgram(argc, argv, startFolder);
}
