/*
 * Escapes and percent-encodes text for the program's HTML documents and derives folder names for a
 * document's pictures. Each function works on its input alone, byte by byte or by a single search
 * for the last "/".
 */
#include "text/html_text.h"

std::string HtmlEscape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string UrlEncode(std::string_view text)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Each byte outside the plain set is encoded separately, so a blank becomes "%20" and a
        // two-byte UTF-8 letter becomes two "%XX" groups.
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += Digits[byte >> 4];
            out += Digits[byte & 0xF];
        }
    }
    return out;
}

std::string PictureFolderName(std::string_view studyName)
{
    std::string name;
    bool onlyDots = true;
    for (char c : studyName) {
        const auto byte = static_cast<unsigned char>(c);
        // Separators are replaced before the dot check, so "a/b" gives "a_b".
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) c = '_';
        if (c != '.') onlyDots = false;
        name += c;
    }
    // "." and ".." would name the document's folder or the one above it.
    if (onlyDots) name = name.empty() ? "_" : std::string(name.size(), '_');
    return name;
}

std::string_view DocumentFolder(std::string_view documentPath)
{
    const std::size_t last = documentPath.rfind('/');
    // "/home/x/quiz.html" gives "/home/x/", while "quiz.html" gives the empty view.
    return last == std::string_view::npos ? std::string_view{} : documentPath.substr(0, last + 1);
}
