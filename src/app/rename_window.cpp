/*
 * Renames the one study selected in the study list by renaming its study file, through a small
 * window built from layout data while the main window stays disabled. OpenRenameWindow stores the
 * selected name in gRenamedStudy, which RenameSelectedStudy later reads as the file to rename, so
 * the two must run in that order. RenameSelectedStudy tests the typed name, renames the file,
 * drops the list row, resets the search and closes the window. Each way out goes through
 * CloseRenameWindow, which enables the main window and clears the stored name.
 */
#include "app/rename_window.h"

#include "app/convert_rename_texts.h"
#include "app/dispatch.h"
#include "app/language_texts.h"
#include "app/list_rows.h"
#include "app/main_window.h"
#include "app/observations.h"
#include "app/study_name_check.h"
#include "app/study_search.h"
#include "studyfile/study_file.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <string>
#include <vector>

namespace app {

namespace {

// The study being renamed, as it was selected when the window opened.
std::string gRenamedStudy;

// Shows the refusal with only an OK button, then puts the focus back in the name field so the
// typed name can be corrected; callers return right after it, which keeps the window open.
void Refuse(const std::string& text)
{
    ui::AskMessage(ui::ObsTitle, text, ui::MessageButtons::Ok);
    ui::SetFocus(RenameField);
}

// The main window is enabled before the rename window closes, and the stored name is cleared so no
// later rename can use a stale study.
void CloseRenameWindow()
{
    ui::EnableWindow(MainWindow);
    ui::CloseWindow(RenameWindow);
    gRenamedStudy.clear();
}

}  // namespace

WindowLayout RenameWindowLayout()
{
    WindowLayout layout = CentredDialog(RenameWindow, 160, 70, LangText(Txt::RenameCaption), MainWindow);
    layout.controls = {
            {.kind = ControlKind::Label, .rect = {5, 5, 150, 15}, .text = LangText(Txt::EnterNewName)},
            {.kind = ControlKind::TextField, .number = RenameField, .rect = {5, 20, 150, 20}},
            {.kind = ControlKind::Button,
             .number = RenameButton,
             .rect = {54, 45, 50, 20},
             .text = LangText(Txt::Rename),
             .flags = ui::ButtonDefault},
            {.kind = ControlKind::Button,
             .number = RenameCancelButton,
             .rect = {105, 45, 50, 20},
             .text = LangText(ui::TextCancel)},
    };
    layout.shortcuts = {{ui::KeyReturn, RenameButton}, {ui::KeyEscape, RenameCancelButton}};
    layout.focus = RenameField;
    return layout;
}

void OpenRenameWindow()
{
    // A second open while the window shows does nothing, so gRenamedStudy is not replaced during a
    // rename.
    if (ui::WindowExists(RenameWindow)) return;
    const std::vector<std::string> selected = SelectedStudyNames();
    // With no row or several rows selected, nothing opens and the main window stays enabled.
    if (selected.size() != 1) return;
    gRenamedStudy = selected.front();

    BuildWindow(RenameWindowLayout());
    ui::DisableWindow(MainWindow);
}

void RenameSelectedStudy()
{
    if (!ui::WindowExists(RenameWindow)) return;
    // Blanks around the name are trimmed before any test; the tests below run in order, and only
    // the first that fails is reported.
    const std::string name = TrimBlanks(ui::GetText(RenameField));

    // A study hidden by a search is found too: its file would block the rename.
    if (StudyNameTaken(name)) return Refuse(ui::Text(ui::TextNameTaken) + name + "'!");
    if (!StudyNameCharactersValid(name))
        return Refuse(ui::Text(ui::TextNameCannotContain) + "\n" + ForbiddenNameCharacters());
    if (name.empty()) return Refuse(ui::Text(ui::TextNameMissing));
    // A study renamed to a name too long for its file could not be found again.
    if (StudyNameTooLong(name)) return Refuse(ui::LibraryTextOf(ui::LibraryText::StudyNameTooLong));

    // The file system never replaces a file here; a refusal keeps the window open.
    if (!ui::RenameFile(StudySavePath(gRenamedStudy, SaveAs::Study), StudySavePath(name, SaveAs::Study)))
        return Refuse(StudyNotRenamedMessage(gRenamedStudy, name));

    // The renamed study's row is removed rather than edited; a negative state means no row is
    // selected, and then nothing is removed.
    const int row = ui::GetState(StudyList);
    if (row >= 0) ui::RemoveItem(StudyList, row);
    ResetSearch();
    CloseRenameWindow();
}

void CancelRename()
{
    if (ui::WindowExists(RenameWindow)) CloseRenameWindow();
}

// Ties the menu entry to opening the window, and its two buttons to the rename and the cancel in
// the main loop's table.
void RegisterRenameWindowHandlers()
{
    RegisterMenuHandler(MenuRename, OpenRenameWindow);
    MainLoopTable().OnControl(RenameWindow, RenameButton, RenameSelectedStudy);
    MainLoopTable().OnControl(RenameWindow, RenameCancelButton, CancelRename);
}

}  // namespace app
