#include "feedback/status_layout.h"

#include <algorithm>

#include "text/text_layout.h"

namespace feedback {

namespace {

constexpr int VerdictX = 17;
constexpr int VerdictY = 6;
constexpr int VerdictWidth = 366;
constexpr int VerdictGap = 11;   // below the verdict's line
constexpr int ItemListTop = 17;  // the first pane of an item list, where the verdict would be
constexpr int OneLineItemStep = 21;

// The pane's area at y: all of it when it is at most 150 high (`fits`),
// else 150 pixels that scroll; y moves past it and the gap.
void PlaceArea(PaneLayout& pane, int& y, int innerHeight, bool fits)
{
    const int height = fits ? innerHeight : PaneMaxHeight;
    pane.area = {PaneX, y, PaneWidth, height};
    pane.innerHeight = innerHeight;
    y += height + PaneGap;
}

}  // namespace

int HalfRoundedToEven(int a)
{
    const int floorHalf = a >= 0 ? a / 2 : -((1 - a) / 2);
    if (a - 2 * floorHalf == 0) return floorHalf;
    return floorHalf % 2 == 0 ? floorHalf : floorHalf + 1;
}

PaneLayout FitAnswerPane(int& y, const std::string& text, const StatusFonts& fonts)
{
    PaneLayout pane;
    const int c = fonts.caption.lineHeight();
    const auto wrap = [&](int width) {
        pane.innerWidth = width;
        pane.wrapped = WrapText(text, width, fonts.value);
        return fonts.value.lineHeight() * LineCount(pane.wrapped);
    };
    int t = wrap(PaneWidth);
    // Only the text's own height decides: a text of exactly 150 pixels is shown whole.
    const bool fits = t <= PaneMaxHeight;
    if (!fits) t = wrap(PaneWidth - fonts.scrollBar);
    pane.caption = {0, 0, pane.innerWidth, c};
    pane.text = {0, c + PaneGap, pane.innerWidth, t};
    PlaceArea(pane, y, c + PaneGap + t, fits);
    return pane;
}

SingleAnswerLayout LayOutSingleAnswer(bool right, const std::string& given, const std::string& correct,
                                      const StatusFonts& fonts)
{
    SingleAnswerLayout layout;
    const int verdictHeight = fonts.verdict.lineHeight();
    layout.verdict = {VerdictX, VerdictY, VerdictWidth, verdictHeight};
    layout.y = verdictHeight + VerdictGap;
    layout.given = FitAnswerPane(layout.y, given, fonts);
    if (!right) layout.correct = FitAnswerPane(layout.y, correct, fonts);
    return layout;
}

ItemListLayout LayOutItemList(const std::vector<ItemLines>& items, const StatusFonts& fonts)
{
    ItemListLayout layout;
    const int c = fonts.caption.lineHeight();
    const int h = fonts.value.lineHeight();

    // The given answers, a line per item; the height of the pane's canvas.
    const auto layOutGiven = [&](int narrower) {
        layout.given.innerWidth = PaneWidth - narrower;
        layout.given.caption = {0, 0, PaneWidth - narrower, c};
        layout.items.clear();
        int g = c + PaneGap;
        for (const ItemLines& item : items) {
            ItemLineLayout line;
            line.wrapped = WrapText(item.given, ItemLineWidth - narrower, fonts.value);
            const int lines = LineCount(line.wrapped);
            line.mark = {0, g, MarkSize, MarkSize};
            line.line = {ItemLineX, g, ItemLineWidth - narrower, h * lines};
            g += lines == 1 ? OneLineItemStep : h * lines + PaneGap;
            layout.items.push_back(std::move(line));
        }
        return g;
    };
    int g = layOutGiven(0);
    const bool givenFits = g <= PaneMaxHeight;
    if (!givenFits) g = layOutGiven(fonts.scrollBar);
    layout.y = ItemListTop;
    PlaceArea(layout.given, layout.y, g, givenFits);

    // The correct answers, every item's lines one after the other.
    PaneLayout& pane = layout.correct;
    const auto layOutCorrect = [&](int width) {
        pane.innerWidth = width;
        pane.wrapped.clear();
        for (const ItemLines& item : items) {
            if (&item != &items.front()) pane.wrapped += "\n";
            pane.wrapped += WrapText(item.correct, width, fonts.value);
        }
        return c + PaneGap + h * LineCount(pane.wrapped);
    };
    int whole = layOutCorrect(PaneWidth);
    const bool correctFits = whole <= PaneMaxHeight;
    if (!correctFits) whole = layOutCorrect(PaneWidth - fonts.scrollBar);
    pane.caption = {0, 0, pane.innerWidth, c};
    pane.text = {0, c + PaneGap, pane.innerWidth, whole - c - PaneGap};
    PlaceArea(pane, layout.y, whole, correctFits);
    return layout;
}

FooterLayout LayOutStatusFooter(int y, int rightCount, int wrongCount, int position, int questionCount,
                                const StatusFonts& fonts)
{
    FooterLayout footer;
    const int c = fonts.caption.lineHeight();
    // The counts are centred on the marks' middle row, the right count ending
    // 5 pixels left of its mark, the wrong mark 5 pixels right of its count.
    const int countY = y - c / 2 + 8;
    footer.rightText = std::to_string(rightCount);
    footer.wrongText = std::to_string(wrongCount);
    const int rightWidth = fonts.caption.width(footer.rightText);
    const int wrongWidth = fonts.caption.width(footer.wrongText);
    footer.rightMark = {179, y, MarkSize, MarkSize};
    footer.rightCount = {174 - rightWidth, countY, rightWidth, c};
    footer.wrongCount = {205, countY, wrongWidth, c};
    footer.wrongMark = {wrongWidth + 210, y, MarkSize, MarkSize};
    y += c + PaneGap;

    // The position is centred on the middle row of the 35-pixel close picture:
    // y + 17.5 - H / 2, rounded.
    const int h = fonts.value.lineHeight();
    footer.positionText = std::to_string(position) + "/" + std::to_string(questionCount);
    footer.position = {PaneX, HalfRoundedToEven(2 * y + 35 - h), fonts.value.width(footer.positionText), h};
    footer.close = {359, y, 35, 35};
    footer.height = y + 41;
    return footer;
}

}  // namespace feedback
