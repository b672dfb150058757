// The window halves of the lock and access checks: the messages of a refused
// study and the password window.
#pragma once

#include "app/window_numbers.h"

#include <string>

namespace app {

// Fixed numbers of the password window and its controls.
inline constexpr int PasswordField = 189;
inline constexpr int PasswordEnterButton = 190;
inline constexpr int PasswordCancelButton = 191;

// Opens the password window for studyName over the window in front (the main
// window when none of ours is), which stays disabled while it is open, and
// waits in its own loop: Enter (or Return) with exactly `password` gives 1;
// another text shows "Invalid!" and waits again; Cancel (or Escape) gives 0.
// The owner is enabled again and the window closed before it returns, on every
// way out. The password is never shown: the field is masked and no message
// holds it.
int PasswordPromptWindow(const std::string& studyName, const std::string& password);

// Whether CheckStudyAccess tests the study's lock, or only whether it reads
// and its password.
enum class LockTest { Made, Skipped };

// 1 when the study "Data/<studyName>.qzm" may be opened, 0 when it is refused
// (after telling the user why: "Unable to load", "Study locked - ", or a
// cancelled password window). Reads only the head of the file, and keeps
// nothing between calls.
int CheckStudyAccess(const std::string& studyName, LockTest lockTest);

// 1 when the study may be taken now; 0 when it may not, after telling the user
// why ("Unable to load" for a file that cannot be read, "Study locked - " with
// the date for a lock still in force). Touches neither StudyTable nor the
// held pictures.
int CheckStudyLock(const std::string& studyName);

}  // namespace app
