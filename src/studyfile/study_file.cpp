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

FirstPassResult RunFirstPass(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || !IsLoadableMarker(bytes[0])) return {std::nullopt, StudyReadError::NotAStudy};
    FirstPass pass{ParseStudyHead(bytes), StudyType::MultipleChoice, {}};
    // A head cut short would give counts made of the file's missing bytes.
    if (!pass.head.complete) return {std::nullopt, StudyReadError::Malformed};
    const auto type = pass.head.Type();
    if (!type) return {std::nullopt, StudyReadError::NotAStudy};
    pass.type = *type;
    ByteReader body(bytes);
    body.Seek(pass.head.bodyOffset);
    const auto shape = StudyBodyOf(pass.type).shape(pass.head, body);
    if (!shape) return {std::nullopt, StudyReadError::Malformed};
    pass.shape = *shape;
    return {pass, StudyReadError::None};
}

// A first guess at the cells of a study: a text of the file takes its words
// and a number its bytes; a study's cells average more than this.
constexpr std::size_t kFileBytesPerCell = 16;

StudyReadResult Refused(StudyReadError error) { return {std::nullopt, error}; }

bool WriteStudyBytes(const std::string& studyName, SaveAs saveAs, const std::optional<std::vector<std::uint8_t>>& bytes)
{
    if (!bytes) return false;
    const std::string folder = ui::ProgramFolder() + "Data";
    if (!ui::DirectoryExists(folder)) ui::CreateDirectory(folder);
    ui::SetHiddenSystem(folder);
    return ui::ReplaceFile(StudySavePath(studyName, saveAs), *bytes);
}

}  // namespace

StudyReadResult ReadStudy(const std::string& path, const StudyReadOptions& options)
{
    const auto file = ReadWholeFile(path);
    if (!file) return Refused(StudyReadError::Unreadable);
    return ReadStudy(file->Span(), options);
}

StudyReadResult ReadStudy(std::span<const std::uint8_t> bytes, const StudyReadOptions& options)
{
    const FirstPassResult first = RunFirstPass(bytes);
    if (!first.pass) return Refused(first.error);
    const FirstPass& pass = *first.pass;

    if (options.bodyStarts) options.bodyStarts();
    Study study{TextTable(pass.shape.rows, pass.shape.columns), {}};
    StoreStudyHead(pass.head, study.table);
    ByteReader in(bytes);
    in.Seek(pass.head.bodyOffset);
    // The body's texts take at most half their bytes in the file when they
    // are ASCII, as nearly all are, so this room holds them without moving;
    // what is not used is given back after the read.
    study.table.Reserve(in.Remaining() / kFileBytesPerCell, in.Remaining() / 2);
    PictureReading pictures(study.pictures, options.decodePictures);
    if (!StudyBodyOf(pass.type).read(in, study.table, pass.type, options.progress)) {
        return Refused(StudyReadError::Malformed);
    }
    if (pictures.Damaged()) return Refused(StudyReadError::Malformed);
    study.table.Trim();
    return {std::move(study), StudyReadError::None};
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
