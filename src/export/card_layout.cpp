/*
 * Turns the card size fields' values into pixels, checks that a size can be written as a JPEG,
 * scales a card down for the preview and tests whether card texts fit. All of it is whole-number
 * arithmetic and needs no window.
 */
#include "export/card_layout.h"

#include "text/text_layout.h"
#include "ui/images.h"

#include <algorithm>
#include <cstdint>

namespace exporting {

namespace {

// numerator / denominator rounded to the nearest whole number, halves to the even one.
std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator)
{
    // Worked: 75 mm gives 28350 / 100, quotient 283 and remainder 50; twice 50 equals 100 and 283
    // is odd, so 284. One inch gives 945 / 10, quotient 94 and remainder 5; 94 is even, so it
    // stays 94.
    std::int64_t quotient = numerator / denominator;
    const std::int64_t twice = 2 * (numerator % denominator);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) ++quotient;
    return quotient;
}

constexpr int LargestConverted = 32767;
constexpr int LargestJpegSide = 65500;

}  // namespace

int CardPixelSize(int value, CardUnit unit)
{
    std::int64_t pixels = value;
    switch (unit) {
    case CardUnit::Pixels: return value;
    case CardUnit::Millimetres: pixels = RoundHalfEven(std::int64_t{value} * 378, 100); break;
    case CardUnit::Centimetres: pixels = RoundHalfEven(std::int64_t{value} * 378, 10); break;
    case CardUnit::Inches: pixels = RoundHalfEven(std::int64_t{value} * 945, 10); break;
    }
    // Any converted value above 32767 becomes 32768, which keeps the int result from overflowing
    // however large the product was; pixels return unchanged above.
    return pixels > LargestConverted ? LargestConverted + 1 : static_cast<int>(pixels);
}

bool CardSizeWritable(int width, int height)
{
    return width <= LargestJpegSide && height <= LargestJpegSide && ui::ImageSizeAcceptable(width, height);
}

CardSize PreviewSideSize(CardSize card, int roomWidth, int roomHeight)
{
    card.width = std::max(card.width, 1);
    card.height = std::max(card.height, 1);
    // The sides' room below the line between them.
    const std::int64_t sidesHeight = std::max(roomHeight - 1, 0);
    if (card.width <= roomWidth && 2 * std::int64_t{card.height} <= sidesHeight) return card;
    // Scaled by the smaller of roomWidth / width and sidesHeight / (2 * height),
    // worked in whole numbers so that the result never exceeds the room.
    const std::int64_t w = card.width;
    const std::int64_t h = card.height;
    const std::int64_t room = std::max(roomWidth, 0);
    CardSize scaled;
    // Compares room / w with sidesHeight / (2 h) by cross-multiplying. Card 400 x 300 in a room
    // 200 wide and 401 high: sidesHeight is 400, and 200 * 600 = 120000 <= 400 * 400 = 160000, so
    // the width limits it: 200 x 150.
    if (room * 2 * h <= sidesHeight * w) {
        scaled = {static_cast<int>(room), static_cast<int>(room * h / w)};
    } else {
        scaled = {static_cast<int>(sidesHeight * w / (2 * h)), static_cast<int>(sidesHeight / 2)};
    }
    // Truncating division can give 0 for a very flat or very narrow card, hence the floor of one
    // pixel.
    return {std::max(scaled.width, 1), std::max(scaled.height, 1)};
}

bool SideFits(const std::string& text, int width, int height, const ui::TextMeasure& measure)
{
    return text.empty() || !FitTextInBox(text, width, height, measure).empty();
}

bool CardsFit(const std::vector<quiz::Card>& cards, int width, int height, const ui::TextMeasure& front,
              const ui::TextMeasure& back)
{
    for (const quiz::Card& card : cards) {
        if (!SideFits(card.front, width, height, front) || !SideFits(card.back, width, height, back)) return false;
    }
    return true;
}

}  // namespace exporting
