// Where the window half meets the images, fonts and drawing of the layer:
// pictures and fonts on controls, and the backing image of each window.
#include "ui/internal/qt_bridge.h"
#include "ui/internal/window_registry.h"

namespace ui::detail {

QImage ImageForControl(int image)
{
    // A deep copy: the control keeps showing its picture after the image is freed.
    return ImageAsQImage(image).copy();
}

const QFont* FontForControl(int font) { return FontObject(font); }

namespace {

QImage* CanvasOf(int window)
{
    WindowWidget* w = FindWindowWidget(window);
    if (!w) return nullptr;
    ContentWidget* content = w->content();
    if (content->canvas.isNull()) {
        content->canvas = QImage(qMax(1, content->width()), qMax(1, content->height()), QImage::Format_RGB32);
        content->canvas.fill(content->palette().color(QPalette::Window));
    }
    return &content->canvas;
}

void CanvasChanged(int window)
{
    if (WindowWidget* w = FindWindowWidget(window)) w->content()->update();
}

}  // namespace

void InstallWindowCanvas()
{
    if (!gWindowCanvas) gWindowCanvas = CanvasOf;
    if (!gWindowCanvasChanged) gWindowCanvasChanged = CanvasChanged;
}

}  // namespace ui::detail
