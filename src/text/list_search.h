// Matching the rows of a list against the words of a search. Pure.
#pragma once

#include <string>
#include <vector>

// The words of a search: the text split at each blank, so two blanks in a row
// give an empty word and a text of blanks only gives empty words alone.
std::vector<std::string> SearchWords(const std::string& text);

// A search prepared once for many rows.
class ListSearch {
public:
    explicit ListSearch(const std::string& text);
    // True when at least one non-empty word occurs in the row's text, letter
    // case ignored (Unicode upper-casing, so "ø" finds "Ø").
    bool Matches(const std::string& rowText) const;

private:
    std::vector<std::string> upperWords_;
};
