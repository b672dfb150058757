/*
 * Turns item numbers into the labels of matching choices and list items and reads labels back into
 * numbers. Style 1 means decimal with "."; every other style means one letter repeated. The letter
 * branch of LabelNumber decodes the label's first UTF-8 character with FirstCode and counts its
 * characters by skipping continuation bytes.
 */
#include "text/numbering_label.h"

#include "ui/text_ops.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr bool IsNumbers(int style) { return style == 1; }

// Code point of the first character of a non-empty UTF-8 text (the lead byte
// itself when the sequence is damaged).
std::int64_t FirstCode(std::string_view s)
{
    const auto lead = static_cast<unsigned char>(s[0]);
    // The lead byte's high bits give the count of continuation bytes; a stray continuation byte
    // (0x80 to 0xBF) gets 0 and is returned as it is.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (extra == 0 || static_cast<std::size_t>(extra) >= s.size()) return lead;
    // 0x3F >> extra keeps the lead byte's payload bits: 5 bits for a two-byte lead, 4 for three
    // and 3 for four.
    std::int64_t code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[k]);
        if ((c & 0xC0) != 0x80) return lead;
        code = (code << 6) | (c & 0x3F);
    }
    return code;
}

}  // namespace

std::string NumberingLabel(int k, int style)
{
    // Numbers have no range check, so k = 0 gives "0." and k = -3 gives "-3.".
    if (IsNumbers(style)) return std::to_string(k) + ".";
    if (k < 1) return {};
    // For k = 28: letter 'A' + 27 mod 26 = 'B', times 27 div 26 + 1 = 2, so the label is "BB.".
    const int letter = 'A' + (k - 1) % 26;
    const int times = (k - 1) / 26 + 1;
    std::string label;
    label.reserve(static_cast<std::size_t>(times) + 1);
    label.append(static_cast<std::size_t>(times), static_cast<char>(letter)).push_back('.');
    return label;
}

int LabelNumber(std::string_view label, int style)
{
    if (IsNumbers(style)) {
        const std::int64_t value = ui::Val(std::string(label));
        return static_cast<int>(
                std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    if (label.empty()) return 0;
    // A label is made of one repeated letter and "."; its length counts characters.
    std::int64_t length = 0;
    for (unsigned char c : label)
        length += (c & 0xC0) != 0x80;
    // "BB." gives (66 - 64) + 26 x (3 - 2) = 28 and "A." gives 1; a label without its ".", such as
    // "B", gives 2 - 26 = -24.
    const std::int64_t number = (FirstCode(label) - 64) + 26 * (length - 2);
    return static_cast<int>(std::max<std::int64_t>(std::numeric_limits<int>::min(),
                                                   std::min<std::int64_t>(number, std::numeric_limits<int>::max())));
}
