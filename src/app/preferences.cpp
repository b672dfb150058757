/*
 * Turns the raw bytes of the preferences file into lines, then reads and writes integer keys by
 * group, and serializes the lines back as UTF-8 with a byte-order mark and CR LF breaks. Parse
 * chooses the encoding, and every later call works on lines_. Reads and writes go through
 * FindGroup, then FindKey, so the group must be selected before them; until it is, they address
 * the lines above the first group line. Changed() is true after any write or OnlyKeysOf. The free
 * functions at the end apply the program's own keys to this model and pass each default to
 * ReadInteger.
 */
#include "app/preferences.h"

#include "text/lines.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace app {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view SkipBlanks(std::string_view s)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    return s.substr(i);
}

std::string_view TrimTrailingBlanks(std::string_view s)
{
    size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1]))
        --n;
    return s.substr(0, n);
}

// ASCII only: bytes of 0x80 and above compare as they are, so non-ASCII letters in a key match
// only with the same case.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// Rejects a lead byte of five or more bytes, a missing or wrong continuation byte, an overlong
// form (C0 80 decodes to 0, below the 0x80 that two bytes require), a surrogate, and anything
// above 0x10FFFF.
bool IsValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int extra = 0;
        uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at index i + extra, so a sequence cut short by the end
        // of the text fails here before any read past the end.
        if (i + extra >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr uint32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

// Three bytes at most, which covers every code point that FromWindows1252 passes in.
void AppendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A file without a byte-order mark was written in the system's code page; on
// the systems the program came from that is Windows-1252.
std::string FromWindows1252(std::string_view s)
{
    static constexpr uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    // One extra quarter is a guess at the growth: each byte of 0x80 or above becomes two or three
    // bytes.
    out.reserve(s.size() + s.size() / 4);
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            out += ch;
        else if (c < 0xA0)
            AppendUtf8(out, high[c - 0x80]);
        else
            AppendUtf8(out, c);
    }
    return out;
}

// "[name]" after optional blanks: true with the name.
bool ParseGroupLine(std::string_view line, std::string_view& name)
{
    const std::string_view s = SkipBlanks(line);
    if (s.empty() || s.front() != '[') return false;
    const size_t close = s.find(']');
    if (close == std::string_view::npos) return false;
    // Only the first "]" counts, and anything after it on the line is ignored; "[]" gives an empty
    // name.
    name = s.substr(1, close - 1);
    return true;
}

// "key = value" after optional blanks, not a comment or group line: true with both parts.
bool ParseKeyLine(std::string_view line, std::string_view& key, std::string_view& value)
{
    const std::string_view s = SkipBlanks(line);
    if (s.empty() || s.front() == ';' || s.front() == '[') return false;
    const size_t eq = s.find('=');
    if (eq == std::string_view::npos) return false;
    // Blanks before "=" are dropped from the key and blanks after it from the value; trailing
    // blanks stay in the value, where ParsePreferenceInteger stops at them.
    key = TrimTrailingBlanks(s.substr(0, eq));
    value = SkipBlanks(s.substr(eq + 1));
    return true;
}

// Written in the same "key = value" form that ParseKeyLine reads back.
std::string KeyLine(std::string_view key, int value) { return std::string(key) + " = " + std::to_string(value); }

}  // namespace

int ParsePreferenceInteger(std::string_view value)
{
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
    int64_t n = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        n = n * 10 + (value[i] - '0');
        // The cap of INT_MAX + 1 keeps n from overflowing on long digit strings and still lets
        // "-2147483648" reach INT_MIN; "99999999999" caps and is then clamped to INT_MAX, "+12abc"
        // gives 12 and "abc" gives 0.
        if (n > static_cast<int64_t>(INT_MAX) + 1) n = static_cast<int64_t>(INT_MAX) + 1;
    }
    if (negative) n = -n;
    return static_cast<int>(std::clamp<int64_t>(n, INT_MIN, INT_MAX));
}

PreferencesText PreferencesText::Parse(std::string_view bytes)
{
    std::string text;
    // The mark is checked first, so a file with it is never converted; plain ASCII is valid UTF-8
    // and is kept as it is.
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        text = bytes.substr(ByteOrderMark.size());
    else if (IsValidUtf8(bytes))
        text = bytes;
    else
        text = FromWindows1252(bytes);

    PreferencesText result;
    std::vector<std::string_view> lines = SplitLines(text, LineBreaks::Any);
    // The file's last line ends in a break of its own: no line follows it.
    if (lines.back().empty()) lines.pop_back();
    result.lines_.assign(lines.begin(), lines.end());
    return result;
}

void PreferencesText::SelectGroup(std::string_view name)
{
    group_ = name;
    groupSelected_ = true;
}

PreferencesText::GroupRange PreferencesText::FindGroup() const
{
    GroupRange range;
    size_t i = 0;
    // With a group selected, only the first group line whose name matches is used; a later group
    // line with the same name starts a group that is never read.
    if (groupSelected_) {
        std::string_view name;
        for (; i < lines_.size(); ++i)
            if (ParseGroupLine(lines_[i], name) && SameIgnoringCase(name, group_)) break;
        if (i == lines_.size()) return range;
        ++i;
    }
    range.found = true;
    range.begin = i;
    std::string_view name;
    // The range ends at the next group line of any name and may be empty, as with "[#]" followed
    // at once by "[x]".
    while (i < lines_.size() && !ParseGroupLine(lines_[i], name))
        ++i;
    range.end = i;
    return range;
}

size_t PreferencesText::FindKey(const GroupRange& range, std::string_view key) const
{
    for (size_t i = range.begin; i < range.end; ++i) {
        std::string_view k, v;
        if (ParseKeyLine(lines_[i], k, v) && SameIgnoringCase(k, key)) return i;
    }
    return std::string::npos;
}

int PreferencesText::ReadInteger(std::string_view key, int defaultValue) const
{
    const GroupRange range = FindGroup();
    if (!range.found) return defaultValue;
    const size_t i = FindKey(range, key);
    if (i == std::string::npos) return defaultValue;
    std::string_view k, value;
    ParseKeyLine(lines_[i], k, value);
    return ParsePreferenceInteger(value);
}

void PreferencesText::WriteInteger(std::string_view key, int value)
{
    // Marked as changed even when the value written equals the one already stored, so Close writes
    // the file again.
    changed_ = true;
    GroupRange range = FindGroup();
    if (!range.found) {
        // The empty line sets the new group off from whatever comes before it, and the group's
        // name is written as it was selected.
        lines_.emplace_back();
        lines_.push_back("[" + group_ + "]");
        lines_.push_back(KeyLine(key, value));
        return;
    }
    const size_t i = FindKey(range, key);
    if (i != std::string::npos) {
        lines_[i] = KeyLine(key, value);
        return;
    }
    // After the group's last line that holds anything, so that the empty lines
    // that set off the next group stay where they are.
    size_t at = range.end;
    // Example: "[#]", "a = 1", "", "" and then "[x]" give a range of 1 to 4; at moves back to 2,
    // so the new key follows "a = 1" and both empty lines stay above "[x]".
    while (at > range.begin && SkipBlanks(lines_[at - 1]).empty())
        --at;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), KeyLine(key, value));
}

PreferencesText PreferencesText::OnlyKeysOf(std::string_view name, bool (*wanted)(std::string_view key)) const
{
    // The copy selects the group without changing this object's selection.
    PreferencesText source = *this;
    source.SelectGroup(name);
    PreferencesText kept;
    kept.SelectGroup(name);
    // Marked as changed so that Close writes the reduced text even though nothing was written to
    // it.
    kept.changed_ = true;
    const GroupRange range = source.FindGroup();
    if (!range.found) return kept;
    kept.lines_.push_back("[" + std::string(name) + "]");
    for (size_t i = range.begin; i < range.end; ++i) {
        std::string_view key, value;
        // A key is read from its first line only; a later one means nothing.
        if (!ParseKeyLine(lines_[i], key, value) || !wanted(key) || source.FindKey(range, key) != i) continue;
        // The value goes through ParsePreferenceInteger, so "12abc" is written as "12", the same
        // number a read returns.
        kept.lines_.push_back(KeyLine(key, ParsePreferenceInteger(value)));
    }
    return kept;
}

std::string PreferencesText::Serialize() const
{
    // The mark is always written, so the next Parse takes the file as UTF-8 without checking it.
    std::string out(ByteOrderMark);
    for (const std::string& line : lines_) {
        out += line;
        out += "\r\n";
    }
    return out;
}

PreferencesText OwnPreferenceLines(const PreferencesText& text)
{
    // The outer lambda captures nothing, so it converts to the plain function pointer that
    // OnlyKeysOf takes; the inner one may capture key because it runs only inside it.
    return text.OnlyKeysOf(PreferencesGroup, [](std::string_view key) {
        const auto is = [key](const char* own) { return SameIgnoringCase(key, own); };
        return is(LanguageKey) || is(WindowWidthKey) || is(WindowHeightKey) ||
               std::any_of(ColumnWidthKeys.begin(), ColumnWidthKeys.end(), is);
    });
}

int ReadLanguage(const PreferencesText& text)
{
    // A copy, because selecting the group changes the text and the caller's text is const.
    PreferencesText t = text;
    t.SelectGroup(PreferencesGroup);
    // Any value other than 1 gives 0, including a missing key, a key that is not a number, and
    // values such as 2 or -1.
    return t.ReadInteger(LanguageKey, DefaultLanguage) == 1 ? 1 : 0;
}

// Taken by value, so the group selected here never changes the caller's text.
MainWindowPreferences ReadMainWindowPreferences(PreferencesText text)
{
    text.SelectGroup(PreferencesGroup);
    MainWindowPreferences prefs;
    prefs.height = text.ReadInteger(WindowHeightKey, DefaultWindowHeight);
    prefs.width = text.ReadInteger(WindowWidthKey, DefaultWindowWidth);
    for (int c = 0; c < StudyListColumnCount; ++c) {
        // No column is narrower than nothing: a negative width would come back
        // as 0 at exit and hide its column for good.
        const int width = text.ReadInteger(ColumnWidthKeys[c], DefaultColumnWidths[c]);
        prefs.columnWidths[c] = width < 0 ? DefaultColumnWidths[c] : width;
    }
    return prefs;
}

void WriteMainWindowPreferences(PreferencesText& text, const MainWindowPreferences& prefs)
{
    text.SelectGroup(PreferencesGroup);
    text.WriteInteger(WindowWidthKey, prefs.width);
    text.WriteInteger(WindowHeightKey, prefs.height);
    for (int c = 0; c < StudyListColumnCount; ++c)
        text.WriteInteger(ColumnWidthKeys[c], prefs.columnWidths[c]);
}

WindowSize UsableMainWindowSize(int storedWidth, int storedHeight, int menuBarHeight)
{
    // A negative menu-bar height counts as 0; example: a stored 0 by 0 with a bar of 20 becomes
    // 551 by 176.
    const int bar = std::max(menuBarHeight, 0);
    return {std::max(storedWidth, MinimumWindowWidth), std::max(storedHeight, MinimumWindowAreaHeight + bar)};
}

}  // namespace app
