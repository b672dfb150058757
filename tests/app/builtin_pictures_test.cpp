/*
 * Tests for the program's built-in pictures. ExpectedPictures is the reference table: each
 * picture's number with its width, height and file format. The tests check four things against it:
 * that every number appears once in app::BuiltInPictures(); that each file's header bytes give
 * that size and format; that the bytes equal the files under resources/; and that decoding fills
 * the right image numbers. DecodedLater leaves the three document pictures out of the decode
 * checks. Each decoding test frees all images before and after, so no test sees another's images.
 */
#include "app/builtin_pictures.h"

#include "ui/images.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// The format string decides which header layout FilesHaveTheirFormatAndSize reads and which image
// depth DecodeIntoTheirImageNumbers expects.
struct Expected {
    int width;
    int height;
    const char* format;  // "png8", "png16" or "bmp24"
};

// Every built-in picture with the size and format its users rely on.
const std::map<int, Expected>& ExpectedPictures()
{
    // Built once on the first call and shared by every test; a picture added to the program but
    // not here fails the count check.
    static const std::map<int, Expected> table = {
            {app::StudyToolImage, {48, 48, "png8"}},      {app::RefreshToolImage, {48, 48, "png8"}},
            {app::ExportToolImage, {48, 48, "png8"}},     {app::ImportToolImage, {48, 48, "png8"}},
            {app::ConvertToolImage, {48, 48, "png8"}},    {app::CollectToolImage, {48, 48, "png8"}},
            {app::CopyToolImage, {48, 48, "png8"}},       {app::CrossImage, {16, 16, "png8"}},
            {app::UpArrowImage, {16, 16, "png8"}},        {app::DownArrowImage, {16, 16, "png8"}},
            {app::UnansweredImage, {14, 23, "png8"}},     {app::AnsweredImage, {14, 23, "png8"}},
            {app::HandleGripImage, {11, 11, "bmp24"}},    {app::CloseMarkImage, {35, 35, "bmp24"}},
            {app::CheckImage, {16, 16, "png8"}},          {app::PartlyImage, {16, 16, "png8"}},
            {app::PreviousArrowImage, {30, 20, "png8"}},  {app::NextArrowImage, {30, 20, "png8"}},
            {app::DeleteImage, {20, 20, "png8"}},         {app::AddImage, {20, 20, "png8"}},
            {app::AboutImage, {407, 232, "png16"}},       {app::DocumentWrongImage, {24, 23, "bmp24"}},
            {app::DocumentRightImage, {24, 23, "bmp24"}}, {app::DocumentPartlyImage, {24, 23, "bmp24"}},
    };
    return table;
}

// The results document's pictures, decoded only while a document is saved.
bool DecodedLater(int number) { return number >= app::DocumentWrongImage && number <= app::DocumentPartlyImage; }

// Reads a PNG header field, most significant byte first: bytes 00 00 00 30 give 48.
uint32_t BigEndian32(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
int32_t LittleEndian32(const uint8_t* p)
{
    // Reads a BMP header field, least significant byte first: bytes 30 00 00 00 give 48.
    return static_cast<int32_t>(uint32_t{p[0]} | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24));
}

TEST(BuiltInPictures, EveryPictureIsThereOnceAtItsNumber)
{
    std::map<int, int> seen;
    for (const app::BuiltInPicture& p : app::BuiltInPictures())
        ++seen[p.number];
    // Together with the count of 1 per expected number, equal sizes rule out any extra number. An
    // unknown number would leave some expected number unseen, and that number would then count 0.
    ASSERT_EQ(seen.size(), ExpectedPictures().size());
    for (const auto& [number, expected] : ExpectedPictures())
        EXPECT_EQ(seen[number], 1) << number;
}

TEST(BuiltInPictures, FilesHaveTheirFormatAndSize)
{
    for (const app::BuiltInPicture& p : app::BuiltInPictures()) {
        // at() throws for a number missing from the table, which fails the test instead of reading
        // garbage.
        const Expected& e = ExpectedPictures().at(p.number);
        const std::string format = e.format;
        if (format == "bmp24") {
            // A BMP's file header and info header together take 54 bytes. Width sits at offset 18,
            // height at 22 and bits per pixel at 28.
            ASSERT_GT(p.size, 54u) << p.fileName;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data), 2), "BM") << p.fileName;
            EXPECT_EQ(LittleEndian32(p.data + 18), e.width) << p.fileName;
            EXPECT_EQ(LittleEndian32(p.data + 22), e.height) << p.fileName;
            EXPECT_EQ(p.data[28], 24) << p.fileName;
        } else {
            // 33 bytes cover the 8-byte signature and the whole IHDR chunk. Width is at 16, height
            // at 20, bit depth at 24 and colour type at 25.
            ASSERT_GT(p.size, 33u) << p.fileName;
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(p.data) + 1, 3), "PNG") << p.fileName;
            EXPECT_EQ(BigEndian32(p.data + 16), static_cast<uint32_t>(e.width)) << p.fileName;
            EXPECT_EQ(BigEndian32(p.data + 20), static_cast<uint32_t>(e.height)) << p.fileName;
            EXPECT_EQ(p.data[24], format == "png16" ? 16 : 8) << p.fileName;  // bits per channel
            EXPECT_EQ(p.data[25], 6) << p.fileName;                           // colour with alpha
        }
    }
}

// The program carries the same bytes as the files in resources/, so a picture
// redrawn without regenerating the program's copy is caught.
TEST(BuiltInPictures, ProgramCopyMatchesTheResourceFiles)
{
    for (const app::BuiltInPicture& p : app::BuiltInPictures()) {
        std::ifstream in(std::string(QUIZMORA_FIXTURES) + "/../../resources/" + p.fileName, std::ios::binary);
        ASSERT_TRUE(in) << p.fileName;
        const std::string file(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(file, std::string(reinterpret_cast<const char*>(p.data), p.size)) << p.fileName;
    }
}

TEST(BuiltInPictures, DecodeIntoTheirImageNumbers)
{
    ui::FreeAllImages();
    ASSERT_TRUE(app::DecodeBuiltInPictures());
    for (const auto& [number, e] : ExpectedPictures()) {
        if (DecodedLater(number)) continue;
        EXPECT_EQ(ui::ImageWidth(number), e.width) << number;
        EXPECT_EQ(ui::ImageHeight(number), e.height) << number;
        // Both PNG kinds carry alpha, so they decode to 32 bits; BMPs stay at 24.
        EXPECT_EQ(ui::ImageDepth(number), std::string(e.format) == "bmp24" ? 24 : 32) << number;
    }
    // Work images and question images are not made here.
    for (int number : {13, 14, 15, 19, 20, 21, 22, 28})
        EXPECT_FALSE(ui::IsImage(number)) << number;
    // The toolbar pictures have a transparent background and a drawing in the middle.
    EXPECT_EQ(ui::ImagePixel(app::StudyToolImage, 0, 0, ui::DrawAlphaBlend) >> 24, 0u);
    // The alpha sits in the top byte of the pixel value. Point (10, 10) is the middle of the 20x20
    // picture.
    EXPECT_EQ(ui::ImagePixel(app::AddImage, 10, 10, ui::DrawAlphaBlend) >> 24, 255u);
    ui::FreeAllImages();
}

TEST(BuiltInPictures, StartUpLeavesTheAboutPictureForItsWindow)
{
    ui::FreeAllImages();
    ASSERT_TRUE(app::DecodeStartUpPictures());
    for (const auto& [number, e] : ExpectedPictures())
        EXPECT_EQ(ui::IsImage(number), number != app::AboutImage && !DecodedLater(number)) << number;
    ASSERT_TRUE(app::DecodeBuiltInPicture(app::AboutImage));
    EXPECT_EQ(ui::ImageWidth(app::AboutImage), 407);
    EXPECT_TRUE(app::DecodeBuiltInPicture(app::AddImage));  // already there
    EXPECT_FALSE(app::DecodeBuiltInPicture(13));            // a work image, not built in
    ui::FreeAllImages();
}

}  // namespace
