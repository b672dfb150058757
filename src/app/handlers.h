// Registration of the shell's own handlers in the main loop's tables, once at
// start-up. Every module above the shell has one such function of its own;
// the program (main.cpp) calls them all, lowest module first, before start-up.
#pragma once

namespace app {

// Fills both dispatch tables (dispatch.h) with the handlers of the shell's
// windows. Registering again replaces the same entries, so a second call
// changes nothing.
void RegisterAppHandlers();

}  // namespace app
