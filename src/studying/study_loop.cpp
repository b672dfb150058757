#include "studying/study_loop.h"

#include "app/image_viewer.h"
#include "app/modal_window.h"
#include "quiz/unanswered.h"
#include "studying/question_display.h"
#include "studying/run_hooks.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"

#include <map>
#include <utility>

namespace studying {

namespace {

// What RegisterStudyingHandlers gave the loop.
struct LoopHandlers {
    std::map<int, app::Action> events;
    std::map<int, app::Action> closes;
    app::Action resize;
    app::Action afterEvent;
};

LoopHandlers& Handlers()
{
    static LoopHandlers handlers;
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

}  // namespace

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

void OnStudyWindowEvent(int number, app::Action handler) { Handlers().events[number] = std::move(handler); }

void OnStudyWindowClose(int window, app::Action handler) { Handlers().closes[window] = std::move(handler); }

void OnStudyWindowResize(app::Action handler) { Handlers().resize = std::move(handler); }

void AfterStudyWindowEvent(app::Action handler) { Handlers().afterEvent = std::move(handler); }

void CancelRun()
{
    gRun.runFinished = false;
    app::CloseImageViewer();
    EndStudyLoop();
}

void CancelRunIfAllowed()
{
    if (MayBeLeft(gRun)) CancelRun();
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
    const LoopHandlers& handlers = Handlers();
    // Events are served by their number alone, whichever of the two windows sent them.
    for (const int window : {app::StudyWindow, app::ImageWindow}) {
        for (const auto& [number, handler] : handlers.events)
            table.OnControl(window, number, handler);
        table.OnResize(window, handlers.resize);
    }
    for (const auto& [window, handler] : handlers.closes)
        table.OnClose(window, handler);
    loop.AfterEvent(handlers.afterEvent);
    app::ModalLoop* outer = gLoop;
    gLoop = &loop;
    struct Restore {
        app::ModalLoop* outer;
        ~Restore() { gLoop = outer; }
    } restore{outer};
    loop.Run();
}

}  // namespace studying
