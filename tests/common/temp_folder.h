// A fresh folder for one test, and the few ways tests put files into it and
// read them back. The folder gets a unique name under $TMPDIR (or /tmp when
// that is unset or gone), so tests running side by side never share one, and
// it is removed with everything in it when the test is done.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

// The bytes of `text`, one for each char.
inline std::vector<std::uint8_t> BytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Makes `path` a file holding exactly `bytes` (replacing what was there).
inline void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteFileText(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// What the file at `path` holds; empty when there is none to read.
inline std::string ReadAllText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::uint8_t> ReadAllBytes(const std::string& path) { return BytesOf(ReadAllText(path)); }

class TempFolder {
public:
    // `label` goes into the folder's name, so a folder left behind by a test
    // that was killed tells which tests it came from.
    explicit TempFolder(const std::string& label = "test")
    {
        const char* base = std::getenv("TMPDIR");
        if (base != nullptr && *base != '\0') path_ = MakeUnder(base, label);
        if (path_.empty()) path_ = MakeUnder("/tmp", label);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, ending in "/"; empty when no folder could be made.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

    // Writes the file `name` inside the folder and returns its path.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        WriteFileBytes(path_ + name, bytes);
        return path_ + name;
    }
    std::string WriteText(const std::string& name, const std::string& text) const
    {
        WriteFileText(path_ + name, text);
        return path_ + name;
    }

private:
    // A new folder in `base`, its path ending in "/"; empty when none can be made.
    static std::string MakeUnder(std::string base, const std::string& label)
    {
        if (base.back() != '/') base += '/';
        std::string pattern = base + "quizmora-" + label + "-XXXXXX";
        return mkdtemp(pattern.data()) != nullptr ? pattern + "/" : std::string();
    }

    std::string path_;
};
