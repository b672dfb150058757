// How JPEG 2000 pictures are decoded: large ones on every core, and the
// largest tiled ones a part at a time (bands of whole tiles), each part put
// in its place in our pixels exactly as the whole picture read at once would
// put it.
#include "common/picture_bytes.h"
#include "common/temp_folder.h"
#include "image_measures.h"
#include "ui/colour.h"
#include "ui/images.h"
#include "ui/images/codecs.h"

#include <gtest/gtest.h>
#include <openjpeg.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace picture_bytes;
using ui::codecs::RawImage;

constexpr int A = 921;  // the image number used by these tests

using PartsOf = image_measures::Jp2PartsOf;

// Every pixel differs from its neighbours, in every channel.
RawImage Busy(int width, int height)
{
    RawImage raw;
    raw.width = width;
    raw.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            raw.pixels.push_back(0xFF000000u | static_cast<uint32_t>((x * 7 + y) & 0xFF) << 16 |
                                 static_cast<uint32_t>((y * 5 + x * 3) & 0xFF) << 8 |
                                 static_cast<uint32_t>((x * y + 11) & 0xFF));
    return raw;
}

// How OpenJPEG is to write a test picture.
struct Writing {
    uint32_t tile = 0;        // tiles of this size a side; 0: one tile
    uint32_t origin = 0;      // the picture's top left on the reference grid, and its tiles'
    bool halfChroma = false;  // luma and chroma at half resolution (YCbCr), else RGB
    bool codestream = false;  // a bare codestream rather than a JP2 file
};

// `raw` written by OpenJPEG as `how` says, losslessly.
std::vector<uint8_t> Written(const RawImage& raw, const Writing& how)
{
    const auto w = static_cast<uint32_t>(raw.width), h = static_cast<uint32_t>(raw.height);
    const uint32_t sub = how.halfChroma ? 2 : 1;
    opj_image_cmptparm_t parts[3];
    std::memset(parts, 0, sizeof parts);
    for (uint32_t k = 0; k < 3; ++k) {
        const uint32_t d = k == 0 ? 1 : sub;
        const uint32_t first = (how.origin + d - 1) / d;  // the component's first sample on its grid
        parts[k].dx = parts[k].dy = d;
        parts[k].w = (how.origin + w + d - 1) / d - first;
        parts[k].h = (how.origin + h + d - 1) / d - first;
        parts[k].x0 = parts[k].y0 = first;
        parts[k].prec = 8;
    }
    opj_image_t* j = opj_image_create(3, parts, how.halfChroma ? OPJ_CLRSPC_SYCC : OPJ_CLRSPC_SRGB);
    if (j == nullptr) return {};
    j->x0 = j->y0 = how.origin;
    j->x1 = how.origin + w;
    j->y1 = how.origin + h;
    for (uint32_t k = 0; k < 3; ++k) {
        const opj_image_comp_t& c = j->comps[k];
        for (uint32_t y = 0; y < c.h; ++y) {
            for (uint32_t x = 0; x < c.w; ++x) {
                const uint32_t px = (c.x0 + x) * c.dx - how.origin, py = (c.y0 + y) * c.dy - how.origin;
                const uint32_t p = raw.pixels[size_t{std::min(py, h - 1)} * w + std::min(px, w - 1)];
                c.data[size_t{y} * c.w + x] = static_cast<OPJ_INT32>((p >> (16 - 8 * k)) & 0xFF);
            }
        }
    }
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.tcp_numlayers = 1;
    parameters.tcp_rates[0] = 0;
    parameters.cp_disto_alloc = 1;
    parameters.numresolution = 3;
    parameters.tcp_mct = how.halfChroma ? 0 : 1;
    if (how.tile != 0) {
        parameters.tile_size_on = OPJ_TRUE;
        parameters.cp_tx0 = parameters.cp_ty0 = static_cast<int>(how.origin);
        parameters.cp_tdx = parameters.cp_tdy = static_cast<int>(how.tile);
    }
    const TempFolder folder("jp2-decoding");
    const std::string path = folder / "written";
    opj_codec_t* codec = opj_create_compress(how.codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
    opj_stream_t* stream = opj_stream_create_default_file_stream(path.c_str(), OPJ_FALSE);
    const bool ok = codec != nullptr && stream != nullptr && opj_setup_encoder(codec, &parameters, j) &&
                    opj_start_compress(codec, j, stream) && opj_encode(codec, stream) &&
                    opj_end_compress(codec, stream);
    if (stream != nullptr) opj_stream_destroy(stream);
    if (codec != nullptr) opj_destroy_codec(codec);
    opj_image_destroy(j);
    return ok ? ReadAllBytes(path) : std::vector<uint8_t>{};
}

// The picture `bytes` make, read by the program's decoder, with how it was read.
struct Read {
    bool read = false;
    RawImage pixels;
    ui::codecs::Jp2Reading how;
};

Read Decoded(const std::vector<uint8_t>& bytes)
{
    Read r;
    r.read = ui::codecs::DecodeJp2(bytes.data(), bytes.size(), r.pixels);
    r.how = ui::codecs::LastJp2Reading();
    return r;
}

TEST(Jp2Decoding, LargePicturesAreGivenEveryCoreAndSmallOnesOne)
{
    using ui::codecs::Jp2Threads;
    constexpr uint64_t Large = ui::codecs::Jp2ThreadedPixels;
    EXPECT_EQ(Jp2Threads(Large - 1, 8), 1);
    EXPECT_EQ(Jp2Threads(Large, 8), 8);
    EXPECT_EQ(Jp2Threads(uint64_t{7999} * 7999, 4), 4);
    EXPECT_EQ(Jp2Threads(Large, 1), 1);
    EXPECT_EQ(Jp2Threads(Large, 0), 1);  // a machine that cannot tell its cores
    EXPECT_EQ(Jp2Threads(Large, 256), 32);
}

// A picture of 1024 x 1024 as the program's own encoder writes it is decoded
// on every core the machine has, and read exactly; a small one on one.
TEST(Jp2Decoding, AnHonestLargePictureIsDecodedOnSeveralThreads)
{
    const unsigned cores = std::thread::hardware_concurrency();
    const RawImage large = Busy(1024, 1024);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ui::codecs::EncodeJp2(large, bytes));
    const Read r = Decoded(bytes);
    ASSERT_TRUE(r.read);
    EXPECT_TRUE(r.pixels.pixels == large.pixels);
    EXPECT_EQ(r.how.threads, ui::codecs::Jp2Threads(uint64_t{1024} * 1024, cores));
    if (cores > 1) {
        EXPECT_GT(r.how.threads, 1);
    }
    EXPECT_EQ(r.how.parts, 1);

    ASSERT_TRUE(ui::codecs::EncodeJp2(Busy(100, 90), bytes));
    const Read small = Decoded(bytes);
    ASSERT_TRUE(small.read);
    EXPECT_EQ(small.how.threads, 1);
}

// Tiled pictures read in parts under a small part size are the pictures read
// whole, pixel for pixel: bands of tiles, the picture and its tiles starting
// off the grid's origin, chroma at half resolution. A picture of one tile (a
// JP2 file or a bare codestream) and a JP2 whose header maps channels are
// read whole whatever the part size.
TEST(Jp2Decoding, PicturesReadInPartsAreThePicturesReadWhole)
{
    const RawImage busy = Busy(300, 203);
    const struct {
        std::string name;
        std::vector<uint8_t> bytes;
        int parts;  // when read in parts of 10,000 bytes
    } cases[] = {
            {"one tile", Written(busy, {}), 1},
            {"one tile, a bare codestream", Written(busy, {.codestream = true}), 1},
            {"tiles of 64 from 6, chroma halved", Written(busy, {.tile = 64, .origin = 6, .halfChroma = true}), 4},
            // No row of tiles ends on a row of chroma samples.
            {"tiles of 64 from 7, chroma halved", Written(busy, {.tile = 64, .origin = 7, .halfChroma = true}), 1},
            {"tiles of 64", Written(busy, {.tile = 64}), 4},
            {"one tile from 5, chroma halved", Written(busy, {.origin = 5, .halfChroma = true}), 1},
            {"tiles of 64 from 5, a bare codestream", Written(busy, {.tile = 64, .origin = 5, .codestream = true}), 4},
            {"a palette", Jp2File(Codestream{.width = 300, .height = 203, .levels = 2}.Bytes(), 300, 203, 1, 3), 1},
    };
    for (const auto& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        const Read whole = Decoded(c.bytes);
        ASSERT_TRUE(whole.read) << c.name;
        EXPECT_EQ(whole.how.parts, 1) << c.name;
        const PartsOf small(10000);
        const Read inParts = Decoded(c.bytes);
        ASSERT_TRUE(inParts.read) << c.name;
        EXPECT_EQ(inParts.how.parts, c.parts) << c.name;
        EXPECT_EQ(inParts.pixels.width, 300) << c.name;
        EXPECT_EQ(inParts.pixels.height, 203) << c.name;
        EXPECT_EQ(inParts.pixels.alpha, whole.pixels.alpha) << c.name;
        EXPECT_TRUE(inParts.pixels.pixels == whole.pixels.pixels) << c.name;
    }
    // Written losslessly in RGB: the very pixels written.
    EXPECT_TRUE(Decoded(cases[0].bytes).pixels.pixels == busy.pixels);
}

// A file cut short is refused in parts as it is whole, and leaves the image
// number as it was.
TEST(Jp2Decoding, AFileCutShortIsRefusedInParts)
{
    const PartsOf small(10000);
    for (const Writing& how : {Writing{}, Writing{.tile = 64}}) {
        std::vector<uint8_t> bytes = Written(Busy(300, 203), how);
        ASSERT_FALSE(bytes.empty());
        bytes.resize(bytes.size() * 3 / 4);
        ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, ui::Rgb(1, 2, 3)));
        EXPECT_FALSE(ui::DecodeImage(A, bytes)) << how.tile;
        EXPECT_EQ(ui::ImageWidth(A), 3);
        ui::FreeImage(A);
    }
}

}  // namespace
