#include "studyfile/byte_buffer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// Converts a stream of UTF-16 code units, one at a time.
class Utf16Decoder {
public:
    explicit Utf16Decoder(std::string& out) : out_(out) {}
    void Put(char16_t unit)
    {
        const char32_t u = unit;
        if (pendingHigh_) {
            if (IsLowSurrogate(u)) {
                AppendUtf8(out_, 0x10000 + ((pendingHigh_ - 0xD800) << 10) + (u - 0xDC00));
                pendingHigh_ = 0;
                return;
            }
            AppendUtf8(out_, kReplacement);
            pendingHigh_ = 0;
        }
        if (IsHighSurrogate(u)) pendingHigh_ = u;
        else if (IsLowSurrogate(u)) AppendUtf8(out_, kReplacement);
        else AppendUtf8(out_, u);
    }
    void Finish()
    {
        if (pendingHigh_) AppendUtf8(out_, kReplacement);
        pendingHigh_ = 0;
    }

private:
    std::string& out_;
    char32_t pendingHigh_ = 0;
};

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        std::size_t need = 0;
        char32_t c = b0;
        char32_t min = 0;
        if (b0 >= 0xC2 && b0 <= 0xDF) { need = 1; c = b0 & 0x1F; min = 0x80; }
        else if (b0 >= 0xE0 && b0 <= 0xEF) { need = 2; c = b0 & 0x0F; min = 0x800; }
        else if (b0 >= 0xF0 && b0 <= 0xF4) { need = 3; c = b0 & 0x07; min = 0x10000; }
        else if (b0 >= 0x80) c = kReplacement;  // a stray continuation or invalid lead byte
        std::size_t length = 1;
        if (need > 0) {
            // A malformed sequence becomes one U+FFFD and resumes at the first byte that does not fit.
            bool ok = true;
            for (std::size_t k = 1; k <= need; ++k) {
                if (i + k >= n || (static_cast<unsigned char>(utf8[i + k]) & 0xC0) != 0x80) {
                    ok = false;
                    length = k;
                    break;
                }
                c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            }
            if (ok) length = need + 1;
            if (!ok || c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        }
        i += length;
        if (c >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size());
    Utf16Decoder decoder(out);
    for (char16_t unit : utf16) decoder.Put(unit);
    decoder.Finish();
    return out;
}

// ---------------------------------------------------------------------------

bool ByteReader::Take(std::size_t count, const std::uint8_t*& at)
{
    if (Remaining() < count) {
        position_ = bytes_.size();
        pastEnd_ = true;
        return false;
    }
    at = bytes_.data() + position_;
    position_ += count;
    return true;
}

std::uint8_t ByteReader::Byte()
{
    const std::uint8_t* at = nullptr;
    return Take(1, at) ? at[0] : 0;
}

std::uint16_t ByteReader::Word()
{
    const std::uint8_t* at = nullptr;
    if (!Take(2, at)) return 0;
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

std::uint32_t ByteReader::Long()
{
    const std::uint8_t* at = nullptr;
    if (!Take(4, at)) return 0;
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

std::string ByteReader::CodedText()
{
    std::string out;
    Utf16Decoder decoder(out);
    for (;;) {
        const std::uint16_t stored = Word();
        if (stored == 0) break;  // the end mark, or the end of the bytes
        decoder.Put(static_cast<char16_t>(stored + CodedTextShift));
    }
    decoder.Finish();
    return out;
}

void ByteReader::SkipCodedText()
{
    while (Word() != 0) {
    }
}

std::optional<std::string> ByteReader::OptionalText()
{
    if (Byte() != 1) return std::nullopt;
    return CodedText();
}

void ByteReader::SkipOptionalText()
{
    if (Byte() == 1) SkipCodedText();
}

void ByteReader::Skip(std::size_t count)
{
    const std::uint8_t* at = nullptr;
    Take(count, at);
}

void ByteReader::Seek(std::size_t position)
{
    position_ = position < bytes_.size() ? position : bytes_.size();
    pastEnd_ = false;
}

bool ByteReader::CanHold(std::int64_t count, std::size_t bytesPerUnit) const
{
    if (count < 0) return false;
    if (bytesPerUnit == 0 || count == 0) return true;
    return static_cast<std::uint64_t>(count) <= Remaining() / bytesPerUnit;
}

// ---------------------------------------------------------------------------

void ByteWriter::Byte(std::int64_t value)
{
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

void ByteWriter::Word(std::int64_t value)
{
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void ByteWriter::Long(std::int64_t value)
{
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void ByteWriter::CodedText(std::string_view utf8)
{
    for (char16_t unit : Utf8ToUtf16(utf8)) {
        if (unit == CodedTextShift) continue;
        Word(static_cast<std::uint16_t>(unit - CodedTextShift));
    }
    Word(0);
}

void ByteWriter::OptionalText(bool present, std::string_view utf8)
{
    Byte(present ? 1 : 0);
    if (present) CodedText(utf8);
}

void ByteWriter::Append(std::span<const std::uint8_t> bytes)
{
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// ---------------------------------------------------------------------------

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) return std::nullopt;
    std::ifstream in(std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    constexpr std::size_t kChunk = 1 << 16;
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(kChunk, maxBytes - bytes.size());
        const std::size_t old = bytes.size();
        bytes.resize(old + want);
        in.read(reinterpret_cast<char*>(bytes.data() + old), static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        bytes.resize(old + got);
        if (got < want) break;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}
