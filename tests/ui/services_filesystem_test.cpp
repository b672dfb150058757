/*
 * Exercises the ui file-system services against real files in a temporary folder: copying and
 * renaming without overwriting, making, listing and removing folders, how listing sorts out links,
 * pipes and devices, reading through an opened Folder and its FileReader, batch reads of file
 * starts, splitting paths, and the program folder and command line. Each test makes its own
 * TempFolder, so no test sees another's files. The count behind ui::FileBytesRead runs across
 * tests, so each check compares the difference from a value taken just before reading.
 */
#include "common/temp_folder.h"
#include "ui/files.h"
#include "ui/filesystem.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

TEST(ServicesFileSystem, CopyAndRenameNeverReplaceAnExistingFile)
{
    TempFolder dir{"services"};
    const std::string a = dir / "a.qzm";
    const std::string b = dir / "b.qzm";
    ASSERT_TRUE(ui::ReplaceFile(a, BytesOf("A")));
    ASSERT_TRUE(ui::ReplaceFile(b, BytesOf("B")));

    // Neither call ever overwrites, not even onto its own path, and each refused call leaves both
    // files' contents as they were.
    EXPECT_FALSE(ui::CopyFile(a, b));
    EXPECT_FALSE(ui::RenameFile(a, b));
    EXPECT_FALSE(ui::CopyFile(a, a));
    EXPECT_FALSE(ui::RenameFile(a, a));
    EXPECT_EQ(ReadAllText(a), "A");
    EXPECT_EQ(ReadAllText(b), "B");

    // Only a name not yet taken succeeds, and a rename leaves nothing at the old path.
    EXPECT_TRUE(ui::CopyFile(a, dir / "c.qzm"));
    EXPECT_EQ(ReadAllText(dir / "c.qzm"), "A");
    EXPECT_TRUE(ui::RenameFile(b, dir / "d.qzm"));
    EXPECT_FALSE(ui::FileExists(b));
    EXPECT_EQ(ReadAllText(dir / "d.qzm"), "B");

    // A missing source fails, and the copy leaves no destination behind.
    EXPECT_FALSE(ui::CopyFile(dir / "missing", dir / "e"));
    EXPECT_FALSE(ui::FileExists(dir / "e"));
    EXPECT_FALSE(ui::RenameFile(dir / "missing", dir / "e"));
}

TEST(ServicesFileSystem, FoldersAreCreatedListedAndRemoved)
{
    TempFolder dir{"services"};
    const std::string data = dir / "Data";
    EXPECT_TRUE(ui::CreateDirectory(data));
    // Making a folder that already exists reports false.
    EXPECT_FALSE(ui::CreateDirectory(data));
    EXPECT_TRUE(ui::DirectoryExists(data));
    EXPECT_FALSE(ui::FileExists(data));
    EXPECT_TRUE(ui::SetHiddenSystem(data));

    // The names test whole-name, case-sensitive matching: "c.QZM" and "x.qzm.bak" must not match
    // "*.qzm", and neither must the folder "folder.qzm" when files are listed.
    for (const char* name : {"b.qzm", "a.qzm", "draft.mzq", "c.QZM", "x.qzm.bak"}) {
        ASSERT_TRUE(ui::ReplaceFile(data + "/" + name, BytesOf("x")));
    }
    ASSERT_TRUE(ui::CreateDirectory(data + "/folder.qzm"));

    std::vector<std::string> names;
    ASSERT_TRUE(ui::ListDirectory(data, "*.qzm", names));
    // The files were written b then a, yet come back a then b, so listings are sorted.
    EXPECT_EQ(names, (std::vector<std::string>{"a.qzm", "b.qzm"}));
    // A trailing slash on the folder path lists the same entries.
    ASSERT_TRUE(ui::ListDirectory(data + "/", "*.qzm", names, ui::EntryKind::Folders));
    EXPECT_EQ(names, std::vector<std::string>{"folder.qzm"});
    // "?.*" needs exactly one character before the first dot, so "draft.mzq" drops out; Both lets
    // "folder.qzm" through only if it matches, and it does not.
    ASSERT_TRUE(ui::ListDirectory(data, "?.*", names, ui::EntryKind::Both));
    EXPECT_EQ(names, (std::vector<std::string>{"a.qzm", "b.qzm", "c.QZM", "x.qzm.bak"}));
    // A failed listing empties the vector rather than leaving the last result in it.
    EXPECT_FALSE(ui::ListDirectory(dir / "nowhere", "*", names));
    EXPECT_TRUE(names.empty());

    // Without the second argument a folder with entries is refused; passing true removes it with
    // its contents. DeleteFile refuses a folder.
    EXPECT_FALSE(ui::DeleteDirectory(data));  // not empty
    EXPECT_FALSE(ui::DeleteFile(data + "/folder.qzm"));
    EXPECT_TRUE(ui::DeleteFile(data + "/a.qzm"));
    EXPECT_FALSE(ui::FileExists(data + "/a.qzm"));
    EXPECT_TRUE(ui::DeleteDirectory(data, true));
    EXPECT_FALSE(ui::DirectoryExists(data));
}

// Links are judged by what they point to, as the entries themselves are.
TEST(ServicesFileSystem, ListDirectoryFollowsLinksToTellFilesFromFolders)
{
    TempFolder dir{"links"};
    const std::string data = dir / "Data";
    ASSERT_TRUE(ui::CreateDirectory(data));
    ASSERT_TRUE(ui::CreateDirectory(data + "/folder"));
    ASSERT_TRUE(ui::ReplaceFile(data + "/file", BytesOf("x")));
    // The links end in ".qzm" but their targets do not, so only the kind of what each link points
    // to decides which listing shows it.
    std::filesystem::create_directory_symlink(data + "/folder", data + "/to folder.qzm");
    std::filesystem::create_symlink(data + "/file", data + "/to file.qzm");

    std::vector<std::string> names;
    ASSERT_TRUE(ui::ListDirectory(data, "*.qzm", names));
    EXPECT_EQ(names, std::vector<std::string>{"to file.qzm"});
    ASSERT_TRUE(ui::ListDirectory(data, "*.qzm", names, ui::EntryKind::Folders));
    EXPECT_EQ(names, std::vector<std::string>{"to folder.qzm"});
}

// The default kind lists every non-folder, pipes and devices included; RegularFiles keeps only
// regular files and links to them.
TEST(ServicesFileSystem, ListDirectoryTellsRegularFilesFromPipesAndDevices)
{
    TempFolder dir{"kinds"};
    ASSERT_TRUE(ui::ReplaceFile(dir / "plain.qzm", BytesOf("x")));
    std::filesystem::create_symlink(dir / "plain.qzm", dir / "to plain.qzm");
    ASSERT_EQ(mkfifo((dir / "pipe.qzm").c_str(), 0600), 0);
    // A link to /dev/zero puts a character device in the folder without the rights needed to make
    // one.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.qzm");
    ASSERT_TRUE(ui::CreateDirectory(dir / "folder.qzm"));

    std::vector<std::string> names;
    ASSERT_TRUE(ui::ListDirectory(dir.path(), "*.qzm", names, ui::EntryKind::RegularFiles));
    EXPECT_EQ(names, (std::vector<std::string>{"plain.qzm", "to plain.qzm"}));
    ASSERT_TRUE(ui::ListDirectory(dir.path(), "*.qzm", names));
    EXPECT_EQ(names, (std::vector<std::string>{"pipe.qzm", "plain.qzm", "to plain.qzm", "zero.qzm"}));
}

// A folder opened once lists as ListDirectory does, and opens its files by
// name; each read goes on where the last one ended, at most the buffer, and
// is counted.
TEST(ServicesFileSystem, AnOpenFolderListsAndReadsItsFilesByName)
{
    TempFolder dir{"start"};
    ASSERT_TRUE(ui::ReplaceFile(dir / "file.qzm", BytesOf("abcdef")));
    ASSERT_TRUE(ui::ReplaceFile(dir / "empty.qzm", BytesOf("")));
    ASSERT_TRUE(ui::CreateDirectory(dir / "folder.qzm"));
    ASSERT_EQ(mkfifo((dir / "pipe.qzm").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir / "file.qzm", dir / "link.qzm");

    const ui::Folder folder(dir.path());
    ASSERT_TRUE(folder.IsOpen());
    for (const ui::EntryKind kind :
         {ui::EntryKind::Files, ui::EntryKind::Folders, ui::EntryKind::Both, ui::EntryKind::RegularFiles}) {
        std::vector<std::string> listed;
        std::vector<std::string> byPath;
        ASSERT_TRUE(folder.List("*.qzm", listed, kind));
        ASSERT_TRUE(ui::ListDirectory(dir.path(), "*.qzm", byPath, kind));
        EXPECT_EQ(listed, byPath);
        // A second listing starts from the beginning again.
        ASSERT_TRUE(folder.List("*.qzm", listed, kind));
        EXPECT_EQ(listed, byPath);
    }

    const std::uint64_t before = ui::FileBytesRead();
    ui::FileReader file = folder.Open("file.qzm");
    ASSERT_TRUE(file.IsOpen());
    EXPECT_EQ(file.Size(), 6);
    std::array<std::uint8_t, 4> part{};
    // A read fills at most the 4-byte buffer: 4 bytes, then the 2 left, then 0 at the end, 6
    // counted in all.
    ASSERT_EQ(file.Read(part), 4);
    EXPECT_EQ(std::string(part.begin(), part.end()), "abcd");
    ASSERT_EQ(file.Read(part), 2);
    EXPECT_EQ(std::string(part.begin(), part.begin() + 2), "ef");
    // The end of a file reads as 0; -1 is kept for a reader that did not open, or for a folder.
    EXPECT_EQ(file.Read(part), 0);
    EXPECT_EQ(ui::FileBytesRead() - before, 6u);

    ui::FileReader empty = folder.Open("empty.qzm");
    EXPECT_EQ(empty.Read(part), 0);
    ui::FileReader missing = folder.Open("missing.qzm");
    EXPECT_FALSE(missing.IsOpen());
    EXPECT_EQ(missing.Read(part), -1);
    EXPECT_EQ(missing.Size(), -1);
    EXPECT_EQ(folder.Open("folder.qzm").Read(part), -1);
    // A pipe is opened without waiting for a writer and gives nothing.
    EXPECT_LE(folder.Open("pipe.qzm").Read(part), 0);

    // By path only a regular file (or a link to one) is opened.
    EXPECT_TRUE(ui::FileReader(dir / "link.qzm").IsOpen());
    // Unlike Folder::Open, which opens the pipe, opening by path refuses pipes and folders
    // outright.
    EXPECT_FALSE(ui::FileReader(dir / "pipe.qzm").IsOpen());
    EXPECT_FALSE(ui::FileReader(dir / "folder.qzm").IsOpen());

    const ui::Folder none(dir / "nowhere");
    // The vector starts with a leftover name so the check below shows that a failed List clears
    // it.
    std::vector<std::string> names{"left over"};
    EXPECT_FALSE(none.IsOpen());
    EXPECT_FALSE(none.List("*", names));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(none.Open("file.qzm").IsOpen());
}

// A pattern that only asks how a name ends ("*.qzm") is matched by its
// bytes: the same names as the system's patterns give, names that are not
// UTF-8 among them; any other pattern is the system's.
TEST(ServicesFileSystem, AnEndingPatternListsWhatTheSystemsPatternsList)
{
    TempFolder dir{"endings"};
    // The names include non-UTF-8 bytes, a literal "*" and the bare ".qzm"; with flags 0 fnmatch
    // lets "*" match a leading dot, so ".qzm" is expected under "*".
    const std::vector<std::string> files{".qzm",      "a.qzm",        "a.qzm.bak", "a.QZM",           "aqzm",
                                         "b qzm.qzm", "\xFF\xFE.qzm", "x*.qzm",    "caf\xC3\xA9.qzm", "\xE6.qzm"};
    for (const std::string& name : files)
        ASSERT_TRUE(ui::ReplaceFile(dir / name, BytesOf("x"))) << name;
    // Only "*.qzm" asks just how a name ends; the rest, "*.QZM" among them for case, go to the
    // system's matching.
    for (const char* pattern : {"*.qzm", "*", "*qzm", "*.q?m", "*[.]qzm", "a*", "*.QZM"}) {
        std::vector<std::string> expected;
        for (const std::string& name : files)
            if (::fnmatch(pattern, name.c_str(), 0) == 0) expected.push_back(name);
        // Sorted because ListDirectory hands names back sorted.
        std::sort(expected.begin(), expected.end());
        std::vector<std::string> names;
        ASSERT_TRUE(ui::ListDirectory(dir.path(), pattern, names));
        EXPECT_EQ(names, expected) << pattern;
    }
}

// The starts of many files: each is what opening the file and one read of
// FileStartBytes give, handed over in order and counted. A file that is no
// study's (a folder, a pipe with a writer and nothing in it, a missing one)
// gives nothing, and nothing waits.
TEST(ServicesFileSystem, FileStartsAreWhatOpeningAndOneReadGive)
{
    TempFolder dir{"starts"};
    std::vector<std::string> names;
    // Files of every length around the start's, several of each.
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, ui::FileStartBytes - 1, ui::FileStartBytes,
                                     ui::FileStartBytes + 1, 3 * ui::FileStartBytes}) {
        for (int copy = 0; copy < 7; ++copy) {
            std::vector<std::uint8_t> bytes(length);
            for (std::size_t b = 0; b < length; ++b)
                bytes[b] = static_cast<std::uint8_t>(b * 7 + length + static_cast<std::size_t>(copy));
            names.push_back("f" + std::to_string(length) + "-" + std::to_string(copy) + ".qzm");
            ASSERT_TRUE(ui::ReplaceFile(dir / names.back(), bytes));
        }
    }
    ASSERT_TRUE(ui::CreateDirectory(dir / "folder.qzm"));
    ASSERT_EQ(mkfifo((dir / "pipe.qzm").c_str(), 0600), 0);
    // A writer holds the pipe open: a read of it that waited would never end.
    const int writer = ::open((dir / "pipe.qzm").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_TRUE(ui::ReplaceFile(dir / "\xFF\xFE.qzm", BytesOf("not UTF-8")));
    // The odd names go into the middle of the list, with ordinary files on both sides; the
    // non-UTF-8 file is real and gives a start.
    for (const char* odd : {"folder.qzm", "pipe.qzm", "missing.qzm", "\xFF\xFE.qzm"})
        names.insert(names.begin() + static_cast<std::ptrdiff_t>(names.size() / 2), odd);

    const ui::Folder folder(dir.path());
    using Start = std::optional<std::vector<std::uint8_t>>;
    std::vector<Start> expected;
    for (const std::string& name : names) {
        // The expected start is one Read into a buffer of FileStartBytes; a negative result means
        // no start.
        std::vector<std::uint8_t> room(ui::FileStartBytes);
        const long got = folder.Open(name).Read(room);
        expected.push_back(got < 0 ? Start() : Start(std::vector<std::uint8_t>(room.begin(), room.begin() + got)));
    }
    // The folder, the pipe and the missing file give nothing.
    ASSERT_EQ(std::count(expected.begin(), expected.end(), Start()), 3);
    // Middle inserts leave the last copy of the 3 * FileStartBytes files at the end, and its start
    // is cut to exactly FileStartBytes.
    ASSERT_EQ(expected.back()->size(), ui::FileStartBytes);

    std::vector<std::size_t> order;
    std::vector<Start> starts;
    std::uint64_t given = 0;
    const std::uint64_t before = ui::FileBytesRead();
    // The callback must come once for each name, with indices in order 0 to n-1, and the byte
    // count must grow by exactly the bytes handed over.
    folder.ReadStarts(names, [&](std::size_t i, ui::Folder::FileStart start) {
        order.push_back(i);
        starts.push_back(start ? Start(std::vector<std::uint8_t>(start->begin(), start->end())) : Start());
        given += start ? start->size() : 0;
    });
    ASSERT_EQ(order.size(), names.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_EQ(starts, expected);
    EXPECT_EQ(ui::FileBytesRead() - before, given);
    ::close(writer);

    // A folder that is not open reads nothing.
    const ui::Folder none(dir / "nowhere");
    std::vector<bool> gotNone;
    // A folder that is not open still calls back once for each name, always with an empty start.
    none.ReadStarts(names, [&](std::size_t, ui::Folder::FileStart start) { gotNone.push_back(start.has_value()); });
    EXPECT_EQ(gotNone, std::vector<bool>(names.size(), false));
}

// One input path and the file, folder and extension parts expected from it.
struct PathCase {
    const char* path;
    const char* file;
    const char* folder;
    const char* extension;
};

// Only "/" separates: "\" is a character of a file name, kept whole.
TEST(ServicesFileSystem, PathPartsSplitAtTheLastSlashOnly)
{
    // Backslashes stay in the file part. The extension comes from the file part only, so
    // "v1.2\\notes" gives "2\\notes" and "a.b/c" gives none. A trailing slash leaves an empty file
    // part.
    const PathCase cases[] = {
            {"/home/u/Data/Test.qzm", "Test.qzm", "/home/u/Data/", "qzm"},
            {"/home/u/x\\y.qzm", "x\\y.qzm", "/home/u/", "qzm"},
            {"Data\\Test.qzm", "Data\\Test.qzm", "", "qzm"},
            {"C:\\a/b\\c.d.jpg", "b\\c.d.jpg", "C:\\a/", "jpg"},
            {"/home/u/v1.2\\notes", "v1.2\\notes", "/home/u/", "2\\notes"},
            {"name", "name", "", ""},
            {"folder/", "", "folder/", ""},
            {"a.b/c", "c", "a.b/", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::GetFilePart(c.path), c.file) << c.path;
        EXPECT_EQ(ui::GetPathPart(c.path), c.folder) << c.path;
        EXPECT_EQ(ui::GetExtensionPart(c.path), c.extension) << c.path;
    }
}

TEST(ServicesFileSystem, ProgramFolderAndCommandLine)
{
    // The program folder is shared state, so it is put back afterwards; setting it without a
    // trailing slash gets one added.
    const std::string original = ui::ProgramFolder();
    EXPECT_EQ(original, ui::GetPathPart(ui::ProgramFile()));
    EXPECT_EQ(original.back(), '/');
    ui::SetProgramFolder("/tmp/somewhere");
    EXPECT_EQ(ui::ProgramFolder(), "/tmp/somewhere/");
    ui::SetProgramFolder(original);

    char arg0[] = "quizmora";
    char arg1[] = "/tmp/Study one.qzm";
    char* argv[] = {arg0, arg1, nullptr};
    // argv[0] is the program, so two arguments give one parameter, and an index past the end gives
    // an empty string.
    ui::SetCommandLine(2, argv);
    EXPECT_EQ(ui::CountProgramParameters(), 1);
    EXPECT_EQ(ui::ProgramParameter(0), "/tmp/Study one.qzm");
    EXPECT_EQ(ui::ProgramParameter(1), "");
    ui::SetCommandLine(std::vector<std::string>{});
    EXPECT_EQ(ui::CountProgramParameters(), 0);
}

}  // namespace
