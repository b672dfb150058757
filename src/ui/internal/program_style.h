// The program's widget style, for the .cpp files of the platform layer only.
#pragma once

#include <QProxyStyle>

namespace ui::detail {

// The toolkit's style for the desktop (or the one the user asked for), with
// tall scroll bars painted in bands. Qt's raster engine hands a fill of 96 or
// more pixel rows with a gradient to the threads of its global pool and waits
// for them; the desktop style fills a scroll bar's groove and slider with
// gradients as long as the bar, so the first paint of a list long enough to
// scroll started a pool of threads, and on a busy machine waiting for them
// took longer than the rest of the window's first paint. A bar painted in
// bands of fewer rows stays on the painting thread and shows the same pixels.
class ProgramStyle : public QProxyStyle {
public:
    // Over the style named `key` (a name of QStyleFactory).
    explicit ProgramStyle(const QString& key);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

// Puts the program's style over the style the application would use.
void UseProgramStyle();

}  // namespace ui::detail
