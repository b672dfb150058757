/*
 * Keeps one instance per user: the first caller takes an exclusive flock on a per-user lock file
 * and listens on a local socket named after the same name and uid. A later caller that finds the
 * lock held sends "restore" over that socket and returns false. The listener brings the front
 * window forward and counts each request. ReleaseSingleInstance deletes the listener and drops the
 * lock.
 */
#include "ui/instance.h"

#include "ui/internal/window_registry.h"
#include "ui/windows.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace ui {
using namespace detail;

namespace {

// -1 while no lock is held; AcquireSingleInstance returns early once it is set.
int gLockFd = -1;
QPointer<QLocalServer> gServer;
int gServed = 0;

// The window to bring back: the visible window in front of the others.
void RestoreTopWindow()
{
    ++gServed;
    ActivateWindow(FrontWindow());
}

// One newConnection signal may stand for several connections, so all pending sockets are drained;
// each deletes itself when it disconnects.
void Serve(QLocalServer* server)
{
    while (QLocalSocket* socket = server->nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            const QByteArray request = socket->readAll();
            // Only a request starting with "restore" acts, and the client is disconnected after
            // the first read either way.
            if (request.startsWith("restore")) RestoreTopWindow();
            socket->disconnectFromServer();
        });
    }
}

std::string LockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && QDir(QString::fromLocal8Bit(runtime)).exists()) return runtime;
    return FromQ(QDir::tempPath());
}

}  // namespace

std::string SingleInstanceLockPath(const std::string& name)
{
    return LockFolder() + "/" + name + "-" + std::to_string(getuid()) + ".lock";
}

bool AcquireSingleInstance(const std::string& name)
{
    if (gLockFd >= 0) return true;
    const std::string id = name + "-" + std::to_string(getuid());
    const std::string path = SingleInstanceLockPath(name);
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // A lock that cannot be used at all must not keep the program from running.
    if (fd < 0) return true;
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK; any other flock error lets the
    // program run.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(fd);
        if (error != EWOULDBLOCK) return true;
        QLocalSocket socket;
        socket.connectToServer(ToQ(id));
        // Even when no instance answers within two seconds, this start still ends with false.
        if (socket.waitForConnected(2000)) {
            socket.write("restore\n");
            socket.waitForBytesWritten(2000);
            socket.waitForDisconnected(500);
        }
        return false;
    }
    gLockFd = fd;
    // We hold the lock, so a socket left behind by a crashed instance is stale.
    QLocalServer::removeServer(ToQ(id));
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (server->listen(ToQ(id))) {
        QObject::connect(server, &QLocalServer::newConnection, server, [server] { Serve(server); });
        gServer = server;
    } else {
        delete server;
    }
    return true;
}

void ReleaseSingleInstance()
{
    // The QPointer is null if the server was never made or already deleted, and deleting null does
    // nothing.
    delete gServer.data();
    if (gLockFd >= 0) {
        flock(gLockFd, LOCK_UN);
        close(gLockFd);
        gLockFd = -1;
    }
}

int RestoreRequestsServed() { return gServed; }

}  // namespace ui
