#include "app/main_window_handlers.h"

#include "app/dispatch.h"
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

// 0, 1 or 2 (for two or more): the selected rows counted from the top.
int SelectedRowsUpToTwo()
{
    if (ui::GetState(StudyList) < 0) return 0;
    int count = 0;
    const int rows = ui::CountItems(StudyList);
    for (int row = 0; row < rows && count < 2; ++row) {
        if (ui::GetItemState(StudyList, row) & ui::ItemSelected) ++count;
    }
    return count;
}

void ShowStudyListPopup()
{
    static constexpr int byCount[] = {NoSelectionPopupMenu, StudyPopupMenu, StudiesPopupMenu};
    ui::ShowPopupMenu(byCount[SelectedRowsUpToTwo()], MainWindow);
}

void DragSelectedStudiesOut()
{
    std::string paths;
    const int rows = ui::CountItems(StudyList);
    for (int row = 0; row < rows; ++row) {
        if (!(ui::GetItemState(StudyList, row) & ui::ItemSelected)) continue;
        paths += ui::ProgramFolder() + StudyFolder + ui::GetItemText(StudyList, row, 0) + ".qzm\n";
    }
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
