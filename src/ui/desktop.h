// The desktop around the program: clipboard, documents, screen and mouse.
#pragma once

#include <functional>
#include <string>

namespace ui {

void SetClipboardText(const std::string& text);
void ClearClipboard();
std::string GetClipboardText();

// Told the path of a document whose opener failed.
using DocumentFailure = std::function<void(const std::string& path)>;

// Opens a local document (an HTML file, a folder) with the program the desktop
// associates with it, through the desktop's opener, never through a shell: the
// path is the opener's one argument. The program does not wait for the opener
// (nor for a browser it starts). False at once when there is no opener to
// start. When the opener starts but fails (it ends with an error status, as it
// does when no program takes the document or the program refuses to start, or
// it is killed), `failed` is called with the path from a later WaitEvent() of
// whichever loop waits then, the window that asked perhaps closed by then.
bool OpenDocument(const std::string& path, DocumentFailure failed = nullptr);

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
