// TGA (Truevision) pictures: true colour, grey and colour-mapped, plain or
// run-length encoded, in any of the four origins. Qt has no reader for them
// without an extra plug-in, and the format is small enough to read here.
#include "ui/images/codecs.h"

namespace ui::codecs {

namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t position;

    bool take(size_t n, const uint8_t*& p)
    {
        if (n > size - position) return false;
        p = data + position;
        position += n;
        return true;
    }
};

// A colour of 15/16, 24 or 32 bits, stored blue first.
uint32_t ColourOf(const uint8_t* p, int bits, bool useAlpha)
{
    if (bits == 15 || bits == 16) {
        const uint32_t v = p[0] | (p[1] << 8);
        const uint32_t r = ((v >> 10) & 31) * 255 / 31, g = ((v >> 5) & 31) * 255 / 31, b = (v & 31) * 255 / 31;
        const uint32_t a = useAlpha && bits == 16 ? ((v & 0x8000) != 0 ? 255 : 0) : 255;
        return (a << 24) | (r << 16) | (g << 8) | b;
    }
    const uint32_t a = useAlpha && bits == 32 ? p[3] : 255;
    return (a << 24) | (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
}

}  // namespace

bool ReadTgaHead(const uint8_t* data, size_t size, PictureHead& head)
{
    if (data == nullptr || Detect(data, size) != Format::Tga) return false;
    head.width = data[12] | (data[13] << 8);
    head.height = data[14] | (data[15] << 8);
    // The pixels, each put where it belongs as it is read, and the colour map.
    head.cost.library = 0;
    head.cost.ours =
            static_cast<uint64_t>(head.width * head.height) * 4 + static_cast<uint64_t>(data[5] | (data[6] << 8)) * 4;
    return true;
}

bool DecodeTga(const uint8_t* data, size_t size, RawImage& out)
{
    PictureHead head;
    if (!ReadTgaHead(data, size, head) || !WithinBudget(head.cost)) return false;
    const int idLength = data[0];
    const int imageType = data[2];
    const int mapFirst = data[3] | (data[4] << 8);
    const int mapLength = data[5] | (data[6] << 8);
    const int mapBits = data[7];
    const int width = data[12] | (data[13] << 8);
    const int height = data[14] | (data[15] << 8);
    const int depth = data[16];
    const int descriptor = data[17];
    const int alphaBits = descriptor & 0x0F;
    const bool rightToLeft = (descriptor & 0x10) != 0;
    const bool topToBottom = (descriptor & 0x20) != 0;
    if (!SizeAcceptable(width, height)) return false;

    Reader in{data, size, 18};
    const uint8_t* skip = nullptr;
    if (!in.take(static_cast<size_t>(idLength), skip)) return false;

    const bool mapped = imageType == 1 || imageType == 9;
    const bool grey = imageType == 3 || imageType == 11;
    const bool rle = imageType >= 9;
    const bool useAlpha = alphaBits > 0;
    std::vector<uint32_t> palette;
    if (data[1] == 1) {
        const size_t entryBytes = static_cast<size_t>((mapBits + 7) / 8);
        for (int i = 0; i < mapLength; ++i) {
            const uint8_t* p = nullptr;
            if (!in.take(entryBytes, p)) return false;
            palette.push_back(ColourOf(p, mapBits, useAlpha));
        }
    }

    const size_t pixelBytes = static_cast<size_t>((depth + 7) / 8);
    auto decodePixel = [&](const uint8_t* p, uint32_t& colour) {
        if (mapped) {
            const int index = p[0] - mapFirst;
            if (index < 0 || index >= static_cast<int>(palette.size())) return false;
            colour = palette[static_cast<size_t>(index)];
        } else if (grey) {
            colour = 0xFF000000u | (static_cast<uint32_t>(p[0]) * 0x010101u);
        } else {
            colour = ColourOf(p, depth, useAlpha);
        }
        return true;
    };

    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The pixels must be there before room is made for them: one stored pixel
    // each, or at most 128 for every run-length packet.
    const size_t left = size - in.position;
    if (!rle && count > left / pixelBytes) return false;
    if (rle && count > left / (1 + pixelBytes) * 128) return false;
    RawImage image;
    image.width = width;
    image.height = height;
    image.alpha = useAlpha && (depth == 32 || depth == 16 || (mapped && (mapBits == 32 || mapBits == 16)));
    image.pixels.resize(count);
    // The i-th pixel stored, where it lies in the picture shown top row first, left to right.
    const auto target = [&](size_t i) -> uint32_t& {
        const size_t row = i / static_cast<size_t>(width), column = i % static_cast<size_t>(width);
        const size_t y = topToBottom ? row : static_cast<size_t>(height) - 1 - row;
        const size_t x = rightToLeft ? static_cast<size_t>(width) - 1 - column : column;
        return image.pixels[y * static_cast<size_t>(width) + x];
    };
    for (size_t i = 0; i < count;) {
        const uint8_t* p = nullptr;
        if (!rle) {
            if (!in.take(pixelBytes, p) || !decodePixel(p, target(i))) return false;
            ++i;
            continue;
        }
        const uint8_t* header = nullptr;
        if (!in.take(1, header)) return false;
        const size_t run = static_cast<size_t>(header[0] & 0x7F) + 1;
        if (run > count - i) return false;
        if ((header[0] & 0x80) != 0) {
            uint32_t colour = 0;
            if (!in.take(pixelBytes, p) || !decodePixel(p, colour)) return false;
            for (size_t k = 0; k < run; ++k)
                target(i++) = colour;
        } else {
            for (size_t k = 0; k < run; ++k) {
                if (!in.take(pixelBytes, p) || !decodePixel(p, target(i++))) return false;
            }
        }
    }
    out = std::move(image);
    return true;
}

}  // namespace ui::codecs
