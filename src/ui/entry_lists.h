// Entry lists shared by many combos.
//
// A page of many drop-down lists that all offer the same entries (one combo per
// item of a list study, each offering every position) holds the entries once:
// a numbered entry list, and combos made over it. Each combo keeps its own
// chosen entry (-1 = none). GetState, SetState, GetText, SetText (choosing the
// entry of that text), GetItemText and CountItems work on such a combo as on
// any other; its entries change only through its entry list, so AddItem,
// RemoveItem, ClearItems and SetItemText leave it as it is.
//
// Entry lists have a number space of their own.
#pragma once

#include <string>
#include <vector>

namespace ui {

// Makes entry list `list` holding `entries`, or gives an existing one these
// entries: every combo over it then shows them, keeping its chosen entry when
// that index still exists, else choosing none. False for a negative number.
bool MakeEntryList(int list, const std::vector<std::string>& entries);
// Frees the list; combos over it are left empty with nothing chosen.
void FreeEntryList(int list);
bool EntryListExists(int list);
int CountEntryListEntries(int list);

// A drop-down list that cannot be typed in (as MakeCombo) offering the entries
// of entry list `list`, with nothing chosen. Returns as MakeCombo does; -1 also
// when the entry list does not exist.
int MakeSharedCombo(int window, int number, int x, int y, int width, int height, int list);
// The entry list a combo offers, -1 for a combo with entries of its own.
int ComboEntryList(int control);

}  // namespace ui
