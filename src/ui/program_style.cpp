#include "ui/internal/program_style.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComplex>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace ui::detail {

namespace {

// Rows of one band: the engine keeps a fill of fewer than 96 rows on the
// thread that paints.
constexpr int BandRows = 64;

// Gives `band` the state that `painter` started the paint with; the style
// sets what it draws with itself, but a style may rely on what it was given.
void TakeState(QPainter& band, const QPainter& painter)
{
    band.setFont(painter.font());
    band.setPen(painter.pen());
    band.setBrush(painter.brush());
    band.setBackground(painter.background());
    band.setBackgroundMode(painter.backgroundMode());
    band.setLayoutDirection(painter.layoutDirection());
    band.setRenderHints(painter.renderHints());
}

}  // namespace

ProgramStyle::ProgramStyle(const QString& key) : QProxyStyle(key) {}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const
{
    const QRect bar = option->rect;
    // A bar drawn turned, scaled, between pixels or see-through is drawn as
    // it comes: its pixels would not be those of the bands.
    const QTransform toDevice = painter->deviceTransform();
    const bool asBands = toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == std::round(toDevice.dx()) &&
                         toDevice.dy() == std::round(toDevice.dy()) && painter->opacity() == 1.0 &&
                         painter->compositionMode() == QPainter::CompositionMode_SourceOver;
    if (control != CC_ScrollBar || bar.height() <= BandRows || bar.width() <= 0 || !asBands) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band holds the whole bar drawn from the band's top, so whatever the
    // style draws over the whole bar lands in every band as it would on the
    // screen. The groove the style fills first covers the bar, so a band holds
    // no pixel the screen would have blended with what lies under the bar.
    QImage band(bar.width(), BandRows, QImage::Format_ARGB32_Premultiplied);
    for (int top = bar.top(); top <= bar.bottom(); top += BandRows) {
        const int rows = std::min(BandRows, bar.bottom() + 1 - top);
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        TakeState(bandPainter, *painter);
        bandPainter.translate(-bar.left(), -top);
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        bandPainter.end();
        painter->drawImage(QPoint(bar.left(), top), band, QRect(0, 0, bar.width(), rows));
    }
}

void UseProgramStyle()
{
    // The style the application chose (the desktop's, or the one given with
    // -style or QT_STYLE_OVERRIDE) is made anew under the program's style.
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

}  // namespace ui::detail
