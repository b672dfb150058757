#include "studying/handlers.h"

#include "app/hooks.h"
#include "app/image_viewer.h"
#include "studying/start_study.h"
#include "studying/study_loop.h"
#include "studying/study_moves.h"
#include "studying/study_numbers.h"
#include "studying/study_tools.h"

namespace studying {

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
}

}  // namespace studying
