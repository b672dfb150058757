// The widgets behind a numbered window: the window itself, with its menu bar
// over the content area that holds the controls and the drawing canvas.
#include "ui/windows.h"

#include "ui/internal/window_registry.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPainter>

namespace ui::detail {

// --- WindowWidget

WindowWidget::WindowWidget(int number, unsigned flags) : number_(number), flags_(flags)
{
    setObjectName(QStringLiteral("w%1").arg(number));
    setProperty(WindowProperty, number);
    setAttribute(Qt::WA_DeleteOnClose, false);
    content_ = new ContentWidget(number, this);
    content_->setObjectName(QStringLiteral("w%1-content").arg(number));
}

int WindowWidget::menuHeight() const
{
    if (!menuBar_) return 0;
    return menuBar_->sizeHint().height();
}

void WindowWidget::attachMenuBar(QMenuBar* bar)
{
    if (menuBar_ && menuBar_ != bar) delete menuBar_;
    menuBar_ = bar;
    if (bar) {
        bar->setParent(this);
        bar->show();
    }
    menuChanged();
}

void WindowWidget::menuChanged()
{
    // The menu bar's height comes out of the inner area; the window keeps its size.
    setMinimumInnerSize(minWidth_, minHeight_);
    relayout();
}

void WindowWidget::setInnerSize(int width, int height)
{
    const int h = height + menuHeight();
    if (flags_ & WindowSizable) {
        resize(width, h);
    } else {
        setFixedSize(width, h);
    }
    relayout();
}

void WindowWidget::setMinimumInnerSize(int width, int height)
{
    minWidth_ = width;
    minHeight_ = height;
    if (flags_ & WindowSizable) setMinimumSize(width, height + menuHeight());
}

void WindowWidget::relayout()
{
    const int mh = menuHeight();
    if (menuBar_) menuBar_->setGeometry(0, 0, width(), mh);
    content_->setGeometry(0, mh, width(), qMax(0, height() - mh));
}

void WindowWidget::closeEvent(QCloseEvent* event)
{
    // Only CloseWindow() closes a window; a close box merely asks the program.
    event->ignore();
    if (!isEnabled() || !isVisible()) return;
    if (flags_ & WindowCloseBox) {
        Queue(Event{WindowCloseEvent, number_, -1, NoDetail, 0, {}});
        return;
    }
    // The window manager's own close box, on a window that asked for none:
    // it does what the window's own way out does, or nothing.
    const WindowRec* rec = FindWindow(number_);
    if (!rec || rec->widget != this) return;
    switch (rec->closeRequest) {
    case CloseRequest::Ignore: break;
    case CloseRequest::Key:
        if (const int bound = BoundNumber(number_, rec->closeRequestWhat); bound >= 0)
            Queue(Event{MenuEvent, number_, bound, NoDetail, 0, {}});
        break;
    case CloseRequest::Click: {
        const ControlRec* button = FindControl(rec->closeRequestWhat);
        if (IsPushButton(button) && button->window == number_ && button->widget->isEnabled())
            static_cast<QAbstractButton*>(button->widget.data())->click();
        break;
    }
    }
}

void WindowWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void WindowWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (FindWindowWidget(number_) == this) {
        NoteInFront(number_);
        NoteWindowShownForTest();
    }
    if (!shownOnce) {
        shownOnce = true;
        QueueOnce(Event{WindowResizeEvent, number_, -1, NoDetail, 0, {}});
    }
}

void WindowWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) QueueOnce(Event{OtherEvent, number_, -1, NoDetail, 0, {}});
}

// --- ContentWidget

ContentWidget::ContentWidget(int window, QWidget* parent) : QWidget(parent), window_(window)
{
    setAutoFillBackground(true);
    setMouseTracking(false);
}

void ContentWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (canvas.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, canvas);
}

void ContentWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!canvas.isNull() && (canvas.width() < width() || canvas.height() < height())) {
        // Keep what was drawn; new parts show the window's background.
        QImage grown(qMax(canvas.width(), width()), qMax(canvas.height(), height()), canvas.format());
        grown.fill(palette().color(QPalette::Window));
        QPainter painter(&grown);
        painter.drawImage(0, 0, canvas);
        painter.end();
        canvas = grown;
    }
    QueueOnce(Event{WindowResizeEvent, window_, -1, NoDetail, 0, {}});
}

}  // namespace ui::detail
