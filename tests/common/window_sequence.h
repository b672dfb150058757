// The order in which the program shows and hides its numbered windows: "+n"
// when window n is shown, "*n" when the window system has exposed it (put it
// on the screen) since it was shown, "-n" when it is hidden (or closed while
// shown). A window that takes another's place is exposed before the other
// hides, so that some window of the program is on the screen throughout.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

class WindowSequence : public QObject {
public:
    WindowSequence() { qApp->installEventFilter(this); }
    ~WindowSequence() override { qApp->removeEventFilter(this); }
    WindowSequence(const WindowSequence&) = delete;
    WindowSequence& operator=(const WindowSequence&) = delete;

    // Runs as window n is shown, before the window system is asked to map
    // it: what the window holds then is its first picture.
    std::function<void(int)> onShow;

    // Every step so far.
    const std::vector<std::string>& Steps() const { return steps_; }

    // The steps of the given windows only, in order.
    std::vector<std::string> Of(std::initializer_list<int> windows) const
    {
        std::vector<std::string> out;
        for (const std::string& step : steps_) {
            for (const int window : windows)
                if (step.substr(1) == std::to_string(window)) out.push_back(step);
        }
        return out;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            NoteExposure(watched);
            return false;
        }
        const bool show = event->type() == QEvent::Show;
        if ((!show && event->type() != QEvent::Hide) || event->spontaneous()) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow()) return false;
        static const QRegularExpression numbered(QStringLiteral("^w(\\d+)$"));
        const QRegularExpressionMatch match = numbered.match(widget->objectName());
        if (!match.hasMatch()) return false;
        steps_.push_back((show ? "+" : "-") + match.captured(1).toStdString());
        exposed_.erase(match.captured(1).toStdString());
        if (show && onShow) onShow(match.captured(1).toInt());
        return false;
    }

private:
    // The toolkit names the native window of widget "w<n>" "w<n>Window".
    void NoteExposure(QObject* watched)
    {
        const auto* window = qobject_cast<QWindow*>(watched);
        static const QRegularExpression numbered(QStringLiteral("^w(\\d+)Window$"));
        const QRegularExpressionMatch match = numbered.match(watched->objectName());
        if (!window || !window->isExposed() || !match.hasMatch()) return;
        if (exposed_.insert(match.captured(1).toStdString()).second)
            steps_.push_back("*" + match.captured(1).toStdString());
    }

    std::vector<std::string> steps_;
    std::set<std::string> exposed_;  // exposed since they were last shown
};
