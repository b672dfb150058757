#include "app/study_messages.h"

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

namespace {

// The library text with `name` in the place of its "%1".
std::string Naming(ui::LibraryText which, const std::string& name)
{
    std::string text = ui::LibraryTextOf(which);
    const std::size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace

std::string StudyNotSavedMessage(const std::string& studyName)
{
    return Naming(ui::LibraryText::StudyNotSaved, studyName);
}

void ShowStudyNotSaved(const std::string& studyName)
{
    ui::AskMessage(ui::ObsTitle, StudyNotSavedMessage(studyName), ui::MessageButtons::Ok);
}

std::string FileNotWrittenMessage(const std::string& path) { return Naming(ui::LibraryText::FileNotWritten, path); }

void ShowFileNotWritten(const std::string& path)
{
    ui::AskMessage(ui::ObsTitle, FileNotWrittenMessage(path), ui::MessageButtons::Ok);
}

}  // namespace app
