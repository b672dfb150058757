/*
 * Converts colours into HTML hex digits and font styles to and from the text descriptions the
 * export window shows. FontStyleWords cuts the style field out of a description, and
 * FontStyleFromText turns its words into a sum of ui font flags. FontDescription writes that same
 * layout from a face, size and style. ReadFontDescription takes face, size and style back out of
 * it, reusing FontStyleFromText on the whole text. The control overload reads the control's text
 * and hands it to the string version.
 */
#include "text/colour_font.h"

#include "ui/controls.h"
#include "ui/requesters.h"

#include <cstddef>

std::string ColorToHex(int colour)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    const auto value = static_cast<unsigned>(colour);
    std::string hex;
    // The low byte is written first, so the text runs red, green, blue, the reverse of the
    // integer's written byte order: 0x336699 gives "996633".
    for (int shift : {0, 8, 16}) {
        const unsigned component = (value >> shift) & 0xFFu;
        hex += Digits[component >> 4];
        hex += Digits[component & 0xFu];
    }
    return hex;
}

std::vector<std::string_view> FontStyleWords(std::string_view description)
{
    std::vector<std::string_view> words;
    const std::size_t firstComma = description.find(',');
    if (firstComma == std::string_view::npos) return words;
    const std::size_t secondComma = description.find(',', firstComma + 1);
    if (secondComma == std::string_view::npos) return words;
    // The style field runs from after the second comma up to a third comma, if there is one.
    std::string_view styles = description.substr(secondComma + 1);
    styles = styles.substr(0, styles.find(','));

    // The word before the first blank is skipped: in a description it is the
    // empty text in front of the blank that leads every style word.
    std::size_t blank = styles.find(' ');
    // Each word runs from just after a blank to the next blank or the field's end: " Bold Italic"
    // gives "Bold" and "Italic". Two blanks in a row give an empty word, and a field without a
    // blank gives no words.
    while (blank != std::string_view::npos) {
        const std::size_t next = styles.find(' ', blank + 1);
        // For the last word, next is npos, and passing npos as the count takes the rest of the
        // field.
        words.push_back(styles.substr(blank + 1, next == std::string_view::npos ? next : next - blank - 1));
        blank = next;
    }
    return words;
}

int FontStyleFromText(std::string_view description)
{
    int flags = 0;
    for (std::string_view word : FontStyleWords(description)) {
        if (word == "Bold")
            flags += ui::FontBold;
        else if (word == "Italic")
            flags += ui::FontItalic;
        else if (word == "Strikeout")
            flags += ui::FontStrikeOut;
        else if (word == "Underlined")
            flags += ui::FontUnderline;
    }
    return flags;
}

std::string FontDescription(std::string_view face, int size, int style)
{
    std::string text(face);
    text += ", " + std::to_string(size) + ",";
    const bool bold = (style & ui::FontBold) != 0;
    const bool italic = (style & ui::FontItalic) != 0;
    // "Regular" stands only for neither bold nor italic; strikeout and underline still follow it,
    // so style 4 with face "Arial" and size 12 gives "Arial, 12, Regular Underlined".
    if (!bold && !italic) text += " Regular";
    if (bold) text += " Bold";
    if (italic) text += " Italic";
    if ((style & ui::FontStrikeOut) != 0) text += " Strikeout";
    if ((style & ui::FontUnderline) != 0) text += " Underlined";
    return text;
}

FontParts ReadFontDescription(std::string_view description)
{
    FontParts parts;
    const std::size_t firstComma = description.find(',');
    // Without a comma, substr(0, npos) makes the whole text the face, and size and style stay 0.
    parts.face = std::string(description.substr(0, firstComma));
    if (firstComma == std::string_view::npos) return parts;
    std::string_view size = description.substr(firstComma + 1);
    // The size field ends at the next comma, so trailing style words never reach the digit loop.
    size = size.substr(0, size.find(','));
    std::size_t i = size.find_first_not_of(" \t");
    bool negative = false;
    // A sign is read only right after the leading blanks and tabs; "+" is consumed and changes
    // nothing.
    if (i != std::string_view::npos && (size[i] == '-' || size[i] == '+')) negative = size[i++] == '-';
    long long value = 0;
    // Digits are read until a non-digit or until the value reaches 100000000, so it stays below
    // 10^9 and fits an int: " 12" gives 12, "-3pt" gives -3 and " x" gives 0.
    for (; i < size.size() && size[i] >= '0' && size[i] <= '9' && value < 100000000; ++i)
        value = value * 10 + (size[i] - '0');
    parts.size = static_cast<int>(negative ? -value : value);
    parts.style = FontStyleFromText(description);
    return parts;
}

int FontStyleFromText(int control) { return FontStyleFromText(std::string_view(ui::GetText(control))); }
