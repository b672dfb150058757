// Files and folders by path, path parts, the program's own folder and its
// command line.
//
// Paths are built with "/". The path-part helpers split at both "/" and "\".
// Nothing here silently replaces an existing file: CopyFile and RenameFile
// refuse an existing target; only ReplaceFile (files.h) replaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ui {

// Creates one folder (its parent must exist). False when it already exists or cannot be made.
bool CreateDirectory(const std::string& path);

// Removes a folder: an empty one, or with everything in it when `withContents`.
bool DeleteDirectory(const std::string& path, bool withContents = false);

// Copies a regular file; refuses (false) when `to` already exists. A failed
// copy leaves no partial target.
bool CopyFile(const std::string& from, const std::string& to);

// Deletes a file (never a folder).
bool DeleteFile(const std::string& path);

// Renames or moves a file or folder; refuses (false) when `to` already exists.
bool RenameFile(const std::string& from, const std::string& to);

bool FileExists(const std::string& path);       // an existing file (not a folder)
bool DirectoryExists(const std::string& path);  // an existing folder
// True when both paths name one existing file or folder, however each is
// spelled (".." parts, links, another letter case where the file system
// ignores it): the same device and file number.
bool SameFile(const std::string& a, const std::string& b);

// The longest name, in bytes, that a file in `folder` can have (255, the usual
// limit, when the folder cannot tell, for instance because it does not exist).
std::size_t LongestFileName(const std::string& folder);

// Files: every entry but a folder. RegularFiles: regular files (or links to
// them) only, no named pipe, device or socket.
enum class EntryKind { Files, Folders, Both, RegularFiles };

// Names (not paths) of the folder's entries that match `pattern` ("*", "*.qzm",
// "?" for one character; case-sensitive), sorted by name, without "." and "..".
// False (names emptied) when the folder cannot be listed.
bool ListDirectory(const std::string& folder, const std::string& pattern, std::vector<std::string>& names,
                   EntryKind kind = EntryKind::Files);

// A file open for reading, read on from its start in parts and closed when
// the value goes. It never waits: a named pipe gives what it holds, if
// anything, and a read is bounded by its buffer.
class FileReader {
public:
    // A regular file (or a link to one) by path, opened as OpenRegularFile
    // (files.h) opens it: a named pipe, a device or a folder is not opened.
    explicit FileReader(const std::string& path);
    FileReader(FileReader&& other) noexcept;
    FileReader& operator=(FileReader&& other) noexcept;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    ~FileReader();

    bool IsOpen() const { return fd_ >= 0; }
    // The file's size as its folder tells it now; -1 when it cannot tell (or
    // nothing is open).
    std::int64_t Size() const;
    // Reads on from where the last read ended, with one read of the system
    // (again only when a signal cut it off): the number of bytes read, 0 at
    // the end of the file, or -1 when the read fails or nothing is open. A
    // regular file gives all of the buffer unless it ends first; a named pipe
    // gives what it holds.
    long Read(std::span<std::uint8_t> buffer);

private:
    friend class Folder;
    explicit FileReader(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// A folder opened once: its entries are listed and its files opened by name
// relative to it, so that the folder's path is not looked up again for each
// file of it.
class Folder {
public:
    explicit Folder(const std::string& path);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    bool IsOpen() const { return fd_ >= 0; }
    // Names of the entries as ListDirectory gives them; false (names emptied)
    // when the folder is not open or cannot be listed.
    bool List(const std::string& pattern, std::vector<std::string>& names, EntryKind kind = EntryKind::Files) const;
    // Opens the file `name` of the folder for reading with one call. It does
    // not look at what the entry is (a listing of regular files already
    // did), and never waits; not open when it cannot be opened (a folder, a
    // missing file, no permission).
    FileReader Open(const std::string& name) const;

    // The start of each file `names[i]`, in order: `take(i, bytes)` gets what
    // Open and one Read of FileStartBytes bytes give, or nothing when the file
    // cannot be opened or that read fails. One room serves every file, so a
    // library of studies is read without an allocation a study.
    using FileStart = std::optional<std::span<const std::uint8_t>>;
    void ReadStarts(std::span<const std::string> names, const std::function<void(std::size_t, FileStart)>& take) const;

private:
    int fd_ = -1;
};

// How many bytes Folder::ReadStarts reads of each file: the smallest size of
// a page of memory, so that a read of a file held in memory gives all of them
// or the whole file when it is shorter.
inline constexpr std::size_t FileStartBytes = 4096;

// How many bytes the reads of FileReader have given since the program
// started, over every thread: for tests that count what a reader reads.
std::uint64_t FileBytesRead();

// Marks a file or folder hidden and system. Linux has no such attributes: it
// does nothing and succeeds.
bool SetHiddenSystem(const std::string& path);

// Parts of a path, split at its last "/" (a "\" belongs to the name it is in):
// "a/b/c.qzm" -> GetFilePart "c.qzm", GetPathPart "a/b/" (separator kept, "" when
// there is none), GetExtensionPart "qzm" (after the last "." of the file part, "" when none).
std::string GetFilePart(const std::string& path);
std::string GetPathPart(const std::string& path);
std::string GetExtensionPart(const std::string& path);

// The program's folder, always ending in "/". By default the folder of the
// executable; tests point it at a temporary folder.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);

// Full path of the executable ("" when unknown).
std::string ProgramFile();

// The current working folder (ending in "/"), and changing it.
std::string CurrentDirectory();
bool SetCurrentDirectory(const std::string& path);

// The command line: main() hands it over once; parameters are numbered from 0
// and do not include the program's own name.
void SetCommandLine(int argc, char** argv);
void SetCommandLine(const std::vector<std::string>& parameters);  // for tests
int CountProgramParameters();
std::string ProgramParameter(int index);  // "" out of range

}  // namespace ui
