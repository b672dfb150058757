// The primitive encodings of the study file over a byte buffer: a reader that
// never reads past the end of its bytes, over bytes given whole or read from a
// file as it needs them, and a writer that appends to a vector. All
// multi-byte values are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "studyfile/plain_array.h"
#include "studyfile/text_scan.h"
#include "ui/filesystem.h"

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

class ByteFeed;

// The bytes a ByteReader reads: a buffer given whole, or what a ByteFeed has
// read so far. The readers of one feed all read through the feed's own, so a
// copy made to look ahead and the reader it was made from see the bytes
// wherever the feed has moved them as it grew.
struct HeldBytes {
    const std::uint8_t* data = nullptr;
    std::size_t held = 0;      // bytes at data
    std::size_t size = 0;      // bytes of the whole input, held or not: counts are judged against it
    ByteFeed* feed = nullptr;  // where more bytes come from; nothing for a buffer given whole
};

// A cursor over bytes that belong to the caller (the bytes, or the feed, must
// outlive it). A read that needs more bytes than are left gives 0, moves the
// cursor to the end and sets PastEnd(); a file cut short therefore reads as
// zeros, never as anything beyond its last byte. Over a feed, a read that
// needs bytes not yet held has the feed read on as far as it needs, so what
// lies after the last byte read is never read; once past the end, no read
// reads on.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : own_{bytes.data(), bytes.size(), bytes.size(), nullptr}
    {}
    explicit ByteReader(const std::vector<std::uint8_t>& bytes) : ByteReader(std::span<const std::uint8_t>(bytes)) {}
    explicit ByteReader(std::vector<std::uint8_t>&&) = delete;  // would dangle
    // At the first byte of the feed's input.
    explicit ByteReader(ByteFeed& feed);

    ByteReader(const ByteReader& other) { CopyFrom(other); }
    ByteReader& operator=(const ByteReader& other)
    {
        if (this != &other) CopyFrom(other);
        return *this;
    }
    ~ByteReader() = default;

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
    std::uint8_t PeekByte() { return position_ < bytes_->held ? bytes_->data[position_] : PeekMore(); }

    // CodedNumber, decoded for the table (64-bit, see DecodeCodedNumber).
    std::int64_t CodedNumber() { return DecodeCodedNumber(Long()); }
    // CodedNumber, decoded as a count or lock time (32-bit wrap).
    std::int32_t CodedCount() { return DecodeCodedCount(Long()); }
    // One pixel of an ImageBlock.
    std::uint32_t CodedPixel() { return DecodeCodedPixel(Long()); }

    // Words up to a 0 word (or the end of the bytes), as UTF-8.
    std::string CodedText();
    // The same text found and passed over, to be decoded where the caller
    // wants it. With out (room for Held() / 2 bytes, the most a text that is
    // all ASCII and ends within the bytes held can take), such a text is
    // written there on the way. The words stay valid until the next read.
    StoredText ScanCodedText(char* out = nullptr)
    {
        // One pass finds the end mark and notes whether every character is
        // ASCII; such a text (nearly every text of a study) is the low bytes
        // plus the shift, written to out on the way when there is an out.
        const std::uint8_t* const words = bytes_->data + position_;
        const std::size_t available = Held() / 2;
        const TextScan scan = ScanStoredText(words, available, out);
        if (scan.count < available) {
            position_ += 2 * scan.count + 2;
            return {words, scan.count, scan.ascii, out != nullptr && scan.ascii};
        }
        // The end mark lies beyond the bytes held, or there is none.
        return ScanCodedTextOn(scan);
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
    // Marks a read past the end without reading what is left (a picture that
    // claims more than the input holds): every later read gives 0.
    void StopAtEnd();

    std::size_t Position() const { return position_; }
    // Moves the cursor (clamped to the end); clears PastEnd().
    void Seek(std::size_t position);
    std::size_t Size() const { return bytes_->size; }
    // The bytes of the input after the cursor, whether held yet or not; none
    // once past the end.
    std::size_t Remaining() const { return pastEnd_ ? 0 : bytes_->size - position_; }
    // The bytes after the cursor that are in memory now: all that remain of a
    // buffer given whole, what the feed has read so far of a feed's input.
    std::size_t Held() const { return bytes_->held - position_; }
    bool AtEnd() const { return Remaining() == 0; }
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
        const HeldBytes& bytes = *bytes_;
        if (bytes.held - position_ >= count) {
            at = bytes.data + position_;
            position_ += count;
            return true;
        }
        return TakeMore(count, at);
    }
    // A read beyond the bytes held: the feed reads on, or the read is past the end.
    bool TakeMore(std::size_t count, const std::uint8_t*& at);
    // A read wanted more than is left: the cursor goes to the end.
    void ReadPastEnd();
    std::uint8_t PeekMore();
    // Whether count bytes after the cursor are held, having the feed read on
    // for them when they are not and can be.
    bool HoldAhead(std::size_t count);
    StoredText ScanCodedTextOn(TextScan scanned);
    void CopyFrom(const ByteReader& other)
    {
        own_ = other.own_;
        bytes_ = other.bytes_ == &other.own_ ? &own_ : other.bytes_;
        position_ = other.position_;
        pastEnd_ = other.pastEnd_;
    }

    HeldBytes own_;  // a buffer given whole
    const HeldBytes* bytes_ = &own_;
    // Never beyond bytes_->held.
    std::size_t position_ = 0;
    bool pastEnd_ = false;
};

// The bytes of an input, read as far as its readers need them. A ByteReader
// over the feed that wants bytes not yet held has it read on, in pieces that
// grow with what it holds, from smallestPiece up to largestPiece, so what lies
// after the last byte a reader wanted is never read, but for the rest of the
// last piece. Everything read stays held, from the first byte on. Nothing is
// read beyond the size the input stated when the feed began. Room is made at
// once for the stated size up to roomAhead bytes, and grows beyond that only
// with what is read.
class ByteFeed {
public:
    ByteFeed(std::size_t smallestPiece, std::size_t largestPiece, std::size_t roomAhead);
    virtual ~ByteFeed() = default;
    ByteFeed(const ByteFeed&) = delete;
    ByteFeed& operator=(const ByteFeed&) = delete;

    // Reads on until the first count bytes are held. False when they cannot
    // be: the input is smaller, ended before, or a read failed.
    bool Hold(std::size_t count);
    std::span<const std::uint8_t> Held() const { return {view_.data, view_.held}; }
    // The input's size: the stated size until the input ends before it.
    std::size_t Size() const { return view_.size; }
    // A read failed, or the input could not be read at all.
    bool Failed() const { return failed_; }

    // The first count bytes held (count at most Held().size()), taken: the
    // feed holds nothing afterwards, and no reader may read it again.
    PlainArray<std::uint8_t> TakeHeld(std::size_t count);

protected:
    // The size the input has, before anything is read; 0 until it is stated.
    void StateSize(std::size_t size);
    // The input cannot be read: it ends at once, failed.
    void Fail();
    // Reads the next bytes of the input into room: how many, 0 at its end,
    // -1 when the read fails.
    virtual long ReadOn(std::span<std::uint8_t> room) = 0;

private:
    friend class ByteReader;
    void Update();

    std::size_t smallestPiece_;
    std::size_t largestPiece_;
    std::size_t roomAhead_;
    std::size_t stated_ = 0;
    bool ended_ = false;
    bool failed_ = false;
    PlainArray<std::uint8_t> bytes_;
    HeldBytes view_;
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

// A file larger than this is taken for damaged and not read at all: a sparse
// file can claim any size without taking room on disk, and no study, pictures
// and all, comes near it.
inline constexpr std::size_t LargestStudyFileBytes = (std::size_t{1} << 31) - 1;

// The whole file, or its first maxBytes bytes, in memory that is not
// zero-filled before the read; nothing when it cannot be read, is not a
// regular file (ui::OpenRegularFile) or is larger than LargestStudyFileBytes.
// A file that grows meanwhile is read to its end, within that bound.
std::optional<PlainArray<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// The whole file, or its first maxBytes bytes; nothing when it cannot be read
// (as ReadWholeFile).
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::string& path, std::size_t maxBytes = SIZE_MAX);

// A file read as far as its readers need it (see ByteFeed): in pieces of
// 64 KiB at first, growing to 4 MiB, so a study followed by a great deal of
// anything (a damaged copy, a sparse file) is read as far as its records go
// and one piece more at most. Room is made at once for a file of up to
// 16 MiB, nearly every study with its pictures, so that reading one into
// memory never moves what is read. A file that cannot be opened, is not a
// regular file (ui::OpenRegularFile) or is larger than LargestStudyFileBytes
// is not read at all: it holds nothing, with Failed().
class FileFeed final : public ByteFeed {
public:
    static constexpr std::size_t SmallestPiece = std::size_t{64} << 10;
    static constexpr std::size_t LargestPiece = std::size_t{4} << 20;
    static constexpr std::size_t RoomAhead = std::size_t{16} << 20;

    explicit FileFeed(const std::string& path);

private:
    long ReadOn(std::span<std::uint8_t> room) override;
    ui::FileReader file_;
};

// Bytes in memory given out as an input that comes in parts of at most
// `part` bytes each (a slow file, a pipe), for the readers' tests: a reader
// over it must read exactly as over the bytes given whole.
class MemoryFeed final : public ByteFeed {
public:
    MemoryFeed(std::span<const std::uint8_t> bytes, std::size_t part);

private:
    long ReadOn(std::span<std::uint8_t> room) override;
    std::span<const std::uint8_t> bytes_;
    std::size_t part_;
    std::size_t given_ = 0;
};
