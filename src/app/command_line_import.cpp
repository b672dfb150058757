/*
 * Turns a command-line argument into a path and checks it names a finished study file. It then
 * copies the file into the library folder under a name no file there holds. ImportStudyFile does
 * the checks and the copy without any message. ImportCommandLineFile adds the message for a wrong
 * extension or a file that is not a study.
 */
#include "app/command_line_import.h"

#include "app/language_texts.h"
#include "app/library_import.h"
#include "app/observations.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/requesters.h"

#include <string_view>

namespace app {

namespace {

constexpr std::string_view StudyExtension = ".qzm";
// More copies than any library holds; only guards against a folder that
// claims every name exists.
constexpr int MaxCopyNumber = 1000000;

}  // namespace

std::string ResolveCommandLinePath(const std::string& argument, const std::string& startFolder)
{
    // An empty argument, an absolute path or an empty start folder leaves the argument unchanged.
    if (argument.empty() || argument.starts_with("/") || startFolder.empty()) return argument;
    // Avoids a doubled separator: "/home/" and "a.qzm" give "/home/a.qzm", as does "/home".
    if (startFolder.ends_with("/")) return startFolder + argument;
    return startFolder + "/" + argument;
}

std::string FreeCopyName(const std::string& dataFolder, const std::string& fileName, const std::string& copyWord)
{
    // A FileSize of -1 is taken to mean the name is free; any other value makes it taken.
    if (ui::FileSize(dataFolder + fileName) == -1) return fileName;  // a folder of that name counts as taken
    // Cutting the last four characters removes ".qzm"; a name shorter than four gives an empty
    // base. With copyWord " Copy ", "Maths.qzm" tries "Maths Copy 1.qzm", then "Maths Copy 2.qzm",
    // and so on.
    const std::string base = fileName.size() >= 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
    for (int n = 1; n <= MaxCopyNumber; ++n) {
        const std::string candidate = base + copyWord + std::to_string(n) + std::string(StudyExtension);
        if (ui::FileSize(dataFolder + candidate) == -1) return candidate;
    }
    // The empty name means every candidate up to MaxCopyNumber was taken.
    return std::string();
}

ImportResult ImportStudyFile(const std::string& path, const std::string& dataFolder)
{
    if (path.empty()) return {ImportOutcome::NoFile, {}};
    // The test counts letter case: "X.QZM" is not a study file.
    if (!HasStudyExtension(path)) return {ImportOutcome::WrongExtension, {}};
    switch (CheckStudyFile(path)) {
    case StudyFileCheck::CannotOpen: return {ImportOutcome::CannotOpen, {}};
    // Only a finished study: an editor draft renamed to ".qzm" is refused too.
    case StudyFileCheck::NotAStudy: return {ImportOutcome::NotAStudy, {}};
    case StudyFileCheck::Study: break;
    }
    const std::string fileName = ui::GetFilePart(path);
    // HasStudyExtension has passed above, so the name ends in the extension and cutting its length
    // leaves the study name.
    const std::string studyName = fileName.substr(0, fileName.size() - StudyExtension.size());
    const LibraryCopy copy = CopyIntoLibrary(path, dataFolder, studyName, ui::TextIn(0, Txt::CopyWord));
    if (copy.outcome != LibraryCopyOutcome::Copied) return {ImportOutcome::CopyFailed, {}};
    // The returned path has exactly one "/" between the folder and the copied file's name.
    const std::string folder = dataFolder.ends_with("/") ? dataFolder : dataFolder + "/";
    return {ImportOutcome::Copied, folder + copy.fileName};
}

ImportResult ImportCommandLineFile(const std::string& path, const std::string& dataFolder)
{
    const ImportResult result = ImportStudyFile(path, dataFolder);
    if (result.outcome == ImportOutcome::WrongExtension)
        ui::AskMessage(ui::ObsTitle, ui::TextIn(0, Txt::WrongFormat), ui::MessageButtons::Ok);
    else if (result.outcome == ImportOutcome::NotAStudy)
        ui::AskMessage(ui::ObsTitle, ui::TextIn(0, Txt::NotCreatedByUs), ui::MessageButtons::Ok);
    return result;
}

}  // namespace app
