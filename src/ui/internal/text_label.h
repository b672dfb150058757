// The widget of a text label, for the .cpp files of the platform layer only.
#pragma once

#include <QLabel>

namespace ui::detail {

// A label of plain text that draws, of a text of many lines, only the lines a
// paint shows: the toolkit's own label lays its whole text out at every
// paint, and the column of choices of a long matching page holds thousands of
// lines. What it draws is what the toolkit's label draws.
class TextLabel : public QLabel {
protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui::detail
