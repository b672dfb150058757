// Where a numbered window's frame is from the moment it is shown: a window
// placed before it is shown is seen at one place only, one moved after its
// show at two.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <vector>

// How far the centre of `frame` lies from the centre of the screen's
// available area, the larger of the two distances.
inline int OffCentre(const QRect& frame)
{
    const QPoint d = frame.center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    return qMax(qAbs(d.x()), qAbs(d.y()));
}

class ShownPlaces : public QObject {
public:
    // The toolkit names the native window of widget "w<n>" "w<n>Window".
    explicit ShownPlaces(int window) : name_(QStringLiteral("w%1Window").arg(window))
    {
        qApp->installEventFilter(this);
    }
    ~ShownPlaces() override { qApp->removeEventFilter(this); }
    ShownPlaces(const ShownPlaces&) = delete;
    ShownPlaces& operator=(const ShownPlaces&) = delete;

    // The frame at each show of the native window, just before the window
    // system is asked to map it, and after each move while it is shown.
    std::vector<QRect> frames;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType() || watched->objectName() != name_) return false;
        const auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Show || (event->type() == QEvent::Move && window->isVisible()))
            frames.push_back(window->frameGeometry());
        return false;
    }

private:
    QString name_;
};
