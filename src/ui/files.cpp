#include "ui/files.h"

#include "ui/filesystem.h"
#include "ui/internal/layer_defaults.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <map>
#include <string_view>

namespace ui {

namespace {

struct NumberedFile {
    std::FILE* handle = nullptr;
    bool writing = false;
    bool pastEnd = false;
    bool writeFailed = false;
};

std::map<int, NumberedFile>& Files()
{
    static std::map<int, NumberedFile> files;
    return files;
}

NumberedFile* Find(int number)
{
    auto it = Files().find(number);
    return it == Files().end() ? nullptr : &it->second;
}

// Reads exactly n bytes; on a short read the rest is zero and the file remembers it ran past its end.
bool ReadRaw(int number, uint8_t* out, size_t n)
{
    NumberedFile* f = Find(number);
    if (f == nullptr || f->writing) {
        for (size_t i = 0; i < n; ++i)
            out[i] = 0;
        return false;
    }
    const size_t got = std::fread(out, 1, n, f->handle);
    if (got < n) {
        for (size_t i = 0; i < n; ++i)
            out[i] = 0;
        f->pastEnd = true;
        return false;
    }
    return true;
}

bool WriteRaw(int number, const void* data, size_t n)
{
    NumberedFile* f = Find(number);
    if (f == nullptr || !f->writing) return false;
    if (n == 0) return !f->writeFailed;
    if (std::fwrite(data, 1, n, f->handle) != n) f->writeFailed = true;
    return !f->writeFailed;
}

// A regular file opened for writing and emptied; -1 for anything else. The
// open does not wait: a named pipe without a reader refuses it at once.
// (O_NONBLOCK changes nothing for a regular file, so it may stay.)
int CreateRegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool OpenAs(int number, const std::string& path, bool writing)
{
    CloseFile(number);
    const int fd = writing ? CreateRegularFile(path) : OpenRegularFile(path);
    if (fd < 0) return false;
    std::FILE* handle = ::fdopen(fd, writing ? "wb" : "rb");
    if (handle == nullptr) {
        ::close(fd);
        return false;
    }
    Files()[number] = NumberedFile{handle, writing, false, false};
    return true;
}

bool WriteAllFd(int fd, const uint8_t* data, std::size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool OpenFileRead(int number, const std::string& path) { return OpenAs(number, path, false); }

bool CreateFile(int number, const std::string& path) { return OpenAs(number, path, true); }

bool CloseFile(int number)
{
    auto it = Files().find(number);
    if (it == Files().end()) return false;
    const NumberedFile f = it->second;
    Files().erase(it);
    const bool closed = std::fclose(f.handle) == 0;
    return closed && !f.writeFailed;
}

bool IsFileOpen(int number) { return Find(number) != nullptr; }

void detail::CloseAllFiles()
{
    while (!Files().empty())
        CloseFile(Files().begin()->first);
}

int ReadByte(int number)
{
    uint8_t b[1];
    ReadRaw(number, b, 1);
    return b[0];
}

int ReadWord(int number)
{
    uint8_t b[2];
    ReadRaw(number, b, 2);
    return b[0] | (b[1] << 8);
}

uint32_t ReadLong(int number)
{
    uint8_t b[4];
    ReadRaw(number, b, 4);
    return static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) | (static_cast<uint32_t>(b[2]) << 16) |
           (static_cast<uint32_t>(b[3]) << 24);
}

std::string ReadText(int number, int64_t byteCount)
{
    NumberedFile* f = Find(number);
    if (f == nullptr || f->writing || byteCount <= 0) return {};
    std::string text;
    char buffer[4096];
    while (byteCount > 0) {
        const size_t want =
                byteCount < static_cast<int64_t>(sizeof buffer) ? static_cast<size_t>(byteCount) : sizeof buffer;
        const size_t got = std::fread(buffer, 1, want, f->handle);
        text.append(buffer, got);
        byteCount -= static_cast<int64_t>(got);
        if (got < want) {
            f->pastEnd = true;
            break;
        }
    }
    return text;
}

std::string ReadLine(int number)
{
    NumberedFile* f = Find(number);
    if (f == nullptr || f->writing) return {};
    std::string line;
    int c = std::fgetc(f->handle);
    if (c == EOF) {
        f->pastEnd = true;
        return {};
    }
    while (c != EOF && c != '\n') {
        line += static_cast<char>(c);
        c = std::fgetc(f->handle);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool ReadPastEnd(int number)
{
    const NumberedFile* f = Find(number);
    return f == nullptr || f->pastEnd;
}

bool AtEndOfFile(int number)
{
    const int64_t position = FilePosition(number);
    return position < 0 || position >= OpenFileLength(number);
}

bool WriteByte(int number, int value)
{
    const uint8_t b[1] = {static_cast<uint8_t>(value & 0xFF)};
    return WriteRaw(number, b, 1);
}

bool WriteWord(int number, int value)
{
    const uint8_t b[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF)};
    return WriteRaw(number, b, 2);
}

bool WriteLong(int number, uint32_t value)
{
    const uint8_t b[4] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF),
                          static_cast<uint8_t>((value >> 16) & 0xFF), static_cast<uint8_t>((value >> 24) & 0xFF)};
    return WriteRaw(number, b, 4);
}

bool WriteText(int number, const std::string& text) { return WriteRaw(number, text.data(), text.size()); }

bool WriteBytes(int number, const std::vector<uint8_t>& bytes) { return WriteRaw(number, bytes.data(), bytes.size()); }

int64_t FilePosition(int number)
{
    NumberedFile* f = Find(number);
    if (f == nullptr) return -1;
    return static_cast<int64_t>(ftello(f->handle));
}

bool SetFilePosition(int number, int64_t position)
{
    NumberedFile* f = Find(number);
    if (f == nullptr || position < 0) return false;
    if (fseeko(f->handle, static_cast<off_t>(position), SEEK_SET) != 0) return false;
    f->pastEnd = false;
    return true;
}

int64_t OpenFileLength(int number)
{
    NumberedFile* f = Find(number);
    if (f == nullptr) return -1;
    if (f->writing) std::fflush(f->handle);
    struct stat st {};
    if (fstat(fileno(f->handle), &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

int64_t FileSize(const std::string& path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    if (S_ISDIR(st.st_mode)) return -2;
    return static_cast<int64_t>(st.st_size);
}

int OpenRegularFile(const std::string& path)
{
    // Looked at before it is opened: opening a named pipe waits for a writer,
    // and opening a device may do something of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // The name may be given to something else meanwhile, so the open does not
    // wait either (O_NONBLOCK changes nothing for a regular file, so it may
    // stay), and what was opened is looked at once more.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::size_t maxBytes)
{
    bytes.clear();
    FileReader file(path);
    const int64_t size = file.Size();
    bool ok = size >= 0 && static_cast<uint64_t>(size) <= maxBytes;
    if (ok) bytes.reserve(static_cast<size_t>(size));
    std::array<uint8_t, 65536> buffer;
    while (ok) {
        const long n = file.Read(buffer);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        // A file that grows while it is read is held to the bound all the same.
        ok = static_cast<size_t>(n) <= maxBytes - bytes.size();
        if (ok) bytes.insert(bytes.end(), buffer.data(), buffer.data() + n);
    }
    if (!ok) bytes.clear();
    return ok;
}

namespace {

// ReplaceFile's temporary file: the target's name and this, whose six X are
// replaced by letters and digits.
constexpr std::string_view TemporarySuffix = ".XXXXXX";

// The name pattern of the temporary file beside `path`; "" when no name fits
// the folder (an extension alone too long).
std::string TemporaryPattern(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = path.substr(folder.size());
    const size_t longest = LongestFileName(folder);
    if (name.size() + TemporarySuffix.size() > longest) {
        const size_t excess = name.size() + TemporarySuffix.size() - longest;
        const size_t dot = name.rfind('.');
        const size_t stemEnd = dot == std::string::npos || dot == 0 ? name.size() : dot;
        if (excess >= stemEnd) return {};
        name.erase(stemEnd - excess, excess);
    }
    return folder + name + std::string(TemporarySuffix);
}

bool IsTemporaryCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// True when `name` is one that ReplaceFile gives the temporary file of a
// target matching `targetPattern`.
bool IsTemporaryName(const std::string& name, const std::string& targetPattern)
{
    if (name.size() <= TemporarySuffix.size()) return false;
    const size_t dot = name.size() - TemporarySuffix.size();
    if (name[dot] != '.') return false;
    for (size_t i = dot + 1; i < name.size(); ++i) {
        if (!IsTemporaryCharacter(name[i])) return false;
    }
    return ::fnmatch(targetPattern.c_str(), name.substr(0, dot).c_str(), 0) == 0;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return ReplaceFile(path, bytes.data(), bytes.size());
}

bool ReplaceFile(const std::string& path, const uint8_t* data, std::size_t size)
{
    if (path.empty() || path.back() == '/') return false;
    struct stat old {};
    const bool hadOld = ::stat(path.c_str(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) return false;

    // The temporary file lives beside the target so that the final rename never crosses file systems.
    std::string temp = TemporaryPattern(path);
    if (temp.empty()) return false;
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;

    mode_t mode = 0;
    if (hadOld) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = ::fchmod(fd, mode) == 0 && WriteAllFd(fd, data, size) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

int RemoveLeftoverTemporaryFiles(const std::string& folder, const std::vector<std::string>& targetPatterns,
                                 int minAgeSeconds)
{
    // Read straight from the folder: start-up runs this over every study, and
    // nearly every name is dismissed by its last seven characters alone.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return 0;
    const std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!std::any_of(targetPatterns.begin(), targetPatterns.end(),
                         [&name](const std::string& pattern) { return IsTemporaryName(name, pattern); }))
            continue;
        const std::string path = base + name;
        struct stat st {};
        // lstat: a link is never followed, nor removed.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (now - st.st_mtime < minAgeSeconds) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

}  // namespace ui
