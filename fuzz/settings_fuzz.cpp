// "Settings.dat" on any bytes: parsed, read for the program's keys, serialised
// and parsed again, which must be a fixed point that reads the same values;
// then the program's writes at exit and in the language window, which must
// read back as written (a negative column width as its column's default) and
// keep every other line; and the program's own lines alone, which must read
// the same values.
#include "fuzz_check.h"

#include "app/preferences.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Values for the writes, taken from the input's first bytes so that they vary.
int ValueFrom(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    std::int32_t value = 0;
    for (std::size_t i = 0; i < sizeof value && at + i < size; ++i)
        value |= static_cast<std::int32_t>(static_cast<std::uint32_t>(data[at + i]) << (8 * i));
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const app::PreferencesText read = app::PreferencesText::Parse(bytes);
    const int language = app::ReadLanguage(read);
    const app::MainWindowPreferences window = app::ReadMainWindowPreferences(read);
    FUZZ_CHECK(language == 0 || language == 1);
    const app::WindowSize usable = app::UsableMainWindowSize(window.width, window.height, 20);
    FUZZ_CHECK(usable.width >= app::MinimumWindowWidth && usable.height >= app::MinimumWindowAreaHeight + 20);

    // Serialised and parsed again: the same text and the same values.
    const std::string once = read.Serialize();
    const app::PreferencesText again = app::PreferencesText::Parse(once);
    FUZZ_CHECK(again.Serialize() == once);
    FUZZ_CHECK(app::ReadLanguage(again) == language);
    FUZZ_CHECK(app::ReadMainWindowPreferences(again) == window);

    // The exit's writes and the language window's, read back after a save.
    app::PreferencesText written = again;
    app::MainWindowPreferences stored;
    stored.width = ValueFrom(data, size, 0);
    stored.height = ValueFrom(data, size, 4);
    for (int c = 0; c < app::StudyListColumnCount; ++c)
        stored.columnWidths[c] = ValueFrom(data, size, 8 + 4 * c);
    app::WriteMainWindowPreferences(written, stored);
    const int chosen = ValueFrom(data, size, 36);
    written.SelectGroup(app::PreferencesGroup);
    written.WriteInteger(app::LanguageKey, chosen);
    FUZZ_CHECK(written.Changed());
    const std::string saved = written.Serialize();
    const app::PreferencesText back = app::PreferencesText::Parse(saved);
    FUZZ_CHECK(back.Serialize() == saved);
    // Every value reads back as written, but a width below zero reads as its
    // column's default.
    app::MainWindowPreferences expected = stored;
    for (int c = 0; c < app::StudyListColumnCount; ++c)
        if (stored.columnWidths[c] < 0) expected.columnWidths[c] = app::DefaultColumnWidths[c];
    FUZZ_CHECK(app::ReadMainWindowPreferences(back) == expected);
    FUZZ_CHECK(app::ReadLanguage(back) == (chosen == 1 ? 1 : 0));
    FUZZ_CHECK(back.Lines().size() >= again.Lines().size());

    // What is written in place of a text that grew too large: the same values.
    const app::PreferencesText own = app::PreferencesText::Parse(app::OwnPreferenceLines(back).Serialize());
    FUZZ_CHECK(app::ReadLanguage(own) == app::ReadLanguage(back));
    FUZZ_CHECK(app::ReadMainWindowPreferences(own) == expected);
    // The group line, the language, the window size and the column widths.
    FUZZ_CHECK(own.Lines().size() <= 1 + 3 + app::StudyListColumnCount);
    return 0;
}
