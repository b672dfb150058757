// Windows that wait for their answer in a loop of their own, nested in the
// handler that opened them (About, language, password, the calendar, the
// score window, the answer status, the overview ...).
//
// A ModalLoop serves its window (and any window added with Serve) from its own
// DispatchTable, keyed by window and number like the main loop's; every event
// of another window is taken and dropped. A handler ends the loop with End()
// (or EndModalLoop() from a plain function). On every way out, a handler's
// End, the close box, or an exception thrown by a handler or the wait, the
// owner gets back the enabled state it had when the loop was made (a password
// prompt may open over an already disabled window) and then every served
// window is closed, but those left open with LeaveOpen.
//
//   ModalLoop loop(AboutWindow, MainWindow, OwnerMode::Disable);
//   BuildWindow(AboutLayout());
//   loop.Table().OnControl(AboutWindow, AboutCloseButton, [&loop] { loop.End(); });
//   loop.Run();
#pragma once

#include "app/dispatch.h"

#include <set>

namespace app {

enum class OwnerMode {
    Disable,      // the owner takes no input while the window is open
    KeepEnabled,  // the owner stays usable (the calendar over the settings)
};

// Run()'s result when a served window's close box ended the loop.
inline constexpr int ModalCloseBox = -1;

class ModalLoop {
public:
    // `window` is the window the loop serves; it may be opened after this
    // call. `owner` (-1 for none) is disabled now with OwnerMode::Disable.
    explicit ModalLoop(int window, int owner = -1, OwnerMode mode = OwnerMode::Disable);
    // Gives the owner back its enabled state, then closes every served window.
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

    DispatchTable& Table() { return table_; }

    // Serves `window` too (the study window's picture viewer); it is closed on
    // the way out as well.
    void Serve(int window);
    bool Serves(int window) const { return windows_.contains(window); }
    // Leaves the served `window` open on the way out, for the caller to close
    // once another window has taken its place on the screen (the study window
    // until the score or the main window shows).
    void LeaveOpen(int window) { leftOpen_.insert(window); }

    // Runs after every event the loop takes, dispatched or dropped, and after
    // every wait that ran out (the overview follows the mouse with it).
    void AfterEvent(Action hook) { afterEvent_ = std::move(hook); }

    // Makes every wait of Run() end after `ms` milliseconds (-1: no limit) and
    // runs `onTimeout` when a wait ran out (the answer status window's steps).
    void SetTimeout(int ms, Action onTimeout);

    // Ends the loop after the handler that calls it; Run() returns `result`.
    void End(int result = 0);
    bool Ended() const { return ended_; }
    int Result() const { return result_; }

    // Waits and dispatches until a handler ends the loop; returns the result.
    // A close box of a served window without a close handler of its own ends
    // it with ModalCloseBox.
    int Run();

    // One wait of at most `waitMs` (-1: no limit) and what follows it; false
    // once the loop has ended.
    bool RunPass(int waitMs);

    // The innermost loop that is running, nullptr outside every loop.
    static ModalLoop* Running();

private:
    void Take(const ui::Event& event);

    DispatchTable table_;
    std::set<int> windows_;
    std::set<int> leftOpen_;
    int owner_;
    bool restoreOwner_;
    bool ownerWasEnabled_;
    Action afterEvent_;
    Action onTimeout_;
    int timeoutMs_ = -1;
    bool ended_ = false;
    int result_ = 0;
};

// Ends the innermost running loop with `result` (for plain-function handlers).
void EndModalLoop(int result = 0);

}  // namespace app
