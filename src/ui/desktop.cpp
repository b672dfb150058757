#include "ui/desktop.h"

#include "ui/internal/window_registry.h"
#include "ui/test_seams.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>

#include <utility>
#include <vector>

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

namespace {

// The desktop's opener of documents, which hands a document to the program
// the user's desktop has for its type.
constexpr const char* DesktopOpener = "xdg-open";

// The openers started and not yet ended.
std::vector<QProcess*> gOpeners;

// Starts `program` (a name found on PATH, or a path) with the document's path
// as its one argument, and watches it without waiting for it: its end is heard
// in whatever loop runs then, and a failure is passed to `failed` by the next
// wait. False when there is no such program to start.
bool StartOpener(const QString& program, const std::string& path, DocumentFailure failed)
{
    const QString found = QStandardPaths::findExecutable(program);
    if (found.isEmpty()) return false;
    auto* opener = new QProcess;
    opener->setProgram(found);
    // An argument, never a command line: the path is not read by any shell.
    opener->setArguments({QFileInfo(ToQ(path)).absoluteFilePath()});
    // The opener, and a browser that it may leave running, write where the
    // program writes and read nothing: no pipe of ours has to outlive them.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    gOpeners.push_back(opener);
    const auto end = [opener, path, failed = std::move(failed)](bool opened) {
        if (std::erase(gOpeners, opener) == 0) return;  // told once, or forgotten
        opener->deleteLater();
        if (!opened && failed) DeliverInWait([failed, path] { failed(path); });
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener, [end](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) end(false);
    });
    QObject::connect(opener, &QProcess::finished, opener, [end](int code, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit && code == 0);
    });
    opener->start();
    return true;
}

}  // namespace

bool OpenDocument(const std::string& path, DocumentFailure failed)
{
    if (path.empty()) return false;
    if (InTestMode()) {
        if (!RecordDocument(path)) return false;
        const std::string& opener = TestDocumentOpener();
        return opener.empty() || StartOpener(ToQ(opener), path, std::move(failed));
    }
    if (StartOpener(QString::fromLatin1(DesktopOpener), path, std::move(failed))) return true;
    // Without the desktop's opener, the toolkit looks for a browser itself;
    // what it starts is not watched.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQ(path)));
}

size_t DocumentOpenersRunning() { return gOpeners.size(); }

namespace detail {

void StopDocumentOpeners()
{
    const std::vector<QProcess*> openers = std::exchange(gOpeners, {});
    for (QProcess* opener : openers) {
        opener->disconnect();
        opener->kill();
        opener->waitForFinished(5000);
        delete opener;
    }
}

}  // namespace detail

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
