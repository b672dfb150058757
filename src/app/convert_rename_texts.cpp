#include "app/convert_rename_texts.h"

#include "ui/language.h"

namespace app {

namespace {

bool Danish() { return ui::gLanguage == 1; }

}  // namespace

std::string StudyNotLoadedObservation(const std::string& studyName)
{
    if (Danish()) return "\n  - Studiet '" + studyName + "' kunne ikke indlæses og blev ikke konverteret";
    return "\n  - The study '" + studyName + "' could not be loaded and was not converted";
}

std::string StudyNotSavedObservation(const std::string& studyName)
{
    if (Danish()) return "\n  - Studiet '" + studyName + "' kunne ikke gemmes";
    return "\n  - The study '" + studyName + "' could not be saved";
}

std::string StudyNotRenamedMessage(const std::string& oldName, const std::string& newName)
{
    if (Danish()) return "Studiet '" + oldName + "' kunne ikke omdøbes til '" + newName + "'!";
    return "The study '" + oldName + "' could not be renamed to '" + newName + "'!";
}

}  // namespace app
