// Dispatch by window: which handler runs for an event.
//
// A DispatchTable maps (window, number) to a control handler and a menu
// handler, and a window to its close-box and resize handlers. The main loop
// has one table (MainLoopTable); a window with a loop of its own (the study
// window, an editor, a modal window) has a table of its own, and one loop may
// serve several windows from its table (the study window and its picture
// viewer). Because the window is part of the key, two windows open at the same
// time may use the same number without reaching each other's handlers.
//
// Controls, menu entries and shortcuts of one window share one number space:
// a shortcut bound to a control's number arrives as a menu event with that
// number (also while the control is disabled) and reaches the control's
// handler, then the menu handler of the same number, as a click would.
//
// Each module registers its handlers once at start-up, from its own
// Register...Handlers() function, called by the program before start-up
// (the shell's own is RegisterAppHandlers(), handlers.h).
// A handler takes nothing and returns nothing: it reads the current event
// (ui::CurrentEvent(), ui::EventDetail() ...) and the program's globals.
#pragma once

#include "ui/events.h"

#include <cstdint>
#include <functional>
#include <unordered_map>

namespace app {

using Handler = void (*)();
// A handler that may carry state of its own (a window's loop, a lambda).
using Action = std::function<void()>;

class DispatchTable {
public:
    // Makes `action` the one handler of its key. A later registration of the
    // same key replaces the earlier one; an empty action removes the entry.
    void OnControl(int window, int number, Action action);
    void OnMenu(int window, int number, Action action);
    void OnClose(int window, Action action);
    void OnResize(int window, Action action);

    bool HasControl(int window, int number) const;
    bool HasMenu(int window, int number) const;
    bool HasClose(int window) const;
    bool HasResize(int window) const;

    // Runs what the table holds for `event`: for a control or menu event the
    // control handler of (window, number), then the menu handler of the same
    // key; for a close box or a resize the window's own handler. Other events
    // do nothing. Returns true when a handler ran.
    bool Dispatch(const ui::Event& event) const;

    // The plain function registered under a key, nullptr when there is none
    // or the handler is not a plain function.
    Handler ControlFunction(int window, int number) const;
    Handler MenuFunction(int window, int number) const;

    void Clear();

private:
    using Key = std::uint64_t;
    static Key KeyOf(int window, int number);

    std::unordered_map<Key, Action> controls_;
    std::unordered_map<Key, Action> menus_;
    std::unordered_map<int, Action> closes_;
    std::unordered_map<int, Action> resizes_;
};

// The table of the main loop: the main window and the dialogs it serves
// directly (rename, convert, the editors ...).
DispatchTable& MainLoopTable();

// The main window's entries of MainLoopTable(), for the handlers registered by
// number alone.
void RegisterControlHandler(int number, Handler handler);
void RegisterMenuHandler(int number, Handler handler);
Handler ControlHandler(int number);
Handler MenuHandler(int number);

// Empties the main loop's table (tests start from a known state).
void ClearHandlers();

// True when the current event is a left click on a control, not a shortcut,
// a right or double click, or a change: the picture buttons act on it alone.
bool IsLeftClick();

}  // namespace app
