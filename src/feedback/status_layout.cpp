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
    pane.wrapped = WrapText(text, PaneWidth, fonts.value);
    const int t = fonts.value.lineHeight() * LineCount(pane.wrapped);
    pane.caption = {0, 0, PaneWidth, c};
    pane.text = {0, c + PaneGap, PaneWidth, t};
    // Only the text's own height decides: a text of exactly 150 pixels is shown whole.
    PlaceArea(pane, y, c + PaneGap + t, t <= PaneMaxHeight);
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

    layout.given.caption = {0, 0, PaneWidth, c};
    int g = c + PaneGap;
    std::string correct;
    for (const ItemLines& item : items) {
        ItemLineLayout line;
        line.wrapped = WrapText(item.given, ItemLineWidth, fonts.value);
        const int lines = LineCount(line.wrapped);
        line.mark = {0, g, MarkSize, MarkSize};
        line.line = {ItemLineX, g, ItemLineWidth, h * lines};
        g += lines == 1 ? OneLineItemStep : h * lines + PaneGap;
        layout.items.push_back(std::move(line));
        if (&item != &items.front()) correct += "\n";
        correct += WrapText(item.correct, PaneWidth, fonts.value);
    }
    layout.y = ItemListTop;
    PlaceArea(layout.given, layout.y, g, g <= PaneMaxHeight);

    PaneLayout& pane = layout.correct;
    pane.wrapped = std::move(correct);
    const int t = h * LineCount(pane.wrapped);
    pane.caption = {0, 0, PaneWidth, c};
    pane.text = {0, c + PaneGap, PaneWidth, t};
    const int whole = c + PaneGap + t;
    PlaceArea(pane, layout.y, whole, whole <= PaneMaxHeight);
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
