// The end of every run of a study: finished, cancelled, refused, or with
// nothing to take.
#pragma once

namespace studying {

enum class RunEnd {
    FinishedOrCancelled,  // the run's outcome is gRun.runFinished
    RefusedSecondRun,     // a study that may be taken only once, taken before
    NothingToTake,        // no study selected, a locked or unreadable study
};

// Closes the study window and frees its fonts; after a finished run counts it
// (and, but for cards, stamps the answers' time and shows the score); shows
// the main window; saves a finished run's study, telling the user when it
// cannot be written; frees the open study and refreshes the study list.
void EndRun(RunEnd entry);

}  // namespace studying
