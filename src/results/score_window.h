// The score window: how well the answers stored in a study were given,
// question by question and in total, with boxes that count an answer without
// regard to letter case ("A=a") or part by part ("Inside"), the results
// document and the export of the answered study. It runs its own loop and
// returns when the user has closed it.
#pragma once

#include "quiz/positions.h"
#include "studyfile/study_table.h"

#include <cstdint>
#include <string>

namespace results {

struct ScoreRequest {
    const TextTable& table;  // the study with the answers to score; only read
    std::string studyName;   // the caption, the results document, the study file to export
    StudyType studyType;
    quiz::QuestionOrder order;        // [p] the question asked at position p, index 0 unused (N = size - 1)
    std::int64_t answersSavedAt = 0;  // minutes since 1970-01-01; 0 shows no answer date
    int owner = -1;                   // disabled while the window is open; -1 for none
    int replacing = -1;               // hidden once the score window shows in its place; -1 for none
    int replacedBy = -1;              // shown in the score window's place when it closes; -1 for none
};

// Opens the score window (window 14) over `request.owner`, in the place of
// `request.replacing`, runs its loop until the close box, "Close" or "OK",
// shows `request.replacedBy` in its place, closes it and gives the owner back
// its enabled state. Nothing of the request is changed.
void ShowScoreWindow(const ScoreRequest& request);

}  // namespace results
