#include "studying/study_tools.h"

#include "app/study_io.h"
#include "app/study_messages.h"
#include "app/window_numbers.h"
#include "quiz/hint_answers.h"
#include "studying/answer_store.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/study_moves.h"
#include "studying/study_numbers.h"
#include "ui/controls.h"

namespace studying {

namespace {

// Writes the study with the answers stored so far. A file that cannot be
// written is reported; the previous file stays whole.
void WriteStudyDuringRun()
{
    if (!app::SaveStudy(gRun.studyName, SaveAs::Study, app::Progress::Shown, app::StudyWindow))
        app::ShowStudyNotSaved(gRun.studyName);
}

}  // namespace

void SaveAnswers()
{
    if (!KeepsLatestAnswers(gRun)) return;
    StoreCurrentAnswer();
    WriteStudyDuringRun();
}

void ToggleHint()
{
    if (!OffersHint(gRun)) return;
    if (ui::GetState(HintButton) == 1)
        ShowSnapshot(quiz::CorrectAnswerSnapshot(RunPositionsOfRun(), PageOnDisplay().page));
    else
        ShowSnapshot({});
}

void FinishRun()
{
    StoreCurrentAnswer();
    if (KeepsLatestAnswers(gRun)) WriteStudyDuringRun();
    JudgeAnswerLeft();
    gRun.runFinished = true;
    gRun.finishRequested = true;
}

}  // namespace studying
