/*
 * Reads the Document tab's controls into test-sheet settings and turns them into HTML, either as a
 * preview or as an export. PreviewTestSheet writes the preview to a fixed file in the program
 * folder and opens it. ExportTestSheet checks the title, asks for a path, and builds the sheet
 * from the loaded study with a progress window, writing question pictures as it goes. Both return
 * at once when the export window is not open.
 */
#include "export/test_sheet_export.h"

#include "app/progress_window.h"
#include "app/study_messages.h"
#include "export/export_window.h"
#include "export/language_texts.h"
#include "quiz/section_kinds.h"
#include "text/file_name.h"
#include "text/html_text.h"
#include "text/question_image_html.h"
#include "text/random_order.h"
#include "ui/controls.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <cstdint>
#include <vector>

namespace exporting {

namespace {

// The font label of each kind of text, in the order of quiz::SheetText.
constexpr int SheetFontLabels[quiz::SheetTextCount] = {TitleFontLabel,  TypesFontLabel,     TaskFontLabel,
                                                       PointsFontLabel, QuestionsFontLabel, AnswersFontLabel,
                                                       OthersFontLabel};

// Only state 1 counts as ticked; any other state, including that of a box the window lacks, counts
// as cleared.
bool Ticked(int box) { return ui::GetState(box) == 1; }

bool WriteDocument(const std::string& path, const std::string& html)
{
    // The HTML's bytes are copied into a buffer and written over any file at the path.
    return ui::ReplaceFile(path, std::vector<std::uint8_t>(html.begin(), html.end()));
}

}  // namespace

// Each font entry takes its label's text and front colour. SheetFontLabels must stay in the order
// of quiz::SheetText, or fonts land on the wrong kind of text.
quiz::TestSheetSettings SheetSettingsFromWindow()
{
    quiz::TestSheetSettings s;
    s.includeName = Ticked(IncludeNameCheckBox);
    s.includeDate = Ticked(IncludeDateCheckBox);
    s.includeClass = Ticked(IncludeClassCheckBox);
    s.includeCount = Ticked(IncludeCountCheckBox);
    s.includeType = Ticked(IncludeTypeCheckBox);
    s.includeTitle = Ticked(IncludeTitleCheckBox);
    s.includeAnswers = Ticked(IncludeAnswerCheckBox);
    s.includeDescription = Ticked(IncludeDescriptionCheckBox);
    s.includePoints = Ticked(IncludePointsCheckBox);
    s.title = ui::GetText(DocumentTitleField);
    for (int i = 0; i < quiz::SheetTextCount; ++i) {
        const int label = SheetFontLabels[i];
        s.fonts[static_cast<std::size_t>(i)] = {ui::GetText(label), ui::GetFrontColor(label)};
    }
    return s;
}

void PreviewTestSheet()
{
    if (!ui::WindowExists(app::ExportWindow)) return;
    const std::string html = quiz::WritePreviewSheet(ExportStudyName(), quiz::HasSectionPoints(ExportStudyKind()),
                                                     SheetSettingsFromWindow(), quiz::CurrentTestSheetTexts());
    // Each preview overwrites the same file in the program folder.
    const std::string path = ui::ProgramFolder() + "Preview.html";
    if (!WriteDocument(path, html)) {
        app::ShowFileNotWritten(path);
        return;
    }
    app::OpenDocumentOrSay(path);
}

void ExportTestSheet()
{
    if (!ui::WindowExists(app::ExportWindow)) return;
    const quiz::TestSheetSettings settings = SheetSettingsFromWindow();
    // The title is checked before the save requester, so an empty title never gets as far as
    // asking for a path.
    if (settings.includeTitle && settings.title.empty()) {
        ui::AskMessage(ui::Text(Txt::TitleEmptyTitle), ui::Text(Txt::TitleEmpty), ui::MessageButtons::Ok);
        ui::SetFocus(DocumentTitleField);
        return;
    }
    const std::string& name = ExportStudyName();
    const std::string chosen =
            ui::SaveFileRequester(ui::Text(ui::TextSaveDocument), name + ".html", ui::Text(ui::TextHtmlFilter), 0);
    if (chosen.empty()) return;

    app::ProgressWindow progress;
    progress.Open(ui::Text(ui::TextExporting), app::ExportWindow);
    const std::string path = WithExtension(chosen, "html");
    // Numbering starts from the highest picture already in the picture folder beside the document.
    // The writer holds counter by reference, so every picture of this sheet shares one counter,
    // and its slot is offset by QuestionImageBase.
    int counter = HighestPictureNumber(std::string(DocumentFolder(path)) + PictureFolderName(name));
    const quiz::SheetPictureWriter pictures = [&](bool hasImage, int slot) {
        return WriteQuestionImageHtml(hasImage, QuestionImageBase + slot, name, path, counter);
    };
    const RandomSource random = ProgramRandom;
    const quiz::TestSheetResult sheet =
            quiz::WriteTestSheet(StudyTable, name, settings, quiz::CurrentTestSheetTexts(), random, pictures,
                                 [&progress](int done, int total) { progress.Update(done, total); });
    // The document is written only when the sheet itself succeeded. The progress window closes
    // before any message is shown.
    const bool written = sheet.ok && WriteDocument(path, sheet.html);
    progress.Close();
    if (!written) {
        // If the sheet failed, the path reported is the picture that failed, not the document.
        app::ShowFileNotWritten(sheet.ok ? path : sheet.failedPath);
        return;
    }
    if (ui::AskMessage(ui::Text(ui::TextOpenDocumentTitle), ui::Text(ui::TextOpenDocument),
                       ui::MessageButtons::YesNo) == ui::MessageYes)
        app::OpenDocumentOrSay(path);
}

}  // namespace exporting
