#include "studying/handlers.h"

#include "app/hooks.h"
#include "app/image_viewer.h"
#include "app/window_numbers.h"
#include "studying/page_rows.h"
#include "studying/question_display.h"
#include "studying/start_study.h"
#include "studying/study_loop.h"
#include "studying/study_moves.h"
#include "studying/study_numbers.h"
#include "studying/study_tools.h"

namespace studying {

namespace {

// After every event of the study window: the rows of a long page that came
// into view (by scrolling, resizing, Tab) get their controls, then a finish
// asked for is decided.
void AfterEvent()
{
    FollowItemRows();
    DecideFinish();
}

}  // namespace

void RegisterStudyingHandlers()
{
    app::gStartStudy = StartStudy;
    OnStudyWindowEvent(FinishButton, FinishRun);
    OnStudyWindowEvent(SaveAnswerButton, SaveAnswers);
    OnStudyWindowEvent(HintButton, ToggleHint);
    OnStudyWindowEvent(PreviousButton, MovePrevious);
    OnStudyWindowEvent(NextButton, MoveNext);
    OnStudyWindowEvent(KeyGotoQuestion, GoToTypedQuestion);
    OnStudyWindowEvent(FlipButton, FlipCard);
    OnStudyWindowEvent(KeyFocusGotoField, FocusGotoField);
    OnStudyWindowEvent(GotoField, GotoFieldEvent);
    OnStudyWindowEvent(QuitButton, CancelRun);
    OnStudyWindowEvent(ShowImageButton, OpenImageViewer);
    OnStudyWindowEvent(app::ImageCloseButton, app::CloseImageViewer);
    OnStudyWindowClose(app::StudyWindow, CancelRunIfAllowed);
    OnStudyWindowClose(app::ImageWindow, app::CloseImageViewer);
    OnStudyWindowResize(RelayoutStudyWindow);
    AfterStudyWindowEvent(AfterEvent);
}

}  // namespace studying
