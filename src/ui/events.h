// The event wait: the one place where the program hears from the user.
//
// Everything the user does (a click, a typed key, a chosen menu entry, a bound
// shortcut, a close box, a resize, dropped files) becomes an Event in one queue.
// The toolkit only appends to that queue; the program's own code runs after
// WaitEvent() has returned, never inside a toolkit callback. A handler that
// needs an answer first (a modal window) simply runs its own WaitEvent() loop.
#pragma once

#include <string>
#include <utility>

namespace ui {

// Event codes, as returned by WaitEvent().
inline constexpr int NoEvent = 0;          // the wait ended at its time limit
inline constexpr int OtherEvent = 1;       // activation, minimise, restore, mouse movement; no handler serves it
inline constexpr int ListHeaderEvent = 2;  // a column header of a list was clicked; detail = column
inline constexpr int ScrollEvent = 3;      // a scroll area or list showed another part; number = control (scrolling.h)
inline constexpr int WindowResizeEvent = 5;     // the inner size of a window changed (or it was first shown)
inline constexpr int WindowCloseEvent = 16;     // the close box of an enabled window was clicked
inline constexpr int ControlEvent = 13100;      // a control was used; number = control, detail below
inline constexpr int MenuEvent = 13101;         // a menu entry or a bound shortcut; detail = NoDetail
inline constexpr int ControlDropEvent = 13106;  // something was dropped on a drop-target control

// Details of a control event.
inline constexpr int ClickDetail = 0;          // left click (buttons, check boxes, options, pictures, lists)
inline constexpr int RightClickDetail = 1;     // right click (pictures, lists)
inline constexpr int DoubleClickDetail = 2;    // left double click (pictures, lists)
inline constexpr int ChangeDetail = 768;       // the user changed a field's text, a combo, a spin, a tab, a calendar
inline constexpr int FocusDetail = 14000;      // a text field or editor got the keyboard focus
inline constexpr int FocusLostDetail = 14001;  // a text field or editor lost the keyboard focus
inline constexpr int DragStartDetail = 14002;  // the user began to drag rows out of a list
inline constexpr int ChosenDetail = 14003;     // the user made a combo's choice (ReportComboChoice)
inline constexpr int NoDetail = -1;            // every menu and shortcut event

// Kind of data carried by a ControlDropEvent.
inline constexpr int DropFilesKind = 15;

struct Event {
    Event() = default;
    Event(int code_, int window_, int number_, int detail_ = NoDetail, int dropKind_ = 0, std::string dropPaths_ = {})
        : code(code_),
          window(window_),
          number(number_),
          detail(detail_),
          dropKind(dropKind_),
          dropPaths(std::move(dropPaths_))
    {}

    int code = NoEvent;
    int window = -1;  // the window the event belongs to, -1 for none
    int number = -1;  // control, menu entry or shortcut number; -1 for window events
    int detail = NoDetail;
    int dropKind = 0;       // ControlDropEvent only
    std::string dropPaths;  // ControlDropEvent only: local paths joined by line feeds
};

// Returns the code of the next event, waiting at most timeoutMs milliseconds
// (0 = only what is already there). Returns NoEvent when the time is up.
int WaitEvent(int timeoutMs);

// Waits without a time limit. (In test mode, a wait with nothing left to come
// throws instead of hanging; see test_seams.h.)
int WaitEvent();

// The event that the last WaitEvent() returned. Every wait overwrites it, so a
// handler copies what it needs before it runs a nested loop.
const Event& CurrentEvent();
int EventWindow();
int EventNumber();
int EventDetail();
int EventDropKind();
std::string EventDropPaths();

// Drops every event still waiting in the queue (not the test script).
void DiscardEvents();

// Lets the toolkit paint what changed (a progress window just shown) without
// taking any user input: clicks and keys stay queued in the toolkit for later.
void PaintPendingWindows();

}  // namespace ui
