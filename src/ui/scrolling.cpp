// Scroll events and the ranges in view of scroll areas and lists.
#include "ui/scrolling.h"

#include "ui/internal/window_registry.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

namespace ui {
using namespace detail;

namespace detail {

void WatchScrolling(const ControlRec& rec)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(rec.widget.data());
    if (!area) return;
    const int window = rec.window;
    const int number = rec.number;
    // Both bars of the control report to the same event; one waiting is enough.
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [window, number] {
            QueueOncePerNumber(Event{ScrollEvent, window, number, NoDetail, 0, {}});
        });
    }
}

}  // namespace detail

namespace {

template <class T>
T* ControlAs(int control, ControlKind kind)
{
    ControlRec* rec = FindControl(control);
    return (rec && rec->kind == kind) ? static_cast<T*>(rec->widget.data()) : nullptr;
}

}  // namespace

ViewRect VisibleCanvasRect(int scrollArea)
{
    auto* area = ControlAs<QScrollArea>(scrollArea, ControlKind::ScrollArea);
    if (!area || !area->widget()) return {};
    const QWidget* canvas = area->widget();
    // The canvas sits at minus the scroll position inside the viewport.
    const QRect shown = QRect(-canvas->pos(), area->viewport()->size()) & canvas->rect();
    if (shown.isEmpty()) return {};
    return ViewRect{shown.x(), shown.y(), shown.width(), shown.height()};
}

int ScrollBarWidth()
{
    // What a scroll area's own layout takes for its bar: the bar's preferred
    // width, and a gap where the style puts one between view and bar. The
    // program's style never changes, so it is measured once.
    static const int width = [] {
        const QScrollBar bar(Qt::Vertical);
        const QStyle* style = bar.style();
        const int gap = style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents)
                                ? style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing)
                                : 0;
        return bar.sizeHint().width() + qMax(0, gap);
    }();
    return width;
}

RowRange VisibleRows(int list)
{
    auto* tree = ControlAs<QTreeWidget>(list, ControlKind::List);
    if (!tree) return {};
    const int rows = tree->topLevelItemCount();
    const int height = tree->viewport()->height();
    if (rows == 0 || height <= 0) return {};
    QAbstractItemModel* model = tree->model();
    // Rows lie top to bottom, so the first and last in view are found by halving.
    auto top = [&](int row) { return tree->visualRect(model->index(row, 0)).top(); };
    auto bottom = [&](int row) { return tree->visualRect(model->index(row, 0)).bottom(); };
    int lo = 0;
    int hi = rows;  // first row whose bottom edge is inside or below the view
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (bottom(mid) < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    const int first = lo;
    if (first >= rows || top(first) >= height) return {};
    hi = rows;  // first row that starts below the view
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (top(mid) < height)
            lo = mid + 1;
        else
            hi = mid;
    }
    return RowRange{first, lo - first};
}

}  // namespace ui
