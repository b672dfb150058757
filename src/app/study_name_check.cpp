#include "app/study_name_check.h"

#include "app/main_window.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/text_ops.h"

#include <string_view>

namespace app {

namespace {

constexpr std::string_view Forbidden = "\\/:*?\"<>|";

// C0 controls, DEL, and the C1 controls (U+0080..U+009F, in UTF-8 0xC2 0x80..0x9F).
bool HasControlCharacter(const std::string& name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) return true;
        if (c == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

}  // namespace

bool IsValidStudyName(const std::string& name)
{
    if (name.empty() || name.front() == '.') return false;
    if (name.find_first_of(Forbidden) != std::string::npos) return false;
    return !HasControlCharacter(name);
}

std::string ForbiddenNameCharacters() { return "\\ / : * ? < > | \""; }

std::string TrimBlanks(const std::string& name)
{
    const std::size_t first = name.find_first_not_of(' ');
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
    for (int row = 0; row < rows; ++row)
        names.push_back(ui::GetItemText(StudyList, row, 0));
    std::vector<std::string> files;
    if (ui::ListDirectory(ui::ProgramFolder() + "Data/", "*.qzm", files)) {
        for (const std::string& file : files)
            names.push_back(file.substr(0, file.size() - 4));
    }
    return names;
}

bool StudyNameTaken(const std::string& name) { return NameAmong(name, TakenStudyNames()); }

}  // namespace app
