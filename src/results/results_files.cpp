/*
 * Saves what the score window shows. SaveResultsDocument asks for a path, writes the mark pictures
 * into a folder beside the document and builds the HTML under a progress window, then writes the
 * file and offers to open it. ExportAnsweredStudy copies the study's saved file, answers included,
 * to a chosen .qzm path. Each failure is reported in a message naming the path.
 */
#include "results/results_files.h"

#include "app/builtin_pictures.h"
#include "app/progress_window.h"
#include "app/study_messages.h"
#include "quiz/results_document.h"
#include "results/language_texts.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/study_file.h"
#include "text/file_name.h"
#include "text/html_text.h"
#include "ui/dates.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/requesters.h"

namespace results {

namespace {

struct DocumentPicture {
    int image;
    const char* fileName;
};
// These are the three mark pictures the results document refers to, each saved as a bitmap under
// its file name.
constexpr DocumentPicture DocumentPictures[] = {
        {app::DocumentWrongImage, "W.bmp"},
        {app::DocumentRightImage, "C.bmp"},
        {app::DocumentPartlyImage, "H.bmp"},
};

void ShowFailure(ui::LibraryText text, const std::string& value)
{
    ui::AskMessage(ui::ObsTitle, ui::LibraryTextWith(text, value), ui::MessageButtons::Ok);
}

bool WriteText(const std::string& path, const std::string& text)
{
    return ui::ReplaceFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

bool WriteDocumentPictures(const std::string& folder)
{
    if (!ui::DirectoryExists(folder)) ui::CreateDirectory(folder);
    bool all = true;
    for (const DocumentPicture& picture : DocumentPictures) {
        // A picture counts as written only when it was both decoded and saved. Its image is freed
        // after each attempt, and a failure does not stop the remaining pictures.
        const bool written = app::DecodeBuiltInPicture(picture.image) &&
                             ui::SaveImage(picture.image, folder + "/" + picture.fileName, ui::ImageFormat::Bmp);
        ui::FreeImage(picture.image);
        if (!written) all = false;
    }
    return all;
}

void SaveResultsDocument(const ResultsDocumentRequest& request)
{
    const std::string path = ui::SaveFileRequester(ui::Text(ui::TextSaveDocument), request.studyName + ".html",
                                                   ui::Text(ui::TextHtmlFilter));
    if (path.empty()) return;

    std::string html;
    bool picturesWritten = false;
    {
        // The progress window lives only in this block, so it is closed before any message below
        // is shown.
        app::ProgressWindow progress;
        progress.Open(ui::Text(ui::TextExporting), request.window);
        picturesWritten =
                WriteDocumentPictures(std::string(DocumentFolder(path)) + PictureFolderName(request.studyName));
        html = quiz::BuildResultsHtml({request.table, request.studyType, request.studyName, request.order,
                                       request.boxes, ui::gLanguage, ui::Now()},
                                      [&progress](int row, int count) { progress.Update(row, count); });
    }
    // A document that cannot be written is reported and not offered for opening. Pictures that
    // could not be written only raise a warning, and the document is still offered.
    if (!WriteText(path, html)) {
        // Nothing to open: the path holds no document of this run.
        ShowFailure(ui::LibraryText::DocumentNotWritten, path);
        return;
    }
    if (!picturesWritten) {
        ShowFailure(ui::LibraryText::PicturesNotWritten,
                    std::string(DocumentFolder(path)) + PictureFolderName(request.studyName));
    }
    if (ui::AskMessage(ui::Text(ui::TextOpenDocumentTitle), ui::Text(ui::TextOpenDocument),
                       ui::MessageButtons::YesNo) == ui::MessageYes) {
        app::OpenDocumentOrSay(path);
    }
}

void ExportAnsweredStudy(const std::string& studyName)
{
    const std::string chosen = ui::SaveFileRequester(ui::Text(ui::TextSaveFile), studyName + ui::Text(Txt::WithAnswers),
                                                     ui::Text(ui::TextStudyFileFilter));
    if (chosen.empty()) return;
    // Whatever name was typed, the target gets the qzm extension.
    const std::string target = WithExtension(chosen, "qzm");
    // Read before the target is replaced: the target may be the study's own file.
    const auto bytes = ReadStudyFileBytes(StudySavePath(studyName, SaveAs::Study));
    // A study file that cannot be read and a target that cannot be replaced both end in the same
    // message.
    if (!bytes || !ui::ReplaceFile(target, bytes->Data(), bytes->Size()))
        ShowFailure(ui::LibraryText::StudyNotExported, target);
}

}  // namespace results
