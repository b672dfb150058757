// Folder::ReadStarts: the first bytes of many files of a folder, a batch of
// files at a time through an io_uring of the process's own.
//
// Each file of a batch gets three linked requests: open it into a slot of the
// ring's own table of files (not the process's descriptors), read its start
// from that slot, and close the slot. The whole batch costs one call to the
// system. The read asks never to wait: a file whose start is not in memory, or
// that is no regular file, fails it and is read again in the ordinary way.
#include "ui/filesystem.h"
#include "ui/internal/file_reads.h"
#include "ui/internal/layer_defaults.h"

#include <fcntl.h>
#include <linux/io_uring.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

namespace ui {

namespace {

// Files per call to the system; their starts together stay small enough to
// be taken from the processor's nearer caches.
constexpr unsigned FilesPerBatch = 16;
constexpr unsigned RequestsPerFile = 3;
enum Request : unsigned { OpenRequest, ReadRequest, CloseRequest };

std::atomic<bool> gBatchesAllowed{true};
// Once the system has refused a ring or shown that it cannot run the linked
// requests (an older kernel), every later read goes the ordinary way.
std::atomic<bool> gBatchesRefused{false};

void RefuseBatches() { gBatchesRefused.store(true, std::memory_order_relaxed); }

int SetUpRing(unsigned entries, io_uring_params& params)
{
    return static_cast<int>(::syscall(__NR_io_uring_setup, entries, &params));
}

int EnterRing(int ring, unsigned submit, unsigned wait)
{
    int done = 0;
    do {
        done = static_cast<int>(
                ::syscall(__NR_io_uring_enter, ring, submit, wait, wait > 0 ? IORING_ENTER_GETEVENTS : 0U, nullptr, 0));
    } while (done < 0 && errno == EINTR && submit == 0);
    return done;
}

// A ring of the process's own with a table of FilesPerBatch slots, and the
// room for the starts of a batch. Not started when the system gives none.
class BatchRing {
public:
    BatchRing() { Start(); }
    ~BatchRing() { Stop(); }
    BatchRing(const BatchRing&) = delete;
    BatchRing& operator=(const BatchRing&) = delete;

    bool Started() const { return ring_ >= 0; }

    // Opens, reads and closes the files `names` (at most FilesPerBatch) of the
    // folder `folder`: the bytes read of each, or -1 for a file to be read
    // again in the ordinary way. The bytes of file k are at Start(k).
    std::array<long, FilesPerBatch> Read(int folder, std::span<const std::string> names);
    const std::uint8_t* Start(std::size_t k) const { return starts_.data() + k * FileStartBytes; }

private:
    void Start();
    void Stop();
    io_uring_sqe& Next(unsigned& tail);
    // Waits for `count` completions, handing each to `take`; false when the
    // system fails the wait.
    template <typename Take>
    bool Reap(unsigned count, Take&& take);

    int ring_ = -1;
    void* sqRing_ = MAP_FAILED;
    std::size_t sqRingBytes_ = 0;
    void* cqRing_ = MAP_FAILED;
    std::size_t cqRingBytes_ = 0;
    io_uring_sqe* sqes_ = nullptr;
    std::size_t sqesBytes_ = 0;
    unsigned* sqTail_ = nullptr;
    unsigned sqMask_ = 0;
    unsigned* sqArray_ = nullptr;
    unsigned* cqHead_ = nullptr;
    unsigned* cqTail_ = nullptr;
    unsigned cqMask_ = 0;
    io_uring_cqe* cqes_ = nullptr;
    std::vector<std::uint8_t> starts_;
};

void BatchRing::Start()
{
    io_uring_params params{};
    ring_ = SetUpRing(FilesPerBatch * RequestsPerFile, params);
    if (ring_ < 0) {
        RefuseBatches();
        return;
    }
    sqRingBytes_ = params.sq_off.array + params.sq_entries * sizeof(unsigned);
    cqRingBytes_ = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
    const bool oneMap = (params.features & IORING_FEAT_SINGLE_MMAP) != 0;
    if (oneMap) sqRingBytes_ = cqRingBytes_ = std::max(sqRingBytes_, cqRingBytes_);
    const auto map = [this](std::size_t bytes, off_t what) {
        return ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, ring_, what);
    };
    sqRing_ = map(sqRingBytes_, IORING_OFF_SQ_RING);
    if (sqRing_ != MAP_FAILED) cqRing_ = oneMap ? sqRing_ : map(cqRingBytes_, IORING_OFF_CQ_RING);
    sqesBytes_ = params.sq_entries * sizeof(io_uring_sqe);
    void* sqes = cqRing_ == MAP_FAILED ? MAP_FAILED : map(sqesBytes_, IORING_OFF_SQES);
    // Slots that hold no file yet, for the opens to fill.
    std::array<int, FilesPerBatch> slots{};
    slots.fill(-1);
    if (sqes == MAP_FAILED ||
        ::syscall(__NR_io_uring_register, ring_, IORING_REGISTER_FILES, slots.data(), FilesPerBatch) < 0) {
        if (sqes != MAP_FAILED) ::munmap(sqes, sqesBytes_);
        Stop();
        RefuseBatches();
        return;
    }
    sqes_ = static_cast<io_uring_sqe*>(sqes);
    auto* sq = static_cast<std::uint8_t*>(sqRing_);
    auto* cq = static_cast<std::uint8_t*>(cqRing_);
    sqTail_ = reinterpret_cast<unsigned*>(sq + params.sq_off.tail);
    sqMask_ = *reinterpret_cast<unsigned*>(sq + params.sq_off.ring_mask);
    sqArray_ = reinterpret_cast<unsigned*>(sq + params.sq_off.array);
    cqHead_ = reinterpret_cast<unsigned*>(cq + params.cq_off.head);
    cqTail_ = reinterpret_cast<unsigned*>(cq + params.cq_off.tail);
    cqMask_ = *reinterpret_cast<unsigned*>(cq + params.cq_off.ring_mask);
    cqes_ = reinterpret_cast<io_uring_cqe*>(cq + params.cq_off.cqes);
    starts_.resize(FilesPerBatch * FileStartBytes);
}

void BatchRing::Stop()
{
    if (sqes_ != nullptr) ::munmap(sqes_, sqesBytes_);
    if (cqRing_ != MAP_FAILED && cqRing_ != sqRing_) ::munmap(cqRing_, cqRingBytes_);
    if (sqRing_ != MAP_FAILED) ::munmap(sqRing_, sqRingBytes_);
    // Closing the ring closes every file still in its table.
    if (ring_ >= 0) ::close(ring_);
    sqes_ = nullptr;
    cqRing_ = sqRing_ = MAP_FAILED;
    ring_ = -1;
}

io_uring_sqe& BatchRing::Next(unsigned& tail)
{
    const unsigned index = tail & sqMask_;
    sqArray_[index] = index;
    ++tail;
    io_uring_sqe& sqe = sqes_[index];
    std::memset(&sqe, 0, sizeof sqe);
    return sqe;
}

template <typename Take>
bool BatchRing::Reap(unsigned count, Take&& take)
{
    unsigned seen = 0;
    for (;;) {
        unsigned head = *cqHead_;
        const unsigned tail = __atomic_load_n(cqTail_, __ATOMIC_ACQUIRE);
        for (; head != tail; ++head, ++seen)
            take(cqes_[head & cqMask_]);
        __atomic_store_n(cqHead_, head, __ATOMIC_RELEASE);
        if (seen >= count) return true;
        if (EnterRing(ring_, 0, count - seen) < 0) return false;
    }
}

std::array<long, FilesPerBatch> BatchRing::Read(int folder, std::span<const std::string> names)
{
    std::array<long, FilesPerBatch> got{};
    got.fill(-1);
    const auto files = static_cast<unsigned>(std::min<std::size_t>(names.size(), FilesPerBatch));
    unsigned tail = *sqTail_;
    for (unsigned k = 0; k < files; ++k) {
        const std::uint64_t first = std::uint64_t{k} * RequestsPerFile;
        // A failed open cancels the read and the close linked to it; a failed
        // read still lets its close run.
        io_uring_sqe& open = Next(tail);
        open.opcode = IORING_OP_OPENAT;
        open.fd = folder;
        open.addr = reinterpret_cast<std::uintptr_t>(names[k].c_str());
        // As Folder::Open opens, less O_CLOEXEC: a slot of the ring is no
        // descriptor of the process, and no program started inherits it.
        open.open_flags = O_RDONLY | O_NOCTTY | O_NONBLOCK;
        open.file_index = k + 1;
        open.flags = IOSQE_IO_LINK;
        open.user_data = first + OpenRequest;
        io_uring_sqe& read = Next(tail);
        read.opcode = IORING_OP_READ;
        read.fd = static_cast<int>(k);
        read.flags = IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
        read.addr = reinterpret_cast<std::uintptr_t>(starts_.data() + std::size_t{k} * FileStartBytes);
        read.len = FileStartBytes;
        read.off = 0;
        read.rw_flags = RWF_NOWAIT;
        read.user_data = first + ReadRequest;
        io_uring_sqe& close = Next(tail);
        close.opcode = IORING_OP_CLOSE;
        close.file_index = k + 1;
        close.user_data = first + CloseRequest;
    }
    __atomic_store_n(sqTail_, tail, __ATOMIC_RELEASE);

    const unsigned requests = files * RequestsPerFile;
    const int submitted = EnterRing(ring_, requests, requests);
    std::array<int, FilesPerBatch> opened{};
    std::array<int, FilesPerBatch> read{};
    const auto take = [&](const io_uring_cqe& done) {
        const auto k = static_cast<std::size_t>(done.user_data / RequestsPerFile);
        if (k >= files) return;
        if (done.user_data % RequestsPerFile == OpenRequest) opened[k] = done.res;
        if (done.user_data % RequestsPerFile == ReadRequest) read[k] = done.res;
    };
    // The requests the system took are waited for, whatever happens: their
    // reads write into starts_.
    const bool reaped = Reap(submitted > 0 ? static_cast<unsigned>(submitted) : 0U, take);
    if (submitted != static_cast<int>(requests) || !reaped) {
        // Requests left in the ring would run at the next call: the ring goes.
        Stop();
        RefuseBatches();
        return got;
    }
    for (unsigned k = 0; k < files; ++k) {
        if (opened[k] > 0) {
            // A kernel that does not know slots gave a descriptor instead.
            ::close(opened[k]);
            RefuseBatches();
        } else if (opened[k] == 0 && read[k] == -EBADF) {
            // A kernel that looks up the slot before the open has filled it.
            RefuseBatches();
        } else if (opened[k] == 0 && read[k] >= 0) {
            got[k] = read[k];
        }
    }
    return got;
}

}  // namespace

void detail::AllowFileBatches() { gBatchesAllowed.store(true, std::memory_order_relaxed); }

void AllowFileBatchesForTest(bool on) { gBatchesAllowed.store(on, std::memory_order_relaxed); }

void Folder::ReadStarts(std::span<const std::string> names,
                        const std::function<void(std::size_t, FileStart)>& take) const
{
    std::vector<std::uint8_t> room;
    const auto readOne = [&](std::size_t i) {
        room.resize(FileStartBytes);
        FileReader file = Open(names[i]);
        const long got = file.Read(room);
        take(i, got < 0 ? FileStart()
                        : FileStart(std::span<const std::uint8_t>(room.data(), static_cast<std::size_t>(got))));
    };
    const auto batches = [] {
        return gBatchesAllowed.load(std::memory_order_relaxed) && !gBatchesRefused.load(std::memory_order_relaxed);
    };
    // A few files are not worth a ring of their own.
    std::optional<BatchRing> ring;
    if (fd_ >= 0 && names.size() > 1 && batches()) ring.emplace();
    std::size_t at = 0;
    while (at < names.size()) {
        if (!ring || !ring->Started() || !batches()) {
            readOne(at++);
            continue;
        }
        const std::span<const std::string> batch =
                names.subspan(at, std::min<std::size_t>(FilesPerBatch, names.size() - at));
        const std::array<long, FilesPerBatch> got = ring->Read(fd_, batch);
        for (std::size_t k = 0; k < batch.size(); ++k, ++at) {
            if (got[k] < 0) {
                readOne(at);
                continue;
            }
            detail::CountFileBytesRead(static_cast<std::uint64_t>(got[k]));
            take(at, std::span<const std::uint8_t>(ring->Start(k), static_cast<std::size_t>(got[k])));
        }
    }
}

}  // namespace ui
