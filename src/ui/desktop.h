// The desktop around the program: clipboard, documents, screen and mouse.
#pragma once

#include <string>

namespace ui {

void SetClipboardText(const std::string& text);
void ClearClipboard();
std::string GetClipboardText();

// Opens a local document (an HTML file, a folder) with the program the desktop
// associates with it; never through a shell. False when nothing could open it.
bool OpenDocument(const std::string& path);

// Size in pixels of the primary screen.
int PrimaryScreenWidth();
int PrimaryScreenHeight();

// The mouse position on the screen.
int DesktopMouseX();
int DesktopMouseY();

// The busy cursor over every window of the program for as long as it lives,
// for work that keeps the program from answering for a moment (a long page
// laid out). Nested ones show the same cursor; the last one gone gives the
// windows their own cursors back.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Whether a busy cursor shows now.
bool BusyCursorShown();

}  // namespace ui
