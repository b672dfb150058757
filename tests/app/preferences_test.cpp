/*
 * Tests the program's settings text in two layers. PreferencesText parses bracketed groups, key =
 * value lines and ';' comments, reads integers with a default and writes them back in place; the
 * app functions map its keys to the language and MainWindowPreferences. The file functions read at
 * start-up and write at exit on a real file in a temporary folder. The tests call Parse, then
 * SelectGroup, then ReadInteger or WriteInteger, then Serialize, which puts the byte order mark
 * first and ends lines with CR LF. The file layer reads anything other than a regular file of at
 * most 16 KiB as defaults and leaves it as it stands, and a write that would pass that size keeps
 * only the program's own lines.
 */
#include "app/preferences.h"
#include "app/preferences_file.h"
#include "common/fifo_guard.h"
#include "common/resource_limits.h"
#include "common/temp_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using app::PreferencesText;

// Parse accepts text with or without these three bytes, and every serialized text in these tests
// begins with them.
const std::string Bom = "\xEF\xBB\xBF";

// The exact bytes of a "Settings.dat" that the program creates at exit with
// the default size and column widths.
const std::string NewFileBytes = Bom +
                                 "\r\n[#]\r\n# = 609\r\n$ = 299\r\n% = 50\r\n& = 50\r\n' = 70\r\n( = 75\r\n) = 50\r\n"
                                 "* = 50\r\n+ = 50\r\n";

// One row of the read table. The expected value is -99 where the key is not found, and 0 where the
// key is found but its value holds no number (ValueNotANumber, EmptyValue). That is how a missing
// key is told apart from an unreadable one.
struct ReadCase {
    // Gives the instantiated test its name through the generator lambda, and is all that PrintTo
    // shows, so it must be unique and hold only letters and digits.
    const char* name;
    std::string file;
    const char* group;  // nullptr: no group selected
    const char* key;
    int expected;  // default passed is -99
};

// gtest finds this overload by argument-dependent lookup, so a failing row is reported by its name
// and not as a dump of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class PreferencesRead : public testing::TestWithParam<ReadCase> {};

TEST_P(PreferencesRead, ReadsTheKeyOrGivesTheDefault)
{
    const ReadCase& c = GetParam();
    PreferencesText text = PreferencesText::Parse(c.file);
    // With no group selected, the read sees only keys before the first group line, as
    // KeyBeforeAnyGroupWithoutSelection shows.
    if (c.group) text.SelectGroup(c.group);
    EXPECT_EQ(text.ReadInteger(c.key, -99), c.expected);
}

// The rows pin the parser's rules. CR LF, LF or a lone CR ends a line, and the last line needs no
// ending. Blanks and tabs before the key and around '=' are skipped, and a line whose first
// non-blank is ';' is a comment. Group and key names match regardless of case. A value reads as
// its leading integer, clamped to int range, or 0 if there is none. The first matching line in the
// selected group wins.
INSTANTIATE_TEST_SUITE_P(
        Table, PreferencesRead,
        testing::Values(ReadCase{"WithByteOrderMark", Bom + "\r\n[#]\r\n, = 1\r\n", "#", ",", 1},
                        ReadCase{"WithoutByteOrderMarkAndLf", "[#]\n# = 700\n", "#", "#", 700},
                        ReadCase{"LoneCarriageReturns", "[#]\r$ = 400\r% = 12", "#", "%", 12},
                        ReadCase{"LastLineWithoutLineEnd", "[#]\r\n( = 75", "#", "(", 75},
                        ReadCase{"BlanksAndTabsBeforeKey", "[#]\r\n \t $ = 401\r\n", "#", "$", 401},
                        ReadCase{"BlanksAroundEquals", "[#]\r\n#    =    42\r\n", "#", "#", 42},
                        ReadCase{"NoBlanksAroundEquals", "[#]\r\n#=7\r\n", "#", "#", 7},
                        ReadCase{"CommentIsNoKey", "[#]\r\n; # = 5\r\n", "#", "#", -99},
                        ReadCase{"IndentedComment", "[#]\r\n  ;# = 5\r\n", "#", "#", -99},
                        ReadCase{"KeyOfOtherGroupIgnored", "[other]\r\n# = 1\r\n[#]\r\n$ = 2\r\n", "#", "#", -99},
                        ReadCase{"OtherGroupBeforeOurs", "[other]\r\n# = 1\r\n[#]\r\n# = 2\r\n[more]\r\n# = 3\r\n", "#",
                                 "#", 2},
                        ReadCase{"KeyBeforeAnyGroupIsNotInGroup", "# = 1\r\n[#]\r\n", "#", "#", -99},
                        ReadCase{"KeyBeforeAnyGroupWithoutSelection", "# = 1\r\n[#]\r\n# = 2\r\n", nullptr, "#", 1},
                        ReadCase{"GroupNameIgnoresCase", "[Window]\r\nwidth = 3\r\n", "WINDOW", "width", 3},
                        ReadCase{"KeyIgnoresCase", "[w]\r\nWidth = 4\r\n", "w", "WIDTH", 4},
                        ReadCase{"ValueNotANumber", "[#]\r\n# = abc\r\n", "#", "#", 0},
                        ReadCase{"EmptyValue", "[#]\r\n# =\r\n", "#", "#", 0},
                        ReadCase{"NumberFollowedByText", "[#]\r\n# = 12px\r\n", "#", "#", 12},
                        ReadCase{"NegativeValue", "[#]\r\n# = -5\r\n", "#", "#", -5},
                        ReadCase{"HugeValueClamped", "[#]\r\n# = 99999999999999999999\r\n", "#", "#", INT_MAX},
                        ReadCase{"MissingGroup", "[other]\r\n# = 1\r\n", "#", "#", -99},
                        ReadCase{"EmptyFile", "", "#", "#", -99},
                        ReadCase{"LineWithoutEquals", "[#]\r\n#\r\n", "#", "#", -99},
                        ReadCase{"FirstOfTwoLinesWins", "[#]\r\n# = 1\r\n# = 2\r\n", "#", "#", 1},
                        ReadCase{"CodePageTextWithoutMark", "[#]\r\n; caf\xE9\r\n, = 1\r\n", "#", ",", 1}),
        [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(PreferencesText, LanguageIsDanishOnlyForOne)
{
    // Only the exact value 1 gives language 1. Zero, other numbers, negatives and text all give 0.
    for (const auto& [value, language] : {std::pair{"1", 1}, {"0", 0}, {"5", 0}, {"-1", 0}, {"x", 0}}) {
        const PreferencesText text = PreferencesText::Parse(std::string("[#]\r\n, = ") + value + "\r\n");
        EXPECT_EQ(app::ReadLanguage(text), language) << value;
    }
    // A default-constructed text, with no group at all, also reads as language 0.
    EXPECT_EQ(app::ReadLanguage(PreferencesText()), 0);
}

TEST(PreferencesText, MainWindowValuesFallBackKeyByKey)
{
    // The ',' line is the language and leaves the window values alone. Only height ('$') and
    // column 2 (''') differ from the defaults, so each missing key falls back to its own default
    // rather than all of them together.
    const PreferencesText text = PreferencesText::Parse("[#]\r\n, = 1\r\n$ = 400\r\n' = 90\r\n");
    app::MainWindowPreferences expected;
    expected.height = 400;
    expected.columnWidths[2] = 90;
    EXPECT_EQ(app::ReadMainWindowPreferences(text), expected);
}

// A width below zero cannot be a column's: it reads as that column's default,
// where the list would make it 0 and hide the column in every later run.
TEST(PreferencesText, NegativeColumnWidthsReadAsTheColumnsDefault)
{
    // '%' is column 0, '&' column 1 and so on up to '+' as column 6. Here -5, -1 and INT_MIN
    // become their columns' defaults 50, 70 and 50, while 0 is kept, so only values below zero are
    // replaced. The width key '#' is not replaced.
    const PreferencesText text =
            PreferencesText::Parse("[#]\r\n% = -5\r\n& = 0\r\n' = -1\r\n( = 120\r\n+ = -2147483648\r\n# = -7\r\n");
    app::MainWindowPreferences expected;
    expected.width = -7;  // the window's size is raised to its minimum where it opens
    expected.columnWidths = {50, 0, 70, 120, 50, 50, 50};
    EXPECT_EQ(app::ReadMainWindowPreferences(text), expected);
}

TEST(PreferencesText, NewFileHasTheExactBytes)
{
    // An empty text gets an empty line before the added group, as any appended group does. That is
    // why the new file starts with CR LF after the mark, then the group line and the nine window
    // keys in fixed order, with no language key.
    PreferencesText text;
    app::WriteMainWindowPreferences(text, app::MainWindowPreferences{});
    EXPECT_EQ(text.Serialize(), NewFileBytes);
}

TEST(PreferencesText, WritingKeepsOtherLinesAndPlaces)
{
    PreferencesText text = PreferencesText::Parse(
            "; my settings\n"
            "[other]\n"
            "# = 11\n"
            "\n"
            "[#]\n"
            "  , = 1\n"
            "#    = 100\n"
            "; note\n"
            "\n"
            "[last]\n"
            "x = y\n");
    app::MainWindowPreferences prefs;
    prefs.width = 800;
    prefs.height = -3;
    app::WriteMainWindowPreferences(text, prefs);
    // The existing '#' line is rewritten in place and loses its extra blanks. The indented
    // language line, the comments and the other groups keep their text and gain CR LF endings. The
    // missing keys go after the group's last non-blank line, before the empty line that precedes
    // the next group. The height of -3 is written as given; only reading replaces negative column
    // widths.
    EXPECT_EQ(text.Serialize(), Bom + "; my settings\r\n"
                                      "[other]\r\n"
                                      "# = 11\r\n"
                                      "\r\n"
                                      "[#]\r\n"
                                      "  , = 1\r\n"
                                      "# = 800\r\n"
                                      "; note\r\n"
                                      "$ = -3\r\n"
                                      "% = 50\r\n"
                                      "& = 50\r\n"
                                      "' = 70\r\n"
                                      "( = 75\r\n"
                                      ") = 50\r\n"
                                      "* = 50\r\n"
                                      "+ = 50\r\n"
                                      "\r\n"
                                      "[last]\r\n"
                                      "x = y\r\n");
}

TEST(PreferencesText, MissingGroupIsAddedAfterAnEmptyLine)
{
    // Without a matching group, WriteInteger appends an empty line, the group line and the key at
    // the end of the text.
    PreferencesText text = PreferencesText::Parse("; only a comment\r\n");
    text.SelectGroup("#");
    text.WriteInteger(",", 1);
    EXPECT_EQ(text.Serialize(), Bom + "; only a comment\r\n\r\n[#]\r\n, = 1\r\n");
}

TEST(PreferencesText, WrittenFileReadsBackAndRewritesIdentically)
{
    app::MainWindowPreferences prefs;
    prefs.width = 1024;
    prefs.height = 700;
    // Seven distinct widths show that each column key is written to and read back from its own
    // column.
    prefs.columnWidths = {1, 2, 3, 4, 5, 6, 7};
    PreferencesText text;
    app::WriteMainWindowPreferences(text, prefs);
    const std::string first = text.Serialize();

    PreferencesText again = PreferencesText::Parse(first);
    EXPECT_EQ(app::ReadMainWindowPreferences(again), prefs);
    app::WriteMainWindowPreferences(again, prefs);
    // Writing the same values into the parsed output gives the same bytes, so repeated exits
    // neither grow nor reorder the file.
    EXPECT_EQ(again.Serialize(), first);
}

TEST(PreferencesText, CodePageTextBecomesUtf8)
{
    // Text that has no mark and is not valid UTF-8 is converted from a single-byte code page to
    // UTF-8 before it is serialized, each such byte becoming a multi-byte sequence.
    const PreferencesText text = PreferencesText::Parse("; caf\xE9 \x80\r\n");
    EXPECT_EQ(text.Serialize(), Bom + "; caf\xC3\xA9 \xE2\x82\xAC\r\n");
    // Valid UTF-8 without a mark stays as it is.
    EXPECT_EQ(PreferencesText::Parse("; s\xC3\xB8g\n").Serialize(), Bom + "; s\xC3\xB8g\r\n");
}

TEST(PreferencesText, NothingWrittenMeansUnchanged)
{
    PreferencesText text = PreferencesText::Parse("[#]\r\n# = 1\r\n");
    text.SelectGroup("#");
    EXPECT_EQ(text.ReadInteger("#", 0), 1);
    // Reading does not mark the text as changed.
    EXPECT_FALSE(text.Changed());
    // This write stores the value the line already holds, and it still sets Changed, so Changed
    // reports that a write happened, not that the text differs.
    text.WriteInteger("#", 1);
    EXPECT_TRUE(text.Changed());
}

struct SizeCase {
    int width, height, bar;
    app::WindowSize expected;
};

TEST(PreferencesText, WindowSizeIsNeverBelowTheMinimum)
{
    // With a bar of 21, the minimum is 551 by 177. Each dimension is raised to it on its own,
    // values at or above it pass through, and zero or negative values get the minimum.
    const SizeCase cases[] = {
            {609, 299, 21, {609, 299}},     // defaults
            {0, 0, 21, {551, 177}},         // values that were not numbers
            {-40, -1, 21, {551, 177}},      // negative
            {550, 176, 21, {551, 177}},     // one pixel short
            {551, 177, 21, {551, 177}},     // exactly the minimum
            {3000, 2000, 21, {3000, 2000}}  // large stays
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(app::UsableMainWindowSize(c.width, c.height, c.bar), c.expected) << c.width << "x" << c.height;
}

// --- the file on disk -------------------------------------------------------

class PreferencesFileTest : public testing::Test {
protected:
    // Every later step works on path_ inside this folder, so the test stops at once if it could
    // not be made.
    void SetUp() override { ASSERT_FALSE(folder_.path().empty()); }

    void Put(const std::string& bytes) const { WriteFileText(path_, bytes); }
    std::string Get() const { return ReadAllText(path_); }

    // folder_ is declared before path_, so it is constructed first and path_ can be built from it;
    // these two members must keep this order.
    TempFolder folder_{"prefs"};
    const std::string path_ = folder_ / "Settings.dat";
};

TEST_F(PreferencesFileTest, MissingFileGivesDefaultsAndIsNotCreatedAtStartUp)
{
    const app::StartupPreferences prefs = app::ReadStartupPreferences(path_);
    EXPECT_EQ(prefs.language, 0);
    EXPECT_EQ(prefs.mainWindow, app::MainWindowPreferences{});
    // Reading at start-up must not create the file; in these tests only a write creates it.
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(PreferencesFileTest, StartUpReadsWithoutWriting)
{
    const std::string bytes = "[#]\n, = 1\n# = 700\n";
    Put(bytes);
    const app::StartupPreferences prefs = app::ReadStartupPreferences(path_);
    EXPECT_EQ(prefs.language, 1);
    EXPECT_EQ(prefs.mainWindow.width, 700);
    // The file keeps its LF endings and its missing mark, so the start-up read does not rewrite
    // it.
    EXPECT_EQ(Get(), bytes);
}

TEST_F(PreferencesFileTest, ExitCreatesAMissingFileWithTheExactBytes)
{
    // The bytes match writing the defaults into an empty PreferencesText, leading empty line
    // included.
    ASSERT_TRUE(app::WriteExitPreferences(path_, app::MainWindowPreferences{}));
    EXPECT_EQ(Get(), NewFileBytes);
}

TEST_F(PreferencesFileTest, ExitKeepsTheLanguageAndAddsTheMark)
{
    Put("[#]\r\n, = 1\r\n");
    ASSERT_TRUE(app::WriteExitPreferences(path_, app::MainWindowPreferences{}));
    // The exit does not write the language key, yet the ',' line from the file is kept, and the
    // window keys are added after it.
    EXPECT_EQ(Get(), Bom + "[#]\r\n, = 1\r\n# = 609\r\n$ = 299\r\n% = 50\r\n& = 50\r\n' = 70\r\n( = 75\r\n"
                           ") = 50\r\n* = 50\r\n+ = 50\r\n");
    EXPECT_EQ(app::ReadStartupPreferences(path_).language, 1);
}

TEST_F(PreferencesFileTest, WriteProtectedFileIsLeftAlone)
{
    const std::string bytes = "[#]\r\n# = 700\r\n";
    Put(bytes);
    // Read-only for owner and group, so the exit write cannot open the file.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    app::MainWindowPreferences prefs;
    prefs.width = 1000;
    // The write reports failure, and the file is not replaced by a new one at the same path
    // either.
    EXPECT_FALSE(app::WriteExitPreferences(path_, prefs));
    // Write access is restored so the bytes can be checked and the temporary folder removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    EXPECT_EQ(Get(), bytes);
    // It is still read at the next start.
    EXPECT_EQ(app::ReadStartupPreferences(path_).mainWindow.width, 700);
}

TEST_F(PreferencesFileTest, FileThatCannotBeCreatedIsDroppedSilently)
{
    std::filesystem::create_directory(path_);  // a folder stands where the file belongs
    // The write fails and the folder stays in place.
    EXPECT_FALSE(app::WriteExitPreferences(path_, app::MainWindowPreferences{}));
    EXPECT_TRUE(std::filesystem::is_directory(path_));
    // A missing parent folder is not created; the write just returns false.
    EXPECT_FALSE(app::WriteExitPreferences(folder_ / "no such folder/Settings.dat", app::MainWindowPreferences{}));
}

// Whatever stands in the place of "Settings.dat", the start reads defaults at
// once (no wait, no read without end) and the exit leaves it as it is.
TEST_F(PreferencesFileTest, WhatIsNoSettingsFileGivesDefaultsAndIsLeftAlone)
{
    const MemoryCap cap;
    FifoGuard pipe(folder_ / "pipe");
    ASSERT_TRUE(pipe.made());
    // Larger than any preferences file, though each line is sound.
    std::string huge = "[#]\r\n, = 1\r\n";
    while (huge.size() <= 64 * 1024)
        huge += "; a comment line, one of very many\r\n";
    struct Standing {
        const char* label;
        std::function<void()> make;
    };
    const std::vector<Standing> cases = {
            {"a named pipe", [&] { ASSERT_EQ(symlink(pipe.path().c_str(), path_.c_str()), 0); }},
            {"a link to /dev/zero", [&] { ASSERT_EQ(symlink("/dev/zero", path_.c_str()), 0); }},
            {"a folder", [&] { std::filesystem::create_directory(path_); }},
    };
    for (const Standing& c : cases) {
        // symlink and create_directory do not replace an existing entry, so what the previous case
        // left is removed first.
        std::filesystem::remove_all(path_);
        c.make();
        // symlink_status does not follow links, so a link is compared as a link and not as the
        // pipe or device it points to.
        const auto kind = std::filesystem::symlink_status(path_).type();
        const app::StartupPreferences prefs = app::ReadStartupPreferences(path_);
        EXPECT_EQ(prefs.language, 0) << c.label;
        EXPECT_EQ(prefs.mainWindow, app::MainWindowPreferences{}) << c.label;
        // The exit write fails on each entry rather than putting a regular file in its place.
        EXPECT_FALSE(app::WriteExitPreferences(path_, app::MainWindowPreferences{})) << c.label;
        EXPECT_EQ(std::filesystem::symlink_status(path_).type(), kind) << c.label;
    }
    // The guard never saw a reader, and the pipe is still a FIFO, so neither the start nor the
    // exit opened or replaced it.
    EXPECT_FALSE(pipe.readerSeen());
    EXPECT_EQ(std::filesystem::status(pipe.path()).type(), std::filesystem::file_type::fifo);
}

// A settings file of n bytes: the language set to Danish, a width, and
// comment lines up to the size.
std::string SettingsOfSize(std::size_t bytes)
{
    // The three key lines take 21 bytes and come first. For sizes of 21 or more they stay whole,
    // and the rest is one unterminated line of ';'; for example, 16384 gives the 21 bytes plus
    // 16363 ';'. Smaller sizes cut into the key lines.
    std::string text = "[#]\r\n, = 1\r\n# = 700\r\n";
    while (text.size() < bytes)
        text += ';';
    return text.substr(0, bytes);
}

// "Settings.dat" is the program's own file. One far larger than the program
// writes (a later version's, or padded) is not read, and the exit and the
// language window replace it, so what the user set in this run is kept.
TEST_F(PreferencesFileTest, AFileLargerThanOursIsReplacedByThePreferencesOfTheRun)
{
    // The size limit of the file layer: a file of exactly this size is read, and one byte more is
    // not.
    constexpr std::size_t Largest = 16 * 1024;
    app::MainWindowPreferences prefs;
    prefs.width = 800;
    prefs.columnWidths[6] = 90;
    PreferencesText expected;
    // What writing the run's values into an empty text gives; a file too large to read is replaced
    // by exactly these bytes.
    app::WriteMainWindowPreferences(expected, prefs);

    // The largest file still read keeps its lines.
    Put(SettingsOfSize(Largest));
    EXPECT_EQ(app::ReadStartupPreferences(path_).language, 1);
    ASSERT_TRUE(app::WriteExitPreferences(path_, prefs));
    // Only the first 24 bytes are compared, the 3-byte mark and the 21 bytes of key lines, where
    // '# = 700' became '# = 800'.
    EXPECT_EQ(Get().substr(0, 3 + 21), Bom + "[#]\r\n, = 1\r\n# = 800\r\n");

    // One byte more: defaults at the start, the run's own values at exit.
    Put(SettingsOfSize(Largest + 1));
    const app::StartupPreferences start = app::ReadStartupPreferences(path_);
    EXPECT_EQ(start.language, 0);
    EXPECT_EQ(start.mainWindow, app::MainWindowPreferences{});
    ASSERT_TRUE(app::WriteExitPreferences(path_, prefs));
    // The whole file is replaced, so the old language line is gone.
    EXPECT_EQ(Get(), expected.Serialize());
    EXPECT_EQ(app::ReadStartupPreferences(path_).mainWindow, prefs);

    // The language window's Change replaces it the same way.
    Put(SettingsOfSize(10 * Largest));
    app::PreferencesFile file;
    // Open returns false for a too-large file just as for a missing one, and reads then give the
    // defaults. Close still writes, and the file then holds only the group and the language key.
    EXPECT_FALSE(file.Open(path_));
    file.SelectGroup("#");
    EXPECT_EQ(file.ReadInteger(",", 0), 0);
    file.WriteInteger(",", 1);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Get(), Bom + "\r\n[#]\r\n, = 1\r\n");

    // Write-protected, it stays as it is.
    const std::string protectedBytes = SettingsOfSize(Largest + 1);
    Put(protectedBytes);
    // Even a file too large to read is not touched when it cannot be written.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
    EXPECT_FALSE(app::WriteExitPreferences(path_, prefs));
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    EXPECT_EQ(Get(), protectedBytes);
}

// `text` made exactly `bytes` long by comment lines ended as `end`, the last
// one cut to fit.
std::string PaddedWithComments(std::string text, std::size_t bytes, const std::string& end)
{
    // Appends whole comment lines until the text reaches or passes the size. It then cuts to the
    // size minus the ending's length and puts the ending back, so the result is exactly `bytes`
    // long and ends with `end`.
    while (text.size() < bytes)
        text += "; a note of the user's" + end;
    text.resize(bytes - end.size());
    return text + end;
}

// A file of the largest size that is still read, with the program's keys and
// lines of others, grows when the program writes into it. Rather than a file
// the next start would not read, the exit and the language window write the
// program's own lines alone: the language chosen survives.
TEST_F(PreferencesFileTest, WritesThatWouldPassTheLargestFileKeepTheProgramsOwnLines)
{
    constexpr std::size_t Largest = 16 * 1024;
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
            {"comments after the keys", PaddedWithComments("[#]\r\n, = 1\r\n# = 700\r\n", Largest, "\r\n")},
            {"lines ended by line feeds alone, which a write ends by CR LF",
             PaddedWithComments("[#]\n, = 1\n# = 700\n", Largest, "\n")},
            {"other groups around the program's",
             PaddedWithComments("[Other]\r\n, = 0\r\n[#]\r\n, = 1\r\n# = 700\r\nfont = 12\r\n[#]\r\n, = 0\r\n"
                                "[Later]\r\n",
                                Largest, "\r\n")},
            {"a language line padded to the size",
             [] {
                 // Trailing blanks pad the language line to the size. The value still reads as 1,
                 // because only the leading integer counts.
                 std::string text = "[#]\r\n# = 700\r\n, = 1";
                 text.resize(Largest - 2, ' ');
                 return text + "\r\n";
             }()},
    };
    app::MainWindowPreferences prefs;
    prefs.width = 800;
    prefs.columnWidths[6] = 90;
    for (const Case& c : cases) {
        // Each case is exactly at the limit, so it is still read, but the exit's added keys or
        // longer CR LF endings would push it past.
        ASSERT_EQ(c.file.size(), Largest) << c.name;
        Put(c.file);
        ASSERT_EQ(app::ReadStartupPreferences(path_).language, 1) << c.name;

        ASSERT_TRUE(app::WriteExitPreferences(path_, prefs)) << c.name;
        // The write keeps the file at or below the limit, so the next start still reads it.
        EXPECT_LE(Get().size(), Largest) << c.name;
        const app::StartupPreferences next = app::ReadStartupPreferences(path_);
        EXPECT_EQ(next.language, 1) << c.name;
        // The next start gets both the language from the old file and the run's window values.
        EXPECT_EQ(next.mainWindow, prefs) << c.name;

        // The language window's Change, on the same file.
        Put(c.file);
        app::PreferencesFile file;
        ASSERT_TRUE(file.Open(path_)) << c.name;
        file.SelectGroup("#");
        file.WriteInteger(",", 1);
        EXPECT_TRUE(file.Close()) << c.name;
        EXPECT_LE(Get().size(), Largest) << c.name;
        const app::StartupPreferences after = app::ReadStartupPreferences(path_);
        EXPECT_EQ(after.language, 1) << c.name;
        // The width 700 comes from the old file, so the kept lines carry the program group's
        // existing keys, not defaults.
        EXPECT_EQ(after.mainWindow.width, 700) << c.name;
    }

    // What is kept: the program's group and keys, each as the program writes it.
    Put(cases[2].file);
    ASSERT_TRUE(app::WriteExitPreferences(path_, prefs));
    // The other groups, the 'font' line and the second '[#]' group with its ', = 0' are dropped.
    // The kept group starts the file with no empty line before it, with ',' first and then the
    // nine window keys, column 6 now 90.
    EXPECT_EQ(Get(), Bom + "[#]\r\n, = 1\r\n# = 800\r\n$ = 299\r\n% = 50\r\n& = 50\r\n' = 70\r\n( = 75\r\n"
                           ") = 50\r\n* = 50\r\n+ = 90\r\n");
}

TEST_F(PreferencesFileTest, OpeningAMissingFileLetsAWriteCreateIt)
{
    app::PreferencesFile file;
    // Open reports false for a missing file, but Close still creates it from what was written.
    EXPECT_FALSE(file.Open(path_));
    file.SelectGroup("#");
    EXPECT_EQ(file.ReadInteger(",", 0), 0);
    file.WriteInteger(",", -1);
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(Get(), Bom + "\r\n[#]\r\n, = -1\r\n");
}

TEST_F(PreferencesFileTest, ClosingWithoutWritingLeavesTheFileAsItWas)
{
    const std::string bytes = "[#]\n, = 0\n";
    Put(bytes);
    app::PreferencesFile file;
    ASSERT_TRUE(file.Open(path_));
    file.SelectGroup("#");
    // The file's 0 is returned, not the default 5.
    EXPECT_EQ(file.ReadInteger(",", 5), 0);
    EXPECT_TRUE(file.Close());
    // With nothing written, Close leaves the bytes untouched, LF endings and no mark included.
    EXPECT_EQ(Get(), bytes);
}

}  // namespace
