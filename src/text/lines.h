// A text taken apart into its lines (or other parts), as every reader of
// line-separated text in the program does it: the answers of a sentence's
// blanks, lists of files, texts drawn line by line, preferences files.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// What ends a line.
enum class LineBreaks {
    LineFeed,  // "\n" alone; a CR is an ordinary character
    CrLf,      // "\n", a CR at the end of a line being dropped with it (the last line's too)
    Any,       // "\r\n", "\n" or a lone "\r", as text files written on any system end their lines
};

// The parts of `text` between occurrences of `separator`, every empty part
// kept: n separators make n + 1 parts. An empty separator gives the text whole.
// The parts look into `text`.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator);

// The lines of `text` without their breaks: n breaks make n + 1 lines, so a
// text that ends in a break has an empty last line and the empty text is one
// empty line. The lines look into `text`.
std::vector<std::string_view> SplitLines(std::string_view text, LineBreaks breaks = LineBreaks::LineFeed);

// The parts of a temporary string would outlive it.
template <class S, std::enable_if_t<std::is_same_v<S, std::string>, int> = 0>
std::vector<std::string_view> SplitAt(S&& text, std::string_view separator) = delete;
template <class S, std::enable_if_t<std::is_same_v<S, std::string>, int> = 0>
std::vector<std::string_view> SplitLines(S&& text, LineBreaks breaks = LineBreaks::LineFeed) = delete;
