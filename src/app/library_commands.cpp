/*
 * Runs the main window's library commands on whole study files: import from the open-file
 * requester or from a drop, copy and delete of the selected rows, and the refresh entries. Each
 * import or copy collects one observation line for each file that failed, using FileObservation or
 * StudyNotCopiedObservation. All those lines are shown together after the progress window closes.
 * ImportStudyIntoLibrary tests a file with CheckStudyFile and copies it with CopyIntoLibrary.
 * RegisterLibraryCommandHandlers binds toolbar buttons and menu entries to these commands in the
 * dispatch tables.
 */
#include "app/library_commands.h"

#include "app/about_window.h"
#include "app/dispatch.h"
#include "app/language_texts.h"
#include "app/language_window.h"
#include "app/library_import.h"
#include "app/main_window.h"
#include "app/progress_window.h"
#include "app/startup.h"
#include "app/study_list.h"
#include "app/study_search.h"
#include "text/lines.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/requesters.h"
#include "ui/text_ops.h"

#include <vector>

namespace app {

namespace {

// The file of a listed study: for the study "Maths" this is StudyFolder + "Maths.qzm".
std::string StudyPath(const std::string& studyName) { return std::string(StudyFolder) + studyName + ".qzm"; }

// Only the ItemSelected bit of the row's state counts; any other state bit is ignored.
bool RowSelected(int row) { return (ui::GetItemState(StudyList, row) & ui::ItemSelected) != 0; }

// The paths of a list of files, one a line; empty lines name no file.
std::vector<std::string> PathsOfLines(const std::string& text)
{
    std::vector<std::string> paths;
    // Each non-empty line is copied into its own string, because the string_view points into text.
    for (const std::string_view line : SplitLines(text, LineBreaks::CrLf))
        if (!line.empty()) paths.emplace_back(line);
    return paths;
}

}  // namespace

std::string FileObservation(const std::string& fileName, const std::string& reason)
{
    // The leading line feed lets observations be appended one after another, each on its own line.
    // The reason text follows the file name directly.
    return "\n" + ui::Text(Txt::TheFile) + fileName + reason;
}

std::string StudyNotCopiedObservation(const std::string& studyName)
{
    return "\n" + ui::LibraryTextOf(ui::LibraryText::StudyNotCopiedStart) + studyName +
           ui::LibraryTextOf(ui::LibraryText::StudyNotCopiedEnd);
}

std::string ImportStudyIntoLibrary(const std::string& path, bool dropped)
{
    // The file part of the path; its last four characters are cut off below as the extension.
    const std::string name = ui::GetFilePart(path);
    // A dropped file must be a study file whatever its name: a picture named
    // like a listed study is not copied in as a study.
    if (dropped && ui::GetExtensionPart(name) != "qzm") return FileObservation(name, ui::Text(Txt::NotAQzmFile));
    // Only a Study result goes on. A file that cannot be opened gets the same "not imported"
    // reason as a failed copy.
    switch (CheckStudyFile(path)) {
    case StudyFileCheck::Study: break;
    case StudyFileCheck::NotAStudy: return FileObservation(name, ui::Text(Txt::NotAStudyFile));
    case StudyFileCheck::CannotOpen: return FileObservation(name, ui::LibraryTextOf(ui::LibraryText::NotImported));
    }
    // "Verbs.qzm" gives "Verbs". A file named just ".qzm" gives an empty name, which
    // CopyIntoLibrary answers with NoName.
    const std::string studyName = ui::Left(name, ui::Len(name) - 4);
    const LibraryCopy copy = CopyIntoLibrary(path, StudyFolder, studyName, ui::Text(Txt::CopyWord));
    switch (copy.outcome) {
    // An empty observation adds nothing to the text the caller collects.
    case LibraryCopyOutcome::Copied: return {};
    case LibraryCopyOutcome::NoName: return FileObservation(name, ui::LibraryTextOf(ui::LibraryText::HasNoName));
    case LibraryCopyOutcome::CopyFailed: break;
    }
    return FileObservation(name, ui::LibraryTextOf(ui::LibraryText::NotImported));
}

void ImportStudies()
{
    const std::vector<std::string> paths =
            ui::OpenFilesRequester(ui::Text(Txt::ImportTitle), "", ui::Text(Txt::ImportFilter));
    // A cancelled requester returns no paths, and then no progress window opens.
    if (paths.empty()) return;
    ProgressWindow progress;
    progress.Open(ui::Text(Txt::Importing), MainWindow);
    std::string observations;
    // The whole library is listed before the first name is tested.
    ResetSearch();
    const int count = static_cast<int>(paths.size());
    for (int j = 0; j < count; ++j) {
        observations += ImportStudyIntoLibrary(paths[static_cast<size_t>(j)], false);
        // The bar advances after each file: for three files it shows 1/3, 2/3 and then 3/3.
        progress.Update(j + 1, count);
    }
    progress.Close();
    ShowObservations(observations);
    // The list is read again after the import so that the new studies show in it.
    ResetSearch();
}

void ImportDroppedFiles(const std::string& lfJoinedPaths)
{
    const std::vector<std::string> paths = PathsOfLines(lfJoinedPaths);
    if (paths.empty()) return;
    ProgressWindow progress;
    progress.Open(ui::Text(Txt::Importing), MainWindow);
    ResetSearch();
    std::string observations;
    const int count = static_cast<int>(paths.size());
    for (int i = 0; i < count; ++i) {
        observations += ImportStudyIntoLibrary(paths[static_cast<size_t>(i)], true);
        progress.Update(i + 1, count);
        // The list is read again after each file, so each imported study appears while the rest
        // are still being copied.
        RefreshStudyList();
    }
    progress.Close();
    ShowObservations(observations);
}

void CopySelectedStudies()
{
    // A state of -1 means no row is selected, so no progress window opens.
    if (ui::GetState(StudyList) == -1) return;
    ProgressWindow progress;
    progress.Open(ui::Text(Txt::Copying), MainWindow);
    std::string observations;
    const int rows = ui::CountItems(StudyList);
    for (int r = 0; r < rows; ++r) {
        if (RowSelected(r)) {
            const std::string name = ui::GetItemText(StudyList, r, 0);
            // The source is the study's own file under its own name, so CopyIntoLibrary always
            // moves on to a free copy name.
            const LibraryCopy copy = CopyIntoLibrary(StudyPath(name), StudyFolder, name, ui::Text(Txt::CopyWord));
            if (copy.outcome != LibraryCopyOutcome::Copied) observations += StudyNotCopiedObservation(name);
        }
        // Progress counts every row, selected or not.
        progress.Update(r + 1, rows);
    }
    // The list is read again only after the loop, so new copies do not join the rows being walked.
    ResetSearch();
    progress.Close();
    ShowObservations(observations);
}

void DeleteSelectedStudies()
{
    if (ui::GetState(StudyList) == -1) return;
    const int rows = ui::CountItems(StudyList);
    int selected = 0;
    // Counting stops at two, which is enough to choose between the one-study question and the
    // several-studies question.
    for (int r = 0; r < rows && selected < 2; ++r) {
        if (RowSelected(r)) ++selected;
    }
    const ui::TextId question = selected >= 2 ? Txt::DeleteSeveral : Txt::DeleteOne;
    // Only Yes goes on; No, Cancel or closing the message leaves every file in place.
    if (ui::AskMessage(ui::ObsTitle, ui::Text(question), ui::MessageButtons::YesNoCancel) != ui::MessageYes) return;

    ProgressWindow progress;
    progress.Open(ui::Text(Txt::Deleting), MainWindow);
    // Walks from the bottom. Progress is rows - r: with 4 rows, r = 3 shows 1/4 and r = 0 shows
    // 4/4.
    for (int r = rows - 1; r >= 0; --r) {
        if (RowSelected(r)) {
            const std::string name = ui::GetItemText(StudyList, r, 0);
            // A failed delete shows its own error message at once, and the loop goes on with the
            // next row.
            if (!ui::DeleteFile(StudyPath(name))) {
                ui::AskMessage(ui::Text(Txt::Error), ui::Text(Txt::CouldNotDelete) + name + "'!",
                               ui::MessageButtons::Ok);
            }
        }
        progress.Update(rows - r, rows);
    }
    // The list is read again so that deleted studies leave it, even when one delete failed.
    ResetSearch();
    progress.Close();
}

void RefreshWithSearchCleared() { ResetSearch(); }

void RefreshOnly() { RefreshStudyList(); }

void UseImportToolButton()
{
    // Any other event of the picture, such as a right click, does nothing.
    if (IsLeftClick()) ImportStudies();
}

void UseRefreshToolButton()
{
    if (IsLeftClick()) RefreshWithSearchCleared();
}

void UseCopyToolButton()
{
    // Ctrl+C on the main window sends this button's number as a shortcut, and copies too.
    if (IsLeftClick() || ui::CurrentEvent().code == ui::MenuEvent) CopySelectedStudies();
}

void RegisterLibraryCommandHandlers()
{
    // Each command is reachable from a control and from a menu entry. Both share one handler,
    // except the tool buttons, which need a click test.
    RegisterControlHandler(ImportToolButton, UseImportToolButton);
    RegisterMenuHandler(MenuImport, ImportStudies);
    RegisterControlHandler(CopyToolButton, UseCopyToolButton);
    RegisterMenuHandler(MenuCopy, CopySelectedStudies);
    RegisterControlHandler(DeleteStudyButton, DeleteSelectedStudies);
    RegisterMenuHandler(MenuDelete, DeleteSelectedStudies);
    RegisterControlHandler(RefreshToolButton, UseRefreshToolButton);
    RegisterMenuHandler(MenuRefreshList, RefreshWithSearchCleared);
    // MenuRefresh (the File menu and F5) keeps the search text, while MenuRefreshList of the
    // popups clears it.
    RegisterMenuHandler(MenuRefresh, RefreshOnly);
    RegisterMenuHandler(MenuChangeLanguage, OpenLanguageWindow);
    RegisterMenuHandler(MenuAbout, OpenAboutWindow);
}

}  // namespace app
