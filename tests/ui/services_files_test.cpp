/*
 * Tests the program's file services: files opened under small numbers and read or written in
 * little-endian units, whole-file reads with a size bound, ReplaceFile writing beside its target
 * and then taking its place, and the cleanup of temporary files that interrupted saves left
 * behind. Reads on a closed number or past the end give zero and set a flag rather than failing.
 * Only regular files, also behind links, are ever opened. Each test works in its own TempFolder.
 */
#include "common/fifo_guard.h"
#include "common/resource_limits.h"
#include "common/temp_folder.h"
#include "ui/files.h"
#include "ui/filesystem.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace {

TEST(ServicesFiles, ValuesRoundTripLittleEndian)
{
    TempFolder dir{"services"};
    const std::string path = dir / "values.bin";
    ASSERT_TRUE(ui::CreateFile(3, path));
    EXPECT_TRUE(ui::WriteByte(3, 210));
    EXPECT_TRUE(ui::WriteWord(3, 0xBEEF));
    EXPECT_TRUE(ui::WriteLong(3, 0xDEADBEEFu));
    EXPECT_TRUE(ui::WriteText(3, "Blåbær"));
    EXPECT_TRUE(ui::CloseFile(3));

    std::vector<uint8_t> raw;
    ASSERT_TRUE(ui::ReadWholeFile(path, raw));
    // WriteText adds no length or terminator, so the layout is 1 byte, 2 for the word, 4 for the
    // long and 8 for "Blåbær", whose å and æ take two UTF-8 bytes each.
    ASSERT_EQ(raw.size(), 1u + 2u + 4u + 8u);
    EXPECT_EQ(raw[1], 0xEF);  // low byte first
    // Offset 3 holds the long's lowest byte and offset 6 its highest.
    EXPECT_EQ(raw[3], 0xEF);
    EXPECT_EQ(raw[6], 0xDE);
    EXPECT_EQ(ui::FileSize(path), 15);

    ASSERT_TRUE(ui::OpenFileRead(0, path));
    EXPECT_EQ(ui::OpenFileLength(0), 15);
    EXPECT_EQ(ui::ReadByte(0), 210);
    EXPECT_EQ(ui::ReadWord(0), 0xBEEF);
    EXPECT_EQ(ui::ReadLong(0), 0xDEADBEEFu);
    // 7 is 1 + 2 + 4: the position counts the bytes read so far.
    EXPECT_EQ(ui::FilePosition(0), 7);
    EXPECT_FALSE(ui::AtEndOfFile(0));
    EXPECT_EQ(ui::ReadText(0, 8), "Blåbær");
    // Reading exactly up to the end sets AtEndOfFile but not ReadPastEnd, which only a read that
    // ran short sets.
    EXPECT_TRUE(ui::AtEndOfFile(0));
    EXPECT_FALSE(ui::ReadPastEnd(0));
    EXPECT_TRUE(ui::SetFilePosition(0, 1));
    EXPECT_EQ(ui::ReadWord(0), 0xBEEF);
    EXPECT_TRUE(ui::CloseFile(0));
}

TEST(ServicesFiles, ReadsPastTheEndGiveZeroAndAreReported)
{
    TempFolder dir{"services"};
    const std::string path = dir / "short.bin";
    ASSERT_TRUE(ui::ReplaceFile(path, {0x01, 0x02, 0x03}));
    ASSERT_TRUE(ui::OpenFileRead(1, path));
    // Bytes 01 02, read low byte first, give 0x0201.
    EXPECT_EQ(ui::ReadWord(1), 0x0201);
    EXPECT_FALSE(ui::ReadPastEnd(1));
    EXPECT_EQ(ui::ReadWord(1), 0);  // only one byte left: the whole word reads as 0
    EXPECT_TRUE(ui::ReadPastEnd(1));
    EXPECT_EQ(ui::ReadLong(1), 0u);
    EXPECT_EQ(ui::ReadByte(1), 0);
    EXPECT_EQ(ui::ReadText(1, 5), "");
    ui::CloseFile(1);
}

TEST(ServicesFiles, NumbersThatAreNotOpenGiveZero)
{
    EXPECT_FALSE(ui::IsFileOpen(77));
    EXPECT_EQ(ui::ReadByte(77), 0);
    EXPECT_EQ(ui::ReadWord(77), 0);
    EXPECT_EQ(ui::ReadLong(77), 0u);
    EXPECT_EQ(ui::ReadText(77, 3), "");
    EXPECT_EQ(ui::FilePosition(77), -1);
    EXPECT_EQ(ui::OpenFileLength(77), -1);
    EXPECT_FALSE(ui::WriteByte(77, 1));
    EXPECT_FALSE(ui::CloseFile(77));
    EXPECT_FALSE(ui::OpenFileRead(77, "/nonexistent/file"));
    EXPECT_FALSE(ui::IsFileOpen(77));
}

TEST(ServicesFiles, AReadFileCannotBeWrittenNorAWrittenOneRead)
{
    TempFolder dir{"services"};
    const std::string path = dir / "x.bin";
    ASSERT_TRUE(ui::ReplaceFile(path, BytesOf("abc")));
    ASSERT_TRUE(ui::OpenFileRead(2, path));
    EXPECT_FALSE(ui::WriteByte(2, 1));
    ASSERT_TRUE(ui::CreateFile(2, dir / "y.bin"));  // reopening the number closes the reader
    // Number 2 is now a writer, so reading from it gives 0, and x.bin keeps its contents.
    EXPECT_EQ(ui::ReadByte(2), 0);
    EXPECT_TRUE(ui::CloseFile(2));
    EXPECT_EQ(ReadAllText(path), "abc");
}

TEST(ServicesFiles, ReadLineSplitsAtLineFeeds)
{
    TempFolder dir{"services"};
    const std::string path = dir / "lines.txt";
    // The first line ends in CR LF and the second in LF only. The CR is dropped, and the last line
    // needs no line feed.
    ASSERT_TRUE(ui::ReplaceFile(path, BytesOf("[#]\r\n,=1\nlast")));
    ASSERT_TRUE(ui::OpenFileRead(4, path));
    EXPECT_EQ(ui::ReadLine(4), "[#]");
    EXPECT_EQ(ui::ReadLine(4), ",=1");
    EXPECT_EQ(ui::ReadLine(4), "last");
    EXPECT_TRUE(ui::AtEndOfFile(4));
    EXPECT_FALSE(ui::ReadPastEnd(4));
    // After the last line, AtEndOfFile holds without ReadPastEnd. One more ReadLine gives an empty
    // text and sets it.
    EXPECT_EQ(ui::ReadLine(4), "");
    EXPECT_TRUE(ui::ReadPastEnd(4));
    ui::CloseFile(4);
}

TEST(ServicesFiles, FileSizeTellsMissingAndFolders)
{
    TempFolder dir{"services"};
    // FileSize tells a missing name (-1) from a folder (-2) and an empty file (0).
    EXPECT_EQ(ui::FileSize(dir / "none"), -1);
    EXPECT_EQ(ui::FileSize(dir.path()), -2);
    ASSERT_TRUE(ui::ReplaceFile(dir / "empty", {}));
    EXPECT_EQ(ui::FileSize(dir / "empty"), 0);
    std::vector<uint8_t> bytes{1};
    // bytes starts non-empty to show that ReadWholeFile replaces its output, even when the file is
    // empty.
    EXPECT_TRUE(ui::ReadWholeFile(dir / "empty", bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ui::ReadWholeFile(dir / "none", bytes));
    EXPECT_FALSE(ui::ReadWholeFile(dir.path(), bytes));
}

TEST(ServicesFiles, ReplaceFileReplacesCompletelyAndKeepsPermissions)
{
    TempFolder dir{"services"};
    const std::string path = dir / "study.qzm";
    ASSERT_TRUE(ui::ReplaceFile(path, BytesOf("old contents, long")));
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(ui::ReplaceFile(path, BytesOf("new")));
    EXPECT_EQ(ReadAllText(path), "new");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The permission bits set before the replacement must survive it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    std::vector<std::string> names;
    ASSERT_TRUE(ui::ListDirectory(dir.path(), "*", names, ui::EntryKind::Both));
    EXPECT_EQ(names, std::vector<std::string>{"study.qzm"});  // no temporary file left behind
}

TEST(ServicesFiles, FailedReplaceLeavesTheOldFileIntact)
{
    TempFolder dir{"services"};
    const std::string path = dir / "study.qzm";
    ASSERT_TRUE(ui::ReplaceFile(path, BytesOf("precious")));

    // Tests run as root, so permissions cannot make a folder unwritable: use
    // targets whose folder is a regular file or does not exist.
    EXPECT_FALSE(ui::ReplaceFile(path + "/inner.qzm", BytesOf("x")));
    EXPECT_FALSE(ui::ReplaceFile(dir / "missing/inner.qzm", BytesOf("x")));
    // A folder in the target's place is never replaced.
    ASSERT_TRUE(ui::CreateDirectory(dir / "folder"));
    EXPECT_FALSE(ui::ReplaceFile(dir / "folder", BytesOf("x")));
    EXPECT_TRUE(ui::DirectoryExists(dir / "folder"));

    // None of the failed attempts may touch the old contents or leave a temporary file beside
    // them.
    EXPECT_EQ(ReadAllText(path), "precious");
    std::vector<std::string> names;
    ASSERT_TRUE(ui::ListDirectory(dir.path(), "*", names, ui::EntryKind::Both));
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "study.qzm"}));
}

// Whatever a name in the program's folder turns out to be, a read never waits
// for it and never runs on without end: only regular files are opened.
TEST(ServicesFiles, OnlyRegularFilesAreOpenedAndNoneIsWaitedFor)
{
    const MemoryCap cap;
    TempFolder dir{"services"};
    FifoGuard pipe(dir / "pipe");
    ASSERT_TRUE(pipe.made());
    ASSERT_EQ(symlink(pipe.path().c_str(), (dir / "to-pipe").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (dir / "to-zero").c_str()), 0);
    ASSERT_TRUE(ui::CreateDirectory(dir / "folder"));

    // Each name is something other than a regular file: a named pipe, links to the pipe and to
    // /dev/zero, and a folder. Opening a pipe can wait for the other end, and /dev/zero never
    // ends, so every open, read, copy and write must refuse all four.
    for (const char* name : {"pipe", "to-pipe", "to-zero", "folder"}) {
        const std::string path = dir / name;
        EXPECT_EQ(ui::OpenRegularFile(path), -1) << name;
        std::vector<uint8_t> bytes{1};
        EXPECT_FALSE(ui::ReadWholeFile(path, bytes)) << name;
        EXPECT_TRUE(bytes.empty()) << name;
        EXPECT_FALSE(ui::OpenFileRead(5, path)) << name;
        EXPECT_FALSE(ui::CopyFile(path, dir / "copy")) << name;
        EXPECT_FALSE(ui::FileExists(dir / "copy")) << name;
        // Nor is any of them written to.
        EXPECT_FALSE(ui::CreateFile(6, path)) << name;
        ui::CloseFile(6);  // had it opened a pipe, a writer left open would hold a later read forever
        EXPECT_FALSE(ui::ReplaceFile(path, BytesOf("x"))) << name;
    }
    EXPECT_FALSE(ui::IsFileOpen(5));
    EXPECT_FALSE(ui::IsFileOpen(6));
    EXPECT_FALSE(pipe.readerSeen());

    // A regular file, also behind a link, opens as ever.
    ASSERT_TRUE(ui::ReplaceFile(dir / "plain", BytesOf("abc")));
    ASSERT_EQ(symlink((dir / "plain").c_str(), (dir / "to-plain").c_str()), 0);
    // Links to a regular file are followed: the descriptor reads the target's three bytes.
    const int fd = ui::OpenRegularFile(dir / "to-plain");
    ASSERT_GE(fd, 0);
    char read[4] = {};
    EXPECT_EQ(::read(fd, read, sizeof read), 3);
    ::close(fd);
    // CreateFile through the link truncates and writes the target itself, so "abc" becomes "d".
    ASSERT_TRUE(ui::CreateFile(6, dir / "to-plain"));
    EXPECT_TRUE(ui::WriteText(6, "d"));
    EXPECT_TRUE(ui::CloseFile(6));
    EXPECT_EQ(ReadAllText(dir / "plain"), "d");
}

TEST(ServicesFiles, ReadWholeFileHoldsToItsBound)
{
    const MemoryCap cap;
    TempFolder dir{"services"};
    const std::string path = dir / "hundred";
    ASSERT_TRUE(ui::ReplaceFile(path, std::vector<uint8_t>(100, 7)));
    std::vector<uint8_t> bytes;
    // The bound is inclusive: a 100-byte file fits a bound of 100 and is refused by 99, which also
    // empties bytes.
    EXPECT_TRUE(ui::ReadWholeFile(path, bytes, 100));
    EXPECT_EQ(bytes, std::vector<uint8_t>(100, 7));
    EXPECT_FALSE(ui::ReadWholeFile(path, bytes, 99));
    EXPECT_TRUE(bytes.empty());

    // A sparse file claims 64 GiB without taking room on disk: refused by its
    // size, before anything is read.
    const std::string sparse = dir / "sparse";
    const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    // 64 shifted left by 30 is 64 GiB. The 1 << 20 bound below is 1 MiB, so the file is refused on
    // its reported size.
    ASSERT_EQ(::ftruncate(fd, off_t{64} << 30), 0);
    ::close(fd);
    EXPECT_FALSE(ui::ReadWholeFile(sparse, bytes, 1 << 20));
    EXPECT_TRUE(bytes.empty());
}

// Every name a file can have can be replaced: the temporary file's name is
// shortened where the target's name leaves no room for its ending.
TEST(ServicesFiles, ReplaceFileTakesEveryNameAFileCanHave)
{
    TempFolder dir{"services"};
    // 255 bytes is the longest name the test folder's file system takes here.
    const std::size_t longest = ui::LongestFileName(dir.path());
    ASSERT_EQ(longest, 255u);
    for (const std::size_t stem : {243u, 244u, 245u, 248u, 250u, 251u}) {
        for (const std::string& letter : {std::string("n"), std::string("\xC3\xB8")}) {
            std::string name;
            // The stem is filled with whole letters up to stem bytes. With "n" and stem 251 the
            // name is 251 + 4 = 255 bytes, the longest. With the two-byte "ø" and stem 243 it is
            // 121 letters, 242 + 4 = 246 bytes.
            while (name.size() + letter.size() <= stem)
                name += letter;
            name += ".qzm";
            const std::string path = dir / name;
            ASSERT_TRUE(ui::ReplaceFile(path, BytesOf("old"))) << name.size();
            ASSERT_TRUE(ui::ReplaceFile(path, BytesOf("new"))) << name.size();
            EXPECT_EQ(ReadAllText(path), "new") << name.size();
            std::vector<std::string> names;
            ASSERT_TRUE(ui::ListDirectory(dir.path(), "*", names, ui::EntryKind::Both));
            // Only the target may remain: the temporary file, whatever length its name was cut to,
            // has taken its place.
            EXPECT_EQ(names, std::vector<std::string>{name}) << name.size();
            ASSERT_TRUE(ui::DeleteFile(path));
        }
    }
    // One byte more is no file name at all.
    EXPECT_FALSE(ui::ReplaceFile(dir / (std::string(longest - 3, 'n') + ".qzm"), BytesOf("x")));
    // longest - 3 letters and ".qzm" make 256 bytes, so the replace above fails and leaves nothing
    // behind.
    std::vector<std::string> names;
    ASSERT_TRUE(ui::ListDirectory(dir.path(), "*", names, ui::EntryKind::Both));
    EXPECT_TRUE(names.empty());
}

struct LeftoverCase {
    const char* label;
    std::string name;
    bool folder = false;  // a folder of that name, or else a regular file
    bool fresh = false;   // changed just now, or else two minutes ago
    bool removed = false;
};

// The temporary files that saves cut off left behind go, and only they.
TEST(ServicesFiles, LeftoverTemporaryFilesOfTheirTargetsAloneAreRemoved)
{
    // Leftovers are a name matching a pattern, a dot and six letters or digits, whether or not the
    // target itself exists. Only the first three cases are old regular files of that shape, hence
    // the count of 3 below. The 244-letter one is 255 bytes long.
    const std::vector<LeftoverCase> cases = {
            {"beside its study", "Math.qzm.Ab12Cz", false, false, true},
            {"without a study", "Gone.qzm.x9Y8z7", false, false, true},
            {"of a name shortened to fit", std::string(244, 'n') + ".qzm.Q1w2E3", false, false, true},
            {"not of the pattern", "Math.mzq.Ab12Cz", false, false, false},
            {"a save under way", "Math.qzm.Fr35h0", false, true, false},
            {"five characters", "Math.qzm.Ab12C", false, false, false},
            {"seven characters", "Math.qzm.Ab12Cde", false, false, false},
            {"not a letter", "Math.qzm.Ab-2Cz", false, false, false},
            {"another ending", "Math.qzm.Ab12Cz.bak", false, false, false},
            {"no dot", "Math.qzmAb12Cz9", false, false, false},
            {"a folder", "Dir.qzm.Ab12Cz", true, false, false},
    };
    TempFolder dir{"services"};
    WriteFileText(dir / "Math.qzm", "study");
    WriteFileText(dir / "elsewhere", "kept");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const LeftoverCase& c : cases) {
        const std::string path = dir / c.name;
        if (c.folder)
            ASSERT_TRUE(ui::CreateDirectory(path)) << c.label;
        else
            WriteFileText(path, "partial");
        // Fresh files keep their current time, and all others are set two minutes back, past the
        // 60 given to the cleanup, so only its age keeps "a save under way".
        if (!c.fresh) std::filesystem::last_write_time(path, old);
    }
    // A link is never followed: neither it nor the file it names goes.
    ASSERT_EQ(symlink((dir / "elsewhere").c_str(), (dir / "Link.qzm.Ab12Cz").c_str()), 0);
    // The link itself is fresh but its target is old. A cleanup that followed the link would find
    // an old regular file, so keeping both shows that links are judged by themselves.
    std::filesystem::last_write_time(dir / "elsewhere", old);

    EXPECT_EQ(ui::RemoveLeftoverTemporaryFiles(dir.path(), {"*.qzm"}, 60), 3);
    for (const LeftoverCase& c : cases) {
        struct stat st {};
        EXPECT_EQ(lstat((dir / c.name).c_str(), &st) != 0, c.removed) << c.label;
    }
    EXPECT_EQ(ReadAllText(dir / "Math.qzm"), "study");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "Link.qzm.Ab12Cz"));
    EXPECT_EQ(ReadAllText(dir / "elsewhere"), "kept");

    // Several patterns at once; a fixed name is a pattern too.
    WriteFileText(dir / "Settings.dat.k3L9pQ", "[#]");
    std::filesystem::last_write_time(dir / "Settings.dat.k3L9pQ", old);
    // The second pass removes the new Settings.dat leftover and Math.mzq.Ab12Cz, which the first
    // pass kept as not matching *.qzm, giving 2.
    EXPECT_EQ(ui::RemoveLeftoverTemporaryFiles(dir.path(), {"Settings.dat", "*.mzq"}, 60), 2);
    EXPECT_FALSE(ui::FileExists(dir / "Settings.dat.k3L9pQ"));
    EXPECT_FALSE(ui::FileExists(dir / "Math.mzq.Ab12Cz"));
}

}  // namespace
