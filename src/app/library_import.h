// Bringing a study file into the library: the test that a file is a finished
// study, and the copy into "Data" under a free name. Shared by every way a
// study file enters the library (the command line, the import requester,
// files dropped on the study list, the Copy command).
#pragma once

#include <string>

namespace app {

// "name.qzm", the extension written exactly so (letter case counts).
bool HasStudyExtension(const std::string& fileName);

enum class StudyFileCheck {
    Study,       // first byte 210..230: a finished study (IsStudyFileStart), its head sound or not
    CannotOpen,  // the file cannot be read (missing, a folder, no permission)
    NotAStudy,   // any other first byte (an editor draft, another kind of file, an empty file)
};

// Opens the file, reads its first byte and closes it again.
StudyFileCheck CheckStudyFile(const std::string& path);

enum class LibraryCopyOutcome {
    Copied,
    NoName,      // the study would have an empty name: nothing is copied
    CopyFailed,  // the copy itself failed (folder not writable, disk full ...)
};

struct LibraryCopy {
    LibraryCopyOutcome outcome = LibraryCopyOutcome::CopyFailed;
    std::string fileName;  // the new file's name in the folder when copied
};

// Copies the file at `path` into `dataFolder` (ending in "/", created when
// missing) as the study `studyName`: "studyName.qzm" when no file of that name
// is there, else studyName + copyWord + n + ".qzm" with the first free n from 1
// (FreeCopyName). No file of the folder is ever replaced, whether it is a
// listed study or not; a name taken between the test and the copy moves on to
// the next free one.
LibraryCopy CopyIntoLibrary(const std::string& path, const std::string& dataFolder, const std::string& studyName,
                            const std::string& copyWord);

}  // namespace app
