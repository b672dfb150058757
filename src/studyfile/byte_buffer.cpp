#include "studyfile/byte_buffer.h"

#include <algorithm>
#include <cstring>

#include "studyfile/word_lanes.h"
#include "ui/filesystem.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

std::size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// Writes c at out and returns the position after it.
char* PutUtf8(char* out, char32_t c)
{
    if (c < 0x80) {
        *out++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (c >> 18));
        *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Hands each character of count UTF-16 units (unit(i) gives unit i) to emit;
// a lone surrogate is handed on as U+FFFD.
template <class Unit, class Emit>
void ForEachUtf16Character(std::size_t count, Unit unit, Emit emit)
{
    char32_t pendingHigh = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char32_t u = unit(i);
        if (pendingHigh != 0) {
            if (IsLowSurrogate(u)) {
                emit(0x10000 + ((pendingHigh - 0xD800) << 10) + (u - 0xDC00));
                pendingHigh = 0;
                continue;
            }
            emit(kReplacement);
            pendingHigh = 0;
        }
        if (IsHighSurrogate(u))
            pendingHigh = u;
        else if (IsLowSurrogate(u))
            emit(kReplacement);
        else
            emit(u);
    }
    if (pendingHigh != 0) emit(kReplacement);
}

// The UTF-8 text of count UTF-16 units, sized exactly: one pass measures, one writes.
template <class Unit>
std::string Utf16UnitsToUtf8(std::size_t count, Unit unit)
{
    std::size_t length = 0;
    ForEachUtf16Character(count, unit, [&length](char32_t c) { length += Utf8Length(c); });
    std::string out(length, '\0');
    char* at = out.data();
    ForEachUtf16Character(count, unit, [&at](char32_t c) { at = PutUtf8(at, c); });
    return out;
}

// Decodes the UTF-8 character that starts at utf8[i] (i < utf8.size()) and
// moves i past it. A malformed sequence gives one U+FFFD and resumes at the
// first byte that does not fit. Never more characters than bytes, and a
// character outside the BMP (two UTF-16 units) always takes four bytes.
char32_t NextUtf8Character(std::string_view utf8, std::size_t& i)
{
    const std::size_t n = utf8.size();
    const auto b0 = static_cast<unsigned char>(utf8[i]);
    std::size_t need = 0;
    char32_t c = b0;
    char32_t min = 0;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        c = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        c = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        c = b0 & 0x07;
        min = 0x10000;
    } else if (b0 >= 0x80)
        c = kReplacement;  // a stray continuation or invalid lead byte
    std::size_t length = 1;
    if (need > 0) {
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
    return c;
}

// Hands the UTF-16 unit or units of c to put.
template <class Put>
void PutUtf16(char32_t c, Put put)
{
    if (c >= 0x10000) {
        put(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        put(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
        put(static_cast<char16_t>(c));
    }
}

constexpr std::uint64_t kLow8 = 0x0101010101010101u;
constexpr std::uint64_t kHigh8 = 0x8080808080808080u;

// Some byte of x is 0.
constexpr bool HasZeroByte(std::uint64_t x) { return ((x - kLow8) & ~x & kHigh8) != 0; }

// How many leading bytes of text are ASCII other than the shift character,
// the bytes a CodedText stores one word each without decoding.
std::size_t PlainAsciiPrefix(std::string_view text)
{
    const char* at = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t x = Load64(at + i);
        if ((x & kHigh8) != 0 || HasZeroByte(x ^ (kLow8 * CodedTextShift))) break;
    }
    while (i < n && static_cast<unsigned char>(at[i]) < 0x80 && at[i] != static_cast<char>(CodedTextShift))
        ++i;
    return i;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size())
        PutUtf16(NextUtf8Character(utf8, i), [&out](char16_t unit) { out += unit; });
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    return Utf16UnitsToUtf8(utf16.size(), [utf16](std::size_t i) { return utf16[i]; });
}

// ---------------------------------------------------------------------------

std::size_t StoredText::DecodeInto(char* out) const
{
    const std::uint8_t* const stored = words;
    if (ascii) {
        std::size_t i = 0;
        if constexpr (WordLanes) {
            // Four words at a time: their low bytes packed, the shift added to
            // each byte without carries (an ASCII unit's low byte plus the
            // shift never passes 0xFF, but a unit below the shift wraps).
            for (; i + 4 <= count; i += 4) {
                const std::uint64_t x = Load64(stored + 2 * i);
                const auto packed = static_cast<std::uint32_t>((x & 0xFF) | ((x >> 8) & 0xFF00) |
                                                               ((x >> 16) & 0xFF0000) | ((x >> 24) & 0xFF000000));
                constexpr std::uint32_t kHigh = 0x80808080u;
                const std::uint32_t units = ((packed & ~kHigh) + 0x01010101u * CodedTextShift) ^ (packed & kHigh);
                std::memcpy(out + i, &units, sizeof units);
            }
        }
        for (; i < count; ++i)
            out[i] = static_cast<char>(static_cast<std::uint8_t>(stored[2 * i] + CodedTextShift));
        return count;
    }
    char* at = out;
    ForEachUtf16Character(
            count,
            [stored](std::size_t i) {
                return static_cast<char16_t>(static_cast<std::uint16_t>(stored[2 * i] | (stored[2 * i + 1] << 8)) +
                                             CodedTextShift);
            },
            [&at](char32_t c) { at = PutUtf8(at, c); });
    return static_cast<std::size_t>(at - out);
}

std::string ByteReader::CodedText()
{
    const StoredText text = ScanCodedText();
    std::string out(text.MostUtf8Bytes(), '\0');
    out.resize(text.DecodeInto(out.data()));
    return out;
}

void ByteReader::SkipCodedText()
{
    while (Word() != 0) {}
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

void ByteReader::Seek(std::size_t position)
{
    pastEnd_ = false;
    position = std::min(position, bytes_->size);
    if (position > bytes_->held && bytes_->feed != nullptr) bytes_->feed->Hold(position);
    position_ = std::min(position, bytes_->held);
}

ByteReader::ByteReader(ByteFeed& feed) : bytes_(&feed.view_) {}

void ByteReader::StopAtEnd()
{
    // What is not held yet is not read for it: the cursor stays among the
    // bytes held, and no later read reads on.
    position_ = bytes_->held;
    pastEnd_ = true;
}

void ByteReader::ReadPastEnd()
{
    // Fewer bytes are left than the read wanted (or the input ended before
    // its size): they are held, as cheaply as the read itself, so the cursor
    // ends at the end of the input as it does over bytes given whole.
    if (!pastEnd_ && bytes_->feed != nullptr) bytes_->feed->Hold(bytes_->size);
    StopAtEnd();
}

bool ByteReader::HoldAhead(std::size_t count)
{
    if (Held() >= count) return true;
    ByteFeed* feed = bytes_->feed;
    return feed != nullptr && !pastEnd_ && count <= Remaining() && feed->Hold(position_ + count);
}

bool ByteReader::TakeMore(std::size_t count, const std::uint8_t*& at)
{
    if (!HoldAhead(count)) {
        ReadPastEnd();
        return false;
    }
    at = bytes_->data + position_;
    position_ += count;
    return true;
}

std::uint8_t ByteReader::PeekMore() { return HoldAhead(1) ? bytes_->data[position_] : 0; }

StoredText ByteReader::ScanCodedTextOn(TextScan scanned)
{
    const std::size_t start = position_;
    TextScan text = scanned;  // the words from start on, none of them the end mark
    // A word more than those scanned has the feed read a piece more.
    while (HoldAhead(2 * text.count + 2)) {
        const std::size_t available = Held() / 2;
        const TextScan more = ScanStoredText(bytes_->data + start + 2 * text.count, available - text.count, nullptr);
        text.count += more.count;
        text.ascii = text.ascii && more.ascii;
        if (text.count < available) {
            position_ = start + 2 * text.count + 2;
            return {bytes_->data + start, text.count, text.ascii, false};
        }
    }
    // A text without its end mark runs to the end of the bytes.
    ReadPastEnd();
    return {bytes_->data + start, text.count, text.ascii, false};
}

bool BytesCanHold(std::size_t bytes, std::int64_t count, std::size_t bytesPerUnit)
{
    if (count < 0) return false;
    if (bytesPerUnit == 0 || count == 0) return true;
    return static_cast<std::uint64_t>(count) <= bytes / bytesPerUnit;
}

// ---------------------------------------------------------------------------

void ByteWriter::Byte(std::int64_t value) { bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF)); }

void ByteWriter::Word(std::int64_t value)
{
    bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    bytes_.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void ByteWriter::Long(std::int64_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
}

void ByteWriter::CodedText(std::string_view utf8)
{
    // A UTF-8 byte never gives more than one UTF-16 unit, so room for one word
    // per byte and the end mark is enough; what is left over is cut at the end.
    const std::size_t start = bytes_.size();
    bytes_.resize(start + 2 * utf8.size() + 2);
    std::uint8_t* at = bytes_.data() + start;
    const auto store = [&at](std::uint16_t word) {
        *at++ = static_cast<std::uint8_t>(word & 0xFF);
        *at++ = static_cast<std::uint8_t>(word >> 8);
    };
    const auto put = [&store](char16_t unit) {
        if (unit != CodedTextShift) store(static_cast<std::uint16_t>(unit - CodedTextShift));
    };
    std::size_t i = 0;
    while (i < utf8.size()) {
        // A run of ASCII without the shift character, stored without decoding.
        const std::size_t plain = PlainAsciiPrefix(utf8.substr(i));
        for (const std::size_t end = i + plain; i < end; ++i)
            store(static_cast<std::uint16_t>(static_cast<unsigned char>(utf8[i]) - CodedTextShift));
        if (i == utf8.size()) break;
        // Then one character the slow way (the shift character, or one not ASCII).
        PutUtf16(NextUtf8Character(utf8, i), put);
    }
    store(0);
    bytes_.resize(static_cast<std::size_t>(at - bytes_.data()));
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

namespace {

// Reads on from `file` into `bytes` until the file ends or `limit` bytes are
// held; false when a read fails. Room is added in chunks only when the room
// reserved runs out, as for a file that grew meanwhile.
bool ReadOn(ui::FileReader& file, PlainArray<std::uint8_t>& bytes, std::size_t limit)
{
    constexpr std::size_t kChunk = 1 << 16;
    while (bytes.Size() < limit) {
        if (bytes.Size() == bytes.Capacity()) bytes.ReserveMore(std::min(kChunk, limit - bytes.Size()));
        const std::size_t room = std::min(bytes.Capacity(), limit) - bytes.Size();
        const long got = file.Read({bytes.Data() + bytes.Size(), room});
        if (got < 0) return false;
        if (got == 0) break;
        bytes.SetSize(bytes.Size() + static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

std::optional<PlainArray<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes)
{
    ui::FileReader file(path);
    const std::int64_t size = file.Size();
    if (size < 0 || static_cast<std::uint64_t>(size) > LargestStudyFileBytes) return std::nullopt;
    // One byte past the bound tells a file that grew beyond it.
    const std::size_t limit = std::min(maxBytes, LargestStudyFileBytes + 1);
    // Room for the whole file and one byte more, so that reading its end
    // needs no second room.
    PlainArray<std::uint8_t> bytes;
    bytes.Reserve(std::min(static_cast<std::size_t>(size) + 1, limit));
    if (!ReadOn(file, bytes, limit) || bytes.Size() > LargestStudyFileBytes) return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    const std::optional<PlainArray<std::uint8_t>> bytes = ReadWholeFile(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->Data(), bytes->Data() + bytes->Size());
}

// ---------------------------------------------------------------------------

ByteFeed::ByteFeed(std::size_t smallestPiece, std::size_t largestPiece, std::size_t roomAhead)
    : smallestPiece_(std::max<std::size_t>(1, smallestPiece)),
      largestPiece_(std::max(smallestPiece_, largestPiece)),
      roomAhead_(roomAhead)
{
    view_.feed = this;
}

void ByteFeed::StateSize(std::size_t size)
{
    stated_ = size;
    Update();
}

void ByteFeed::Fail()
{
    ended_ = true;
    failed_ = true;
    Update();
}

void ByteFeed::Update()
{
    view_.data = bytes_.Data();
    view_.held = bytes_.Size();
    view_.size = ended_ ? view_.held : std::max(stated_, view_.held);
}

bool ByteFeed::Hold(std::size_t count)
{
    while (view_.held < count && count <= stated_ && !ended_) {
        const std::size_t held = view_.held;
        // A piece that grows with what is held, never past the stated end,
        // and at least what is asked for.
        const std::size_t grown = std::min(std::clamp(held, smallestPiece_, largestPiece_), stated_ - held);
        const std::size_t piece = std::max(count - held, grown);
        if (held == 0) bytes_.Reserve(std::min(stated_, roomAhead_));
        bytes_.ReserveMore(piece);
        const long got = ReadOn({bytes_.Data() + held, piece});
        if (got > 0) {
            bytes_.SetSize(held + static_cast<std::size_t>(got));
        } else {
            ended_ = true;
            failed_ = got < 0;
        }
        Update();
    }
    return view_.held >= count;
}

PlainArray<std::uint8_t> ByteFeed::TakeHeld(std::size_t count)
{
    PlainArray<std::uint8_t> taken;
    taken.Swap(bytes_);
    taken.SetSize(std::min(count, taken.Size()));
    Update();
    return taken;
}

FileFeed::FileFeed(const std::string& path) : ByteFeed(SmallestPiece, LargestPiece, RoomAhead), file_(path)
{
    const std::int64_t size = file_.Size();
    if (size < 0 || static_cast<std::uint64_t>(size) > LargestStudyFileBytes)
        Fail();
    else
        StateSize(static_cast<std::size_t>(size));
}

long FileFeed::ReadOn(std::span<std::uint8_t> room) { return file_.Read(room); }

MemoryFeed::MemoryFeed(std::span<const std::uint8_t> bytes, std::size_t part)
    : ByteFeed(part, part, 0), bytes_(bytes), part_(std::max<std::size_t>(1, part))
{
    StateSize(bytes.size());
}

long MemoryFeed::ReadOn(std::span<std::uint8_t> room)
{
    const std::size_t count = std::min({room.size(), part_, bytes_.size() - given_});
    if (count > 0) std::memcpy(room.data(), bytes_.data() + given_, count);
    given_ += count;
    return static_cast<long>(count);
}
