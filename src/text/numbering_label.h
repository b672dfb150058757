// Labels of the matching choices and list items: "1.", "2.", ... under
// numbers, "A." to "Z.", then "AA.", "BB.", ... under letters.
#pragma once

#include <string>
#include <string_view>

// `style` is the numberingStyle code of a study or section: 1 numbers, any
// other value letters.

// The label of item k (counted from 1). Under numbers k in decimal and ".";
// under letters the letter 65 + (k - 1) mod 26 written (k - 1) div 26 + 1
// times and "."; the empty text for k below 1 under letters.
std::string NumberingLabel(int k, int style);

// The item number that a label stands for, the inverse of NumberingLabel.
// Under numbers the number at the label's start, read as the program reads
// every number (leading blanks and tabs skipped, an optional sign, decimal
// digits or "$" and hexadecimal or "%" and binary digits; 0 when there is
// none); under letters
// (code of the first letter - 64) + 26 x (length of the label - 2), length
// counted in characters with the final "."; 0 for the empty text.
int LabelNumber(std::string_view label, int style);
