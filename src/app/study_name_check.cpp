/*
 * Checks a name given to a study against the file system's limits and against the names already in
 * use. IsValidStudyName joins the character and length checks. The taken-name lists gather the
 * study list's rows and the names of the files in the program's Data folder, each without its
 * four-byte extension. NameAmong compares names with letter case ignored.
 */
#include "app/study_name_check.h"

#include "app/main_window.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/text_ops.h"

#include <algorithm>
#include <string_view>

namespace app {

namespace {

// Each of these characters is refused anywhere in a name, since find_first_of tests every byte
// against the whole set.
constexpr std::string_view Forbidden = "\\/:*?\"<>|";
// ".qzm" and ".mzq" alike.
constexpr std::size_t StudyExtensionBytes = 4;

// C0 controls, DEL, and the C1 controls (U+0080..U+009F, in UTF-8 0xC2 0x80..0x9F).
bool HasControlCharacter(const std::string& name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // A C1 control is a 0xC2 byte followed by 0x80..0x9F, so "a\xC2\x85" is refused at i = 1;
        // a 0xC2 at the end has no next byte to read and passes.
        if (c == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

// Adds the names (without their four-character extension) of the files in
// "Data" that match `pattern`.
void AddDataFileNames(const char* pattern, std::vector<std::string>& names)
{
    std::vector<std::string> files;
    // When the folder cannot be listed, `names` is left as it was.
    if (!ui::ListDirectory(ui::ProgramFolder() + "Data/", pattern, files)) return;
    for (const std::string& file : files)
        names.push_back(file.substr(0, file.size() - 4));
}

}  // namespace

bool StudyNameTooLong(const std::string& name)
{
    // With a longest name of 255 bytes, a 252-byte name gives 252 + 4 = 256 > 255 and is too long,
    // while a 251-byte name fits exactly.
    return name.size() + StudyExtensionBytes > ui::LongestFileName(ui::ProgramFolder() + "Data/");
}

bool StudyNameCharactersValid(const std::string& name)
{
    if (!name.empty() && name.front() == '.') return false;
    return name.find_first_of(Forbidden) == std::string::npos && !HasControlCharacter(name);
}

bool IsValidStudyName(const std::string& name)
{
    return !name.empty() && StudyNameCharactersValid(name) && !StudyNameTooLong(name);
}

std::string ForbiddenNameCharacters(bool withFullStop)
{
    return withFullStop ? "\\ / : * ? < > | .\"" : "\\ / : * ? < > | \"";
}

std::string TrimBlanks(const std::string& name)
{
    const std::size_t first = name.find_first_not_of(' ');
    // An empty or all-blank name gives the empty string.
    if (first == std::string::npos) return {};
    const std::size_t last = name.find_last_not_of(' ');
    return name.substr(first, last - first + 1);
}

bool NameAmong(const std::string& name, const std::vector<std::string>& names)
{
    const std::string upper = ui::UpperCase(name);
    for (const std::string& other : names) {
        if (ui::UpperCase(other) == upper) return true;
    }
    return false;
}

std::vector<std::string> TakenStudyNames()
{
    std::vector<std::string> names;
    const int rows = ui::CountItems(StudyList);
    // std::max keeps a negative count from CountItems from turning into a huge reserve.
    names.reserve(static_cast<size_t>(std::max(0, rows)));
    for (int row = 0; row < rows; ++row)
        names.push_back(ui::GetItemText(StudyList, row, 0));
    AddDataFileNames("*.qzm", names);
    return names;
}

std::vector<std::string> TakenStudyAndDraftNames()
{
    std::vector<std::string> names = TakenStudyNames();
    AddDataFileNames("*.mzq", names);
    return names;
}

bool StudyNameTaken(const std::string& name) { return NameAmong(name, TakenStudyNames()); }

}  // namespace app
