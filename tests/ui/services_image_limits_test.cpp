// Pictures that lie: files cut short in ways the decoders would paper over, and
// small files that claim huge sizes. Each one is refused, leaves the number as
// it was, and costs no more memory than a picture of its real size.
#include "common/temp_folder.h"
#include "ui/files.h"
#include "ui/images.h"
#include "ui/images/codecs.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using ui::Rgb;
using ui::Rgba;

constexpr int A = 910;  // image numbers used by these tests

class ServicesImageLimits : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3))); }
    void TearDown() override { ui::FreeImage(A); }

    void ExpectRefused(const std::string& what, const std::vector<uint8_t>& bytes)
    {
        EXPECT_FALSE(ui::DecodeImage(A, bytes)) << what;
        EXPECT_EQ(ui::ImageWidth(A), 3) << what;
        EXPECT_EQ(ui::ImagePixel(A, 0, 0), Rgba(1, 2, 3, 255)) << what;
    }
};

std::vector<uint8_t> Fixture(const std::string& name)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ui::ReadWholeFile(std::string(QUIZMORA_FIXTURES) + "/images/" + name, bytes)) << name;
    return bytes;
}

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

void Put16Big(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

void Put32Big(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    Put16Big(b, at, v >> 16);
    Put16Big(b, at + 2, v & 0xFFFF);
}

void Append16Big(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

void Append32Big(std::vector<uint8_t>& b, uint32_t v)
{
    Append16Big(b, v >> 16);
    Append16Big(b, v & 0xFFFF);
}

void Append32Little(std::vector<uint8_t>& b, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// Offset of the first JPEG marker `code` (0xFFxx) after the start marker.
size_t FindMarker(const std::vector<uint8_t>& b, uint8_t code)
{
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
    const size_t sof = FindMarker(b, frame);
    Put16Big(b, sof + 5, height);
    Put16Big(b, sof + 7, width);
    return b;
}

uint32_t Crc32(const uint8_t* p, size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

std::vector<uint8_t> PngClaiming(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> b;
    EXPECT_TRUE(ui::codecs::EncodePng(Noise(64, 64), b));
    Put32Big(b, 16, width);
    Put32Big(b, 20, height);
    Put32Big(b, 29, Crc32(b.data() + 12, 17));  // the header chunk's checksum, made right again
    return b;
}

// A JPEG 2000 codestream of width x height with `components` components and no picture data.
std::vector<uint8_t> CodestreamClaiming(uint32_t width, uint32_t height, uint32_t components)
{
    std::vector<uint8_t> b;
    Append16Big(b, 0xFF4F);  // start of codestream
    Append16Big(b, 0xFF51);  // image and tile size
    Append16Big(b, 38 + 3 * components);
    Append16Big(b, 0);
    for (uint32_t v : {width, height, 0u, 0u, width, height, 0u, 0u})
        Append32Big(b, v);
    Append16Big(b, components);
    for (uint32_t k = 0; k < components; ++k)
        b.insert(b.end(), {7, 1, 1});
    Append16Big(b, 0xFF52);  // coding style: 5 levels, one layer, reversible
    b.insert(b.end(), {0, 12, 0, 0, 0, 1, 0, 5, 4, 4, 0, 1});
    Append16Big(b, 0xFF5C);  // no quantisation
    Append16Big(b, 19);
    for (int k = 0; k < 17; ++k)
        b.push_back(0x40);
    Append16Big(b, 0xFF90);  // one tile part, then its (empty) data and the end
    b.insert(b.end(), {0, 10, 0, 0, 0, 0, 0, 14, 0, 1});
    Append16Big(b, 0xFF93);
    Append16Big(b, 0xFFD9);
    return b;
}

std::vector<uint8_t> TargaClaiming(uint32_t width, uint32_t height, bool runLength)
{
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

// A "VmXXX:  n kB" line of the process status.
long StatusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            std::istringstream in(line.substr(key.size() + 1));
            long kb = -1;
            in >> kb;
            return kb;
        }
    }
    return -1;
}

// How much the process's resident memory grew at its peak while decoding, in MB.
// -1 when the peak cannot be reset on this system.
long PeakGrowthMb(const std::vector<uint8_t>& bytes, bool& decoded)
{
    std::ofstream reset("/proc/self/clear_refs");
    reset << "5";  // sets the peak back to the current size
    reset.close();
    if (!reset) return -1;
    const long before = StatusKb("VmRSS");
    decoded = ui::DecodeImage(A, bytes);
    const long peak = StatusKb("VmHWM");
    if (before < 0 || peak < 0) return -1;
    return (peak - before) / 1024;
}

TEST_F(ServicesImageLimits, HugeSizesInTinyFilesAreRefusedWithoutTakingTheMemory)
{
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
            {"JPEG 2000 with 300 components", CodestreamClaiming(4000, 4000, 300)},
            {"TGA of 8000 x 8000", TargaClaiming(8000, 8000, false)},
            {"run-length TGA of 8000 x 8000", TargaClaiming(8000, 8000, true)},
    };
    for (const auto& c : cases) {
        bool decoded = true;
        const long growth = PeakGrowthMb(c.bytes, decoded);
        if (growth < 0) GTEST_SKIP() << "the peak memory of a process cannot be reset here";
        EXPECT_FALSE(decoded) << c.name;
        EXPECT_LT(growth, 64) << c.name;
        EXPECT_EQ(ui::ImageWidth(A), 3) << c.name;
    }
}

TEST_F(ServicesImageLimits, ProgressiveJpegDecodes)
{
    ASSERT_TRUE(ui::DecodeImage(A, Fixture("progressive.jpg")));
    EXPECT_EQ(ui::ImageWidth(A), 32);
    EXPECT_EQ(ui::ImageHeight(A), 16);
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
    ASSERT_TRUE(ui::DecodeImage(A, good));
    ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
    // The scan's data cut in half, the end marker kept: libjpeg would fill the rest with grey.
    const size_t scan = FindMarker(good, 0xDA);
    const size_t dataStart = scan + 2 + ((good[scan + 2] << 8) | good[scan + 3]);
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
    for (size_t keep : {size_t{54}, size_t{54 + 92}, good.size() / 2, good.size() - 1}) {
        ExpectRefused("BMP cut to " + std::to_string(keep) + " bytes",
                      {good.begin(), good.begin() + static_cast<long>(keep)});
    }
    ASSERT_TRUE(ui::DecodeImage(A, good));
    EXPECT_EQ(ui::ImagePixel(A, 29, 19), Rgba(90, 80, 70, 255));
}

// A 4 x 2 picture of 8 bits with two colours (red, green), run-length encoded.
std::vector<uint8_t> RunLengthBmp(const std::vector<uint8_t>& stream)
{
    std::vector<uint8_t> b = {'B', 'M'};
    Append32Little(b, static_cast<uint32_t>(62 + stream.size()));
    Append32Little(b, 0);
    Append32Little(b, 62);  // where the pixels start
    for (uint32_t v : {40u, 4u, 2u})
        Append32Little(b, v);
    b.insert(b.end(), {1, 0, 8, 0});  // one plane, 8 bits
    for (uint32_t v : {1u, static_cast<uint32_t>(stream.size()), 2835u, 2835u, 2u, 0u})
        Append32Little(b, v);
    b.insert(b.end(), {0, 0, 255, 0, /**/ 0, 255, 0, 0});  // red, green (blue first)
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

TEST_F(ServicesImageLimits, RunLengthBmpMustReachItsEnd)
{
    // Bottom row: a run of four greens. Top row: red, green, red, green written out.
    const std::vector<uint8_t> stream = {4, 1, 0, 0, /**/ 0, 4, 0, 1, 0, 1, 0, 0, /**/ 0, 1};
    ASSERT_TRUE(ui::DecodeImage(A, RunLengthBmp(stream)));
    EXPECT_EQ(ui::ImageWidth(A), 4);
    EXPECT_EQ(ui::ImagePixel(A, 0, 1), Rgba(0, 255, 0, 255));
    EXPECT_EQ(ui::ImagePixel(A, 0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(A, 3, 0), Rgba(0, 255, 0, 255));

    ASSERT_TRUE(ui::CreateImage(A, 3, 4, 24, Rgb(1, 2, 3)));
    // Qt's reader shows most of these with blank pixels where the stream ran out.
    for (long keep : {1, 4, 5, 7, 10}) {
        ExpectRefused("stream cut to " + std::to_string(keep) + " bytes",
                      RunLengthBmp({stream.begin(), stream.begin() + keep}));
    }
}

}  // namespace
