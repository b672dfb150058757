// Where a run calls into the windows of the modules below studying that are
// built apart from it: the score window (results), the overview of answers
// and the answer status window (feedback). RegisterRunWindows (run_windows.h)
// sets each hook to the module's own function; while a hook is unset the run
// goes on without that window, as the study window's own tests run it. A hook
// may carry state of its own, as a test's lambda that records its calls does.
#pragma once

#include "quiz/answer_judging.h"
#include "quiz/positions.h"
#include "studyfile/study_table.h"

#include <cstdint>
#include <functional>
#include <string>

namespace studying {

// The values of the run that the score window shows and scores.
struct ScoreRun {
    TextTable answers;  // the study as the run answered it (quiz::AnsweredByRun)
    std::string studyName;
    StudyType studyType = StudyType::MultipleChoice;
    quiz::QuestionOrder order;        // [p]: the question at position p, index 0 unused
    std::int64_t answersSavedAt = 0;  // the time the answers were saved at, 0 for none
};

// Shows the score of a finished run and returns when the score window is closed.
using ShowScoreHook = std::function<void(const ScoreRun& run)>;
extern ShowScoreHook gShowScoreWindow;

// The values of the run that the overview of answers shows.
struct OverviewRun {
    TextTable answers;  // the study as the run answered it (quiz::AnsweredByRun)
    StudyType studyType = StudyType::MultipleChoice;
    quiz::QuestionOrder order;  // [p]: the question at position p, index 0 unused
    bool cantGoBack = false;
};

// Shows the overview of answers of a run being finished beside the study
// window; returns the position the user chose to go back to, or 0 to finish.
using ShowOverviewHook = std::function<int(const OverviewRun& run)>;
extern ShowOverviewHook gShowOverview;

// Answers judged right and wrong since the run started.
struct AnswerCounts {
    int right = 0;
    int wrong = 0;
};

// The answer just given, as the answer status window judges it: the page on
// display (its position) and what its controls hold.
struct AnswerStatusCall {
    const quiz::RunPositions& run;  // the run's positions over the open study
    int position = 0;               // the position on display, before the move
    int questionCount = 0;
    quiz::AnswerSnapshot snapshot;
    AnswerCounts counts;  // before this answer
};

// Judges the answer the user is leaving (Previous, Next, Go, Finish, when the
// study shows whether each answer is correct) and returns the counts after it,
// once the answer status window has been closed.
using ShowAnswerStatusHook = std::function<AnswerCounts(const AnswerStatusCall& call)>;
extern ShowAnswerStatusHook gShowAnswerStatus;

}  // namespace studying
