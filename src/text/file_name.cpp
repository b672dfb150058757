/*
 * Gives a path chosen in a save requester a wanted extension, judging only the name after the last
 * "/".
 */
#include "text/file_name.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameInLowerCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string WithExtension(std::string_view path, std::string_view extension)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    std::string_view base = path;
    // A dot before the name's start belongs to a folder: "notes.v2/quiz" becomes
    // "notes.v2/quiz.qzm". "quiz.QZM" with "qzm" comes back unchanged, "quiz.txt" becomes
    // "quiz.qzm" and "quiz." becomes "quiz.qzm".
    if (dot != std::string_view::npos && dot >= nameStart) {
        if (SameInLowerCase(path.substr(dot + 1), extension)) return std::string(path);
        base = path.substr(0, dot);
    }
    std::string named(base);
    named += '.';
    named += extension;
    return named;
}
