#include "ui/images/codecs.h"

#include <cstdlib>

namespace ui::codecs {

namespace {

uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }

uint32_t Le32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

// Walks the records of an RLE8 or RLE4 stream: complete when it reaches its
// end-of-picture record, or has ended every row, without running out of data.
bool RunLengthComplete(const uint8_t* p, size_t n, int64_t height, bool fourBits)
{
    size_t i = 0;
    int64_t row = 0;
    while (n - i >= 2) {
        const uint8_t count = p[i];
        const uint8_t code = p[i + 1];
        i += 2;
        if (count != 0) continue;  // a run of one colour
        if (code == 0) {           // end of a row
            ++row;
        } else if (code == 1) {  // end of the picture
            return true;
        } else if (code == 2) {  // a jump right and down
            if (n - i < 2) return false;
            row += p[i + 1];
            i += 2;
        } else {  // `code` pixels written out, padded to an even byte count
            size_t bytes = fourBits ? (code + 1u) / 2u : code;
            bytes += bytes & 1u;
            if (bytes > n - i) return false;
            i += bytes;
        }
    }
    return row >= height;
}

}  // namespace

bool BmpDataComplete(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < 26) return false;
    const uint32_t dataOffset = Le32(data + 10);
    const uint32_t headerSize = Le32(data + 14);
    int64_t width = 0, height = 0;
    uint32_t bits = 0, compression = 0;
    if (headerSize == 12) {  // the old OS/2 header
        width = Le16(data + 18);
        height = Le16(data + 20);
        bits = Le16(data + 24);
    } else {
        if (headerSize < 40 || size < 34) return false;
        width = static_cast<int32_t>(Le32(data + 18));
        height = std::llabs(static_cast<int32_t>(Le32(data + 22)));
        bits = Le16(data + 28);
        compression = Le32(data + 30);
    }
    const uint64_t headersEnd = 14 + uint64_t{headerSize};
    const uint64_t start = dataOffset >= headersEnd ? dataOffset : headersEnd;
    if (width <= 0 || height <= 0 || start > size) return false;
    const size_t left = size - static_cast<size_t>(start);
    switch (compression) {
    case 0:  // plain rows, each padded to four bytes
    case 3:  // the same with colour masks
    case 6: {
        const uint64_t rowBytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
        return rowBytes * static_cast<uint64_t>(height) <= left;
    }
    case 1:
    case 2:
        // Qt makes the whole picture however little of it the stream writes
        // (a jump passes over any number of rows in four bytes), so the stream
        // must carry it as a run-length writer would.
        return RunLengthComplete(data + start, left, height, compression == 2) &&
               Carried(static_cast<uint64_t>(width) * static_cast<uint64_t>(height), left, BmpRunPixelsPerByte);
    default: return true;  // left to the reader, which refuses what it cannot read
    }
}

}  // namespace ui::codecs
