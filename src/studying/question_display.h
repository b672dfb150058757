// Drawing the page at the run's position into the study window, and laying the
// window out again when its size changes.
#pragma once

#include "studying/page_content.h"
#include "studying/page_geometry.h"

namespace studying {

// Draws the page at gRun.currentQuestion: closes the picture viewer, releases
// the hint, sets Previous and Next by position where the study moves one
// question at a time, makes the question pane anew with the page's controls
// and the answers stored for it (when they are to be shown), and gives the
// answer control the focus. Leaves gRun.currentQuestion at the first position
// of a page of several questions.
void DrawQuestion();

// Places every control of the study window for its current size, keeping what
// the user typed into the page's fields.
void RelayoutStudyWindow();

// The page on display (what DrawQuestion read for it).
const PageContent& PageOnDisplay();

// Forgets the page on display when its window has closed: a long page's rows
// and texts are not kept until the next run.
void ForgetPage();

// The measures of the study window's fonts.
const ui::TextMeasure& MeasureOfFont(int font);

}  // namespace studying
