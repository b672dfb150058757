/*
 * Detect names a picture's format from its first bytes alone. StartsWith compares the fixed
 * signatures in turn, and the first match wins. BMP and ICO also need a minimum length, and ICO a
 * nonzero field at bytes 4 and 5. TGA has no signature, so it is tried last and only through
 * LooksLikeTga's field checks; anything else is Unknown.
 */
#include "ui/images/codecs.h"

#include <cstring>

namespace ui::codecs {

namespace {

bool StartsWith(const uint8_t* data, size_t size, const void* signature, size_t length)
{
    // The length test comes first, so memcmp never reads past a buffer shorter than the signature.
    return size >= length && std::memcmp(data, signature, length) == 0;
}

// TGA has no signature: accept only a header whose every field is one a TGA writer could produce.
bool LooksLikeTga(const uint8_t* data, size_t size)
{
    if (size < 18) return false;
    const int colorMapType = data[1];
    const int imageType = data[2];
    const int mapLength = data[5] | (data[6] << 8);
    const int mapEntryBits = data[7];
    const int width = data[12] | (data[13] << 8);
    const int height = data[14] | (data[15] << 8);
    const int depth = data[16];
    const int descriptor = data[17];
    // Zero width or height, or either of the descriptor's top two bits set, is refused for every
    // image type.
    if (width == 0 || height == 0 || (descriptor & 0xC0) != 0) return false;
    // Types 1 and 9 need a colour map of 8-bit indices, types 2 and 10 no map and depth 15, 16, 24
    // or 32, and types 3 and 11 no map and depth 8.
    switch (imageType) {
    case 1:
    case 9:
        return colorMapType == 1 && depth == 8 && mapLength > 0 &&
               (mapEntryBits == 15 || mapEntryBits == 16 || mapEntryBits == 24 || mapEntryBits == 32);
    case 2:
    case 10: return colorMapType == 0 && (depth == 15 || depth == 16 || depth == 24 || depth == 32);
    case 3:
    case 11: return colorMapType == 0 && depth == 8;
    default: return false;
    }
}

}  // namespace

Format Detect(const uint8_t* data, size_t size)
{
    static const uint8_t jpeg[] = {0xFF, 0xD8, 0xFF};
    static const uint8_t png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    static const uint8_t tiffLittle[] = {'I', 'I', 42, 0};
    static const uint8_t tiffBig[] = {'M', 'M', 0, 42};
    static const uint8_t jp2[] = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    static const uint8_t j2k[] = {0xFF, 0x4F, 0xFF, 0x51};
    static const uint8_t ico[] = {0, 0, 1, 0};
    static const uint8_t cur[] = {0, 0, 2, 0};
    if (data == nullptr) return Format::Unknown;
    if (StartsWith(data, size, jpeg, sizeof jpeg)) return Format::Jpeg;
    if (StartsWith(data, size, png, sizeof png)) return Format::Png;
    if (StartsWith(data, size, tiffLittle, sizeof tiffLittle) || StartsWith(data, size, tiffBig, sizeof tiffBig)) {
        return Format::Tiff;
    }
    if (StartsWith(data, size, jp2, sizeof jp2) || StartsWith(data, size, j2k, sizeof j2k)) return Format::Jp2;
    // BmpDataComplete reads header fields up to byte 26, so a shorter "BM" file is not called BMP.
    if (StartsWith(data, size, "BM", 2) && size >= 26) return Format::Bmp;
    if ((StartsWith(data, size, ico, sizeof ico) || StartsWith(data, size, cur, sizeof cur)) && size >= 22 &&
        (data[4] | data[5]) != 0) {
        return Format::Ico;
    }
    // This runs last so that a file with a signature is never taken for TGA.
    if (LooksLikeTga(data, size)) return Format::Tga;
    return Format::Unknown;
}

}  // namespace ui::codecs
