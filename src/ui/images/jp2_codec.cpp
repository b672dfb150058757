// JPEG 2000 through OpenJPEG, reading both the JP2 file format and a bare
// codestream, from and to memory. OpenJPEG reports through per-codec
// handlers; ours count the errors and silence the rest.
#include "ui/images/codecs.h"

#include <openjpeg.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

namespace ui::codecs {

namespace {

struct Stream {
    const uint8_t* data = nullptr;
    size_t size = 0;
    std::vector<uint8_t>* bytes = nullptr;
    size_t position = 0;

    size_t length() const { return bytes != nullptr ? bytes->size() : size; }
};

OPJ_SIZE_T StreamRead(void* buffer, OPJ_SIZE_T n, void* user)
{
    auto* s = static_cast<Stream*>(user);
    if (s->position >= s->size) return static_cast<OPJ_SIZE_T>(-1);
    const size_t count = std::min(static_cast<size_t>(n), s->size - s->position);
    std::memcpy(buffer, s->data + s->position, count);
    s->position += count;
    return count;
}

OPJ_SIZE_T StreamWrite(void* buffer, OPJ_SIZE_T n, void* user)
{
    auto* s = static_cast<Stream*>(user);
    if (s->position + n > s->bytes->size()) s->bytes->resize(s->position + n);
    std::memcpy(s->bytes->data() + s->position, buffer, n);
    s->position += n;
    return n;
}

OPJ_OFF_T StreamSkip(OPJ_OFF_T n, void* user)
{
    auto* s = static_cast<Stream*>(user);
    const int64_t target = static_cast<int64_t>(s->position) + n;
    if (target < 0) return -1;
    if (s->bytes == nullptr && static_cast<size_t>(target) > s->size) return -1;
    if (s->bytes != nullptr && static_cast<size_t>(target) > s->bytes->size()) {
        s->bytes->resize(static_cast<size_t>(target));
    }
    s->position = static_cast<size_t>(target);
    return n;
}

OPJ_BOOL StreamSeek(OPJ_OFF_T n, void* user)
{
    auto* s = static_cast<Stream*>(user);
    if (n < 0) return OPJ_FALSE;
    if (s->bytes == nullptr && static_cast<size_t>(n) > s->size) return OPJ_FALSE;
    if (s->bytes != nullptr && static_cast<size_t>(n) > s->bytes->size()) s->bytes->resize(static_cast<size_t>(n));
    s->position = static_cast<size_t>(n);
    return OPJ_TRUE;
}

void CountError(const char*, void* counter) { ++*static_cast<int*>(counter); }

void Silent(const char*, void*) {}

// One component laid over the picture: for each column and row of the
// picture, where its sample lies (components may be subsampled or start
// further in), worked out once rather than for every pixel, and how a sample
// becomes 8 bits.
class Plane {
public:
    Plane(const opj_image_comp_t& c, uint32_t imageX0, uint32_t imageY0, uint32_t width, uint32_t height)
        : c_(c), columns_(Places(imageX0, c.dx, c.x0, c.w, width)), rows_(Places(imageY0, c.dy, c.y0, c.h, height))
    {}

    const OPJ_INT32* Row(uint32_t y) const { return c_.data + static_cast<size_t>(rows_[y]) * c_.w; }

    // The sample of column x of `row`, scaled to 8 bits.
    uint32_t At(const OPJ_INT32* row, uint32_t x) const
    {
        if (c_.w == 0 || c_.h == 0) return 0;
        int64_t v = row[columns_[x]];
        if (c_.sgnd) v += int64_t{1} << (c_.prec - 1);
        if (c_.prec > 8)
            v >>= (c_.prec - 8);
        else if (c_.prec < 8)
            v = v * 255 / ((int64_t{1} << c_.prec) - 1);
        return static_cast<uint32_t>(std::clamp<int64_t>(v, 0, 255));
    }

private:
    // For each of `count` places from the picture's origin `origin`, the
    // component's own index: its grid is `step` times coarser and starts at
    // `start`; places before or past it take its first or last sample.
    static std::vector<uint32_t> Places(uint32_t origin, uint32_t step, uint32_t start, uint32_t length, uint32_t count)
    {
        const uint32_t by = step == 0 ? 1 : step;
        std::vector<uint32_t> places(count);
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t at = (origin + i) / by;
            places[i] = length == 0 ? 0 : std::min(at > start ? at - start : 0, length - 1);
        }
        return places;
    }

    const opj_image_comp_t& c_;
    std::vector<uint32_t> columns_;
    std::vector<uint32_t> rows_;
};

uint32_t Clamp8(double v) { return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); }

// Turns the area OpenJPEG decoded into `j` into the rows and columns of `out`
// it covers (`out` is the whole picture, whose top left is at x0, y0 on the
// reference grid).
bool Convert(const opj_image_t& j, uint32_t x0, uint32_t y0, RawImage& out)
{
    const uint32_t n = j.numcomps;
    if (j.x1 <= j.x0 || j.y1 <= j.y0 || j.x0 < x0 || j.y0 < y0 || j.x1 - x0 > static_cast<uint32_t>(out.width) ||
        j.y1 - y0 > static_cast<uint32_t>(out.height) || n < 1 || n > 4) {
        return false;
    }
    for (uint32_t k = 0; k < n; ++k) {
        if (j.comps[k].data == nullptr || j.comps[k].prec < 1 || j.comps[k].prec > 31) return false;
    }
    const uint32_t width = j.x1 - j.x0;
    const uint32_t height = j.y1 - j.y0;
    const bool colour = n >= 3;
    const bool ycc = colour && j.color_space == OPJ_CLRSPC_SYCC;
    std::vector<Plane> planes;
    for (uint32_t k = 0; k < n; ++k)
        planes.emplace_back(j.comps[k], j.x0, j.y0, width, height);
    std::array<const OPJ_INT32*, 4> rows{};
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t k = 0; k < n; ++k)
            rows[k] = planes[k].Row(y);
        uint32_t* target =
                out.pixels.data() + static_cast<size_t>(j.y0 - y0 + y) * static_cast<size_t>(out.width) + (j.x0 - x0);
        for (uint32_t x = 0; x < width; ++x) {
            uint32_t r, g, b, a = 255;
            if (colour) {
                r = planes[0].At(rows[0], x);
                g = planes[1].At(rows[1], x);
                b = planes[2].At(rows[2], x);
                if (ycc) {
                    const double yy = r, cb = g - 128.0, cr = b - 128.0;
                    r = Clamp8(yy + 1.402 * cr);
                    g = Clamp8(yy - 0.344136 * cb - 0.714136 * cr);
                    b = Clamp8(yy + 1.772 * cb);
                }
                if (n == 4) a = planes[3].At(rows[3], x);
            } else {
                r = g = b = planes[0].At(rows[0], x);
                if (n == 2) a = planes[1].At(rows[1], x);
            }
            target[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return true;
}

// One pass of OpenJPEG over the file: its stream, codec and the picture of
// its header. Errors are counted; OpenJPEG's other reports are silenced.
class Pass {
public:
    Pass(const uint8_t* data, size_t size, int threads)
    {
        source_.data = data;
        source_.size = size;
        stream_ = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
        if (stream_ == nullptr) return;
        opj_stream_set_user_data(stream_, &source_, nullptr);
        opj_stream_set_user_data_length(stream_, size);
        opj_stream_set_read_function(stream_, StreamRead);
        opj_stream_set_skip_function(stream_, StreamSkip);
        opj_stream_set_seek_function(stream_, StreamSeek);
        const bool codestream = data[0] == 0xFF && data[1] == 0x4F;
        codec_ = opj_create_decompress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
        if (codec_ == nullptr) return;
        opj_set_error_handler(codec_, CountError, &errors_);
        opj_set_warning_handler(codec_, Silent, nullptr);
        opj_set_info_handler(codec_, Silent, nullptr);
        opj_dparameters_t parameters;
        opj_set_default_decoder_parameters(&parameters);
        // Strict: a codestream cut short is an error, not a picture grey where its data ended.
        // The threads are set between the decoder's setup and its header; one thread is
        // OpenJPEG's own default, set too so that its environment variable cannot change it.
        read_ = opj_setup_decoder(codec_, &parameters) && opj_decoder_set_strict_mode(codec_, OPJ_TRUE) &&
                (threads <= 1 || opj_has_thread_support() == OPJ_FALSE || opj_codec_set_threads(codec_, threads)) &&
                opj_read_header(stream_, codec_, &image_) && image_ != nullptr &&
                SizeAcceptable(static_cast<int64_t>(image_->x1) - image_->x0,
                               static_cast<int64_t>(image_->y1) - image_->y0) &&
                // OpenJPEG makes room for every component it is told of: only grey, grey and
                // alpha, colour, and colour and alpha are pictures of ours.
                image_->numcomps >= 1 && image_->numcomps <= 4 && errors_ == 0;
    }
    ~Pass()
    {
        if (image_ != nullptr) opj_image_destroy(image_);
        if (codec_ != nullptr) opj_destroy_codec(codec_);
        if (stream_ != nullptr) opj_stream_destroy(stream_);
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    // Whether the header was read as a picture of ours.
    bool Read() const { return read_; }
    const opj_image_t& Image() const { return *image_; }

    // Decodes the area [x0, x1) x [y0, y1) of the reference grid (the whole
    // picture when it is the picture's), without an error.
    bool Decode(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1)
    {
        const bool whole = x0 == image_->x0 && y0 == image_->y0 && x1 == image_->x1 && y1 == image_->y1;
        return read_ &&
               (whole || opj_set_decode_area(codec_, image_, static_cast<OPJ_INT32>(x0), static_cast<OPJ_INT32>(y0),
                                             static_cast<OPJ_INT32>(x1), static_cast<OPJ_INT32>(y1))) &&
               opj_decode(codec_, stream_, image_) && errors_ == 0;
    }

    bool End() { return opj_end_decompress(codec_, stream_) && errors_ == 0; }

    // The tiles across and down, and their size and origin on the reference grid.
    struct Tiling {
        uint32_t across = 0, down = 0, width = 0, height = 0, y0 = 0;
    };
    Tiling Tiles() const
    {
        Tiling t;
        opj_codestream_info_v2_t* info = opj_get_cstr_info(codec_);
        if (info == nullptr) return t;
        t = {info->tw, info->th, info->tdx, info->tdy, info->ty0};
        opj_destroy_cstr_info(&info);
        return t;
    }

private:
    Stream source_;
    opj_stream_t* stream_ = nullptr;
    opj_codec_t* codec_ = nullptr;
    opj_image_t* image_ = nullptr;
    int errors_ = 0;
    bool read_ = false;
};

uint64_t gPartBytes = Jp2DefaultPartBytes;
Jp2Reading gLastReading;

}  // namespace

int Jp2Threads(uint64_t pixels, unsigned cores)
{
    // More threads than this only wait for each other's code-blocks.
    constexpr unsigned MostThreads = 32;
    return pixels < Jp2ThreadedPixels ? 1 : static_cast<int>(std::clamp(cores, 1u, MostThreads));
}

Jp2Reading LastJp2Reading() { return gLastReading; }

uint64_t Jp2PartBytes() { return gPartBytes; }

void SetJp2PartBytes(uint64_t bytes) { gPartBytes = bytes; }

bool DecodeJp2(const uint8_t* data, size_t size, RawImage& out)
{
    gLastReading = {};
    DecodeCost cost;
    if (data == nullptr || size < 12 || !Jp2WithinLimits(data, size, cost) || !WithinBudget(cost)) return false;
    const uint64_t pixels = cost.ours / 4;  // ours are four bytes a pixel
    const int threads = Jp2Threads(pixels, std::thread::hardware_concurrency());
    auto first = std::make_unique<Pass>(data, size, threads);
    if (!first->Read()) return false;
    const opj_image_t& image = first->Image();
    const uint32_t x0 = image.x0, y0 = image.y0, x1 = image.x1, y1 = image.y1;
    const uint32_t width = x1 - x0, height = y1 - y0;
    RawImage result;
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.alpha = image.numcomps == 2 || image.numcomps == 4;
    result.pixels.resize(static_cast<size_t>(width) * height);

    // A tiled picture of more than four parts is decoded a band of whole rows
    // of tiles at a time, each band as large as keeps its samples within the
    // part size (OpenJPEG's four bytes a sample) and decoded in a pass of its
    // own (OpenJPEG decodes the tiles of one area a pass), on every core as a
    // whole picture is. Any other picture is decoded whole: OpenJPEG decodes
    // an area of a picture of one tile on one thread, and an honest
    // photograph of 7999 x 7999 took three times as long in bands of rows as
    // whole, for less than half its peak. A band's first row is one where
    // every component has a row of samples of its own (a component may have a
    // sample every few rows), so that each row of ours takes the sample it
    // takes in the whole picture.
    const uint32_t components = image.numcomps;
    uint64_t sampleRows = 1;  // the rows where every component has a sample are its multiples
    for (uint32_t k = 0; k < components; ++k)
        sampleRows = std::lcm(sampleRows, uint64_t{std::max(image.comps[k].dy, 1u)});
    const uint64_t rowBytes = uint64_t{width} * components * Jp2SampleBytes;
    const Pass::Tiling tiles = first->Tiles();
    const bool tiled = uint64_t{tiles.across} * tiles.down > 1;
    const bool inParts = tiled && rowBytes * height > 4 * gPartBytes && tiles.height != 0 && sampleRows < height &&
                         !Jp2MapsChannels(data, size);
    uint64_t partRows = height;
    if (inParts) {
        partRows = std::max<uint64_t>(1, gPartBytes / (rowBytes * tiles.height)) * tiles.height;
        first.reset();
    }

    bool ok = true;
    int parts = 0;
    std::unique_ptr<Pass> band;
    for (uint32_t top = y0; ok && top < y1; ++parts) {
        uint64_t bottom = 0;
        if (inParts) {
            // Whole rows of tiles, ending where a row of tiles ends on a row of every component's.
            bottom = tiles.y0 + uint64_t{(top - tiles.y0) / tiles.height} * tiles.height + partRows;
            while (bottom < y1 && bottom % sampleRows != 0)
                bottom += tiles.height;
        } else {
            bottom = y1;
        }
        bottom = std::min<uint64_t>(bottom, y1);
        Pass* pass = first.get();
        if (first == nullptr) {
            band.reset();  // the band before is let go first
            band = std::make_unique<Pass>(data, size, threads);
            pass = band.get();
            ok = pass->Read() && pass->Image().x0 == x0 && pass->Image().y0 == y0 && pass->Image().x1 == x1 &&
                 pass->Image().y1 == y1 && pass->Image().numcomps == components;
        }
        ok = ok && pass->Decode(x0, top, x1, static_cast<uint32_t>(bottom)) && Convert(pass->Image(), x0, y0, result);
        top = static_cast<uint32_t>(bottom);
    }
    ok = ok && (first != nullptr ? first->End() : band->End());
    gLastReading = {threads, parts};
    if (!ok) return false;
    out = std::move(result);
    return true;
}

bool EncodeJp2(const RawImage& image, std::vector<uint8_t>& out)
{
    if (!SizeAcceptable(image.width, image.height) ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height)) {
        return false;
    }
    const uint32_t channels = image.alpha ? 4 : 3;
    opj_image_cmptparm_t parts[4];
    std::memset(parts, 0, sizeof parts);
    for (uint32_t k = 0; k < channels; ++k) {
        parts[k].dx = 1;
        parts[k].dy = 1;
        parts[k].w = static_cast<OPJ_UINT32>(image.width);
        parts[k].h = static_cast<OPJ_UINT32>(image.height);
        parts[k].prec = 8;
        parts[k].sgnd = 0;
    }
    opj_image_t* j = opj_image_create(channels, parts, OPJ_CLRSPC_SRGB);
    if (j == nullptr) return false;
    j->x0 = 0;
    j->y0 = 0;
    j->x1 = static_cast<OPJ_UINT32>(image.width);
    j->y1 = static_cast<OPJ_UINT32>(image.height);
    if (image.alpha) j->comps[3].alpha = 1;
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t p = image.pixels[i];
        j->comps[0].data[i] = static_cast<OPJ_INT32>((p >> 16) & 0xFF);
        j->comps[1].data[i] = static_cast<OPJ_INT32>((p >> 8) & 0xFF);
        j->comps[2].data[i] = static_cast<OPJ_INT32>(p & 0xFF);
        if (image.alpha) j->comps[3].data[i] = static_cast<OPJ_INT32>(p >> 24);
    }

    std::vector<uint8_t> bytes;
    Stream target;
    target.bytes = &bytes;
    opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE);
    opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
    bool ok = stream != nullptr && codec != nullptr;
    if (ok) {
        opj_stream_set_user_data(stream, &target, nullptr);
        opj_stream_set_write_function(stream, StreamWrite);
        opj_stream_set_skip_function(stream, StreamSkip);
        opj_stream_set_seek_function(stream, StreamSeek);
        int errors = 0;
        opj_set_error_handler(codec, CountError, &errors);
        opj_set_warning_handler(codec, Silent, nullptr);
        opj_set_info_handler(codec, Silent, nullptr);
        opj_cparameters_t parameters;
        opj_set_default_encoder_parameters(&parameters);  // one layer, reversible: lossless
        parameters.tcp_numlayers = 1;
        parameters.tcp_rates[0] = 0;
        parameters.cp_disto_alloc = 1;
        // Fewer resolution levels than the default for small pictures.
        while (parameters.numresolution > 1 && (image.width < (1 << (parameters.numresolution - 1)) ||
                                                image.height < (1 << (parameters.numresolution - 1)))) {
            --parameters.numresolution;
        }
        ok = opj_setup_encoder(codec, &parameters, j) && opj_start_compress(codec, j, stream) &&
             opj_encode(codec, stream) && opj_end_compress(codec, stream) && errors == 0;
    }
    if (codec != nullptr) opj_destroy_codec(codec);
    if (stream != nullptr) opj_stream_destroy(stream);
    opj_image_destroy(j);
    if (!ok) return false;
    out = std::move(bytes);
    return true;
}

}  // namespace ui::codecs
