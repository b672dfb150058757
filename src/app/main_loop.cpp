#include "app/main_loop.h"

#include "app/library_commands.h"
#include "app/main_window.h"
#include "app/startup_handover.h"
#include "app/study_list.h"
#include "app/study_search.h"
#include "ui/events.h"
#include "ui/windows.h"

namespace app {

int gEvent = ui::NoEvent;

bool RunMainLoopPass(int waitMs)
{
    gEvent = ui::WaitEvent(waitMs);
    // Copied now: the handlers below may run loops of their own that take new events.
    const ui::Event event = ui::CurrentEvent();

    // A window's own close handler (the editors register theirs).
    if (gEvent == ui::WindowCloseEvent) MainLoopTable().Dispatch(event);

    DelayedSearch();

    // The main window is laid out by the loop itself; a dialog it serves
    // brings its own resize handler.
    if (gEvent == ui::WindowResizeEvent) {
        if (event.window == MainWindow) {
            LayoutMainWindow();
        } else {
            MainLoopTable().Dispatch(event);
        }
    }

    if (gEvent == ui::ControlDropEvent && event.dropKind == ui::DropFilesKind) ImportDroppedFiles(event.dropPaths);

    // Only while the main window is in front, as a click on another window's
    // list header must not sort the library.
    if (gEvent == ui::ListHeaderEvent && event.window == MainWindow && event.number == StudyList &&
        ui::ActiveWindow() == MainWindow) {
        SortStudyListByHeader(event.detail);
    }

    if (gEvent == ui::ControlEvent || gEvent == ui::MenuEvent) MainLoopTable().Dispatch(event);

    return !(event.code == ui::WindowCloseEvent && event.window == MainWindow);
}

void RunMainLoop()
{
    while (RunMainLoopPass()) {}
}

}  // namespace app
