// The text inside text fields and multi-line editors: the caret, the
// selection, inserting and pasting; and the width of a control's text.
//
// Positions count characters (code points, as Len() does) from 0, the place
// before the first character; a multi-line editor counts each line break as one
// character. Positions past the end stand for the end. Like every change the
// program makes, these raise no event; the keyboard focus stays where it is,
// but for FocusAtTextEnd().
// A call on a control that is no text field or editor does nothing (but for
// FocusAtTextEnd's focus) and returns -1, an empty selection or "".
#pragma once

#include <string>

namespace ui {

// The selected characters, or the caret with length 0 when nothing is selected.
struct TextSelection {
    int start = -1;
    int length = 0;
};

// Where the caret stands (at one end of a selection when there is one).
int GetCaret(int control);
// Puts the caret at `position`, selecting nothing.
void SetCaret(int control, int position);
// Gives the control the keyboard focus (in a disabled window, once the window
// is enabled again); a text field or editor gets it with the caret after its
// last character and nothing selected, so that typing goes on at the end.
void FocusAtTextEnd(int control);

TextSelection GetSelection(int control);
// Selects `length` characters from `start` (-1 = to the end); the caret goes
// to the end of the selection. Length 0 only puts the caret at `start`.
void SetSelection(int control, int start, int length);
std::string GetSelectedText(int control);

// Replaces the selection with `text`, or inserts it at the caret; the caret
// then stands right after it. Read-only controls take it too (the program may
// change them); a field that takes only digits refuses other text whole.
void InsertText(int control, const std::string& text);

// What the user's Ctrl+V does: the clipboard's text replaces the selection or
// goes in at the caret. A read-only control, or an empty clipboard with
// nothing selected, stays as it is.
void PasteText(int control);

// The width in pixels of the control's text (GetText) in the control's own
// font; the widest line when the text has several.
int ControlTextWidth(int control);

}  // namespace ui
