// Texts of table-driven test cases written on one line, so that the name of
// each case in the test listing says what it tries: line breaks, tabs and
// every byte that is not plain ASCII are escaped, and the text is quoted.
#pragma once

#include <string>
#include <string_view>

inline std::string PrintableText(std::string_view text)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\\' || c == '\'') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7F || c == ';') {
            // A ";" would split the name in the test runner's lists.
            out += "\\x";
            out += Digits[byte >> 4];
            out += Digits[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '\'';
    return out;
}
