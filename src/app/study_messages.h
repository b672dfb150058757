// The messages about one study that several windows show, each built once.
#pragma once

#include "ui/library_texts.h"

#include <string>

namespace app {

// "Unable to load - " + the study's name, in a box titled "Unable to load":
// the study file could not be opened or read.
void ShowUnableToLoad(const std::string& studyName);

// The text of the report of a study that could not be written, naming it.
std::string StudyNotSavedMessage(const std::string& studyName);

// That report in a box titled "OBS!".
void ShowStudyNotSaved(const std::string& studyName);

// The report of a document or picture that could not be written, naming its
// path, and that report in a box titled "OBS!".
std::string FileNotWrittenMessage(const std::string& path);
void ShowFileNotWritten(const std::string& path);

// Opens a document that was written (a test sheet, its preview, a results
// document) with the program the desktop has for it, without waiting for it.
// When nothing opens it (no opener, no program for HTML, a browser that will
// not start, an opener killed), says so in a box titled "OBS!" naming the
// document's path: at once, or from a later wait once the opener has failed.
void OpenDocumentOrSay(const std::string& path);

}  // namespace app
