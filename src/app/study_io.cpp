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
    FileProgressWindow(int showProgress, std::string caption, int parentWindow)
        : shown_(showProgress == 1), caption_(std::move(caption)), parent_(parentWindow)
    {}
    ~FileProgressWindow()
    {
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

    FileProgress Progress() const { return shown_ ? FileProgress(UpdateFileProgress) : FileProgress(); }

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

bool LoadStudy(const std::string& path, int showProgress, int parentWindow)
{
    FileProgressWindow window(showProgress, ui::Text(Txt::Loading), parentWindow);
    return LoadOpenStudy(path, window.Progress(), [&window] { window.Open(); });
}

bool SaveStudy(const std::string& studyName, int asDraft, int showProgress, int parentWindow)
{
    if (!IsSavableStudyName(studyName)) return false;
    FileProgressWindow window(showProgress, ui::Text(Txt::Saving) + studyName, parentWindow);
    window.Open();
    return SaveOpenStudy(studyName, asDraft, window.Progress());
}

bool SaveStudy(const Study& study, const std::string& studyName, int asDraft, int showProgress, int parentWindow)
{
    if (!IsSavableStudyName(studyName)) return false;
    FileProgressWindow window(showProgress, ui::Text(Txt::Saving) + studyName, parentWindow);
    window.Open();
    return WriteStudy(study, studyName, asDraft, window.Progress());
}

}  // namespace app
