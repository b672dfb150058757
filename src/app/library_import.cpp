#include "app/library_import.h"

#include "app/command_line_import.h"
#include "studyfile/file_header.h"
#include "ui/files.h"
#include "ui/filesystem.h"

namespace app {

namespace {

constexpr int CheckFileNumber = 0;
// Tries of the copy when another file takes the chosen name meanwhile.
constexpr int CopyAttempts = 3;

}  // namespace

bool HasStudyExtension(const std::string& fileName) { return fileName.ends_with(".qzm"); }

StudyFileCheck CheckStudyFile(const std::string& path)
{
    if (ui::FileSize(path) < 0 || !ui::OpenFileRead(CheckFileNumber, path)) return StudyFileCheck::CannotOpen;
    const int marker = ui::ReadByte(CheckFileNumber);  // 0 for an empty file
    ui::CloseFile(CheckFileNumber);
    return IsFinishedStudyMarker(marker) ? StudyFileCheck::Study : StudyFileCheck::NotAStudy;
}

LibraryCopy CopyIntoLibrary(const std::string& path, const std::string& dataFolder, const std::string& studyName,
                            const std::string& copyWord)
{
    if (studyName.empty()) return {LibraryCopyOutcome::NoName, {}};
    const std::string folder = dataFolder.ends_with("/") ? dataFolder : dataFolder + "/";
    if (!ui::DirectoryExists(folder) && ui::CreateDirectory(folder)) ui::SetHiddenSystem(folder);
    for (int attempt = 0; attempt < CopyAttempts; ++attempt) {
        const std::string name = FreeCopyName(folder, studyName + ".qzm", copyWord);
        if (name.empty()) break;
        // CopyFile refuses an existing target, so nothing is ever replaced.
        if (ui::CopyFile(path, folder + name)) return {LibraryCopyOutcome::Copied, name};
        if (ui::FileSize(folder + name) == -1) break;  // failed for another reason than a taken name
    }
    return {LibraryCopyOutcome::CopyFailed, {}};
}

}  // namespace app
