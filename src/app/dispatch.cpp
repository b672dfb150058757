/*
 * Keeps event handlers in hash maps keyed by window and number, and runs them for a loop's events.
 * Put adds, replaces or removes an entry, Run looks one up and calls a copy of it, and FunctionOf
 * recovers a plain function pointer. MainLoopTable is the one table of the main loop, and the
 * number-only register and lookup functions reach its MainWindow entries.
 */
#include "app/dispatch.h"

#include "app/window_numbers.h"
#include "ui/events.h"

#include <utility>

namespace app {

namespace {

template <class Map, class K>
void Put(Map& map, const K& key, Action action)
{
    // An empty action erases the key rather than storing an empty function, so the Has... queries
    // and Dispatch only see entries that can run.
    if (!action) {
        map.erase(key);
        return;
    }
    map[key] = std::move(action);
}

// The handler is copied before it runs: it may replace or remove its own entry
// (a window it closes), which must not destroy the function while it runs.
template <class Map, class K>
bool Run(const Map& map, const K& key)
{
    const auto it = map.find(key);
    if (it == map.end()) return false;
    const Action action = it->second;
    action();
    return true;
}

template <class Map, class K>
Handler FunctionOf(const Map& map, const K& key)
{
    const auto it = map.find(key);
    if (it == map.end()) return nullptr;
    // target<Handler>() is non-null only when the std::function holds exactly a void(*)() pointer;
    // any lambda, even one with no captures, gives nullptr here.
    const Handler* function = it->second.template target<Handler>();
    return function == nullptr ? nullptr : *function;
}

}  // namespace

DispatchTable::Key DispatchTable::KeyOf(int window, int number)
{
    // The window fills the high 32 bits and the number the low 32. Each is cast to uint32_t first,
    // so a negative value such as -1 fills only its own half instead of sign-extending over the
    // other. Example: window 2, number 181 gives 0x00000002000000B5.
    return (static_cast<Key>(static_cast<std::uint32_t>(window)) << 32) | static_cast<std::uint32_t>(number);
}

void DispatchTable::OnControl(int window, int number, Action action)
{
    Put(controls_, KeyOf(window, number), std::move(action));
}

void DispatchTable::OnMenu(int window, int number, Action action)
{
    Put(menus_, KeyOf(window, number), std::move(action));
}

void DispatchTable::OnClose(int window, Action action) { Put(closes_, window, std::move(action)); }

void DispatchTable::OnResize(int window, Action action) { Put(resizes_, window, std::move(action)); }

bool DispatchTable::HasControl(int window, int number) const { return controls_.contains(KeyOf(window, number)); }

bool DispatchTable::HasMenu(int window, int number) const { return menus_.contains(KeyOf(window, number)); }

bool DispatchTable::HasClose(int window) const { return closes_.contains(window); }

bool DispatchTable::HasResize(int window) const { return resizes_.contains(window); }

bool DispatchTable::Dispatch(const ui::Event& event) const
{
    switch (event.code) {
    case ui::ControlEvent:
    case ui::MenuEvent: {
        // Looked up one after the other, not both up front: the control
        // handler may register or remove handlers (a window it opens or closes).
        const Key key = KeyOf(event.window, event.number);
        const bool control = Run(controls_, key);
        // The menu handler runs even when a control handler already ran; the result is true if
        // either one did.
        const bool menu = Run(menus_, key);
        return control || menu;
    }
    case ui::WindowCloseEvent: return Run(closes_, event.window);
    case ui::WindowResizeEvent: return Run(resizes_, event.window);
    default: return false;
    }
}

Handler DispatchTable::ControlFunction(int window, int number) const
{
    return FunctionOf(controls_, KeyOf(window, number));
}

Handler DispatchTable::MenuFunction(int window, int number) const { return FunctionOf(menus_, KeyOf(window, number)); }

void DispatchTable::Clear()
{
    controls_.clear();
    menus_.clear();
    closes_.clear();
    resizes_.clear();
}

DispatchTable& MainLoopTable()
{
    static DispatchTable table;
    return table;
}

void RegisterControlHandler(int number, Handler handler)
{
    // A null function pointer becomes an empty Action, which Put treats as removal of the entry.
    MainLoopTable().OnControl(MainWindow, number, handler == nullptr ? Action{} : Action{handler});
}

void RegisterMenuHandler(int number, Handler handler)
{
    MainLoopTable().OnMenu(MainWindow, number, handler == nullptr ? Action{} : Action{handler});
}

Handler ControlHandler(int number) { return MainLoopTable().ControlFunction(MainWindow, number); }

Handler MenuHandler(int number) { return MainLoopTable().MenuFunction(MainWindow, number); }

void ClearHandlers() { MainLoopTable().Clear(); }

// Both the event code and the detail must match: a control event without the click detail, or a
// menu event from a shortcut, is not a left click.
bool IsLeftClick() { return ui::CurrentEvent().code == ui::ControlEvent && ui::EventDetail() == ui::ClickDetail; }

}  // namespace app
