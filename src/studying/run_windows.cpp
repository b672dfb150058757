#include "studying/run_windows.h"

#include "app/window_numbers.h"
#include "feedback/answer_overview.h"
#include "feedback/answer_status.h"
#include "quiz/positions.h"
#include "results/score_window.h"
#include "studying/run_hooks.h"
#include "text/random_order.h"
#include "ui/language.h"
#include "ui/language_texts.h"

namespace studying {

namespace {

// The score of a finished run, shown over no other window (the main window is
// hidden then); the answers are those the run gave.
void ShowRunScore(const ScoreRun& run)
{
    results::ShowScoreWindow({run.answers, run.studyName, run.studyType,
                              OrderNumbers(run.questionOrder, run.questionCount),
                              StudyTable.Number(StudyOptions::row, StudyOptions::answersSavedAt), -1});
}

// The overview of a run being finished, over the study window, which takes
// nothing while it shows.
int ShowRunOverview(const OverviewRun& run)
{
    const quiz::RunPositions positions(run.answers, run.studyType, OrderNumbers(run.questionOrder, run.questionCount));
    return feedback::ShowAnswerOverview({.run = positions, .singleColumn = run.cantGoBack, .owner = app::StudyWindow})
            .value_or(0);
}

// The answer just left, judged as the study window's controls hold it.
AnswerCounts ShowRunAnswerStatus(const AnswerStatusCall& call)
{
    const quiz::RunPositions run(StudyTable, call.studyType, call.order);
    feedback::AnswerStatusRequest request;
    request.judged = feedback::JudgeShownAnswer(run, call.position, call.snapshot, ui::Text(ui::TextTrue));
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
