// The library commands of the main window: import, copy, delete and refresh.
#pragma once

#include <string>

namespace app {

// Imports the files dropped on the study list; `lfJoinedPaths` holds their
// local paths, one a line.
void ImportDroppedFiles(const std::string& lfJoinedPaths);

}  // namespace app
