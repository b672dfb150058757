#include "app/command_line_import.h"

#include "studyfile/file_header.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/requesters.h"

#include <string_view>

namespace app {

namespace {

constexpr std::string_view StudyExtension = ".qzm";
constexpr int CopyTextIndex = 141;
constexpr int NotCreatedByUsTextIndex = 208;
constexpr int WrongFormatTextIndex = 209;
constexpr int ImportFileNumber = 0;
// More copies than any library holds; only guards against a folder that
// claims every name exists.
constexpr int MaxCopyNumber = 1000000;

bool IsAbsolute(const std::string& path)
{
    if (path.starts_with("/") || path.starts_with("\\\\")) return true;
    return path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
           path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

}  // namespace

std::string ResolveCommandLinePath(const std::string& argument, const std::string& startFolder)
{
    if (argument.empty() || IsAbsolute(argument) || startFolder.empty()) return argument;
    if (startFolder.ends_with("/")) return startFolder + argument;
    return startFolder + "/" + argument;
}

std::string FreeCopyName(const std::string& dataFolder, const std::string& fileName, const std::string& copyWord)
{
    if (ui::FileSize(dataFolder + fileName) == -1) return fileName;  // a folder of that name counts as taken
    const std::string base = fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
    for (int n = 1; n <= MaxCopyNumber; ++n) {
        const std::string candidate = base + copyWord + std::to_string(n) + std::string(StudyExtension);
        if (ui::FileSize(dataFolder + candidate) == -1) return candidate;
    }
    return std::string();
}

ImportResult ImportStudyFile(const std::string& path, const std::string& dataFolder)
{
    if (path.empty()) return {ImportOutcome::NoFile, {}};
    // The test counts letter case: "X.QZM" is not a study file.
    if (!path.ends_with(StudyExtension)) return {ImportOutcome::WrongExtension, {}};
    if (ui::FileSize(path) < 0 || !ui::OpenFileRead(ImportFileNumber, path)) return {ImportOutcome::CannotOpen, {}};
    const int marker = ui::ReadByte(ImportFileNumber);  // 0 for an empty file
    ui::CloseFile(ImportFileNumber);
    // Only a finished study: an editor draft renamed to ".qzm" is refused too.
    if (!IsFinishedStudyMarker(marker)) return {ImportOutcome::NotAStudy, {}};

    if (!ui::DirectoryExists(dataFolder)) ui::CreateDirectory(dataFolder);
    const std::string folder = dataFolder.ends_with("/") ? dataFolder : dataFolder + "/";
    const std::string fileName = ui::GetFilePart(path);
    const std::string copyWord = ui::TextIn(0, CopyTextIndex);
    // CopyFile refuses an existing target, so a name taken meanwhile moves on
    // to the next free one instead of being replaced.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::string name = FreeCopyName(folder, fileName, copyWord);
        if (name.empty()) break;
        if (ui::CopyFile(path, folder + name)) return {ImportOutcome::Copied, folder + name};
        if (ui::FileSize(folder + name) == -1) break;  // failed for another reason
    }
    return {ImportOutcome::CopyFailed, {}};
}

ImportResult ImportCommandLineFile(const std::string& path, const std::string& dataFolder)
{
    const ImportResult result = ImportStudyFile(path, dataFolder);
    if (result.outcome == ImportOutcome::WrongExtension)
        ui::AskMessage("OBS!", ui::TextIn(0, WrongFormatTextIndex), ui::MessageButtons::Ok);
    else if (result.outcome == ImportOutcome::NotAStudy)
        ui::AskMessage("OBS!", ui::TextIn(0, NotCreatedByUsTextIndex), ui::MessageButtons::Ok);
    return result;
}

}  // namespace app
