// What reading a picture costs, measured from outside the readers: the
// growth of the process's peak memory, the budget in force, and what a
// reader's header says.
#pragma once

#include "ui/images.h"
#include "ui/images/codecs.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace image_measures {

// A "VmXXX:  n kB" line of the process status.
inline long StatusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream in(line.substr(key.size() + 1));
            long kb = -1;
            in >> kb;
            return kb;
        }
    }
    return -1;
}

// How much the process's resident memory grew at its peak while decoding
// `bytes` into picture `number`, in kB.
// -1 when the peak cannot be reset on this system.
inline long PeakGrowthKb(int number, const std::vector<uint8_t>& bytes, bool& decoded)
{
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";  // sets the peak back to the current size
    reset.close();
    if (!reset) return -1;
    const long before = StatusKb("VmRSS");
    decoded = ui::DecodeImage(number, bytes);
    const long peak = StatusKb("VmHWM");
    if (before < 0 || peak < 0) return -1;
    return peak - before;
}

// The same in MB.
inline long PeakGrowthMb(int number, const std::vector<uint8_t>& bytes, bool& decoded)
{
    const long kb = PeakGrowthKb(number, bytes, decoded);
    return kb < 0 ? -1 : kb / 1024;
}

// A size the readers read by (`Get`, `Set`) holds another value while this
// lives; the one in force before is put back after.
template <uint64_t (*Get)(), void (*Set)(uint64_t)>
class SizeWhileAlive {
public:
    explicit SizeWhileAlive(uint64_t bytes) : saved_(Get()) { Set(bytes); }
    ~SizeWhileAlive() { Set(saved_); }
    SizeWhileAlive(const SizeWhileAlive&) = delete;
    SizeWhileAlive& operator=(const SizeWhileAlive&) = delete;

private:
    uint64_t saved_;
};

// Pictures are read under another budget while this lives.
using BudgetOf = SizeWhileAlive<ui::codecs::DecodeBudget, ui::codecs::SetDecodeBudget>;
// JPEG 2000 pictures are read in parts of another size while this lives.
using Jp2PartsOf = SizeWhileAlive<ui::codecs::Jp2PartBytes, ui::codecs::SetJp2PartBytes>;

// What the reader of the picture's format reads from its header.
inline ui::codecs::PictureHead HeadOf(const std::vector<uint8_t>& b)
{
    using namespace ui::codecs;
    PictureHead head;
    bool read = false;
    switch (Detect(b.data(), b.size())) {
    case Format::Jpeg: read = ReadJpegHead(b.data(), b.size(), head); break;
    case Format::Png: read = ReadPngHead(b.data(), b.size(), head); break;
    case Format::Tiff: read = ReadTiffHead(b.data(), b.size(), head); break;
    case Format::Jp2: read = ReadJp2Head(b.data(), b.size(), head); break;
    case Format::Tga: read = ReadTgaHead(b.data(), b.size(), head); break;
    default: break;
    }
    EXPECT_TRUE(read);
    return head;
}

}  // namespace image_measures
