/*
 * Keeps numbered menus, both menu bars attached to windows and free-standing popups, together with
 * key shortcuts bound per window, and turns a chosen entry into a MenuEvent on the queue. A menu
 * bar or popup is made first; then titles, entries and separators are appended in order. Entries
 * go under the most recent title of a bar, or straight onto the bar before any title. Each entry's
 * action carries its number in a dynamic property, and the enable, text and count queries search
 * for that property. Shortcuts are only a map from window and key to a number, which the event
 * filter reads through BoundNumber.
 */
#include "ui/menus.h"

#include "ui/internal/window_registry.h"
#include "ui/test_seams.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include <map>

namespace ui {
using namespace detail;

// The key codes are Qt's own, so that a pressed key maps without a table.
static_assert(KeyEscape == Qt::Key_Escape && KeyReturn == Qt::Key_Return && KeyDelete == Qt::Key_Delete);
static_assert(KeyF(1) == Qt::Key_F1 && KeyF(5) == Qt::Key_F5 && KeyF(12) == Qt::Key_F12);
static_assert(KeyLetter('A') == Qt::Key_A && KeyLetter('Z') == Qt::Key_Z && KeyDigit(1) == Qt::Key_1);
static_assert(KeyLeft == Qt::Key_Left && KeyRight == Qt::Key_Right && KeyBackspace == Qt::Key_Backspace);
// The modifier flags are Qt's as well, so a key code combined with them is the same number as Qt's
// key and modifier value.
static_assert(KeyCtrl == Qt::ControlModifier && KeyShift == Qt::ShiftModifier && KeyAlt == Qt::AltModifier);

namespace {

inline constexpr const char* EntryProperty = "quizmoraEntry";

// One record per menu number. Either bar or popupMenu is used, as popup says; lastTitle is the
// title menu that new entries and separators of a bar go into.
struct MenuRec {
    bool popup = false;
    int window = -1;  // the menu bar's window; a popup's window of its last showing
    QPointer<QMenuBar> bar;
    QPointer<QMenu> popupMenu;
    QPointer<QMenu> lastTitle;
};

std::map<int, MenuRec>& Menus()
{
    static std::map<int, MenuRec> menus;
    return menus;
}

// Maps a window and a key code (with its modifier bits) to the number the program bound to it.
// Binding again replaces the old number.
std::map<std::pair<int, int>, int>& Shortcuts()
{
    static std::map<std::pair<int, int>, int> shortcuts;
    return shortcuts;
}

MenuRec* FindMenu(int menu)
{
    auto it = Menus().find(menu);
    if (it == Menus().end()) return nullptr;
    // Both pointers turn null once their widget has been deleted, so a record whose widget is gone
    // counts as no menu.
    if (!it->second.bar && !it->second.popupMenu) return nullptr;
    return &it->second;
}

QWidget* MenuWidget(MenuRec& rec)
{
    return rec.popup ? static_cast<QWidget*>(rec.popupMenu.data()) : static_cast<QWidget*>(rec.bar.data());
}

// Every action of the menu, its titles' entries included, in order.
QList<QAction*> AllActions(MenuRec& rec)
{
    QList<QAction*> out;
    const QList<QAction*> top = MenuWidget(rec)->actions();
    for (QAction* a : top) {
        if (QMenu* sub = a->menu()) {
            out += sub->actions();
        } else {
            out += a;
        }
    }
    return out;
}

QString EntryText(const std::string& text)
{
    // Only the part before the tab is the entry's name; the rest is the shortcut label.
    return EscapeMnemonic(text);
}

}  // namespace

namespace detail {

void ForgetMenusOf(int window)
{
    // Drops only the records of the window's menu bars, and deletes no widget here; popups stay,
    // since they belong to no window.
    std::erase_if(Menus(),
                  [window](const auto& entry) { return !entry.second.popup && entry.second.window == window; });
}

void FreeAllMenus()
{
    // The numbers are collected first because FreeMenu erases from the map, which would break a
    // loop over it.
    std::vector<int> numbers;
    for (auto& [n, rec] : Menus())
        numbers.push_back(n);
    for (int n : numbers)
        FreeMenu(n);
    Menus().clear();
}

void ForgetShortcutsOf(int window)
{
    std::erase_if(Shortcuts(), [window](const auto& entry) { return entry.first.first == window; });
}

void FreeAllShortcuts() { Shortcuts().clear(); }

// The number bound to a key pressed in `window`, -1 when none.
int BoundNumber(int window, int key)
{
    auto it = Shortcuts().find({window, key});
    return it == Shortcuts().end() ? -1 : it->second;
}

}  // namespace detail

bool MakeMenuBar(int menu, int window)
{
    WindowRec* win = FindWindow(window);
    if (!win) return false;
    // Frees whatever menu had this number before, and then the window's previous bar if it had
    // another one, so a window holds one bar at a time.
    FreeMenu(menu);
    if (win->menu >= 0 && win->menu != menu) FreeMenu(win->menu);
    auto* bar = new QMenuBar;
    // Keeps the bar inside the window rather than handing it to a platform menu bar, so menuHeight
    // and the layout can count on it.
    bar->setNativeMenuBar(false);
    bar->setObjectName(QStringLiteral("m%1").arg(menu));
    MenuRec rec;
    rec.window = window;
    rec.bar = bar;
    Menus()[menu] = rec;
    win->menu = menu;
    win->widget->attachMenuBar(bar);
    return true;
}

bool MakePopupMenu(int menu)
{
    FreeMenu(menu);
    auto* popup = new QMenu;
    popup->setObjectName(QStringLiteral("m%1").arg(menu));
    MenuRec rec;
    rec.popup = true;
    rec.popupMenu = popup;
    Menus()[menu] = rec;
    return true;
}

void AddMenuTitle(int menu, const std::string& title)
{
    MenuRec* rec = FindMenu(menu);
    if (!rec || rec->popup) return;
    rec->lastTitle = rec->bar->addMenu(EscapeMnemonic(title));
    // A new title can change the bar's height, so the window lays out its inner area again.
    if (WindowWidget* w = FindWindowWidget(rec->window)) w->menuChanged();
}

void AddMenuEntry(int menu, int entry, const std::string& text)
{
    MenuRec* rec = FindMenu(menu);
    if (!rec) return;
    QAction* action = nullptr;
    if (rec->popup) {
        action = rec->popupMenu->addAction(EntryText(text));
    } else if (rec->lastTitle) {
        action = rec->lastTitle->addAction(EntryText(text));
    } else {
        action = rec->bar->addAction(EntryText(text));
    }
    // The entry's number is stored on its action; EnableMenuEntry, MenuEntryEnabled,
    // GetMenuEntryText and CountMenuEntries find the action by it.
    action->setProperty(EntryProperty, entry);
    // No real shortcut: the bound keys send their own events (AddShortcut).
    action->setShortcut(QKeySequence());
    // The window is looked up when the entry is chosen, not when it is added: a popup then reports
    // the window of its latest showing, and a menu freed in the meantime reports window -1. The
    // action is the connection's context, so the handler goes away with the action.
    QObject::connect(action, &QAction::triggered, action, [menu, entry] {
        auto it = Menus().find(menu);
        const int window = it == Menus().end() ? -1 : it->second.window;
        Queue(Event{MenuEvent, window, entry, NoDetail, 0, {}});
    });
}

void AddMenuSeparator(int menu)
{
    MenuRec* rec = FindMenu(menu);
    if (!rec) return;
    if (rec->popup) {
        rec->popupMenu->addSeparator();
    } else if (rec->lastTitle) {
        rec->lastTitle->addSeparator();
    } else {
        rec->bar->addSeparator();
    }
}

void FreeMenu(int menu)
{
    auto it = Menus().find(menu);
    if (it == Menus().end()) return;
    // Copied before erasing, because the iterator's record dies with the erase.
    MenuRec rec = it->second;
    Menus().erase(it);
    if (rec.popup) {
        delete rec.popupMenu.data();
        return;
    }
    // A bar that its window still holds is detached through the window; otherwise the bar is
    // deleted here.
    if (WindowRec* win = FindWindow(rec.window); win && win->menu == menu) {
        win->menu = -1;
        win->widget->attachMenuBar(nullptr);
    } else {
        delete rec.bar.data();
    }
}

bool MenuExists(int menu) { return FindMenu(menu) != nullptr; }

void EnableMenuEntry(int menu, int entry, bool enabled)
{
    MenuRec* rec = FindMenu(menu);
    if (!rec) return;
    for (QAction* a : AllActions(*rec))
        if (a->property(EntryProperty).isValid() && a->property(EntryProperty).toInt() == entry) a->setEnabled(enabled);
}

bool MenuEntryEnabled(int menu, int entry)
{
    MenuRec* rec = FindMenu(menu);
    if (!rec) return false;
    for (QAction* a : AllActions(*rec))
        if (a->property(EntryProperty).isValid() && a->property(EntryProperty).toInt() == entry) return a->isEnabled();
    return false;
}

std::string GetMenuEntryText(int menu, int entry)
{
    MenuRec* rec = FindMenu(menu);
    if (!rec) return {};
    for (QAction* a : AllActions(*rec))
        if (a->property(EntryProperty).isValid() && a->property(EntryProperty).toInt() == entry)
            return UnescapeMnemonic(a->text());
    return {};
}

int CountMenuEntries(int menu)
{
    MenuRec* rec = FindMenu(menu);
    if (!rec) return 0;
    int count = 0;
    for (QAction* a : AllActions(*rec))
        if (a->property(EntryProperty).isValid()) ++count;
    return count;
}

namespace {

// Where a popup opens: at the mouse; when the keyboard asked a list for it,
// at the list's current row, or at the list's top when that row is out of
// sight or there is none.
QPoint PopupPlace()
{
    // The request is read and cleared at once, so a keyboard request that no popup used cannot
    // move a later popup.
    const int list = gKeyboardPopupList;
    gKeyboardPopupList = -1;
    const Event& asked = CurrentEvent();
    const ControlRec* rec = FindControl(list);
    // The row is used only while the current event is that list's right click; any other case
    // opens at the mouse.
    if (!rec || rec->kind != ControlKind::List || !rec->widget || asked.code != ControlEvent || asked.number != list ||
        asked.detail != RightClickDetail)
        return QCursor::pos();
    auto* tree = static_cast<QTreeWidget*>(rec->widget.data());
    QWidget* view = tree->viewport();
    QPoint at(0, 0);
    // GetState is the list's current row. If there is no item at that index, or the row is out of
    // sight, the point stays at the top left of the viewport. Otherwise it sits just below the
    // row, and its x is never less than 0.
    if (QTreeWidgetItem* item = tree->topLevelItem(GetState(list))) {
        const QRect row = tree->visualItemRect(item);
        if (row.intersects(view->rect())) at = QPoint(qMax(0, row.left()), row.bottom() + 1);
    }
    return view->mapToGlobal(at);
}

}  // namespace

void ShowPopupMenu(int menu, int window)
{
    MenuRec* rec = FindMenu(menu);
    if (!rec || !rec->popup) return;
    // Stored before showing, so the entries' triggered handlers queue events for this window.
    rec->window = window;
    const QPoint place = PopupPlace();
    // In test mode no menu is shown: the position is recorded, and a scripted choice of 0 or more
    // is queued as if that entry had been picked.
    if (InTestMode()) {
        RecordPopup(menu, place.x(), place.y());
        const int choice = TakePopupChoice();
        if (choice >= 0) Queue(Event{MenuEvent, window, choice, NoDetail, 0, {}});
        return;
    }
    QPointer<QMenu> popup = rec->popupMenu;
    // exec runs until the popup closes; a chosen entry reaches the program through the queued
    // MenuEvent, not through a return value.
    popup->exec(place);
}

void AddShortcut(int window, int key, int number)
{
    // Shortcuts of an unknown window are ignored.
    if (!FindWindow(window)) return;
    // The application's event filter is what matches pressed keys to shortcuts, so it must exist
    // before a key can be bound.
    EnsureEventFilter();
    // Only the key part under the mask is replaced; the bits above it are kept. A combination with
    // keypad Enter is therefore stored and matched as the same combination with Return.
    if ((key & 0x01FFFFFF) == 0x01000005) key = (key & ~0x01FFFFFF) | KeyReturn;  // keypad Enter is Return
    Shortcuts()[{window, key}] = number;
}

void RemoveShortcut(int window, int key) { Shortcuts().erase({window, key}); }

int ShortcutNumber(int window, int key) { return BoundNumber(window, key); }

}  // namespace ui
