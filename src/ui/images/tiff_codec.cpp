// TIFF through libtiff, reading from and writing to memory. libtiff reports
// through process-wide handlers; ours collect the errors of the running call
// instead of printing them, and a call that collected any error fails.
#include "ui/images/codecs.h"

#include <tiffio.h>
#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace ui::codecs {

namespace {

thread_local int gTiffErrors = 0;

void CollectError(const char*, const char*, va_list) { ++gTiffErrors; }

void IgnoreWarning(const char*, const char*, va_list) {}

void InstallHandlers()
{
    static const bool installed = [] {
        TIFFSetErrorHandler(CollectError);
        TIFFSetWarningHandler(IgnoreWarning);
        return true;
    }();
    (void)installed;
}

// A file in memory: reading from `data`, or writing into `bytes` (which then also serves reads).
struct MemoryFile {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::vector<uint8_t>* bytes = nullptr;
    size_t position = 0;

    const uint8_t* base() const { return bytes != nullptr ? bytes->data() : data; }
    size_t length() const { return bytes != nullptr ? bytes->size() : size; }
};

tmsize_t ReadProc(thandle_t handle, void* target, tmsize_t n)
{
    auto* f = static_cast<MemoryFile*>(handle);
    if (n <= 0 || f->position >= f->length()) return 0;
    const size_t count = std::min(static_cast<size_t>(n), f->length() - f->position);
    std::memcpy(target, f->base() + f->position, count);
    f->position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t WriteProc(thandle_t handle, void* source, tmsize_t n)
{
    auto* f = static_cast<MemoryFile*>(handle);
    if (f->bytes == nullptr || n < 0) return -1;
    const size_t count = static_cast<size_t>(n);
    if (f->position + count > f->bytes->size()) f->bytes->resize(f->position + count);
    std::memcpy(f->bytes->data() + f->position, source, count);
    f->position += count;
    return n;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence)
{
    auto* f = static_cast<MemoryFile*>(handle);
    int64_t target = 0;
    switch (whence) {
    case SEEK_SET: target = static_cast<int64_t>(offset); break;
    case SEEK_CUR: target = static_cast<int64_t>(f->position) + static_cast<int64_t>(offset); break;
    case SEEK_END: target = static_cast<int64_t>(f->length()) + static_cast<int64_t>(offset); break;
    default: return static_cast<toff_t>(-1);
    }
    if (target < 0) return static_cast<toff_t>(-1);
    // A reader may not seek past the end; a writer may, and the gap reads as zeros.
    if (f->bytes == nullptr && static_cast<size_t>(target) > f->size) return static_cast<toff_t>(-1);
    if (f->bytes != nullptr && static_cast<size_t>(target) > f->bytes->size()) {
        f->bytes->resize(static_cast<size_t>(target));
    }
    f->position = static_cast<size_t>(target);
    return static_cast<toff_t>(target);
}

int CloseProc(thandle_t) { return 0; }

toff_t SizeProc(thandle_t handle) { return static_cast<toff_t>(static_cast<MemoryFile*>(handle)->length()); }

int MapProc(thandle_t, void**, toff_t*) { return 0; }

void UnmapProc(thandle_t, void*, toff_t) {}

TIFF* Open(MemoryFile& file, const char* mode)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (options == nullptr) return nullptr;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, TiffMaxAllocation);
    TIFF* tiff = TIFFClientOpenExt("memory", mode, &file, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc, MapProc,
                                   UnmapProc, options);
    TIFFOpenOptionsFree(options);
    return tiff;
}

// Whether the strips or tiles hold bytes enough for the samples the header
// declares, at the most bytes that one byte of their coding can stand for, so
// that a picture is refused before its buffers are made.
bool DataCarried(TIFF* tiff, size_t fileSize)
{
    uint16_t compression = COMPRESSION_NONE, planar = PLANARCONFIG_CONTIG, samples = 1;
    uint32_t height = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    const bool tiled = TIFFIsTiled(tiff) != 0;
    const uint32_t pieces = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    uint64_t stored = 0;
    for (uint32_t k = 0; k < pieces && stored < fileSize; ++k)
        stored += std::min<uint64_t>(TIFFGetStrileByteCount(tiff, k), fileSize);
    const uint64_t piece = tiled ? TIFFTileSize64(tiff) : TIFFVStripSize64(tiff, height);
    const uint64_t times = tiled ? pieces : (planar == PLANARCONFIG_SEPARATE ? samples : 1);
    if (piece == 0 || times == 0 || piece > UINT64_MAX / times) return false;
    const uint64_t declared = piece * times;
    // A PackBits run of two bytes makes at most 128. LZW's strings grow by at
    // most a byte with each code from a fresh table, which comes to fewer than
    // 1400 bytes per byte over a whole table.
    const uint64_t perByte = compression == COMPRESSION_PACKBITS ? 64
                             : compression == COMPRESSION_LZW    ? 2048
                                                                 : MaxBytesPerByte;
    return Carried(declared, static_cast<size_t>(std::min<uint64_t>(stored, fileSize)), perByte);
}

// Whether no strip or tile of a JPEG-coded picture is progressive. TIFF
// writers code their strips in one sequential pass, and libtiff warns of a
// progressive one but reads it, passing over every block once for each of up
// to a hundred scans: 3.5 times what the same strip costs in one.
bool JpegStripsSequential(TIFF* tiff, const uint8_t* data, size_t size)
{
    uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (compression != COMPRESSION_JPEG) return true;
    const uint32_t pieces = TIFFIsTiled(tiff) != 0 ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    for (uint32_t k = 0; k < pieces; ++k) {
        const uint64_t offset = TIFFGetStrileOffset(tiff, k);
        if (offset >= size) continue;  // libtiff refuses a strip outside the file
        const uint64_t bytes = std::min<uint64_t>(TIFFGetStrileByteCount(tiff, k), size - offset);
        if (JpegProgressive(data + offset, static_cast<size_t>(bytes))) return false;
    }
    return true;
}

// What libtiff holds to turn the picture into pixels: one strip or tile at a
// time (one of each plane when the samples lie in planes of their own, and
// the coefficients of a JPEG-coded one), and tables of colours beside; we
// hold the pixels.
DecodeCost CostOf(TIFF* tiff, uint32_t width, uint32_t height)
{
    uint16_t compression = COMPRESSION_NONE, planar = PLANARCONFIG_CONTIG, samples = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    uint64_t piece = TIFFIsTiled(tiff) != 0 ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff);
    if (planar == PLANARCONFIG_SEPARATE) piece *= samples;
    if (compression == COMPRESSION_JPEG || compression == COMPRESSION_OJPEG) piece *= 3;
    DecodeCost cost;
    cost.library = piece + (uint64_t{1} << 20);
    cost.ours = uint64_t{width} * height * 4;
    return cost;
}

// Reads the header alone when `out` is nullptr.
bool ReadTiff(const uint8_t* data, size_t size, RawImage* out, PictureHead& head)
{
    if (data == nullptr || size < 8) return false;
    InstallHandlers();
    gTiffErrors = 0;
    MemoryFile file;
    file.data = data;
    file.size = size;
    TIFF* tiff = Open(file, "rm");
    if (tiff == nullptr) return false;

    uint32_t width = 0, height = 0;
    bool ok = TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) == 1 &&
              TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) == 1;
    if (ok) {
        head.width = width;
        head.height = height;
        head.cost = CostOf(tiff, width, height);
    }
    char message[1024] = {0};
    if (ok && out != nullptr) {
        ok = SizeAcceptable(width, height) && WithinBudget(head.cost) && TIFFRGBAImageOK(tiff, message) == 1 &&
             DataCarried(tiff, size) && JpegStripsSequential(tiff, data, size) && gTiffErrors == 0;
    }
    RawImage image;
    if (ok && out != nullptr) {
        uint16_t extraCount = 0;
        uint16_t* extraTypes = nullptr;
        TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);
        image.width = static_cast<int>(width);
        image.height = static_cast<int>(height);
        image.alpha = extraCount > 0;
        std::vector<uint32_t> raster(static_cast<size_t>(width) * height);
        ok = TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, 1) == 1 &&
             gTiffErrors == 0;
        if (ok) {
            // Turned into our pixels where they lie.
            for (uint32_t& pixel : raster) {
                const uint32_t p = pixel;
                uint32_t a = TIFFGetA(p);
                uint32_t r = TIFFGetR(p), g = TIFFGetG(p), b = TIFFGetB(p);
                if (!image.alpha) {
                    a = 255;
                } else if (a > 0 && a < 255) {
                    // libtiff's RGBA interface always gives premultiplied colours; we keep straight alpha.
                    r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
                    g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
                    b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
                }
                pixel = (a << 24) | (r << 16) | (g << 8) | b;
            }
            image.pixels = std::move(raster);
        }
    }
    TIFFClose(tiff);
    if (ok && out != nullptr) *out = std::move(image);
    return ok;
}

}  // namespace

bool ReadTiffHead(const uint8_t* data, size_t size, PictureHead& head) { return ReadTiff(data, size, nullptr, head); }

bool DecodeTiff(const uint8_t* data, size_t size, RawImage& out)
{
    PictureHead head;
    return ReadTiff(data, size, &out, head);
}

bool EncodeTiff(const RawImage& image, std::vector<uint8_t>& out)
{
    if (!SizeAcceptable(image.width, image.height) ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        return false;
    }
    InstallHandlers();
    gTiffErrors = 0;
    std::vector<uint8_t> bytes;
    MemoryFile file;
    file.bytes = &bytes;
    TIFF* tiff = Open(file, "wm");
    if (tiff == nullptr) return false;
    const uint16_t channels = image.alpha ? 4 : 3;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(image.width));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(image.height));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    if (image.alpha) {
        const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    std::vector<uint8_t> row(static_cast<size_t>(image.width) * channels);
    bool ok = gTiffErrors == 0;
    for (int y = 0; ok && y < image.height; ++y) {
        const uint32_t* source = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
        uint8_t* p = row.data();
        for (int x = 0; x < image.width; ++x) {
            *p++ = static_cast<uint8_t>(source[x] >> 16);
            *p++ = static_cast<uint8_t>(source[x] >> 8);
            *p++ = static_cast<uint8_t>(source[x]);
            if (image.alpha) *p++ = static_cast<uint8_t>(source[x] >> 24);
        }
        ok = TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) == 1;
    }
    TIFFClose(tiff);
    if (!ok || gTiffErrors != 0) return false;
    out = std::move(bytes);
    return true;
}

}  // namespace ui::codecs
