#include "text/colour_font.h"

#include "ui/controls.h"
#include "ui/requesters.h"

#include <cstddef>

std::string ColorToHex(int colour)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned>(colour);
    std::string hex;
    for (int shift : {0, 8, 16}) {
        const unsigned component = (value >> shift) & 0xFFu;
        hex += Digits[component >> 4];
        hex += Digits[component & 0xFu];
    }
    return hex;
}

int FontStyleFromText(std::string_view description)
{
    const std::size_t firstComma = description.find(',');
    if (firstComma == std::string_view::npos) return 0;
    const std::size_t secondComma = description.find(',', firstComma + 1);
    if (secondComma == std::string_view::npos) return 0;
    std::string_view styles = description.substr(secondComma + 1);
    styles = styles.substr(0, styles.find(','));

    // The word before the first blank is skipped: in a description it is the
    // empty text in front of the blank that leads every style word.
    int flags = 0;
    std::size_t blank = styles.find(' ');
    while (blank != std::string_view::npos) {
        const std::size_t next = styles.find(' ', blank + 1);
        const std::string_view word = styles.substr(blank + 1, next == std::string_view::npos ? next : next - blank - 1);
        if (word == "Bold")
            flags += ui::FontBold;
        else if (word == "Italic")
            flags += ui::FontItalic;
        else if (word == "Strikeout")
            flags += ui::FontStrikeOut;
        else if (word == "Underlined")
            flags += ui::FontUnderline;
        blank = next;
    }
    return flags;
}

int FontStyleFromText(int control)
{
    return FontStyleFromText(std::string_view(ui::GetText(control)));
}
