// Where a run calls into the windows of the modules below studying that are
// built apart from it: the score window (results) and the overview of answers
// (feedback). The program (main.cpp) sets each hook to the module's own
// function; while a hook is unset the run goes on without that window.
#pragma once

#include "studyfile/study_table.h"

#include <string>

namespace studying {

// The values of the run that the score window shows and scores; the answers
// are those of StudyTable.
struct ScoreRun {
    std::string studyName;
    StudyType studyType = StudyType::MultipleChoice;
    std::string questionOrder;
    int questionCount = 0;
    int sectionCount = 0;
    int matchChoiceCount = 0;
    int numberingStyle = 0;
};

// Shows the score of a finished run and returns when the score window is closed.
using ShowScoreHook = void (*)(const ScoreRun& run);
extern ShowScoreHook gShowScoreWindow;

// The values of the run that the overview of answers shows.
struct OverviewRun {
    StudyType studyType = StudyType::MultipleChoice;
    std::string questionOrder;
    int questionCount = 0;
    bool cantGoBack = false;
    int numberingStyle = 0;
};

// Shows the overview of answers of a run being finished beside the study
// window; returns the position the user chose to go back to, or 0 to finish.
using ShowOverviewHook = int (*)(const OverviewRun& run);
extern ShowOverviewHook gShowOverview;

}  // namespace studying
