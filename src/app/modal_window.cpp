#include "app/modal_window.h"

#include "app/main_loop.h"
#include "ui/windows.h"

#include <utility>

namespace app {

namespace {

ModalLoop* gRunning = nullptr;

// Marks a loop as the running one while Run() or RunPass() is on the stack,
// and unmarks it on every way out, an exception included.
class RunningScope {
public:
    explicit RunningScope(ModalLoop* loop) : outer_(gRunning) { gRunning = loop; }
    ~RunningScope() { gRunning = outer_; }
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;

private:
    ModalLoop* outer_;
};

}  // namespace

ModalLoop::ModalLoop(int window, int owner, OwnerMode mode)
    : windows_{window},
      owner_(owner),
      restoreOwner_(owner >= 0 && mode == OwnerMode::Disable),
      ownerWasEnabled_(owner >= 0 && ui::WindowEnabled(owner))
{
    if (restoreOwner_) ui::DisableWindow(owner_);
}

ModalLoop::~ModalLoop()
{
    // The owner first, so that it takes the focus back when the window goes.
    if (restoreOwner_ && ui::WindowExists(owner_)) ui::EnableWindow(owner_, ownerWasEnabled_);
    for (const int window : windows_)
        if (!leftOpen_.contains(window)) ui::CloseWindow(window);
}

void ModalLoop::Serve(int window) { windows_.insert(window); }

void ModalLoop::SetTimeout(int ms, Action onTimeout)
{
    timeoutMs_ = ms;
    onTimeout_ = std::move(onTimeout);
}

void ModalLoop::End(int result)
{
    ended_ = true;
    result_ = result;
}

int ModalLoop::Run()
{
    while (RunPass(timeoutMs_)) {}
    return result_;
}

bool ModalLoop::RunPass(int waitMs)
{
    if (ended_) return false;
    const RunningScope running(this);
    gEvent = waitMs < 0 ? ui::WaitEvent() : ui::WaitEvent(waitMs);
    // Copied now: a handler may run a loop of its own that takes new events.
    const ui::Event event = ui::CurrentEvent();
    if (gEvent == ui::NoEvent) {
        if (onTimeout_) onTimeout_();
    } else {
        Take(event);
    }
    if (afterEvent_) afterEvent_();
    return !ended_;
}

void ModalLoop::Take(const ui::Event& event)
{
    if (!Serves(event.window)) return;
    const bool handled = table_.Dispatch(event);
    if (!handled && event.code == ui::WindowCloseEvent) End(ModalCloseBox);
}

ModalLoop* ModalLoop::Running() { return gRunning; }

void EndModalLoop(int result)
{
    if (gRunning != nullptr) gRunning->End(result);
}

}  // namespace app
