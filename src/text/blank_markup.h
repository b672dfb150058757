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

// The number of blanks of a sentence, as its answer fields and stored answers
// count them: the parts ExtractMarkedParts finds, and one for a sentence
// without marked parts.
int BlankCount(std::string_view sentence);

// The sentence of a "Fill in the blank" item with each marked blank (the marks
// and the answer between them) replaced by `blank`; blanks are found exactly as
// ExtractMarkedParts finds them. The study window, cards and the collect lists
// show five underscores, the test sheet twenty.
inline constexpr std::string_view ShortBlank = "_____";
std::string SentenceWithBlanks(const std::string& sentence, std::string_view blank = ShortBlank);

// The answers of a sentence's blanks, joined by ", ".
std::string BlankAnswers(const std::string& sentence);
