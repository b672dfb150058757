// A named pipe for the tests of code that must never open one. Opening a pipe
// waits for its other end, so code that wrongly opens it would hang the test.
// While the guard lives, a thread keeps playing the other end for a moment,
// which ends any such wait at once (a reader then reads nothing, a writer
// writes into a pipe soon closed again), and it tells the test whether
// anything had the pipe open for reading.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

class FifoGuard {
public:
    explicit FifoGuard(std::string path) : path_(std::move(path))
    {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        if (made_) watcher_ = std::thread([this] { Watch(); });
    }
    ~FifoGuard()
    {
        stop_ = true;
        if (watcher_.joinable()) watcher_.join();
    }
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    bool made() const { return made_; }
    const std::string& path() const { return path_; }
    // True once something other than the guard had the pipe open for reading.
    bool readerSeen() const { return readerSeen_; }

private:
    void Watch()
    {
        while (!stop_) {
            // Without a reader this open fails at once; with one, it lets a
            // reader that waits for a writer go on.
            const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0) {
                readerSeen_ = true;
                ::close(writer);
            }
            // Lets a writer that waits for a reader go on.
            const int reader = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (reader >= 0) ::close(reader);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::string path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<bool> readerSeen_{false};
    std::thread watcher_;
};
