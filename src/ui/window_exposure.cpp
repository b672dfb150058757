// A window's first moments on the screen, and one window taking another's
// place.
//
// A window manager that frames windows maps a new window some milliseconds
// after the program asked for it, and the toolkit draws the window only when
// the window system reports it exposed. Hiding the window it replaces at once
// leaves the screen without a window of the program for that time, and until
// the first drawing arrives the new window shows whatever the window system
// puts there: black, as X11 leaves a window whose background is none.
//
// So a window is drawn in full as the program shows it, and on X11 that
// drawing becomes the window's background: the window system paints it the
// moment it maps the window. Once the window is exposed the background goes
// back to none (the toolkit's choice, so that a resize does not paint the old
// picture first). And a window that replaces another is shown first; the
// other is hidden when the new one has been exposed, or when the window
// system has not exposed it within a second.
#include "ui/windows.h"

#include "ui/internal/window_exposure.h"
#include "ui/internal/window_registry.h"
#include "ui/test_seams.h"

#include <QtGui/qguiapplication_platform.h>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSysInfo>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>

namespace ui {
namespace detail {
namespace {

// How long a replacement waits for the window system to show the new window.
constexpr int ProgramExposureWaitMs = 1000;
int gExposureWaitMs = ProgramExposureWaitMs;
// Windows whose exposure test mode keeps from being noticed.
std::set<int> gWithheld;
// The wait for an exposure, woken by each exposure.
QEventLoop* gExposureLoop = nullptr;

xcb_connection_t* X11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The depth of `window` when its pixels are laid out as the words of a
// QImage::Format_RGB32 (32 bits a pixel, 8 bits each of red, green and blue
// from the top, in this machine's byte order), else 0. Every common X11
// display is so; on another the window keeps the toolkit's background.
uint8_t Rgb32Depth(xcb_connection_t* c, xcb_window_t window)
{
    const auto geometryCookie = xcb_get_geometry(c, window);
    const auto attributesCookie = xcb_get_window_attributes(c, window);
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, geometryCookie, nullptr), &std::free);
    const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(c, attributesCookie, nullptr), &std::free);
    if (!geometry || !attributes) return 0;
    const xcb_setup_t* setup = xcb_get_setup(c);
    const uint8_t ownOrder =
            QSysInfo::ByteOrder == QSysInfo::LittleEndian ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != ownOrder) return 0;
    bool wordPerPixel = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == geometry->depth) wordPerPixel = f.data->bits_per_pixel == 32;
    if (!wordPerPixel) return 0;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id != attributes->visual) continue;
                const bool rgb =
                        v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u && v.data->blue_mask == 0xFFu;
                return rgb ? geometry->depth : 0;
            }
        }
    }
    return 0;
}

// Makes `frame` the background of `window`; false when the display's pixels
// are laid out otherwise.
bool SetBackground(xcb_connection_t* c, xcb_window_t window, const QImage& frame)
{
    const uint8_t depth = Rgb32Depth(c, window);
    if (depth == 0 || frame.isNull()) return false;
    const auto width = static_cast<uint16_t>(frame.width());
    const auto height = static_cast<uint16_t>(frame.height());
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, depth, pixmap, window, width, height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // A request carries at most the server's maximum length (in 4-byte units).
    const auto stride = static_cast<uint32_t>(frame.bytesPerLine());
    const uint32_t room = xcb_get_maximum_request_length(c) * 4u - 64u;
    const int rowsPerRequest = static_cast<int>(std::max<uint32_t>(1u, room / stride));
    for (int y = 0; y < frame.height(); y += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, frame.height() - y);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, static_cast<uint16_t>(rows), 0,
                      static_cast<int16_t>(y), 0, depth, stride * static_cast<uint32_t>(rows), frame.constScanLine(y));
    }
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXMAP, &pixmap);
    xcb_free_gc(c, gc);
    // The window keeps the pixmap for as long as it is its background.
    xcb_free_pixmap(c, pixmap);
    return true;
}

// The window as the toolkit will draw it: its background, menu bar, controls
// and drawing.
QImage FirstFrame(QWidget* w)
{
    const qreal ratio = w->devicePixelRatioF();
    QImage frame(w->size() * ratio, QImage::Format_RGB32);
    if (frame.isNull()) return frame;
    frame.setDevicePixelRatio(ratio);
    frame.fill(w->palette().color(QPalette::Window));
    w->render(&frame);
    return frame;
}

// The first frame and the exposure of one top-level window, from its show:
// notes when the window system exposes it, gives the window system its
// background back then, and wakes the wait of a replacement.
class ExposureWatch : public QObject {
public:
    explicit ExposureWatch(QWidget* w) : QObject(w), widget_(w)
    {
        setObjectName(QString::fromLatin1(Name));
        w->windowHandle()->installEventFilter(this);
    }
    static constexpr const char* Name = "quizmoraExposure";

    bool exposed = false;

    void Prepare()
    {
        exposed = false;
        if (xcb_connection_t* c = X11Connection())
            drawnBackground_ = SetBackground(c, static_cast<xcb_window_t>(widget_->winId()), FirstFrame(widget_));
    }

    void Hidden()
    {
        exposed = false;
        ClearBackground();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Expose) return QObject::eventFilter(watched, event);
        const bool shown = static_cast<QWindow*>(watched)->isExposed();
        if (shown && gWithheld.contains(WindowOfWidget(widget_))) return QObject::eventFilter(watched, event);
        exposed = shown;
        if (shown) {
            ClearBackground();
            if (gExposureLoop) gExposureLoop->quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The window system paints the background only as it maps the window or
    // a part of it comes into view; from the first exposure on the toolkit
    // draws every part, over the background it gives (none).
    void ClearBackground()
    {
        if (!drawnBackground_) return;
        drawnBackground_ = false;
        if (xcb_connection_t* c = X11Connection()) {
            const uint32_t none = XCB_BACK_PIXMAP_NONE;
            xcb_change_window_attributes(c, static_cast<xcb_window_t>(widget_->winId()), XCB_CW_BACK_PIXMAP, &none);
            xcb_flush(c);
        }
    }

    QWidget* widget_;
    bool drawnBackground_ = false;
};

ExposureWatch* WatchOf(const QWidget* w)
{
    return w ? w->findChild<ExposureWatch*>(QString::fromLatin1(ExposureWatch::Name), Qt::FindDirectChildrenOnly)
             : nullptr;
}

// Lets the toolkit run, user input left waiting, until the window system has
// exposed `w` or the wait's time is up.
void AwaitExposure(WindowWidget* w)
{
    const QPointer<WindowWidget> window(w);
    const QDeadlineTimer deadline(gExposureWaitMs);
    QEventLoop* const outer = gExposureLoop;
    const auto exposed = [&window] {
        const ExposureWatch* watch = WatchOf(window);
        return watch && watch->exposed;
    };
    while (window && window->isVisible() && !exposed() && !deadline.hasExpired()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        gExposureLoop = &loop;
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        gExposureLoop = outer;
    }
}

// Hides `number` and the shown windows it owns, but not `keep`.
void HideWithOwned(int number, int keep)
{
    std::vector<int> owned;
    for (const auto& [n, rec] : Reg().windows)
        if (rec.owner == number && n != number && n != keep) owned.push_back(n);
    for (int n : owned)
        HideWithOwned(n, keep);
    if (number != keep) HideWindow(number);
}

}  // namespace

void NoteShowOrHide(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow() || event->spontaneous()) return;
    // Popups and tool tips are left to the toolkit: they are small, the window
    // manager does not frame them, and the toolkit draws them at once.
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return;
    ExposureWatch* watch = WatchOf(w);
    if (event->type() == QEvent::Hide) {
        if (watch) watch->Hidden();
        return;
    }
    if (!watch && w->windowHandle()) watch = new ExposureWatch(w);
    if (watch) watch->Prepare();
}

void ResetExposureForTest()
{
    gWithheld.clear();
    gExposureWaitMs = ProgramExposureWaitMs;
}

}  // namespace detail

using namespace detail;

void ReplaceWindow(int leaving, int coming)
{
    // Only a window on the screen can leave it. No window (-1), or one that
    // is hidden already, hides nothing: least of all every window without an
    // owner, which is what "the windows that -1 owns" would be.
    const bool leaves = leaving != coming && WindowVisible(leaving);
    ShowWindow(coming);
    if (!leaves) return;
    if (WindowWidget* w = FindWindowWidget(coming)) AwaitExposure(w);
    HideWithOwned(leaving, coming);
}

void WithholdExposureForTest(int window) { gWithheld.insert(window); }

void SetExposureWaitForTest(int ms) { gExposureWaitMs = ms; }

}  // namespace ui
