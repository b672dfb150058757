// JPEG through libjpeg. libjpeg reports a fatal error by calling error_exit,
// which by default ends the process; ours jumps back to the codec instead. The
// function holding the setjmp keeps all its changing state in a context object
// outside its own frame, and no C++ object lives across the jump.
#include "ui/images/codecs.h"

#include <array>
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

uint64_t Up(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

// One scan as its header names it, and the bytes of coded data after it.
struct ScanHead {
    std::array<int, 4> ids{};
    int count = 0;
    int ss = 0;  // first coefficient: 0 in a sequential or DC scan
    int ah = 0;  // 0 in a first scan, not 0 in a refining one
    size_t dataBytes = 0;
};

// Where the coded data from `at` ends: at the first marker that is not a
// restart (a 0xFF before 0x00 is a byte of data).
size_t CodedDataEnd(const uint8_t* data, size_t size, size_t at)
{
    while (at < size) {
        if (data[at] != 0xFF) {
            ++at;
            continue;
        }
        size_t next = at + 1;
        while (next < size && data[next] == 0xFF)
            ++next;
        if (next < size && data[next] != 0x00 && (data[next] < 0xD0 || data[next] > 0xD7)) return at;
        at = next + 1;
    }
    return size;
}

// Walks the markers of a JPEG after its start as libjpeg reads them (bytes
// between markers passed over) up to the end of the picture. Each segment
// with a length goes to `visit(code, fields, length)`, its fields starting
// at `fields` and its length counting its own two bytes, which gives where
// the walk goes on: past the segment, or `size` to stop. Reads nothing past
// `size`.
template <typename Visit>
void WalkMarkers(const uint8_t* data, size_t size, Visit visit)
{
    size_t at = 2;
    while (at < size) {
        while (at < size && data[at] != 0xFF)
            ++at;
        while (at < size && data[at] == 0xFF)
            ++at;
        if (at >= size) break;
        const uint8_t code = data[at++];
        if (code == 0xD9) break;                                                       // the end of the picture
        if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) continue;  // no length
        if (size - at < 2) break;
        const size_t length = (size_t{data[at]} << 8) | data[at + 1];
        if (length < 2 || length > size - at) break;
        at = visit(code, at + 2, length);
    }
}

// The scans of a JPEG in file order, one past the most allowed at most.
std::vector<ScanHead> ReadScans(const uint8_t* data, size_t size)
{
    std::vector<ScanHead> scans;
    WalkMarkers(data, size, [&](uint8_t code, size_t start, size_t length) {
        const size_t next = start + length - 2;
        if (code != 0xDA) return next;
        const uint8_t* fields = data + start;
        ScanHead scan;
        scan.count = length > 2 ? fields[0] : 0;
        if (scan.count < 1 || scan.count > 4 || length != 6 + 2 * static_cast<size_t>(scan.count)) return size;
        for (int k = 0; k < scan.count; ++k)
            scan.ids[static_cast<size_t>(k)] = fields[1 + 2 * k];
        scan.ss = fields[1 + 2 * scan.count];
        scan.ah = fields[3 + 2 * scan.count] >> 4;
        const size_t dataEnd = CodedDataEnd(data, size, next);
        scan.dataBytes = dataEnd - next;
        scans.push_back(scan);
        return scans.size() > static_cast<size_t>(JpegMaxScans) ? size : dataEnd;
    });
    return scans;
}

// Whether the scans make the whole picture and the file pays for them, before
// libjpeg makes room for it. Every component must be coded by a scan (in a
// progressive picture, by a first scan of its DC coefficients): libjpeg would
// make one that no scan names of zeros, at full cost. A scan coded with
// Huffman tables spends a bit at least on every block it codes (a sequential
// scan two, a DC code and an end of block); only the AC scans of a
// progressive picture pass over any number of blocks in a few bits. So each
// scan's data must be long enough for its blocks, whichever component they
// belong to. Arithmetic coding has no such floor and is held to the samples a
// byte may carry. And as libjpeg passes over every block of every scan, the
// blocks of all scans together are held to the file's size
// (JpegScanWorkPerByte).
bool ScansSound(const jpeg_decompress_struct& info, const std::vector<ScanHead>& scans, size_t size)
{
    if (scans.empty() || scans.size() > static_cast<size_t>(JpegMaxScans)) return false;
    uint64_t work = 0;
    const bool progressive = info.progressive_mode != 0;
    // A scan of several components codes whole units of each one's blocks.
    const uint64_t units = Up(info.image_width, uint64_t{8} * static_cast<uint64_t>(info.max_h_samp_factor)) *
                           Up(info.image_height, uint64_t{8} * static_cast<uint64_t>(info.max_v_samp_factor));
    std::array<bool, MAX_COMPONENTS> coded{};
    for (const ScanHead& scan : scans) {
        uint64_t blocks = 0;
        for (int k = 0; k < scan.count; ++k) {
            int c = 0;
            while (c < info.num_components && info.comp_info[c].component_id != scan.ids[static_cast<size_t>(k)])
                ++c;
            if (c == info.num_components) return false;
            const jpeg_component_info& component = info.comp_info[c];
            blocks += scan.count == 1
                              ? uint64_t{component.width_in_blocks} * component.height_in_blocks
                              : units * static_cast<uint64_t>(component.h_samp_factor * component.v_samp_factor);
            if (!progressive || (scan.ss == 0 && scan.ah == 0)) coded[static_cast<size_t>(c)] = true;
        }
        const uint64_t bitsPerBlock = info.arith_code ? 0 : !progressive ? 2 : scan.ss == 0 ? 1 : 0;
        if (blocks * bitsPerBlock > uint64_t{scan.dataBytes} * 8) return false;
        work += blocks * (progressive && scan.ss > 0 && scan.ah != 0 ? JpegRefiningWork : 1);
    }
    if (!Carried(work, size, JpegScanWorkPerByte, JpegFreeScanWork)) return false;
    uint64_t samples = 0;
    for (int c = 0; c < info.num_components; ++c) {
        if (!coded[static_cast<size_t>(c)]) return false;
        samples += uint64_t{info.comp_info[c].width_in_blocks} * info.comp_info[c].height_in_blocks * 64;
    }
    return !info.arith_code || Carried(samples, size);
}

// What libjpeg holds for the picture of this header, and our pixels. A
// progressive picture, or one whose components come in scans of their own,
// is decoded into coefficients of every block first (two bytes each, in
// whole units of blocks); every picture needs rows of samples for each
// component, the rows upsampled from them, and tables beside.
DecodeCost CostOf(const jpeg_decompress_struct& info)
{
    const bool wholePicture = info.progressive_mode != 0 || info.comps_in_scan < info.num_components;
    DecodeCost cost;
    const uint64_t maxV = static_cast<uint64_t>(info.max_v_samp_factor);
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        const auto h = static_cast<uint64_t>(component.h_samp_factor);
        const auto v = static_cast<uint64_t>(component.v_samp_factor);
        if (wholePicture) {
            cost.library +=
                    Up(component.width_in_blocks, h) * h * Up(component.height_in_blocks, v) * v * sizeof(JBLOCK);
        }
        // Three groups of block rows (the context of smooth upsampling).
        cost.library += uint64_t{component.width_in_blocks} * 8 * v * 8 * 3;
        cost.library += uint64_t{info.image_width} * maxV * 8;
    }
    cost.library += (uint64_t{1} << 20) + uint64_t{info.image_width} * 4;
    cost.ours = uint64_t{info.image_width} * info.image_height * 4;
    return cost;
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
    RawImage* out;  // nullptr: the header alone is read
    PictureHead* head;
    std::vector<ScanHead> scans;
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
    c->head->width = c->info.image_width;
    c->head->height = c->info.image_height;
    c->head->cost = CostOf(c->info);
    if (c->out == nullptr) {
        jpeg_destroy_decompress(&c->info);
        return true;
    }
    // A progressive picture gets a buffer for all its blocks as the decoding
    // starts, and is decoded whole before its first row comes out, so a
    // made-up size is refused before that.
    if (!SizeAcceptable(c->info.image_width, c->info.image_height) || !ScansSound(c->info, c->scans, c->size) ||
        !WithinBudget(c->head->cost)) {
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

bool JpegProgressive(const uint8_t* data, size_t size)
{
    bool progressive = false;
    if (data == nullptr) return false;
    WalkMarkers(data, size, [&](uint8_t code, size_t start, size_t length) {
        // A frame header (C0 to CF but for the tables C4, C8 and CC), or a scan before any.
        const bool frame = code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) progressive = (code & 0x03) == 0x02;  // C2, C6, CA, CE
        return frame || code == 0xDA ? size : start + length - 2;
    });
    return progressive;
}

bool ReadJpegHead(const uint8_t* data, size_t size, PictureHead& head)
{
    if (data == nullptr || size == 0) return false;
    auto context = std::make_unique<DecodeContext>();
    context->data = data;
    context->size = size;
    context->out = nullptr;
    PictureHead read;
    context->head = &read;
    if (!RunDecode(context.get())) return false;
    head = read;
    return true;
}

bool DecodeJpeg(const uint8_t* data, size_t size, RawImage& out)
{
    if (data == nullptr || size == 0) return false;
    auto context = std::make_unique<DecodeContext>();
    context->data = data;
    context->size = size;
    RawImage image;
    context->out = &image;
    PictureHead head;
    context->head = &head;
    context->scans = ReadScans(data, size);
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
