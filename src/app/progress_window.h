// The one progress window shown over a disabled parent while a long task
// (import, copy, delete, convert, export, loading, saving ...) works through
// its items, with a bar and an estimate of the time still needed.
//
//   ProgressWindow progress;
//   progress.Open(ui::Text(Txt::Importing));         // parent: the main window
//   for (int j = 1; j <= count; ++j) { ...; progress.Update(j, count); }
//   progress.Close();                                // parent enabled again
//
// Only one progress window exists at a time (it has a fixed window number);
// opening it again while it shows replaces the first one.
#pragma once

#include "app/window_numbers.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace app {

// Fixed numbers of the window and its controls.
inline constexpr int WorkProgressBar = 290;
inline constexpr int ProgressLabel = 291;

// The remaining time of `remainingSeconds`: below 60 seconds "<r>s"; below an
// hour "mmm ss" as "%iim %sss" (e.g. "01m 05s"); else "%hhh %iim %sss" with the
// full number of hours, at least two digits. A negative count reads as 0.
std::string FormatRemainingTime(std::int64_t remainingSeconds);

// What the progress label shows: text 3 "Estimated time: " followed by the
// remaining time, each item still to do counted as one second.
std::string EstimatedTimeText(std::int64_t remainingItems);

class ProgressWindow {
public:
    ProgressWindow() = default;
    // Closes the window (enabling its parent) if it is still open, so a task
    // that leaves early never strands a disabled parent.
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // Opens the window with `caption`, centred, owned by `parentWindow`, which
    // is disabled until Close(). The bar runs from 0 to 10 and the label is
    // empty until the first Update(). A parent that does not exist gives a
    // window without an owner.
    void Open(const std::string& caption, int parentWindow = 0);

    // After an item: the bar's maximum becomes `total`, its value `done`, and
    // the label the estimated time of the total - done items still to do.
    void Update(int done, int total);

    // Update() for a task of many quick items, where painting the window after
    // each would take longer than the items: only a step that moves the bar
    // by a hundredth of the work at least, some 30 ms after the window was
    // last painted for a step, and the last step reach the window. Each step
    // is weighed once; the weighing starts afresh at Open().
    void Step(int done, int total);

    // Enables the parent again, then closes the window. Does nothing when the
    // window is not open.
    void Close();

    bool IsOpen() const { return open_; }

private:
    bool StepIsShown(int done, int total);

    bool open_ = false;
    int parent_ = -1;
    std::int64_t checkedStep_ = 0;  // the hundredth last weighed for painting
    std::chrono::steady_clock::time_point paintedAt_;
};

}  // namespace app
