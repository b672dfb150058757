// The one reader and the one writer of study files (".qzm", finished studies)
// and editor drafts (".mzq") in the folder "Data": LoadStudy fills StudyTable
// and the question pictures from a file, SaveStudy writes them back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "studyfile/body_helpers.h"
#include "studyfile/study_table.h"

// Reads the study file or draft at `path` into StudyTable, with every picture
// it holds as image QuestionImageBase + its slot. showProgress 1 shows the
// "Loading" progress window over parentWindow, disabled meanwhile.
//
// Returns false when the file is not loaded: it cannot be read, its first byte
// is outside 0..20 and 210..230, its head is cut short, its type byte is above
// 12, a count is negative, above its limit or larger than the file can hold,
// or a picture runs past its end. StudyTable and the held pictures are then
// exactly as they were. A body cut short otherwise reads its missing values as
// 0. gRow is never touched.
bool LoadStudy(const std::string& path, int showProgress, int parentWindow);

// Writes StudyTable as "Data/<studyName>.qzm" (asDraft 0) or ".mzq" (any other
// asDraft) in the program's folder, creating "Data" when it is missing.
// showProgress 1 shows the "Saving - <studyName>" progress window over
// parentWindow. The file is replaced only once the new one is completely
// written, so a failure never loses the previous file. Returns false, with
// nothing changed on disk, when the study cannot be written: a name that is
// not a plain file name, a studyType that is none of the thirteen names, a
// count that the file cannot carry, or a file that cannot be written.
// StudyTable, the held pictures and gRow are not changed.
bool SaveStudy(const std::string& studyName, int asDraft, int showProgress, int parentWindow);

// The progress step of the reader and the writer: moves the bar of the open
// "Loading" or "Saving - " window to `done` of `total` and shows the estimated
// time of the units still to do. Does nothing when no such window is open.
void UpdateFileProgress(int done, int total);

// The path SaveStudy writes: the program's "Data" folder, the name and ".qzm"
// (asDraft 0) or ".mzq".
std::string StudySavePath(const std::string& studyName, int asDraft);

// The first byte written: the table's fileMarker (its low 8 bits) when it lies
// in the range of the kind of file written (210..230 finished, 0..20 draft),
// else a value of that range derived from it, so a finished study is never
// saved with a draft's marker or the other way round.
std::uint8_t FileMarkerFor(std::int64_t tableMarker, bool asDraft);

// The whole file for `table`, as SaveStudy writes it; nothing when the table
// cannot be written so that it reads back.
std::optional<std::vector<std::uint8_t>> EncodeStudy(const TextTable& table, bool asDraft,
                                                     const FileProgress& progress = {});
