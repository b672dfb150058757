// The main window (window 0): the numbers of its controls, menus, menu
// entries and shortcuts, its font, and the globals it owns.
//
// Controls, menu entries and shortcuts share one number space (dispatch.h):
// a shortcut sends the number of the control or menu entry it stands for.
#pragma once

#include "app/window_numbers.h"

#include <cstdint>

namespace app {

// --- Controls.
inline constexpr int StudyTotalLabel = 0;
inline constexpr int StudyToolButton = 1;
inline constexpr int StudyList = 2;
inline constexpr int NewStudyButton = 3;
inline constexpr int ImportToolButton = 4;
inline constexpr int RefreshToolButton = 5;
inline constexpr int SearchField = 6;
inline constexpr int DeleteStudyButton = 7;
inline constexpr int ExportToolButton = 8;
inline constexpr int ConvertToolButton = 9;
inline constexpr int CollectToolButton = 10;
inline constexpr int CopyToolButton = 11;
inline constexpr int ClearSearchButton = 12;

// --- Popup menus of the study list, by the number of selected rows (0, 1, several).
inline constexpr int NoSelectionPopupMenu = 373;
inline constexpr int StudyPopupMenu = 374;
inline constexpr int StudiesPopupMenu = 375;

// Popup menu entries.
inline constexpr int MenuDelete = 376;
inline constexpr int MenuEdit = 377;
inline constexpr int MenuExport = 378;
inline constexpr int MenuRefreshList = 379;
inline constexpr int MenuRename = 380;
inline constexpr int MenuStudy = 381;
inline constexpr int MenuConvert = 382;
inline constexpr int MenuCopy = 383;
inline constexpr int MenuStudySettings = 384;

// --- The menu bar and its entries.
inline constexpr int MainMenu = 391;
inline constexpr int MenuRefresh = 392;  // also F5
inline constexpr int MenuImport = 393;   // also Ctrl+O
inline constexpr int MenuCollect = 394;
inline constexpr int MenuNewStudy = 395;  // also Ctrl+N
inline constexpr int MenuChangeLanguage = 396;
inline constexpr int MenuAbout = 397;  // also F1

// Shortcuts bound to control numbers: Ctrl+Del sends DeleteStudyButton,
// Ctrl+C CopyToolButton, Escape ClearSearchButton, Return SearchField (which
// ignores it, so the key is only kept from the controls).

// --- Font of the toolbar captions.
inline constexpr int ToolCaptionFont = 2;

// --- Colours of the search field (red + green*256 + blue*65536).
inline constexpr int SearchHintColor = 120 + 120 * 256 + 120 * 65536;
inline constexpr int SearchTextColor = 0;

// Milliseconds after the last change of a search field before the list is filtered.
inline constexpr int SearchDelayMs = 600;

// --- Globals.

// Tick count (ui::ElapsedMilliseconds) of the last change of a search field,
// or -1 when no filtering is pending. One value serves the main window and the
// collect window.
extern int64_t gSearchTick;

// Direction of the next sort by a column header of the study list: 0 sorts
// descending next, 1 ascending. One flag for all columns; a refresh keeps it.
extern int gSortDescending;

// --- Building. The window is built by BuildMainWindow (startup_handover.h).

// Places the controls for the window's current size.
void LayoutMainWindow();

}  // namespace app
