// The search of the main window: the search field with its grey hint, the
// filter that runs 600 ms after the last change, and clearing it.
#pragma once

#include "app/dispatch.h"
#include "app/main_window.h"

#include <string>

namespace app {

// True while the search field holds a search of the user's (its text colour
// is not the hint colour).
bool SearchInForce();

// Puts the hint back into the search field when a search is in force, then
// refreshes the study list in every case. Commands run it after they changed
// the library or closed a dialog of the main window.
void ResetSearch();

// The step of every pass of the main loop: once more than 600 ms have passed
// since the last change of a search field, the list of the window in front
// is filtered (the main window's study list, or a window registered below).
void DelayedSearch();

// Refills the study list `list` (the main window's, or a study list of
// another window) and keeps only the rows in which at least one word of
// `searchText` (split at each blank) occurs, letter case ignored; then shows
// the total of the rows left (ShowStudyTotal).
void FilterStudyList(const std::string& searchText, int list = StudyList);

// SearchField (6): getting the focus while the hint shows empties it for
// typing; losing it while empty brings the hint and the whole list back; each
// change of the text makes the filter due 600 ms later.
void UseSearchField();

// ClearSearchButton (12), and Escape on the main window: a typed search is
// cleared and the whole list shows again.
void ClearSearch();

// Lets another window with a delayed search (the collect window) filter its
// own list when it is in front and its search is due. `filter` runs after
// gSearchTick has been set back to -1. A null filter removes the entry.
void RegisterDelayedSearch(int window, Handler filter);

}  // namespace app
