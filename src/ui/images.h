// Numbered images: pictures held under a number, 24 or 32 bits deep.
//
// Colours are the program's colours of colour.h (red in the lowest byte, alpha
// in the highest). A 24-bit image is opaque (alpha 255 everywhere) and is
// saved without alpha; a 32-bit image keeps straight (not premultiplied) alpha
// exactly, in memory and through PNG.
//
// Creating, loading or decoding under a number in use frees the old image, but
// only when it succeeds: a file that is not a valid picture leaves the number
// as it was. A call on a number without an image does nothing and gives 0, -1
// or false.
#pragma once

#include "ui/colour.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

enum class ImageFormat { Bmp, Png, Jpeg };

// A new image filled with `fill`. For depth 32 the fill keeps its alpha (so
// Rgba(0, 0, 0, 0) is fully transparent and Rgb(...) too); for depth 24 the
// alpha is ignored. Any depth other than 32 makes a 24-bit image.
bool CreateImage(int number, int width, int height, int depth = 24, uint32_t fill = 0);

// Loads a picture file: BMP, icon, PNG, JPEG, TIFF, TGA or JPEG 2000, told
// apart by content, not by name. Pictures with alpha become 32-bit images,
// the others 24-bit.
bool LoadImage(int number, const std::string& path);

// The same from bytes in memory (e.g. the built-in pictures).
bool DecodeImage(int number, const uint8_t* data, size_t size);
bool DecodeImage(int number, const std::vector<uint8_t>& bytes);

// The bytes of a picture file, read whole, for ImageSizeFromHeader and
// DecodeImage (so that a caller reads a file once). False for a file that
// cannot be read or is larger than any picture of ours.
bool ReadImageFile(const std::string& path, std::vector<uint8_t>& bytes);

// The size a picture says it has, from its header alone: nothing is decoded,
// so it answers at once for a picture of any size, even one too large to
// hold. False for bytes of no format LoadImage takes, or a header that cannot
// be read. A picture whose header reads may still fail to decode.
bool ImageSizeFromHeader(const std::vector<uint8_t>& bytes, int64_t& width, int64_t& height);

// Saves as BMP, PNG or JPEG. `quality` (0..10) only matters for JPEG, where it
// becomes quality max(1, 10 * quality) of 100. JPEG and BMP drop the alpha;
// PNG keeps it for a 32-bit image. An existing file is replaced only once the
// new one is completely written.
bool SaveImage(int number, const std::string& path, ImageFormat format, int quality = 10);

// Scales the image to a new size (smoothly).
bool ResizeImage(int number, int width, int height);

// A copy of image `from` under number `to`.
bool CopyImage(int from, int to);

void FreeImage(int number);
void FreeAllImages();
bool IsImage(int number);

// Whether an image of this size can be held at all (both sides 1 .. 65535 and
// not too many pixels): what CreateImage checks before it allocates.
bool ImageSizeAcceptable(int64_t width, int64_t height);

int ImageWidth(int number);   // 0 when missing
int ImageHeight(int number);  // 0 when missing
int ImageDepth(int number);   // 24 or 32; 0 when missing

// One pixel. With DrawAlphaBlend the colour is laid over the old pixel by its
// alpha and a read gives the pixel's alpha; otherwise the pixel becomes the
// colour, opaque, and a read gives alpha 255. Outside the image: nothing / 0.
void SetImagePixel(int number, int x, int y, uint32_t colour, int mode = DrawDefault);
uint32_t ImagePixel(int number, int x, int y, int mode = DrawDefault);

}  // namespace ui
