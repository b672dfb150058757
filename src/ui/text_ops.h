// Text and number operations used everywhere in the program.
//
// Texts are UTF-8 std::string. Lengths and positions count characters (code
// points), not bytes, and positions start at 1. A byte that is not part of a
// valid UTF-8 sequence counts as one character of its own, so nothing is lost.
// Every comparison is exact and case-sensitive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Byte length of the UTF-8 character that starts at byte `i`. A byte that does
// not start a valid sequence counts as a character of its own, so positions
// stay defined, and a damaged text is still broken somewhere and never lost.
std::size_t CharBytes(std::string_view s, std::size_t i);

// Where the run of copies of the `length` bytes at `from` ends: the byte
// after the last whole copy that follows them without a gap.
std::size_t CopiesEnd(std::string_view s, std::size_t from, std::size_t length);

// Number of characters.
int Len(const std::string& text);

// The first `count` characters ("" for count <= 0, the whole text when count >= Len).
std::string Left(const std::string& text, int count);

// The last `count` characters.
std::string Right(const std::string& text, int count);

// `count` characters from character position `start` (1-based; a start below 1
// counts as 1). A negative count takes everything to the end.
std::string Mid(const std::string& text, int start, int count = -1);

// Integer value of a text: leading blanks and tabs are skipped, then an optional
// "+" or "-", then decimal digits, or "$" and hexadecimal digits (either case),
// or "%" and binary digits. Parsing stops at the first other character. The
// empty text and a text without digits give 0. Values beyond 64 bits wrap.
int64_t Val(const std::string& text);

// Decimal text of a number ("-12", "0").
std::string Str(int64_t value);

// The text right-aligned in `length` characters: padded on the left with the
// first character of `pad`; a longer text keeps its first `length` characters.
std::string PadLeft(const std::string& text, int length, const std::string& pad = " ");

// Field `index` (1-based) of the text split at the FIRST character of
// `separator` only. An index below 1 or past the last field gives "". With an
// empty separator the whole text is field 1.
std::string StringField(const std::string& text, int index, const std::string& separator);

// Every field of the text in one pass: element i is StringField(text, i + 1,
// separator), for i from 0 to CountFields - 1. For loops over field 1, 2, 3 ...
// of one long text, where each StringField would scan again from the start.
std::vector<std::string> StringFields(const std::string& text, const std::string& separator);

// Number of fields StringField sees: occurrences of the separator's first
// character plus one (so the empty text has one, empty, field).
int CountFields(const std::string& text, const std::string& separator);

// Whole, non-overlapping occurrences of `what`, counted from the left. 0 when `what` is empty.
int CountString(const std::string& text, const std::string& what);

// Character position (1-based) of the first occurrence of `what` at or after
// character position `start`; 0 when not found or when `what` is empty.
int FindString(const std::string& text, const std::string& what, int start = 1);

// Every non-overlapping occurrence of `what`, from the left, replaced by `with`.
// The text is returned unchanged when `what` is empty.
std::string ReplaceString(const std::string& text, const std::string& what, const std::string& with);

// Unicode-aware case mapping ("ø" <-> "Ø"), for case-insensitive comparisons.
std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);

// Code point of the first character (0 for the empty text), and the UTF-8 text of a code point.
uint32_t Asc(const std::string& text);
std::string Chr(uint32_t codePoint);

}  // namespace ui
