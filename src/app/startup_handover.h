// The steps start-up hands over to once the program is prepared, in the order
// it calls them, and what exit reads back. They belong to the main window, the
// study list, the draft offer and the main loop.
#pragma once

#include "app/preferences.h"

namespace app {

// Builds and shows MainWindow (window 0) with the size and column widths read
// from "Settings.dat"; UsableMainWindowSize gives the size to open it with.
void BuildMainWindow(const MainWindowPreferences& prefs);

// The same in two steps, so that start-up fills the study list in between and
// the window first appears with its rows: every control made, nothing shown;
// then shown centred, the focus in StudyList, which takes dropped files.
void BuildHiddenMainWindow(const MainWindowPreferences& prefs);
void ShowMainWindowFirstTime();

// Offers to resume the unfinished editor drafts ("*.mzq" in "Data") through
// the hook gOfferUnfinishedDrafts (hooks.h).
void OfferUnfinishedDrafts();

// Runs until the close box of MainWindow ends the program.
void RunMainLoop();

// The main window's inner width, its inner height counted with the menu bar,
// and the study-list column widths, read while the window still exists; the
// values of `atStart` where there is no main window to read them from.
MainWindowPreferences MainWindowPreferencesAtExit(const MainWindowPreferences& atStart);

}  // namespace app
