// The application-wide filter that turns the user's keys, focus changes, mouse
// clicks and drops into queued events. It decides nothing else: the program's
// handlers run after WaitEvent() has returned.
#include "ui/internal/window_registry.h"
#include "ui/menus.h"
#include "ui/windows.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTreeWidget>
#include <QUrl>
#include <QWindow>

namespace ui::detail {

int BoundNumber(int window, int key);

bool gQuietFocus = false;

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
        const int number = BoundNumber(window, KeyCombination(event));
        if (number < 0) return false;
        event->accept();
        if (event->type() == QEvent::KeyPress) Queue(Event{MenuEvent, window, number, NoDetail, 0, {}});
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
        if (!rec) return false;
        if (rec->kind == ControlKind::Picture && rec->widget == watched) return Picture(*rec, event);
        if (rec->kind == ControlKind::List) {
            auto* list = static_cast<QTreeWidget*>(rec->widget.data());
            if (watched == list->viewport()) return List(*rec, list, event);
        }
        return false;
    }

    bool Picture(const ControlRec& rec, QMouseEvent* event)
    {
        const Event base{ControlEvent, rec.window, rec.number, ClickDetail, 0, {}};
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            press_ = PressState{};
            press_.target = rec.widget.data();
            break;
        case QEvent::MouseButtonDblClick:
            if (event->button() == Qt::LeftButton) {
                Event e = base;
                e.detail = DoubleClickDetail;
                Queue(e);
                press_.target = rec.widget.data();
                press_.afterDoubleClick = true;
            }
            break;
        case QEvent::MouseButtonRelease: {
            const bool same = press_.target == rec.widget.data() && !press_.afterDoubleClick;
            press_ = PressState{};
            if (!same || !rec.widget->rect().contains(event->position().toPoint())) break;
            Event e = base;
            if (event->button() == Qt::LeftButton) {
                Queue(e);
            } else if (event->button() == Qt::RightButton) {
                e.detail = RightClickDetail;
                Queue(e);
            }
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
        case QEvent::MouseButtonDblClick:
            if (event->button() == Qt::LeftButton) {
                Event e = base;
                e.detail = DoubleClickDetail;
                Queue(e);
                press_.target = list;
                press_.afterDoubleClick = true;
            }
            return false;
        case QEvent::MouseButtonRelease: {
            const bool same = press_.target == list && !press_.dragStarted && !press_.afterDoubleClick;
            press_ = PressState{};
            if (!same) return false;
            Event e = base;
            if (event->button() == Qt::LeftButton) {
                Queue(e);
            } else if (event->button() == Qt::RightButton) {
                e.detail = RightClickDetail;
                Queue(e);
            }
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
            QStringList paths;
            for (const QUrl& url : event->mimeData()->urls())
                paths << url.toLocalFile();
            Queue(Event{ControlDropEvent, rec->window, rec->number, NoDetail, DropFilesKind,
                        FromQ(paths.join(QLatin1Char('\n')))});
        }
        return true;
    }

    PressState press_;
};

QPointer<LayerFilter> gFilter;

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
        static long long stamp = 0;
        const int window = WindowOfWidget(QApplication::activeWindow());
        if (WindowRec* rec = FindWindow(window)) rec->activatedAt = ++stamp;
        QueueOnce(Event{OtherEvent, window, -1, NoDetail, 0, {}});
    });
}

}  // namespace ui::detail
