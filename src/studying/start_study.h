// Starting a run of the study selected in the study list: the checks, the
// study's options for taking it, the study window and the first question.
#pragma once

namespace studying {

// Takes the first selected study of the study list, from the study button
// (left click) or the list's popup entry "Study": checks its lock, loads it,
// applies its options in turn (only once, the student's name, the
// description, loading saved answers, the tips, the clipboard), builds the
// study window, orders the questions, starts at the first unanswered question
// where the study forbids going back, draws it and runs the study window until
// the run ends.
void StartStudy();

// The steps between the options and the first drawing, for the open study
// whose name is gRun.studyName: the run's values from the loaded study, the
// study window built (not yet shown: the run shows it once its first page is
// drawn, and only then hides the main window) and the question order made.
void OpenStudyWindow();

}  // namespace studying
