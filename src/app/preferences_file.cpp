#include "app/preferences_file.h"

#include "ui/files.h"
#include "ui/filesystem.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace app {

namespace {

// The program writes a dozen short lines; this leaves room for the comments a
// user may add. A larger file is taken for damaged: it is not read, and the
// next write replaces it.
constexpr std::size_t LargestPreferencesFileBytes = 16 * 1024;

bool IsRegularFile(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

bool IsWriteProtected(const std::string& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) return false;
    return (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

bool PreferencesFile::Open(const std::string& path)
{
    path_ = path;
    text_ = PreferencesText();
    readOnly_ = false;
    const int64_t size = ui::FileSize(path);
    if (size == -1) return false;  // missing: a write creates it
    if (size > static_cast<int64_t>(LargestPreferencesFileBytes) && IsRegularFile(path)) {
        // The file is the program's own, but no longer one it wrote: its
        // values are not trusted, and a write replaces it, so the preferences
        // of this run are kept (unless it is write-protected).
        readOnly_ = IsWriteProtected(path);
        return false;
    }
    std::vector<uint8_t> bytes;
    if (size < 0 || !ui::ReadWholeFile(path, bytes, LargestPreferencesFileBytes)) {
        // Something is there that we cannot read (a folder, a pipe, a device);
        // never overwrite it.
        readOnly_ = true;
        return false;
    }
    text_ = PreferencesText::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    readOnly_ = IsWriteProtected(path);
    return true;
}

bool PreferencesFile::Create(const std::string& path)
{
    path_ = path;
    text_ = PreferencesText();
    text_.MarkChanged();
    readOnly_ = IsWriteProtected(path) || ui::FileSize(path) == -2;
    return !readOnly_;
}

bool PreferencesFile::Close()
{
    const bool needed = text_.Changed();
    const bool readOnly = readOnly_;
    const std::string path = path_;
    std::string bytes = text_.Serialize();
    // The next start reads no larger file: rather than write one, the program
    // keeps its own lines and leaves out the others.
    if (bytes.size() > LargestPreferencesFileBytes) bytes = OwnPreferenceLines(text_).Serialize();
    *this = PreferencesFile();
    if (!needed) return true;
    if (readOnly || path.empty()) return false;
    return ui::ReplaceFile(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

StartupPreferences ReadStartupPreferences(const std::string& path)
{
    PreferencesFile file;
    file.Open(path);
    StartupPreferences prefs;
    prefs.language = ReadLanguage(file.Text());
    prefs.mainWindow = ReadMainWindowPreferences(file.Text());
    file.Close();
    return prefs;
}

bool WriteExitPreferences(const std::string& path, const MainWindowPreferences& prefs)
{
    PreferencesFile file;
    if (!file.Open(path) && !file.IsReadOnly()) file.Create(path);
    WriteMainWindowPreferences(file.Text(), prefs);
    if (!file.Close()) return false;
    ui::SetHiddenSystem(path);
    return true;
}

}  // namespace app
