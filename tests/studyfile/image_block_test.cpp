// Pictures in the study file: reading a block into a numbered image (laid over
// black), writing a held picture or a picture file, and blocks that lie.
#include "studyfile/image_block.h"

#include "common/temp_folder.h"
#include "ui/colour.h"
#include "ui/images.h"
#include "ui/test_seams.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kScratchImage = QuestionImageBase + 900;

class ImageBlocks : public testing::Test {
protected:
    void TearDown() override
    {
        for (int n = QuestionImageBase; n <= QuestionImageBase + 1000; ++n)
            ui::FreeImage(n);
        ui::FreeImage(LoadedPictureImage);
    }
};

std::vector<std::uint8_t> Block(int width, int height, const std::vector<std::uint32_t>& pixels)
{
    ByteWriter out;
    out.Byte(1);
    out.Word(width);
    out.Word(height);
    for (std::uint32_t p : pixels)
        out.CodedPixel(p);
    return out.Take();
}

// A pixel's stored alpha darkens it over black, channel by channel. For example, (200, 100, 50) at
// alpha 128 becomes (100, 50, 25), because 200 × 128 / 255 is about 100. Alpha 0 leaves plain
// black, and alpha 255 keeps the colour as it is.
TEST_F(ImageBlocks, StoredPixelsAreLaidOverOpaqueBlack)
{
    const auto bytes = Block(3, 1, {ui::Rgba(200, 100, 50, 128), ui::Rgba(10, 20, 30, 0), ui::Rgba(1, 2, 3, 255)});
    ByteReader in(bytes);
    // ReadImageBlockInto puts the decoded picture into the given image number and reports whether
    // the block was present, along with its size.
    const ImageBlockInfo info = ReadImageBlockInto(in, kScratchImage);
    EXPECT_TRUE(info.present);
    EXPECT_EQ(info.width, 3);
    EXPECT_EQ(info.height, 1);
    // The reader must stop exactly at the end of the block: every pixel is consumed, and nothing
    // beyond is read.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_FALSE(in.PastEnd());
    ASSERT_TRUE(ui::IsImage(kScratchImage));
    EXPECT_EQ(ui::ImageDepth(kScratchImage), 32);
    EXPECT_EQ(ui::ImagePixel(kScratchImage, 0, 0, ui::DrawAlphaBlend), ui::Rgba(100, 50, 25, 255));
    EXPECT_EQ(ui::ImagePixel(kScratchImage, 1, 0, ui::DrawAlphaBlend), ui::Rgba(0, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(kScratchImage, 2, 0, ui::DrawAlphaBlend), ui::Rgba(1, 2, 3, 255));
}

// The count follows from the layout: one present byte, two two-byte words for width and height,
// and one four-byte coded pixel, so 1 + 2 + 2 + 4 = 9.
TEST_F(ImageBlocks, AOneByOnePictureTakesNineBytes)
{
    const auto bytes = Block(1, 1, {ui::Rgba(9, 8, 7, 255)});
    EXPECT_EQ(bytes.size(), 9u);
}

// Only the present byte is consumed. With a value of 2 the block ends there, so the following
// bytes 1 and 0 are left for the next field.
TEST_F(ImageBlocks, APresentByteOtherThanOneMeansNoPicture)
{
    const std::vector<std::uint8_t> bytes = {2, 1, 0};
    ByteReader in(bytes);
    TextTable t(3, ColumnsForItems(2));
    // ReadImageBlock takes the slot, then the row and item whose cells it fills. The image it
    // would create is QuestionImageBase plus the slot.
    EXPECT_FALSE(ReadImageBlock(in, 5, t, 2, 1));
    EXPECT_EQ(in.Position(), 1u);  // the next byte belongs to the next field
    EXPECT_EQ(t.Text(2, FieldIndex(1, ItemRow::hasImage)), "0");
    // An absent picture leaves the slot cell empty, not "0".
    EXPECT_EQ(t.Text(2, FieldIndex(1, ItemRow::imageSlot)), "");
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 5));
}

TEST_F(ImageBlocks, APresentBlockFillsTheCellsOfItsItem)
{
    const auto bytes = Block(1, 2, {ui::Rgba(1, 1, 1, 255), ui::Rgba(2, 2, 2, 255)});
    ByteReader in(bytes);
    TextTable t(3, ColumnsForItems(2));
    // Slot 7 names both the image created, QuestionImageBase + 7, and the text written into the
    // item's imageSlot cell.
    EXPECT_TRUE(ReadImageBlock(in, 7, t, 2, 2));
    EXPECT_EQ(t.Text(2, FieldIndex(2, ItemRow::hasImage)), "1");
    EXPECT_EQ(t.Text(2, FieldIndex(2, ItemRow::imageSlot)), "7");
    EXPECT_EQ(ui::ImageHeight(QuestionImageBase + 7), 2);
}

// A block with width 0 still counts as present, but it has no pixels to read. The reader must then
// continue at the very next byte.
TEST_F(ImageBlocks, AZeroSizeMakesNoPicture)
{
    ByteWriter out;
    out.Byte(1);
    out.Word(0);
    out.Word(40);
    out.Byte(0x55);  // the next field
    ByteReader in(out.Bytes());
    const ImageBlockInfo info = ReadImageBlockInto(in, kScratchImage);
    EXPECT_TRUE(info.present);
    EXPECT_FALSE(ui::IsImage(kScratchImage));
    EXPECT_EQ(in.Byte(), 0x55);
}

// A 65535 by 65535 header announces far more pixels than the ten that follow. The read must fail
// once the reader runs past the end, and no image may be created for that size.
TEST_F(ImageBlocks, ASizeLargerThanTheFileMakesNoPictureAndAllocatesNothing)
{
    ByteWriter out;
    out.Byte(1);
    out.Word(65535);
    out.Word(65535);
    for (int i = 0; i < 10; ++i)
        out.CodedPixel(0xFF00FF00u);
    ByteReader in(out.Bytes());
    TextTable t(3, 32);
    EXPECT_FALSE(ReadImageBlock(in, 1, t, 2, 0));
    EXPECT_TRUE(in.PastEnd());
    // The item-0 flag is checked through the StudyHeader::hasImage column.
    EXPECT_EQ(t.Text(2, StudyHeader::hasImage), "0");
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 1));
}

// The held picture is found through the table: hasImage "1" plus slot 3 point at image
// QuestionImageBase + 3. Its pixels are opaque, so reading them back over black changes nothing.
TEST_F(ImageBlocks, AHeldPictureIsWrittenWithItsAlphaAndReadsBack)
{
    ASSERT_TRUE(ui::CreateImage(QuestionImageBase + 3, 2, 1, 32, ui::Rgba(0, 0, 0, 255)));
    ui::SetImagePixel(QuestionImageBase + 3, 0, 0, ui::Rgba(255, 0, 0, 255));
    ui::SetImagePixel(QuestionImageBase + 3, 1, 0, ui::Rgba(0, 128, 255, 255));
    TextTable t(3, ColumnsForItems(1));
    t.SetText(2, FieldIndex(1, ItemRow::hasImage), "1");
    t.SetText(2, FieldIndex(1, ItemRow::imageSlot), "3");

    ByteWriter out;
    EXPECT_TRUE(WriteImageBlock(out, t, 2, 1));
    EXPECT_EQ(out.Bytes(), Block(2, 1, {ui::Rgba(255, 0, 0, 255), ui::Rgba(0, 128, 255, 255)}));

    ByteReader in(out.Bytes());
    ASSERT_TRUE(ReadImageBlockInto(in, kScratchImage).present);
    EXPECT_EQ(ui::ImagePixel(kScratchImage, 1, 0, ui::DrawAlphaBlend), ui::Rgba(0, 128, 255, 255));
}

// A failed write still emits one present byte of 0. That is why the two refused calls below leave
// exactly {0, 0}.
TEST_F(ImageBlocks, NoPictureWhenNothingIsHeld)
{
    TextTable t(3, ColumnsForItems(1));
    ByteWriter out;
    EXPECT_FALSE(WriteImageBlock(out, t, 2, 1));  // hasImage empty
    t.SetText(2, FieldIndex(1, ItemRow::hasImage), "1");
    t.SetText(2, FieldIndex(1, ItemRow::imageSlot), "4");
    EXPECT_FALSE(WriteImageBlock(out, t, 2, 1));  // image 32 does not exist
    EXPECT_EQ(out.Bytes(), (std::vector<std::uint8_t>{0, 0}));
}

// Two one-pixel files are made from the same scratch number: a 32-bit PNG with alpha 100, and a
// 24-bit BMP without alpha. The BMP's pixel is expected to be written with alpha 255.
TEST_F(ImageBlocks, APictureFileKeepsItsAlphaOnlyWhenItHasOne)
{
    TempFolder dir("studyfile");
    ASSERT_TRUE(ui::CreateImage(kScratchImage, 1, 1, 32, ui::Rgba(10, 20, 30, 100)));
    ASSERT_TRUE(ui::SaveImage(kScratchImage, dir / "alpha.png", ui::ImageFormat::Png));
    ASSERT_TRUE(ui::CreateImage(kScratchImage, 1, 1, 24, ui::Rgb(10, 20, 30)));
    ASSERT_TRUE(ui::SaveImage(kScratchImage, dir / "plain.bmp", ui::ImageFormat::Bmp));

    TextTable t(3, ColumnsForItems(2));
    // Each item names a picture file through its imagePath cell alone. No hasImage or slot is set.
    t.SetText(2, FieldIndex(1, ItemRow::imagePath), dir / "alpha.png");
    t.SetText(2, FieldIndex(2, ItemRow::imagePath), dir / "plain.bmp");
    ByteWriter alpha;
    ByteWriter plain;
    EXPECT_TRUE(WriteImageBlock(alpha, t, 2, 1));
    EXPECT_TRUE(WriteImageBlock(plain, t, 2, 2));
    EXPECT_EQ(alpha.Bytes(), Block(1, 1, {ui::Rgba(10, 20, 30, 100)}));
    EXPECT_EQ(plain.Bytes(), Block(1, 1, {ui::Rgba(10, 20, 30, 255)}));
    EXPECT_FALSE(ui::IsImage(LoadedPictureImage));  // the temporary image is freed
}

// The bytes each file yields when decoded on its own are recorded first. They are then compared
// with the bytes written while a DecodedPictureFiles holder lends its images for two of the paths.
TEST_F(ImageBlocks, APictureFileAlreadyDecodedIsWrittenFromItsImageAsReadAfresh)
{
    TempFolder dir("studyfile");
    ASSERT_TRUE(ui::CreateImage(kScratchImage, 3, 2, 32, ui::Rgba(10, 20, 30, 100)));
    ui::SetImagePixel(kScratchImage, 1, 1, ui::Rgba(200, 150, 100, 50), ui::DrawAlphaBlend);
    ASSERT_TRUE(ui::SaveImage(kScratchImage, dir / "alpha.png", ui::ImageFormat::Png));
    ASSERT_TRUE(ui::CreateImage(kScratchImage, 2, 3, 24, ui::Rgb(40, 50, 60)));
    ui::SetImagePixel(kScratchImage, 0, 2, ui::Rgb(1, 2, 3));
    ASSERT_TRUE(ui::SaveImage(kScratchImage, dir / "plain.bmp", ui::ImageFormat::Bmp));
    // other.png has the same pixels as plain.bmp but is kept out of the holder's map. Writing it
    // must therefore decode the file.
    ASSERT_TRUE(ui::SaveImage(kScratchImage, dir / "other.png", ui::ImageFormat::Png));
    const std::string paths[] = {dir / "alpha.png", dir / "plain.bmp", dir / "other.png"};
    TextTable t(3, ColumnsForItems(3));
    for (int k = 1; k <= 3; ++k)
        t.SetText(2, FieldIndex(k, ItemRow::imagePath), paths[k - 1]);
    const auto write = [&t](int item) {
        ByteWriter out;
        EXPECT_TRUE(WriteImageBlock(out, t, 2, item));
        return out.Take();
    };
    // These are taken before any holder exists, so every write here decodes its file.
    const std::vector<std::uint8_t> afresh[] = {write(1), write(2), write(3)};

    // The first two decoded before; the third is not among them.
    ASSERT_TRUE(ui::LoadImage(QuestionImageBase + 901, paths[0]));
    ASSERT_TRUE(ui::LoadImage(QuestionImageBase + 902, paths[1]));
    const std::map<std::string, int> decoded = {{paths[0], QuestionImageBase + 901},
                                                {paths[1], QuestionImageBase + 902}};
    {
        // The holder lasts only for this block. Its map sends the first two paths to images 901
        // and 902.
        const DecodedPictureFiles held(decoded);
        // PicturesDecoded counts file decodings. With the baseline taken here, writes from held
        // images must leave it unchanged, and the unheld third path must raise it by exactly one.
        const std::size_t decodings = ui::PicturesDecoded();
        EXPECT_EQ(write(1), afresh[0]);
        EXPECT_EQ(write(2), afresh[1]);
        EXPECT_EQ(ui::PicturesDecoded(), decodings);
        EXPECT_EQ(write(3), afresh[2]);
        EXPECT_EQ(ui::PicturesDecoded(), decodings + 1);

        // What is written is the image held, not the file.
        ui::SetImagePixel(QuestionImageBase + 902, 0, 0, ui::Rgb(9, 9, 9));
        ByteWriter out;
        EXPECT_TRUE(WriteImageBlock(out, t, 2, 2));
        ByteReader in(out.Bytes());
        ASSERT_TRUE(ReadImageBlockInto(in, kScratchImage).present);
        EXPECT_EQ(ui::ImagePixel(kScratchImage, 0, 0), ui::Rgba(9, 9, 9, 255));
    }
    // Once the writing is over, the files are read again.
    EXPECT_EQ(write(2), afresh[1]);
    EXPECT_TRUE(ui::IsImage(QuestionImageBase + 901));  // the holder's images stay its own
}

// The file path is checked before the held picture. A path that cannot be read makes the write
// fail with a single 0 byte, even though slot 2 holds a real image.
TEST_F(ImageBlocks, AMissingPictureFileWinsOverTheHeldPicture)
{
    ASSERT_TRUE(ui::CreateImage(QuestionImageBase + 2, 1, 1, 32, ui::Rgba(1, 2, 3, 255)));
    TextTable t(3, ColumnsForItems(1));
    t.SetText(2, FieldIndex(1, ItemRow::imagePath), "/nonexistent/picture.png");
    t.SetText(2, FieldIndex(1, ItemRow::hasImage), "1");
    t.SetText(2, FieldIndex(1, ItemRow::imageSlot), "2");
    ByteWriter out;
    EXPECT_FALSE(WriteImageBlock(out, t, 2, 1));
    EXPECT_EQ(out.Bytes(), (std::vector<std::uint8_t>{0}));
}

}  // namespace
