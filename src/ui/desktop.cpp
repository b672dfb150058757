#include "ui/desktop.h"

#include "ui/internal/window_registry.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace ui {
using namespace detail;

void SetClipboardText(const std::string& text)
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(ToQ(text));
}

void ClearClipboard()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}

std::string GetClipboardText()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? FromQ(clipboard->text()) : std::string();
}

bool OpenDocument(const std::string& path)
{
    if (path.empty()) return false;
    if (InTestMode()) return RecordDocument(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQ(path)));
}

int PrimaryScreenWidth()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int PrimaryScreenHeight()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

int DesktopMouseX() { return QCursor::pos().x(); }
int DesktopMouseY() { return QCursor::pos().y(); }

namespace {

int gBusyCursors = 0;

}  // namespace

// Qt keeps a stack of override cursors: each BusyCursor pushes one and takes it off again.
BusyCursor::BusyCursor()
{
    ++gBusyCursors;
    if (qGuiApp != nullptr) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    --gBusyCursors;
    if (qGuiApp != nullptr) QGuiApplication::restoreOverrideCursor();
}

bool BusyCursorShown() { return gBusyCursors > 0; }

}  // namespace ui
