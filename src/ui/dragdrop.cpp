/*
 * Converts between local paths and file URLs byte for byte, marks controls as drop targets, and
 * starts drags of local files. LocalFileUrl percent-encodes the path's raw bytes, and
 * LocalFilePath builds the encoded path and decodes it into bytes once. DragFiles splits a
 * line-separated list, turns each line into a URL, and either records the list in test mode or
 * starts a blocking copy-only QDrag.
 */
#include "ui/dragdrop.h"

#include "ui/internal/file_urls.h"
#include "ui/internal/window_registry.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

#include <string_view>

namespace ui {
using namespace detail;

QUrl LocalFileUrl(const std::string& path)
{
    // A relative path goes through Qt's own conversion.
    if (!path.starts_with('/')) return QUrl::fromLocalFile(ToQ(path));
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

std::string LocalFilePath(const QUrl& url)
{
    if (!url.isLocalFile()) return {};
    // Put together as QUrl::toLocalFile does, but from the encoded parts, then
    // decoded once into bytes.
    QByteArray path = url.path(QUrl::FullyEncoded).toLatin1();
    const QByteArray host = url.host().toUtf8().toPercentEncoding();
    // A URL with a host gives "//host/path".
    if (!host.isEmpty()) path = "//" + host + (path.isEmpty() || path.startsWith('/') ? "" : "/") + path;
    const QByteArray bytes = QByteArray::fromPercentEncoding(path);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

void SetDropTarget(int control, bool on)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    EnsureEventFilter();
    rec->dropTarget = on;
    rec->widget->setAcceptDrops(on);
    // A list's drops land on its viewport, which has to accept them as well.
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
    std::string_view rest = paths;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view path = rest.substr(0, end);
        // The last line, which may have no line feed, takes the rest.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        // Lines ending in CR LF lose the CR.
        if (path.ends_with('\r')) path.remove_suffix(1);
        if (!path.empty()) urls << LocalFileUrl(std::string(path));
    }
    if (urls.isEmpty()) return false;
    if (InTestMode()) {
        RecordDrag(paths);
        return true;
    }
    // The drag belongs to the widget under the pressed button, if it is one of ours.
    QWidget* source = QApplication::widgetAt(QCursor::pos());
    // A widget that is not in any of the program's windows falls back to the active window.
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
