// The rules of card pictures that need no window: the card size in pixels and
// whether the texts of the cards fit it.
#pragma once

#include "quiz/cards.h"
#include "ui/text_measure.h"

#include <vector>

namespace exporting {

// The entries of the card unit list, in order.
enum class CardUnit { Pixels = 0, Millimetres = 1, Centimetres = 2, Inches = 3 };

// A card side in pixels from a value of the size fields: pixels as they are;
// mm x 3.78, cm x 37.8 and inches x 94.5, rounded to the nearest whole number
// with halves going to the even neighbour (worked in whole numbers, so 75 mm
// are 284 pixels and 1 inch 94). A converted size above 32767 becomes 32768.
int CardPixelSize(int value, CardUnit unit);

// Whether a card side of width x height can be made into a picture: a picture
// can hold it and the JPEG encoder can write it (at most 65500 a side).
bool CardSizeWritable(int width, int height);

struct CardSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const CardSize&, const CardSize&) = default;
};

// The size of each side of the card on the preview (one card, front above
// back, with a one-pixel line between) in a room of roomWidth x roomHeight:
// the card's own size when the preview fits, else the card scaled down, both
// sides by one factor, until it fits; at least one pixel each way.
CardSize PreviewSideSize(CardSize card, int roomWidth, int roomHeight);

// Whether a side's text fits the card: the empty text always does; another
// one when FitTextInBox lays it out in the side's font.
bool SideFits(const std::string& text, int width, int height, const ui::TextMeasure& measure);

// Whether every front (in the front font) and every back (in the back font)
// fits: exactly the texts that are drawn are measured.
bool CardsFit(const std::vector<quiz::Card>& cards, int width, int height, const ui::TextMeasure& front,
              const ui::TextMeasure& back);

}  // namespace exporting
