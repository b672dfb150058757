// The picture codecs behind the numbered images: each one decodes bytes into
// plain pixels or encodes pixels into bytes, and fails cleanly on bad input
// (false, nothing half-made, never an exit or a crash).
#pragma once

#include "ui/images/limits.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ui::codecs {

// Pixels row by row from the top, each 0xAARRGGBB with straight alpha.
// `alpha` is false when every pixel is opaque by nature of the format.
struct RawImage {
    int width = 0;
    int height = 0;
    bool alpha = false;
    std::vector<uint32_t> pixels;
};

enum class Format { Unknown, Jpeg, Png, Tiff, Jp2, Bmp, Ico, Tga };

// The format told by the first bytes (TGA, having no signature, is only
// recognised by a plausible header).
Format Detect(const uint8_t* data, size_t size);

// BMP is decoded by Qt, which takes a file cut short as a picture whose
// missing rows stay blank. True when the pixel data the header promises is
// all there (rows for plain pictures, a whole run-length stream otherwise,
// long enough for its picture: BmpRunPixelsPerByte).
bool BmpDataComplete(const uint8_t* data, size_t size);

// What a picture's header says, read without decoding the picture: its size,
// however large (so that a caller can refuse a picture by its size at once),
// and what decoding it would hold. False when the header cannot be read.
struct PictureHead {
    int64_t width = 0;
    int64_t height = 0;
    DecodeCost cost;
};

bool ReadJpegHead(const uint8_t* data, size_t size, PictureHead& head);
// Whether a JPEG's frame, found among its markers as libjpeg finds it, is
// progressive (a JPEG coding a strip of a TIFF too).
bool JpegProgressive(const uint8_t* data, size_t size);
bool ReadPngHead(const uint8_t* data, size_t size, PictureHead& head);
bool ReadTiffHead(const uint8_t* data, size_t size, PictureHead& head);
bool ReadJp2Head(const uint8_t* data, size_t size, PictureHead& head);
bool ReadTgaHead(const uint8_t* data, size_t size, PictureHead& head);

// Each decoder refuses a picture whose head's cost is past the budget
// (WithinBudget) before it makes room for it.
bool DecodeJpeg(const uint8_t* data, size_t size, RawImage& out);
bool DecodePng(const uint8_t* data, size_t size, RawImage& out);
bool DecodeTiff(const uint8_t* data, size_t size, RawImage& out);
// JPEG 2000 pictures of Jp2ThreadedPixels or more are decoded on every core
// (OpenJPEG decodes code-blocks, and the wavelet of a whole tile, side by
// side); a smaller one takes milliseconds on one. A tiled picture whose
// samples would hold more than four parts (Jp2PartBytes at OpenJPEG's four
// bytes a sample) is decoded a band of whole rows of tiles at a time, each
// turned into our pixels before the next is decoded, on every core still.
// A picture of one tile is decoded whole: OpenJPEG decodes a part of one on
// a single thread, at several times the wait. A JP2 file whose header maps
// channels (a palette, a definition of channels) is decoded whole: OpenJPEG
// maps a whole picture only.
bool DecodeJp2(const uint8_t* data, size_t size, RawImage& out);
inline constexpr uint64_t Jp2ThreadedPixels = uint64_t{1} << 20;
inline constexpr uint64_t Jp2DefaultPartBytes = uint64_t{64} << 20;
// OpenJPEG's threads for a picture of `pixels` pixels on a machine of `cores`.
int Jp2Threads(uint64_t pixels, unsigned cores);
// How the last JPEG 2000 picture decoded was read: the threads OpenJPEG was
// given and the parts decoded (1 for a whole picture).
struct Jp2Reading {
    int threads = 0;
    int parts = 0;
};
Jp2Reading LastJp2Reading();
// The part size in force (Jp2DefaultPartBytes unless set), and a new one:
// tests read small pictures in parts to see them read exactly.
uint64_t Jp2PartBytes();
void SetJp2PartBytes(uint64_t bytes);
// Whether a JP2 file's header maps channels or cannot be walked (false for a
// bare codestream).
bool Jp2MapsChannels(const uint8_t* data, size_t size);
bool DecodeTga(const uint8_t* data, size_t size, RawImage& out);

// `quality` 1..100. The alpha is dropped.
bool EncodeJpeg(const RawImage& image, int quality, std::vector<uint8_t>& out);
// The same from pixels held elsewhere, laid out as RawImage's but with rows
// `stride` pixels apart, so that a picture is encoded where it lies.
bool EncodeJpeg(const uint32_t* pixels, int width, int height, size_t stride, int quality, std::vector<uint8_t>& out);
// With an alpha channel when image.alpha is set.
bool EncodePng(const RawImage& image, std::vector<uint8_t>& out);
bool EncodeTiff(const RawImage& image, std::vector<uint8_t>& out);
bool EncodeJp2(const RawImage& image, std::vector<uint8_t>& out);

}  // namespace ui::codecs
