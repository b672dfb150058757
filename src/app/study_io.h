// Loading and saving a study as the windows do it: the study file reader and
// writer (studyfile/study_file.h) with the "Loading" or "Saving - " progress
// window over a parent window when asked.
#pragma once

#include <optional>
#include <string>

#include "studyfile/study_file.h"
#include "studyfile/study_pictures.h"

namespace app {

// Whether a load or a save shows its progress window.
enum class Progress { Hidden, Shown };

// Reads the study file or draft at `path` into StudyTable, with every picture
// it holds as image QuestionImageBase + its slot (LoadOpenStudy).
// Progress::Shown shows the "Loading" progress window over parentWindow,
// disabled meanwhile, once the file's head is accepted. False when the file is
// not loaded: StudyTable and the held pictures are then exactly as they were.
bool LoadStudy(const std::string& path, Progress progress, int parentWindow);

// The study type of the file at `path` when LoadStudy would load it: the file
// is read as LoadStudy reads it, with the same progress window, but into a
// value of its own and without making its pictures, so StudyTable and the
// held pictures do not change. Nothing when LoadStudy would refuse the file.
std::optional<StudyType> LoadableStudyType(const std::string& path, Progress progress, int parentWindow);

// Writes StudyTable and the open study's pictures (SaveOpenStudy) as
// "Data/<studyName>.qzm", or ".mzq" for a draft. Progress::Shown shows the
// "Saving - <studyName>" progress window over parentWindow. False, with
// nothing changed on disk, when the study cannot be written.
bool SaveStudy(const std::string& studyName, SaveAs saveAs, Progress progress, int parentWindow);

// The same for a study held as a value, with its own pictures (WriteStudy).
bool SaveStudy(const Study& study, const std::string& studyName, SaveAs saveAs, Progress progress, int parentWindow);

// The progress step of the reader and the writer: moves the bar of the open
// "Loading" or "Saving - " window to `done` of `total` and shows the estimated
// time of the units still to do. Does nothing when no such window is open.
// The window is painted for a step that moves the bar by a hundredth of the
// work at least, some 30 ms after it was last painted, and for the last step.
void UpdateFileProgress(int done, int total);

}  // namespace app
