// A text of the language table (language.h). A text is always one of the
// names of the language_texts.h headers: no number converts to a text, and
// only those headers make a text from its number (TextNumber), each number
// once. Code that walks the whole table, such as the table's own checks, goes
// through AllTexts().
#pragma once

#include <compare>
#include <vector>

namespace ui {

inline constexpr int LanguageTextCount = 402;

class TextId {
public:
    // The text's place in the language table, 0 to LanguageTextCount - 1.
    constexpr int Index() const { return index_; }
    friend constexpr auto operator<=>(TextId, TextId) = default;

private:
    constexpr explicit TextId(int index) : index_(index) {}
    int index_;

    friend consteval TextId TextNumber(int index);
    friend const std::vector<TextId>& AllTexts();
};

// The text numbered `index`, written in the language_texts.h headers alone; a
// number outside the table does not compile.
consteval TextId TextNumber(int index)
{
    if (index < 0 || index >= LanguageTextCount) throw "not a number of the language table";
    return TextId(index);
}

// Every text of the table in order: AllTexts()[i].Index() is i.
const std::vector<TextId>& AllTexts();

}  // namespace ui
