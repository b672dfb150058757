#include "ui/dragdrop.h"

#include "ui/internal/window_registry.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

namespace ui {
using namespace detail;

void SetDropTarget(int control, bool on)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    EnsureEventFilter();
    rec->dropTarget = on;
    rec->widget->setAcceptDrops(on);
    if (rec->kind == ControlKind::List) static_cast<QTreeWidget*>(rec->widget.data())->viewport()->setAcceptDrops(on);
}

bool IsDropTarget(int control)
{
    ControlRec* rec = FindControl(control);
    return rec && rec->dropTarget;
}

bool DragFiles(const std::string& paths)
{
    QList<QUrl> urls;
    for (const QString& line : ToQ(paths).split(QLatin1Char('\n'))) {
        QString path = line;
        if (path.endsWith(QLatin1Char('\r'))) path.chop(1);
        if (!path.isEmpty()) urls << QUrl::fromLocalFile(path);
    }
    if (urls.isEmpty()) return false;
    if (InTestMode()) {
        RecordDrag(paths);
        return true;
    }
    // The drag belongs to the widget under the pressed button, if it is one of ours.
    QWidget* source = QApplication::widgetAt(QCursor::pos());
    if (!source || WindowOfWidget(source) < 0) source = QApplication::activeWindow();
    if (!source) return false;
    auto* data = new QMimeData;
    data->setUrls(urls);
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    // Only a copy is offered: the study files stay where they are.
    return drag->exec(Qt::CopyAction, Qt::CopyAction) == Qt::CopyAction;
}

}  // namespace ui
