// Making controls, freeing them, and their look, place and focus.
// Texts, states and items are in control_items.cpp.
#include "ui/controls.h"

#include "ui/internal/text_field.h"
#include "ui/internal/text_label.h"
#include "ui/internal/window_registry.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <algorithm>
#include <cassert>

namespace ui {
using namespace detail;

namespace detail {

ControlRec* FindControl(int number)
{
    auto& controls = Reg().controls;
    auto it = controls.find(number);
    if (it == controls.end() || !it->second.widget) return nullptr;
    return &it->second;
}

ControlRec* ControlOfWidget(const QObject* object)
{
    for (const QObject* o = object; o; o = o->parent()) {
        const QVariant v = o->property(ControlProperty);
        if (v.isValid()) {
            ControlRec* rec = FindControl(v.toInt());
            return (rec && rec->widget == o) ? rec : nullptr;
        }
        if (auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow()) return nullptr;
    }
    return nullptr;
}

void ForgetControlsOf(int window)
{
    auto& reg = Reg();
    std::erase_if(reg.controls, [window](const auto& entry) { return entry.second.window == window; });
    std::erase_if(reg.containers, [window](const OpenedContainer& c) { return c.window == window; });
    reg.lastParent = nullptr;
    reg.lastGroup = nullptr;
    reg.lastKind = ControlKind::None;
}

}  // namespace detail

namespace {

// The widget that new controls of `window` go into.
QWidget* ParentFor(int window)
{
    auto& stack = Reg().containers;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (it->window == window && it->holder) return it->holder;
    WindowWidget* w = FindWindowWidget(window);
    return w ? w->content() : nullptr;
}

// Claims `number` (freeing what held it) and puts `widget` in place.
int Place(int window, int number, ControlKind kind, QWidget* widget, int x, int y, int width, int height)
{
    if (number == AnyNumber) {
        number = Reg().nextAnyNumber++;
    } else if (Reg().controls.count(number)) {
        FreeControl(number);
    }
    QWidget* parent = ParentFor(window);
    if (!parent) {
        delete widget;
        return -1;
    }
    widget->setParent(parent);
    widget->setObjectName(QString::fromStdString(WidgetName(window, number)));
    widget->setProperty(ControlProperty, number);
    widget->setGeometry(x, y, qMax(0, width), qMax(0, height));
    if (WindowRec* w = FindWindow(window); w && w->trackMouse) {
        widget->setMouseTracking(true);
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
    if (kind == ControlKind::ScrollArea || kind == ControlKind::List) WatchScrolling(Reg().controls[number]);

    auto& reg = Reg();
    if (kind != ControlKind::Option) reg.lastGroup = nullptr;
    reg.lastParent = parent;
    reg.lastKind = kind;
    return number;
}

// Whether a control may be made under `number` in `window`: 1 yes, -1 the
// window is not open, 0 the number belongs to a control of another open window.
// Numbers are one space for all windows, so making the control would free that
// window's control behind its back; within one window a number made again
// simply replaces the old control.
int Admit(int window, int number)
{
    EnsureEventFilter();
    if (FindWindow(window) == nullptr) return -1;
    if (number == AnyNumber) return 1;
    const ControlRec* owner = FindControl(number);
    if (owner && owner->window != window) {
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

void ShowImageOn(ControlRec& rec, int image)
{
    rec.image = image;
    rec.picture = image >= 0 ? ImageForControl(image) : QImage();
    if (rec.kind == ControlKind::Picture) {
        auto* label = static_cast<QLabel*>(rec.widget.data());
        if (rec.picture.isNull()) {
            label->clear();
        } else {
            label->setPixmap(QPixmap::fromImage(rec.picture));
        }
    } else if (rec.kind == ControlKind::PictureButton) {
        auto* button = static_cast<QPushButton*>(rec.widget.data());
        if (rec.picture.isNull()) {
            button->setIcon(QIcon());
        } else {
            button->setIcon(QIcon(QPixmap::fromImage(rec.picture)));
            button->setIconSize(rec.picture.size());
        }
    }
}

}  // namespace

// --- Making controls

int MakeLabel(int window, int number, int x, int y, int width, int height, const std::string& text, unsigned flags)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* label = new TextLabel;
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    Qt::Alignment h = Qt::AlignLeft;
    if (flags & LabelCenter) h = Qt::AlignHCenter;
    if (flags & LabelRight) h = Qt::AlignRight;
    label->setAlignment(h | Qt::AlignTop);
    if (flags & LabelBorder) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setText(ToQ(text));
    return Place(window, number, ControlKind::Label, label, x, y, width, height);
}

int MakeSeparator(int window, int number, int x, int y, int width, int height)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* line = new QFrame;
    line->setFrameShape(width >= height ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return Place(window, number, ControlKind::Separator, line, x, y, width, height);
}

int MakeFrame(int window, int number, int x, int y, int width, int height, const std::string& caption)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* frame = new QGroupBox(EscapeMnemonic(caption));
    int n = Place(window, number, ControlKind::Frame, frame, x, y, width, height);
    if (n >= 0) frame->lower();
    return n;
}

int MakeTextField(int window, int number, int x, int y, int width, int height, const std::string& text, unsigned flags)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    QLineEdit* field = NewTextField(flags & FieldDigits);
    if (flags & FieldPassword) field->setEchoMode(QLineEdit::Password);
    if (flags & FieldReadOnly) field->setReadOnly(true);
    if (flags & FieldCenter) field->setAlignment(Qt::AlignCenter);
    SetFieldText(field, ToQ(text));
    field->setCursorPosition(0);
    int n = Place(window, number, ControlKind::TextField, field, x, y, width, height);
    if (n >= 0) {
        QObject::connect(field, &QLineEdit::textEdited, field, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

int MakeEditor(int window, int number, int x, int y, int width, int height, unsigned flags)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* editor = new QPlainTextEdit;
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    editor->setTabChangesFocus(true);
    if (flags & EditorReadOnly) editor->setReadOnly(true);
    int n = Place(window, number, ControlKind::Editor, editor, x, y, width, height);
    if (n >= 0) {
        // SetText blocks this signal, so only the user's typing arrives.
        QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

int MakeButton(int window, int number, int x, int y, int width, int height, const std::string& text, unsigned flags)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* button = new QPushButton(EscapeMnemonic(text));
    button->setAutoDefault(false);
    button->setDefault(flags & ButtonDefault);
    button->setCheckable(flags & ButtonToggle);
    button->setFocusPolicy(Qt::StrongFocus);
    int n = Place(window, number, ControlKind::Button, button, x, y, width, height);
    if (n >= 0) ConnectClick(button, n, window);
    return n;
}

int MakePictureButton(int window, int number, int x, int y, int width, int height, int image, unsigned flags)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    button->setDefault(flags & ButtonDefault);
    button->setCheckable(flags & ButtonToggle);
    button->setFocusPolicy(Qt::StrongFocus);
    int n = Place(window, number, ControlKind::PictureButton, button, x, y, width, height);
    if (n >= 0) {
        ConnectClick(button, n, window);
        ShowImageOn(*FindControl(n), image);
    }
    return n;
}

int MakePicture(int window, int number, int x, int y, int width, int height, int image)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    int n = Place(window, number, ControlKind::Picture, label, x, y, width, height);
    if (n >= 0) {
        ControlRec* rec = FindControl(n);
        ShowImageOn(*rec, image);
        if ((width <= 0 || height <= 0) && !rec->picture.isNull()) label->resize(rec->picture.size());
    }
    return n;
}

int MakeCheckBox(int window, int number, int x, int y, int width, int height, const std::string& text)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* box = new QCheckBox(EscapeMnemonic(text));
    box->setFocusPolicy(Qt::StrongFocus);
    int n = Place(window, number, ControlKind::CheckBox, box, x, y, width, height);
    if (n >= 0) ConnectClick(box, n, window);
    return n;
}

int MakeOption(int window, int number, int x, int y, int width, int height, const std::string& text)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto& reg = Reg();
    // An option right after another in the same parent joins its group.
    QPointer<QButtonGroup> group;
    if (reg.lastKind == ControlKind::Option && reg.lastParent && reg.lastParent == ParentFor(window))
        group = reg.lastGroup;
    auto* option = new QRadioButton(EscapeMnemonic(text));
    option->setAutoExclusive(false);
    option->setFocusPolicy(Qt::StrongFocus);
    int n = Place(window, number, ControlKind::Option, option, x, y, width, height);
    if (n < 0) return n;
    if (!group) group = new QButtonGroup(option->parentWidget());
    group->setExclusive(true);
    group->addButton(option);
    FindControl(n)->group = group;
    reg.lastGroup = group;
    ConnectClick(option, n, window);
    return n;
}

int MakeCombo(int window, int number, int x, int y, int width, int height)
{
    return PlaceCombo(window, number, x, y, width, height, new QComboBox);
}

namespace detail {

int PlaceCombo(int window, int number, int x, int y, int width, int height, QComboBox* combo)
{
    if (const int admitted = Admit(window, number); admitted != 1) {
        delete combo;
        return admitted;
    }
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);
    int n = Place(window, number, ControlKind::Combo, combo, x, y, width, height);
    if (n >= 0) {
        QObject::connect(combo, &QComboBox::activated, combo, [n, window] {
            if (ControlRec* rec = FindControl(n)) rec->comboIndexSet = true;
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

}  // namespace detail

int MakeList(int window, int number, int x, int y, int width, int height, const std::string& firstTitle, int firstWidth,
             unsigned flags)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* list = new QTreeWidget;
    list->setColumnCount(1);
    list->setHeaderLabels({ToQ(firstTitle)});
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSortingEnabled(false);  // the program sorts its lists itself
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode((flags & ListMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(true);  // rows dragged out start a DragStartDetail, see the event filter
    list->setDragDropMode(QAbstractItemView::DragOnly);
    list->setHeaderHidden(flags & ListNoHeader);
    list->setFocusPolicy(Qt::StrongFocus);
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setColumnWidth(0, qMax(0, firstWidth));
    if (flags & ListGridLines)
        list->setStyleSheet(QStringLiteral(
                "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"));
    // The selection stays visible when the list does not have the focus.
    QPalette pal = list->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    list->setPalette(pal);
    list->setProperty("quizmoraCheckList", bool(flags & ListCheckBoxes));
    int n = Place(window, number, ControlKind::List, list, x, y, width, height);
    if (n >= 0) {
        QObject::connect(header, &QHeaderView::sectionClicked, list, [n, window](int column) {
            Queue(Event{ListHeaderEvent, window, n, column, 0, {}});
        });
    }
    return n;
}

int MakeContainer(int window, int number, int x, int y, int width, int height, unsigned flags)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* box = new QFrame;
    if (flags & ContainerBorder) box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    return Place(window, number, ControlKind::Container, box, x, y, width, height);
}

int MakeScrollArea(int window, int number, int x, int y, int width, int height, int innerWidth, int innerHeight,
                   int step)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    auto* canvas = new QWidget;
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->resize(qMax(1, innerWidth), qMax(1, innerHeight));
    area->setWidget(canvas);
    area->horizontalScrollBar()->setSingleStep(qMax(1, step));
    area->verticalScrollBar()->setSingleStep(qMax(1, step));
    return Place(window, number, ControlKind::ScrollArea, area, x, y, width, height);
}

int MakeProgressBar(int window, int number, int x, int y, int width, int height, int minimum, int maximum)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    bar->setRange(minimum, qMax(minimum, maximum));
    bar->setValue(minimum);
    return Place(window, number, ControlKind::ProgressBar, bar, x, y, width, height);
}

int MakePanel(int window, int number, int x, int y, int width, int height)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* panel = new QTabWidget;
    panel->setFocusPolicy(Qt::StrongFocus);
    int n = Place(window, number, ControlKind::Panel, panel, x, y, width, height);
    if (n >= 0) {
        // The program's own tab changes are made under a signal blocker.
        QObject::connect(panel, &QTabWidget::currentChanged, panel, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

int MakeSpin(int window, int number, int x, int y, int width, int height, int minimum, int maximum)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* spin = new QSpinBox;
    spin->setRange(minimum, qMax(minimum, maximum));
    spin->setValue(minimum);
    spin->setFocusPolicy(Qt::StrongFocus);
    int n = Place(window, number, ControlKind::Spin, spin, x, y, width, height);
    if (n >= 0) {
        QObject::connect(spin, &QSpinBox::valueChanged, spin, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

// Room a day name needs beside its text in the calendar's header.
constexpr int CalendarHeaderMargin = 8;

int MakeCalendar(int window, int number, int x, int y, int width, int height, long long seconds)
{
    if (const int admitted = Admit(window, number); admitted != 1) return admitted;
    auto* calendar = new QCalendarWidget;
    calendar->setMinimumDate(QDate(1970, 1, 1));
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (auto* view = calendar->findChild<QTableView*>()) view->setFrameShape(QFrame::NoFrame);
    calendar->setFocusPolicy(Qt::StrongFocus);
    int n = Place(window, number, ControlKind::Calendar, calendar, x, y, width, height);
    if (n >= 0) {
        // Day names that do not fit their column would show as "..." : one
        // letter each then.
        const QFontMetrics metrics(calendar->font());
        int widest = 0;
        for (int day = 1; day <= 7; ++day)
            widest = std::max(widest, metrics.horizontalAdvance(calendar->locale().dayName(day, QLocale::ShortFormat)));
        if ((widest + CalendarHeaderMargin) * 7 > width)
            calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        SetCalendarDate(n, seconds);
        QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [n, window] {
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
        holder = panel->widget((tab < 0 || tab >= panel->count()) ? panel->count() - 1 : tab);
        break;
    }
    default: return;
    }
    Reg().containers.push_back(OpenedContainer{control, rec->window, holder});
}

void CloseContainer()
{
    if (!Reg().containers.empty()) Reg().containers.pop_back();
}

// --- Life and kind

bool ControlExists(int control) { return FindControl(control) != nullptr; }

void FreeControl(int control)
{
    auto& reg = Reg();
    auto it = reg.controls.find(control);
    if (it == reg.controls.end()) return;
    QPointer<QWidget> widget = it->second.widget;
    const ControlKind kind = it->second.kind;
    reg.controls.erase(it);
    if (widget) {
        // Everything inside a container goes with it. Only containers hold
        // controls, so freeing another control does not look at every other.
        if (kind == ControlKind::Container || kind == ControlKind::ScrollArea || kind == ControlKind::Panel) {
            std::erase_if(reg.controls, [&widget](const auto& entry) {
                return !entry.second.widget || widget->isAncestorOf(entry.second.widget);
            });
        }
        std::erase_if(reg.containers, [&widget](const OpenedContainer& c) {
            return !c.holder || c.holder == widget || widget->isAncestorOf(c.holder);
        });
        if (reg.lastParent == widget || (reg.lastParent && widget->isAncestorOf(reg.lastParent))) {
            reg.lastParent = nullptr;
            reg.lastGroup = nullptr;
        }
        if (reg.lastGroup && reg.lastGroup->buttons().size() == 1 && reg.lastGroup->buttons().first() == widget)
            reg.lastGroup = nullptr;
        ReleaseFocusFrom(widget);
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

// --- Look and place

void EnableControl(int control, bool enabled)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    if (!enabled) ReleaseFocusFrom(rec->widget);
    rec->widget->setEnabled(enabled);
}

void DisableControl(int control) { EnableControl(control, false); }

bool ControlEnabled(int control)
{
    ControlRec* rec = FindControl(control);
    return rec && !rec->widget->testAttribute(Qt::WA_ForceDisabled);
}

void HideControl(int control, bool hidden)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    if (hidden) ReleaseFocusFrom(rec->widget);
    rec->widget->setHidden(hidden);
}

void ShowControl(int control) { HideControl(control, false); }

bool ControlVisible(int control)
{
    ControlRec* rec = FindControl(control);
    return rec && !rec->widget->isHidden();
}

void ResizeControl(int control, int x, int y, int width, int height)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    const QRect g = rec->widget->geometry();
    rec->widget->setGeometry(x == Keep ? g.x() : x, y == Keep ? g.y() : y, width == Keep ? g.width() : qMax(0, width),
                             height == Keep ? g.height() : qMax(0, height));
}

int ControlX(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->widget->x() : 0;
}

int ControlY(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->widget->y() : 0;
}

int ControlWidth(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->widget->width() : 0;
}

int ControlHeight(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->widget->height() : 0;
}

void SetControlFont(int control, int font)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    const QFont* f = font >= 0 ? FontForControl(font) : nullptr;
    rec->font = f ? font : -1;
    rec->widget->setFont(f ? *f : QApplication::font(rec->widget));
}

int GetControlFont(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->font : -1;
}

namespace {

// The palette roles that carry a control's text and background colours.
void ApplyColours(ControlRec& rec)
{
    QWidget* target = rec.widget;
    if (rec.kind == ControlKind::ScrollArea) target = static_cast<QScrollArea*>(rec.widget.data())->widget();
    QPalette pal = target->palette();
    if (rec.front >= 0) {
        const QColor c = ToQColor(rec.front);
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::WindowText, c);
            pal.setColor(group, QPalette::Text, c);
            pal.setColor(group, QPalette::ButtonText, c);
        }
    }
    if (rec.back >= 0) {
        const QColor c = ToQColor(rec.back);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(group, QPalette::Window, c);
            pal.setColor(group, QPalette::Base, c);
            pal.setColor(group, QPalette::Button, c);
        }
        target->setAutoFillBackground(true);
        if (rec.kind == ControlKind::ScrollArea) {
            QScrollArea* area = static_cast<QScrollArea*>(rec.widget.data());
            QPalette vp = area->viewport()->palette();
            vp.setColor(QPalette::Window, c);
            area->viewport()->setPalette(vp);
            area->viewport()->setAutoFillBackground(true);
        }
    }
    target->setPalette(pal);
}

}  // namespace

void SetFrontColor(int control, int colour)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    rec->front = colour < 0 ? -1 : (colour & 0xFFFFFF);
    ApplyColours(*rec);
}

int GetFrontColor(int control)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return -1;
    if (rec->front >= 0) return rec->front;
    const bool textRole = rec->kind == ControlKind::TextField || rec->kind == ControlKind::Editor ||
                          rec->kind == ControlKind::List || rec->kind == ControlKind::Combo;
    return FromQColor(rec->widget->palette().color(textRole ? QPalette::Text : QPalette::WindowText));
}

void SetBackColor(int control, int colour)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    rec->back = colour < 0 ? -1 : (colour & 0xFFFFFF);
    ApplyColours(*rec);
}

int GetBackColor(int control)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return -1;
    if (rec->back >= 0) return rec->back;
    const bool baseRole =
            rec->kind == ControlKind::TextField || rec->kind == ControlKind::Editor || rec->kind == ControlKind::List;
    return FromQColor(rec->widget->palette().color(baseRole ? QPalette::Base : QPalette::Window));
}

void SetToolTip(int control, const std::string& text)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    rec->toolTip = text;
    // Tool tips guess mark-up; escaped text inside <qt> always shows literally.
    QString shown = ToQ(text).toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
    rec->widget->setToolTip(text.empty() ? QString() : QStringLiteral("<qt>%1</qt>").arg(shown));
}

std::string GetToolTip(int control)
{
    ControlRec* rec = FindControl(control);
    return rec ? rec->toolTip : std::string();
}

void SetControlImage(int control, int image)
{
    ControlRec* rec = FindControl(control);
    if (!rec || (rec->kind != ControlKind::Picture && rec->kind != ControlKind::PictureButton)) return;
    ShowImageOn(*rec, image);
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
    rec->home = home && home->window == window ? home->widget.data() : nullptr;
}

void SetTabOrder(int first, int second)
{
    const ControlRec* a = FindControl(first);
    const ControlRec* b = FindControl(second);
    if (a && b && a->window == b->window && a != b) QWidget::setTabOrder(a->widget, b->widget);
}

namespace {

int ControlNumberOf(QWidget* widget)
{
    ControlRec* rec = ControlOfWidget(widget);
    return rec ? rec->number : -1;
}

}  // namespace

int FocusedControlIn(int window)
{
    WindowWidget* w = FindWindowWidget(window);
    if (!w) return -1;
    return ControlNumberOf(w->focusWidget());
}

int FocusedControl()
{
    const int window = ActiveWindow();
    if (window < 0) return -1;
    return FocusedControlIn(window);
}

}  // namespace ui
