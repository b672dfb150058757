#include "app/progress_window.h"

#include "app/language_texts.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/language.h"
#include "ui/windows.h"

#include <algorithm>
#include <cstdio>

namespace app {

namespace {

constexpr int InnerWidth = 300;
constexpr int InnerHeight = 65;
// Until the first item is done the bar has this range.
constexpr int InitialMaximum = 10;
// How finely and how often a task of many items is painted (StepIsShown).
constexpr std::int64_t BarSteps = 100;
constexpr auto PaintInterval = std::chrono::milliseconds(30);

std::string TwoDigits(std::int64_t value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

}  // namespace

std::string FormatRemainingTime(std::int64_t remainingSeconds)
{
    const std::int64_t r = std::max<std::int64_t>(remainingSeconds, 0);
    if (r < 60) return std::to_string(r) + "s";
    const std::string minutesAndSeconds = TwoDigits((r / 60) % 60) + "m " + TwoDigits(r % 60) + "s";
    if (r < 3600) return minutesAndSeconds;
    // Whole hours, not the hour of the day: a day's worth of items must not read as nothing left.
    return TwoDigits(r / 3600) + "h " + minutesAndSeconds;
}

std::string EstimatedTimeText(std::int64_t remainingItems)
{
    return ui::Text(Txt::EstimatedTime) + FormatRemainingTime(remainingItems);
}

ProgressWindow::~ProgressWindow() { Close(); }

void ProgressWindow::Open(const std::string& caption, int parentWindow)
{
    if (open_) Close();
    parent_ = ui::WindowExists(parentWindow) ? parentWindow : -1;
    ui::OpenWindow(ProgressWindowNumber, 0, 0, InnerWidth, InnerHeight, caption,
                   ui::WindowTitleBar | ui::WindowCentered | ui::WindowHidden, parent_);
    if (parent_ >= 0) ui::DisableWindow(parent_);
    ui::MakeLabel(ProgressWindowNumber, ui::AnyNumber, 5, 5, 290, 15, ui::Text(Txt::Progress));
    ui::MakeProgressBar(ProgressWindowNumber, WorkProgressBar, 5, 20, 290, 20, 0, InitialMaximum);
    ui::MakeLabel(ProgressWindowNumber, ProgressLabel, 5, 45, 290, 15, "");
    // Shown whole, its bar and labels made.
    ui::ShowWindow(ProgressWindowNumber);
    open_ = true;
    checkedStep_ = 0;
    // The task runs without returning to the event loop: let the window appear now.
    ui::PaintPendingWindows();
    paintedAt_ = std::chrono::steady_clock::now();
}

void ProgressWindow::Update(int done, int total)
{
    if (!open_) return;
    const int maximum = std::max(total, 1);
    ui::SetAttribute(WorkProgressBar, ui::Attribute::Maximum, maximum);
    ui::SetState(WorkProgressBar, std::clamp(done, 0, maximum));
    ui::SetText(ProgressLabel, EstimatedTimeText(static_cast<std::int64_t>(total) - done));
    ui::PaintPendingWindows();
}

void ProgressWindow::Step(int done, int total)
{
    if (open_ && StepIsShown(done, total)) Update(done, total);
}

bool ProgressWindow::StepIsShown(int done, int total)
{
    if (done >= total) return true;
    const std::int64_t step = static_cast<std::int64_t>(done) * BarSteps / std::max(total, 1);
    if (step == checkedStep_) return false;
    checkedStep_ = step;
    const auto now = std::chrono::steady_clock::now();
    if (now - paintedAt_ < PaintInterval) return false;
    paintedAt_ = now;
    return true;
}

void ProgressWindow::Close()
{
    if (!open_) return;
    open_ = false;
    // The parent comes back before its child goes, so the focus returns to it.
    if (parent_ >= 0) ui::EnableWindow(parent_);
    ui::CloseWindow(ProgressWindowNumber);
    parent_ = -1;
}

}  // namespace app
