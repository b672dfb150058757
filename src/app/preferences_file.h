// A preferences file on disk: opened, read and written by group and key, and
// written back only when it is closed.
#pragma once

#include "app/preferences.h"

#include <string>
#include <string_view>

namespace app {

class PreferencesFile {
public:
    // Opens the file for reading and updating. When the file is write-protected
    // it is opened for reading only, and writes are dropped. When it does not
    // exist (or cannot be read) the call fails; the path is kept all the same,
    // so a later write creates a missing file when the file is closed. Only a
    // regular file of a few kilobytes is read. A regular file larger than that
    // is not one the program wrote: the call fails as for a missing file, and
    // a later write replaces it. Anything else that cannot be read (a folder,
    // a named pipe, a device) is never overwritten (never a wait, never a
    // read without end).
    bool Open(const std::string& path);

    // Starts an empty file that replaces the old one when closed. False (and
    // writes dropped) when an existing file is write-protected.
    bool Create(const std::string& path);

    void SelectGroup(std::string_view name) { text_.SelectGroup(name); }
    int ReadInteger(std::string_view key, int defaultValue) const { return text_.ReadInteger(key, defaultValue); }
    void WriteInteger(std::string_view key, int value) { text_.WriteInteger(key, value); }

    // Writes the whole file back when something was written (or it was created)
    // since it was opened, unless it is read-only. The old file is replaced only
    // once the new one is completely written. A text that would be larger
    // than the start reads is written as the program's own lines only
    // (OwnPreferenceLines), so the file written is always read again. True
    // when nothing needed writing or the write succeeded; a failure is
    // otherwise silent.
    bool Close();

    bool IsReadOnly() const { return readOnly_; }
    const PreferencesText& Text() const { return text_; }
    PreferencesText& Text() { return text_; }

private:
    std::string path_;
    PreferencesText text_;
    bool readOnly_ = false;
};

// True when the file exists and carries no write permission for its owner
// (the program's idea of a write-protected file).
bool IsWriteProtected(const std::string& path);

// Start-up: the language ("," in group "#") and the main window's size and
// column widths from `path`; every value that is missing, or a missing file,
// gives its default. The file is not written.
struct StartupPreferences {
    int language = DefaultLanguage;
    MainWindowPreferences mainWindow;
};
StartupPreferences ReadStartupPreferences(const std::string& path);

// Exit: writes the main window's size and column widths into `path`, keeping
// the file's other lines, creating it when missing or replacing it when it is
// far larger than a preferences file, then marks it hidden and system. False
// when nothing could be stored (nothing is reported).
bool WriteExitPreferences(const std::string& path, const MainWindowPreferences& prefs);

}  // namespace app
