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

// The busy cursor over the program's windows while the object lives, for
// work on the main thread that may take longer than a moment.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Whether a BusyCursor lives.
bool BusyCursorShown();

}  // namespace ui
