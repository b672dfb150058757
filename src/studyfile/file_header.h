// The head of a study file: the file header and the options block that follows
// it, read and written field by field, and moved between these records and rows
// 0 and 1 of a study table. The lock check, the study reader and the study list
// all read the head through ParseStudyHead, so they agree on every flag byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "studyfile/byte_buffer.h"
#include "studyfile/study_table.h"
#include "ui/filesystem.h"

// First byte of the file: 210..230 a finished study, 0..20 an editor draft.
constexpr bool IsFinishedStudyMarker(int marker) { return marker >= 210 && marker <= 230; }
constexpr bool IsDraftMarker(int marker) { return marker >= 0 && marker <= 20; }
constexpr bool IsLoadableMarker(int marker) { return IsFinishedStudyMarker(marker) || IsDraftMarker(marker); }

// Whether a file is a study, from its first bytes: its first byte is a
// finished study's marker. Nothing else of it counts, so a study whose head is
// damaged is still a study: the study list shows it (and it can be renamed or
// deleted) and every import takes it, the one deciding as the other.
constexpr bool IsStudyFileStart(std::span<const std::uint8_t> firstBytes)
{
    return !firstBytes.empty() && IsFinishedStudyMarker(firstBytes[0]);
}

// The 32-bit-wrapping view of a CodedNumber that was decoded for the table:
// the decoding used for counts that steer a reader and for the lock time.
constexpr std::int32_t CodedCountOf(std::int64_t tableValue)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(tableValue));
}

// The eleven header fields, in file order. CodedNumbers hold the value decoded
// for the table (use CodedCountOf for the 32-bit view). Only a flag byte of 1
// carries a value; the lock byte is kept as stored for the lock check.
struct FileHeader {
    std::uint8_t fileMarker = 0;
    std::uint8_t studyType = 0;  // the stored code, possibly outside 0..12
    std::int64_t questionCount = 0;
    std::int64_t timesStudied = 0;  // stored before editedDay
    std::int64_t editedDay = 0;
    bool hasPassword = false;
    std::string password;
    bool hasDescription = false;
    std::string description;
    std::uint8_t lockByte = 0;
    bool isLocked = false;         // lockByte == 1
    std::int64_t lockedUntil = 0;  // minutes; 0 unless locked
    std::uint8_t showDescription = 0;
    std::uint8_t showTips = 0;
    std::uint8_t shuffleQuestions = 0;

    friend bool operator==(const FileHeader&, const FileHeader&) = default;
};

// Where the header's leading fields end. Their sizes never vary, so a file
// cut short still holds whole every one of them that ends within it.
namespace HeaderFieldEnd {
inline constexpr std::size_t studyType = 2;
inline constexpr std::size_t questionCount = 6;
inline constexpr std::size_t timesStudied = 10;
inline constexpr std::size_t editedDay = 14;
inline constexpr std::size_t passwordFlag = 15;  // the flag byte; the password follows it
}  // namespace HeaderFieldEnd

// Which fields the options block holds, by study type.
enum class OptionsVariant {
    None,  // "Cards": no options block at all
    A,     // Multiple Choice, Equals, True/False, Question - Answer, Fill in the blank, Know definition, Know term, All
           // types
    B,     // Matching, List - Order, List - Words: A without cantGoBack and showCorrectAfterAnswer
    C,     // Test: A without ableToShowAnswer
};
OptionsVariant OptionsVariantOf(StudyType type);
// For a stored type code; an unknown code has no options block.
OptionsVariant OptionsVariantOfCode(int studyTypeCode);

// The options block. Fields the variant does not hold stay 0 and are neither
// written nor read.
struct OptionsBlock {
    std::uint8_t ableToQuit = 0;
    std::uint8_t cantGoBack = 0;
    std::uint8_t showUnanswered = 0;
    std::uint8_t showCorrectAfterAnswer = 0;
    std::uint8_t onlyOnce = 0;
    std::uint8_t clearClipboard = 0;
    bool saveLatestAnswers = false;
    std::int64_t answersSavedAt = 0;  // minutes; 0 unless saveLatestAnswers
    std::uint8_t showScore = 0;
    std::uint8_t ableToShowAnswer = 0;
    bool askStudentName = false;
    std::string studentName;  // empty unless askStudentName

    friend bool operator==(const OptionsBlock&, const OptionsBlock&) = default;
};

// Reading and writing, in file order. A read past the end gives 0 for what is
// missing (see ByteReader::PastEnd).
FileHeader ReadFileHeader(ByteReader& in);
void WriteFileHeader(ByteWriter& out, const FileHeader& header);
OptionsBlock ReadOptionsBlock(ByteReader& in, OptionsVariant variant);
void WriteOptionsBlock(ByteWriter& out, OptionsVariant variant, const OptionsBlock& options);

// Into a table (rows 0 and 1) as the reader stores them: numbers as decimal
// text, studyType as its name (left unwritten for an unknown code), isLocked,
// hasPassword ... as "1"/"0", and the password, description, lockedUntil,
// answersSavedAt and studentName cells only when their flag is 1. The options
// store only the cells of their variant ("Cards" none).
void StoreFileHeader(const FileHeader& header, TextTable& table);
void StoreOptionsBlock(const OptionsBlock& options, OptionsVariant variant, TextTable& table);

// From a table, as the writer writes them: empty cells count as 0, bytes keep
// the low 8 bits of the cell's number, and a flag is set only when its cell
// reads as exactly 1. Nothing when studyType is none of the thirteen names.
std::optional<FileHeader> FileHeaderFromTable(const TextTable& table);
OptionsBlock OptionsBlockFromTable(const TextTable& table);

// The head of a study file: header, options block and, for the mixed types,
// the first body fields the study list shows.
struct StudyHead {
    bool loaded = false;    // the file could be read
    bool complete = false;  // header and options block lie wholly inside the file
    FileHeader header;
    OptionsVariant variant = OptionsVariant::None;  // by the header's type code
    OptionsBlock options;
    std::size_t bodyOffset = 0;  // where the body begins (just after the options block)
    // "All types" and "Test": the body's section count byte; "Test": its total points.
    std::int64_t sectionCount = 0;
    std::int64_t totalPoints = 0;

    std::optional<StudyType> Type() const { return StudyTypeFromCode(header.studyType); }
};

// The header and options block of a table, as the writer writes them. False,
// with nothing written, when studyType is none of the thirteen names.
bool WriteStudyHead(ByteWriter& out, const TextTable& table);
// The header and options block into rows 0 and 1, as the reader stores them.
void StoreStudyHead(const StudyHead& head, TextTable& table);

// Parses the head from the start of the bytes; sets loaded.
StudyHead ParseStudyHead(std::span<const std::uint8_t> bytes);
// The same from a reader at the start of a file (over a feed, it has the feed
// read as far as the head goes).
StudyHead ParseStudyHead(ByteReader in);
// The same from a file, reading no more of it than the head needs. loaded is
// false when the file cannot be read or is larger than any study file.
StudyHead ReadStudyHead(const std::string& path);

// The body fields ParseStudyHead reads after the options block: a mixed
// study's section count (a byte) and a "Test"'s total points (a CodedNumber).
inline constexpr std::size_t StudyHeadBodyFields = 1 + 4;

// Room for the bytes of a study's head: a first part that holds nearly every
// head, texts and all, and more for a head that runs beyond it. One buffer
// serves the heads of many files read in turn.
struct StudyHeadBuffer {
    std::array<std::uint8_t, 4096> first;
    std::vector<std::uint8_t> more;
};

// The bytes from the start of `file` (open at its start) that hold the whole
// head with StudyHeadBodyFields after it, or the whole file when it ends
// first. They are read into room.first, with one read for nearly every study;
// a head that runs beyond them (long texts) is read on into room.more, in
// parts that double, as far as the head goes. The bytes are a view of one of
// the two. Nothing when a read fails or the file runs past the largest study
// file.
std::optional<std::span<const std::uint8_t>> ReadStudyHeadBytes(ui::FileReader& file, StudyHeadBuffer& room);
