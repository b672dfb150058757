// The primitive encodings of the study file over a byte buffer: a reader that
// never reads past the end of its bytes and a writer that appends to a vector.
// All multi-byte values are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studyfile/plain_array.h"
#include "studyfile/text_scan.h"

// Every CodedNumber is stored as the value minus this addend, modulo 2^32.
inline constexpr std::uint32_t CodedNumberAddend = 0x7FFFFFFF;
// Every character of a CodedText is stored as its UTF-16 code unit minus this
// shift, modulo 2^16; the text ends with a stored 0.
inline constexpr std::uint16_t CodedTextShift = 7;

// The 32 bits stored for value (the low 32 bits of value minus the addend).
constexpr std::uint32_t EncodeCodedNumber(std::int64_t value)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) - CodedNumberAddend);
}
// Values that go into the study table: the stored bits as a signed number plus
// the addend, without wrapping. 0 .. 4294967294 read back exactly.
constexpr std::int64_t DecodeCodedNumber(std::uint32_t stored)
{
    return static_cast<std::int64_t>(static_cast<std::int32_t>(stored)) + CodedNumberAddend;
}
// Counts that steer a reader, and the lock time: the addend added modulo 2^32,
// the result taken as a signed 32-bit number.
constexpr std::int32_t DecodeCodedCount(std::uint32_t stored)
{
    return static_cast<std::int32_t>(stored + CodedNumberAddend);
}
// Pixels (0xAABBGGRR: byte 0 red ... byte 3 alpha) wrap both ways, so every
// colour reads back exactly.
constexpr std::uint32_t EncodeCodedPixel(std::uint32_t colour) { return colour - CodedNumberAddend; }
constexpr std::uint32_t DecodeCodedPixel(std::uint32_t stored) { return stored + CodedNumberAddend; }

// UTF-8 <-> UTF-16. Malformed UTF-8 and lone surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// A CodedText found in the bytes, not yet decoded: its stored words (without
// the end mark) and whether every character is ASCII.
struct StoredText {
    const std::uint8_t* words = nullptr;
    std::size_t count = 0;
    bool ascii = true;
    bool decoded = false;  // the scan wrote the text (count bytes) already

    // Bytes the UTF-8 text can take at most (a UTF-16 unit gives at most 3).
    std::size_t MostUtf8Bytes() const { return ascii ? count : 3 * count; }
    // Writes the UTF-8 text at out (room for MostUtf8Bytes()) and returns its length.
    std::size_t DecodeInto(char* out) const;
};

// Whether `bytes` bytes can hold count units of at least bytesPerUnit bytes
// each. A negative count never fits.
bool BytesCanHold(std::size_t bytes, std::int64_t count, std::size_t bytesPerUnit);

// A cursor over bytes that belong to the caller (the bytes must outlive it).
// A read that needs more bytes than are left gives 0, moves the cursor to the
// end and sets PastEnd(); a file cut short therefore reads as zeros, never as
// anything beyond its last byte.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    explicit ByteReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    explicit ByteReader(std::vector<std::uint8_t>&&) = delete;  // would dangle

    std::uint8_t Byte()
    {
        const std::uint8_t* at = nullptr;
        return Take(1, at) ? at[0] : 0;
    }
    std::uint16_t Word()
    {
        const std::uint8_t* at = nullptr;
        if (!Take(2, at)) return 0;
        return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
    }
    std::uint32_t Long()
    {
        const std::uint8_t* at = nullptr;
        if (!Take(4, at)) return 0;
        return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
               (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    }

    // The next byte without moving on; 0 at the end.
    std::uint8_t PeekByte() const { return AtEnd() ? 0 : bytes_[position_]; }

    // CodedNumber, decoded for the table (64-bit, see DecodeCodedNumber).
    std::int64_t CodedNumber() { return DecodeCodedNumber(Long()); }
    // CodedNumber, decoded as a count or lock time (32-bit wrap).
    std::int32_t CodedCount() { return DecodeCodedCount(Long()); }
    // One pixel of an ImageBlock.
    std::uint32_t CodedPixel() { return DecodeCodedPixel(Long()); }

    // Words up to a 0 word (or the end of the bytes), as UTF-8.
    std::string CodedText();
    // The same text found and passed over, to be decoded where the caller
    // wants it. With out (room for Remaining() / 2 bytes, the most a text
    // that is all ASCII can take), such a text is written there on the way.
    StoredText ScanCodedText(char* out = nullptr)
    {
        // One pass finds the end mark and notes whether every character is
        // ASCII; such a text (nearly every text of a study) is the low bytes
        // plus the shift, written to out on the way when there is an out.
        const std::uint8_t* const words = bytes_.data() + position_;
        const std::size_t available = Remaining() / 2;
        const TextScan scan = ScanStoredText(words, available, out);
        // A text without its end mark runs to the end of the bytes.
        if (scan.count < available) {
            position_ += 2 * scan.count + 2;
        } else {
            position_ = bytes_.size();
            pastEnd_ = true;
        }
        return {words, scan.count, scan.ascii, out != nullptr && scan.ascii};
    }
    void SkipCodedText();

    // A flag byte; only 1 means a CodedText follows. Returns the text when the
    // flag is 1 and nothing (having read the flag alone) otherwise.
    std::optional<std::string> OptionalText();
    void SkipOptionalText();

    // Moves on by count bytes (to the end, setting PastEnd(), when fewer are left).
    void Skip(std::size_t count)
    {
        const std::uint8_t* at = nullptr;
        Take(count, at);
    }

    std::size_t Position() const { return position_; }
    // Moves the cursor (clamped to the end); clears PastEnd().
    void Seek(std::size_t position);
    std::size_t Size() const { return bytes_.size(); }
    std::size_t Remaining() const { return bytes_.size() - position_; }
    bool AtEnd() const { return position_ >= bytes_.size(); }
    // A read wanted more bytes than were left.
    bool PastEnd() const { return pastEnd_; }

    // Whether count units of at least bytesPerUnit bytes each can still follow.
    // A negative count never fits; use it before a count sizes a table or a loop.
    bool CanHold(std::int64_t count, std::size_t bytesPerUnit) const
    {
        return BytesCanHold(Remaining(), count, bytesPerUnit);
    }

private:
    bool Take(std::size_t count, const std::uint8_t*& at)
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

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool pastEnd_ = false;
};

// Appends encoded values. Numbers are given as the table holds them and cut to
// the width of their field: Byte keeps the low 8 bits, Word the low 16, Long the
// low 32.
class ByteWriter {
public:
    void Byte(std::int64_t value);
    void Word(std::int64_t value);
    void Long(std::int64_t value);

    void CodedNumber(std::int64_t value) { Long(EncodeCodedNumber(value)); }
    void CodedPixel(std::uint32_t colour) { Long(EncodeCodedPixel(colour)); }

    // The UTF-8 text as shifted UTF-16 words and a 0 word. A character whose
    // code equals the shift would be stored as 0 and end the text early,
    // leaving its remaining words to be read as the fields that follow; such a
    // character is left out.
    void CodedText(std::string_view utf8);
    // The byte 1 and the text when present, the byte 0 alone otherwise.
    void OptionalText(bool present, std::string_view utf8);

    void Append(std::span<const std::uint8_t> bytes);

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }
    std::size_t Size() const { return bytes_.size(); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Study files are read whole into memory. A file larger than this is taken for
// damaged and not read at all: a sparse file can claim any size without taking
// room on disk, and reading it would run until memory runs out. Studies,
// pictures and all, stay far below it.
inline constexpr std::size_t LargestStudyFileBytes = (std::size_t{1} << 31) - 1;

// The whole file, or its first maxBytes bytes, in memory that is not
// zero-filled before the read; nothing when it cannot be read, is not a
// regular file (ui::OpenRegularFile) or is larger than LargestStudyFileBytes.
// A file that grows meanwhile is read to its end, within that bound.
std::optional<PlainArray<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// What a reader makes of the first part of a file before the rest is read:
// whether to read on, from those bytes and the file's size.
using FirstPartCheck = std::function<bool(std::span<const std::uint8_t> firstPart, std::uint64_t fileSize)>;

// The whole file as above, read in two steps: its first `firstPart` bytes are
// read and handed to `goOn` with the file's size, and the rest is read only
// when goOn returns true. A file no longer than its first part is handed over
// whole, with its own size. Nothing when goOn refuses: a file whose start
// already shows that it is not wanted is never read further, whatever its size.
std::optional<PlainArray<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t firstPart,
                                                      const FirstPartCheck& goOn);

// The whole file, or its first maxBytes bytes; nothing when it cannot be read
// (as ReadWholeFile).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes = SIZE_MAX);
