// Numbered windows: opening and closing them, their owner and the window in
// front, their caption, size, visibility and state; and the layer's records
// of windows and its conversions to the toolkit's texts and colours. The
// widgets behind a window are in window_widgets.cpp, its place on the screen
// in window_placement.cpp.
#include "ui/windows.h"

#include "ui/internal/window_placement.h"
#include "ui/internal/window_registry.h"
#include "ui/test_seams.h"

#include <QApplication>
#include <QCursor>
#include <QWindow>

namespace ui {
namespace detail {

Registry& Reg()
{
    static Registry registry;
    return registry;
}

WindowRec* FindWindow(int number)
{
    auto& windows = Reg().windows;
    auto it = windows.find(number);
    if (it == windows.end() || !it->second.widget) return nullptr;
    return &it->second;
}

void NoteInFront(int number)
{
    if (WindowRec* rec = FindWindow(number)) rec->frontAt = ++Reg().frontStamp;
}

void SettleNewWindows()
{
    for (auto& [n, rec] : Reg().windows)
        rec.placePending = false;
}

WindowWidget* FindWindowWidget(int number)
{
    WindowRec* rec = FindWindow(number);
    return rec ? rec->widget.data() : nullptr;
}

int WindowOfWidget(const QWidget* widget)
{
    if (!widget) return -1;
    const QWidget* top = widget->window();
    if (auto* w = dynamic_cast<const WindowWidget*>(top)) {
        if (FindWindowWidget(w->number()) == w) return w->number();
    }
    return -1;
}

QString ToQ(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string FromQ(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QColor ToQColor(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }

int FromQColor(const QColor& colour) { return colour.red() + colour.green() * 256 + colour.blue() * 65536; }

QString EscapeMnemonic(const std::string& text) { return ToQ(text).replace(QLatin1Char('&'), QLatin1String("&&")); }

std::string UnescapeMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) ++i;
        out += text[i];
    }
    return FromQ(out);
}

void CloseAllWindows()
{
    std::vector<int> numbers;
    for (auto& [n, rec] : Reg().windows)
        numbers.push_back(n);
    for (int n : numbers)
        ::ui::CloseWindow(n);
    Reg().windows.clear();
}

}  // namespace detail

using namespace detail;

namespace {

// A caption is shown as written: Qt would take "[*]" as its modified mark.
QString CaptionText(const std::string& caption)
{
    return ToQ(caption).replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
}

// An owned window is a dialog to the window system: Qt tells it the owner
// (WM_TRANSIENT_FOR on X11) only for dialog-type windows, and without it a
// click on the disabled owner raises the owner over its dialog. The type
// changes nothing else: the window stays a plain QWidget with our own keys.
Qt::WindowFlags QtFlags(unsigned flags, bool owned)
{
    Qt::WindowFlags f = owned ? Qt::Dialog : Qt::Window;
    if (flags & WindowBorderless) return f | Qt::FramelessWindowHint;
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (flags & WindowCloseBox) f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (flags & WindowMinimizeBox) f |= Qt::WindowMinimizeButtonHint;
    if (flags & WindowMaximizeBox) f |= Qt::WindowMaximizeButtonHint;
    return f;
}

// The window in front after `number` closed: its owner, or the window in front.
int NextInFront(int owner)
{
    const WindowRec* rec = FindWindow(owner);
    if (rec && rec->widget->isVisible()) return owner;
    return FrontWindow();
}

}  // namespace

bool OpenWindow(int number, int x, int y, int width, int height, const std::string& caption, unsigned flags, int owner)
{
    if (!QApplication::instance()) return false;
    EnsureEventFilter();
    if (WindowExists(number)) CloseWindow(number);

    auto* w = new WindowWidget(number, flags);
    WindowRec rec;
    rec.caption = caption;
    rec.number = number;
    rec.widget = w;
    rec.flags = flags;
    rec.owner = FindWindow(owner) ? owner : -1;
    w->setWindowFlags(QtFlags(flags, rec.owner >= 0));
    w->setWindowTitle(CaptionText(caption));
    Reg().windows[number] = rec;

    w->setInnerSize(qMax(0, width), qMax(0, height));
    if (!(flags & WindowCentered)) w->move(x, y);
    if (rec.owner >= 0) {
        // Kept above its owner through the window system, not as a Qt child:
        // disabling the owner must not disable the owned window too.
        w->winId();
        if (QWidget* o = FindWindowWidget(rec.owner); o && w->windowHandle()) {
            o->winId();
            w->windowHandle()->setTransientParent(o->windowHandle());
        }
    }
    // No control takes the focus by itself when the window comes up: the
    // program gives it where it wants it.
    w->content()->setFocus(Qt::OtherFocusReason);
    if (!(flags & WindowHidden)) ShowWindow(number);
    return true;
}

void CloseWindow(int number)
{
    auto& windows = Reg().windows;
    auto it = windows.find(number);
    if (it == windows.end()) return;
    // Owned windows go first, as the window system would take them with their owner.
    std::vector<int> owned;
    for (auto& [n, rec] : windows)
        if (rec.owner == number && n != number) owned.push_back(n);
    for (int n : owned)
        CloseWindow(n);

    it = windows.find(number);
    if (it == windows.end()) return;
    QPointer<WindowWidget> widget = it->second.widget;
    const int owner = it->second.owner;
    const bool hadFocus = widget && (QApplication::activeWindow() == widget.data() || TestActiveWindow() == number ||
                                     Reg().activating == number);
    if (Reg().activating == number) Reg().activating = -1;
    windows.erase(it);
    ForgetControlsOf(number);
    ForgetMenusOf(number);
    ForgetShortcutsOf(number);
    if (widget) {
        NoteFrame(widget);
        widget->hide();
        gQuietFocus = true;
        delete widget.data();
        gQuietFocus = false;
    }
    ForgetWindowEvents(number);
    // The keys go back to the window the closed one stood over, not to
    // whatever the window system picks.
    if (hadFocus) ActivateWindow(NextInFront(owner));
}

bool WindowExists(int number) { return FindWindow(number) != nullptr; }

int WindowOwner(int number)
{
    const WindowRec* rec = FindWindow(number);
    return rec ? rec->owner : -1;
}

int FrontWindow()
{
    const auto shows = [](const WindowRec& rec) { return rec.widget && rec.widget->isVisible(); };
    // The shown window that came to the front last among those `among` takes, -1 for none.
    const auto latestShown = [&shows](const auto& among) {
        int latest = -1;
        long long at = -1;
        for (const auto& [n, rec] : Reg().windows) {
            if (among(n, rec) && shows(rec) && rec.frontAt > at) {
                latest = n;
                at = rec.frontAt;
            }
        }
        return latest;
    };
    int current = ActiveWindow();
    if (const WindowRec* active = FindWindow(current); !active || !shows(*active))
        current = latestShown([](int, const WindowRec&) { return true; });
    // Up through the owned windows, which stand above their owners.
    for (size_t depth = 0; current >= 0 && depth < Reg().windows.size(); ++depth) {
        const int above =
                latestShown([current](int n, const WindowRec& rec) { return rec.owner == current && n != current; });
        if (above < 0) break;
        current = above;
    }
    return current;
}

void SetCloseRequest(int window, CloseRequest how, int what)
{
    WindowRec* rec = FindWindow(window);
    if (!rec) return;
    rec->closeRequest = how;
    rec->closeRequestWhat = what;
}

void SetWindowTitle(int number, const std::string& caption)
{
    WindowRec* rec = FindWindow(number);
    if (!rec) return;
    rec->caption = caption;
    rec->widget->setWindowTitle(CaptionText(caption));
}

std::string GetWindowTitle(int number)
{
    WindowRec* rec = FindWindow(number);
    return rec ? rec->caption : std::string();
}

int WindowWidth(int number)
{
    auto* w = FindWindowWidget(number);
    return w ? w->width() : 0;
}

int WindowHeight(int number, bool withMenuBar)
{
    auto* w = FindWindowWidget(number);
    if (!w) return 0;
    return withMenuBar ? w->height() : w->content()->height();
}

int MenuBarHeight(int number)
{
    auto* w = FindWindowWidget(number);
    return w ? w->menuHeight() : 0;
}

int WindowX(int number)
{
    auto* w = FindWindowWidget(number);
    return w ? w->frameGeometry().x() : 0;
}

int WindowY(int number)
{
    auto* w = FindWindowWidget(number);
    return w ? w->frameGeometry().y() : 0;
}

void MoveWindow(int number, int x, int y)
{
    auto* w = FindWindowWidget(number);
    if (!w) return;
    const QPoint p = w->frameGeometry().topLeft();
    w->move(x == Keep ? p.x() : x, y == Keep ? p.y() : y);
}

void ResizeWindow(int number, int width, int height)
{
    WindowRec* rec = FindWindow(number);
    if (!rec) return;
    WindowWidget* w = rec->widget;
    const QSize before = w->size();
    w->setInnerSize(width == Keep ? w->width() : qMax(0, width),
                    height == Keep ? w->content()->height() : qMax(0, height));
    if (!w->isVisible() || w->size() == before) return;
    if (rec->placePending) {
        PlaceWindow(w);
    } else {
        KeepOnScreen(w);
    }
}

void SetWindowMinimumSize(int number, int width, int height)
{
    if (auto* w = FindWindowWidget(number)) w->setMinimumInnerSize(qMax(0, width), qMax(0, height));
}

void ShowWindow(int number, bool visible)
{
    WindowRec* rec = FindWindow(number);
    if (!rec) return;
    WindowWidget* w = rec->widget;
    if (!visible) {
        NoteFrame(w);
        w->hide();
        return;
    }
    if (w->isVisible()) return;
    const bool first = !w->shownOnce;
    if (first) {
        PlaceWindow(w);
        rec->placePending = true;
    }
    if (!first && rec->home && rec->home->isVisibleTo(w) && rec->home->isEnabled()) {
        rec->home->setFocus(Qt::OtherFocusReason);
    }
    w->show();
    ActivateWindow(number);
}

void HideWindow(int number) { ShowWindow(number, false); }

bool WindowVisible(int number)
{
    auto* w = FindWindowWidget(number);
    return w && w->isVisible();
}

void EnableWindow(int number, bool enabled)
{
    WindowRec* rec = FindWindow(number);
    if (!rec) return;
    WindowWidget* w = rec->widget;
    if (enabled == w->isEnabled()) return;
    if (!enabled) {
        // Qt drops the focus of a disabled window, and on its next activation
        // would hand it to the first control in tab order (a search field, a
        // date field that opens a calendar). Keep it to give it back, or the
        // window's home control when it has one.
        QWidget* focus = rec->home ? rec->home.data() : w->focusWidget();
        rec->savedFocus = (focus && focus != w->content()) ? focus : nullptr;
        w->setEnabled(false);
        return;
    }
    w->setEnabled(true);
    QWidget* back = rec->savedFocus;
    rec->savedFocus = nullptr;
    if (back && back->window() == w && back->isEnabled() && back->isVisible()) {
        back->setFocus(Qt::OtherFocusReason);
    } else {
        w->content()->setFocus(Qt::OtherFocusReason);
    }
}

void DisableWindow(int number) { EnableWindow(number, false); }

bool WindowEnabled(int number)
{
    auto* w = FindWindowWidget(number);
    return w && w->isEnabled();
}

void SetWindowColor(int number, int colour)
{
    WindowRec* rec = FindWindow(number);
    if (!rec) return;
    rec->colour = colour;
    ContentWidget* content = rec->widget->content();
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, ToQColor(colour));
    content->setPalette(pal);
    content->update();
}

int ActiveWindow()
{
    const int forced = TestActiveWindow();
    if (forced != -2) return FindWindow(forced) ? forced : -1;
    return WindowOfWidget(QApplication::activeWindow());
}

void ActivateWindow(int number)
{
    auto* w = FindWindowWidget(number);
    if (!w) return;
    if (w->isMinimized()) w->showNormal();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();  // offscreen only warns
    w->activateWindow();
    NoteInFront(number);
    Reg().activating = number;
}

int WindowMouseX(int number)
{
    auto* w = FindWindowWidget(number);
    return w ? w->content()->mapFromGlobal(QCursor::pos()).x() : 0;
}

int WindowMouseY(int number)
{
    auto* w = FindWindowWidget(number);
    return w ? w->content()->mapFromGlobal(QCursor::pos()).y() : 0;
}

void TrackMouse(int number, bool on)
{
    WindowRec* rec = FindWindow(number);
    if (!rec) return;
    rec->trackMouse = on;
    // Every widget in the window must report plain movements, not only drags.
    rec->widget->setMouseTracking(on);
    for (QWidget* child : rec->widget->findChildren<QWidget*>())
        child->setMouseTracking(on);
}

}  // namespace ui
