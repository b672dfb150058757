#include "app/study_messages.h"

#include "ui/desktop.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/requesters.h"

namespace app {

void ShowUnableToLoad(const std::string& studyName)
{
    ui::AskMessage(ui::Text(ui::TextUnableToLoadTitle), ui::Text(ui::TextUnableToLoad) + studyName,
                   ui::MessageButtons::Ok);
}

std::string StudyNotSavedMessage(const std::string& studyName)
{
    return ui::LibraryTextWith(ui::LibraryText::StudyNotSaved, studyName);
}

void ShowStudyNotSaved(const std::string& studyName)
{
    ui::AskMessage(ui::ObsTitle, StudyNotSavedMessage(studyName), ui::MessageButtons::Ok);
}

std::string FileNotWrittenMessage(const std::string& path)
{
    return ui::LibraryTextWith(ui::LibraryText::FileNotWritten, path);
}

void ShowFileNotWritten(const std::string& path)
{
    ui::AskMessage(ui::ObsTitle, FileNotWrittenMessage(path), ui::MessageButtons::Ok);
}

namespace {

void SayDocumentNotOpened(const std::string& path)
{
    ui::AskMessage(ui::ObsTitle, ui::LibraryTextWith(ui::LibraryText::DocumentNotOpened, path), ui::MessageButtons::Ok);
}

}  // namespace

void OpenDocumentOrSay(const std::string& path)
{
    // An opener that fails later is told by a later wait, over the window in
    // front then: the one that asked may have closed meanwhile.
    if (!ui::OpenDocument(path, SayDocumentNotOpened)) SayDocumentNotOpened(path);
}

}  // namespace app
