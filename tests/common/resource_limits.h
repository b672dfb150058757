// Limits on the test process's own resources, each held while its object lives
// and put back when it ends. Only soft limits are changed.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <fstream>

// Holds the process to the memory it uses now and a margin, for the tests of
// code that must never read a file without end (a link to /dev/zero): such a
// read then fails the test with an allocation failure instead of taking the
// machine's memory.
class MemoryCap {
public:
    explicit MemoryCap(std::size_t marginBytes = std::size_t{1} << 30)
    {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        if (pages == 0 || getrlimit(RLIMIT_AS, &saved_) != 0) return;
        rlimit capped = saved_;
        const std::size_t used = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const auto wanted = static_cast<rlim_t>(used + marginBytes);
        if (wanted < capped.rlim_cur) capped.rlim_cur = wanted;
        active_ = setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~MemoryCap()
    {
        if (active_) setrlimit(RLIMIT_AS, &saved_);
    }
    MemoryCap(const MemoryCap&) = delete;
    MemoryCap& operator=(const MemoryCap&) = delete;

private:
    rlimit saved_{};
    bool active_ = false;
};

// A disk that is full: every write beyond the first `bytes` of a file fails
// (with EFBIG; the signal that would end the process is ignored meanwhile).
class DiskFull {
public:
    explicit DiskFull(rlim_t bytes)
    {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &saved_) != 0) return;
        rlimit small = saved_;
        small.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~DiskFull()
    {
        if (active_) setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

    bool active() const { return active_; }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool active_ = false;
};
