// Making controls and freeing them: what every control family shares, the
// plain controls (labels, separators, frames, progress bars) and the containers
// (containers, scroll areas, panels), and the keyboard focus. The families have
// files of their own: control_buttons.cpp, control_fields.cpp,
// control_combos.cpp and control_lists.cpp; the look and place of any control
// is in control_looks.cpp, and texts, states and items in control_items.cpp.
#include "ui/controls.h"

#include "ui/internal/control_parts.h"
#include "ui/internal/text_label.h"
#include "ui/internal/window_registry.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include <algorithm>
#include <cassert>

namespace ui {
using namespace detail;

namespace detail {

ControlRec* FindControl(int number)
{
    auto& controls = Reg().controls;
    auto it = controls.find(number);
    // An entry whose widget has already been deleted counts as absent, although the entry itself
    // stays in the map.
    if (it == controls.end() || !it->second.widget) return nullptr;
    return &it->second;
}

// This climbs from the object through its parents to the first one carrying a control number, so
// an inner part of a composite widget maps to its control.
ControlRec* ControlOfWidget(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent()) {
        const QVariant v = o->property(ControlProperty);
        if (v.isValid()) {
            ControlRec* rec = FindControl(v.toInt());
            // A number whose entry now holds a different widget gives null rather than that other
            // control.
            return (rec && rec->widget == o) ? rec : nullptr;
        }
        // The climb stops at a top-level window, so nothing outside the window is reached.
        if (auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow()) return nullptr;
    }
    return nullptr;
}

// Entries and open containers of the window are dropped without deleting any widget. The
// last-control markers are reset so the next option starts a new group.
void ForgetControlsOf(int window)
{
    auto& reg = Reg();
    std::erase_if(reg.controls, [window](const auto& entry) { return entry.second.window == window; });
    std::erase_if(reg.containers, [window](const OpenedContainer& c) { return c.window == window; });
    reg.lastParent = nullptr;
    reg.lastGroup = nullptr;
    reg.lastKind = ControlKind::None;
}

QWidget* ParentFor(int window)
{
    auto& stack = Reg().containers;
    // The open container stack is searched from the top, so the innermost container of this window
    // wins. Open containers of other windows are skipped.
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (it->window == window && it->holder) return it->holder;
    WindowWidget* w = FindWindowWidget(window);
    return w ? w->content() : nullptr;
}

// This takes ownership of `widget`: it is either parented and registered, or deleted with -1
// returned.
int PlaceControl(int window, int number, ControlKind kind, QWidget* widget, int x, int y, int width, int height)
{
    if (number == AnyNumber) {
        number = Reg().nextAnyNumber++;
    } else if (Reg().controls.count(number)) {
        // A number already in use is freed first. AdmitControl has already refused numbers held by
        // another window.
        FreeControl(number);
    }
    QWidget* parent = ParentFor(window);
    if (!parent) {
        delete widget;
        return -1;
    }
    widget->setParent(parent);
    widget->setObjectName(QString::fromStdString(WidgetName(window, number)));
    // ControlOfWidget reads this property to map a widget back to its number.
    widget->setProperty(ControlProperty, number);
    // Negative sizes become 0.
    widget->setGeometry(x, y, qMax(0, width), qMax(0, height));
    if (WindowRec* w = FindWindow(window); w && w->trackMouse) {
        widget->setMouseTracking(true);
        // Child widgets are tracked too, such as the inner viewport of a list.
        for (QWidget* child : widget->findChildren<QWidget*>())
            child->setMouseTracking(true);
    }
    widget->show();

    ControlRec rec;
    rec.number = number;
    rec.window = window;
    rec.kind = kind;
    rec.widget = widget;
    Reg().controls[number] = rec;
    // WatchScrolling gets the stored map entry, not the local copy `rec`.
    if (kind == ControlKind::ScrollArea || kind == ControlKind::List) WatchScrolling(Reg().controls[number]);

    auto& reg = Reg();
    // Any control that is not an option clears the option group, so only options made one right
    // after another share a group.
    if (kind != ControlKind::Option) reg.lastGroup = nullptr;
    reg.lastParent = parent;
    reg.lastKind = kind;
    return number;
}

// Numbers are one space for all windows, so making the control would free that
// window's control behind its back; within one window a number made again
// simply replaces the old control.
int AdmitControl(int window, int number)
{
    // 1 means go on. -1 (no window) and 0 (refused) are returned by the Make functions as they
    // stand, so they make nothing.
    EnsureEventFilter();
    if (FindWindow(window) == nullptr) return -1;
    if (number == AnyNumber) return 1;
    const ControlRec* owner = FindControl(number);
    if (owner && owner->window != window) {
        // Debug builds stop here. Other builds return 0 and leave the other window's control
        // untouched.
        assert(!"control number in use by another open window");
        return 0;
    }
    return 1;
}

void ConnectClick(QAbstractButton* button, int number, int window)
{
    // clicked() comes from the user only; setChecked() by the program is silent.
    QObject::connect(button, &QAbstractButton::clicked, button, [number, window] {
        Queue(Event{ControlEvent, window, number, ClickDetail, 0, {}});
    });
}

}  // namespace detail

// --- Making controls

int MakeLabel(int window, int number, int x, int y, int width, int height, const std::string& text, unsigned flags)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* label = new TextLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    Qt::Alignment h = Qt::AlignLeft;
    if (flags & LabelCenter) h = Qt::AlignHCenter;
    // LabelRight is tested last, so it wins when both alignment flags are given.
    if (flags & LabelRight) h = Qt::AlignRight;
    label->setAlignment(h | Qt::AlignTop);
    if (flags & LabelBorder) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setText(ToQ(text));
    return PlaceControl(window, number, ControlKind::Label, label, x, y, width, height);
}

int MakeSeparator(int window, int number, int x, int y, int width, int height)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* line = new QFrame;
    // A square size gives a horizontal line.
    line->setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return PlaceControl(window, number, ControlKind::Separator, line, x, y, width, height);
}

int MakeFrame(int window, int number, int x, int y, int width, int height, const std::string& caption)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* frame = new QGroupBox(EscapeMnemonic(caption));
    int n = PlaceControl(window, number, ControlKind::Frame, frame, x, y, width, height);
    // This is done only on success, because a failed PlaceControl has deleted the frame. Lowering
    // puts it below its siblings, so controls on it stay clickable.
    if (n >= 0) frame->lower();
    return n;
}

int MakeContainer(int window, int number, int x, int y, int width, int height, unsigned flags)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* box = new QFrame;
    if (flags & ContainerBorder) box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return PlaceControl(window, number, ControlKind::Container, box, x, y, width, height);
}

int MakeScrollArea(int window, int number, int x, int y, int width, int height, int innerWidth, int innerHeight,
                   int step)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The canvas keeps its own size and is not stretched to the area. The sizes are at least 1
    // pixel.
    area->setWidgetResizable(false);
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->resize(qMax(1, innerWidth), qMax(1, innerHeight));
    area->setWidget(canvas);
    area->horizontalScrollBar()->setSingleStep(qMax(1, step));
    area->verticalScrollBar()->setSingleStep(qMax(1, step));
    return PlaceControl(window, number, ControlKind::ScrollArea, area, x, y, width, height);
}

int MakeProgressBar(int window, int number, int x, int y, int width, int height, int minimum, int maximum)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    // A maximum below the minimum becomes the minimum: 10 and 5 give the range 10..10.
    bar->setRange(minimum, qMax(minimum, maximum));
    bar->setValue(minimum);
    return PlaceControl(window, number, ControlKind::ProgressBar, bar, x, y, width, height);
}

int MakePanel(int window, int number, int x, int y, int width, int height)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* panel = new QTabWidget;
    panel->setFocusPolicy(Qt::StrongFocus);
    int n = PlaceControl(window, number, ControlKind::Panel, panel, x, y, width, height);
    // The signal is connected only when the panel exists. Otherwise it was deleted in
    // PlaceControl.
    if (n >= 0) {
        // The program's own tab changes are made under a signal blocker.
        QObject::connect(panel, &QTabWidget::currentChanged, panel, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

void OpenContainer(int control, int tab)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    QWidget* holder = nullptr;
    switch (rec->kind) {
    case ControlKind::Container: holder = rec->widget; break;
    case ControlKind::ScrollArea: holder = static_cast<QScrollArea*>(rec->widget.data())->widget(); break;
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(rec->widget.data());
        if (panel->count() == 0) return;
        // A tab outside 0..count-1, -1 included, picks the last tab. With 3 tabs, tab 7 gives
        // index 2.
        holder = panel->widget((tab < 0 || tab >= panel->count()) ? panel->count() - 1 : tab);
        break;
    }
    // For other kinds, and for a panel with no tabs, nothing is pushed. CloseContainer still pops
    // whatever entry is on top.
    default: return;
    }
    // The window is stored with the entry so that ParentFor uses it only for controls of that same
    // window.
    Reg().containers.push_back(OpenedContainer{control, rec->window, holder});
}

void CloseContainer()
{
    // Closing with no open container does nothing.
    if (!Reg().containers.empty()) Reg().containers.pop_back();
}

// --- Life and kind

bool ControlExists(int control) { return FindControl(control) != nullptr; }

void FreeControl(int control)
{
    auto& reg = Reg();
    auto it = reg.controls.find(control);
    if (it == reg.controls.end()) return;
    // The pointer is copied before the entry is erased, because the erase destroys the record it
    // came from.
    QPointer<QWidget> widget = it->second.widget;
    const ControlKind kind = it->second.kind;
    reg.controls.erase(it);
    if (widget) {
        // Everything inside a container goes with it. Only containers hold
        // controls, so freeing another control does not look at every other.
        if (kind == ControlKind::Container || kind == ControlKind::ScrollArea || kind == ControlKind::Panel) {
            // Entries whose widgets are already gone are dropped in the same pass as the freed
            // container's descendants.
            std::erase_if(reg.controls, [&widget](const auto& entry) {
                return !entry.second.widget || widget->isAncestorOf(entry.second.widget);
            });
        }
        // Open containers inside the freed widget are dropped, so ParentFor can never hand out a
        // holder that is about to be deleted.
        std::erase_if(reg.containers, [&widget](const OpenedContainer& c) {
            return !c.holder || c.holder == widget || widget->isAncestorOf(c.holder);
        });
        // A parent inside the freed widget must not steer grouping. Both markers are cleared so
        // the next option starts afresh.
        if (reg.lastParent == widget || (reg.lastParent && widget->isAncestorOf(reg.lastParent))) {
            reg.lastParent = nullptr;
            reg.lastGroup = nullptr;
        }
        // The group is forgotten only when this button is its only member.
        if (reg.lastGroup && reg.lastGroup->buttons().size() == 1 && reg.lastGroup->buttons().first() == widget)
            reg.lastGroup = nullptr;
        ReleaseFocusFrom(widget);
        // gQuietFocus is true only for the duration of the delete, so focus changes caused by the
        // deletion see it set.
        gQuietFocus = true;
        delete widget.data();
        gQuietFocus = false;
    }
}

ControlKind GetControlKind(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->kind : ControlKind::None;
}

int ControlWindow(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->window : -1;
}

// --- Focus

void SetFocus(int control)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    // A disabled window (under a progress window or a dialog) takes no focus
    // now; remember the choice so that enabling the window gives it to this
    // control rather than to the one that had it before.
    WindowRec* window = FindWindow(ControlWindow(control));
    if (window && !window->widget->isEnabled()) {
        window->savedFocus = rec->widget;
        return;
    }
    rec->widget->setFocus(Qt::OtherFocusReason);
}

void SetHomeControl(int window, int control)
{
    WindowRec* rec = FindWindow(window);
    if (!rec) return;
    const ControlRec* home = FindControl(control);
    // A control of another window, or a missing one such as -1, clears the home control.
    rec->home = home && home->window == window ? home->widget.data() : nullptr;
}

void SetTabOrder(int first, int second)
{
    const ControlRec* a = FindControl(first);
    const ControlRec* b = FindControl(second);
    // Nothing happens unless both controls exist, are distinct and share a window.
    if (a && b && a->window == b->window && a != b) QWidget::setTabOrder(a->widget, b->widget);
}

namespace {

int ControlNumberOf(QWidget* widget)
{
    // Widgets that belong to no control, and null, give -1.
    ControlRec* rec = ControlOfWidget(widget);
    return rec ? rec->number : -1;
}

}  // namespace

int FocusedControlIn(int window)
{
    WindowWidget* w = FindWindowWidget(window);
    if (!w) return -1;
    // focusWidget() names the window's focus child even while the window is not active.
    return ControlNumberOf(w->focusWidget());
}

int FocusedControl()
{
    const int window = ActiveWindow();
    // With no active window there is no focused control.
    if (window < 0) return -1;
    return FocusedControlIn(window);
}

}  // namespace ui
