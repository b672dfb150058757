// A fresh temporary folder for one test, removed with its contents afterwards,
// and a way to write bytes into it.
#pragma once

#include "ui/filesystem.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

class StudyfileTempFolder {
public:
    StudyfileTempFolder()
    {
        char pattern[] = "/tmp/quizmora-studyfile-XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made != nullptr ? std::string(made) + "/" : std::string();
    }
    ~StudyfileTempFolder()
    {
        if (!path_.empty()) ui::DeleteDirectory(path_, true);
    }
    StudyfileTempFolder(const StudyfileTempFolder&) = delete;
    StudyfileTempFolder& operator=(const StudyfileTempFolder&) = delete;

    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

    // Writes `bytes` to the file `name` inside the folder and returns its path.
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string file = path_ + name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::string path_;
};
