#include "studying/handlers.h"

#include "app/hooks.h"
#include "studying/run_state.h"
#include "studying/start_study.h"
#include "studying/study_loop.h"
#include "studying/study_numbers.h"

namespace studying {

namespace {

// Finish marks the run finished; the study window's loop then ends it (or
// shows the overview of answers first).
void RequestFinish()
{
    gRunFinished = 1;
    gFinishRequested = 1;
}

}  // namespace

void RegisterStudyingHandlers()
{
    app::gStartStudy = StartStudy;
    OnStudyWindowEvent(FinishButton, RequestFinish);
}

}  // namespace studying
