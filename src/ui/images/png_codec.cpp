// PNG through libpng. libpng reports errors by longjmp to png_jmpbuf; as with
// JPEG, the function holding the setjmp keeps its changing state in a context
// object outside its own frame.
#include "ui/images/codecs.h"

#include <png.h>
#include <bit>
#include <cstring>
#include <memory>

namespace ui::codecs {

namespace {

void SilentWarning(png_structp, png_const_charp) {}

void ErrorJump(png_structp png, png_const_charp) { png_longjmp(png, 1); }

struct ReadContext {
    const uint8_t* data;
    size_t size;
    size_t position;
    RawImage* out;  // nullptr: the header alone is read
    PictureHead* head;
    png_structp png;
    png_infop info;
    std::vector<png_bytep> rows;
};

void ReadBytes(png_structp png, png_bytep target, png_size_t length)
{
    auto* c = static_cast<ReadContext*>(png_get_io_ptr(png));
    if (length > c->size - c->position) png_error(png, "unexpected end of data");
    std::memcpy(target, c->data + c->position, length);
    c->position += length;
}

// Chunks a picture of ours has no use for, some of them compressed (text,
// colour profiles): passed over unread rather than inflated.
constexpr png_byte UnusedChunks[] = {'i', 'C', 'C', 'P', 0, 'i', 'T', 'X', 't', 0, 't', 'E', 'X', 't', 0,
                                     'z', 'T', 'X', 't', 0, 's', 'P', 'L', 'T', 0, 'e', 'X', 'I', 'f', 0};

bool RunDecode(ReadContext* c)
{
    if (setjmp(png_jmpbuf(c->png)) != 0) return false;
    png_set_read_fn(c->png, c, ReadBytes);
    // The header alone tells any size the format can; a picture decoded is held to ours.
    const png_uint_32 largest = c->out == nullptr ? PNG_UINT_31_MAX : static_cast<png_uint_32>(MaxSide);
    png_set_user_limits(c->png, largest, largest);
    png_set_chunk_malloc_max(c->png, PngMaxChunkBytes);
    png_set_chunk_cache_max(c->png, PngMaxChunks);
    png_set_keep_unknown_chunks(c->png, PNG_HANDLE_CHUNK_NEVER, UnusedChunks, sizeof UnusedChunks / 5);
    png_read_info(c->png, c->info);
    const png_uint_32 width = png_get_image_width(c->png, c->info);
    const png_uint_32 height = png_get_image_height(c->png, c->info);
    const size_t fileRowBytes = png_get_rowbytes(c->png, c->info);
    c->head->width = width;
    c->head->height = height;
    // libpng holds the row being read and the one before it, a row of
    // pixels made from them, and the inflater's window; we hold the pixels.
    c->head->cost.library = 2 * (uint64_t{fileRowBytes} + 1) + uint64_t{width} * 8 + (uint64_t{256} << 10);
    c->head->cost.ours = uint64_t{width} * height * 4 + uint64_t{height} * sizeof(png_bytep);
    if (c->out == nullptr) return true;
    if (!SizeAcceptable(width, height) || !WithinBudget(c->head->cost)) return false;
    // Deflate packs at most 1032 bytes into one, so a file far too short for the
    // size it claims is refused before the picture's buffers are made.
    const uint64_t rawBytes = uint64_t{height} * (fileRowBytes + 1);
    if (!Carried(rawBytes, c->size)) return false;
    const int colourType = png_get_color_type(c->png, c->info);
    const bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(c->png, c->info, PNG_INFO_tRNS) != 0;

    png_set_expand(c->png);  // palette and low bit depths to 8 bits, tRNS to alpha
    png_set_strip_16(c->png);
    if ((colourType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(c->png);
    // Each pixel comes out as the bytes of its 0xAARRGGBB in this machine's
    // order, straight into the picture.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(c->png);
        if (!alpha) png_set_filler(c->png, 0xFF, PNG_FILLER_AFTER);
    } else {
        if (alpha) png_set_swap_alpha(c->png);
        if (!alpha) png_set_filler(c->png, 0xFF, PNG_FILLER_BEFORE);
    }
    png_set_interlace_handling(c->png);
    png_read_update_info(c->png, c->info);
    if (png_get_rowbytes(c->png, c->info) != static_cast<size_t>(width) * 4) return false;

    c->out->pixels.resize(static_cast<size_t>(width) * height);
    c->rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y)
        c->rows[y] = reinterpret_cast<png_bytep>(c->out->pixels.data() + static_cast<size_t>(y) * width);
    png_read_image(c->png, c->rows.data());
    png_read_end(c->png, nullptr);

    c->out->width = static_cast<int>(width);
    c->out->height = static_cast<int>(height);
    c->out->alpha = alpha;
    return true;
}

struct WriteContext {
    const RawImage* image;
    std::vector<uint8_t>* bytes;
    png_structp png;
    png_infop info;
    std::vector<uint8_t> row;
};

void WriteBytes(png_structp png, png_bytep source, png_size_t length)
{
    auto* c = static_cast<WriteContext*>(png_get_io_ptr(png));
    c->bytes->insert(c->bytes->end(), source, source + length);
}

void FlushNothing(png_structp) {}

bool RunEncode(WriteContext* c)
{
    if (setjmp(png_jmpbuf(c->png)) != 0) return false;
    const RawImage& image = *c->image;
    png_set_write_fn(c->png, c, WriteBytes, FlushNothing);
    png_set_IHDR(c->png, c->info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 image.alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(c->png, c->info);
    const size_t channels = image.alpha ? 4 : 3;
    c->row.resize(static_cast<size_t>(image.width) * channels);
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* source = image.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width);
        uint8_t* p = c->row.data();
        for (int x = 0; x < image.width; ++x) {
            *p++ = static_cast<uint8_t>(source[x] >> 16);
            *p++ = static_cast<uint8_t>(source[x] >> 8);
            *p++ = static_cast<uint8_t>(source[x]);
            if (image.alpha) *p++ = static_cast<uint8_t>(source[x] >> 24);
        }
        png_write_row(c->png, c->row.data());
    }
    png_write_end(c->png, c->info);
    return true;
}

// Reads the header alone when `out` is nullptr.
bool ReadPng(const uint8_t* data, size_t size, RawImage* out, PictureHead& head)
{
    if (data == nullptr || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
    auto c = std::make_unique<ReadContext>();
    c->data = data;
    c->size = size;
    c->position = 0;
    c->out = out;
    c->head = &head;
    c->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorJump, SilentWarning);
    if (c->png == nullptr) return false;
    c->info = png_create_info_struct(c->png);
    if (c->info == nullptr) {
        png_destroy_read_struct(&c->png, nullptr, nullptr);
        return false;
    }
    const bool ok = RunDecode(c.get());
    png_destroy_read_struct(&c->png, &c->info, nullptr);
    return ok;
}

}  // namespace

bool ReadPngHead(const uint8_t* data, size_t size, PictureHead& head) { return ReadPng(data, size, nullptr, head); }

bool DecodePng(const uint8_t* data, size_t size, RawImage& out)
{
    RawImage image;
    PictureHead head;
    if (!ReadPng(data, size, &image, head)) return false;
    out = std::move(image);
    return true;
}

bool EncodePng(const RawImage& image, std::vector<uint8_t>& out)
{
    if (!SizeAcceptable(image.width, image.height) ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        return false;
    }
    std::vector<uint8_t> bytes;
    auto c = std::make_unique<WriteContext>();
    c->image = &image;
    c->bytes = &bytes;
    c->png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, ErrorJump, SilentWarning);
    if (c->png == nullptr) return false;
    c->info = png_create_info_struct(c->png);
    if (c->info == nullptr) {
        png_destroy_write_struct(&c->png, nullptr);
        return false;
    }
    const bool ok = RunEncode(c.get());
    png_destroy_write_struct(&c->png, &c->info);
    if (!ok) return false;
    out = std::move(bytes);
    return true;
}

}  // namespace ui::codecs
