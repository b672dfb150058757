#include "app/dispatch.h"

#include "ui/events.h"

#include <unordered_map>

namespace app {

namespace {

std::unordered_map<int, Handler>& ControlTable()
{
    static std::unordered_map<int, Handler> table;
    return table;
}

std::unordered_map<int, Handler>& MenuTable()
{
    static std::unordered_map<int, Handler> table;
    return table;
}

void Register(std::unordered_map<int, Handler>& table, int number, Handler handler)
{
    if (handler == nullptr) {
        table.erase(number);
        return;
    }
    table[number] = handler;
}

Handler Find(const std::unordered_map<int, Handler>& table, int number)
{
    const auto it = table.find(number);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

void RegisterControlHandler(int number, Handler handler) { Register(ControlTable(), number, handler); }

void RegisterMenuHandler(int number, Handler handler) { Register(MenuTable(), number, handler); }

Handler ControlHandler(int number) { return Find(ControlTable(), number); }

Handler MenuHandler(int number) { return Find(MenuTable(), number); }

void DispatchNumber(int number)
{
    // Looked up one after the other, not both up front: a control handler may
    // register or remove handlers (a window it opens or closes).
    if (const Handler control = ControlHandler(number)) control();
    if (const Handler menu = MenuHandler(number)) menu();
}

bool IsLeftClick()
{
    return ui::CurrentEvent().code == ui::ControlEvent && ui::EventDetail() == ui::ClickDetail;
}

void ClearHandlers()
{
    ControlTable().clear();
    MenuTable().clear();
}

}  // namespace app
