// Pictures that lie: files cut short in ways the decoders would paper over, and
// small files that claim huge sizes. Each one is refused, leaves the number as
// it was, and costs no more memory than a picture of its real size.
#include "common/picture_bytes.h"
#include "common/temp_folder.h"
#include "image_measures.h"
#include "ui/files.h"
#include "ui/images.h"
#include "ui/images/codecs.h"
#include "ui/test_seams.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

using namespace picture_bytes;
using namespace image_measures;
using ui::Rgb;
using ui::Rgba;

// Image number 910 is the one each test decodes into; A + 1 serves only as a scratch image for
// writing a BMP, and it is freed straight after saving.
constexpr int A = 910;  // image numbers used by these tests

// Each test starts with image A as a 3 x 4 picture of colour (1, 2, 3) and frees it afterwards, so
// a refused decode shows as that picture surviving unchanged.
class ServicesImageLimits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3))); }
    void TearDown() override { ui::FreeImage(A); }

    // Checks that decoding fails and that A keeps width 3 and its opaque (1, 2, 3) pixel at the
    // origin, i.e. a refused decode neither resizes nor repaints the target. A test that has
    // decoded something into A must recreate A before calling this.
    void ExpectRefused(const std::string& what, const std::vector<uint8_t>& bytes)
    {
        EXPECT_FALSE(ui::DecodeImage(A, bytes)) << what;
        EXPECT_EQ(ui::ImageWidth(A), 3) << what;
        EXPECT_EQ(ui::ImagePixel(A, 0, 0), Rgba(1, 2, 3, 255)) << what;
    }
};

// Reads from the images folder under the test data directory given by QUIZMORA_FIXTURES; a failed
// read is recorded as a non-fatal failure and the function still returns whatever it holds,
// possibly nothing.
std::vector<uint8_t> Fixture(const std::string& name)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ui::ReadWholeFile(std::string(QUIZMORA_FIXTURES) + "/images/" + name, bytes)) << name;
    return bytes;
}

// The generator is seeded with 42 on every call, so one size always gives the same pixels; each
// pixel is opaque (top byte 0xFF) with 24 random colour bits, which keeps the encoded files from
// shrinking much.
ui::codecs::RawImage Noise(int width, int height)
{
    ui::codecs::RawImage raw;
    raw.width = width;
    raw.height = height;
    std::mt19937 random(42);
    for (int i = 0; i < width * height; ++i)
        raw.pixels.push_back(0xFF000000u | (random() & 0xFFFFFFu));
    return raw;
}

// Offset of the first JPEG marker `code` (0xFFxx) after the start marker.
size_t FindMarker(const std::vector<uint8_t>& b, uint8_t code)
{
    // Walks segment by segment from just after the two-byte start marker: each segment's
    // big-endian length at i + 2 counts its own two bytes, so the next marker lies 2 + length
    // further on. The walk stops at a byte that is not 0xFF or when fewer than four bytes remain,
    // and then records a non-fatal failure and returns 0.
    size_t i = 2;
    while (i + 4 <= b.size() && b[i] == 0xFF) {
        if (b[i + 1] == code) return i;
        i += 2 + ((b[i + 2] << 8) | b[i + 3]);
    }
    ADD_FAILURE() << "no marker " << int{code};
    return 0;
}

// A JPEG that says it is width x height; its frame header is of kind `frame` (0xC0 plain, 0xC2 progressive).
std::vector<uint8_t> JpegClaiming(std::vector<uint8_t> b, uint8_t frame, uint32_t width, uint32_t height)
{
    // In a frame header the marker and length take four bytes and the sample precision one, so the
    // 16-bit big-endian height sits at offset 5 and the width at 7.
    const size_t sof = FindMarker(b, frame);
    Put16Big(b, sof + 5, height);
    Put16Big(b, sof + 7, width);
    return b;
}

std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> b;
    EXPECT_TRUE(ui::codecs::EncodePng(Noise(64, 64), b));
    // Offset 16 is past the 8-byte signature and the header chunk's 4-byte length and 4-byte type,
    // with height following at 20; the checksum covers bytes 12 to 28, the type and the chunk's 13
    // data bytes, and is stored at 29.
    Put32Big(b, 16, width);
    Put32Big(b, 20, height);
    Put32Big(b, 29, Crc32(b.data() + 12, 17));  // the header chunk's checksum, made right again
    return b;
}

std::vector<uint8_t> TargaClaiming(uint32_t width, uint32_t height, bool runLength)
{
    // Only an 18-byte header and four bytes after it, far too few for the claimed pixels: image
    // type 10 when runLength is set and 2 otherwise, width and height each stored low byte first
    // in bytes 12 to 15, and 24 bits a pixel.
    return {0,
            0,
            static_cast<uint8_t>(runLength ? 10 : 2),
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            static_cast<uint8_t>(width),
            static_cast<uint8_t>(width >> 8),
            static_cast<uint8_t>(height),
            static_cast<uint8_t>(height >> 8),
            24,
            0,
            0xFF,
            1,
            2,
            3};
}

// A baseline JPEG turned arithmetic-coded (no floor of bytes per block) that says it is width x height.
std::vector<uint8_t> ArithmeticJpegClaiming(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> b;
    // Encoded at 64 x 64 and then resized in the header only. The frame marker is looked up again
    // after the resize because it is still 0xC0 at that point; rewriting its second byte keeps the
    // frame header's layout intact.
    EXPECT_TRUE(ui::codecs::EncodeJpeg(Noise(64, 64), 90, b));
    b = JpegClaiming(b, 0xC0, width, height);
    b[FindMarker(b, 0xC0) + 1] = 0xC9;
    return b;
}

// A TIFF of 64 x 64 pixels in LZW strips whose header says width x height,
// its strips spread over the new height.
std::vector<uint8_t> TiffClaiming(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> b;
    EXPECT_TRUE(ui::codecs::EncodeTiff(Noise(64, 64), b));
    EXPECT_EQ(b[0], 'I');  // written in the machine's (little-endian) order
    // Reads an unsigned little-endian value of `bytes` bytes at `at`, folding in from the last
    // (most significant) byte; the check on the first byte above makes that byte order hold.
    const auto get = [&](size_t at, int bytes) {
        uint32_t v = 0;
        for (int k = bytes - 1; k >= 0; --k)
            v = (v << 8) | b[at + static_cast<size_t>(k)];
        return v;
    };
    // The first directory's offset is the 32-bit value at byte 4; after its 2-byte entry count,
    // each entry is 12 bytes: tag, type, count, then the value at offset 8.
    const size_t directory = get(4, 4);
    uint32_t strips = 1;
    // The count field of the StripOffsets entry (tag 273) gives the number of strips; strips stays
    // 1 if that tag is absent.
    for (uint32_t k = 0; k < get(directory, 2); ++k) {
        if (get(directory + 2 + 12 * k, 2) == 273) strips = get(directory + 2 + 12 * k + 4, 4);
    }
    for (uint32_t k = 0; k < get(directory, 2); ++k) {
        const size_t entry = directory + 2 + 12 * k;
        const uint32_t tag = get(entry, 2);
        // Tag 256 gets the new width, 257 the new height, and 278 (rows per strip) the new height
        // shared over the strips, rounded up: with 8 strips, 8000 gives 1000 rows a strip and 7999
        // also 1000. The value computed for any other tag is discarded by the next line.
        const uint32_t value = tag == 256 ? width : tag == 257 ? height : (height + strips - 1) / strips;
        if (tag != 256 && tag != 257 && tag != 278) continue;
        // A value of type 3 is a 16-bit short and is written as two bytes, any other type as four,
        // low byte first, into the entry's value field.
        for (int byte = 0; byte < (get(entry + 2, 2) == 3 ? 2 : 4); ++byte)
            b[entry + 8 + static_cast<size_t>(byte)] = static_cast<uint8_t>(value >> (8 * byte));
    }
    return b;
}

// The progressive fixture (ten scans) with its last scan repeated up to `scans` scans.
std::vector<uint8_t> JpegWithScans(int scans)
{
    std::vector<uint8_t> b = Fixture("progressive.jpg");
    size_t last = 0;
    int found = 0;
    // Counts every 0xFF 0xDA pair and remembers the last one. Inside scan data a 0xFF byte is
    // followed by a stuffed zero or a restart code, so each pair found is a scan marker.
    for (size_t i = 0; i + 1 < b.size(); ++i) {
        if (b[i] == 0xFF && b[i + 1] == 0xDA) {
            last = i;
            ++found;
        }
    }
    EXPECT_EQ(found, 10);
    // The copied scan runs from its marker to just before the final two bytes, the end marker, and
    // each copy goes in before that marker; for 10 scans or fewer nothing is added.
    const std::vector<uint8_t> scan(b.begin() + static_cast<long>(last), b.end() - 2);
    for (int k = found; k < scans; ++k)
        b.insert(b.end() - 2, scan.begin(), scan.end());
    return b;
}

// A 64 x 64 PNG with `count` compressed text chunks that would each inflate to `bytes` bytes.
std::vector<uint8_t> PngWithTexts(int count, int bytes)
{
    std::vector<uint8_t> b;
    EXPECT_TRUE(ui::codecs::EncodePng(Noise(64, 64), b));
    const QByteArray packed = qCompress(QByteArray(bytes, ' '), 9).mid(4);  // Qt puts the length first
    std::vector<uint8_t> chunk;
    // The chunk's length counts its data only: the 7 letters of the keyword, its terminating zero
    // and the method byte make 9, followed by the deflated text.
    Append32Big(chunk, static_cast<uint32_t>(9 + packed.size()));
    for (char c : std::string("zTXtComment"))
        chunk.push_back(static_cast<uint8_t>(c));
    chunk.insert(chunk.end(), {0, 0});  // end of the keyword, deflate
    chunk.insert(chunk.end(), packed.begin(), packed.end());
    // The checksum covers the chunk's type and data, skipping the four-byte length at its start.
    Append32Big(chunk, Crc32(chunk.data() + 4, chunk.size() - 4));
    // Inserting every copy at the same offset stacks count identical chunks in front of what
    // followed the header; 33 is the 8-byte signature plus a header chunk of 4 + 4 + 13 + 4 bytes.
    for (int k = 0; k < count; ++k)
        b.insert(b.begin() + 33, chunk.begin(), chunk.end());  // after the header chunk
    return b;
}

// A plain 24-bit TGA of noise, stored from the top row.
std::vector<uint8_t> NoiseTarga(int width, int height)
{
    // An uncompressed header of type 2, then width and height low byte first, 24 bits a pixel and
    // a descriptor of 0x20. The pixel data is width x height x 3 bytes from a generator seeded
    // with 7, so equal sizes give equal files.
    std::vector<uint8_t> b = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    b.insert(b.end(), {static_cast<uint8_t>(width), static_cast<uint8_t>(width >> 8), static_cast<uint8_t>(height),
                       static_cast<uint8_t>(height >> 8), 24, 0x20});
    std::mt19937 random(7);
    for (int i = 0; i < width * height * 3; ++i)
        b.push_back(static_cast<uint8_t>(random()));
    return b;
}

// A PNG of width x height black pixels of one bit, its rows deflated.
std::vector<uint8_t> BlackPng(uint32_t width, uint32_t height)
{
    // Each row of one-bit samples takes (width + 7) / 8 bytes plus a leading filter byte, and all
    // zeros means no filtering and black samples. For 7999 that is 1001 bytes a row, 8,006,999
    // bytes before deflating, computed in qsizetype.
    const QByteArray rows(static_cast<qsizetype>((width + 7) / 8 + 1) * height, '\0');
    const QByteArray packed = qCompress(rows, 9).mid(4);  // Qt puts the length first
    return GreyPng(width, height, 1, {packed.begin(), packed.end()});
}

// A blank JPEG 2000 picture of four components, side x side, in as few
// bytes as carry its samples, and `spare` more.
std::vector<uint8_t> CarriedCodestream(uint32_t side, int spare = 0)
{
    // The samples, side x side x 4, less FreeBytes, are divided by how many each file byte may
    // carry and rounded up to give least. For side 1024 the samples come to 4,194,304. spare,
    // which may be negative, moves the size off that minimum.
    const uint64_t owed = uint64_t{side} * side * 4 - ui::codecs::FreeBytes;
    const uint64_t perByte = ui::codecs::MaxBytesPerByte / ui::codecs::Jp2SampleBytes;
    const uint64_t least = (owed + perByte - 1) / perByte;
    return Codestream{.width = side,
                      .height = side,
                      .components = 4,
                      .levels = 5,
                      .size = static_cast<size_t>(static_cast<int64_t>(least) + spare)}
            .Bytes();
}

TEST_F(ServicesImageLimits, HugeSizesInTinyFilesAreRefusedWithoutTakingTheMemory)
{
    // Each case rewrites only the header of a small real file, so its claimed size far outstrips
    // its bytes; 8000 a side is one past the 7999 that the largest-picture tests read.
    std::vector<uint8_t> baseline;
    ASSERT_TRUE(ui::codecs::EncodeJpeg(Noise(64, 64), 90, baseline));
    const std::vector<uint8_t> progressive = Fixture("progressive.jpg");
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
            {"JPEG of 8000 x 8000", JpegClaiming(baseline, 0xC0, 8000, 8000)},
            // Past the size limit: refused before libjpeg makes room for every block.
            {"progressive JPEG of 60000 x 60000", JpegClaiming(progressive, 0xC2, 60000, 60000)},
            {"progressive JPEG of 8000 x 8000", JpegClaiming(progressive, 0xC2, 8000, 8000)},
            {"PNG of 8000 x 8000", PngClaiming(8000, 8000)},
            {"JPEG 2000 with 300 components", Codestream{.width = 4000, .height = 4000, .components = 300}.Bytes()},
            {"TGA of 8000 x 8000", TargaClaiming(8000, 8000, false)},
            {"run-length TGA of 8000 x 8000", TargaClaiming(8000, 8000, true)},
            {"arithmetic-coded JPEG of 8000 x 8000", ArithmeticJpegClaiming(8000, 8000)},
            {"TIFF of 8000 x 8000", TiffClaiming(8000, 8000)},
            {"blank JPEG 2000 of 7999 x 7999",
             Codestream{.width = 7999, .height = 7999, .components = 4, .levels = 5}.Bytes()},
            {"JPEG 2000 of 74499 x 2 in tiles of 3 x 2", TinyTiles()},
            {"JPEG 2000 of 2048 x 2048 in precincts of 2 x 2", Codestream{.width = 2048,
                                                                          .height = 2048,
                                                                          .components = 3,
                                                                          .levels = 5,
                                                                          .precincts = std::vector<uint8_t>(6, 0x11),
                                                                          .packets = false}
                                                                       .Bytes()},
    };
    for (const auto& c : cases) {
        // decoded starts true, so a case passes as refused only if the measuring helper reports it
        // so.
        bool decoded = true;
        // A negative growth is taken to mean the peak could not be measured, and it skips the rest
        // of the test.
        const long growth = PeakGrowthMb(A, c.bytes, decoded);
        if (growth < 0) GTEST_SKIP() << "the peak memory of a process cannot be reset here";
        EXPECT_FALSE(decoded) << c.name;
        EXPECT_LT(growth, 64) << c.name;
        // A is not recreated between cases. Each case is expected to be refused, so A should keep
        // its 3-wide picture throughout.
        EXPECT_EQ(ui::ImageWidth(A), 3) << c.name;
    }
}

// Small files that name large pictures, each valid for its library, read
// under a budget of 64 MB: each is refused, or read within the budget.
TEST_F(ServicesImageLimits, SmallFilesNamingLargePicturesAreRefusedOrReadWithinTheBudget)
{
    constexpr long BudgetMb = 64;
    // The budget is 64 << 20 = 67,108,864 bytes, and this BudgetOf lives to the end of the test,
    // covering every case; growth is measured in KB against 64 << 10 = 65,536.
    const BudgetOf budget(uint64_t{BudgetMb} << 20);
    enum Expect { Refused, Decoded };
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        Expect expect;
    };
    std::vector<Case> cases;
    // Each costly picture is expected to be refused; its bytes are moved out of the temporary
    // list.
    for (NamedPicture& picture : CostlyPictures())
        cases.push_back({picture.name, std::move(picture.bytes), Refused});
    using Scan = Jpeg::Scan;
    // With luminance sampled 2 x 2 and each chroma component 1 x 1, a chroma plane of a 2048-wide
    // picture is 1024 x 1024, 128 x 128 blocks of 8 x 8. The blue keep below is 2047, one under a
    // byte for every eight of those 16,384 blocks.
    const std::vector<Jpeg::Component> sampled = {{2, 2}, {1, 1}, {1, 1}};
    const Scan lumaDc{.components = {0}, .se = 0}, blueDc{.components = {1}, .se = 0},
            redDc{.components = {2}, .se = 0};
    const std::vector<Case> more = {
            // libjpeg passes over every block in every scan: too many blocks for the bytes.
            {"100 scans of 2048 x 2048", GreyScans(2048, ui::codecs::JpegMaxScans).Bytes(), Refused},
            {"100 scans of 256 x 256", GreyScans(256, ui::codecs::JpegMaxScans).Bytes(), Decoded},
            {"DC scans of each component of 2048 x 2048",
             Jpeg{.width = 2048,
                  .height = 2048,
                  .progressive = true,
                  .components = sampled,
                  .scans = {lumaDc, blueDc, redDc}}
                     .Bytes(),
             Decoded},
            {"one DC scan of all components",
             Jpeg{.width = 2048,
                  .height = 2048,
                  .progressive = true,
                  .components = sampled,
                  .scans = {{.components = {0, 1, 2}, .se = 0}}}
                     .Bytes(),
             Decoded},
            {"a sequential scan for each component",
             Jpeg{.width = 2048,
                  .height = 2048,
                  .components = sampled,
                  .scans = {{.components = {0}}, {.components = {1}}, {.components = {2}}}}
                     .Bytes(),
             Decoded},
            {"DC scans of the luminance alone",
             Jpeg{.width = 2048, .height = 2048, .progressive = true, .components = sampled, .scans = {lumaDc, lumaDc}}
                     .Bytes(),
             Refused},
            {"every scan of 7999 x 7999 whole, past the budget",
             Jpeg{.width = 7999,
                  .height = 7999,
                  .progressive = true,
                  .components = sampled,
                  .scans = {lumaDc, blueDc, redDc}}
                     .Bytes(),
             Refused},
            {"the DC scan of blue a byte short",
             Jpeg{.width = 2048,
                  .height = 2048,
                  .progressive = true,
                  .components = sampled,
                  .scans = {lumaDc, {.components = {1}, .se = 0, .keep = 128 * 128 / 8 - 1}, redDc}}
                     .Bytes(),
             Refused},
            {"four-component JPEG 2000 of 1024 x 1024", CarriedCodestream(1024), Decoded},
            {"the same a byte short of its samples", CarriedCodestream(1024, -1), Refused},
            {"PNG of 7999 x 7999", PngClaiming(7999, 7999), Refused},
            {"run-length TGA of 7999 x 7999", TargaClaiming(7999, 7999, true), Refused},
            {"TIFF of 7999 x 7999", TiffClaiming(7999, 7999), Refused},
            {"arithmetic-coded JPEG of 7999 x 7999", ArithmeticJpegClaiming(7999, 7999), Refused},
            {"baseline JPEG of 7999 x 7999",
             Jpeg{.width = 7999,
                  .height = 7999,
                  .components = sampled,
                  .scans = {{.components = {0, 1, 2}, .keep = 200}}}
                     .Bytes(),
             Refused},
    };
    cases.insert(cases.end(), more.begin(), more.end());
    for (const Case& c : cases) {
        // A is recreated for every case because Decoded cases replace its picture; only Refused
        // cases are checked to have left it at width 3.
        ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
        bool decoded = false;
        const long growth = PeakGrowthKb(A, c.bytes, decoded);
        if (growth < 0) GTEST_SKIP() << "the peak memory of a process cannot be reset here";
        EXPECT_EQ(decoded, c.expect == Decoded) << c.name << ", " << c.bytes.size() << " bytes";
        EXPECT_LE(growth, BudgetMb << 10) << c.name;
        if (c.expect == Refused) {
            EXPECT_EQ(ui::ImageWidth(A), 3) << c.name;
        }
    }
}

// What each reader says a picture will cost, from its header, is what
// reading it holds at most: a budget of that much reads it, a byte less
// refuses it. One case a reader, each making its picture of noise.
std::vector<uint8_t> Encoded(bool (*encode)(const ui::codecs::RawImage&, std::vector<uint8_t>&), int side)
{
    // Encodes side x side noise with the given encoder; a failed encode is recorded as a non-fatal
    // failure and whatever bytes were written are returned.
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(encode(Noise(side, side), bytes));
    return bytes;
}

struct CostedPicture {
    const char* name;  // the case's name
    // A plain function pointer, to which each captureless lambda below converts, so the table
    // stays constant and each picture is built only when its test runs.
    std::vector<uint8_t> (*bytes)();
};

// One real encoding a reader: noise of 2048 a side for most and 1024 for JPEG 2000. The
// progressive JPEG has a DC scan of all components and then one AC scan, coefficients 1 to 63, of
// the luminance.
const CostedPicture kCostedPictures[] = {
        {"BaselineJpeg",
         [] {
             std::vector<uint8_t> bytes;
             EXPECT_TRUE(ui::codecs::EncodeJpeg(Noise(2048, 2048), 90, bytes));
             return bytes;
         }},
        {"ProgressiveJpeg",
         [] {
             return Jpeg{.width = 2048,
                         .height = 2048,
                         .progressive = true,
                         .components = {{2, 2}, {1, 1}, {1, 1}},
                         .scans = {{.components = {0, 1, 2}, .se = 0}, {.components = {0}, .ss = 1, .se = 63}}}
                     .Bytes();
         }},
        {"Png", [] { return Encoded(ui::codecs::EncodePng, 2048); }},
        {"Tiff", [] { return Encoded(ui::codecs::EncodeTiff, 2048); }},
        {"Jpeg2000", [] { return Encoded(ui::codecs::EncodeJp2, 1024); }},
        {"Tga", [] { return NoiseTarga(2048, 2048); }},
};

class EachReaderHoldsNoMoreThanItsHeaderSays : public ServicesImageLimits,
                                               public ::testing::WithParamInterface<CostedPicture> {};

TEST_P(EachReaderHoldsNoMoreThanItsHeaderSays, ItsPicture)
{
    const std::vector<uint8_t> bytes = GetParam().bytes();
    // HeadOf gives the size and cost predicted from the header alone, before any decoding.
    const ui::codecs::PictureHead head = HeadOf(bytes);
    {
        // One byte under the predicted total must refuse the picture; the inner scope ends this
        // BudgetOf before the exact one below is made.
        const BudgetOf budget(head.cost.Total() - 1);
        ExpectRefused(GetParam().name, bytes);
    }
    constexpr long SlackKb = 512;  // the allocator's own pages
    // With exactly the predicted total the picture must decode at its header's width, and the peak
    // growth in KB may exceed the total shifted down by 10 bits only by SlackKb.
    const BudgetOf budget(head.cost.Total());
    bool decoded = false;
    const long growth = PeakGrowthKb(A, bytes, decoded);
    if (growth < 0) GTEST_SKIP() << "the peak memory of a process cannot be reset here";
    EXPECT_TRUE(decoded);
    EXPECT_EQ(ui::ImageWidth(A), head.width);
    EXPECT_LE(growth, static_cast<long>(head.cost.Total() >> 10) + SlackKb);
}

// The generator makes each entry's name the test's suffix, so these names must stay made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Costs, EachReaderHoldsNoMoreThanItsHeaderSays, ::testing::ValuesIn(kCostedPictures),
                         [](const ::testing::TestParamInfo<CostedPicture>& info) { return info.param.name; });

// Pictures of 7999 a side are read under the budget every reader keeps to,
// pixel for pixel, one case a reader: a progressive JPEG in three scans whose
// every coefficient is 0 (every sample the middle grey) and a black PNG.
struct LargestPicture {
    const char* name;  // the case's name
    std::vector<uint8_t> (*bytes)();
    // The opaque pixel value that every checked point must have.
    uint32_t colour;
};

const LargestPicture kLargestPictures[] = {
        {"ProgressiveJpeg",
         [] {
             return Jpeg{.width = 7999,
                         .height = 7999,
                         .progressive = true,
                         .components = {{2, 2}, {1, 1}, {1, 1}},
                         .scans = {{.components = {0}, .se = 0},
                                   {.components = {1}, .se = 0},
                                   {.components = {2}, .se = 0}}}
                     .Bytes();
         },
         Rgba(128, 128, 128, 255)},
        {"Png", [] { return BlackPng(7999, 7999); }, Rgba(0, 0, 0, 255)},
};

class PicturesOfTheLargestAcceptedSize : public ServicesImageLimits,
                                         public ::testing::WithParamInterface<LargestPicture> {};

TEST_P(PicturesOfTheLargestAcceptedSize, AreReadExactly)
{
    ASSERT_TRUE(ui::DecodeImage(A, GetParam().bytes()));
    EXPECT_EQ(ui::ImageWidth(A), 7999);
    EXPECT_EQ(ui::ImageHeight(A), 7999);
    // Three corners, a point near the top edge and one on the bottom row near the left edge,
    // enough to show every row and column was filled.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{7998, 7998}, std::pair{4000, 17}, std::pair{17, 7998}, std::pair{7998, 0}})
        EXPECT_EQ(ui::ImagePixel(A, x, y), GetParam().colour) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Readers, PicturesOfTheLargestAcceptedSize, ::testing::ValuesIn(kLargestPictures),
                         [](const ::testing::TestParamInfo<LargestPicture>& info) { return info.param.name; });

// The costliest honest picture of 7999 a side fits the budget, and the same
// of 8192 a side does not.
TEST_F(ServicesImageLimits, TheCostliestHonestPictureOfTheLargestSizeFitsTheBudget)
{
    // The samples come to 7999 x 7999 x 4 = 255,936,004 for the first and 8192 x 8192 x 4 =
    // 268,435,456 for the second, each carried in the fewest bytes allowed.
    EXPECT_TRUE(ui::codecs::WithinBudget(HeadOf(CarriedCodestream(7999)).cost));
    EXPECT_FALSE(ui::codecs::WithinBudget(HeadOf(CarriedCodestream(8192)).cost));
}

// The size of a picture comes from its header, however large the picture
// and whatever follows the header, and nothing is decoded for it.
TEST_F(ServicesImageLimits, HeadersGiveTheSizeOfPicturesOfAnySize)
{
    // A real 30 x 20 BMP is saved so its headers are valid; its first 60 bytes are kept and the
    // width and height then rewritten.
    TempFolder dir{"services"};
    ASSERT_TRUE(ui::CreateImage(A + 1, 30, 20, 24, Rgb(90, 80, 70)));
    ASSERT_TRUE(ui::SaveImage(A + 1, dir / "p.bmp", ui::ImageFormat::Bmp));
    ui::FreeImage(A + 1);
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(ui::ReadWholeFile(dir / "p.bmp", bmp));
    bmp.resize(60);                 // the headers, and a few pixels
    // Put32Big writes 0x28, 0x23, 0, 0, which read little-endian is 0x2328 = 9000; likewise 0x10,
    // 0, 0, 0 reads as 16.
    Put32Big(bmp, 18, 0x28230000);  // 9000 wide, little-endian
    Put32Big(bmp, 22, 0x10000000);  // 16 high
    QByteArray icon;
    QBuffer iconBuffer(&icon);
    iconBuffer.open(QIODevice::WriteOnly);
    QImage iconImage(48, 32, QImage::Format_ARGB32);
    iconImage.fill(qRgba(10, 200, 30, 255));
    // The icon is written in memory through Qt's "ico" writer, so its header is the writer's own.
    ASSERT_TRUE(QImageWriter(&iconBuffer, "ico").write(iconImage));
    const std::string text = "a note, not a picture";
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int64_t width;  // 0: no size
        int64_t height;
    } cases[] = {
            {"JPEG", Jpeg{.width = 65000, .height = 3, .scans = {{.components = {0}, .keep = 4}}}.Bytes(), 65000, 3},
            {"PNG past libpng's own limit", GreyPng(3000000, 2, 8, {1, 2, 3}), 3000000, 2},
            {"TIFF", TiffClaiming(20000, 20000), 20000, 20000},
            {"JPEG 2000 codestream", Codestream{.width = 70000, .height = 9, .packets = false}.Bytes(), 70000, 9},
            {"JP2", Jp2File(Codestream{.width = 9000, .height = 8, .packets = false}.Bytes(), 9000, 8, 1), 9000, 8},
            {"TGA", TargaClaiming(65535, 65535, false), 65535, 65535},
            {"BMP", bmp, 9000, 16},
            {"icon", {icon.begin(), icon.end()}, 48, 32},
            {"text", {text.begin(), text.end()}, 0, 0},
            {"PNG whose header's checksum is wrong",
             [] {
                 std::vector<uint8_t> b = GreyPng(10, 10, 8, {});
                 b[29] ^= 1;
                 return b;
             }(),
             0, 0},
            {"JPEG without its frame", {0xFF, 0xD8, 0xFF, 0xD9}, 0, 0},
    };
    // The count of decoded pictures must not change across all cases, which shows that reading a
    // size from a header never runs a decoder.
    const size_t decodedBefore = ui::PicturesDecoded();
    for (const auto& c : cases) {
        // Both start at -1 and are compared only for cases that expect a size, where a true result
        // must have set them.
        int64_t width = -1, height = -1;
        EXPECT_EQ(ui::ImageSizeFromHeader(c.bytes, width, height), c.width != 0) << c.name;
        if (c.width != 0) {
            EXPECT_EQ(width, c.width) << c.name;
            EXPECT_EQ(height, c.height) << c.name;
        }
    }
    EXPECT_EQ(ui::PicturesDecoded(), decodedBefore);
}

TEST_F(ServicesImageLimits, ProgressiveJpegDecodes)
{
    ASSERT_TRUE(ui::DecodeImage(A, Fixture("progressive.jpg")));
    EXPECT_EQ(ui::ImageWidth(A), 32);
    EXPECT_EQ(ui::ImageHeight(A), 16);
    // One sample on each side of the middle row: the left is expected mostly red with little blue
    // and the right the reverse, each within 8 for lossy coding.
    const uint32_t left = ui::ImagePixel(A, 4, 8);
    const uint32_t right = ui::ImagePixel(A, 27, 8);
    EXPECT_NEAR(ui::Red(left), 200, 8);
    EXPECT_NEAR(ui::Blue(left), 40, 8);
    EXPECT_NEAR(ui::Red(right), 10, 8);
    EXPECT_NEAR(ui::Blue(right), 230, 8);
}

TEST_F(ServicesImageLimits, JpegWhoseScanStopsEarlyIsRefused)
{
    std::vector<uint8_t> good;
    ASSERT_TRUE(ui::codecs::EncodeJpeg(Noise(64, 64), 90, good));
    // Decoding the intact file first shows it is readable, and A is then reset so the later
    // refusal can be told apart.
    ASSERT_TRUE(ui::DecodeImage(A, good));
    ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
    // The scan's data cut in half, the end marker kept: libjpeg would fill the rest with grey.
    const size_t scan = FindMarker(good, 0xDA);
    // The scan header's big-endian length counts its own two bytes, so the coded data starts 2 +
    // length past the marker.
    const size_t dataStart = scan + 2 + ((good[scan + 2] << 8) | good[scan + 3]);
    // Half of everything from the data start to the file's end is kept, and then the two
    // end-marker bytes are appended.
    std::vector<uint8_t> cut(good.begin(), good.begin() + static_cast<long>(dataStart + (good.size() - dataStart) / 2));
    cut.push_back(0xFF);
    cut.push_back(0xD9);
    ExpectRefused("scan cut in half", cut);
}

TEST_F(ServicesImageLimits, BmpCutShortIsRefused)
{
    TempFolder dir{"services"};
    ASSERT_TRUE(ui::CreateImage(A + 1, 30, 20, 24, Rgb(90, 80, 70)));
    ASSERT_TRUE(ui::SaveImage(A + 1, dir / "p.bmp", ui::ImageFormat::Bmp));
    ui::FreeImage(A + 1);
    std::vector<uint8_t> good;
    ASSERT_TRUE(ui::ReadWholeFile(dir / "p.bmp", good));
    // The cuts are 54 bytes, 54 + 92 bytes, half the file and all but its last byte. If the writer
    // uses the common 54-byte headers, the first keeps no pixels and the second one row: 30 pixels
    // x 3 bytes = 90, padded to 92.
    for (size_t keep : {size_t{54}, size_t{54 + 92}, good.size() / 2, good.size() - 1}) {
        ExpectRefused("BMP cut to " + std::to_string(keep) + " bytes",
                      {good.begin(), good.begin() + static_cast<long>(keep)});
    }
    // The uncut file must still decode, down to its far corner, which shows the cuts alone cause
    // the refusals.
    ASSERT_TRUE(ui::DecodeImage(A, good));
    EXPECT_EQ(ui::ImagePixel(A, 29, 19), Rgba(90, 80, 70, 255));
}

TEST_F(ServicesImageLimits, RunLengthBmpMustReachItsEnd)
{
    // A picture of 4 x 2. Bottom row: a run of four greens. Top row: red, green, red, green written out.
    const std::vector<uint8_t> stream = {4, 1, 0, 0, /**/ 0, 4, 0, 1, 0, 1, 0, 0, /**/ 0, 1};
    // In this run-length coding (4, 1) is a run of four of index 1, (0, 0) ends a line, (0, 4)
    // introduces four indices written out, and (0, 1) ends the picture. Rows come bottom first,
    // and the expectations need index 0 to be red and 1 green.
    ASSERT_TRUE(ui::DecodeImage(A, RunLengthBmp(4, 2, stream)));
    EXPECT_EQ(ui::ImageWidth(A), 4);
    EXPECT_EQ(ui::ImagePixel(A, 0, 1), Rgba(0, 255, 0, 255));
    EXPECT_EQ(ui::ImagePixel(A, 0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(A, 3, 0), Rgba(0, 255, 0, 255));

    // Each cut of 1, 4, 5, 7 or 10 bytes drops at least the final end-of-picture pair, some of
    // them ending mid-command.
    ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
    // Qt's reader shows most of these with blank pixels where the stream ran out.
    for (long keep : {1, 4, 5, 7, 10}) {
        ExpectRefused("stream cut to " + std::to_string(keep) + " bytes",
                      RunLengthBmp(4, 2, {stream.begin(), stream.begin() + keep}));
    }
}

TEST_F(ServicesImageLimits, PngTextIsPassedOverUnread)
{
    bool decoded = false;
    // Sixty-four chunks inflating to 4 << 20 = 4,194,304 bytes each would come to 256 MB, four
    // times the 64 MB bound, so only a decode that passes over them stays under it.
    const long growth = PeakGrowthMb(A, PngWithTexts(64, 4 << 20), decoded);
    if (growth < 0) GTEST_SKIP() << "the peak memory of a process cannot be reset here";
    EXPECT_TRUE(decoded);
    EXPECT_LT(growth, 64) << "64 text chunks of 4 MB each";
    EXPECT_EQ(ui::ImageWidth(A), 64);
}

TEST_F(ServicesImageLimits, ProgressiveJpegScansAreCounted)
{
    // The fixture holds ten scans, and its last scan is repeated up to JpegMaxScans; that many
    // must decode and one more must be refused.
    const std::vector<uint8_t> most = JpegWithScans(ui::codecs::JpegMaxScans);
    ASSERT_TRUE(ui::DecodeImage(A, most));
    EXPECT_EQ(ui::ImageWidth(A), 32);
    ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
    ExpectRefused("one scan more", JpegWithScans(ui::codecs::JpegMaxScans + 1));
}

// Headers at each limit of JPEG 2000 and one step past it. Those at a limit
// are decoded where that is cheap enough for a test, or else only measured.
TEST_F(ServicesImageLimits, Jpeg2000HeadersAreHeldToEachLimit)
{
    using ui::codecs::FreeBytes;
    using ui::codecs::MaxBytesPerByte;
    // Refused must fail the limits check and also fail to decode; Within need only pass the check,
    // for cases too slow to decode in a test; Decoded must pass both.
    enum Expect { Refused, Within, Decoded };
    // The smallest file that carries a grey picture of 2000 x 1000 (four bytes a sample in OpenJPEG).
    const uint64_t perByte = MaxBytesPerByte / ui::codecs::Jp2SampleBytes;
    // The same rounding up as for the four-component pictures, for 2000 x 1000 = 2,000,000 samples
    // of one component.
    const size_t least = (2000 * 1000 - FreeBytes + perByte - 1) / perByte;
    // 100 layers over the 4096 code-blocks of 4 x 4 of a picture of 256 x 256:
    // each packet visits every code-block, 16 visits a byte of the file at most.
    const size_t leastForVisits =
            (100 * 4096 - ui::codecs::Jp2FreeVisits + ui::codecs::Jp2VisitsPerByte - 1) / ui::codecs::Jp2VisitsPerByte;
    // Reused as the codestream of JP2 files whose headers alone differ.
    const std::vector<uint8_t> grey = Codestream{}.Bytes();
    // Each limit is met and then passed by one step: 32 x 32 tiles of 1 x 1 is 1024 and 33 x 32 is
    // 1056; 2048 / 4 = 512 code-blocks a side is 262,144 = 2^18, while 2052 gives 513 x 512; 512 /
    // 2 = 256 precincts a side is 65,536 = 2^16, while 514 gives 257 x 256.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        Expect expect;
    } cases[] = {
            {"1024 tiles", Codestream{.width = 32, .height = 32, .tileWidth = 1, .tileHeight = 1}.Bytes(), Decoded},
            {"1056 tiles", Codestream{.width = 33, .height = 32, .tileWidth = 1, .tileHeight = 1}.Bytes(), Refused},
            {"64 tiles, each with its part",
             Codestream{.width = 8, .height = 8, .tileWidth = 1, .tileHeight = 1}.Bytes(), Decoded},
            {"64 tiles in the bytes of one",
             Codestream{.width = 8, .height = 8, .tileWidth = 1, .tileHeight = 1, .tilesWritten = 1}.Bytes(), Refused},
            {"4 components", Codestream{.components = 4}.Bytes(), Decoded},
            {"5 components", Codestream{.components = 5}.Bytes(), Refused},
            {"16 levels", Codestream{.width = 256, .height = 256, .levels = 16}.Bytes(), Within},
            {"17 levels", Codestream{.width = 256, .height = 256, .levels = 17}.Bytes(), Refused},
            {"2^18 code-blocks of 4 x 4", Codestream{.width = 2048, .height = 2048, .block = 0, .size = 16000}.Bytes(),
             Within},
            {"more code-blocks", Codestream{.width = 2052, .height = 2048, .block = 0, .size = 16000}.Bytes(), Refused},
            {"2^16 precincts of 2 x 2",
             Codestream{.width = 512, .height = 512, .precincts = {0x11}, .packets = false, .size = 70000}.Bytes(),
             Within},
            {"more precincts",
             Codestream{.width = 514, .height = 512, .precincts = {0x11}, .packets = false, .size = 70000}.Bytes(),
             Refused},
            {"1000 layers, every packet there", Codestream{.layers = 1000}.Bytes(), Decoded},
            {"2^16 code-block visits in a few bytes", Codestream{.width = 1024, .height = 1024, .block = 0}.Bytes(),
             Decoded},
            {"100 layers of 4096 code-blocks in as few bytes as carry their visits",
             Codestream{.width = 256, .height = 256, .block = 0, .layers = 100, .size = leastForVisits}.Bytes(),
             Decoded},
            {"the same a byte shorter",
             Codestream{.width = 256, .height = 256, .block = 0, .layers = 100, .size = leastForVisits - 1}.Bytes(),
             Refused},
            {"1000 layers in a few bytes", Codestream{.layers = 1000, .packets = false}.Bytes(), Refused},
            {"2000 x 1000 samples in as few bytes as carry them",
             Codestream{.width = 2000, .height = 1000, .size = least}.Bytes(), Decoded},
            {"the same a byte shorter", Codestream{.width = 2000, .height = 1000, .size = least - 1}.Bytes(), Refused},
            {"JP2 of 4 channels", Jp2File(Codestream{.components = 4}.Bytes(), 64, 64, 4), Decoded},
            {"JP2 header of 5 channels", Jp2File(grey, 64, 64, 5), Refused},
            {"JP2 palette of 4 columns", Jp2File(grey, 64, 64, 1, 4), Within},
            {"JP2 palette of 5 columns", Jp2File(grey, 64, 64, 1, 5), Refused},
    };
    // The limits check must pass exactly when a case is not Refused; Within cases stop there, and
    // the rest reset A before trying to decode.
    for (const auto& c : cases) {
        ui::codecs::DecodeCost cost;
        EXPECT_EQ(ui::codecs::Jp2WithinLimits(c.bytes.data(), c.bytes.size(), cost), c.expect != Refused) << c.name;
        if (c.expect == Within) continue;
        ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
        if (c.expect == Refused) {
            ExpectRefused(c.name, c.bytes);
        } else {
            EXPECT_TRUE(ui::DecodeImage(A, c.bytes)) << c.name;
        }
    }
}

TEST_F(ServicesImageLimits, BlankPicturesWithinTheLimitsStillRead)
{
    // A solid 500 x 500 picture of 0xFF336699 goes through each writer and back, and red 0x33 and
    // blue 0x99 are checked at the far corner within 2 for lossy coding.
    ui::codecs::RawImage blank;
    blank.width = 500;
    blank.height = 500;
    blank.pixels.assign(500 * 500, 0xFF336699u);
    std::vector<uint8_t> png, jpeg, tiff, jp2;
    ASSERT_TRUE(ui::codecs::EncodePng(blank, png));
    ASSERT_TRUE(ui::codecs::EncodeJpeg(blank, 90, jpeg));
    ASSERT_TRUE(ui::codecs::EncodeTiff(blank, tiff));
    ASSERT_TRUE(ui::codecs::EncodeJp2(blank, jp2));
    // A is not reset between formats, since each decode is expected to succeed and replace the
    // picture.
    for (const auto* bytes : {&png, &jpeg, &tiff, &jp2}) {
        ASSERT_TRUE(ui::DecodeImage(A, *bytes)) << bytes->size() << " bytes";
        EXPECT_EQ(ui::ImageWidth(A), 500);
        EXPECT_NEAR(ui::Red(ui::ImagePixel(A, 499, 499)), 0x33, 2);
        EXPECT_NEAR(ui::Blue(ui::ImagePixel(A, 499, 499)), 0x99, 2);
    }
}

}  // namespace
