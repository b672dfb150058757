/*
 * Handles the events of the main window's study list, search field and clear-search button. A
 * right click on the list opens one of three popup menus, chosen by how many rows are selected.
 * Dragging from the list starts a drag of the selected studies' files. RegisterMainWindowHandlers
 * binds these handlers to their control numbers.
 */
#include "app/main_window_handlers.h"

#include "app/dispatch.h"
#include "app/list_rows.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/study_search.h"
#include "ui/controls.h"
#include "ui/dragdrop.h"
#include "ui/events.h"
#include "ui/filesystem.h"
#include "ui/menus.h"

#include <string>

namespace app {

namespace {

void ShowStudyListPopup()
{
    static constexpr int byCount[] = {NoSelectionPopupMenu, StudyPopupMenu, StudiesPopupMenu};
    const size_t selected = SelectedRows(StudyList).size();
    // No selected rows gives index 0, one row index 1, and two or more rows index 2; five selected
    // rows clamp to 2.
    ui::ShowPopupMenu(byCount[selected < 2 ? selected : 2], MainWindow);
}

void DragSelectedStudiesOut()
{
    std::string paths;
    // Full paths, each followed by a line feed. With no selection the text stays empty, and no
    // drag starts.
    for (const std::string& name : SelectedStudyNames())
        paths += ui::ProgramFolder() + StudyFolder + name + ".qzm\n";
    if (!paths.empty()) ui::DragFiles(paths);
}

}  // namespace

void UseStudyList()
{
    switch (ui::EventDetail()) {
    case ui::RightClickDetail: ShowStudyListPopup(); break;
    case ui::DragStartDetail: DragSelectedStudiesOut(); break;
    default: break;
    }
}

void RegisterMainWindowHandlers()
{
    RegisterControlHandler(StudyList, UseStudyList);
    RegisterControlHandler(SearchField, UseSearchField);
    RegisterControlHandler(ClearSearchButton, ClearSearch);
}

}  // namespace app
