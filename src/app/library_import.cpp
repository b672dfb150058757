#include "app/library_import.h"

#include "app/command_line_import.h"
#include "studyfile/file_header.h"
#include "ui/files.h"
#include "ui/filesystem.h"

#include <array>
#include <cstdint>
#include <span>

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
    // The study list decides by the same rule, so every study imported is listed.
    const bool hasFirstByte = ui::OpenFileLength(CheckFileNumber) > 0;
    const std::array<std::uint8_t, 1> first = {static_cast<std::uint8_t>(ui::ReadByte(CheckFileNumber))};
    ui::CloseFile(CheckFileNumber);
    const std::span<const std::uint8_t> start(first.data(), hasFirstByte ? 1 : 0);
    return IsStudyFileStart(start) ? StudyFileCheck::Study : StudyFileCheck::NotAStudy;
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
