// Text measuring for code that lays text out without knowing the toolkit:
// wrapping and fitting take a TextMeasure and work on widths in pixels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui {

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in pixels of the text on one line.
    virtual int width(const std::string& text) const = 0;
    // Height in pixels of one line of text.
    virtual int lineHeight() const = 0;

    // About the width in pixels of each of the characters (code points), as
    // if measured alone, one element each. Layout code sums them to guess
    // where a long line must break and then checks the guess with width():
    // a poor guess costs time, never a different layout. The default
    // measures each character with width().
    virtual std::vector<double> advances(std::u32string_view characters) const;
};

// Every character (code point) as wide as `charWidth`; for tests of layout rules.
class FixedWidthMeasure : public TextMeasure {
public:
    explicit FixedWidthMeasure(int charWidth = 1, int height = 1) : charWidth_(charWidth), height_(height) {}
    int width(const std::string& text) const override;
    int lineHeight() const override { return height_; }
    std::vector<double> advances(std::u32string_view characters) const override;

private:
    int charWidth_;
    int height_;
};

}  // namespace ui
