// What puts the layer's own globals back as a fresh program has them, for the
// test seams (RestoreDefaultsForTest); each is defined beside its global.
#pragma once

namespace ui::detail {

// The program folder is the executable's folder again (filesystem.cpp).
void ForgetProgramFolder();
// Closes every numbered file (files.cpp).
void CloseAllFiles();
// No file pattern was chosen in a file requester (requesters.cpp).
void ForgetChosenFilePattern();

}  // namespace ui::detail
