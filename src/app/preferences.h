// The preferences file "Settings.dat": an INI-style text of groups and
// "key = value" lines, and the program's keys in it.
//
// PreferencesText is the pure model (bytes in, bytes out); PreferencesFile
// (preferences_file.h) ties it to a file on disk.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// The text of a preferences file as lines, read and changed by group and key.
//
// Reading accepts a file with or without a UTF-8 byte-order mark (without it,
// text that is not valid UTF-8 is taken as Windows-1252), lines ended by CR LF,
// LF or CR, blanks and tabs before a key, ";" comment lines and "[name]" group
// lines. Group names and keys match without regard to letter case.
//
// Writing keeps every line it does not change; Serialize() gives UTF-8 with a
// byte-order mark and every line ended by CR LF.
class PreferencesText {
public:
    PreferencesText() = default;
    static PreferencesText Parse(std::string_view bytes);

    // Makes `name` the group that reads and writes address. Until a group is
    // selected they address the lines before the first group line.
    void SelectGroup(std::string_view name);

    // The key's value in the selected group read as a decimal integer from its
    // start (a value that does not begin with a number reads as 0; one beyond
    // the range of int is clamped); `defaultValue` when the group or key is missing.
    int ReadInteger(std::string_view key, int defaultValue) const;

    // Sets the key in the selected group to `value`: a key already there keeps
    // its line, which becomes "key = value"; a new key is added at the end of the
    // group's lines; a missing group is added at the end of the file after an
    // empty line.
    void WriteInteger(std::string_view key, int value);

    // The text with only the group `name` (its first group line, which is the
    // one read) and, in it, the first line of each key that `wanted` takes:
    // each written anew as "[name]" and "key = value", with the value it reads
    // now. Every other line is left out. Marked as written.
    PreferencesText OnlyKeysOf(std::string_view name, bool (*wanted)(std::string_view key)) const;

    // True once anything was written.
    bool Changed() const { return changed_; }
    void MarkChanged() { changed_ = true; }

    std::string Serialize() const;
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    struct GroupRange {
        bool found = false;
        size_t begin = 0;  // first line after the group line
        size_t end = 0;    // the next group line, or the number of lines
    };
    GroupRange FindGroup() const;
    // Index of the key's line inside the range, or npos.
    size_t FindKey(const GroupRange& range, std::string_view key) const;

    std::vector<std::string> lines_;
    std::string group_;
    bool groupSelected_ = false;
    bool changed_ = false;
};

// Reads the leading decimal integer of a value: an optional sign, then digits;
// 0 when it does not begin with a number; clamped to the range of int.
int ParsePreferenceInteger(std::string_view value);

// The program's keys, all in the group "#".
inline constexpr const char* SettingsFileName = "Settings.dat";
inline constexpr const char* PreferencesGroup = "#";
inline constexpr const char* LanguageKey = ",";
inline constexpr const char* WindowWidthKey = "#";
inline constexpr const char* WindowHeightKey = "$";
inline constexpr int StudyListColumnCount = 7;
inline constexpr std::array<const char*, StudyListColumnCount> ColumnWidthKeys = {"%", "&", "'", "(", ")", "*", "+"};

inline constexpr int DefaultLanguage = 0;
inline constexpr int DefaultWindowWidth = 609;
inline constexpr int DefaultWindowHeight = 299;
inline constexpr std::array<int, StudyListColumnCount> DefaultColumnWidths = {50, 50, 70, 75, 50, 50, 50};

// The smallest area of the main window below its menu bar.
inline constexpr int MinimumWindowWidth = 551;
inline constexpr int MinimumWindowAreaHeight = 156;

// What the main window keeps between runs: its inner width, its inner height
// counted with the menu bar, and the widths of the study-list columns 0 to 6.
struct MainWindowPreferences {
    int width = DefaultWindowWidth;
    int height = DefaultWindowHeight;
    std::array<int, StudyListColumnCount> columnWidths = DefaultColumnWidths;
    friend bool operator==(const MainWindowPreferences&, const MainWindowPreferences&) = default;
};

// The program's own lines of `text`: the group "#" with the language, window
// size and column width keys, each as "key = value" with the value it reads.
// Comments, empty lines, other keys and other groups are left out, so the
// values the program reads stay as they are in a text of a few lines.
PreferencesText OwnPreferenceLines(const PreferencesText& text);

// 1 (Danish) when the language key reads 1, else 0 (English).
int ReadLanguage(const PreferencesText& text);

// Reads the window size and the column widths from the group "#", each with
// its default; a negative column width reads as its column's default.
MainWindowPreferences ReadMainWindowPreferences(PreferencesText text);

// Writes "#", "$" and the seven column widths, in this order, into the group "#".
void WriteMainWindowPreferences(PreferencesText& text, const MainWindowPreferences& prefs);

// The size to open the main window with: a stored size that is 0 (not a
// number), negative or smaller than the minimum is raised to the minimum, so
// the window is always usable. `menuBarHeight` is the height the menu bar
// takes from the stored inner height.
struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
WindowSize UsableMainWindowSize(int storedWidth, int storedHeight, int menuBarHeight);

}  // namespace app
