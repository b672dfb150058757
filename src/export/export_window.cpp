/*
 * Opens the export window on the first selected study in the library list and wires up its
 * controls. OpenExportWindow checks the study's access, loads it and stores its name in
 * gStudyName, which ExportStudyName hands to the tab handlers. It then builds the window with its
 * tabs and disables the main window. The study-file tab is always built; the Document and Pictures
 * tabs are skipped while the study is locked, and the Document tab is built only for kinds with a
 * test sheet. RegisterExportHandlers binds every button and box to its handler in the main loop's
 * table, and EndExportWindow frees the study and gives the main window back.
 */
#include "export/export_window.h"

#include "app/dispatch.h"
#include "app/hooks.h"
#include "app/list_rows.h"
#include "app/main_window.h"
#include "app/study_access_window.h"
#include "app/study_io.h"
#include "app/study_messages.h"
#include "export/card_pictures.h"
#include "export/export_layout.h"
#include "export/language_texts.h"
#include "export/study_file_export.h"
#include "export/test_sheet_export.h"
#include "quiz/positions.h"
#include "quiz/section_kinds.h"
#include "quiz/test_sheet.h"
#include "studyfile/open_study.h"
#include "studyfile/study_lock.h"
#include "text/colour_font.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace exporting {

namespace {

// Set only once the study has loaded, before the window is built, because the caption is made from
// it.
std::string gStudyName;

// Both conditions are needed: a lock flag of 1 whose locked-until minute has already passed counts
// as unlocked.
bool StudyLockedNow()
{
    return StudyTable.Number(StudyOptions::row, StudyOptions::isLocked) == 1 &&
           StudyTable.Number(StudyOptions::row, StudyOptions::lockedUntil) > CurrentMinutes();
}

// The tab is added as the panel's last item (-1), then its controls are built in the export
// window.
void AddTab(const std::string& caption, const std::vector<app::ControlLayout>& controls)
{
    ui::AddItem(ExportPanel, -1, caption);
    app::BuildControls(app::ExportWindow, controls);
}

// The window starts at the file tab's height, which matches the tab selected at the end. The file
// tab is built and focused before the lock check, so a locked study still gets a window with only
// that tab.
void BuildExportWindow()
{
    app::BuildWindow(app::CentredDialog(app::ExportWindow, ExportWindowWidth, FileTabHeight,
                                        app::Lit(ui::Text(Txt::ExportCaption) + gStudyName), app::MainWindow));
    ui::DisableWindow(app::MainWindow);
    ui::MakePanel(app::ExportWindow, ExportPanel, -1, 5, 290, 550);
    AddTab(FileTabCaption, FileTabControls());
    ui::SetFocus(ExportFileButton);
    // A study locked until a later minute is exported only as its study file.
    if (StudyLockedNow()) return;

    // Each RowBoxes row starts disabled; EnableRowOf turns it on when its box is ticked. Entries
    // of -1 mark unused places and are skipped.
    const quiz::QuestionKind kind = ExportStudyKind();
    if (quiz::HasTestSheet(kind)) {
        const bool hasDescription = StudyTable.Number(StudyOptions::row, StudyOptions::hasDescription) == 1;
        AddTab(ui::Text(Txt::DocumentTab), DocumentTabControls(hasDescription, quiz::HasSectionPoints(kind)));
        for (const RowBox& rowBox : RowBoxes) {
            for (int control : rowBox.row) {
                if (control >= 0) ui::DisableControl(control);
            }
        }
    }
    // State 0 brings the first tab, the study-file tab, to the front.
    AddTab(ui::Text(Txt::PicturesTab), PicturesTabControls());
    ui::SetState(ExportPanel, 0);
}

// The window's height follows the tab in front.
void ChangeTab()
{
    // The caption is compared with the language texts; any other caption, including the study-file
    // tab's, gives the file tab's height.
    const std::string caption = ui::GetText(ExportPanel);
    int height = FileTabHeight;
    if (caption == ui::Text(Txt::DocumentTab)) height = DocumentTabHeight;
    if (caption == ui::Text(Txt::PicturesTab)) height = PicturesTabHeight;
    ui::ResizeWindow(app::ExportWindow, ExportWindowWidth, height);
}

// A box missing from RowBoxes changes nothing; only state 1 counts as ticked, so any other state
// disables the row.
void EnableRowOf(int box)
{
    for (const RowBox& rowBox : RowBoxes) {
        if (rowBox.box != box) continue;
        const bool ticked = ui::GetState(box) == 1;
        for (int control : rowBox.row) {
            if (control >= 0) ui::EnableControl(control, ticked);
        }
    }
}

// The font requester preset with the label's font and colour; the choice
// becomes the label's text, colour and the button's tooltip.
void ChooseFont(const FontButton& pair)
{
    // The label's text is parsed back into face, size and style, and its front colour presets the
    // requester. A cancelled requester leaves the label, tooltip and colour as they were.
    const std::string description = ui::GetText(pair.label);
    const FontParts parts = ReadFontDescription(description);
    ui::FontChoice font{parts.face, parts.size, parts.style, ui::GetFrontColor(pair.label)};
    if (!ui::FontRequester(font)) return;
    const std::string chosen = FontDescription(font.face, font.size, font.style);
    ui::SetText(pair.label, chosen);
    ui::SetToolTip(pair.button, chosen);
    ui::SetFrontColor(pair.label, font.colour);
}

void ChooseCardBackground(const ColourButton& pair)
{
    // A result of -1 means the requester was cancelled, and the sample keeps its background.
    const int colour = ui::ColourRequester(ui::GetBackColor(pair.sample));
    if (colour != -1) ui::SetBackColor(pair.sample, colour);
}

}  // namespace

const std::string& ExportStudyName() { return gStudyName; }
// A study whose kind cannot be determined counts as QuestionKind::None.
quiz::QuestionKind ExportStudyKind() { return quiz::StudyKind(StudyTable).value_or(quiz::QuestionKind::None); }

// A second call while the window is open does nothing. Only the first selected row counts, and
// with no selection nothing happens. Access must return exactly 1. A load failure is reported and
// leaves gStudyName unchanged.
void OpenExportWindow()
{
    if (ui::WindowExists(app::ExportWindow)) return;
    const std::vector<app::StudyRow> rows = app::StudyListRows(app::StudyList);
    const auto first = std::find_if(rows.begin(), rows.end(), [](const app::StudyRow& r) { return r.selected; });
    if (first == rows.end()) return;

    if (app::CheckStudyAccess(first->name, app::LockTest::Skipped) != 1) return;
    if (!app::LoadStudy(StudyFilePath(first->name), app::Progress::Shown, app::MainWindow)) {
        app::ShowUnableToLoad(first->name);
        return;
    }
    gStudyName = first->name;
    BuildExportWindow();
}

void EndExportWindow()
{
    // The study is freed first, then the main window is enabled again before the export window
    // closes.
    FreeStudy();
    ui::EnableWindow(app::MainWindow);
    ui::CloseWindow(app::ExportWindow);
}

void CancelExport()
{
    // Does nothing when the window is already gone.
    if (ui::WindowExists(app::ExportWindow)) EndExportWindow();
}

void RegisterExportHandlers()
{
    app::gOpenExportWindow = OpenExportWindow;
    app::DispatchTable& table = app::MainLoopTable();
    const int w = app::ExportWindow;
    table.OnControl(w, ExportPanel, ChangeTab);
    for (int cancel : {ExportFileCancelButton, DocumentCancelButton, PicturesCancelButton})
        table.OnControl(w, cancel, CancelExport);
    for (const RowBox& rowBox : RowBoxes)
        table.OnControl(w, rowBox.box, [box = rowBox.box] { EnableRowOf(box); });
    for (const FontButton& pair : FontButtons)
        table.OnControl(w, pair.button, [pair] { ChooseFont(pair); });
    for (const ColourButton& pair : ColourButtons)
        table.OnControl(w, pair.button, [pair] { ChooseCardBackground(pair); });
    table.OnControl(w, ExportFileButton, ExportStudyFile);
    table.OnControl(w, DocumentPreviewButton, PreviewTestSheet);
    table.OnControl(w, DocumentExportButton, ExportTestSheet);
    RegisterCardHandlers(table);
}

}  // namespace exporting
