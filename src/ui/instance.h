// One running instance per user.
//
// The first instance holds a lock file and listens on a local socket. A second
// start finds the lock held, asks the first instance to restore its window and
// ends without showing anything.
#pragma once

#include <string>

namespace ui {

// True when this process is the first instance (or the lock cannot be used at
// all, in which case the program runs anyway). False when another instance
// holds the lock: it has been asked to restore its window, and the caller ends
// at once with exit code 0.
//
// `name` picks the lock and socket: the lock file is
// $XDG_RUNTIME_DIR/<name>-<uid>.lock (else in the temporary folder); tests pass a
// name of their own. Call it after StartApplication(); the first instance then
// answers restore requests during every WaitEvent().
bool AcquireSingleInstance(const std::string& name = "quizmora");

// The lock file that AcquireSingleInstance(name) uses.
std::string SingleInstanceLockPath(const std::string& name = "quizmora");

// Stops listening and releases the lock (at exit; also used by tests).
void ReleaseSingleInstance();

// How many restore requests this instance has served (for tests).
int RestoreRequestsServed();

}  // namespace ui
