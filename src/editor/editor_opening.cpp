#include "editor/editor_opening.h"

#include "app/list_rows.h"
#include "app/main_window.h"
#include "app/study_access_window.h"
#include "app/study_io.h"
#include "app/study_messages.h"
#include "editor/editor_kinds.h"
#include "editor/language_texts.h"
#include "editor/mixed_editor.h"
#include "editor/mixed_windows.h"
#include "editor/new_study_window.h"
#include "studyfile/open_study.h"
#include "studyfile/study_file.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace editor {

namespace {

constexpr std::string_view DraftExtension = ".mzq";

}  // namespace

bool HasEditor(quiz::QuestionKind kind)
{
    const EditorKind* editor = EditorOf(kind);
    return (editor != nullptr && editor->layout != nullptr) || MixedWindowOf(kind) != nullptr;
}

bool OpenEditorFor(EditorStart start)
{
    // The main window stays on the screen until the editor, or the task
    // window before it, has taken its place.
    // A mixed study asks no task: each section has its own.
    if (const MixedWindow* mixed = MixedWindowOf(start.kind)) {
        if (!OpenMixedEditor(std::move(start))) return false;
        ui::ReplaceWindow(app::MainWindow, mixed->window);
        return true;
    }
    const EditorKind* editor = EditorOf(start.kind);
    if (editor == nullptr || editor->layout == nullptr) return false;
    const std::string task = start.task;
    // The editor is made before the task is asked, ready to take the task
    // window's place the moment it is answered.
    if (!BuildEditorWindow(std::move(start))) return false;
    if (editor->asksTask) {
        OpenEditor().task = AskTaskDescription(task, app::MainWindow, editor->window);
    } else {
        ui::ReplaceWindow(app::MainWindow, editor->window);
    }
    return true;
}

bool OpenStoredStudy(const std::string& studyName, const std::string& path, OpenedBy openedBy)
{
    const bool loaded = app::LoadStudy(path, app::Progress::Shown, app::MainWindow);
    const std::optional<StudyType> type =
            loaded ? StudyTypeFromName(std::string{StudyTable.Text(StudyHeader::row, StudyHeader::studyType)})
                   : std::nullopt;
    const quiz::QuestionKind kind = type ? quiz::KindOf(*type) : quiz::QuestionKind::None;
    if (!loaded || !HasEditor(kind)) {
        // Nothing opened: the library stays as it was.
        if (loaded) FreeStudy();
        if (!loaded) app::ShowUnableToLoad(studyName);
        return false;
    }

    EditorStart start;
    static_cast<EditorContent&>(start) = ContentFromStudyTable(kind, StudyTable);
    start.studyName = studyName;
    start.openedBy = openedBy;
    // The editor keeps the entries; the pictures stay held for it.
    StudyTable = TextTable{};
    return OpenEditorFor(std::move(start));
}

void EditSelectedStudy()
{
    const std::vector<std::string> names = app::SelectedStudyNames();
    if (names.size() != 1) return;
    // The name as the list shows it: a study whose name has blanks at its ends is that study.
    const std::string& name = names.front();
    if (app::CheckStudyAccess(name, app::LockTest::Made) == 0) return;
    OpenStoredStudy(name, StudySavePath(name, SaveAs::Study), OpenedBy::Edit);
}

void OfferUnfinishedDrafts()
{
    const std::string folder = ui::ProgramFolder() + "Data/";
    std::vector<std::string> files;
    if (!ui::ListDirectory(folder, "*.mzq", files)) return;
    for (const std::string& file : files) {
        const std::string name = file.substr(0, file.size() - DraftExtension.size());
        const std::string text = ui::Text(Txt::DraftLeft) + name + ui::Text(Txt::DraftLeftEnd) + "\n" +
                                 ui::Text(Txt::DraftContinue) + "\n" + ui::Text(Txt::DraftDelete);
        if (ui::AskMessage(ui::ObsTitle, text, ui::MessageButtons::YesNo) == ui::MessageYes) {
            // One draft a start; a draft that does not read stays for the user.
            OpenStoredStudy(name, folder + file, OpenedBy::Resume);
            return;
        }
        ui::DeleteFile(folder + file);
    }
}

}  // namespace editor
