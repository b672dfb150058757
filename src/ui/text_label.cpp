#include "ui/internal/text_label.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace ui::detail {

namespace {

// Below this many lines the whole text is drawn as the toolkit draws it.
constexpr qsizetype ManyLines = 64;

// The offset of the first character of line `line` (from 0) of `text`, or
// its length when it has fewer lines.
qsizetype LineStart(const QString& text, int line)
{
    qsizetype at = 0;
    for (int i = 0; i < line; ++i) {
        at = text.indexOf(QLatin1Char('\n'), at);
        if (at < 0) return text.size();
        ++at;
    }
    return at;
}

}  // namespace

void TextLabel::paintEvent(QPaintEvent* event)
{
    const QString& all = text();
    // The lines of a plain text lie one whole line height apart from the top
    // of the label; a frame, a margin or another alignment is left to the toolkit.
    const bool plain = textFormat() == Qt::PlainText && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
                       (alignment() & Qt::AlignTop) && !wordWrap();
    if (!plain || all.count(QLatin1Char('\n')) < ManyLines) {
        QLabel::paintEvent(event);
        return;
    }
    const QFontMetricsF metrics(font());
    const int step = std::max(1, static_cast<int>(std::ceil(metrics.height() + metrics.leading())));
    const QRect shown = event->rect();
    const int first = std::max(0, shown.top() / step);
    const int last = std::max(first, shown.bottom() / step);
    const qsizetype from = LineStart(all, first);
    if (from >= all.size()) return;
    QString part = all.mid(from, LineStart(all, last + 1) - from);
    if (part.endsWith(QLatin1Char('\n'))) part.chop(1);

    const Qt::LayoutDirection direction = all.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = static_cast<int>(QStyle::visualAlignment(direction, alignment())) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QStyleOption option;
    option.initFrom(this);
    QRect rect = contentsRect();
    rect.setTop(rect.top() + first * step);
    QPainter painter(this);
    style()->drawItemText(&painter, rect, flags, option.palette, isEnabled(), part, foregroundRole());
}

}  // namespace ui::detail
