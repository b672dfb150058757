// The messages about one study that several windows show, each built once.
#pragma once

#include "ui/library_texts.h"

#include <string>

namespace app {

// "Unable to load - " + the study's name, in a box titled "Unable to load":
// the study file could not be opened or read.
void ShowUnableToLoad(const std::string& studyName);

// A text of the library table about one study, its name put in place of "%1".
std::string StudyMessage(ui::LibraryText message, const std::string& studyName);

// The text of the report of a study that could not be written, naming it.
std::string StudyNotSavedMessage(const std::string& studyName);

// That report in a box titled "OBS!".
void ShowStudyNotSaved(const std::string& studyName);

}  // namespace app
