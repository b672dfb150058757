#include "studying/study_tools.h"

#include "app/image_viewer.h"
#include "app/study_io.h"
#include "app/study_messages.h"
#include "app/window_numbers.h"
#include "quiz/hint_answers.h"
#include "quiz/page_kinds.h"
#include "studying/answer_store.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/study_moves.h"
#include "studying/study_numbers.h"
#include "ui/controls.h"
#include "ui/images.h"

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

void OpenImageViewer()
{
    const std::optional<quiz::QuestionPlace> place = RunPositionsOfRun().Locate(gRun.currentQuestion);
    if (!place) return;
    const int slot = quiz::PictureSlot(StudyTable, *place);
    const int image = QuestionImageBase + slot;
    if (slot == 0 || !ui::IsImage(image)) return;
    // Opened again, the viewer takes the place of the one open before.
    app::CloseImageViewer();
    // Beside the study window, not over it: the study goes on while it is open.
    app::BuildImageViewer(image, -1);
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
