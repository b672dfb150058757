/*
 * Checks a picture's sides and pixel count, how much a file's bytes may carry, and a decode's
 * memory cost against one global budget, which SetDecodeBudget changes for every later check.
 */
#include "ui/images/limits.h"

namespace ui::codecs {

bool SizeAcceptable(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= MaxSide && height <= MaxSide && width * height <= MaxPixels;
}

bool Carried(uint64_t bytesOrSamples, size_t fileSize, uint64_t perByte, uint64_t free)
{
    if (bytesOrSamples <= free) return true;
    // Divided rather than multiplied, so that no size can overflow.
    const uint64_t owed = bytesOrSamples - free;
    // Rounds the quotient up: with perByte 1032, owing 1033 needs a file of 2 bytes.
    return owed / perByte + (owed % perByte != 0 ? 1 : 0) <= fileSize;
}

namespace {

uint64_t gDecodeBudget = DefaultDecodeBudget;

}  // namespace

bool WithinBudget(const DecodeCost& cost)
{
    // The subtraction runs only once library is known to fit, so it cannot wrap.
    return cost.library <= gDecodeBudget && cost.ours <= gDecodeBudget - cost.library;
}

uint64_t DecodeBudget() { return gDecodeBudget; }

void SetDecodeBudget(uint64_t bytes) { gDecodeBudget = bytes; }

}  // namespace ui::codecs
