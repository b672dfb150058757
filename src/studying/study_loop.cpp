#include "studying/study_loop.h"

#include "app/image_viewer.h"
#include "app/modal_window.h"
#include "quiz/unanswered.h"
#include "studying/page_rows.h"
#include "studying/question_display.h"
#include "studying/run_hooks.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"

#include <map>
#include <utility>

namespace studying {

namespace {

std::map<int, app::Action>& Handlers()
{
    static std::map<int, app::Action> handlers;
    return handlers;
}

app::ModalLoop* gLoop = nullptr;

// Whether finishing shows the overview of answers: when the study asks for
// it, except that a study that may not go back to answered questions, whose
// overview offers only the questions still to answer, skips it once the run
// has none left.
bool OverviewWanted()
{
    if (!gRun.options.showUnanswered || gShowOverview == nullptr) return false;
    return !gRun.options.cantGoBack || quiz::FirstUnanswered(RunPositionsOfRun(), gRun.runAnswers).has_value();
}

// The overview decision after an event that asked for finishing: the overview
// of answers when it is wanted (it may send the user back to a question),
// else the run ends as finished at once.
void DecideFinish()
{
    if (!gRun.finishRequested) return;
    if (OverviewWanted()) {
        const OverviewRun run{.answers = quiz::AnsweredByRun(StudyTable, gRun.runAnswers),
                              .studyType = gRun.studyType,
                              .order = gRun.questionOrder,
                              .cantGoBack = gRun.options.cantGoBack};
        const int chosen = gShowOverview(run);
        if (chosen >= 1 && chosen <= gRun.questionCount) {
            gRun.currentQuestion = chosen;
            gRun.showingBack = false;
            DrawQuestion();
            gRun.finishRequested = false;
            gRun.runFinished = false;
            return;
        }
    }
    app::CloseImageViewer();
    gRun.runFinished = true;
    EndStudyLoop();
}

}  // namespace

void OnStudyWindowEvent(int number, app::Action handler) { Handlers()[number] = std::move(handler); }

void CancelRun()
{
    gRun.runFinished = false;
    app::CloseImageViewer();
    EndStudyLoop();
}

void EndStudyLoop()
{
    if (gLoop != nullptr) gLoop->End();
}

void RunStudyLoop()
{
    app::ModalLoop loop(app::StudyWindow);
    loop.Serve(app::ImageWindow);
    // The end of the run closes the study window once the next window shows.
    loop.LeaveOpen(app::StudyWindow);
    app::DispatchTable& table = loop.Table();
    // Events are served by their number alone, whichever of the two windows sent them.
    for (const int window : {app::StudyWindow, app::ImageWindow}) {
        for (const auto& [number, handler] : Handlers())
            table.OnControl(window, number, handler);
        table.OnResize(window, RelayoutStudyWindow);
    }
    // The close box cancels only where the study may be left.
    table.OnClose(app::StudyWindow, [] {
        if (MayBeLeft(gRun)) CancelRun();
    });
    table.OnClose(app::ImageWindow, [] {});
    // Rows of a long page come into view by scrolling and resizing.
    loop.AfterEvent([] {
        FollowItemRows();
        DecideFinish();
    });
    app::ModalLoop* outer = gLoop;
    gLoop = &loop;
    struct Restore {
        app::ModalLoop* outer;
        ~Restore() { gLoop = outer; }
    } restore{outer};
    loop.Run();
}

}  // namespace studying
