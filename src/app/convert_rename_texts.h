// Reports of the convert and rename windows: a study that could not be
// loaded, saved or renamed, put together from the library's added texts in the
// current language.
#pragma once

#include <string>

namespace app {

// An observation line (a line feed, two blanks and "- " in front): the study
// could not be read, so it was left out of the conversion.
std::string StudyNotLoadedObservation(const std::string& studyName);

// An observation line: the converted study could not be written under `studyName`.
std::string StudyNotSavedObservation(const std::string& studyName);

// The message of a rename that the file system refused.
std::string StudyNotRenamedMessage(const std::string& oldName, const std::string& newName);

}  // namespace app
