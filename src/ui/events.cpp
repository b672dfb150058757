#include "ui/events.h"

#include "ui/internal/window_registry.h"
#include "ui/test_seams.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTimer>

#include <functional>
#include <stdexcept>

namespace ui {
namespace {

std::deque<Event> gQueue;
std::deque<Event> gScript;
Event gCurrent;
QEventLoop* gWaitingLoop = nullptr;
// What the layer itself has to tell the program (an opener that failed), run
// by the next wait of whatever loop waits then.
std::deque<std::function<void()>> gDeliveries;
bool gDelivering = false;

void RunDeliveries()
{
    // A delivery may show a message box, whose own loop must not start the next one.
    if (gDelivering) return;
    gDelivering = true;
    const auto done = qScopeGuard([] { gDelivering = false; });
    while (!gDeliveries.empty()) {
        const std::function<void()> call = std::move(gDeliveries.front());
        gDeliveries.pop_front();
        call();
    }
}

bool TakeFrom(std::deque<Event>& from)
{
    if (from.empty()) return false;
    gCurrent = std::move(from.front());
    from.pop_front();
    return true;
}

// Runs the toolkit until nothing is left for it to do right now, so that the
// script is read only from a settled window.
void Settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!gQueue.empty()) return;
    }
}

int Wait(bool limited, int timeoutMs)
{
    QDeadlineTimer deadline(limited ? qMax(0, timeoutMs) : 0);
    if (!limited) deadline = QDeadlineTimer(QDeadlineTimer::Forever);
    if (!QCoreApplication::instance()) throw std::logic_error("WaitEvent() called before StartApplication()");
    detail::EnsureEventFilter();
    // From here on the user sees the windows: one that grows stays where it is.
    detail::SettleNewWindows();
    for (;;) {
        RunDeliveries();
        if (TakeFrom(gQueue)) return gCurrent.code;
        Settle();
        RunDeliveries();
        if (TakeFrom(gQueue)) return gCurrent.code;
        // The program has nothing left to do: it waits for the user.
        detail::CheckUsableWindowForTest();
        if (TakeFrom(gScript)) {
            detail::NoteScriptedEventForTest(gCurrent);
            return gCurrent.code;
        }
        if (!limited && detail::InTestMode())
            throw std::logic_error("WaitEvent() without a time limit found no event: the test script is used up");
        if (deadline.hasExpired()) {
            gCurrent = Event{};
            return NoEvent;
        }
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (limited) timer.start(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        gWaitingLoop = &loop;
        loop.exec();
        gWaitingLoop = nullptr;
    }
}

}  // namespace

int WaitEvent(int timeoutMs) { return Wait(true, timeoutMs); }
int WaitEvent() { return Wait(false, 0); }

const Event& CurrentEvent() { return gCurrent; }
int EventWindow() { return gCurrent.window; }
int EventNumber() { return gCurrent.number; }
int EventDetail() { return gCurrent.detail; }
int EventDropKind() { return gCurrent.dropKind; }
std::string EventDropPaths() { return gCurrent.dropPaths; }

void DiscardEvents() { gQueue.clear(); }

void PaintPendingWindows()
{
    detail::SettleNewWindows();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PostEvent(const Event& event) { detail::Queue(event); }

void ScriptEvents(std::vector<Event> events)
{
    gScript.assign(std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
}

size_t ScriptedEventsLeft() { return gScript.size(); }

namespace detail {

void Queue(const Event& event)
{
    gQueue.push_back(event);
    if (gWaitingLoop) gWaitingLoop->quit();
}

void DeliverInWait(std::function<void()> call)
{
    gDeliveries.push_back(std::move(call));
    if (gWaitingLoop) gWaitingLoop->quit();
}

void QueueOnce(const Event& event)
{
    for (const Event& e : gQueue)
        if (e.code == event.code && e.window == event.window) return;
    Queue(event);
}

void QueueOncePerNumber(const Event& event)
{
    for (const Event& e : gQueue)
        if (e.code == event.code && e.window == event.window && e.number == event.number) return;
    Queue(event);
}

void ForgetWindowEvents(int window)
{
    std::erase_if(gQueue, [window](const Event& e) { return e.window == window; });
}

void ResetEvents()
{
    gQueue.clear();
    gScript.clear();
    gDeliveries.clear();
    gCurrent = Event{};
}

}  // namespace detail
}  // namespace ui
