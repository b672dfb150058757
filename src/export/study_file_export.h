// The study-file tab: a copy of the study's file at a path the user chooses.
#pragma once

#include <string>

namespace exporting {

enum class StudyCopyOutcome {
    Copied,
    OntoItself,  // the chosen path is the study's own file, however it is spelled
    NotRead,     // the study's file could not be read, or no longer reads as a study
    NotWritten,  // the copy could not be written; nothing was changed at the path
};

// Copies the study at `studyPath` to `target` byte for byte, replacing a file
// there only once the copy is complete: its records, the file up to the end of
// the last (ReadStudyFileBytes), and not what follows, which is not read. A
// file that does not read as a study is not copied.
StudyCopyOutcome CopyStudyFile(const std::string& studyPath, const std::string& target);

// ExportFileButton (245): asks for the path (".qzm" is added or put in place
// of another extension), copies the study there, then frees the study and
// closes the window. A cancelled requester and a copy that fails (reported)
// leave the window open with the study loaded.
void ExportStudyFile();

}  // namespace exporting
