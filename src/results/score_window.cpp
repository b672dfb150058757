/*
 * Opens a ScoreView, runs its loop until the window is closed, then gives request.replacedBy the
 * window's place.
 */
#include "results/score_window.h"

#include "results/score_view.h"

#include "app/window_numbers.h"
#include "ui/windows.h"

namespace results {

void ShowScoreWindow(const ScoreRequest& request)
{
    ScoreView view(request);
    view.Run();
    if (request.replacedBy >= 0) ui::ReplaceWindow(app::ScoreWindow, request.replacedBy);
}

}  // namespace results
