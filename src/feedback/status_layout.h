// Where the answer status window puts what it shows: the answer panes, the
// item lines of a one-page section, the counts, the position and the close
// picture. Pure functions of the three line heights and the text measures,
// so every rule is tested without a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/window_layout.h"
#include "ui/text_measure.h"

namespace feedback {

using app::Rect;

// The measures of the window's three fonts: captions and counts, answer
// texts, the verdict. A line height is the height of "I" in the font. A pane
// that scrolls is laid out for the width left beside its vertical scroll
// bar, `scrollBar` pixels narrower than the pane.
struct StatusFonts {
    const ui::TextMeasure& caption;
    const ui::TextMeasure& value;
    const ui::TextMeasure& verdict;
    int scrollBar = 0;
};

// The window's fixed geometry.
inline constexpr int StatusWidth = 400;
inline constexpr int StatusOpenHeight = 200;
inline constexpr int PaneX = 6;
inline constexpr int PaneWidth = 388;
inline constexpr int PaneGap = 5;          // between panes and below the last one
inline constexpr int PaneMaxHeight = 150;  // a taller pane scrolls
inline constexpr int ItemLineX = 21;       // right of an item's mark
inline constexpr int ItemLineWidth = 367;
inline constexpr int MarkSize = 16;

// One answer pane: a scroll area holding a caption and a text below it.
struct PaneLayout {
    Rect area;                   // in the window
    int innerWidth = PaneWidth;  // of the area's canvas: less beside a scroll bar
    int innerHeight = 0;
    Rect caption;         // in the canvas
    Rect text;            // in the canvas
    std::string wrapped;  // the text as shown
};

// Sizes the pane at the running y for `text` wrapped to the pane's width:
// caption, gap, text. The area shows the whole pane unless the text alone is
// taller than 150 pixels; then it is 150 high and scrolls, and the text is
// wrapped to the width beside the scroll bar. Moves y past the pane and the
// gap after it.
PaneLayout FitAnswerPane(int& y, const std::string& text, const StatusFonts& fonts);

// The verdict and the panes of a question that has one answer: one pane of
// the given answer when it was right, else that pane and one of the correct
// answer. `y` ends at the footer's top.
struct SingleAnswerLayout {
    Rect verdict;
    PaneLayout given;
    std::optional<PaneLayout> correct;
    int y = 0;
};
SingleAnswerLayout LayOutSingleAnswer(bool right, const std::string& given, const std::string& correct,
                                      const StatusFonts& fonts);

// The item lines of a one-page section: per item its mark and its line of
// the given answers in the first pane, then every item's correct line in the
// second pane.
struct ItemLineLayout {
    Rect mark;  // in the first pane's canvas
    Rect line;
    std::string wrapped;
};
struct ItemListLayout {
    PaneLayout given;  // its text rect and text are unused: the items replace them
    std::vector<ItemLineLayout> items;
    PaneLayout correct;
    int y = 0;
};
struct ItemLines {
    std::string given;
    std::string correct;
};
ItemListLayout LayOutItemList(const std::vector<ItemLines>& items, const StatusFonts& fonts);

// The counts with their marks, the position "n/N" and the close picture, from
// the running y; `height` is the window's inner height.
struct FooterLayout {
    Rect rightMark;
    Rect rightCount;
    Rect wrongCount;
    Rect wrongMark;
    Rect position;
    Rect close;
    std::string rightText;
    std::string wrongText;
    std::string positionText;
    int height = 0;
};
FooterLayout LayOutStatusFooter(int y, int rightCount, int wrongCount, int position, int questionCount,
                                const StatusFonts& fonts);

// a / 2 rounded to the nearest whole number, a half to the even neighbour.
int HalfRoundedToEven(int a);

}  // namespace feedback
