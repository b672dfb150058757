/*
 * Splits a text into views of its parts, at a separator or at line breaks. SplitLines reuses
 * SplitAt on "\n" for the LineFeed and CrLf modes and scans for either break character itself for
 * Any.
 */
#include "text/lines.h"

std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    if (separator.empty()) {
        parts.push_back(text);
        return parts;
    }
    std::size_t begin = 0;
    for (;;) {
        const std::size_t at = text.find(separator, begin);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(begin, at - begin));
        // The search resumes after the whole separator, so overlapping occurrences count once:
        // "aaa" split at "aa" gives "" and "a".
        begin = at + separator.size();
    }
    // The rest after the last separator is always added, which gives n + 1 parts and one empty
    // part for the empty text.
    parts.push_back(text.substr(begin));
    return parts;
}

std::vector<std::string_view> SplitLines(std::string_view text, LineBreaks breaks)
{
    if (breaks != LineBreaks::Any) {
        std::vector<std::string_view> lines = SplitAt(text, "\n");
        if (breaks == LineBreaks::CrLf)
            for (std::string_view& line : lines)
                if (line.ends_with('\r')) line.remove_suffix(1);
        return lines;
    }
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t at = text.find_first_of("\r\n", begin);
        if (at == std::string_view::npos) break;
        lines.push_back(text.substr(begin, at - begin));
        // "\r\n" counts as one break, but "\n\r" counts as two: "a\n\rb" gives "a", "" and "b".
        begin = at + (text.substr(at, 2) == "\r\n" ? 2 : 1);
    }
    lines.push_back(text.substr(begin));
    return lines;
}
