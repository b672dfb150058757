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

bool ListSearch::Matches(const std::string& rowText) const
{
    if (upperWords_.empty()) return false;
    const std::string upperRow = ui::UpperCase(rowText);
    for (const std::string& word : upperWords_) {
        if (upperRow.find(word) != std::string::npos) return true;
    }
    return false;
}
