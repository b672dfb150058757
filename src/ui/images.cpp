#include "ui/images.h"

#include "ui/desktop.h"
#include "ui/files.h"
#include "ui/images/codecs.h"
#include "ui/internal/qt_bridge.h"
#include "ui/test_seams.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <climits>
#include <map>
#include <memory>

namespace ui {

namespace {

// Images are kept as QImage: Format_RGB32 (24 bits, alpha byte always 0xFF) or
// Format_ARGB32 (32 bits, straight alpha), so that each pixel is the uint32_t
// 0xAARRGGBB and QPainter can draw on the image in place.
std::map<int, QImage>& Images()
{
    static std::map<int, QImage> images;
    return images;
}

bool Acceptable(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
}

// The image in one of the two kept formats.
QImage Normalized(const QImage& image)
{
    if (image.isNull()) return {};
    if (Acceptable(image)) return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void Store(int number, QImage image)
{
    // The same pixel density as the screen's fonts are measured at, so that text
    // drawn on an image is as wide as TextWidth says.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    Images()[number] = std::move(image);
}

// The decoded pixels become the image's own where they lie (RawImage's
// 0xAARRGGBB is QImage's ARGB32): a copy would double what a large picture costs.
QImage Adopt(codecs::RawImage&& raw)
{
    auto held = std::make_unique<std::vector<uint32_t>>(std::move(raw.pixels));
    if (held->size() != static_cast<size_t>(raw.width) * static_cast<size_t>(raw.height)) return {};
    if (!raw.alpha) {
        for (uint32_t& pixel : *held)
            pixel |= 0xFF000000u;
    }
    QImage image(
            reinterpret_cast<uchar*>(held->data()), raw.width, raw.height, static_cast<qsizetype>(raw.width) * 4,
            raw.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32,
            [](void* pixels) { delete static_cast<std::vector<uint32_t>*>(pixels); }, held.get());
    if (image.isNull()) return {};
    (void)held.release();  // the image's now
    return image;
}

codecs::RawImage ToRaw(const QImage& image, bool withAlpha)
{
    codecs::RawImage raw;
    raw.width = image.width();
    raw.height = image.height();
    raw.alpha = withAlpha;
    raw.pixels.resize(static_cast<size_t>(raw.width) * static_cast<size_t>(raw.height));
    for (int y = 0; y < raw.height; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
        uint32_t* target = raw.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(raw.width);
        for (int x = 0; x < raw.width; ++x)
            target[x] = withAlpha ? line[x] : (line[x] | 0xFF000000u);
    }
    return raw;
}

// BMP and icons through Qt's own readers (the format is named, never guessed),
// reading the bytes where they are.
struct QtReader {
    QtReader(const uint8_t* data, size_t size, const char* format)
        : bytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))),
          buffer(&bytes)
    {
        buffer.open(QIODevice::ReadOnly);
        reader.setDevice(&buffer);
        reader.setFormat(format);
        reader.setDecideFormatFromContent(false);
    }

    // In this order: the reader reads the buffer, which reads the bytes.
    QByteArray bytes;
    QBuffer buffer;
    QImageReader reader;
};

// The size from the header alone, or an invalid size when it cannot be read.
QSize SizeWithQt(const uint8_t* data, size_t size, const char* format)
{
    return QtReader(data, size, format).reader.size();
}

// Qt's readers refuse a picture past their own allocation limit (128 MB
// unless set: a 24-bit BMP of 5,800 a side), which is not ours to keep. While
// one of ours reads, its limit is what the program's budget leaves beside our
// pixels, so that the budget decides here as it does for every other format,
// and Qt makes nothing larger than that (a picture in an icon may be one of 8
// bytes a pixel).
class QtAllocationLimit {
public:
    explicit QtAllocationLimit(uint64_t bytes) : saved_(QImageReader::allocationLimit())
    {
        // In whole megabytes, and never 0, which Qt reads as no limit at all.
        const uint64_t mb = std::clamp<uint64_t>(bytes >> 20, 1, INT_MAX);
        QImageReader::setAllocationLimit(static_cast<int>(mb));
    }
    ~QtAllocationLimit() { QImageReader::setAllocationLimit(saved_); }
    QtAllocationLimit(const QtAllocationLimit&) = delete;
    QtAllocationLimit& operator=(const QtAllocationLimit&) = delete;

private:
    int saved_;
};

QImage DecodeWithQt(const uint8_t* data, size_t size, const char* format)
{
    QtReader qt(data, size, format);
    QImageReader& reader = qt.reader;
    reader.setAutoTransform(false);
    // Qt's reader makes a picture, mostly of four bytes a pixel, and ours is
    // made from it.
    const QSize header = reader.size();
    if (!header.isValid() || !codecs::SizeAcceptable(header.width(), header.height())) return {};
    const uint64_t bytesOfPixels = static_cast<uint64_t>(header.width()) * static_cast<uint64_t>(header.height()) * 4;
    if (!codecs::WithinBudget({.library = bytesOfPixels, .ours = bytesOfPixels})) return {};
    QImage image;
    {
        const QtAllocationLimit limit(codecs::DecodeBudget() - bytesOfPixels);
        if (!reader.read(&image)) return {};
    }
    if (!codecs::SizeAcceptable(image.width(), image.height())) return {};
    // Ours, made from Qt's (which is let go first, so that a picture already
    // in our format is not copied).
    QImage kept = Normalized(image);
    image = QImage();
    kept.detach();
    return kept;
}

QImage Decode(const uint8_t* data, size_t size)
{
    codecs::RawImage raw;
    bool decoded = false;
    switch (codecs::Detect(data, size)) {
    case codecs::Format::Jpeg: decoded = codecs::DecodeJpeg(data, size, raw); break;
    case codecs::Format::Png: decoded = codecs::DecodePng(data, size, raw); break;
    case codecs::Format::Tiff: decoded = codecs::DecodeTiff(data, size, raw); break;
    case codecs::Format::Jp2: decoded = codecs::DecodeJp2(data, size, raw); break;
    case codecs::Format::Tga: decoded = codecs::DecodeTga(data, size, raw); break;
    case codecs::Format::Bmp:
        if (!codecs::BmpDataComplete(data, size)) return {};
        return DecodeWithQt(data, size, "bmp");
    case codecs::Format::Ico: return DecodeWithQt(data, size, "ico");
    case codecs::Format::Unknown: return {};
    }
    return decoded ? Adopt(std::move(raw)) : QImage();
}

// Decodes counted for the tests.
size_t gDecoded = 0;
size_t gDecodedWhileBusy = 0;

QImage* Find(int number)
{
    auto it = Images().find(number);
    return it == Images().end() ? nullptr : &it->second;
}

}  // namespace

bool CreateImage(int number, int width, int height, int depth, uint32_t fill)
{
    if (!codecs::SizeAcceptable(width, height)) return false;
    const bool alpha = depth == 32;
    QImage image(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return false;
    const uint32_t a = alpha ? static_cast<uint32_t>(Alpha(fill)) : 255u;
    image.fill(QColor(Red(fill), Green(fill), Blue(fill), static_cast<int>(a)).rgba());
    Store(number, std::move(image));
    return true;
}

bool ReadImageFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    if (path.starts_with(':')) {
        // The pictures built into the program (":/...") are reached through QFile.
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) return false;
        const QByteArray read = file.readAll();
        bytes.assign(read.constBegin(), read.constEnd());
        return true;
    }
    // The largest picture the decoders take, stored without compression at 16
    // bits a channel, fits in half of this; a larger file is no picture of ours.
    constexpr size_t LargestPictureFileBytes = static_cast<size_t>(codecs::MaxPixels) * 16;
    return ReadWholeFile(path, bytes, LargestPictureFileBytes);
}

bool LoadImage(int number, const std::string& path)
{
    std::vector<uint8_t> bytes;
    return ReadImageFile(path, bytes) && DecodeImage(number, bytes);
}

bool DecodeImage(int number, const uint8_t* data, size_t size)
{
    ++gDecoded;
    if (BusyCursorShown()) ++gDecodedWhileBusy;
    if (data == nullptr || size == 0) return false;
    QImage image = Decode(data, size);
    if (image.isNull()) return false;
    Store(number, std::move(image));
    return true;
}

bool DecodeImage(int number, const std::vector<uint8_t>& bytes)
{
    return DecodeImage(number, bytes.data(), bytes.size());
}

bool ImageSizeFromHeader(const std::vector<uint8_t>& bytes, int64_t& width, int64_t& height)
{
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    codecs::PictureHead head;
    bool read = false;
    const codecs::Format format = codecs::Detect(data, size);
    switch (format) {
    case codecs::Format::Jpeg: read = codecs::ReadJpegHead(data, size, head); break;
    case codecs::Format::Png: read = codecs::ReadPngHead(data, size, head); break;
    case codecs::Format::Tiff: read = codecs::ReadTiffHead(data, size, head); break;
    case codecs::Format::Jp2: read = codecs::ReadJp2Head(data, size, head); break;
    case codecs::Format::Tga: read = codecs::ReadTgaHead(data, size, head); break;
    case codecs::Format::Bmp:
    case codecs::Format::Ico: {
        const QSize header = SizeWithQt(data, size, format == codecs::Format::Bmp ? "bmp" : "ico");
        read = header.isValid();
        head.width = header.width();
        head.height = header.height();
        break;
    }
    case codecs::Format::Unknown: break;
    }
    if (!read || head.width <= 0 || head.height <= 0) return false;
    width = head.width;
    height = head.height;
    return true;
}

bool SaveImage(int number, const std::string& path, ImageFormat format, int quality)
{
    const QImage* image = Find(number);
    if (image == nullptr) return false;
    std::vector<uint8_t> bytes;
    switch (format) {
    case ImageFormat::Jpeg: {
        const int q = quality < 0 ? 0 : (quality > 10 ? 10 : quality);
        // Encoded where the pixels lie: a copy of a large picture for every
        // save would cost more than the encoding.
        const QImage kept = Normalized(*image);
        if (!codecs::EncodeJpeg(reinterpret_cast<const uint32_t*>(kept.constBits()), kept.width(), kept.height(),
                                static_cast<size_t>(kept.bytesPerLine()) / 4, q * 10 < 1 ? 1 : q * 10, bytes))
            return false;
        break;
    }
    case ImageFormat::Png:
        if (!codecs::EncodePng(ToRaw(*image, image->format() == QImage::Format_ARGB32), bytes)) return false;
        break;
    case ImageFormat::Bmp: {
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "bmp");
        if (!writer.write(image->convertToFormat(QImage::Format_RGB888))) return false;
        bytes.assign(data.constBegin(), data.constEnd());
        break;
    }
    }
    return ReplaceFile(path, bytes);
}

bool ResizeImage(int number, int width, int height)
{
    QImage* image = Find(number);
    if (image == nullptr || !codecs::SizeAcceptable(width, height)) return false;
    if (width == image->width() && height == image->height()) return true;
    const bool alpha = image->format() == QImage::Format_ARGB32;
    QImage scaled = image->scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) return false;
    scaled = scaled.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    Store(number, std::move(scaled));
    return true;
}

bool CopyImage(int from, int to)
{
    const QImage* image = Find(from);
    if (image == nullptr) return false;
    if (from == to) return true;
    QImage copy = image->copy();
    if (copy.isNull()) return false;
    Store(to, std::move(copy));
    return true;
}

void FreeImage(int number) { Images().erase(number); }

void FreeAllImages() { Images().clear(); }

bool IsImage(int number) { return Find(number) != nullptr; }

bool ImageSizeAcceptable(int64_t width, int64_t height) { return codecs::SizeAcceptable(width, height); }

int ImageWidth(int number)
{
    const QImage* image = Find(number);
    return image == nullptr ? 0 : image->width();
}

int ImageHeight(int number)
{
    const QImage* image = Find(number);
    return image == nullptr ? 0 : image->height();
}

int ImageDepth(int number)
{
    const QImage* image = Find(number);
    if (image == nullptr) return 0;
    return image->format() == QImage::Format_ARGB32 ? 32 : 24;
}

void SetImagePixel(int number, int x, int y, uint32_t colour, int mode)
{
    QImage* image = Find(number);
    if (image == nullptr) return;
    SetCanvasPixel(*image, x, y, colour, mode);
}

uint32_t ImagePixel(int number, int x, int y, int mode)
{
    const QImage* image = Find(number);
    if (image == nullptr) return 0;
    return CanvasPixel(*image, x, y, mode);
}

size_t PicturesDecoded() { return gDecoded; }

size_t PicturesDecodedWhileBusy() { return gDecodedWhileBusy; }

// --- bridge for the rest of the layer ---

uint32_t BlendOver(uint32_t below, uint32_t above)
{
    const uint32_t sa = above >> 24;
    if (sa == 255) return above;
    if (sa == 0) return below;
    const uint32_t da = below >> 24;
    const uint32_t inverse = 255 - sa;
    // Straight alpha SourceOver; over an opaque pixel the channels are
    // (source * sa + below * (255 - sa)) / 255, rounded down.
    const uint32_t outA255 = sa * 255 + da * inverse;  // alpha scaled by 255
    if (outA255 == 0) return 0;
    auto channel = [&](int shift) {
        const uint32_t s = (above >> shift) & 0xFF;
        const uint32_t d = (below >> shift) & 0xFF;
        return (s * sa * 255 + d * da * inverse) / outA255;
    };
    const uint32_t outA = outA255 / 255;
    return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

void SetCanvasPixel(QImage& canvas, int x, int y, uint32_t colour, int mode)
{
    FillCanvasBox(canvas, x, y, 1, 1, colour, mode);
}

void FillCanvasBox(QImage& canvas, int x, int y, int width, int height, uint32_t colour, int mode)
{
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = static_cast<int>(std::min<int64_t>(int64_t{x} + width, canvas.width()));
    const int y1 = static_cast<int>(std::min<int64_t>(int64_t{y} + height, canvas.height()));
    if (x0 >= x1 || y0 >= y1) return;
    if (!Acceptable(canvas)) canvas = Normalized(canvas);
    // Program colour (red lowest) to the image's 0xAARRGGBB.
    const uint32_t argb = (colour & 0xFF00FF00u) | ((colour & 0xFF) << 16) | ((colour >> 16) & 0xFF);
    const uint32_t opaque = canvas.format() == QImage::Format_RGB32 ? 0xFF000000u : 0u;
    const auto stride = static_cast<size_t>(canvas.bytesPerLine()) / 4;
    uint32_t* const first = reinterpret_cast<uint32_t*>(canvas.bits()) + static_cast<size_t>(y0) * stride;
    const auto rows = static_cast<size_t>(y1 - y0);
    const auto columns = static_cast<size_t>(x1 - x0);
    if ((mode & DrawAlphaBlend) == 0 || Alpha(colour) == 255) {
        // Every pixel becomes the same opaque colour (what laying an opaque
        // colour over a pixel gives too): a whole picture wide box is one run.
        const uint32_t value = argb | 0xFF000000u;
        if (x0 == 0 && columns == stride) {
            std::fill_n(first, rows * stride, value);
        } else {
            for (size_t row = 0; row < rows; ++row)
                std::fill_n(first + row * stride + static_cast<size_t>(x0), columns, value);
        }
        return;
    }
    for (size_t row = 0; row < rows; ++row) {
        uint32_t* pixel = first + row * stride + static_cast<size_t>(x0);
        for (size_t column = 0; column < columns; ++column, ++pixel)
            *pixel = BlendOver(*pixel, argb) | opaque;
    }
}

uint32_t CanvasPixel(const QImage& canvas, int x, int y, int mode)
{
    if (x < 0 || y < 0 || x >= canvas.width() || y >= canvas.height()) return 0;
    uint32_t argb = 0;
    if (Acceptable(canvas)) {
        argb = reinterpret_cast<const uint32_t*>(canvas.constScanLine(y))[x];
    } else {
        argb = QColor::fromRgba(canvas.pixel(x, y)).rgba();
    }
    if ((mode & DrawAlphaBlend) == 0) argb |= 0xFF000000u;
    return (argb & 0xFF00FF00u) | ((argb & 0xFF) << 16) | ((argb >> 16) & 0xFF);
}

QImage ImageAsQImage(int number)
{
    const QImage* image = Find(number);
    return image == nullptr ? QImage() : *image;
}

QImage* ImageObject(int number) { return Find(number); }

bool SetImageFromQImage(int number, const QImage& image)
{
    if (image.isNull() || !codecs::SizeAcceptable(image.width(), image.height())) return false;
    QImage kept = Normalized(image);
    if (kept.isNull()) return false;
    Store(number, std::move(kept));
    return true;
}

}  // namespace ui
