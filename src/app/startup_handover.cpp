// Until the main window, the study list, the draft offer and the main loop
// are built, their steps do nothing, so the program starts and exits cleanly:
// start-up runs through, the loop ends at once and exit writes the values read
// at start-up. Each step moves to its own file when it is built.
#include "app/startup_handover.h"

namespace app {

void BuildMainWindow(const MainWindowPreferences&) {}

void RefreshStudyListAtStartUp() {}

void OfferUnfinishedDrafts() {}

void RunMainLoop() {}

MainWindowPreferences MainWindowPreferencesAtExit(const MainWindowPreferences& atStart) { return atStart; }

}  // namespace app
