// Stand-ins for the desktop's opener of documents: small shell scripts that
// end as a real opener ends (opened, no program for the document, a program
// that would not start, killed), started by OpenDocument() in test mode once
// SetDocumentOpenerForTest() names one.
#pragma once

#include "common/temp_folder.h"
#include "ui/events.h"
#include "ui/test_seams.h"

#include <sys/stat.h>

#include <chrono>
#include <string>

// Writes an executable script `name` into `folder` running `body`, and returns its path.
inline std::string WriteOpener(const TempFolder& folder, const std::string& name, const std::string& body)
{
    const std::string path = folder.WriteText(name, "#!/bin/sh\n" + body + "\n");
    ::chmod(path.c_str(), 0755);
    return path;
}

// Waits, as the program waits, until every opener started has ended and what
// they had to tell has been told; false when one still runs after `seconds`.
inline bool WaitForOpeners(int seconds = 20)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (ui::DocumentOpenersRunning() > 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ui::WaitEvent(20);
    }
    ui::WaitEvent(0);
    return true;
}
