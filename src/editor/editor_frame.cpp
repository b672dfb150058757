/*
 * Keeps the single editor session and runs its life: building and showing the window, reading its
 * content, writing the study or draft, and closing. BuildEditorWindow resets every model of the
 * session before the window and its fill step run. Finish and save go through CurrentContent, then
 * StudyTableToWrite, then WriteEditorStudy, which lends the table to the global StudyTable only
 * while saving. Held pictures are pruned against the paths the work still names, whenever the
 * panel picture changes and before each write.
 */
#include "editor/editor_frame.h"

#include "app/main_window.h"
#include "app/study_io.h"
#include "app/study_messages.h"
#include "app/study_search.h"
#include "app/window_layout.h"
#include "editor/editor_layouts.h"
#include "editor/editor_numbers.h"
#include "editor/language_texts.h"
#include "editor/mixed_windows.h"
#include "quiz/question_kinds.h"
#include "studyfile/image_block.h"
#include "studyfile/open_study.h"
#include "studyfile/study_file.h"
#include "text/random_order.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/filesystem.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <set>
#include <string>
#include <string_view>

namespace editor {

namespace {

// The one session every function here reads and writes. CloseEditor resets it to a default
// EditorSession.
EditorSession gEditor;

// Every record names its picture file in the same field of its items.
static_assert(QuestionRow::imagePath == ItemRow::imagePath && Section::imagePath == ItemRow::imagePath);
// Questions and sections begin at the same row, so one loop in PictureFilesInUse reads both
// tables.
static_assert(QuestionRow::firstRow == Section::firstRow);

// The picture files the open editor's work names: the picture being composed,
// the entries' pictures, and those of the questions or sections it keeps in
// its tables.
std::set<std::string> PictureFilesInUse()
{
    std::set<std::string> paths;
    const auto add = [&paths](const PictureState& picture) {
        if (picture.kind == PictureState::Kind::Path) paths.insert(picture.path);
    };
    add(gEditor.panel.Picture());
    for (const EntryRow& row : gEditor.panel.ShownRows())
        add(row.picture);
    // Both tables are scanned in the file's layout, and empty picture fields are skipped.
    const TextTable* const tables[] = {&gEditor.questions.Table(), &gEditor.sections};
    for (const TextTable* table : tables) {
        for (int row = QuestionRow::firstRow; row < table->RowCount(); ++row) {
            // Items are walked until an item's picture column lies past the table's width, so a
            // narrower table simply yields fewer items.
            for (int item = 0; FieldIndex(item, ItemRow::imagePath) < table->ColumnCount(); ++item) {
                const std::string_view path = table->Text(row, FieldIndex(item, ItemRow::imagePath));
                if (!path.empty()) paths.emplace(path);
            }
        }
    }
    return paths;
}

// A picture removed, replaced, or gone with its entry, question or section
// gives back its memory.
void FreeUnusedPictures()
{
    // Building the set of paths is skipped when no picture is held.
    if (!gEditor.pictures.Empty()) gEditor.pictures.KeepOnly(PictureFilesInUse());
}

}  // namespace

EditorSession& OpenEditor() { return gEditor; }

int OpenEditorWindow()
{
    // A kind served by a mixed editor answers with that mixed window. Otherwise the kind's own
    // window is used, and -1 when it has neither.
    if (!gEditor.open) return -1;
    if (const MixedWindow* mixed = MixedWindowOf(gEditor.kind)) return mixed->window;
    const EditorKind* kind = EditorOf(gEditor.kind);
    return kind != nullptr ? kind->window : -1;
}

void SetImageMenuState(bool withPicture)
{
    ui::EnableMenuEntry(EditorMenu, MenuUploadImage, !withPicture);
    ui::EnableMenuEntry(EditorMenu, MenuChangeImage, withPicture);
    ui::EnableMenuEntry(EditorMenu, MenuRemoveImage, withPicture);
    ui::EnableMenuEntry(EditorMenu, MenuViewImage, withPicture);
    ui::EnableMenuEntry(EditorMenu, MenuSaveStudy, true);
}

void ShowNumberingStyle(const EditorKind& kind, int style)
{
    // Only kinds with a numbers option, such as the List editors, show a style.
    if (kind.numbersOption < 0) return;
    // A new list is numbered; a loaded one keeps its style.
    const int numbers = static_cast<int>(NumberingStyle::Numbers);
    // A negative style means none was given. For example, -1 becomes Numbers, which ticks the
    // numbers option (1) and clears letters (0).
    if (style < 0) style = numbers;
    gEditor.panel.SetNumberingStyle(style);
    ui::SetState(kind.numbersOption, style == numbers ? 1 : 0);
    ui::SetState(kind.lettersOption, style == numbers ? 0 : 1);
}

void FollowPanelPicture()
{
    // The callback runs on every panel picture change, keeping the menu and the held pictures in
    // step.
    gEditor.panel.OnPictureChange([] {
        SetImageMenuState(!gEditor.panel.Picture().Empty());
        FreeUnusedPictures();
    });
}

bool BuildEditorWindow(EditorStart start)
{
    const EditorKind* kind = EditorOf(start.kind);
    // Returning here leaves gEditor untouched, so nothing counts as open.
    if (kind == nullptr || kind->layout == nullptr) return false;

    // The layout is told whether the study already existed (Edit or Resume) or is new.
    app::WindowLayout layout = kind->layout(start.openedBy != OpenedBy::NewStudy);
    layout.window = kind->window;
    layout.caption = app::Lit(kind->caption + start.studyName);
    layout.flags =
            ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowMinimizeBox | ui::WindowCentered | ui::WindowHidden;
    layout.menu = EditorMenu;
    layout.menuItems = EditorMenuItems();

    // The session is reset before the window is built, so the fill hooks start from fresh models
    // and no pictures are held.
    gEditor.open = true;
    gEditor.studyName = start.studyName;
    gEditor.kind = start.kind;
    gEditor.task = start.task;
    gEditor.openedBy = start.openedBy;
    gEditor.carried = start.carried;
    gEditor.panel = ItemPanel(start.kind);
    gEditor.questions = ChoiceQuestions();
    gEditor.matching = MatchingModel();
    gEditor.pictures = ChosenPictures();

    app::BuildWindow(layout);
    // The callback is set before SetPicture, so setting the start picture is a change the callback
    // can follow.
    FollowPanelPicture();
    gEditor.panel.SetPicture(start.studyPicture);
    ShowNumberingStyle(*kind, start.numberingStyle);
    // A kind with a fill hook fills itself from `start`. Otherwise the panel takes the entries.
    if (kind->hooks.fill != nullptr)
        kind->hooks.fill(start);
    else
        gEditor.panel.Fill(std::move(start.entries));
    ui::SetFocus(FirstField(*kind));
    return true;
}

bool OpenEditorWindow(EditorStart start)
{
    if (!BuildEditorWindow(std::move(start))) return false;
    ui::ShowWindow(OpenEditorWindow());
    return true;
}

EditorContent CurrentContent()
{
    EditorContent content;
    content.kind = gEditor.kind;
    content.entries = gEditor.panel.Rows();
    content.task = gEditor.task;
    // Only kinds with one picture for the whole study carry the panel's picture here.
    if (quiz::Kind(gEditor.kind).pictures == quiz::PictureScope::Whole) content.studyPicture = gEditor.panel.Picture();
    content.carried = gEditor.carried;
    const EditorKind* kind = EditorOf(gEditor.kind);
    if (kind != nullptr && kind->numbersOption >= 0) content.numberingStyle = gEditor.panel.NumberingStyle();
    // The collect hook runs last, so it can add to or replace what was gathered above.
    if (kind != nullptr && kind->hooks.collect != nullptr) kind->hooks.collect(content);
    return content;
}

std::int64_t Today() { return DayOf(ui::Now()); }

int FileMarker(bool asDraft) { return asDraft ? DraftMarker(ProgramRandom) : FinishedMarker(ProgramRandom); }

TextTable StudyTableToWrite(const EditorContent& content, bool asDraft)
{
    return FillStudyTableFromEditor(content, Today(), FileMarker(asDraft), asDraft);
}

bool WriteEditorStudy(TextTable table, bool asDraft)
{
    // Pruning first means only pictures the work still names are handed to the save.
    FreeUnusedPictures();
    StudyTable = std::move(table);
    // `chosen` lives across the SaveStudy call, which is when the study's picture files are
    // written.
    const DecodedPictureFiles chosen(gEditor.pictures.Images());
    const bool written = app::SaveStudy(gEditor.studyName, asDraft ? SaveAs::Draft : SaveAs::Study,
                                        app::Progress::Shown, OpenEditorWindow());
    // The editor keeps its work; the table was only the study to write.
    StudyTable = TextTable{};
    if (!written) app::ShowStudyNotSaved(gEditor.studyName);
    return written;
}

void FinishEditor()
{
    const EditorKind* kind = EditorOf(gEditor.kind);
    if (!gEditor.open || kind == nullptr) return;
    const EditorContent content = CurrentContent();
    // A kind's finish check replaces the empty-list check, and false stops Finish with the editor
    // open.
    if (kind->hooks.finishCheck != nullptr) {
        if (!kind->hooks.finishCheck(content)) return;
    } else if (content.entries.empty()) {
        ui::AskMessage(ui::ObsTitle, ui::Text(Txt::NoQuestion), ui::MessageButtons::Ok);
        ui::SetFocus(FirstField(*kind));
        return;
    }

    if (!WriteEditorStudy(StudyTableToWrite(content, false), false)) return;
    // The draft is deleted only after a successful write, so a failed Finish still leaves the
    // draft on disk.
    ui::DeleteFile(StudySavePath(gEditor.studyName, SaveAs::Draft));
    CloseEditor();
    app::ResetSearch();
}

void CancelEditor()
{
    if (!gEditor.open) return;
    const int answer =
            ui::AskMessage(ui::Text(Txt::CancelTitle), ui::Text(Txt::CancelQuestion), ui::MessageButtons::YesNoCancel);
    // No and Cancel both keep the editor and the draft.
    if (answer != ui::MessageYes) return;
    ui::DeleteFile(StudySavePath(gEditor.studyName, SaveAs::Draft));
    CloseEditor();
}

void CloseEditor()
{
    // The window number is read first, because FreeStudy and the reset below change what
    // OpenEditorWindow reports.
    const int window = OpenEditorWindow();
    FreeStudy();
    if (ui::WindowExists(NewStudyWindow)) ui::CloseWindow(NewStudyWindow);
    // The editor stays on the screen until the main window has taken its place.
    ui::ReplaceWindow(window, app::MainWindow);
    if (window >= 0) ui::CloseWindow(window);
    // The font is freed only when it exists, so closing an editor that never made it is harmless.
    if (ui::IsFont(EqualsSignFont)) ui::FreeFont(EqualsSignFont);
    // Resetting the session destroys its ChosenPictures, which frees every held image.
    gEditor = EditorSession{};
}

}  // namespace editor
