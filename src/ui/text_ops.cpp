/*
 * Implements the UTF-8 text operations of text_ops.h, where positions count characters and a stray
 * byte counts as one character. CharBytes reads each character's length, and ByteOffset and
 * CharsBefore use it to turn character positions into byte offsets and back, which Len, Left,
 * Right, Mid, PadLeft and FindString rely on. The field functions split at the separator's first
 * character, found the same way. Case mapping goes through QString, while Val, Asc and Chr convert
 * between text and numbers or code points.
 */
#include "ui/text_ops.h"

#include <QString>
#include <algorithm>
#include <string_view>

namespace ui {

namespace {

// Byte offset of character `index` (0-based); s.size() when the text is shorter.
size_t ByteOffset(const std::string& s, int64_t index)
{
    // Stops at the end of the text, so an index past the last character gives s.size(); for "aé",
    // index 2 gives 1 + 2 = 3.
    size_t i = 0;
    while (index > 0 && i < s.size()) {
        i += CharBytes(s, i);
        --index;
    }
    return i;
}

// Number of characters in s[0, end).
int CharsBefore(const std::string& s, size_t end)
{
    int count = 0;
    // A character that starts before `end` is counted even when its bytes run past `end`.
    for (size_t i = 0; i < end && i < s.size(); i += CharBytes(s, i))
        ++count;
    return count;
}

QString ToQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string FromQString(const QString& s)
{
    const QByteArray bytes = s.toUtf8();
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

int DigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Any value of 16 or more ends Val's digit loop in every base.
    return 99;
}

}  // namespace

std::size_t CharBytes(std::string_view s, std::size_t i)
{
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t n = 1;
    // Only these lead bytes start a multi-byte sequence; for "é" (0xC3 0xA9) the lead 0xC3 gives
    // 2. Continuation bytes and the bytes 0xC0, 0xC1 and 0xF5 to 0xFF count as one character.
    if (lead >= 0xC2 && lead <= 0xDF)
        n = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        n = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        n = 4;
    else
        return 1;
    // A sequence cut off by the end of the text counts its lead byte alone.
    if (i + n > s.size()) return 1;
    for (std::size_t k = 1; k < n; ++k) {
        // Each following byte must have the form 10xxxxxx, or the lead byte stands alone.
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    }
    return n;
}

std::size_t CopiesEnd(std::string_view s, std::size_t from, std::size_t length)
{
    // For "aaab" with from 0, the first byte other than 'a' is at 3, so the result is 3; a run
    // reaching the end gives s.size().
    if (length == 1) return std::min(s.find_first_not_of(s[from], from + 1), s.size());
    std::size_t end = from + length;
    // For "ababx" with from 0 and length 2: end starts at 2, the copy at 2 matches, so end becomes
    // 4, and 4 + 2 > 5 stops the loop, giving 4.
    while (end + length <= s.size() && s.compare(end, length, s, from, length) == 0)
        end += length;
    return end;
}

int Len(const std::string& text) { return CharsBefore(text, text.size()); }

std::string Left(const std::string& text, int count)
{
    if (count <= 0) return {};
    return text.substr(0, ByteOffset(text, count));
}

std::string Right(const std::string& text, int count)
{
    if (count <= 0) return {};
    const int length = Len(text);
    if (count >= length) return text;
    // For "héllo" and count 2: the length is 5, so the text from character 3 on gives "lo".
    return text.substr(ByteOffset(text, length - count));
}

std::string Mid(const std::string& text, int start, int count)
{
    if (start < 1) start = 1;
    // A start past the last character gives text.size(), so the result is empty.
    const size_t from = ByteOffset(text, start - 1);
    if (count < 0) return text.substr(from);
    size_t to = from;
    for (int k = 0; k < count && to < text.size(); ++k)
        to += CharBytes(text, to);
    return text.substr(from, to - from);
}

int64_t Val(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    // The sign comes after the blanks and before any base mark, so "-$1F" gives -31.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }
    // Unsigned arithmetic: an overlong number wraps instead of overflowing.
    uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = DigitValue(text[i]);
        // This ends parsing at a digit the base does not allow, such as '2' in binary or 'a' in
        // decimal (10 >= 10).
        if (digit >= base) break;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
    }
    // Negating in unsigned arithmetic and converting back gives the negative value without signed
    // overflow.
    if (negative) value = 0 - value;
    return static_cast<int64_t>(value);
}

std::string Str(int64_t value) { return std::to_string(value); }

std::string PadLeft(const std::string& text, int length, const std::string& pad)
{
    if (length <= 0) return {};
    const int current = Len(text);
    if (current >= length) return Left(text, length);
    // Only the first character of `pad` is used, so PadLeft("7", 3, "00") gives "007".
    const std::string padChar = pad.empty() ? std::string(" ") : pad.substr(0, CharBytes(pad, 0));
    std::string result;
    for (int k = current; k < length; ++k)
        result += padChar;
    return result + text;
}

std::string StringField(const std::string& text, int index, const std::string& separator)
{
    if (index < 1) return {};
    if (separator.empty()) return index == 1 ? text : std::string();
    // Only the first character of the separator splits the text, so "ab" splits at 'a' alone.
    const std::string_view sep(separator.data(), CharBytes(separator, 0));
    // The question order is read field by field: keep the common one-byte separator fast.
    auto next = [&](size_t from) { return sep.size() == 1 ? text.find(sep[0], from) : text.find(sep, from); };
    size_t from = 0;
    for (int field = 1; field < index; ++field) {
        const size_t at = next(from);
        if (at == std::string::npos) return {};
        from = at + sep.size();
    }
    const size_t end = next(from);
    // The last field runs to the end of the text.
    return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

std::vector<std::string> StringFields(const std::string& text, const std::string& separator)
{
    if (separator.empty()) return {text};
    const std::string_view sep(separator.data(), CharBytes(separator, 0));
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = sep.size() == 1 ? text.find(sep[0], from) : text.find(sep, from);
        if (at == std::string::npos) break;
        fields.emplace_back(text, from, at - from);
        from = at + sep.size();
    }
    // The text after the last separator is always added, so "a,b," gives "a", "b" and "".
    fields.emplace_back(text, from);
    return fields;
}

int CountFields(const std::string& text, const std::string& separator)
{
    if (separator.empty()) return 1;
    // Matches of one character never overlap, so this counts every occurrence.
    return CountString(text, separator.substr(0, CharBytes(separator, 0))) + 1;
}

int CountString(const std::string& text, const std::string& what)
{
    if (what.empty()) return 0;
    int count = 0;
    // The search goes on after each match, so "aa" occurs once in "aaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

int FindString(const std::string& text, const std::string& what, int start)
{
    if (what.empty()) return 0;
    if (start < 1) start = 1;
    const size_t from = ByteOffset(text, start - 1);
    // Search character by character so a match never starts inside a character.
    for (size_t i = from; i < text.size(); i += CharBytes(text, i)) {
        // A match that would run past the end compares shorter and fails; the byte position is
        // turned into a 1-based character position.
        if (text.compare(i, what.size(), what) == 0) return CharsBefore(text, i) + 1;
    }
    return 0;
}

std::string ReplaceString(const std::string& text, const std::string& what, const std::string& with)
{
    if (what.empty()) return text;
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    // Searching from the end of the last match means inserted `with` text is never searched again.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        result.append(text, from, at - from);
        result += with;
        from = at + what.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::string UpperCase(const std::string& text) { return FromQString(ToQString(text).toUpper()); }

std::string LowerCase(const std::string& text) { return FromQString(ToQString(text).toLower()); }

uint32_t Asc(const std::string& text)
{
    if (text.empty()) return 0;
    const size_t n = CharBytes(text, 0);
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (n == 1) return b0;
    // The mask keeps the lead byte's payload bits: n = 2 gives 0x1F, so "é" (0xC3 0xA9) gives 3 <<
    // 6 | 0x29 = 0xE9.
    uint32_t code = b0 & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k)
        code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    return code;
}

std::string Chr(uint32_t code)
{
    std::string s;
    // Each range takes one more byte; 0xE9 becomes 0xC3 0xA9, and a code from 0x110000 up gives
    // the empty text.
    if (code < 0x80) {
        s += static_cast<char>(code);
    } else if (code < 0x800) {
        s += static_cast<char>(0xC0 | (code >> 6));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        s += static_cast<char>(0xE0 | (code >> 12));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        s += static_cast<char>(0xF0 | (code >> 18));
        s += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    }
    return s;
}

}  // namespace ui
