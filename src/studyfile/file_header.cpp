/*
 * Reads, writes and converts the head of a study file: the file header, the options block whose
 * fields depend on the study type, and for "All types" and "Test" the first body fields. The byte
 * readers and writers mirror each other field for field, with a flag byte deciding whether a value
 * follows it. The Store functions put these records into table rows H::row and O::row, and the
 * FromTable functions take them back out, so that WriteStudyHead can turn a table into bytes.
 * ReadStudyHead reads only as much of a file as ParseStudyHead needs to see a complete head.
 */
#include "studyfile/file_header.h"

namespace {

namespace H = StudyHeader;
namespace O = StudyOptions;

// Keeps the low 8 bits, so a cell of 256 gives 0 and a cell of -1 gives 255.
std::uint8_t LowByte(std::int64_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

// A flag is set only when the cell's number is exactly 1; a cell of 2 or -1 leaves it clear.
bool ReadsAsOne(const TextTable& table, int row, int column) { return table.Number(row, column) == 1; }

}  // namespace

OptionsVariant OptionsVariantOf(StudyType type)
{
    switch (type) {
    case StudyType::Cards: return OptionsVariant::None;
    case StudyType::Matching:
    case StudyType::ListOrder:
    case StudyType::ListWords: return OptionsVariant::B;
    case StudyType::Test: return OptionsVariant::C;
    case StudyType::MultipleChoice:
    case StudyType::Equals:
    case StudyType::TrueFalse:
    case StudyType::QuestionAnswer:
    case StudyType::FillInTheBlank:
    case StudyType::KnowDefinition:
    case StudyType::KnowTerm:
    case StudyType::AllTypes: return OptionsVariant::A;
    }
    // Reached only for a value outside the named enumerators, such as a code cast straight to
    // StudyType.
    return OptionsVariant::None;
}

OptionsVariant OptionsVariantOfCode(int studyTypeCode)
{
    const auto type = StudyTypeFromCode(studyTypeCode);
    // An unknown code gives None, so no options block is read and the body is taken to begin right
    // after the header.
    return type ? OptionsVariantOf(*type) : OptionsVariant::None;
}

// ---------------------------------------------------------------------------

FileHeader ReadFileHeader(ByteReader& in)
{
    FileHeader h;
    h.fileMarker = in.Byte();
    h.studyType = in.Byte();
    h.questionCount = in.CodedNumber();
    h.timesStudied = in.CodedNumber();
    h.editedDay = in.CodedNumber();
    // OptionalText reads the flag byte; any flag byte but 1 leaves hasPassword false, and nothing
    // after the flag is read.
    if (auto text = in.OptionalText()) {
        h.hasPassword = true;
        h.password = std::move(*text);
    }
    if (auto text = in.OptionalText()) {
        h.hasDescription = true;
        h.description = std::move(*text);
    }
    // The lock byte is kept as stored, but only 1 counts as locked; a stored 2 is not locked, and
    // lockedUntil then stays 0 with no CodedNumber read.
    h.lockByte = in.Byte();
    h.isLocked = h.lockByte == 1;
    if (h.isLocked) h.lockedUntil = in.CodedNumber();
    h.showDescription = in.Byte();
    h.showTips = in.Byte();
    h.shuffleQuestions = in.Byte();
    return h;
}

void WriteFileHeader(ByteWriter& out, const FileHeader& h)
{
    out.Byte(h.fileMarker);
    out.Byte(h.studyType);
    out.CodedNumber(h.questionCount);
    out.CodedNumber(h.timesStudied);
    out.CodedNumber(h.editedDay);
    out.OptionalText(h.hasPassword, h.password);
    out.OptionalText(h.hasDescription, h.description);
    // The byte is written from isLocked, not from lockByte, so a stored lock byte of 2 is written
    // back as 0.
    out.Byte(h.isLocked ? 1 : 0);
    if (h.isLocked) out.CodedNumber(h.lockedUntil);
    out.Byte(h.showDescription);
    out.Byte(h.showTips);
    out.Byte(h.shuffleQuestions);
}

// The three variants share one order; B and C only leave fields out.
OptionsBlock ReadOptionsBlock(ByteReader& in, OptionsVariant variant)
{
    OptionsBlock o;
    if (variant == OptionsVariant::None) return o;
    // For example, variant B reads ableToQuit, showUnanswered, onlyOnce, clearClipboard, the save
    // flag, showScore, ableToShowAnswer and the name flag; variant C reads every field except
    // ableToShowAnswer.
    const bool hasAnswerChecks = variant != OptionsVariant::B;  // cantGoBack, showCorrectAfterAnswer
    const bool hasHint = variant != OptionsVariant::C;          // ableToShowAnswer
    o.ableToQuit = in.Byte();
    if (hasAnswerChecks) o.cantGoBack = in.Byte();
    o.showUnanswered = in.Byte();
    if (hasAnswerChecks) o.showCorrectAfterAnswer = in.Byte();
    o.onlyOnce = in.Byte();
    o.clearClipboard = in.Byte();
    // Only a flag byte of 1 puts answersSavedAt, a CodedNumber, after the flag.
    o.saveLatestAnswers = in.Byte() == 1;
    if (o.saveLatestAnswers) o.answersSavedAt = in.CodedNumber();
    o.showScore = in.Byte();
    if (hasHint) o.ableToShowAnswer = in.Byte();
    if (auto name = in.OptionalText()) {
        o.askStudentName = true;
        o.studentName = std::move(*name);
    }
    return o;
}

// Must keep the field order and the variant tests of ReadOptionsBlock, or a written file reads
// back shifted.
void WriteOptionsBlock(ByteWriter& out, OptionsVariant variant, const OptionsBlock& o)
{
    if (variant == OptionsVariant::None) return;
    const bool hasAnswerChecks = variant != OptionsVariant::B;
    const bool hasHint = variant != OptionsVariant::C;
    out.Byte(o.ableToQuit);
    if (hasAnswerChecks) out.Byte(o.cantGoBack);
    out.Byte(o.showUnanswered);
    if (hasAnswerChecks) out.Byte(o.showCorrectAfterAnswer);
    out.Byte(o.onlyOnce);
    out.Byte(o.clearClipboard);
    out.Byte(o.saveLatestAnswers ? 1 : 0);
    if (o.saveLatestAnswers) out.CodedNumber(o.answersSavedAt);
    out.Byte(o.showScore);
    if (hasHint) out.Byte(o.ableToShowAnswer);
    out.OptionalText(o.askStudentName, o.studentName);
}

// ---------------------------------------------------------------------------

void StoreFileHeader(const FileHeader& h, TextTable& t)
{
    t.SetNumber(H::row, H::fileMarker, h.fileMarker);
    // An unknown code leaves the cell unwritten, so FileHeaderFromTable on this table gives
    // nothing and WriteStudyHead writes nothing.
    if (const auto type = StudyTypeFromCode(h.studyType)) t.SetText(H::row, H::studyType, StudyTypeName(*type));
    t.SetNumber(H::row, H::questionCount, h.questionCount);
    t.SetNumber(H::row, H::timesStudied, h.timesStudied);
    t.SetNumber(H::row, H::editedDay, h.editedDay);

    // Flags go in as the text "1" or "0", which ReadsAsOne later reads back as the numbers 1 and
    // 0.
    t.SetText(O::row, O::hasPassword, h.hasPassword ? "1" : "0");
    if (h.hasPassword) t.SetText(O::row, O::password, h.password);
    t.SetText(O::row, O::hasDescription, h.hasDescription ? "1" : "0");
    if (h.hasDescription) t.SetText(O::row, O::description, h.description);
    t.SetText(O::row, O::isLocked, h.isLocked ? "1" : "0");
    if (h.isLocked) t.SetNumber(O::row, O::lockedUntil, h.lockedUntil);
    t.SetNumber(O::row, O::showDescription, h.showDescription);
    t.SetNumber(O::row, O::showTips, h.showTips);
    t.SetNumber(O::row, O::shuffleQuestions, h.shuffleQuestions);
}

void StoreOptionsBlock(const OptionsBlock& o, OptionsVariant variant, TextTable& t)
{
    if (variant == OptionsVariant::None) return;
    const bool hasAnswerChecks = variant != OptionsVariant::B;
    const bool hasHint = variant != OptionsVariant::C;
    t.SetNumber(O::row, O::ableToQuit, o.ableToQuit);
    if (hasAnswerChecks) t.SetNumber(O::row, O::cantGoBack, o.cantGoBack);
    t.SetNumber(O::row, O::showUnanswered, o.showUnanswered);
    if (hasAnswerChecks) t.SetNumber(O::row, O::showCorrectAfterAnswer, o.showCorrectAfterAnswer);
    t.SetNumber(O::row, O::onlyOnce, o.onlyOnce);
    t.SetNumber(O::row, O::clearClipboard, o.clearClipboard);
    t.SetText(O::row, O::saveLatestAnswers, o.saveLatestAnswers ? "1" : "0");
    if (o.saveLatestAnswers) t.SetNumber(O::row, O::answersSavedAt, o.answersSavedAt);
    t.SetNumber(O::row, O::showScore, o.showScore);
    if (hasHint) t.SetNumber(O::row, O::ableToShowAnswer, o.ableToShowAnswer);
    t.SetText(O::row, O::askStudentName, o.askStudentName ? "1" : "0");
    if (o.askStudentName) t.SetText(O::row, O::studentName, o.studentName);
}

std::optional<FileHeader> FileHeaderFromTable(const TextTable& t)
{
    // The type is looked up by its name; a name that matches none of them gives nothing.
    const auto type = StudyTypeFromName(t.Text(H::row, H::studyType));
    if (!type) return std::nullopt;
    FileHeader h;
    h.fileMarker = LowByte(t.Number(H::row, H::fileMarker));
    h.studyType = static_cast<std::uint8_t>(*type);
    h.questionCount = t.Number(H::row, H::questionCount);
    h.timesStudied = t.Number(H::row, H::timesStudied);
    h.editedDay = t.Number(H::row, H::editedDay);
    h.hasPassword = ReadsAsOne(t, O::row, O::hasPassword);
    if (h.hasPassword) h.password = t.Text(O::row, O::password);
    h.hasDescription = ReadsAsOne(t, O::row, O::hasDescription);
    if (h.hasDescription) h.description = t.Text(O::row, O::description);
    h.isLocked = ReadsAsOne(t, O::row, O::isLocked);
    // lockByte is derived from isLocked, so the record equals one read back from the bytes that
    // WriteFileHeader writes for it.
    h.lockByte = h.isLocked ? 1 : 0;
    if (h.isLocked) h.lockedUntil = t.Number(O::row, O::lockedUntil);
    h.showDescription = LowByte(t.Number(O::row, O::showDescription));
    h.showTips = LowByte(t.Number(O::row, O::showTips));
    h.shuffleQuestions = LowByte(t.Number(O::row, O::shuffleQuestions));
    return h;
}

OptionsBlock OptionsBlockFromTable(const TextTable& t)
{
    OptionsBlock o;
    // Every field is taken whatever the variant; WriteOptionsBlock leaves out the fields the
    // variant does not hold.
    o.ableToQuit = LowByte(t.Number(O::row, O::ableToQuit));
    o.cantGoBack = LowByte(t.Number(O::row, O::cantGoBack));
    o.showUnanswered = LowByte(t.Number(O::row, O::showUnanswered));
    o.showCorrectAfterAnswer = LowByte(t.Number(O::row, O::showCorrectAfterAnswer));
    o.onlyOnce = LowByte(t.Number(O::row, O::onlyOnce));
    o.clearClipboard = LowByte(t.Number(O::row, O::clearClipboard));
    o.saveLatestAnswers = ReadsAsOne(t, O::row, O::saveLatestAnswers);
    if (o.saveLatestAnswers) o.answersSavedAt = t.Number(O::row, O::answersSavedAt);
    o.showScore = LowByte(t.Number(O::row, O::showScore));
    o.ableToShowAnswer = LowByte(t.Number(O::row, O::ableToShowAnswer));
    o.askStudentName = ReadsAsOne(t, O::row, O::askStudentName);
    if (o.askStudentName) o.studentName = t.Text(O::row, O::studentName);
    return o;
}

// ---------------------------------------------------------------------------

bool WriteStudyHead(ByteWriter& out, const TextTable& table)
{
    const auto header = FileHeaderFromTable(table);
    if (!header) return false;
    WriteFileHeader(out, *header);
    // The variant comes from the code of a type found by its name, so "Cards" gives None and
    // writes no options block.
    WriteOptionsBlock(out, OptionsVariantOfCode(header->studyType), OptionsBlockFromTable(table));
    return true;
}

void StoreStudyHead(const StudyHead& head, TextTable& table)
{
    StoreFileHeader(head.header, table);
    StoreOptionsBlock(head.options, head.variant, table);
}

// Delegates to the overload that takes the reader by value, through a reader over the span.
StudyHead ParseStudyHead(std::span<const std::uint8_t> bytes) { return ParseStudyHead(ByteReader(bytes)); }

StudyHead ParseStudyHead(ByteReader in)
{
    StudyHead head;
    // loaded is set even when the bytes end early; complete tells whether the reads stayed within
    // the bytes.
    head.loaded = true;
    head.header = ReadFileHeader(in);
    head.variant = OptionsVariantOfCode(head.header.studyType);
    head.options = ReadOptionsBlock(in, head.variant);
    // complete is judged before the body fields are read, so a file that ends after the options
    // block is still complete.
    head.complete = !in.PastEnd();
    head.bodyOffset = in.Position();
    const auto type = head.Type();
    if (type == StudyType::AllTypes || type == StudyType::Test) {
        // These reads move only this copy of the reader; bodyOffset stays just after the options
        // block.
        head.sectionCount = in.Byte();
        if (type == StudyType::Test) head.totalPoints = in.CodedNumber();
    }
    return head;
}

namespace {

bool HoldsStudyHead(std::span<const std::uint8_t> bytes)
{
    const StudyHead head = ParseStudyHead(bytes);
    // The head counts as held only when StudyHeadBodyFields (5) bytes follow it, e.g. a bodyOffset
    // of 40 needs 45 bytes.
    return head.complete && head.bodyOffset + StudyHeadBodyFields <= bytes.size();
}

}  // namespace

std::optional<std::span<const std::uint8_t>> ReadStudyHeadBytes(ui::FileReader& file, StudyHeadBuffer& room)
{
    const std::span<std::uint8_t> first(room.first);
    std::vector<std::uint8_t>& more = room.more;
    const long got = file.Read(first);
    if (got < 0) return std::nullopt;
    // A regular file gives all that is asked of it unless it ends first.
    const std::span<const std::uint8_t> start = first.first(static_cast<std::size_t>(got));
    // A short first read means the file ended, so the whole file is returned; a head that fits in
    // the first read is returned without copying.
    if (start.size() < first.size() || HoldsStudyHead(start)) return start;
    // The bytes are copied into more so that the buffer can grow past the fixed first part.
    more.assign(start.begin(), start.end());
    std::size_t held = more.size();
    while (!HoldsStudyHead({more.data(), held})) {
        // Only when the buffer is full is it doubled: 4096 bytes, then 8192, 16384 and so on.
        if (held == more.size()) {
            // Stops before growing past the largest study file, so a file of any claimed length
            // ends the loop.
            if (held > LargestStudyFileBytes) return std::nullopt;
            more.resize(2 * held);
        }
        const long part = file.Read({more.data() + held, more.size() - held});
        if (part < 0) return std::nullopt;
        // The file ended before a whole head; what is held is returned, and ParseStudyHead then
        // finds it incomplete.
        if (part == 0) break;
        held += static_cast<std::size_t>(part);
    }
    // Trims the buffer to the bytes actually read, so the returned span covers only them.
    more.resize(held);
    return std::span<const std::uint8_t>(more);
}

StudyHead ReadStudyHead(const std::string& path)
{
    ui::FileReader file(path);
    // A file larger than any study is none, as for the reader of studies.
    const std::int64_t size = file.Size();
    // A size that cannot be found (negative) or is too large gives a default StudyHead with loaded
    // false.
    if (size < 0 || static_cast<std::uint64_t>(size) > LargestStudyFileBytes) return {};
    StudyHeadBuffer room;
    const auto bytes = ReadStudyHeadBytes(file, room);
    // A failed read also gives loaded false; otherwise the head is parsed from whichever buffer
    // holds the bytes.
    return bytes ? ParseStudyHead(*bytes) : StudyHead{};
}
