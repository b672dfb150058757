// JPEG through libjpeg. libjpeg reports a fatal error by calling error_exit,
// which by default ends the process; ours jumps back to the codec instead. The
// function holding the setjmp keeps all its changing state in a context object
// outside its own frame, and no C++ object lives across the jump.
#include "ui/images/codecs.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

namespace ui::codecs {

namespace {

struct JpegError {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void ErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

void SilentMessage(j_common_ptr) {}

// libjpeg pads a file that ends early with a made-up end marker, and a scan
// whose data stops before its last block with zeros, and goes on with a
// warning; for us a cut-off picture is a broken one.
void EmitMessage(j_common_ptr info, int level)
{
    if (level < 0 && (info->err->msg_code == JWRN_JPEG_EOF || info->err->msg_code == JWRN_HIT_MARKER)) {
        ErrorExit(info);
    }
    if (level < 0) ++info->err->num_warnings;
}

JpegError* InstallErrors(JpegError& error)
{
    jpeg_std_error(&error.base);
    error.base.error_exit = ErrorExit;
    error.base.output_message = SilentMessage;
    error.base.emit_message = EmitMessage;
    return &error;
}

// Every 8 x 8 block of a component costs at least one bit of Huffman-coded
// data, so a file far too short for the size it claims is refused before the
// picture's buffers are made. Arithmetic coding has no such floor and is held
// to the samples a byte may carry.
bool LongEnough(const jpeg_decompress_struct& info, size_t size)
{
    uint64_t fewest = UINT64_MAX;
    uint64_t samples = 0;
    for (int k = 0; k < info.num_components; ++k) {
        const jpeg_component_info& component = info.comp_info[k];
        const uint64_t blocks = uint64_t{component.width_in_blocks} * component.height_in_blocks;
        fewest = std::min(fewest, blocks);
        samples += blocks * 64;
    }
    return info.arith_code ? Carried(samples, size) : fewest / 8 <= size;
}

// Called by libjpeg as it reads: a progressive picture with more scans than
// any writer makes would be passed over once for each.
void WatchScans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > JpegMaxScans) {
        ErrorExit(info);
    }
}

struct DecodeContext {
    const uint8_t* data;
    size_t size;
    RawImage* out;
    jpeg_decompress_struct info;
    JpegError error;
    jpeg_progress_mgr progress;
    std::vector<uint8_t> row;
};

bool RunDecode(DecodeContext* c)
{
    c->info.err = &InstallErrors(c->error)->base;
    jpeg_create_decompress(&c->info);
    if (setjmp(c->error.jump) != 0) {
        jpeg_destroy_decompress(&c->info);
        return false;
    }
    c->info.mem->max_memory_to_use = JpegMaxMemory;
    c->progress.progress_monitor = WatchScans;
    c->info.progress = &c->progress;
    jpeg_mem_src(&c->info, c->data, static_cast<unsigned long>(c->size));
    jpeg_read_header(&c->info, TRUE);
    // A progressive picture gets a buffer for all its blocks as the decoding
    // starts, so a made-up size is refused before that.
    if (!SizeAcceptable(c->info.image_width, c->info.image_height) || !LongEnough(c->info, c->size)) {
        jpeg_destroy_decompress(&c->info);
        return false;
    }
    const bool cmyk = c->info.jpeg_color_space == JCS_CMYK || c->info.jpeg_color_space == JCS_YCCK;
    c->info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&c->info);
    const int width = static_cast<int>(c->info.output_width);
    const int height = static_cast<int>(c->info.output_height);
    const int channels = c->info.output_components;
    if (!SizeAcceptable(width, height) || channels != (cmyk ? 4 : 3)) {
        jpeg_destroy_decompress(&c->info);
        return false;
    }
    c->out->width = width;
    c->out->height = height;
    c->out->alpha = false;
    c->out->pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0xFF000000u);
    c->row.resize(static_cast<size_t>(width) * static_cast<size_t>(channels));
    // Adobe writes CMYK inverted; others store it plainly.
    const bool inverted = c->info.saw_Adobe_marker;
    while (c->info.output_scanline < c->info.output_height) {
        const size_t y = c->info.output_scanline;
        JSAMPROW rows[1] = {c->row.data()};
        jpeg_read_scanlines(&c->info, rows, 1);
        uint32_t* target = c->out->pixels.data() + y * static_cast<size_t>(width);
        const uint8_t* p = c->row.data();
        for (int x = 0; x < width; ++x, p += channels) {
            uint32_t r = p[0], g = p[1], b = p[2];
            if (cmyk) {
                uint32_t cc = p[0], m = p[1], yy = p[2], k = p[3];
                if (!inverted) {
                    cc = 255 - cc;
                    m = 255 - m;
                    yy = 255 - yy;
                    k = 255 - k;
                }
                r = cc * k / 255;
                g = m * k / 255;
                b = yy * k / 255;
            }
            target[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
    jpeg_finish_decompress(&c->info);
    jpeg_destroy_decompress(&c->info);
    return true;
}

// Compressed bytes go straight into a vector owned by the context, so an
// aborted encode leaves nothing to free by hand.
struct VectorDestination {
    jpeg_destination_mgr base;
    std::vector<uint8_t>* bytes;
};

constexpr size_t DestinationChunk = 65536;

void InitDestination(j_compress_ptr info)
{
    auto* d = reinterpret_cast<VectorDestination*>(info->dest);
    d->bytes->resize(DestinationChunk);
    d->base.next_output_byte = d->bytes->data();
    d->base.free_in_buffer = d->bytes->size();
}

boolean EmptyDestination(j_compress_ptr info)
{
    auto* d = reinterpret_cast<VectorDestination*>(info->dest);
    const size_t used = d->bytes->size();
    d->bytes->resize(used + DestinationChunk);
    d->base.next_output_byte = d->bytes->data() + used;
    d->base.free_in_buffer = DestinationChunk;
    return TRUE;
}

void TermDestination(j_compress_ptr info)
{
    auto* d = reinterpret_cast<VectorDestination*>(info->dest);
    d->bytes->resize(d->bytes->size() - d->base.free_in_buffer);
}

struct EncodeContext {
    const uint32_t* pixels;
    int width;
    int height;
    size_t stride;
    int quality;
    jpeg_compress_struct info;
    JpegError error;
    VectorDestination destination;
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> row;
};

bool RunEncode(EncodeContext* c)
{
    c->info.err = &InstallErrors(c->error)->base;
    jpeg_create_compress(&c->info);
    if (setjmp(c->error.jump) != 0) {
        jpeg_destroy_compress(&c->info);
        return false;
    }
    c->destination.base.init_destination = InitDestination;
    c->destination.base.empty_output_buffer = EmptyDestination;
    c->destination.base.term_destination = TermDestination;
    c->destination.bytes = &c->bytes;
    c->info.dest = &c->destination.base;
    c->info.image_width = static_cast<JDIMENSION>(c->width);
    c->info.image_height = static_cast<JDIMENSION>(c->height);
    c->info.input_components = 3;
    c->info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c->info);
    jpeg_set_quality(&c->info, c->quality, TRUE);
    jpeg_start_compress(&c->info, TRUE);
    c->row.resize(static_cast<size_t>(c->width) * 3);
    while (c->info.next_scanline < c->info.image_height) {
        const uint32_t* source = c->pixels + static_cast<size_t>(c->info.next_scanline) * c->stride;
        uint8_t* p = c->row.data();
        for (int x = 0; x < c->width; ++x) {
            *p++ = static_cast<uint8_t>(source[x] >> 16);
            *p++ = static_cast<uint8_t>(source[x] >> 8);
            *p++ = static_cast<uint8_t>(source[x]);
        }
        JSAMPROW rows[1] = {c->row.data()};
        jpeg_write_scanlines(&c->info, rows, 1);
    }
    jpeg_finish_compress(&c->info);
    jpeg_destroy_compress(&c->info);
    return true;
}

}  // namespace

bool DecodeJpeg(const uint8_t* data, size_t size, RawImage& out)
{
    if (data == nullptr || size == 0) return false;
    auto context = std::make_unique<DecodeContext>();
    context->data = data;
    context->size = size;
    RawImage image;
    context->out = &image;
    if (!RunDecode(context.get())) return false;
    out = std::move(image);
    return true;
}

bool EncodeJpeg(const RawImage& image, int quality, std::vector<uint8_t>& out)
{
    if (image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) return false;
    return EncodeJpeg(image.pixels.data(), image.width, image.height, static_cast<size_t>(image.width), quality, out);
}

bool EncodeJpeg(const uint32_t* pixels, int width, int height, size_t stride, int quality, std::vector<uint8_t>& out)
{
    if (pixels == nullptr || !SizeAcceptable(width, height) || stride < static_cast<size_t>(width)) return false;
    auto context = std::make_unique<EncodeContext>();
    context->pixels = pixels;
    context->width = width;
    context->height = height;
    context->stride = stride;
    context->quality = quality < 1 ? 1 : (quality > 100 ? 100 : quality);
    if (!RunEncode(context.get())) return false;
    out = std::move(context->bytes);
    return true;
}

}  // namespace ui::codecs
