#include "studyfile/study_file.h"

#include "studyfile/file_header.h"
#include "studyfile/image_block.h"
#include "studyfile/open_study.h"
#include "studyfile/study_body.h"
#include "ui/files.h"
#include "ui/filesystem.h"

namespace {

// What the first pass finds: the head, the type and the table's shape.
struct FirstPass {
    StudyHead head;
    StudyType type;
    TableShape shape;
};

struct FirstPassResult {
    std::optional<FirstPass> pass;
    StudyReadError error = StudyReadError::None;
};

// The first pass over a file, from a reader at its first byte, with
// `unread` bytes of the file after those the reader reads (none when it
// reads the whole file, given whole or from a feed). A refusal from the bytes
// read is final: a byte of another kind of file, an unknown type, a count the
// whole file cannot hold. A head that runs beyond them gives neither a pass
// nor a refusal, and so does every judgement that needs a field beyond them.
FirstPassResult RunFirstPass(const ByteReader& start, std::size_t unread)
{
    ByteReader in = start;
    if (in.Remaining() == 0 || !IsLoadableMarker(in.PeekByte())) return {std::nullopt, StudyReadError::NotAStudy};
    const bool whole = unread == 0;
    FirstPass pass{ParseStudyHead(in), StudyType::MultipleChoice, {}};
    // A head cut short would give counts made of the file's missing bytes.
    if (!pass.head.complete) return {std::nullopt, whole ? StudyReadError::Malformed : StudyReadError::None};
    const auto type = pass.head.Type();
    if (!type) return {std::nullopt, StudyReadError::NotAStudy};
    pass.type = *type;
    BodyStart body{in, unread};
    body.lead.Seek(pass.head.bodyOffset);
    const auto shape = StudyBodyOf(pass.type).shape(pass.head, body);
    if (!shape) return {std::nullopt, StudyReadError::Malformed};
    pass.shape = *shape;
    return {pass, StudyReadError::None};
}

// A first guess at the cells of a study: a text of the file takes its words
// and a number its bytes; a study's cells average more than this.
constexpr std::size_t kFileBytesPerCell = 16;

StudyReadResult Refused(StudyReadError error) { return {std::nullopt, error}; }

// Reads a study from a reader at the first byte of its file. `end`, when
// given, gets where the study's records end in the file: where the reader
// stopped, or the file's end for a body cut short.
StudyReadResult ReadStudyFrom(const ByteReader& start, const StudyReadOptions& options, std::size_t* end = nullptr)
{
    const FirstPassResult first = RunFirstPass(start, 0);
    if (!first.pass) return Refused(first.error);
    const FirstPass& pass = *first.pass;
    if (options.bodyStarts) options.bodyStarts();
    Study study{TextTable(pass.shape.rows, pass.shape.columns), {}};
    StoreStudyHead(pass.head, study.table);
    ByteReader in = start;
    in.Seek(pass.head.bodyOffset);
    // The body's texts take at most half their bytes in the file when they
    // are ASCII, as nearly all are, so this room holds them without moving;
    // what is not used is given back after the read. A file read as it is
    // needed may hold far less than it says: room is made for what it says up
    // to the room its feed makes ahead, and grows as the table needs beyond.
    const std::size_t planned = std::max(in.Held(), std::min(in.Remaining(), FileFeed::RoomAhead));
    study.table.Reserve(planned / kFileBytesPerCell, planned / 2);
    PictureReading pictures(study.pictures, options.decodePictures);
    if (!StudyBodyOf(pass.type).read(in, study.table, pass.type, options.progress)) {
        return Refused(StudyReadError::Malformed);
    }
    if (pictures.Damaged()) return Refused(StudyReadError::Malformed);
    if (end != nullptr) *end = in.PastEnd() ? in.Size() : in.Position();
    study.table.Trim();
    return {std::move(study), StudyReadError::None};
}

bool WriteStudyBytes(const std::string& studyName, SaveAs saveAs, const std::optional<std::vector<std::uint8_t>>& bytes)
{
    if (!bytes) return false;
    const std::string folder = ui::ProgramFolder() + "Data";
    if (!ui::DirectoryExists(folder)) ui::CreateDirectory(folder);
    ui::SetHiddenSystem(folder);
    return ui::ReplaceFile(StudySavePath(studyName, saveAs), *bytes);
}

}  // namespace

StudyReadError JudgeStudyStart(std::span<const std::uint8_t> firstBytes, std::uint64_t fileSize)
{
    const std::size_t unread =
            fileSize > firstBytes.size() ? static_cast<std::size_t>(fileSize - firstBytes.size()) : 0;
    return RunFirstPass(ByteReader(firstBytes), unread).error;
}

std::optional<PlainArray<std::uint8_t>> ReadStudyFileBytes(const std::string& path, StudyReadError* error)
{
    FileFeed feed(path);
    std::size_t end = 0;
    const StudyReadResult read = ReadStudyFrom(ByteReader(feed), {false, {}, {}}, &end);
    // A body cut short takes the file to its end, a few bytes of which the
    // reader may not have needed.
    const bool held = read.study.has_value() && feed.Hold(end);
    StudyReadError refused = read.error;
    if (feed.Failed() || (read.study && !held)) refused = StudyReadError::Unreadable;
    if (error != nullptr) *error = refused;
    if (refused != StudyReadError::None) return std::nullopt;
    return feed.TakeHeld(end);
}

StudyReadResult ReadStudy(const std::string& path, const StudyReadOptions& options)
{
    FileFeed feed(path);
    return ReadStudy(feed, options);
}

StudyReadResult ReadStudy(ByteFeed& feed, const StudyReadOptions& options)
{
    StudyReadResult read = ReadStudyFrom(ByteReader(feed), options);
    // A read of the file failed: what was read of it says nothing of the study.
    if (feed.Failed()) return Refused(StudyReadError::Unreadable);
    return read;
}

StudyReadResult ReadStudy(std::span<const std::uint8_t> bytes, const StudyReadOptions& options)
{
    return ReadStudyFrom(ByteReader(bytes), options);
}

bool LoadOpenStudy(const std::string& path, const FileProgress& progress, const std::function<void()>& bodyStarts)
{
    StudyReadResult read = ReadStudy(path, {true, progress, bodyStarts});
    if (!read.study) return false;
    InstallStudy(std::move(*read.study));
    return true;
}

bool IsSavableStudyName(const std::string& studyName)
{
    if (studyName.empty() || studyName == "." || studyName == "..") return false;
    // "/" and NUL are the only characters a file name cannot hold.
    return studyName.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

std::string StudySavePath(const std::string& studyName, SaveAs saveAs)
{
    return ui::ProgramFolder() + "Data/" + studyName + (saveAs == SaveAs::Study ? ".qzm" : ".mzq");
}

std::uint8_t FileMarkerFor(std::int64_t tableMarker, SaveAs saveAs)
{
    const auto marker = static_cast<std::uint8_t>(tableMarker & 0xFF);
    if (saveAs == SaveAs::Draft) return IsDraftMarker(marker) ? marker : static_cast<std::uint8_t>(marker % 21);
    return IsFinishedStudyMarker(marker) ? marker : static_cast<std::uint8_t>(210 + marker % 21);
}

std::optional<std::vector<std::uint8_t>> EncodeStudy(const TextTable& table, SaveAs saveAs,
                                                     const FileProgress& progress)
{
    const auto type = StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType));
    if (!type) return std::nullopt;
    ByteWriter out;
    if (!WriteStudyHead(out, table)) return std::nullopt;
    if (!StudyBodyOf(*type).write(out, table, *type, progress)) return std::nullopt;
    std::vector<std::uint8_t> bytes = out.Take();
    bytes[0] = FileMarkerFor(table.Number(StudyHeader::row, StudyHeader::fileMarker), saveAs);
    return bytes;
}

std::optional<std::vector<std::uint8_t>> EncodeStudy(const Study& study, SaveAs saveAs, const FileProgress& progress)
{
    PictureWriting pictures(study.pictures);
    return EncodeStudy(study.table, saveAs, progress);
}

bool WriteStudy(const Study& study, const std::string& studyName, SaveAs saveAs, const FileProgress& progress)
{
    if (!IsSavableStudyName(studyName)) return false;
    return WriteStudyBytes(studyName, saveAs, EncodeStudy(study, saveAs, progress));
}

bool SaveOpenStudy(const std::string& studyName, SaveAs saveAs, const FileProgress& progress)
{
    if (!IsSavableStudyName(studyName)) return false;
    return WriteStudyBytes(studyName, saveAs, EncodeStudy(StudyTable, saveAs, progress));
}
