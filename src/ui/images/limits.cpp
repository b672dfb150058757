#include "ui/images/limits.h"

namespace ui::codecs {

bool SizeAcceptable(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
}

bool Carried(uint64_t bytesOrSamples, size_t fileSize, uint64_t perByte)
{
    if (bytesOrSamples <= FreeBytes) return true;
    // Divided rather than multiplied, so that no size can overflow.
    const uint64_t owed = bytesOrSamples - FreeBytes;
    return owed / perByte + (owed % perByte != 0 ? 1 : 0) <= fileSize;
}

}  // namespace ui::codecs
