// The application-wide filter that turns the user's keys, focus changes, mouse
// clicks and drops into queued events. It decides nothing else: the program's
// handlers run after WaitEvent() has returned.
#include "ui/internal/combo_choice.h"
#include "ui/internal/file_urls.h"
#include "ui/internal/window_exposure.h"
#include "ui/internal/window_registry.h"
#include "ui/menus.h"
#include "ui/windows.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>

namespace ui::detail {

bool gQuietFocus = false;
int gKeyboardPopupList = -1;

void ReleaseFocusFrom(QWidget* widget)
{
    if (!widget) return;
    auto* window = dynamic_cast<WindowWidget*>(widget->window());
    if (!window) return;
    QWidget* focus = window->focusWidget();
    if (!focus || (focus != widget && !widget->isAncestorOf(focus))) return;
    // A control that goes away leaves the focus with its window, as the
    // program would expect, instead of Qt handing it to the next control.
    gQuietFocus = true;
    window->content()->setFocus(Qt::OtherFocusReason);
    if (window->focusWidget() == focus) focus->clearFocus();
    gQuietFocus = false;
}

bool IsPushButton(const ControlRec* rec)
{
    return rec && rec->widget && (rec->kind == ControlKind::Button || rec->kind == ControlKind::PictureButton);
}

namespace {

// Mouse state of the list or picture the left button went down on.
struct PressState {
    QPointer<QObject> target;
    QPoint pos;
    bool onRow = false;
    bool dragStarted = false;
    bool afterDoubleClick = false;
};

int KeyCombination(const QKeyEvent* event)
{
    int key = event->key();
    if (key == Qt::Key_Enter) key = Qt::Key_Return;
    if (key == Qt::Key_Backtab) key = Qt::Key_Tab;
    const Qt::KeyboardModifiers mods = event->modifiers();
    int combination = key;
    if (mods & Qt::ShiftModifier) combination |= KeyShift;
    if (mods & Qt::ControlModifier) combination |= KeyCtrl;
    if (mods & Qt::AltModifier) combination |= KeyAlt;
    return combination;
}

// Files from other programs, local only; never our own rows dragged back in.
bool AcceptableDrop(const QDropEvent* event, const ControlRec& rec)
{
    if (event->source() != nullptr) return false;
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasUrls() || data->urls().isEmpty()) return false;
    for (const QUrl& url : data->urls())
        if (!url.isLocalFile()) return false;
    if (!WindowEnabled(rec.window)) return false;
    return (event->possibleActions() & (Qt::CopyAction | Qt::LinkAction)) != 0;
}

// The button Return presses in `window`: its default button that the user
// can see and use (the export window has one on each tab), nullptr for none.
QPushButton* DefaultButtonOf(int window)
{
    for (auto& [number, rec] : Reg().controls) {
        if (rec.window != window || !IsPushButton(&rec)) continue;
        auto* button = static_cast<QPushButton*>(rec.widget.data());
        if (button->isDefault() && button->isVisible() && button->isEnabled()) return button;
    }
    return nullptr;
}

// A multi-line field that the user can type in keeps Return for its new line.
bool TakesReturnItself(const ControlRec* focused)
{
    if (!focused || focused->kind != ControlKind::Editor || !focused->widget) return false;
    return !static_cast<QPlainTextEdit*>(focused->widget.data())->isReadOnly();
}

Qt::DropAction SafeAction(const QDropEvent* event)
{
    // Never Move: the source program would delete its files.
    return (event->possibleActions() & Qt::CopyAction) ? Qt::CopyAction : Qt::LinkAction;
}

class LayerFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: return Key(watched, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
        case QEvent::FocusOut: Focus(watched, static_cast<QFocusEvent*>(event)); return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return Mouse(watched, static_cast<QMouseEvent*>(event));
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return Drop(watched, static_cast<QDropEvent*>(event));
        case QEvent::Show:
        case QEvent::Hide: NoteShowOrHide(watched, event); return false;
        default: return false;
        }
    }

private:
    // Bound keys beat the focused field or list: the override keeps Qt's own
    // shortcuts and the widget's key handling away, then the press is queued.
    static bool Key(QObject* watched, QKeyEvent* event)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || QApplication::activePopupWidget()) return false;
        const int window = WindowOfWidget(widget);
        if (window < 0 || window != ActiveWindow()) return false;
        if (ComboChoiceKey(widget, event)) return true;
        const int combination = KeyCombination(event);
        const int number = BoundNumber(window, combination);
        if (number < 0) return event->type() == QEvent::KeyPress && UnboundKey(window, combination, event);
        event->accept();
        if (event->type() == QEvent::KeyPress) Queue(Event{MenuEvent, window, number, NoDetail, 0, {}});
        return true;
    }

    // Keys the desktop gives a meaning in every window, unless the window
    // binds them: Return presses a button, the Menu key and Shift+F10 ask a
    // list for its popup menu, F10 opens the menu bar. True when the key was used.
    static bool UnboundKey(int window, int combination, QKeyEvent* event)
    {
        ControlRec* focused = ControlOfWidget(QApplication::focusWidget());
        if (focused && focused->window != window) focused = nullptr;
        if (combination == Qt::Key_Return) return PressButton(window, focused, event);
        if (combination == Qt::Key_Menu || combination == (KeyShift | Qt::Key_F10)) return AskForPopup(focused, event);
        if (combination == Qt::Key_F10) return OpenMenuBar(window, event);
        return false;
    }

    // F10 opens the window's first menu, from where the arrow keys reach the
    // others, as on the rest of the desktop.
    static bool OpenMenuBar(int window, QKeyEvent* event)
    {
        const WindowWidget* w = FindWindowWidget(window);
        QMenuBar* bar = w ? w->menuBar() : nullptr;
        if (!bar || !bar->isVisible()) return false;
        for (QAction* action : bar->actions()) {
            if (!action->menu() || !action->isVisible() || !action->isEnabled()) continue;
            event->accept();
            bar->setActiveAction(action);
            return true;
        }
        return false;
    }

    // Return presses the focused button, else the window's default button;
    // a multi-line field keeps it for a new line.
    static bool PressButton(int window, const ControlRec* focused, QKeyEvent* event)
    {
        if (TakesReturnItself(focused)) return false;
        QPushButton* button = nullptr;
        if (IsPushButton(focused)) {
            button = static_cast<QPushButton*>(focused->widget.data());
        } else {
            button = DefaultButtonOf(window);
        }
        if (!button) return false;
        event->accept();
        button->click();
        return true;
    }

    // A popup asked for from the keyboard opens at the list's current row
    // (ShowPopupMenu), and the program hears a right click on the list.
    static bool AskForPopup(const ControlRec* focused, QKeyEvent* event)
    {
        if (!focused || focused->kind != ControlKind::List) return false;
        event->accept();
        gKeyboardPopupList = focused->number;
        Queue(Event{ControlEvent, focused->window, focused->number, RightClickDetail, 0, {}});
        return true;
    }

    static void Focus(QObject* watched, QFocusEvent* event)
    {
        if (gQuietFocus || event->reason() == Qt::PopupFocusReason) return;
        ControlRec* rec = ControlOfWidget(watched);
        if (!rec || rec->widget != watched) return;
        if (rec->kind != ControlKind::TextField && rec->kind != ControlKind::Editor) return;
        Queue(Event{ControlEvent,
                    rec->window,
                    rec->number,
                    event->type() == QEvent::FocusIn ? FocusDetail : FocusLostDetail,
                    0,
                    {}});
    }

    bool Mouse(QObject* watched, QMouseEvent* event)
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget) return false;
        if (event->type() == QEvent::MouseMove) {
            const int window = WindowOfWidget(widget);
            if (WindowRec* rec = FindWindow(window); rec && rec->trackMouse)
                QueueOnce(Event{OtherEvent, window, -1, NoDetail, 0, {}});
        }
        ControlRec* rec = ControlOfWidget(watched);
        // The filter hears the mouse before Qt drops it for a disabled
        // control: a greyed window behind its dialog takes no clicks.
        if (!rec || !widget->isEnabled()) return false;
        if (rec->kind == ControlKind::Picture && rec->widget == watched) return Picture(*rec, event);
        if (rec->kind == ControlKind::List) {
            auto* list = static_cast<QTreeWidget*>(rec->widget.data());
            if (watched == list->viewport()) return List(*rec, list, event);
        }
        return false;
    }

    // A left double click on a picture or list: reported at once, and the
    // release that ends it is no click of its own.
    void DoubleClick(const Event& base, QWidget* target, QMouseEvent* event)
    {
        if (event->button() != Qt::LeftButton) return;
        Event e = base;
        e.detail = DoubleClickDetail;
        Queue(e);
        press_.target = target;
        press_.afterDoubleClick = true;
    }

    // The release that completes a click on a picture or list: a left click,
    // or a right click that asks for a popup at the mouse.
    static void Release(const Event& base, QMouseEvent* event)
    {
        Event e = base;
        if (event->button() == Qt::LeftButton) {
            Queue(e);
        } else if (event->button() == Qt::RightButton) {
            e.detail = RightClickDetail;
            gKeyboardPopupList = -1;
            Queue(e);
        }
    }

    bool Picture(const ControlRec& rec, QMouseEvent* event)
    {
        const Event base{ControlEvent, rec.window, rec.number, ClickDetail, 0, {}};
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            press_ = PressState{};
            press_.target = rec.widget.data();
            break;
        case QEvent::MouseButtonDblClick: DoubleClick(base, rec.widget.data(), event); break;
        case QEvent::MouseButtonRelease: {
            const bool same = press_.target == rec.widget.data() && !press_.afterDoubleClick;
            press_ = PressState{};
            if (same && rec.widget->rect().contains(event->position().toPoint())) Release(base, event);
            break;
        }
        default: break;
        }
        return false;
    }

    bool List(const ControlRec& rec, QTreeWidget* list, QMouseEvent* event)
    {
        const QPoint pos = event->position().toPoint();
        const Event base{ControlEvent, rec.window, rec.number, ClickDetail, 0, {}};
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            press_ = PressState{};
            press_.target = list;
            press_.pos = pos;
            QTreeWidgetItem* item = list->itemAt(pos);
            press_.onRow = item != nullptr;
            if (event->button() == Qt::RightButton && item && !item->isSelected()) {
                // A right click acts on the row under the mouse: it becomes the selection first.
                list->clearSelection();
                list->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
            return false;
        }
        case QEvent::MouseMove:
            if (!(event->buttons() & Qt::LeftButton) || press_.target != list) return false;
            if (press_.dragStarted) return true;
            if (press_.onRow && (pos - press_.pos).manhattanLength() >= QApplication::startDragDistance()) {
                // The program decides what is dragged (DragFiles); Qt's own row drag never starts.
                press_.dragStarted = true;
                Event e = base;
                e.detail = DragStartDetail;
                Queue(e);
                return true;
            }
            return false;
        case QEvent::MouseButtonDblClick: DoubleClick(base, list, event); return false;
        case QEvent::MouseButtonRelease: {
            const bool same = press_.target == list && !press_.dragStarted && !press_.afterDoubleClick;
            press_ = PressState{};
            if (same) Release(base, event);
            return false;
        }
        default: return false;
        }
    }

    static bool Drop(QObject* watched, QDropEvent* event)
    {
        ControlRec* rec = ControlOfWidget(watched);
        if (!rec || !rec->dropTarget) return false;
        QWidget* target = rec->widget;
        if (rec->kind == ControlKind::List) target = static_cast<QTreeWidget*>(rec->widget.data())->viewport();
        if (watched != target) return false;
        if (!AcceptableDrop(event, *rec)) {
            event->ignore();
            return true;
        }
        event->setDropAction(SafeAction(event));
        event->accept();
        if (event->type() == QEvent::Drop) {
            // Each file by its name's exact bytes, which need not be UTF-8.
            std::string paths;
            const QList<QUrl> urls = event->mimeData()->urls();
            for (qsizetype i = 0; i < urls.size(); ++i)
                paths += (i > 0 ? "\n" : "") + LocalFilePath(urls[i]);
            Queue(Event{ControlDropEvent, rec->window, rec->number, NoDetail, DropFilesKind, std::move(paths)});
        }
        return true;
    }

    PressState press_;
};

QPointer<LayerFilter> gFilter;

// The enabled window that a disabled window's open dialogs lead to (the
// dialog the user worked in last, through dialogs of dialogs), -1 when the
// window is enabled or has none.
int DialogInFrontOf(int window)
{
    const WindowWidget* start = FindWindowWidget(window);
    if (!start || start->isEnabled()) return -1;
    int current = window;
    for (size_t depth = 0; depth < Reg().windows.size(); ++depth) {
        int next = -1;
        long long latest = -1;
        for (const auto& [n, rec] : Reg().windows) {
            if (rec.owner != current || !rec.widget || !rec.widget->isVisible() || rec.frontAt <= latest) continue;
            next = n;
            latest = rec.frontAt;
        }
        if (next < 0) return -1;
        if (FindWindowWidget(next)->isEnabled()) return next;
        current = next;
    }
    return -1;
}

}  // namespace

void EnsureEventFilter()
{
    InstallWindowCanvas();
    if (gFilter || !qApp) return;
    gFilter = new LayerFilter;
    gFilter->setParent(qApp);
    qApp->installEventFilter(gFilter);
    // A change of the window in front wakes a loop that waits without a limit.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, gFilter, [] {
        Reg().activating = -1;
        const int window = WindowOfWidget(QApplication::activeWindow());
        // A click on a window greyed by its dialog takes the keys to the
        // dialog, which the window system keeps above it.
        if (const int dialog = DialogInFrontOf(window); dialog >= 0) {
            ActivateWindow(dialog);
            return;
        }
        NoteInFront(window);
        QueueOnce(Event{OtherEvent, window, -1, NoDetail, 0, {}});
    });
}

}  // namespace ui::detail
