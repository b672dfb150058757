#include "studyfile/study_file.h"

#include "studyfile/file_header.h"
#include "studyfile/image_block.h"
#include "studyfile/progress_window.h"
#include "studyfile/study_body.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/language.h"

namespace {

constexpr int kSavingText = 191;   // "Saving - "
constexpr int kLoadingText = 192;  // "Loading"

// The progress window of the load or save under way, if it shows one.
ProgressWindow* gFileProgressWindow = nullptr;

// Shows the file progress window for the life of one load or save when asked.
class FileProgressWindow {
public:
    FileProgressWindow(int showProgress, const std::string& caption, int parentWindow)
    {
        if (showProgress != 1) return;
        window_.Open(caption, parentWindow);
        gFileProgressWindow = &window_;
    }
    ~FileProgressWindow()
    {
        if (gFileProgressWindow == &window_) gFileProgressWindow = nullptr;
        window_.Close();
    }
    FileProgressWindow(const FileProgressWindow&) = delete;
    FileProgressWindow& operator=(const FileProgressWindow&) = delete;

    FileProgress Progress() const { return window_.IsOpen() ? FileProgress(UpdateFileProgress) : FileProgress(); }

private:
    ProgressWindow window_;
};

// What the first pass finds: the head, the type and the table's shape.
struct FirstPass {
    StudyHead head;
    StudyType type;
    TableShape shape;
};

std::optional<FirstPass> RunFirstPass(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || !IsLoadableMarker(bytes[0])) return std::nullopt;
    FirstPass pass{ParseStudyHead(bytes), StudyType::MultipleChoice, {}};
    // A head cut short would give counts made of the file's missing bytes.
    if (!pass.head.complete) return std::nullopt;
    const auto type = pass.head.Type();
    if (!type) return std::nullopt;
    pass.type = *type;
    ByteReader body(bytes);
    body.Seek(pass.head.bodyOffset);
    const auto shape = StudyBodyOf(pass.type).shape(pass.head, body);
    if (!shape) return std::nullopt;
    pass.shape = *shape;
    return pass;
}

// A name that stays inside "Data" as one file.
bool IsPlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace

void UpdateFileProgress(int done, int total)
{
    if (gFileProgressWindow != nullptr) gFileProgressWindow->Update(done, total);
}

bool LoadStudy(const std::string& path, int showProgress, int parentWindow)
{
    const auto bytes = ReadFileBytes(path);
    if (!bytes) return false;
    const auto pass = RunFirstPass(*bytes);
    if (!pass) return false;

    FileProgressWindow window(showProgress, ui::Text(kLoadingText), parentWindow);
    // The file is read into a table and pictures of its own; the open study
    // changes only once the whole file has been read.
    PictureStaging pictures;
    TextTable table(pass->shape.rows, pass->shape.columns);
    StoreStudyHead(pass->head, table);
    ByteReader in(*bytes);
    in.Seek(pass->head.bodyOffset);
    if (!StudyBodyOf(pass->type).read(in, table, pass->type, window.Progress())) return false;
    if (pictures.Damaged()) return false;
    pictures.Commit(table);
    StudyTable = std::move(table);
    return true;
}

std::string StudySavePath(const std::string& studyName, int asDraft)
{
    return ui::ProgramFolder() + "Data/" + studyName + (asDraft == 0 ? ".qzm" : ".mzq");
}

std::uint8_t FileMarkerFor(std::int64_t tableMarker, bool asDraft)
{
    const auto marker = static_cast<std::uint8_t>(tableMarker & 0xFF);
    if (asDraft) return IsDraftMarker(marker) ? marker : static_cast<std::uint8_t>(marker % 21);
    return IsFinishedStudyMarker(marker) ? marker : static_cast<std::uint8_t>(210 + marker % 21);
}

std::optional<std::vector<std::uint8_t>> EncodeStudy(const TextTable& table, bool asDraft,
                                                     const FileProgress& progress)
{
    const auto type = StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType));
    if (!type) return std::nullopt;
    ByteWriter out;
    if (!WriteStudyHead(out, table)) return std::nullopt;
    if (!StudyBodyOf(*type).write(out, table, *type, progress)) return std::nullopt;
    std::vector<std::uint8_t> bytes = out.Take();
    bytes[0] = FileMarkerFor(table.Number(StudyHeader::row, StudyHeader::fileMarker), asDraft);
    return bytes;
}

bool SaveStudy(const std::string& studyName, int asDraft, int showProgress, int parentWindow)
{
    if (!IsPlainFileName(studyName)) return false;
    FileProgressWindow window(showProgress, ui::Text(kSavingText) + studyName, parentWindow);
    const auto bytes = EncodeStudy(StudyTable, asDraft != 0, window.Progress());
    if (!bytes) return false;
    const std::string folder = ui::ProgramFolder() + "Data";
    if (!ui::DirectoryExists(folder)) ui::CreateDirectory(folder);
    ui::SetHiddenSystem(folder);
    return ui::ReplaceFile(StudySavePath(studyName, asDraft), *bytes);
}
