// The score window while it is open: its boxes as values, the totals, and the
// rows of the scroll area. Only the rows in view have controls (their two
// boxes and their result picture); rows are made as they scroll into view and
// freed as they leave it, so a run of any length costs the window the same.
#pragma once

#include "app/modal_window.h"
#include "quiz/scoring.h"
#include "results/score_layout.h"
#include "results/score_window.h"

#include <vector>

namespace results {

class ScoreView {
public:
    // Opens the window and its controls, scored and drawn, over the request's
    // owner. The request must outlive the view.
    explicit ScoreView(const ScoreRequest& request);
    ScoreView(const ScoreView&) = delete;
    ScoreView& operator=(const ScoreView&) = delete;

    // Serves the window until it is closed.
    void Run() { loop_.Run(); }
    app::ModalLoop& Loop() { return loop_; }

    int Count() const { return count_; }
    // [p] the boxes of position p as the user has set them, index 0 unused.
    const std::vector<quiz::ResultBoxes>& Boxes() const { return boxes_; }
    // [p] the boxes position p has.
    const std::vector<quiz::ResultBoxes>& BoxesPresent() const { return present_; }
    const quiz::StudyScore& Totals() const { return totals_; }
    // The rows that have their controls now.
    RowSpan RowsShown() const { return shown_; }

    // Makes the controls of the rows in view and frees those of the others
    // (after every event: a scroll, a resize).
    void FollowView();

private:
    enum class Column { IgnoreCase, Inside };

    void Build();
    void Layout();
    void Rescore();
    void OnResize();
    void OnBox(int p, Column column);
    void OnAll(Column column);
    void SaveDocument();
    void MakeRow(int p);
    void FreeRow(int p);
    void DrawRow(int p);
    void RedrawShown();
    int BoxNumber(int p, Column column) const;
    // The window width the rows are laid out for: rows taller than their
    // area get a vertical scroll bar and are laid out for the width beside it.
    int RowsWidth() const;

    const ScoreRequest& request_;
    app::ModalLoop loop_;
    quiz::QuestionLocator locator_;
    int count_ = 0;
    bool pictures_ = true;
    bool withPoints_ = false;
    std::vector<quiz::ResultBoxes> present_;
    std::vector<quiz::ResultBoxes> boxes_;
    quiz::StudyScore totals_;
    int width_ = ScoreWindowWidth;
    int height_ = 0;
    RowSpan shown_;
};

}  // namespace results
