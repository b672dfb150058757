// What reading a picture may cost against its file's size. Files that ask a
// reader for far more work than their bytes carry (layers walked over tiny
// code-blocks, scans passed over every block, run-length streams that write
// nothing) are refused by their headers before the codec makes room for the
// picture; honest pictures of every format up to 7999 a side are read pixel
// for pixel, whichever reader takes them.
#include "common/picture_bytes.h"
#include "image_measures.h"
#include "ui/colour.h"
#include "ui/images.h"
#include "ui/images/codecs.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace picture_bytes;
using namespace image_measures;
using ui::Rgb;
using ui::Rgba;

constexpr int A = 920;  // the image number used by these tests

class ServicesImageCosts : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3))); }
    void TearDown() override { ui::FreeImage(A); }

    void ExpectUntouched(const std::string& what)
    {
        EXPECT_EQ(ui::ImageWidth(A), 3) << what;
        EXPECT_EQ(ui::ImagePixel(A, 0, 0), Rgba(1, 2, 3, 255)) << what;
    }
};

bool IsJpeg2000(const std::vector<uint8_t>& b)
{
    return ui::codecs::Detect(b.data(), b.size()) == ui::codecs::Format::Jp2;
}

// Each of these asks for seconds of work, or hundreds of megabytes, for a
// few kilobytes: refused under the program's own budget, before anything
// as large as the picture is made. JPEG 2000 files are refused by their
// headers alone, so OpenJPEG never sees them.
TEST_F(ServicesImageCosts, FilesAskingForMoreWorkThanTheirBytesCarryAreRefused)
{
    std::vector<NamedPicture> cases = CostlyPictures();
    // Larger ones, made here rather than kept.
    cases.push_back({"99 scans of 7999 x 7999", ManyScans(7999, 7999, false).Bytes()});
    cases.push_back({"99 refining scans of 7999 x 7999", ManyScans(7999, 7999, true).Bytes()});
    cases.push_back({"12,000 layers over 2000 x 2000",
                     Codestream{.width = 2000, .height = 2000, .block = 0, .layers = 12000, .packet = 0x80}.Bytes()});
    cases.push_back({"a progressive strip of 4096 x 4096", JpegTiff(GreyScans(4096, 99).Bytes(), 4096, 4096)});
    for (const NamedPicture& c : cases) {
        ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
        if (IsJpeg2000(c.bytes)) {
            ui::codecs::DecodeCost cost;
            EXPECT_FALSE(ui::codecs::Jp2WithinLimits(c.bytes.data(), c.bytes.size(), cost)) << c.name;
        }
        bool decoded = true;
        const long growth = PeakGrowthMb(A, c.bytes, decoded);
        if (growth < 0) GTEST_SKIP() << "the peak memory of a process cannot be reset here";
        EXPECT_FALSE(decoded) << c.name << ", " << c.bytes.size() << " bytes";
        EXPECT_LT(growth, 32) << c.name;
        ExpectUntouched(c.name);
    }
}

// The blank picture of four components that its bytes carry at the most
// samples a byte may: read exactly, holding no more than any picture of its
// size holds (OpenJPEG's four bytes a sample, our four a pixel) and what
// its header said.
TEST_F(ServicesImageCosts, FourComponentsCarriedByTheirBytesAreReadWithinTheirCost)
{
    constexpr uint32_t Side = 4096;
    const std::vector<uint8_t> bytes =
            Codestream{.width = Side, .height = Side, .components = 4, .levels = 5, .size = 262000}.Bytes();
    const ui::codecs::PictureHead head = HeadOf(bytes);
    constexpr uint64_t Pixels = uint64_t{Side} * Side;
    EXPECT_LE(head.cost.Total(), Pixels * (4 * 4 + 4) + (uint64_t{32} << 20));
    bool decoded = false;
    const long growth = PeakGrowthKb(A, bytes, decoded);
    if (growth < 0) GTEST_SKIP() << "the peak memory of a process cannot be reset here";
    ASSERT_TRUE(decoded);
    EXPECT_LE(growth, static_cast<long>(head.cost.Total() >> 10) + 512);
    EXPECT_EQ(ui::ImageWidth(A), static_cast<int>(Side));
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4095, 4095}, std::pair{2048, 17}})
        EXPECT_EQ(ui::ImagePixel(A, x, y, ui::DrawAlphaBlend), Rgba(128, 128, 128, 128)) << x << "," << y;
}

// The rules of JPEG scans and run-length BMPs at their limits: the most a
// file of its size may ask for is read, a step more is refused.
TEST_F(ServicesImageCosts, EachRuleHoldsAtItsLimit)
{
    using namespace ui::codecs;
    // A grey JPEG of 2048 x 2048 passes over its 65,536 blocks once a scan.
    constexpr uint64_t Blocks = 256 * 256;
    int scans = 1;
    while (Blocks * static_cast<uint64_t>(scans + 1) <=
           JpegFreeScanWork + JpegScanWorkPerByte * GreyScans(2048, scans + 1).Bytes().size()) {
        ++scans;
    }
    // A run-length BMP of 1000 rows, each ended at once: 2002 bytes of stream.
    constexpr uint64_t Rows = 1000;
    const auto widest = static_cast<uint32_t>((FreeBytes + BmpRunPixelsPerByte * (2 * Rows + 2)) / Rows);
    const struct {
        std::string name;
        std::vector<uint8_t> bytes;
        bool read;
    } cases[] = {
            {std::to_string(scans) + " scans of 2048 x 2048", GreyScans(2048, scans).Bytes(), true},
            {"one scan more", GreyScans(2048, scans + 1).Bytes(), false},
            {"run-length BMP carrying its pixels", RunLengthRowEnds(widest, Rows), true},
            {"a pixel a row wider", RunLengthRowEnds(widest + 1, Rows), false},
    };
    ASSERT_GT(scans, 2);
    for (const auto& c : cases) {
        ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
        EXPECT_EQ(ui::DecodeImage(A, c.bytes), c.read) << c.name;
        if (!c.read) ExpectUntouched(c.name);
    }
}

// Rows of one colour each, that colour told by the row, with a last column
// of its own: what the honest pictures below hold.
uint32_t RowColour(uint32_t y) { return Rgba(static_cast<int>(y & 0xFF), static_cast<int>(y >> 8), 77, 255); }
constexpr uint32_t LastColumn = Rgba(1, 2, 3, 255);

uint32_t Expected(uint32_t x, uint32_t y, uint32_t side) { return x + 1 == side ? LastColumn : RowColour(y); }

// The colour's bytes in the order BMP and TGA keep them: blue, green, red.
void AppendBgr(std::vector<uint8_t>& b, uint32_t colour)
{
    b.insert(b.end(), {static_cast<uint8_t>(ui::Blue(colour)), static_cast<uint8_t>(ui::Green(colour)),
                       static_cast<uint8_t>(ui::Red(colour))});
}

std::vector<uint8_t> PlainBmp(uint32_t side)
{
    const size_t rowBytes = (size_t{side} * 3 + 3) / 4 * 4;
    std::vector<uint8_t> b = {'B', 'M'};
    Append32Little(b, static_cast<uint32_t>(54 + rowBytes * side));
    Append32Little(b, 0);
    Append32Little(b, 54);
    for (uint32_t v : {40u, side, side})
        Append32Little(b, v);
    b.insert(b.end(), {1, 0, 24, 0});
    for (uint32_t v : {0u, static_cast<uint32_t>(rowBytes * side), 2835u, 2835u, 0u, 0u})
        Append32Little(b, v);
    b.reserve(b.size() + rowBytes * side);
    std::vector<uint8_t> row;
    for (uint32_t stored = 0; stored < side; ++stored) {  // from the bottom row up
        row.clear();
        const uint32_t y = side - 1 - stored;
        for (uint32_t x = 0; x + 1 < side; ++x)
            AppendBgr(row, RowColour(y));
        AppendBgr(row, LastColumn);
        row.resize(rowBytes, 0);
        b.insert(b.end(), row.begin(), row.end());
    }
    return b;
}

// A run-length BMP as a writer makes one: runs of 255, then the row's end.
// Its two colours are red and green, a row of each in turn from the bottom.
std::vector<uint8_t> HonestRunLengthBmp(uint32_t side)
{
    std::vector<uint8_t> stream;
    for (uint32_t stored = 0; stored < side; ++stored) {
        for (uint32_t left = side; left > 0; left -= std::min(left, 255u))
            stream.insert(stream.end(), {static_cast<uint8_t>(std::min(left, 255u)), static_cast<uint8_t>(stored & 1)});
        stream.insert(stream.end(), {0, 0});
    }
    stream.insert(stream.end(), {0, 1});
    return RunLengthBmp(side, side, stream);
}

// A run-length TGA stored from the top row, in packets of 128 pixels.
std::vector<uint8_t> RunLengthTarga(uint32_t side)
{
    std::vector<uint8_t> b = {0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    b.insert(b.end(), {static_cast<uint8_t>(side), static_cast<uint8_t>(side >> 8), static_cast<uint8_t>(side),
                       static_cast<uint8_t>(side >> 8), 24, 0x20});
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t left = side - 1; left > 0; left -= std::min(left, 128u)) {
            b.push_back(static_cast<uint8_t>(0x80 | (std::min(left, 128u) - 1)));
            AppendBgr(b, RowColour(y));
        }
        b.push_back(0x80);
        AppendBgr(b, LastColumn);
    }
    return b;
}

std::vector<uint8_t> Tiff(uint32_t side)
{
    ui::codecs::RawImage raw;
    raw.width = static_cast<int>(side);
    raw.height = static_cast<int>(side);
    raw.pixels.resize(size_t{side} * side);
    for (uint32_t y = 0; y < side; ++y) {
        for (uint32_t x = 0; x < side; ++x) {
            const uint32_t c = Expected(x, y, side);  // ours is 0xAARRGGBB
            raw.pixels[size_t{y} * side + x] =
                    0xFF000000u | (uint32_t(ui::Red(c)) << 16) | (uint32_t(ui::Green(c)) << 8) | ui::Blue(c);
        }
    }
    std::vector<uint8_t> b;
    EXPECT_TRUE(ui::codecs::EncodeTiff(raw, b));
    return b;
}

std::vector<uint8_t> Icon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const uint32_t c =
                    Expected(static_cast<uint32_t>(x), static_cast<uint32_t>(y), static_cast<uint32_t>(side));
            image.setPixel(x, y, qRgba(ui::Red(c), ui::Green(c), ui::Blue(c), 255));
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(QImageWriter(&buffer, "ico").write(image));
    return {bytes.begin(), bytes.end()};
}

// Honest pictures of each format at the largest size each takes (7999 a
// side, an icon 256), made here, and read pixel for pixel, one case a format.
// BMP and icons go through Qt's readers, whose own limit of 128 MB would
// refuse a BMP past 5,800 a side: the program's budget decides instead.
constexpr uint32_t LargestSide = 7999;

uint32_t Rows(uint32_t x, uint32_t y) { return Expected(x, y, LargestSide); }

uint32_t RedAndGreen(uint32_t, uint32_t y)
{
    return (LargestSide - 1 - y) % 2 == 0 ? Rgba(255, 0, 0, 255) : Rgba(0, 255, 0, 255);
}

uint32_t Grey(uint32_t, uint32_t) { return Rgba(128, 128, 128, 255); }

// The grey JPEG 2000 picture whose bytes carry its samples at the most a byte may.
std::vector<uint8_t> DensestGreyJpeg2000()
{
    const uint64_t perByte = ui::codecs::MaxBytesPerByte / ui::codecs::Jp2SampleBytes;
    const auto least =
            static_cast<size_t>((uint64_t{LargestSide} * LargestSide - ui::codecs::FreeBytes + perByte - 1) / perByte);
    return Codestream{.width = LargestSide, .height = LargestSide, .size = least}.Bytes();
}

struct HonestPicture {
    const char* name;  // the case's name
    std::vector<uint8_t> (*bytes)();
    uint32_t side;
    uint32_t (*colour)(uint32_t x, uint32_t y);
};

const HonestPicture kHonestPictures[] = {
        {"BmpOf24Bits", [] { return PlainBmp(LargestSide); }, LargestSide, Rows},
        {"RunLengthBmp", [] { return HonestRunLengthBmp(LargestSide); }, LargestSide, RedAndGreen},
        {"RunLengthTga", [] { return RunLengthTarga(LargestSide); }, LargestSide, Rows},
        {"Tiff", [] { return Tiff(LargestSide); }, LargestSide, Rows},
        {"GreyJpeg2000", DensestGreyJpeg2000, LargestSide, Grey},
        {"Icon", [] { return Icon(256); }, 256, [](uint32_t x, uint32_t y) { return Expected(x, y, 256); }},
};

class HonestPicturesOfEveryFormat : public ServicesImageCosts, public ::testing::WithParamInterface<HonestPicture> {};

TEST_P(HonestPicturesOfEveryFormat, AreReadExactlyUpToTheLargestSize)
{
    const HonestPicture& c = GetParam();
    ASSERT_TRUE(ui::DecodeImage(A, c.bytes()));
    EXPECT_EQ(ui::ImageWidth(A), static_cast<int>(c.side));
    EXPECT_EQ(ui::ImageHeight(A), static_cast<int>(c.side));
    const uint32_t last = c.side - 1;
    for (const auto& [x, y] : {std::pair{0u, 0u}, std::pair{last, last}, std::pair{last - 1, last},
                               std::pair{17u, last / 2}, std::pair{last, last / 3}}) {
        EXPECT_EQ(ui::ImagePixel(A, static_cast<int>(x), static_cast<int>(y)), c.colour(x, y))
                << "at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, HonestPicturesOfEveryFormat, ::testing::ValuesIn(kHonestPictures),
                         [](const ::testing::TestParamInfo<HonestPicture>& info) { return info.param.name; });

}  // namespace
