/*
 * File-system helpers on POSIX calls: making and removing folders, copying and renaming that
 * refuse to replace an existing target, splitting paths on "/", and process-wide state for the
 * program's folder and command-line parameters. FileReader owns one descriptor opened through
 * OpenRegularFile and adds every byte it reads to a shared atomic total that FileBytesRead
 * reports. Folder holds a descriptor of the folder itself, so List, Open and ReadStarts resolve
 * names against it rather than the current directory. ProgramFolder works its value out once and
 * keeps it until SetProgramFolder or ForgetProgramFolder replaces it.
 */
#include "ui/filesystem.h"

#include "ui/files.h"
#include "ui/internal/layer_defaults.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

namespace ui {

namespace {

std::string gProgramFolder;
// A separate flag because "" is a valid cached result (ProgramFile failing gives ""), so an empty
// string cannot mean "not yet worked out".
bool gProgramFolderSet = false;
std::vector<std::string> gParameters;
// Relaxed ordering: the total is only a count and orders nothing else.
std::atomic<std::uint64_t> gFileBytesRead{0};

// stat follows links, so a link to a folder counts as a folder here.
bool IsFolder(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// lstat, so a link whose target is gone still exists.
bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Only "/" separates the parts of a path here: "\" is a character of a file
// name like any other, and a name holding one is kept whole.
size_t LastSeparator(const std::string& path) { return path.rfind('/'); }

// lstat keeps a link to a folder from being descended into; the link itself is unlinked.
bool RemoveTree(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) return false;
    bool ok = true;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // The recursive call comes before "&& ok", so one failed entry does not stop the others
        // from being tried.
        ok = RemoveTree(path + "/" + name) && ok;
    }
    ::closedir(dir);
    // rmdir fails when any entry could not be removed, which also makes the result false.
    return ::rmdir(path.c_str()) == 0 && ok;
}

// Copies until read gives 0; true only then. A short write resumes from where it stopped, and
// EINTR retries either call.
bool CopyData(int in, int out)
{
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        ssize_t done = 0;
        while (done < n) {
            const ssize_t w = ::write(out, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                return false;
            }
            done += w;
        }
    }
}

}  // namespace

// The mode 0777 is further reduced by the process umask.
bool CreateDirectory(const std::string& path) { return !path.empty() && ::mkdir(path.c_str(), 0777) == 0; }

bool DeleteDirectory(const std::string& path, bool withContents)
{
    if (!IsFolder(path)) return false;
    if (withContents) return RemoveTree(path);
    return ::rmdir(path.c_str()) == 0;
}

// The source must be a regular file; the copy gets its permission bits without setuid, setgid or
// sticky, again reduced by the umask.
bool CopyFile(const std::string& from, const std::string& to)
{
    const int in = OpenRegularFile(from);
    if (in < 0) return false;
    struct stat st {};
    if (::fstat(in, &st) != 0) {
        ::close(in);
        return false;
    }
    // O_EXCL: the target is created by this call or the copy is refused.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = CopyData(in, out);
    // A failed close counts as a failed copy, since a write error may only surface there.
    ok = (::close(out) == 0) && ok;
    ::close(in);
    // Unlinking is only reached after this call created the target itself, so nothing that already
    // existed is removed.
    if (!ok) ::unlink(to.c_str());
    return ok;
}

bool DeleteFile(const std::string& path)
{
    struct stat st {};
    // lstat: a link is removed itself, even one to a folder; a folder is refused.
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    // Exists uses lstat, so a dangling link can still be renamed.
    if (!Exists(from) || to.empty()) return false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors mean "not supported here"; any other, such as an existing target, is
    // final.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot rename without replacing: a hard link fails on an
    // existing target, so it gives the same guarantee for files.
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) {
        if (::link(from.c_str(), to.c_str()) != 0) return false;
        // If the old name cannot be removed, the new link is taken away again so the file keeps
        // only its old name.
        if (::unlink(from.c_str()) != 0) {
            ::unlink(to.c_str());
            return false;
        }
        return true;
    }
    // A folder cannot be hard-linked, so its target is checked for before a plain rename.
    if (Exists(to)) return false;
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool FileExists(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

std::size_t LongestFileName(const std::string& folder)
{
    constexpr std::size_t Usual = 255;
    const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 when there is no limit or on error; both fall back to 255.
    return longest > 0 ? static_cast<std::size_t>(longest) : Usual;
}

bool SameFile(const std::string& a, const std::string& b)
{
    // stat follows links, so a link and its target are the same file; false when either cannot be
    // looked at.
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

bool DirectoryExists(const std::string& path) { return IsFolder(path); }

bool ListDirectory(const std::string& folder, const std::string& pattern, std::vector<std::string>& names,
                   EntryKind kind)
{
    return Folder(folder).List(pattern, names, kind);
}

// fd_ is -1 when the path is not a regular file, and Size and Read then give -1.
FileReader::FileReader(const std::string& path) : fd_(OpenRegularFile(path)) {}

// The moved-from reader is left at -1, so its destructor closes nothing.
FileReader::FileReader(FileReader&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FileReader::~FileReader()
{
    if (fd_ >= 0) ::close(fd_);
}

std::int64_t FileReader::Size() const
{
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return static_cast<std::int64_t>(st.st_size);
}

// One read call: it may give fewer bytes than the buffer holds, and 0 at the end of the file.
long FileReader::Read(std::span<std::uint8_t> buffer)
{
    if (fd_ < 0) return -1;
    ssize_t n = 0;
    do {
        n = ::read(fd_, buffer.data(), buffer.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) return -1;
    gFileBytesRead.fetch_add(static_cast<std::uint64_t>(n), std::memory_order_relaxed);
    return static_cast<long>(n);
}

// fd_ stays -1 when the folder cannot be opened; List then gives false and Open a reader that
// cannot read.
Folder::Folder(const std::string& path)
    : fd_(::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{}

Folder::~Folder()
{
    if (fd_ >= 0) ::close(fd_);
}

bool Folder::List(const std::string& pattern, std::vector<std::string>& names, EntryKind kind) const
{
    names.clear();
    // The listing gets a descriptor of its own, which closedir closes; it
    // shares the position in the folder, so it starts from the beginning.
    const int listing = fd_ < 0 ? -1 : ::dup(fd_);
    if (listing < 0) return false;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        ::close(listing);
        return false;
    }
    ::rewinddir(dir);
    // A pattern of one "*" before plain characters ("*.qzm") asks only how a
    // name ends: its bytes are compared, what the system's matching does with
    // such a pattern, at a fraction of the cost for a folder of many studies.
    const std::string_view pat(pattern);
    // "*.qzm" gives ending ".qzm", which "Study.qzm" ends with; "*" gives an empty ending that
    // every name matches; "*a?" holds a "?" and goes to fnmatch.
    const bool endingOnly = pat.starts_with('*') && pat.find_first_of("*?[\\", 1) == std::string_view::npos;
    const std::string_view ending = endingOnly ? pat.substr(1) : std::string_view();
    const auto matches = [&](const char* name) {
        return endingOnly ? std::string_view(name).ends_with(ending) : ::fnmatch(pattern.c_str(), name, 0) == 0;
    };
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        if (!matches(name)) continue;
        if (kind != EntryKind::Both) {
            // The folder listing usually says what an entry is; only a link or an
            // unknown kind needs a look at the entry itself.
            const bool known = entry->d_type != DT_UNKNOWN && entry->d_type != DT_LNK;
            struct stat st {};
            // fstatat follows links, so a link is judged by its target; one whose target cannot be
            // looked at fails here.
            const auto looked = [&] { return ::fstatat(fd_, name, &st, 0) == 0; };
            if (kind == EntryKind::RegularFiles) {
                if (!(known ? entry->d_type == DT_REG : looked() && S_ISREG(st.st_mode))) continue;
            } else {
                const bool folderEntry = known ? entry->d_type == DT_DIR : looked() && S_ISDIR(st.st_mode);
                // With Folders only folders stay; any other kind keeps what is not a folder,
                // including a link that could not be looked at.
                if (folderEntry != (kind == EntryKind::Folders)) continue;
            }
        }
        names.emplace_back(name);
    }
    ::closedir(dir);
    // Sorted by bytes, so the result does not depend on the order readdir gives.
    std::sort(names.begin(), names.end());
    return true;
}

FileReader Folder::Open(const std::string& name) const
{
    if (fd_ < 0) return FileReader(-1);
    // Not blocking: a pipe named like a file must not stop the caller.
    return FileReader(::openat(fd_, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
}

// Calls take once per name, in order with its index; a single read gives at most FileStartBytes,
// and a file that cannot be opened or read gives a default FileStart.
void Folder::ReadStarts(std::span<const std::string> names,
                        const std::function<void(std::size_t, FileStart)>& take) const
{
    std::vector<std::uint8_t> room(FileStartBytes);
    for (std::size_t i = 0; i < names.size(); ++i) {
        FileReader file = Open(names[i]);
        const long got = file.Read(room);
        take(i, got < 0 ? FileStart()
                        : FileStart(std::span<const std::uint8_t>(room.data(), static_cast<std::size_t>(got))));
    }
}

std::uint64_t FileBytesRead() { return gFileBytesRead.load(std::memory_order_relaxed); }

bool SetHiddenSystem(const std::string& path) { return true; }

std::string GetFilePart(const std::string& path)
{
    // "a/b.c" gives "b.c"; a path without "/" is returned whole.
    const size_t at = LastSeparator(path);
    return at == std::string::npos ? path : path.substr(at + 1);
}

std::string GetPathPart(const std::string& path)
{
    const size_t at = LastSeparator(path);
    // The slash is kept: "a/b.c" gives "a/"; a path without "/" gives "".
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

std::string GetExtensionPart(const std::string& path)
{
    const std::string file = GetFilePart(path);
    // Only the file part is searched, so "a.d/b" gives "" and "x.tar.gz" gives "gz".
    const size_t dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

std::string ProgramFile()
{
    char buffer[PATH_MAX];
    // readlink does not terminate the text, so its length n builds the string; failure gives "".
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return {};
    return std::string(buffer, static_cast<size_t>(n));
}

std::string ProgramFolder()
{
    if (!gProgramFolderSet) {
        gProgramFolder = GetPathPart(ProgramFile());
        gProgramFolderSet = true;
    }
    return gProgramFolder;
}

void SetProgramFolder(const std::string& folder)
{
    gProgramFolder = folder;
    // A trailing "/" is added so the folder joins like GetPathPart's results; an empty folder
    // stays empty.
    if (!gProgramFolder.empty() && gProgramFolder.back() != '/') gProgramFolder += '/';
    gProgramFolderSet = true;
}

void detail::ForgetProgramFolder()
{
    gProgramFolder.clear();
    gProgramFolderSet = false;
}

std::string CurrentDirectory()
{
    char buffer[PATH_MAX];
    if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
    std::string folder = buffer;
    // getcwd gives "/" only for the root, which keeps its single slash.
    if (folder.back() != '/') folder += '/';
    return folder;
}

bool SetCurrentDirectory(const std::string& path) { return !path.empty() && ::chdir(path.c_str()) == 0; }

void SetCommandLine(int argc, char** argv)
{
    gParameters.clear();
    // argv[0], the program itself, is left out, so parameter 0 is the first argument.
    for (int i = 1; i < argc; ++i)
        gParameters.emplace_back(argv[i]);
}

void SetCommandLine(const std::vector<std::string>& parameters) { gParameters = parameters; }

int CountProgramParameters() { return static_cast<int>(gParameters.size()); }

std::string ProgramParameter(int index)
{
    // Indexes outside the stored range give "".
    if (index < 0 || index >= CountProgramParameters()) return {};
    return gParameters[static_cast<size_t>(index)];
}

}  // namespace ui
