// A fresh temporary folder for one test, removed with its contents afterwards.
#pragma once

#include "ui/filesystem.h"

#include <cstdlib>
#include <string>

class ServicesTempFolder {
public:
    ServicesTempFolder()
    {
        char pattern[] = "/tmp/quizmora-services-XXXXXX";
        const char* made = mkdtemp(pattern);
        path_ = made != nullptr ? std::string(made) + "/" : std::string();
    }
    ~ServicesTempFolder()
    {
        if (!path_.empty()) ui::DeleteDirectory(path_, true);
    }
    ServicesTempFolder(const ServicesTempFolder&) = delete;
    ServicesTempFolder& operator=(const ServicesTempFolder&) = delete;

    // The folder, ending in "/".
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + name; }

private:
    std::string path_;
};
