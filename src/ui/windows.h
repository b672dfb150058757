// Numbered windows.
//
// A window is addressed by its number everywhere; opening a window under a
// number that is in use closes the old one first. The size given when a window
// is opened is its inner size. A menu bar, once attached, takes its height out
// of that inner size: controls lie in the area below the menu bar, and their
// coordinates are relative to that area's top-left corner.
// A call on a number that is not open does nothing and returns 0, -1 or "".
#pragma once

#include <string>

namespace ui {

// Window flags, combined with |.
inline constexpr unsigned WindowTitleBar = 1u << 0;  // caption bar
inline constexpr unsigned WindowCloseBox = 1u << 1;  // system menu with close box
inline constexpr unsigned WindowMinimizeBox = 1u << 2;
inline constexpr unsigned WindowMaximizeBox = 1u << 3;
inline constexpr unsigned WindowSizable = 1u << 4;     // the user may resize it (else fixed size)
inline constexpr unsigned WindowBorderless = 1u << 5;  // no frame and no caption at all
inline constexpr unsigned WindowCentered = 1u << 6;    // centred on the primary screen when shown
inline constexpr unsigned WindowHidden = 1u << 7;      // opened invisible; ShowWindow() shows it
// WindowCentered alone means: title bar, no close box, centred.

// Leaves a coordinate or size as it is (MoveWindow, ResizeWindow, ResizeControl).
inline constexpr int Keep = -2147483647 - 1;

// Opens window `number` at screen position (x, y) (ignored with WindowCentered)
// with the inner size width x height. `owner` (-1 = none) keeps the window above
// its owner: the window system is told that it is the owner's dialog, so no
// click on the owner can bury it. Closing the owner closes it too. A centred
// window larger than the screen keeps its title bar on the screen. A window
// that shows takes the focus. Returns false when the toolkit refused (never
// for valid input).
//
// A window stays on the available area of the screen: a centred window that
// is resized before the program next waits for the user (a window whose
// content is built after it opened) is centred again for its new size, and a
// window that grows later moves up and left as far as it would reach past the
// right or bottom edge, never past the top left corner.
bool OpenWindow(int number, int x, int y, int width, int height, const std::string& caption, unsigned flags,
                int owner = -1);

// What a close request of the window system does on a window opened without
// WindowCloseBox. Window managers draw a close box on every titled window
// whatever the window asks for, and offer Alt+F4 on all of them; a request on
// a window with WindowCloseBox is always a WindowCloseEvent.
enum class CloseRequest {
    Ignore,  // nothing happens (every window starts so)
    Key,     // as if the key combination `what` were pressed: its binding on the window is sent
    Click,   // as if the button numbered `what` were clicked, when it is enabled
};
// Only an enabled, visible window acts on a close request.
void SetCloseRequest(int window, CloseRequest how, int what = -1);

// Closes the window, its controls, its menu bar, its shortcuts, and every
// window it owns. When it had the focus, the focus goes back to its owner, or
// to the window in front (FrontWindow) when it has none.
void CloseWindow(int number);
bool WindowExists(int number);
// The owner given to OpenWindow, -1 for none (or a window that is not open).
int WindowOwner(int number);

// The window that every message, requester and prompt opening now belongs to
// and stands in front of: the topmost visible window of the program. That is
// the window in front (or, while the toolkit has not yet made a window just
// shown the active one, the window shown or activated last), and then, since
// an owned window stays above its owner, its visible owned window shown or
// activated last, and so on: the progress window over the window it works
// for, the prompt over the progress window. -1 when no window shows.
int FrontWindow();

void SetWindowTitle(int number, const std::string& caption);
std::string GetWindowTitle(int number);

// Inner width, and inner height below the menu bar (or with it, withMenuBar = true).
int WindowWidth(int number);
int WindowHeight(int number, bool withMenuBar = false);
// Height of the window's menu bar, 0 without one.
int MenuBarHeight(int number);

// Outer (frame) position on the screen.
int WindowX(int number);
int WindowY(int number);
void MoveWindow(int number, int x, int y);
// The largest inner size (without a menu bar) of a titled window whose frame
// still fits on the available area of the primary screen, with the frame that
// the window system draws around the program's shown windows.
int LargestInnerWidth();
int LargestInnerHeight();
// Sets the inner size below the menu bar (Keep leaves one side as it is).
void ResizeWindow(int number, int width, int height);
// Smallest inner size below the menu bar that the user can drag the window to.
void SetWindowMinimumSize(int number, int width, int height);

// Showing a hidden window brings it to the front and gives it the focus.
// A window is drawn whole as it is shown, and its first picture on the screen
// is that drawing, never a black or empty area: build a window's content
// before showing it (open it WindowHidden), and it appears complete.
void ShowWindow(int number, bool visible = true);
void HideWindow(int number);
bool WindowVisible(int number);

// Shows window `coming` in the place of window `leaving`: `leaving`, with the
// windows it owns, is hidden only once the window system has put `coming` on
// the screen, so that the screen never shows neither. A window manager that
// frames windows shows a new one some time after the program asked; the wait
// for it lets the toolkit run but takes no input from the user, and ends
// after a second at most (a window system that never reports the window).
// While `leaving` is not on the screen (or is -1), `coming` shows without a
// wait and nothing is hidden; a missing `coming` only hides `leaving`.
void ReplaceWindow(int leaving, int coming);

// A disabled window takes no input, no drops and raises no close event.
void EnableWindow(int number, bool enabled = true);
void DisableWindow(int number);
bool WindowEnabled(int number);

// Background colour of the window's inner area (red + green*256 + blue*65536).
void SetWindowColor(int number, int colour);

// The number of the window in the foreground (the active window), -1 for none
// (no window of ours, or a requester in front).
int ActiveWindow();
// Brings the window to the front and makes it active.
void ActivateWindow(int number);

// A place on the screen, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};
// Where a window whose frame is `frame` goes to stay whole on `area` (the
// screen less its panels): moved left and up only as far as it reaches past
// the right or bottom edge, never past the area's top left corner, so that a
// window larger than the area keeps its title bar on it. The size is kept.
ScreenRect KeptInArea(ScreenRect frame, ScreenRect area);

// Mouse position relative to the window's inner area below its menu bar
// (may be negative or beyond the size when the mouse is outside).
int WindowMouseX(int number);
int WindowMouseY(int number);
// Makes every mouse movement over the window wake a waiting loop with an
// OtherEvent, for windows that follow the mouse.
void TrackMouse(int number, bool on = true);

}  // namespace ui
