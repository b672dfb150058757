// Placing windows on the screen for their size, and the frames the window
// system draws around them.
#include "ui/windows.h"

#include "ui/internal/window_placement.h"
#include "ui/internal/window_registry.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace ui {
using namespace detail;

namespace {

QRect AvailableArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// What the window system draws around the inner area of a shown window;
// nothing while it has not said so yet (a window just shown on X11).
QMargins FrameOf(const QWidget* w)
{
    const QRect inner = w->geometry();
    const QRect frame = w->frameGeometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The frame that a titled window is about to get: the widest of each side of
// the frames our titled windows have had. Nothing before the window system
// has framed one of them (the first window of a run on X11).
QMargins TitledFrame()
{
    for (const auto& [n, rec] : Reg().windows)
        NoteFrame(rec.widget);
    return Reg().titledFrame;
}

// Centres the frame on the screen, before the window is shown: its first
// frame on the screen is then at its place, never a move of a window just
// mapped. A window larger than the screen still shows its title bar, where the
// user can take it: the frame's top-left corner stays on the screen.
// The window is made first, and the toolkit then places its inner area. Where
// the window system has not told the frame yet (X11 tells it after the first
// map), the frame it is about to get is taken from our other titled windows.
// For the first window of a run nothing is known, and its inner area is
// centred: a frame that is mostly a title bar is then off by half the
// difference of its top and bottom, not by half its height.
void Centre(WindowWidget* w)
{
    const QRect area = AvailableArea();
    if (area.isEmpty()) return;
    w->winId();
    QMargins frame = FrameOf(w);
    const bool framed = !frame.isNull();
    if (!framed && !(w->flags() & WindowBorderless)) frame = TitledFrame();
    const QSize outer = w->size().grownBy(frame);
    const QPoint at(qMax(area.x(), area.x() + (area.width() - outer.width()) / 2),
                    qMax(area.y(), area.y() + (area.height() - outer.height()) / 2));
    w->move(framed ? at : at + QPoint(frame.left(), frame.top()));
}

// The frame a window has, or is about to get when the window system has not
// told it yet.
QMargins ExpectedFrame(WindowWidget* w)
{
    const QMargins frame = FrameOf(w);
    if (!frame.isNull() || (w->flags() & WindowBorderless)) return frame;
    return TitledFrame();
}

}  // namespace

namespace detail {

void NoteFrame(const WindowWidget* w)
{
    if (!w || !w->isVisible() || (w->flags() & WindowBorderless)) return;
    const QMargins m = FrameOf(w);
    QMargins& known = Reg().titledFrame;
    known = QMargins(qMax(known.left(), m.left()), qMax(known.top(), m.top()), qMax(known.right(), m.right()),
                     qMax(known.bottom(), m.bottom()));
}

void KeepOnScreen(WindowWidget* w)
{
    const QRect area = AvailableArea();
    if (area.isEmpty()) return;
    w->winId();
    const QMargins frame = ExpectedFrame(w);
    const QPoint inner = w->pos();
    const bool framed = !FrameOf(w).isNull();
    // Before the window system frames the window, pos() is its inner area.
    const QPoint outer = framed ? w->frameGeometry().topLeft() : inner - QPoint(frame.left(), frame.top());
    const QSize size = w->size().grownBy(frame);
    const ScreenRect kept = KeptInArea({outer.x(), outer.y(), size.width(), size.height()},
                                       {area.x(), area.y(), area.width(), area.height()});
    if (kept.x == outer.x() && kept.y == outer.y()) return;
    const QPoint to(kept.x, kept.y);
    w->move(framed ? to : to + QPoint(frame.left(), frame.top()));
}

void PlaceWindow(WindowWidget* w)
{
    if (w->flags() & WindowCentered) {
        Centre(w);
    } else {
        KeepOnScreen(w);
    }
}

}  // namespace detail

ScreenRect KeptInArea(ScreenRect frame, ScreenRect area)
{
    const auto keep = [](int at, int size, int areaAt, int areaSize) {
        return std::max(areaAt, std::min(at, areaAt + areaSize - size));
    };
    return {keep(frame.x, frame.width, area.x, area.width), keep(frame.y, frame.height, area.y, area.height),
            frame.width, frame.height};
}

int LargestInnerWidth()
{
    const QMargins frame = TitledFrame();
    return qMax(0, AvailableArea().width() - frame.left() - frame.right());
}

int LargestInnerHeight()
{
    const QMargins frame = TitledFrame();
    return qMax(0, AvailableArea().height() - frame.top() - frame.bottom());
}

}  // namespace ui
