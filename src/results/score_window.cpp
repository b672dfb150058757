#include "results/score_window.h"

#include "results/score_view.h"

namespace results {

void ShowScoreWindow(const ScoreRequest& request)
{
    ScoreView view(request);
    view.Run();
}

}  // namespace results
