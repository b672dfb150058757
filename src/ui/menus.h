// Menu bars, popup menus and keyboard shortcuts.
//
// A chosen menu entry and a pressed shortcut both arrive as a MenuEvent with
// the entry's or shortcut's number and the detail NoDetail. Menu entries, shortcuts
// and controls share one number space, so a shortcut bound to a control's
// number reaches that control's handler.
//
// An entry text may hold a tab: what follows it is shown in the shortcut column
// as a label only. Keys act through AddShortcut() alone, so an event never doubles.
#pragma once

#include <string>

namespace ui {

// --- Menus.
// A menu bar for `window` (replacing any earlier one). Attaching it takes its
// height out of the window's inner area and raises a WindowResizeEvent.
bool MakeMenuBar(int menu, int window);
// A popup menu, shown later with ShowPopupMenu().
bool MakePopupMenu(int menu);
// Menu bar: starts a new title; entries and separators go under the last title.
void AddMenuTitle(int menu, const std::string& title);
void AddMenuEntry(int menu, int entry, const std::string& text);
void AddMenuSeparator(int menu);
void FreeMenu(int menu);
bool MenuExists(int menu);

// An entry number may appear in several menus; these act on its place in `menu`.
void EnableMenuEntry(int menu, int entry, bool enabled = true);
bool MenuEntryEnabled(int menu, int entry);
std::string GetMenuEntryText(int menu, int entry);
int CountMenuEntries(int menu);  // entries only, not separators or titles

// Shows the popup menu at the mouse over `window` and returns when it closes;
// the chosen entry (if any) is queued as a MenuEvent of `window`.
void ShowPopupMenu(int menu, int window);

// --- Keys. A key combination is a key code, or'ed with the modifiers.
inline constexpr int KeyShift = 0x02000000;
inline constexpr int KeyCtrl = 0x04000000;
inline constexpr int KeyAlt = 0x08000000;

inline constexpr int KeyEscape = 0x01000000;
inline constexpr int KeyTab = 0x01000001;
inline constexpr int KeyBackspace = 0x01000003;
inline constexpr int KeyReturn = 0x01000004;  // also the keypad's Enter key
inline constexpr int KeyInsert = 0x01000006;
inline constexpr int KeyDelete = 0x01000007;
inline constexpr int KeyHome = 0x01000010;
inline constexpr int KeyEnd = 0x01000011;
inline constexpr int KeyLeft = 0x01000012;
inline constexpr int KeyUp = 0x01000013;
inline constexpr int KeyRight = 0x01000014;
inline constexpr int KeyDown = 0x01000015;
inline constexpr int KeyPageUp = 0x01000016;
inline constexpr int KeyPageDown = 0x01000017;
inline constexpr int KeySpace = 0x20;
// F1 .. F12: KeyF(1) .. KeyF(12).
constexpr int KeyF(int n) { return 0x01000030 + (n - 1); }
// Letters: KeyLetter('A') .. KeyLetter('Z'); digits: KeyDigit(0) .. KeyDigit(9).
constexpr int KeyLetter(char upper) { return static_cast<int>(upper); }
constexpr int KeyDigit(int d) { return 0x30 + d; }
constexpr int Ctrl(int key) { return KeyCtrl | key; }

inline constexpr int KeyF1 = KeyF(1);
inline constexpr int KeyF5 = KeyF(5);
inline constexpr int KeyCtrlDelete = Ctrl(KeyDelete);
inline constexpr int KeyCtrlC = Ctrl(KeyLetter('C'));
inline constexpr int KeyCtrlF = Ctrl(KeyLetter('F'));
inline constexpr int KeyCtrlG = Ctrl(KeyLetter('G'));
inline constexpr int KeyCtrlN = Ctrl(KeyLetter('N'));
inline constexpr int KeyCtrlO = Ctrl(KeyLetter('O'));
inline constexpr int KeyCtrlS = Ctrl(KeyLetter('S'));
inline constexpr int KeyCtrlLeft = Ctrl(KeyLeft);
inline constexpr int KeyCtrlRight = Ctrl(KeyRight);

// --- Shortcuts. Pressing `key` while `window` is the active window sends a
// MenuEvent with `number`, even when a text field or list has the focus, and
// even when a control with that number is disabled. Binding the same key on the
// same window again replaces the earlier binding.
void AddShortcut(int window, int key, int number);
void RemoveShortcut(int window, int key);
// The number bound to `key` on `window`, -1 when none.
int ShortcutNumber(int window, int key);

}  // namespace ui
