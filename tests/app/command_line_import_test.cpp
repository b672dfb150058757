/*
 * Checks how a file named on the command line is resolved and imported into the study data folder.
 * ResolveCommandLinePath joins a relative argument to the start folder, and ImportCommandLineFile
 * judges the file by its extension and first byte, then refuses it with an English message or
 * copies it under a name from FreeCopyName. Each fixture test works in its own temporary folder,
 * with sources written under "in/" and the data folder at "Data/", which is not created until a
 * test or a copy makes it. Scripted requesters record every message instead of showing it, and the
 * fixture restores the global language after each test.
 */
#include "app/command_line_import.h"

#include "common/temp_folder.h"

#include "ui/language.h"
#include "ui/requesters.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;
using app::ImportOutcome;

// Paths are joined as text, not normalised: "../" is kept, a trailing "/" on the start folder is
// not doubled, and an absolute argument replaces the start folder. An empty argument stays empty,
// which ImportCommandLineFile reports as NoFile.
TEST(CommandLinePath, RelativePathsMeanTheStartFolder)
{
    struct Case {
        const char* argument;
        const char* startFolder;
        const char* expected;
    } cases[] = {
            {"a.qzm", "/home/user", "/home/user/a.qzm"},
            {"sub/a.qzm", "/home/user/", "/home/user/sub/a.qzm"},
            {"../a.qzm", "/home/user", "/home/user/../a.qzm"},
            {"/abs/a.qzm", "/home/user", "/abs/a.qzm"},
            // "\" separates nothing: these are names of files in the start folder.
            {"C:\\studies\\a.qzm", "/home/user", "/home/user/C:\\studies\\a.qzm"},
            {"\\\\server\\a.qzm", "/home/user", "/home/user/\\\\server\\a.qzm"},
            {"", "/home/user", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ResolveCommandLinePath(c.argument, c.startFolder), c.expected) << c.argument;
}

class CommandLineImport : public testing::Test {
protected:
    // The requesters are installed before any import, since refused files show their message
    // through them. The language is saved because several tests change ui::gLanguage, and TearDown
    // puts it back so later tests are not affected.
    void SetUp() override
    {
        root_ = folder_.path();
        ASSERT_FALSE(root_.empty());
        data_ = root_ + "Data/";
        // Only the source folder is made here; data_ is left absent so tests can check that
        // refusals create nothing and that a copy creates the folder itself.
        fs::create_directory(root_ + "in");
        ui::SetRequesters(&requesters_);
        savedLanguage_ = ui::gLanguage;
    }
    void TearDown() override
    {
        // Unhooking the scripted requesters leaves no pointer to requesters_ once the fixture is
        // destroyed.
        ui::SetRequesters(nullptr);
        ui::gLanguage = savedLanguage_;
    }

    // A file in the source folder whose first byte is `marker`.
    std::string Source(const std::string& name, int marker, const std::string& rest = "body") const
    {
        // The marker goes through char, so values above 127 such as 215 still land in the file as
        // that single byte.
        return folder_.WriteText("in/" + name, std::string(1, static_cast<char>(marker)) + rest);
    }
    size_t DataFileCount() const
    {
        // Returns 0 when the data folder was never created, instead of letting directory_iterator
        // throw.
        if (!fs::exists(data_)) return 0;
        return static_cast<size_t>(std::distance(fs::directory_iterator(data_), fs::directory_iterator()));
    }

    TempFolder folder_{"import"};
    std::string root_, data_;  // root_ ends in "/"
    ui::ScriptedRequesters requesters_;
    int savedLanguage_ = 0;
};

TEST_F(CommandLineImport, RefusedFilesShowTheirEnglishMessageAndCopyNothing)
{
    ui::gLanguage = 1;  // a Danish run still gets the English texts
    // The extension check is case-sensitive, so "capitals.QZM" is refused for its extension
    // despite a marker that would pass. Markers 5, 209 and 231 pass the extension check but are
    // refused as not a study; 210 and 230 are copied in a later test, so 209 and 231 sit just
    // outside both ends.
    struct Case {
        const char* name;
        int marker;
        ImportOutcome outcome;
        const char* message;  // nullptr: no message
    } cases[] = {
            {"capitals.QZM", 215, ImportOutcome::WrongExtension,
             "The file you tried to open is not of the format .qzm!"},
            {"other.txt", 215, ImportOutcome::WrongExtension, "The file you tried to open is not of the format .qzm!"},
            {"draft.qzm", 5, ImportOutcome::NotAStudy, "The file you tried to open is not created by Quizmora!"},
            {"below.qzm", 209, ImportOutcome::NotAStudy, "The file you tried to open is not created by Quizmora!"},
            {"above.qzm", 231, ImportOutcome::NotAStudy, "The file you tried to open is not created by Quizmora!"},
    };
    for (const Case& c : cases) {
        // One OK answer is queued per case, since each refusal shows exactly one message that
        // takes one answer.
        requesters_.AnswerMessage(ui::MessageOk);
        const auto result = app::ImportCommandLineFile(Source(c.name, c.marker), data_);
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
    }
    const auto messages = requesters_.Messages();
    // Messages are matched to cases by position, which holds only if each refused file shows one
    // message, in call order.
    ASSERT_EQ(messages.size(), std::size(cases));
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(messages[i].title, "OBS!");
        EXPECT_EQ(messages[i].text, cases[i].message) << cases[i].name;
        EXPECT_EQ(messages[i].buttons, ui::MessageButtons::Ok);
    }
    EXPECT_EQ(DataFileCount(), 0u);
}

TEST_F(CommandLineImport, EmptyFileReadsAsMarkerZero)
{
    const std::string path = root_ + "in/empty.qzm";
    // An ofstream closed at once leaves a zero-byte file, which must be refused with a message
    // like a wrong first byte.
    std::ofstream(path).close();
    requesters_.AnswerMessage(ui::MessageOk);
    EXPECT_EQ(app::ImportCommandLineFile(path, data_).outcome, ImportOutcome::NotAStudy);
    EXPECT_EQ(requesters_.Messages().size(), 1u);
}

TEST_F(CommandLineImport, UnreadableOrMissingFileIsSilent)
{
    // A missing file and a folder both fail to open and, unlike refused files, show nothing.
    EXPECT_EQ(app::ImportCommandLineFile(root_ + "in/missing.qzm", data_).outcome, ImportOutcome::CannotOpen);
    fs::create_directory(root_ + "in/folder.qzm");
    EXPECT_EQ(app::ImportCommandLineFile(root_ + "in/folder.qzm", data_).outcome, ImportOutcome::CannotOpen);
    EXPECT_EQ(app::ImportCommandLineFile("", data_).outcome, ImportOutcome::NoFile);
    EXPECT_TRUE(requesters_.Requests().empty());
    EXPECT_FALSE(fs::exists(data_));
}

// A study file named just ".qzm" would become a study without a name.
TEST_F(CommandLineImport, FileWithoutANameIsNotCopied)
{
    // The marker would be accepted, so the failure comes only from the empty name before ".qzm";
    // it is CopyFailed and shows no message.
    const auto result = app::ImportCommandLineFile(Source(".qzm", 215), data_);
    EXPECT_EQ(result.outcome, ImportOutcome::CopyFailed);
    EXPECT_EQ(DataFileCount(), 0u);
    EXPECT_TRUE(requesters_.Requests().empty());
}

TEST_F(CommandLineImport, CopiesIntoAMissingDataFolder)
{
    // Both ends of the accepted markers are copied under their own name, into a data folder the
    // import must create.
    for (int marker : {210, 230}) {
        const std::string name = "study" + std::to_string(marker) + ".qzm";
        const std::string source = Source(name, marker);
        const auto result = app::ImportCommandLineFile(source, data_);
        ASSERT_EQ(result.outcome, ImportOutcome::Copied);
        EXPECT_EQ(result.copiedTo, data_ + name);
        EXPECT_EQ(ReadAllText(data_ + name), ReadAllText(source));
    }
    EXPECT_TRUE(requesters_.Requests().empty());
}

TEST_F(CommandLineImport, TakenNamesGetTheNextFreeCopyNumberAndNothingIsReplaced)
{
    ui::gLanguage = 1;  // " Copy " is English even in a Danish run
    fs::create_directory(data_);
    // The existing study holds other text, so the test can tell it was not overwritten.
    std::ofstream(data_ + "Math.qzm") << "first";
    const std::string source = Source("Math.qzm", 220, "second");

    auto result = app::ImportCommandLineFile(source, data_);
    ASSERT_EQ(result.outcome, ImportOutcome::Copied);
    EXPECT_EQ(result.copiedTo, data_ + "Math Copy 1.qzm");

    // The second import finds both "Math.qzm" and "Math Copy 1.qzm" taken, so it gets number 2.
    result = app::ImportCommandLineFile(source, data_);
    ASSERT_EQ(result.outcome, ImportOutcome::Copied);
    EXPECT_EQ(result.copiedTo, data_ + "Math Copy 2.qzm");

    EXPECT_EQ(ReadAllText(data_ + "Math.qzm"), "first");
    EXPECT_EQ(ReadAllText(data_ + "Math Copy 1.qzm"), ReadAllText(source));
    EXPECT_EQ(ReadAllText(data_ + "Math Copy 2.qzm"), ReadAllText(source));
    EXPECT_EQ(DataFileCount(), 3u);
}

TEST_F(CommandLineImport, FreeNameSkipsEveryTakenNumber)
{
    fs::create_directory(data_);
    for (const char* name : {"A.qzm", "A Copy 1.qzm", "A Copy 2.qzm", "A Copy 4.qzm"})
        std::ofstream(data_ + name) << "x";
    // With 1, 2 and 4 taken, the search stops at the first gap, 3, not after the highest number. A
    // name that is free comes back unchanged with no number, and the copy text is passed in, so "
    // Kopi " builds the name too.
    EXPECT_EQ(app::FreeCopyName(data_, "A.qzm", " Copy "), "A Copy 3.qzm");
    EXPECT_EQ(app::FreeCopyName(data_, "B.qzm", " Copy "), "B.qzm");
    fs::create_directory(data_ + "C.qzm");  // a folder takes the name too
    EXPECT_EQ(app::FreeCopyName(data_, "C.qzm", " Kopi "), "C Kopi 1.qzm");
}

}  // namespace
