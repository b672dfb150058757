// Any bytes through the one picture decoder that question pictures and the
// built-in pictures go through (JPEG, PNG, TIFF, JPEG 2000, BMP, icons, TGA,
// told apart by content). A picture it makes must be one the program can hold;
// bytes it refuses must leave the image number as it was. JPEG 2000 pictures
// are read in parts of 1 MB (a quarter of a million samples) rather than
// 64 MB, so that files of a few kilobytes are read a part at a time as the
// largest tiled pictures are.
#include "fuzz_check.h"

#include "ui/colour.h"
#include "ui/images.h"
#include "ui/images/codecs.h"

#include <cstdint>

namespace {

constexpr int kImage = 1000;
constexpr std::uint32_t kBefore = ui::Rgba(4, 5, 6, 255);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ui::codecs::SetJp2PartBytes(std::uint64_t{1} << 20);
    // What the number held before: a picture refused bytes must leave alone.
    FUZZ_CHECK(ui::CreateImage(kImage, 3, 1, 24, kBefore));
    if (ui::DecodeImage(kImage, data, size)) {
        const int width = ui::ImageWidth(kImage);
        const int height = ui::ImageHeight(kImage);
        FUZZ_CHECK(ui::ImageSizeAcceptable(width, height));
        FUZZ_CHECK(ui::ImageDepth(kImage) == 24 || ui::ImageDepth(kImage) == 32);
        // The corners can be read, and a 24-bit picture is opaque.
        for (const int x : {0, width - 1})
            for (const int y : {0, height - 1}) {
                const std::uint32_t pixel = ui::ImagePixel(kImage, x, y, ui::DrawAlphaBlend);
                if (ui::ImageDepth(kImage) == 24) FUZZ_CHECK((pixel >> 24) == 255);
            }
    } else {
        FUZZ_CHECK(ui::ImageWidth(kImage) == 3 && ui::ImageHeight(kImage) == 1);
        FUZZ_CHECK(ui::ImagePixel(kImage, 2, 0) == kBefore);
    }
    ui::FreeImage(kImage);
    return 0;
}
