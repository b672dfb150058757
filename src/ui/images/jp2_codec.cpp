// JPEG 2000 through OpenJPEG, reading both the JP2 file format and a bare
// codestream, from and to memory. OpenJPEG reports through per-codec
// handlers; ours count the errors and silence the rest.
#include "ui/images/codecs.h"

#include <openjpeg.h>
#include <algorithm>
#include <array>
#include <cstring>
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

bool Convert(const opj_image_t& j, RawImage& out)
{
    const uint32_t width = j.x1 - j.x0;
    const uint32_t height = j.y1 - j.y0;
    if (j.x1 <= j.x0 || j.y1 <= j.y0 || !SizeAcceptable(width, height)) return false;
    const uint32_t n = j.numcomps;
    if (n < 1 || n > 4) return false;
    for (uint32_t k = 0; k < n; ++k) {
        if (j.comps[k].data == nullptr || j.comps[k].prec < 1 || j.comps[k].prec > 31) return false;
    }
    const bool colour = n >= 3;
    const bool alpha = n == 2 || n == 4;
    const bool ycc = colour && j.color_space == OPJ_CLRSPC_SYCC;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.alpha = alpha;
    out.pixels.resize(static_cast<size_t>(width) * height);
    std::vector<Plane> planes;
    for (uint32_t k = 0; k < n; ++k)
        planes.emplace_back(j.comps[k], j.x0, j.y0, width, height);
    std::array<const OPJ_INT32*, 4> rows{};
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t k = 0; k < n; ++k)
            rows[k] = planes[k].Row(y);
        uint32_t* target = out.pixels.data() + static_cast<size_t>(y) * width;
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

}  // namespace

bool DecodeJp2(const uint8_t* data, size_t size, RawImage& out)
{
    DecodeCost cost;
    if (data == nullptr || size < 12 || !Jp2WithinLimits(data, size, cost) || !WithinBudget(cost)) return false;
    const bool codestream = data[0] == 0xFF && data[1] == 0x4F;
    Stream source;
    source.data = data;
    source.size = size;

    opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
    if (stream == nullptr) return false;
    opj_stream_set_user_data(stream, &source, nullptr);
    opj_stream_set_user_data_length(stream, size);
    opj_stream_set_read_function(stream, StreamRead);
    opj_stream_set_skip_function(stream, StreamSkip);
    opj_stream_set_seek_function(stream, StreamSeek);

    opj_codec_t* codec = opj_create_decompress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
    if (codec == nullptr) {
        opj_stream_destroy(stream);
        return false;
    }
    int errors = 0;
    opj_set_error_handler(codec, CountError, &errors);
    opj_set_warning_handler(codec, Silent, nullptr);
    opj_set_info_handler(codec, Silent, nullptr);

    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    opj_image_t* image = nullptr;
    RawImage result;
    // Strict: a codestream cut short is an error, not a picture grey where its data ended.
    bool ok =
            opj_setup_decoder(codec, &parameters) && opj_decoder_set_strict_mode(codec, OPJ_TRUE) &&
            opj_read_header(stream, codec, &image) && image != nullptr &&
            SizeAcceptable(static_cast<int64_t>(image->x1) - image->x0, static_cast<int64_t>(image->y1) - image->y0) &&
            // OpenJPEG makes room for every component it is told of: only grey, grey and
            // alpha, colour, and colour and alpha are pictures of ours.
            image->numcomps >= 1 && image->numcomps <= 4 && opj_decode(codec, stream, image) &&
            opj_end_decompress(codec, stream) && errors == 0;
    if (ok) ok = Convert(*image, result);
    if (image != nullptr) opj_image_destroy(image);
    opj_destroy_codec(codec);
    opj_stream_destroy(stream);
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
