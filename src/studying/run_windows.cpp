#include "studying/run_windows.h"

#include "app/window_numbers.h"
#include "feedback/answer_overview.h"
#include "feedback/answer_status.h"
#include "quiz/positions.h"
#include "results/score_window.h"
#include "studying/run_hooks.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/windows.h"

namespace studying {

namespace {

// The score of a finished run, shown over no other window; the answers are
// those the run gave. It takes the place of the study window, or of the main
// window when the run ended before its window showed, and the main window
// takes its place when it closes.
void ShowRunScore(const ScoreRun& run)
{
    const int shown = ui::WindowVisible(app::StudyWindow) ? app::StudyWindow : app::MainWindow;
    results::ShowScoreWindow({.table = run.answers,
                              .studyName = run.studyName,
                              .studyType = run.studyType,
                              .order = run.order,
                              .answersSavedAt = run.answersSavedAt,
                              .replacing = shown,
                              .replacedBy = app::MainWindow});
}

// The overview of a run being finished, over the study window, which takes
// nothing while it shows.
int ShowRunOverview(const OverviewRun& run)
{
    // The overview reads the answers from the positions' table: the run's
    // order over the study as the run answered it.
    const quiz::RunPositions positions(run.answers, run.studyType, run.order);
    return feedback::ShowAnswerOverview({.run = positions, .singleColumn = run.cantGoBack, .owner = app::StudyWindow})
            .value_or(0);
}

// The answer just left, judged as the study window's controls hold it.
AnswerCounts ShowRunAnswerStatus(const AnswerStatusCall& call)
{
    feedback::AnswerStatusRequest request;
    request.judged = feedback::JudgeShownAnswer(call.run, call.position, call.snapshot, ui::Text(ui::TextTrue));
    request.position = call.position;
    request.questionCount = call.questionCount;
    request.counts = {call.counts.right, call.counts.wrong};
    request.owner = app::StudyWindow;
    const feedback::RunCounts counts = feedback::ShowAnswerStatus(request);
    return {counts.right, counts.wrong};
}

}  // namespace

void RegisterRunWindows()
{
    gShowScoreWindow = ShowRunScore;
    gShowOverview = ShowRunOverview;
    gShowAnswerStatus = ShowRunAnswerStatus;
}

}  // namespace studying
