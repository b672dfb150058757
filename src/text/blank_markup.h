// The blank mark-up of "Fill in the blank" sentences: each blank's answer is
// written inside the sentence between an opening and a closing mark.
#pragma once

#include <string>
#include <string_view>

// The opening mark: the four characters / [ \ and a double quote.
inline constexpr std::string_view BlankOpenMark = "/[\\\"";
// The closing mark: the four characters of a double quote, / ] and \.
inline constexpr std::string_view BlankCloseMark = "\"/]\\";

// The parts of `text` standing between an opening mark and the closing mark
// that balances it, in the order of their opening marks, joined by "\n" (no
// "\n" before the first part or after the last). Marks nested inside a part
// stay in it. A part left open at the end of the text runs to the text's last
// closing mark, if it has one. The empty text when no part is found or when a
// mark is empty. Callers count the blanks as the number of "\n" plus 1.
std::string ExtractMarkedParts(std::string_view text, std::string_view openMark = BlankOpenMark,
                               std::string_view closeMark = BlankCloseMark);
