// The library commands of the main window: import, copy, delete and refresh.
// They work on whole study files in "Data" and never open a study.
#pragma once

#include "app/observations.h"

#include <string>

namespace app {

// Registers the handlers of the library commands, the language window and the
// About window in the dispatch tables.
void RegisterLibraryCommandHandlers();

// --- Observations of an import or a copy.

// The line of one file that was not imported or study that was not copied,
// beginning with a line feed: "\n  - The file '<name>" + the reason text.
std::string FileObservation(const std::string& fileName, const std::string& reason);
std::string StudyNotCopiedObservation(const std::string& studyName);

// Brings one file into "Data" and returns its observation ("" when imported).
// A chosen file (dropped false) is tested by its first byte only; a dropped
// file must first be named "*.qzm" exactly. Either way the study is named
// after the file (its name less the last four characters), taking the next
// copy name when that name is taken; no file in "Data" is replaced and no
// study gets an empty name.
std::string ImportStudyIntoLibrary(const std::string& path, bool dropped);

// --- The commands.

// Import, from the open-file requester: every chosen file that is a study.
void ImportStudies();

// Imports the files dropped on the study list; `lfJoinedPaths` holds their
// local paths, one a line.
void ImportDroppedFiles(const std::string& lfJoinedPaths);

// Copies every selected study to its copy name (" Copy 1", " Copy 2" ...).
// Nothing without a selected row.
void CopySelectedStudies();

// Deletes the study files of the selected rows after a Yes to the question.
// Nothing without a selected row. An editor draft of the same name stays.
void DeleteSelectedStudies();

// The Refresh picture and the popup entry: the search is cleared and the list read again.
void RefreshWithSearchCleared();
// The File menu's entry and F5: the list shows every study again, a search keeps its text.
void RefreshOnly();

// --- The handlers, by what starts them.
void UseImportToolButton();   // ImportToolButton (4): left click only
void UseRefreshToolButton();  // RefreshToolButton (5): left click only
void UseCopyToolButton();     // CopyToolButton (11): left click, or Ctrl+C

}  // namespace app
