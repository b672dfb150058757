// Registration of every handler of the main loop, once at start-up.
#pragma once

namespace app {

// Fills both dispatch tables (dispatch.h) by calling the registration
// function of every module whose windows the main loop serves. Registering
// again replaces the same entries, so a second call changes nothing.
void RegisterAllHandlers();

}  // namespace app
