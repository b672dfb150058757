// Where the score window's controls lie for its size, and where the rows of
// its scroll area lie: pure geometry, used when the window is built and after
// every resize.
#pragma once

#include "app/window_layout.h"
#include "ui/scrolling.h"

#include <vector>

namespace results {

// Controls of the score window (window 14).
inline constexpr int AnswerDateLabel = 348;
inline constexpr int ScoreArea = 349;
inline constexpr int AllIgnoreCaseButton = 350;
inline constexpr int AllInsideButton = 351;
inline constexpr int TotalCaptionLabel = 352;
inline constexpr int TotalScoreLabel = 353;
inline constexpr int TotalPercentLabel = 354;
inline constexpr int PointsCaptionLabel = 355;
inline constexpr int PointsScoreLabel = 356;
inline constexpr int PointsPercentLabel = 357;
inline constexpr int ScoreSeparatorLine = 358;
inline constexpr int ScoreOkButton = 359;
// Its menu bar and entries (Ctrl+P and Ctrl+S send 370 and 371).
inline constexpr int ScoreMenu = 369;
inline constexpr int MenuSaveDocument = 370;
inline constexpr int MenuExportAnswered = 371;
inline constexpr int MenuCloseScore = 372;

inline constexpr int ScoreWindowWidth = 400;  // inner size when it opens, menu bar included
inline constexpr int ScoreWindowHeight = 500;
inline constexpr int ScoreWindowMinimum = 400;  // smallest width and height

// The window's layout height H: its inner height with the menu bar, less 18.
int LayoutHeight(int innerHeightWithMenuBar);

// The places of the controls that follow the window's size W x H: the answer
// date, the scroll area, the "All" toggles, the totals and (with points, for
// a "Test") the points totals, the separator and "OK". Without points the
// totals sit 40 pixels lower and the scroll area is 40 pixels taller.
std::vector<app::Placement> ScoreLayout(int width, int height, bool withPoints);

// --- Rows of the scroll area: row i (from 1) is 100 pixels high.
inline constexpr int RowHeight = 100;
inline constexpr int IgnoreCaseBoxX = 14;
inline constexpr int InsideBoxX = 54;
inline constexpr int BoxTop = 44;  // within its row
inline constexpr int BoxSide = 13;
inline constexpr int PictureX = 80;

constexpr int RowTop(int i) { return (i - 1) * RowHeight; }
constexpr int PictureWidth(int width) { return width - 90; }
constexpr int CanvasWidth(int width) { return width - 10; }

// The rows wholly or partly inside the canvas rows top .. top + height - 1;
// last < first when none.
using RowSpan = ui::RowSpan;
RowSpan RowsInView(int top, int height, int rowCount);

}  // namespace results
