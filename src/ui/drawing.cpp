/*
 * Draws text, lines, boxes and images onto the QImage that a DrawTarget names: either a numbered
 * image or a window's canvas reached through the gWindowCanvas hook. Pixel writes go through
 * FillCanvasBox and SetCanvasPixel with the caller's mode flags, except for DrawText, which paints
 * its glyphs with a QPainter. Drawing on a window target ends with Changed, which reports that
 * window through gWindowCanvasChanged.
 */
#include "ui/drawing.h"

#include "ui/fonts.h"
#include "ui/internal/qt_bridge.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace ui {

// Either hook may be empty. With no canvas hook, window targets draw nothing. With no change hook,
// changes go unreported.
std::function<QImage*(int window)> gWindowCanvas;
std::function<void(int window)> gWindowCanvasChanged;

namespace {

QImage* Canvas(DrawTarget target)
{
    if (!target.window) return ImageObject(target.number);
    return gWindowCanvas ? gWindowCanvas(target.number) : nullptr;
}

void Changed(DrawTarget target)
{
    if (target.window && gWindowCanvasChanged) gWindowCanvasChanged(target.number);
}

}  // namespace

int DrawText(DrawTarget target, int x, int y, const std::string& text, int font, uint32_t front, uint32_t back,
             int mode)
{
    QFont* f = FontObject(font);
    // An unknown font draws nothing and returns x.
    if (f == nullptr) return x;
    const QFontMetrics metrics(*f);
    const QString qtext = QString::fromStdString(text);
    const int width = metrics.horizontalAdvance(qtext);
    QImage* canvas = Canvas(target);
    // Even without a canvas the measured width is returned, and empty text measures 0.
    if (canvas == nullptr || text.empty()) return x + width;

    // The back box is exactly the text's width and one LineHeight high.
    if ((mode & DrawTransparent) == 0) FillCanvasBox(*canvas, x, y, width, LineHeight(font), back, mode);
    // Text is laid out at the same pixel density as it is measured.
    if (canvas->dotsPerMeterX() != 3780 || canvas->dotsPerMeterY() != 3780) {
        // Both axes are set to the same density whenever either one differs.
        canvas->setDotsPerMeterX(3780);
        canvas->setDotsPerMeterY(3780);
    }
    // With DrawAlphaBlend a front alpha of 0 skips the painter, but Changed is still called.
    const int alpha = (mode & DrawAlphaBlend) != 0 ? Alpha(front) : 255;
    if (alpha > 0) {
        QPainter painter(canvas);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setFont(*f);
        painter.setPen(QColor(Red(front), Green(front), Blue(front), alpha));
        // QPainter takes the baseline, so the ascent is added to the top y.
        painter.drawText(x, y + metrics.ascent(), qtext);
    }
    Changed(target);
    return x + width;
}

void DrawLine(DrawTarget target, int x1, int y1, int x2, int y2, uint32_t colour, int mode)
{
    QImage* canvas = Canvas(target);
    if (canvas == nullptr) return;
    // Bresenham: every pixel of the line once, both ends included.
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // Example (0,0) to (3,1): dx 3, dy -1, error 2; the pixels are (0,0), (1,0), (2,1), (3,1).
    int error = dx + dy;
    for (;;) {
        SetCanvasPixel(*canvas, x1, y1, colour, mode);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            error += dx;
            y1 += sy;
        }
    }
    Changed(target);
}

void DrawBox(DrawTarget target, int x, int y, int width, int height, uint32_t colour, bool filled, int mode)
{
    QImage* canvas = Canvas(target);
    if (canvas == nullptr || width <= 0 || height <= 0) return;
    // When the box is 2 pixels wide or high or less, its outline covers every pixel, so it is
    // filled, and the sides of height - 2 never go to 0 or below.
    if (filled || width <= 2 || height <= 2) {
        FillCanvasBox(*canvas, x, y, width, height, colour, mode);
    } else {
        FillCanvasBox(*canvas, x, y, width, 1, colour, mode);
        FillCanvasBox(*canvas, x, y + height - 1, width, 1, colour, mode);
        // The sides leave out the top and bottom rows, so no corner is drawn twice, which would
        // blend it twice under DrawAlphaBlend.
        FillCanvasBox(*canvas, x, y + 1, 1, height - 2, colour, mode);
        FillCanvasBox(*canvas, x + width - 1, y + 1, 1, height - 2, colour, mode);
    }
    Changed(target);
}

void DrawPicture(DrawTarget target, int image, int x, int y, int width, int height)
{
    const QImage* stored = ImageObject(image);
    QImage* canvas = Canvas(target);
    if (stored == nullptr || canvas == nullptr) return;
    // A shared copy: drawing an image onto itself reads the old pixels.
    QImage picture = *stored;
    if (width > 0 && height > 0 && (width != picture.width() || height != picture.height())) {
        // Only an ARGB32 source keeps its alpha after scaling; any other format becomes RGB32.
        const bool alpha = picture.format() == QImage::Format_ARGB32;
        picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // 64-bit sums keep x + width from overflowing; the loops then cover only the part inside the
    // canvas.
    const int x1 = std::min<int64_t>(int64_t{x} + picture.width(), canvas->width());
    const int y1 = std::min<int64_t>(int64_t{y} + picture.height(), canvas->height());
    for (int yy = y0; yy < y1; ++yy) {
        // Rows and columns of the picture are offset by y and x, so a negative x or y skips its
        // clipped part.
        const auto* source = reinterpret_cast<const uint32_t*>(picture.constScanLine(yy - y));
        for (int xx = x0; xx < x1; ++xx) {
            const uint32_t argb = source[xx - x];
            // Back to the program's colour order for SetCanvasPixel.
            const uint32_t colour = (argb & 0xFF00FF00u) | ((argb & 0xFF) << 16) | ((argb >> 16) & 0xFF);
            // Blending is always used; RGB32 pixels carry full alpha, so they cover the target.
            SetCanvasPixel(*canvas, xx, yy, colour, DrawAlphaBlend);
        }
    }
    Changed(target);
}

}  // namespace ui
