/*
 * Wraps the study file reader and writer with an optional progress window. Each load or save
 * builds a FileProgressWindow on the stack: opening it points a file-scope pointer at its window,
 * destroying it clears that pointer, and UpdateFileProgress steps whichever window the pointer
 * names. A load opens the window only through a callback it hands the reader, while a save opens
 * it before writing.
 */
#include "app/study_io.h"

#include "app/language_texts.h"
#include "app/progress_window.h"
#include "studyfile/study_file.h"
#include "ui/language.h"

namespace app {

namespace {

// The progress window of the load or save under way, if it shows one.
ProgressWindow* gFileProgressWindow = nullptr;

// Shows the file progress window for the life of one load or save when asked,
// from the moment Open() is called.
class FileProgressWindow {
public:
    FileProgressWindow(Progress progress, std::string caption, int parentWindow)
        : shown_(progress == Progress::Shown), caption_(std::move(caption)), parent_(parentWindow)
    {}
    ~FileProgressWindow()
    {
        // The pointer is cleared before the window closes, so a later UpdateFileProgress never
        // steps a window that is gone; it is left alone when it names another window.
        if (gFileProgressWindow == &window_) gFileProgressWindow = nullptr;
        window_.Close();
    }
    FileProgressWindow(const FileProgressWindow&) = delete;
    FileProgressWindow& operator=(const FileProgressWindow&) = delete;

    void Open()
    {
        if (!shown_) return;
        window_.Open(caption_, parent_);
        gFileProgressWindow = &window_;
    }

    // A hidden window hands over a default FileProgress, so no step reaches UpdateFileProgress.
    FileProgress Reporting() const { return shown_ ? FileProgress(UpdateFileProgress) : FileProgress(); }

private:
    bool shown_;
    std::string caption_;
    int parent_;
    ProgressWindow window_;
};

}  // namespace

void UpdateFileProgress(int done, int total)
{
    // A file holds thousands of questions, each a step.
    if (gFileProgressWindow != nullptr) gFileProgressWindow->Step(done, total);
}

bool LoadStudy(const std::string& path, Progress progress, int parentWindow)
{
    FileProgressWindow window(progress, ui::Text(Txt::Loading), parentWindow);
    // The reader calls the lambda to open the window, so a file it refuses early never shows one.
    return LoadOpenStudy(path, window.Reporting(), [&window] { window.Open(); });
}

std::optional<StudyType> LoadableStudyType(const std::string& path, Progress progress, int parentWindow)
{
    FileProgressWindow window(progress, ui::Text(Txt::Loading), parentWindow);
    // The file is read into this local result, so StudyTable is untouched; the type is then taken
    // from the text of the header row's type cell.
    const StudyReadResult read = ReadStudy(path, {false, window.Reporting(), [&window] { window.Open(); }});
    if (!read.study) return std::nullopt;
    return StudyTypeFromName(read.study->table.Text(StudyHeader::row, StudyHeader::studyType));
}

bool SaveStudy(const std::string& studyName, SaveAs saveAs, Progress progress, int parentWindow)
{
    // A name that cannot be saved fails before any window appears.
    if (!IsSavableStudyName(studyName)) return false;
    FileProgressWindow window(progress, ui::Text(Txt::Saving) + studyName, parentWindow);
    // Unlike a load, a save shows its window before any byte is written.
    window.Open();
    return SaveOpenStudy(studyName, saveAs, window.Reporting());
}

bool SaveStudy(const Study& study, const std::string& studyName, SaveAs saveAs, Progress progress, int parentWindow)
{
    if (!IsSavableStudyName(studyName)) return false;
    FileProgressWindow window(progress, ui::Text(Txt::Saving) + studyName, parentWindow);
    window.Open();
    return WriteStudy(study, studyName, saveAs, window.Reporting());
}

}  // namespace app
