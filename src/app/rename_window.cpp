#include "app/rename_window.h"

#include "app/convert_rename_texts.h"
#include "app/dispatch.h"
#include "app/main_window.h"
#include "app/study_name_check.h"
#include "app/study_search.h"
#include "studyfile/study_file.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <string>

namespace app {

namespace {

namespace Txt {
inline constexpr int Cancel = ui::TextCancel;
inline constexpr int Caption = 134;        // "Rename study"
inline constexpr int EnterNewName = 135;   // "Enter new name:"
inline constexpr int Rename = ui::TextRename;
inline constexpr int CannotContain = 237;  // "A study name can't contain:"
inline constexpr int NameMissing = 238;    // "You have to name the study!"
inline constexpr int AlreadyExists = ui::TextNameTaken;
}  // namespace Txt

constexpr const char* WarningTitle = ui::ObsTitle;

// The study being renamed, as it was selected when the window opened.
std::string gRenamedStudy;

void Refuse(const std::string& text)
{
    ui::AskMessage(WarningTitle, text, ui::MessageButtons::Ok);
    ui::SetFocus(RenameField);
}

void CloseRenameWindow()
{
    ui::EnableWindow(MainWindow);
    ui::CloseWindow(RenameWindow);
    gRenamedStudy.clear();
}

}  // namespace

void OpenRenameWindow()
{
    if (ui::WindowExists(RenameWindow)) return;
    int selectedRow = -1;
    int selected = 0;
    const int rows = ui::CountItems(StudyList);
    for (int row = 0; row < rows; ++row) {
        if ((ui::GetItemState(StudyList, row) & ui::ItemSelected) == 0) continue;
        if (++selected == 1) selectedRow = row;
    }
    if (selected != 1) return;
    gRenamedStudy = ui::GetItemText(StudyList, selectedRow, 0);

    const int w = RenameWindow;
    ui::OpenWindow(w, 0, 0, 160, 70, ui::Text(Txt::Caption), ui::WindowTitleBar | ui::WindowCentered, MainWindow);
    ui::DisableWindow(MainWindow);
    ui::MakeLabel(w, ui::AnyNumber, 5, 5, 150, 15, ui::Text(Txt::EnterNewName));
    ui::MakeTextField(w, RenameField, 5, 20, 150, 20, "");
    ui::MakeButton(w, RenameButton, 54, 45, 50, 20, ui::Text(Txt::Rename), ui::ButtonDefault);
    ui::MakeButton(w, RenameCancelButton, 105, 45, 50, 20, ui::Text(Txt::Cancel));
    ui::AddShortcut(w, ui::KeyReturn, RenameButton);
    ui::AddShortcut(w, ui::KeyEscape, RenameCancelButton);
    ui::SetFocus(RenameField);
}

void RenameSelectedStudy()
{
    if (!ui::WindowExists(RenameWindow)) return;
    const std::string name = TrimBlanks(ui::GetText(RenameField));

    // A study hidden by a search is found too: its file would block the rename.
    if (StudyNameTaken(name)) return Refuse(ui::Text(Txt::AlreadyExists) + name + "'!");
    if (!name.empty() && !IsValidStudyName(name))
        return Refuse(ui::Text(Txt::CannotContain) + "\n" + ForbiddenNameCharacters());
    if (name.empty()) return Refuse(ui::Text(Txt::NameMissing));

    // The file system never replaces a file here; a refusal keeps the window open.
    if (!ui::RenameFile(StudySavePath(gRenamedStudy, 0), StudySavePath(name, 0)))
        return Refuse(StudyNotRenamedMessage(gRenamedStudy, name));

    const int row = ui::GetState(StudyList);
    if (row >= 0) ui::RemoveItem(StudyList, row);
    ResetSearch();
    CloseRenameWindow();
}

void CancelRename()
{
    if (ui::WindowExists(RenameWindow)) CloseRenameWindow();
}

void RegisterRenameWindowHandlers()
{
    RegisterMenuHandler(MenuRename, OpenRenameWindow);
    RegisterControlHandler(RenameButton, RenameSelectedStudy);
    RegisterControlHandler(RenameCancelButton, CancelRename);
}

}  // namespace app
