// The overview of answers (window 29): when a run is being finished, every
// question of the run as one picture row, numbered, marked answered or not,
// with the question (and, when the student may go back, the answer given).
// Continue (or Escape) finishes the run; a click on a row goes back to that
// question, in single-column mode only to an unanswered one.
//
// It takes values only and returns what the user chose:
//
//   const std::optional<int> back = feedback::ShowAnswerOverview({.run = run, .singleColumn = cantGoBack});
//   if (back) { go back to position *back } else { the run ends as finished }
//
// The window stands over its owner (the study window), which is disabled while
// the overview is open: the way back to the questions is the overview's own,
// its rows, Continue and Escape. Rows are drawn only while they are in view,
// so a study of any length opens at once.
#pragma once

#include <memory>
#include <optional>

#include "quiz/positions.h"

namespace feedback {

// The image each row picture is drawn in before its control takes a copy.
inline constexpr int OverviewCanvasImage = 15;

struct OverviewRequest {
    const quiz::RunPositions& run;  // the run's study, type and order; N is run.Count()
    bool singleColumn = false;      // "Can't go back to already answered questions"
    int owner = -1;                 // the window it stands over and disables, -1 for none
};

// The position to go back to, or none when the user continued.
std::optional<int> ShowAnswerOverview(const OverviewRequest& request);

// The picture control of row i (question position i).
int OverviewRowImage(int i, int n);

// Draws row i's picture into OverviewCanvasImage for a window of inner width
// `width`: background (plain or highlighted), "i.", the mark and the texts.
void DrawOverviewRow(const OverviewRequest& request, int i, bool highlighted, int width);

// The window while it is open, one event at a time (ShowAnswerOverview runs
// it to the end). Making it opens the window; destroying it closes it and
// frees its fonts.
class AnswerOverviewSession {
public:
    explicit AnswerOverviewSession(const OverviewRequest& request);
    ~AnswerOverviewSession();
    AnswerOverviewSession(const AnswerOverviewSession&) = delete;
    AnswerOverviewSession& operator=(const AnswerOverviewSession&) = delete;

    // Waits for one event and acts on it; false once the window has closed.
    bool Pass();
    std::optional<int> Run();

    bool IsOpen() const;  // until the user has chosen
    std::optional<int> Result() const;
    int HighlightedRow() const;    // the row under the mouse, 0 for none
    int RowsWithPictures() const;  // the rows that have a picture control now

private:
    class Loop;
    void Close();
    std::unique_ptr<Loop> loop_;
    std::optional<int> result_;
};

}  // namespace feedback
