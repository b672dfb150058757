// Laying text out in pixels: word wrapping, fitting a text into a box and the
// width of the widest line. Every window that shows a question or an answer
// wraps its texts with WrapText before drawing or showing them.
//
// Texts are UTF-8; a line break is "\n" alone (a CR is an ordinary
// character), words are separated by single blanks (a tab belongs to its
// word), and a text is measured as one line. The forms taking a TextMeasure
// are pure; the forms without it measure in the current drawing font
// (text/text_drawing.h).
//
// Wrapping guesses where each line ends from the measure's character
// advances and measures the line and the line with one word (or character)
// more to be sure, so its cost grows with the text's length, not with the
// square of a line's. The breaks are those found by measuring every growing
// beginning of a line in turn, given a measure under which a line never gets
// narrower by taking one more word, nor a word by taking one more letter of
// a script whose letters neither join nor combine (a word with joining or
// combining characters is still broken by measuring every beginning).
#pragma once

#include "ui/text_measure.h"

#include <string>
#include <string_view>

// Every line of `text` word-wrapped at blanks to `maxWidth` pixels. A line
// that fits stays character for character (its blanks included); a word too
// wide on its own is broken into pieces ending in "-", at least one character
// per piece. The text's own line breaks and empty lines stay; the result ends
// with "\n" exactly when the text did.
std::string WrapText(std::string_view text, int maxWidth, const ui::TextMeasure& measure);

// The text wrapped as one paragraph (a "\n" in it is measured as an ordinary
// character) so that it fits `maxWidth` x `maxHeight` pixels; the text is
// returned unchanged when it fits one line. The empty text means it does not
// fit: too many lines for the height, or a width too small for even one
// character and a hyphen.
std::string FitTextInBox(std::string_view text, int maxWidth, int maxHeight, const ui::TextMeasure& measure);

// Fields `first` to `last` (counted from 1) of `text` split at the first
// character of `separator`, joined by the whole separator. When first > last
// the result is field `first` alone; a field number below 1 or past the last
// field stands for the empty text.
std::string JoinFields(std::string_view text, std::string_view separator, int first, int last);

// The number of lines of a text: its line breaks plus one.
int LineCount(std::string_view text);

// The width of the widest "\n"-separated line; 0 for the empty text.
int MaxLineWidth(std::string_view text, const ui::TextMeasure& measure);
