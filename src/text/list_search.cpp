#include "text/list_search.h"

#include "ui/text_ops.h"

std::vector<std::string> SearchWords(const std::string& text)
{
    std::vector<std::string> words;
    size_t start = 0;
    for (;;) {
        const size_t blank = text.find(' ', start);
        if (blank == std::string::npos) {
            words.push_back(text.substr(start));
            return words;
        }
        words.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
}

ListSearch::ListSearch(const std::string& text)
{
    for (const std::string& word : SearchWords(text)) {
        if (!word.empty()) upperWords_.push_back(ui::UpperCase(word));
    }
}

namespace {

// A text of plain ASCII upper-cased without the Unicode tables, which give
// the same for it; nothing for any other text.
bool AsciiUpperCase(const std::string& text, std::string& upper)
{
    upper.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) return false;
        upper[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
    }
    return true;
}

}  // namespace

bool ListSearch::Matches(const std::string& rowText) const
{
    if (upperWords_.empty()) return false;
    // Lists are searched anew at each change of a search, row by row.
    std::string upperRow;
    if (!AsciiUpperCase(rowText, upperRow)) upperRow = ui::UpperCase(rowText);
    for (const std::string& word : upperWords_) {
        if (upperRow.find(word) != std::string::npos) return true;
    }
    return false;
}
