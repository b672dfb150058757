// The one reader and the one writer of study files (".qzm", finished studies)
// and editor drafts (".mzq") in the folder "Data". ReadStudy reads a file into
// a study value and WriteStudy writes one; LoadOpenStudy and SaveOpenStudy do
// the same for the open study (StudyTable and the question pictures). None of
// them shows anything: the progress of a long read or write is reported
// through a FileProgress.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "studyfile/body_helpers.h"
#include "studyfile/study_pictures.h"
#include "studyfile/study_table.h"

// Which of a study's two files a save writes: the finished study
// ("Data/<name>.qzm") or the editor's draft of it (".mzq").
enum class SaveAs { Study, Draft };

// Why a file was not read.
enum class StudyReadError {
    None,
    Unreadable,  // the file cannot be read
    NotAStudy,   // its first byte is outside 0..20 and 210..230, or its type byte is above 12
    Malformed,   // its head is cut short, a count cannot be true, or a picture runs past its end
};

struct StudyReadOptions {
    // Without decoding, no picture is made (a study only looked at), but every
    // hasImage and imageSlot cell is set exactly as a decoded read sets it.
    bool decodePictures = true;
    // A step after each unit of the body (question, item, sentence, section).
    FileProgress progress;
    // Called once the head is accepted, just before the body is read: where a
    // progress display opens, so that a file refused at once shows none.
    std::function<void()> bodyStarts;
};

struct StudyReadResult {
    std::optional<Study> study;  // nothing when the file was not read
    StudyReadError error = StudyReadError::None;
};

// Reads the study file or draft at `path` into a value: the table and every
// picture it holds. Nothing is shared with the open study or any other value,
// and nothing outside the value changes, whether the file reads or not.
//
// Not read: a file that cannot be read, whose first byte is outside 0..20 and
// 210..230, whose head is cut short, whose type byte is above 12, where a
// count is negative, above its limit or larger than the file can hold, or
// where a picture runs past its end. A body cut short otherwise reads its
// missing values as 0. The file is read only as far as the reader needs it
// (FileFeed): a file refused for its first bytes is read no further, and
// what follows a study's last record is not read, however large the file.
StudyReadResult ReadStudy(const std::string& path, const StudyReadOptions& options = {});
// The same over the bytes of a feed, read as far as the reader needs them;
// Unreadable when a read of the feed fails.
StudyReadResult ReadStudy(ByteFeed& feed, const StudyReadOptions& options = {});
// The same over the whole file's bytes, already in memory (Unreadable is then
// never the reason); nothing is read outside them.
StudyReadResult ReadStudy(std::span<const std::uint8_t> bytes, const StudyReadOptions& options = {});

// What ReadStudy makes of a file of `fileSize` bytes from its first bytes
// alone: the reason it is refused, which is then the reason the whole file
// gets, or None when they do not refuse it (the rest may still do so). They
// refuse a first byte of another kind of file, an unknown type, and a count
// that the whole file cannot hold; a head that runs beyond them refuses
// nothing.
StudyReadError JudgeStudyStart(std::span<const std::uint8_t> firstBytes, std::uint64_t fileSize);

// The bytes of the study file or draft at `path` that its records take: the
// file up to the end of its last record (to its end for a body cut short),
// when ReadStudy reads it; what follows is not read. Nothing when ReadStudy
// refuses the file or it cannot be read, with the reason in `error` when one
// is given.
std::optional<PlainArray<std::uint8_t>> ReadStudyFileBytes(const std::string& path, StudyReadError* error = nullptr);

// Reads `path` with ReadStudy and installs it as the open study
// (InstallStudy). False when the file is not read: StudyTable and the held
// pictures are then exactly as they were.
bool LoadOpenStudy(const std::string& path, const FileProgress& progress = {},
                   const std::function<void()>& bodyStarts = {});

// A name SaveOpenStudy and WriteStudy can write: one file inside "Data" (not
// empty, not "." or "..", no "/" or NUL). The name of any file in "Data" is
// saved as it is, "\" included, though a name the user types is held to
// stricter rules.
bool IsSavableStudyName(const std::string& studyName);

// Writes `study`, with its own pictures, as "Data/<studyName>.qzm", or ".mzq"
// for a draft, in the program's folder, creating "Data" when it is missing.
// The file is replaced only once the new one is completely written, so a
// failure never loses the previous file. Returns false, with
// nothing changed on disk, when the study cannot be written: a name that is
// not savable, a studyType that is none of the thirteen names, a count that
// the file cannot carry, or a file that cannot be written. The study is not
// changed.
bool WriteStudy(const Study& study, const std::string& studyName, SaveAs saveAs, const FileProgress& progress = {});

// The same for the open study: StudyTable with the pictures held as images
// QuestionImageBase + slot. StudyTable and the held pictures are not changed.
bool SaveOpenStudy(const std::string& studyName, SaveAs saveAs, const FileProgress& progress = {});

// The path the writer writes: the program's "Data" folder, the name and ".qzm",
// or ".mzq" for a draft.
std::string StudySavePath(const std::string& studyName, SaveAs saveAs);

// The first byte written: the table's fileMarker (its low 8 bits) when it lies
// in the range of the kind of file written (210..230 finished, 0..20 draft),
// else a value of that range derived from it, so a finished study is never
// saved with a draft's marker or the other way round.
std::uint8_t FileMarkerFor(std::int64_t tableMarker, SaveAs saveAs);

// The whole file for `table`, with the open study's pictures, as
// SaveOpenStudy writes it; nothing when the table cannot be written so that it
// reads back.
std::optional<std::vector<std::uint8_t>> EncodeStudy(const TextTable& table, SaveAs saveAs,
                                                     const FileProgress& progress = {});
// The same for a study value, with its own pictures.
std::optional<std::vector<std::uint8_t>> EncodeStudy(const Study& study, SaveAs saveAs,
                                                     const FileProgress& progress = {});
