/*
 * Turns text into pixel widths per code point: the general measure asks width() for each character
 * alone, and the fixed-width one gives every character the same width.
 */
#include "ui/text_measure.h"

#include "ui/text_ops.h"

namespace ui {

std::vector<double> TextMeasure::advances(std::u32string_view characters) const
{
    std::vector<double> out;
    out.reserve(characters.size());
    for (const char32_t c : characters)
        out.push_back(width(Chr(c)));
    return out;
}

int FixedWidthMeasure::width(const std::string& text) const { return Len(text) * charWidth_; }

std::vector<double> FixedWidthMeasure::advances(std::u32string_view characters) const
{
    return std::vector<double>(characters.size(), charWidth_);
}

}  // namespace ui
