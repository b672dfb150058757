/*
 * Tests a store of pictures kept under integer numbers: creating them, reading and writing pixels
 * in two draw modes, saving and loading PNG, BMP and JPEG, loading TIFF, JPEG 2000, ICO and Targa,
 * and copying, resizing and freeing. Pattern pictures are built either through the store
 * (MakePattern) or as codec raw images (RawPattern). Both use the colours from PatternPixel, so a
 * picture saved one way can be compared with one encoded the other way. ExpectPattern checks a
 * loaded number against that pattern. The fixture frees A and B after every test, and test files
 * go under its temporary folder.
 */
#include "common/temp_folder.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/images.h"
#include "ui/images/codecs.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QImageWriter>
#include <cstdlib>

namespace {

using ui::Rgb;
using ui::Rgba;

constexpr int A = 900;  // image numbers used by these tests
constexpr int B = 901;

class ServicesImages : public ::testing::Test {
protected:
    // Freeing both numbers after each test means no test sees another's pictures, whatever the
    // order. MissingNumbersDoNothing depends on A being absent.
    void TearDown() override
    {
        ui::FreeImage(A);
        ui::FreeImage(B);
    }
    TempFolder dir{"services"};
};

// EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning void.
// A failed read is still reported with its path, and the vector is returned regardless.
std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ui::ReadWholeFile(path, bytes)) << path;
    return bytes;
}

// Declared ahead because MakePattern, defined next, calls it before its body appears.
uint32_t PatternPixel(int x, int y, bool alpha);

// A picture whose pixels differ in every channel; with alpha, every alpha from 0 to 255 occurs.
void MakePattern(int number, int width, int height, bool alpha)
{
    // A failing ASSERT here only returns from this helper; the calling test carries on. The
    // background is all zero, alpha included, so the alpha-blended draws below store their colours
    // unchanged.
    ASSERT_TRUE(ui::CreateImage(number, width, height, alpha ? 32 : 24, Rgba(0, 0, 0, 0)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Blending onto a fully transparent pixel leaves exactly the colour drawn.
            ui::SetImagePixel(number, x, y, PatternPixel(x, y, alpha), alpha ? ui::DrawAlphaBlend : ui::DrawDefault);
        }
    }
}

uint32_t PatternPixel(int x, int y, bool alpha)
{
    // For example, x = 3, y = 2 with alpha gives red 27, green 26, blue 35, alpha (111 + 22) % 256
    // = 133. Without alpha every pixel is opaque.
    return Rgba(x * 9 % 256, y * 13 % 256, (x + y) * 7 % 256, alpha ? (x * 37 + y * 11) % 256 : 255);
}

// A 32-bit picture with straight alpha, built through the codec layer's raw form.
ui::codecs::RawImage RawPattern(int width, int height, bool alpha)
{
    ui::codecs::RawImage raw;
    raw.width = width;
    raw.height = height;
    // Marks whether the alpha byte carries information; without it PatternPixel has already made
    // every alpha 255.
    raw.alpha = alpha;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t c = PatternPixel(x, y, alpha);
            // Repacks the channels through the ui accessors into A<<24 | R<<16 | G<<8 | B,
            // whatever layout ui::Rgba uses. The pixel (27, 26, 35, 133) becomes 0x851B1A23.
            raw.pixels.push_back((static_cast<uint32_t>(ui::Alpha(c)) << 24) |
                                 (static_cast<uint32_t>(ui::Red(c)) << 16) |
                                 (static_cast<uint32_t>(ui::Green(c)) << 8) | static_cast<uint32_t>(ui::Blue(c)));
        }
    }
    return raw;
}

// Colours are compared where the alpha is at least minAlpha (a transparent pixel has no colour).
void ExpectPattern(int number, int width, int height, bool alpha, int tolerance, int minAlpha = 1)
{
    // Size and depth are checked first so the pixel loop never compares a picture of the wrong
    // shape.
    ASSERT_EQ(ui::ImageWidth(number), width);
    ASSERT_EQ(ui::ImageHeight(number), height);
    ASSERT_EQ(ui::ImageDepth(number), alpha ? 32 : 24);
    int worst = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t want = PatternPixel(x, y, alpha);
            // Read in the alpha-blend mode because the default mode reports alpha 255 for every
            // pixel, which would hide stored transparency.
            const uint32_t got = ui::ImagePixel(number, x, y, ui::DrawAlphaBlend);
            // Alpha must match exactly even when a colour tolerance is allowed.
            ASSERT_EQ(ui::Alpha(got), ui::Alpha(want)) << x << "," << y;
            if (ui::Alpha(want) < minAlpha) continue;
            // Only the worst channel difference over the whole picture is kept. One EXPECT then
            // reports the maximum instead of a failure per pixel.
            worst = std::max({worst, std::abs(ui::Red(got) - ui::Red(want)), std::abs(ui::Green(got) - ui::Green(want)),
                              std::abs(ui::Blue(got) - ui::Blue(want))});
        }
    }
    EXPECT_LE(worst, tolerance);
}

TEST_F(ServicesImages, PixelsInDefaultAndAlphaBlendingModes)
{
    ASSERT_TRUE(ui::CreateImage(A, 4, 2, 32, Rgba(0, 0, 0, 255)));
    EXPECT_EQ(ui::ImageDepth(A), 32);
    // A stored pixel laid over opaque black: c * a / 255 rounded down, alpha 255.
    ui::SetImagePixel(A, 0, 0, Rgba(200, 100, 50, 128), ui::DrawAlphaBlend);
    // 200·128/255 = 100.4 becomes 100, 100·128/255 = 50.2 becomes 50, and 50·128/255 = 25.1
    // becomes 25.
    EXPECT_EQ(ui::ImagePixel(A, 0, 0, ui::DrawAlphaBlend), Rgba(100, 50, 25, 255));
    ui::SetImagePixel(A, 1, 0, Rgba(200, 100, 50, 0), ui::DrawAlphaBlend);
    // Alpha 0 leaves the black underneath untouched; alpha 255 (next) replaces it exactly.
    EXPECT_EQ(ui::ImagePixel(A, 1, 0, ui::DrawAlphaBlend), Rgba(0, 0, 0, 255));
    ui::SetImagePixel(A, 2, 0, Rgba(1, 2, 3, 255), ui::DrawAlphaBlend);
    EXPECT_EQ(ui::ImagePixel(A, 2, 0, ui::DrawAlphaBlend), Rgba(1, 2, 3, 255));
    // The default mode draws opaque whatever the colour's alpha, and reads alpha 255.
    ui::SetImagePixel(A, 3, 0, Rgb(9, 8, 7));
    EXPECT_EQ(ui::ImagePixel(A, 3, 0, ui::DrawAlphaBlend), Rgba(9, 8, 7, 255));

    ASSERT_TRUE(ui::CreateImage(B, 2, 2, 32, Rgba(0, 0, 0, 0)));
    // A fully transparent black pixel reads back as the value 0 in the blend mode.
    EXPECT_EQ(ui::ImagePixel(B, 0, 0, ui::DrawAlphaBlend), 0u);
    // The same pixel read in the default mode is reported opaque.
    EXPECT_EQ(ui::ImagePixel(B, 0, 0), Rgba(0, 0, 0, 255));
    ui::SetImagePixel(B, 0, 0, Rgba(175, 175, 175, 75), ui::DrawAlphaBlend);
    // Drawing onto a fully transparent pixel stores colour and alpha as given, here 75.
    EXPECT_EQ(ui::ImagePixel(B, 0, 0, ui::DrawAlphaBlend), Rgba(175, 175, 175, 75));

    // Recreating an existing number discards the old picture. In 24 bits the fill's alpha of 0 is
    // dropped and the pixel reads back opaque.
    ASSERT_TRUE(ui::CreateImage(B, 3, 3, 24, Rgba(10, 20, 30, 0)));  // replaces the old image B
    EXPECT_EQ(ui::ImageDepth(B), 24);
    EXPECT_EQ(ui::ImagePixel(B, 2, 2, ui::DrawAlphaBlend), Rgba(10, 20, 30, 255));
    // x = 3 is one past the last column of a width-3 picture, so the read yields 0.
    EXPECT_EQ(ui::ImagePixel(B, 3, 0), 0u);  // outside
    // A write at a negative coordinate only has to return; nothing is drawn.
    ui::SetImagePixel(B, -1, 0, Rgb(1, 1, 1));
}

TEST_F(ServicesImages, MissingNumbersDoNothing)
{
    // Relies on TearDown having freed A after any earlier test.
    EXPECT_FALSE(ui::IsImage(A));
    EXPECT_EQ(ui::ImageWidth(A), 0);
    EXPECT_EQ(ui::ImageHeight(A), 0);
    EXPECT_EQ(ui::ImageDepth(A), 0);
    EXPECT_EQ(ui::ImagePixel(A, 0, 0), 0u);
    ui::SetImagePixel(A, 0, 0, 0);
    EXPECT_FALSE(ui::ResizeImage(A, 5, 5));
    EXPECT_FALSE(ui::CopyImage(A, B));
    // Saving a missing number fails without creating the file.
    EXPECT_FALSE(ui::SaveImage(A, dir / "x.png", ui::ImageFormat::Png));
    EXPECT_FALSE(ui::FileExists(dir / "x.png"));
    // A zero width is refused and leaves the number unassigned.
    EXPECT_FALSE(ui::CreateImage(A, 0, 5));
    EXPECT_FALSE(ui::IsImage(A));
}

TEST_F(ServicesImages, PngKeepsThirtyTwoBitAlphaExactly)
{
    MakePattern(A, 23, 17, true);
    // The pattern is checked in memory before saving, so a later mismatch points at the PNG round
    // trip rather than at drawing.
    ExpectPattern(A, 23, 17, true, 0);
    ASSERT_TRUE(ui::SaveImage(A, dir / "alpha.png", ui::ImageFormat::Png));
    ASSERT_TRUE(ui::LoadImage(B, dir / "alpha.png"));
    ExpectPattern(B, 23, 17, true, 0);
}

TEST_F(ServicesImages, OpaqueFormatsRoundTrip)
{
    MakePattern(A, 31, 9, false);
    ASSERT_TRUE(ui::SaveImage(A, dir / "p.png", ui::ImageFormat::Png));
    ASSERT_TRUE(ui::LoadImage(B, dir / "p.png"));
    ExpectPattern(B, 31, 9, false, 0);

    ASSERT_TRUE(ui::SaveImage(A, dir / "p.bmp", ui::ImageFormat::Bmp));
    ASSERT_TRUE(ui::LoadImage(B, dir / "p.bmp"));
    ExpectPattern(B, 31, 9, false, 0);

    // JPEG is lossy: flat blocks of colour come back close to what was drawn.
    ASSERT_TRUE(ui::CreateImage(A, 64, 32, 24, Rgb(255, 255, 255)));
    const uint32_t colours[] = {Rgb(200, 30, 40), Rgb(20, 160, 90), Rgb(10, 20, 230), Rgb(128, 128, 128)};
    for (int k = 0; k < 4; ++k) {
        for (int y = 0; y < 32; ++y) {
            for (int x = 16 * k; x < 16 * k + 16; ++x)
                ui::SetImagePixel(A, x, y, colours[k]);
        }
    }
    // Quality 10 is the top of the program's scale, libjpeg quality 100 by the table in the
    // quality-scale test.
    ASSERT_TRUE(ui::SaveImage(A, dir / "p.jpg", ui::ImageFormat::Jpeg, 10));
    ASSERT_TRUE(ui::LoadImage(B, dir / "p.jpg"));
    EXPECT_EQ(ui::ImageDepth(B), 24);
    EXPECT_EQ(ui::ImageWidth(B), 64);
    for (int k = 0; k < 4; ++k) {
        // Sampled at x = 16k + 8, y = 16, the centre of each band, away from the edges where
        // JPEG's blocks mix neighbouring colours.
        const uint32_t got = ui::ImagePixel(B, 16 * k + 8, 16);
        EXPECT_NEAR(ui::Red(got), ui::Red(colours[k]), 6) << k;
        EXPECT_NEAR(ui::Green(got), ui::Green(colours[k]), 6) << k;
        EXPECT_NEAR(ui::Blue(got), ui::Blue(colours[k]), 6) << k;
    }
}

TEST_F(ServicesImages, FormatIsToldByContentNotByName)
{
    MakePattern(A, 8, 8, false);
    ASSERT_TRUE(ui::SaveImage(A, dir / "really-a-png.jpg", ui::ImageFormat::Png));
    ASSERT_TRUE(ui::LoadImage(B, dir / "really-a-png.jpg"));
    ExpectPattern(B, 8, 8, false, 0);
}

TEST_F(ServicesImages, JpegQualityScaleMapsOntoLibjpegQuality)
{
    MakePattern(A, 40, 30, false);
    const struct {
        int scale;
        int libjpeg;
    } cases[] = {{0, 1}, {1, 10}, {5, 50}, {10, 100}, {-3, 1}, {15, 100}};
    for (const auto& c : cases) {
        ASSERT_TRUE(ui::SaveImage(A, dir / "q.jpg", ui::ImageFormat::Jpeg, c.scale));
        ASSERT_TRUE(ui::CopyImage(A, B));
        std::vector<uint8_t> direct;
        // RawPattern(40, 30, false) holds the same pixels as MakePattern(A, 40, 30, false).
        // Encoding it directly at the expected libjpeg quality must give the very bytes SaveImage
        // wrote, which proves the scale mapping.
        ASSERT_TRUE(ui::codecs::EncodeJpeg(RawPattern(40, 30, false), c.libjpeg, direct));
        EXPECT_EQ(FileBytes(dir / "q.jpg"), direct) << "quality " << c.scale;
    }
    EXPECT_LT(FileBytes(dir / "q.jpg").size(), 100000u);
}

TEST_F(ServicesImages, TiffAndJpeg2000RoundTripThroughFiles)
{
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ui::codecs::EncodeTiff(RawPattern(19, 7, false), bytes));
    // TIFF and JPEG 2000 bytes come from the codec layer and are written to disk, so loading goes
    // through the file path.
    ASSERT_TRUE(ui::ReplaceFile(dir / "p.tif", bytes));
    ASSERT_TRUE(ui::LoadImage(A, dir / "p.tif"));
    ExpectPattern(A, 19, 7, false, 0);

    ASSERT_TRUE(ui::codecs::EncodeTiff(RawPattern(19, 7, true), bytes));
    ASSERT_TRUE(ui::ReplaceFile(dir / "a.tif", bytes));
    ASSERT_TRUE(ui::LoadImage(A, dir / "a.tif"));
    // libtiff premultiplies on the way in, which costs colour precision at low alpha.
    ExpectPattern(A, 19, 7, true, 2, 64);

    ASSERT_TRUE(ui::codecs::EncodeJp2(RawPattern(21, 13, false), bytes));
    ASSERT_TRUE(ui::ReplaceFile(dir / "p.jp2", bytes));
    ASSERT_TRUE(ui::LoadImage(B, dir / "p.jp2"));
    ExpectPattern(B, 21, 13, false, 0);  // written losslessly

    ASSERT_TRUE(ui::codecs::EncodeJp2(RawPattern(21, 13, true), bytes));
    // The alpha JPEG 2000 picture is decoded from memory without a file and must come back exact.
    ASSERT_TRUE(ui::DecodeImage(B, bytes));
    ExpectPattern(B, 21, 13, true, 0);
}

TEST_F(ServicesImages, IconsAndTargaPicturesLoad)
{
    QImage icon(16, 16, QImage::Format_ARGB32);
    icon.fill(qRgba(10, 200, 30, 255));
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(QImageWriter(QString::fromStdString(dir / "i.ico"), "ico").write(icon));
    ASSERT_TRUE(ui::LoadImage(A, dir / "i.ico"));
    EXPECT_EQ(ui::ImageWidth(A), 16);
    EXPECT_EQ(ui::ImagePixel(A, 5, 5, ui::DrawAlphaBlend), Rgba(10, 200, 30, 255));
    // The one pixel set to transparent in the ICO keeps alpha 0 after loading.
    EXPECT_EQ(ui::Alpha(ui::ImagePixel(A, 0, 0, ui::DrawAlphaBlend)), 0);

    // 2 x 2, 24 bits, uncompressed, rows from the bottom: blue, green, red order.
    const std::vector<uint8_t> plain = {0, 0, 2,   0,      0,  0, 0,   0, 0, 0,      0,   0,
                                        2, 0, 2,   0,      24, 0, 255, 0, 0, /**/ 0, 255, 0,  // bottom row: blue, green
                                        0, 0, 255, /**/ 9, 8,  7};                            // top row: red, (7, 8, 9)
    ASSERT_TRUE(ui::DecodeImage(A, plain));
    EXPECT_EQ(ui::ImageDepth(A), 24);
    // Rows are stored bottom first, so the second stored row becomes y = 0. Its stored bytes 9, 8,
    // 7 in blue-green-red order read as Rgba(7, 8, 9).
    EXPECT_EQ(ui::ImagePixel(A, 0, 0), Rgba(255, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(A, 1, 0), Rgba(7, 8, 9, 255));
    EXPECT_EQ(ui::ImagePixel(A, 0, 1), Rgba(0, 0, 255, 255));
    EXPECT_EQ(ui::ImagePixel(A, 1, 1), Rgba(0, 255, 0, 255));

    // 3 x 1, 32 bits with 8 alpha bits, run-length encoded, rows from the top:
    // a run of two half-transparent whites, then one raw opaque black.
    const std::vector<uint8_t> rle = {0, 0, 10, 0,    0,    0,   0,   0,   0,   0,         0, 0, 3, 0,
                                      1, 0, 32, 0x28, 0x81, 255, 255, 255, 128, /**/ 0x00, 0, 0, 0, 255};
    ASSERT_TRUE(ui::DecodeImage(B, rle));
    EXPECT_EQ(ui::ImageDepth(B), 32);
    // x = 1 is the second pixel of the run, so the run really repeated its colour and alpha 128.
    EXPECT_EQ(ui::ImagePixel(B, 1, 0, ui::DrawAlphaBlend), Rgba(255, 255, 255, 128));
    EXPECT_EQ(ui::ImagePixel(B, 2, 0, ui::DrawAlphaBlend), Rgba(0, 0, 0, 255));

    // A run that would overflow the picture is refused.
    std::vector<uint8_t> overflowing = rle;
    overflowing[18] = 0x85;
    EXPECT_FALSE(ui::DecodeImage(B, overflowing));
}

TEST_F(ServicesImages, BrokenFilesFailCleanlyAndLeaveTheNumberAsItWas)
{
    MakePattern(A, 30, 20, false);
    ASSERT_TRUE(ui::SaveImage(A, dir / "good.jpg", ui::ImageFormat::Jpeg, 8));
    ASSERT_TRUE(ui::SaveImage(A, dir / "good.png", ui::ImageFormat::Png));
    // B gets a known 3×4 picture that every refused load must leave untouched.
    ASSERT_TRUE(ui::CreateImage(B, 3, 4, 24, Rgb(1, 2, 3)));

    // A failing ASSERT inside the lambda only leaves the lambda; the next case still runs.
    auto expectRefused = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        ASSERT_TRUE(ui::ReplaceFile(dir / name, bytes));
        EXPECT_FALSE(ui::LoadImage(B, dir / name)) << name;
        EXPECT_EQ(ui::ImageWidth(B), 3) << name;
        EXPECT_EQ(ui::ImageHeight(B), 4) << name;
        EXPECT_EQ(ui::ImagePixel(B, 0, 0), Rgba(1, 2, 3, 255)) << name;
    };

    expectRefused("empty.png", {});
    const std::string text = "not a picture at all";
    expectRefused("text.jpg", {text.begin(), text.end()});

    const std::vector<uint8_t> jpeg = FileBytes(dir / "good.jpg");
    expectRefused("truncated.jpg", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)});
    expectRefused("header-only.jpg", {jpeg.begin(), jpeg.begin() + 4});

    std::vector<uint8_t> png = FileBytes(dir / "good.png");
    std::vector<uint8_t> badCrc = png;
    badCrc[8 + 8 + 13] ^= 0x55;  // the IHDR chunk's checksum
    expectRefused("bad-crc.png", badCrc);
    std::vector<uint8_t> badData = png;
    // IEND is the last 12 bytes and the last IDAT's checksum the 4 before them, so this byte is
    // the fourth-last data byte of that IDAT when IEND follows it directly.
    badData[png.size() - 12 - 8] ^= 0x01;  // inside the last IDAT: its checksum no longer matches
    expectRefused("bad-data.png", badData);
    // Removing 20 bytes drops IEND, the last IDAT's checksum and four of its data bytes.
    expectRefused("truncated.png", {png.begin(), png.begin() + static_cast<long>(png.size() - 20)});

    std::vector<uint8_t> tiff;
    ASSERT_TRUE(ui::codecs::EncodeTiff(RawPattern(40, 40, false), tiff));
    expectRefused("truncated.tif", {tiff.begin(), tiff.begin() + 40});
    std::vector<uint8_t> jp2;
    ASSERT_TRUE(ui::codecs::EncodeJp2(RawPattern(40, 40, false), jp2));
    expectRefused("truncated.jp2", {jp2.begin(), jp2.begin() + static_cast<long>(jp2.size() / 2)});
    std::vector<uint8_t> bmp;
    ASSERT_TRUE(ui::SaveImage(A, dir / "good.bmp", ui::ImageFormat::Bmp));
    bmp = FileBytes(dir / "good.bmp");
    expectRefused("truncated.bmp", {bmp.begin(), bmp.begin() + 30});

    // A missing file fails the same way and leaves B's width unchanged.
    EXPECT_FALSE(ui::LoadImage(B, dir / "missing.png"));
    EXPECT_EQ(ui::ImageWidth(B), 3);
}

TEST_F(ServicesImages, FailedSaveKeepsThePreviousFile)
{
    MakePattern(A, 5, 5, false);
    ASSERT_TRUE(ui::SaveImage(A, dir / "card.jpg", ui::ImageFormat::Jpeg));
    const std::vector<uint8_t> before = FileBytes(dir / "card.jpg");
    // The existing file is used as if it were a folder, so the save must fail.
    EXPECT_FALSE(ui::SaveImage(A, dir / "card.jpg/inside.jpg", ui::ImageFormat::Jpeg));
    EXPECT_FALSE(ui::SaveImage(A, dir / "no-folder/card.jpg", ui::ImageFormat::Png));
    // Neither failed save may have touched or removed the earlier file.
    EXPECT_EQ(FileBytes(dir / "card.jpg"), before);
}

TEST_F(ServicesImages, ResizeCopyAndFree)
{
    // A uniform colour means resampling can only shift each channel by rounding, hence the
    // tolerance of 1 below.
    ASSERT_TRUE(ui::CreateImage(A, 10, 10, 32, Rgba(50, 60, 70, 200)));
    ASSERT_TRUE(ui::CopyImage(A, B));
    ASSERT_TRUE(ui::ResizeImage(A, 20, 5));
    EXPECT_EQ(ui::ImageWidth(A), 20);
    EXPECT_EQ(ui::ImageHeight(A), 5);
    EXPECT_EQ(ui::ImageDepth(A), 32);
    const uint32_t p = ui::ImagePixel(A, 10, 2, ui::DrawAlphaBlend);
    EXPECT_NEAR(ui::Alpha(p), 200, 1);
    EXPECT_NEAR(ui::Red(p), 50, 1);
    // The copy is independent of the original.
    EXPECT_EQ(ui::ImageWidth(B), 10);
    ui::SetImagePixel(B, 0, 0, Rgb(1, 1, 1));
    // Copying into A replaces its resized 20×5 picture with B's 10×10 one.
    ASSERT_TRUE(ui::CopyImage(B, A));
    EXPECT_EQ(ui::ImagePixel(A, 0, 0), Rgba(1, 1, 1, 255));
    ui::SetImagePixel(A, 0, 0, Rgb(2, 2, 2));
    // Writing A after the copy must not reach B, so the two are independent in both directions.
    EXPECT_EQ(ui::ImagePixel(B, 0, 0), Rgba(1, 1, 1, 255));
    ui::FreeImage(A);
    EXPECT_FALSE(ui::IsImage(A));
    EXPECT_TRUE(ui::IsImage(B));
}

}  // namespace
