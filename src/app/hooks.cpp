/*
 * Defines the shell's hooks and binds the library's buttons and menu entries to them in the main
 * loop's table. Every handler here only forwards to RunHook, so while a hook is unset its button
 * or menu entry does nothing. The tool buttons first require a left click.
 */
#include "app/hooks.h"

#include "app/dispatch.h"
#include "app/main_window.h"
#include "ui/controls.h"

namespace app {

Hook gOfferUnfinishedDrafts;
Hook gStartStudy;
Hook gOpenStudySettings;
Hook gStartNewStudy;
Hook gEditSelectedStudy;
Hook gOpenExportWindow;
Hook gOpenCollectWindow;

namespace {

void UseStudyToolButton()
{
    if (IsLeftClick()) RunHook(gStartStudy);
}

void UseExportToolButton()
{
    // Export also needs a row of StudyList selected: a state below zero drops the click before the
    // hook is reached.
    if (IsLeftClick() && ui::GetState(StudyList) >= 0) RunHook(gOpenExportWindow);
}

void UseCollectToolButton()
{
    if (IsLeftClick()) RunHook(gOpenCollectWindow);
}

void StartStudy() { RunHook(gStartStudy); }
void OpenStudySettings() { RunHook(gOpenStudySettings); }
void StartNewStudy() { RunHook(gStartNewStudy); }
void EditSelectedStudy() { RunHook(gEditSelectedStudy); }
void OpenExportWindow() { RunHook(gOpenExportWindow); }
void OpenCollectWindow() { RunHook(gOpenCollectWindow); }

}  // namespace

void RegisterHookHandlers()
{
    RegisterControlHandler(StudyToolButton, UseStudyToolButton);
    RegisterMenuHandler(MenuStudy, StartStudy);
    RegisterMenuHandler(MenuStudySettings, OpenStudySettings);
    // NewStudyButton and MenuNewStudy share StartNewStudy; unlike the tool buttons, this button
    // reacts to any control event, not only a left click.
    RegisterControlHandler(NewStudyButton, StartNewStudy);
    RegisterMenuHandler(MenuNewStudy, StartNewStudy);
    RegisterMenuHandler(MenuEdit, EditSelectedStudy);
    RegisterControlHandler(ExportToolButton, UseExportToolButton);
    RegisterMenuHandler(MenuExport, OpenExportWindow);
    RegisterControlHandler(CollectToolButton, UseCollectToolButton);
    RegisterMenuHandler(MenuCollect, OpenCollectWindow);
}

}  // namespace app
