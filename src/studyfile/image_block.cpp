/*
 * Moves pictures between the study file's bytes and numbered images. When reading, TakeImageBlock
 * sends each block to one of three places: the active PictureReading's StudyPictures, the open
 * study's image QuestionImageBase + slot, or kDroppedImage when the slot is out of range. A
 * reading that does not decode only measures the block. When writing, WriteImageBlock uses a
 * picture file path first, then a held slot picture. PictureReading, PictureWriting and
 * DecodedPictureFiles each form a stack: a constructor makes its object active and its destructor
 * restores the previous one, so they must end in reverse order.
 */
#include "studyfile/image_block.h"

#include "studyfile/open_study.h"
#include "ui/colour.h"
#include "ui/images.h"

#include <utility>

namespace {

// A stored colour laid over opaque black by its alpha.
std::uint32_t OverBlack(std::uint32_t colour)
{
    const unsigned a = static_cast<unsigned>(ui::Alpha(colour));
    // Integer scaling rounds down: channel 200 with alpha 128 gives 200 * 128 / 255 = 100.
    const auto scale = [a](int channel) { return static_cast<int>(static_cast<unsigned>(channel) * a / 255); };
    return ui::Rgba(scale(ui::Red(colour)), scale(ui::Green(colour)), scale(ui::Blue(colour)), 255);
}

void WritePixels(ByteWriter& out, int imageNumber, int width, int height, bool withAlpha)
{
    // Present byte, then both sides as words; FitsBlock has already kept each side within a word's
    // range.
    out.Byte(1);
    out.Word(width);
    out.Word(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Without alpha the top byte is forced to 0xFF, so every pixel is written with alpha
            // 255.
            const std::uint32_t colour = withAlpha ? ui::ImagePixel(imageNumber, x, y, ui::DrawAlphaBlend)
                                                   : (ui::ImagePixel(imageNumber, x, y) | 0xFF000000u);
            out.CodedPixel(colour);
        }
    }
}

bool FitsBlock(int width, int height)
{
    return width > 0 && height > 0 && width <= MaxImageBlockSide && height <= MaxImageBlockSide;
}

}  // namespace

namespace {

// The ImageBlock's present byte and size; false, with the reader at the end
// and PastEnd() set, when its pixels run past the end of the bytes.
bool ReadBlockSize(ByteReader& in, ImageBlockInfo& info)
{
    // Any present byte other than 1 is a missing picture, not damage; only that byte is consumed.
    if (in.Byte() != 1) return true;
    const int width = in.Word();
    const int height = in.Word();
    // The product is taken in 64 bits because 65535 * 65535 does not fit in an int, and it is
    // checked before anything is allocated.
    if (!in.CanHold(static_cast<std::int64_t>(width) * height, 4)) {
        in.StopAtEnd();  // the pixels that are there are not read for it
        info.damaged = true;
        return false;
    }
    info.present = true;
    info.width = width;
    info.height = height;
    return true;
}

std::size_t PixelBytes(const ImageBlockInfo& info)
{
    // Four bytes a pixel, the same figure CanHold was asked about: 10 x 3 gives 120.
    return static_cast<std::size_t>(info.width) * static_cast<std::size_t>(info.height) * 4;
}

}  // namespace

ImageBlockInfo ReadImageBlockInto(ByteReader& in, int imageNumber)
{
    ImageBlockInfo info;
    if (!ReadBlockSize(in, info) || !info.present) return info;
    const int width = info.width;
    const int height = info.height;
    // A zero side counts as present, but no image is made and no pixel bytes follow.
    if (width == 0 || height == 0) return info;
    // The image starts opaque black; if it cannot be made, the pixel bytes are skipped so the next
    // field reads correctly.
    if (!ui::CreateImage(imageNumber, width, height, 32, ui::Rgba(0, 0, 0, 255))) {
        in.Skip(PixelBytes(info));  // stay in step with the rest of the file
        return info;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ui::SetImagePixel(imageNumber, x, y, OverBlack(in.CodedPixel()));
    return info;
}

ImageBlockInfo SkipImageBlock(ByteReader& in)
{
    ImageBlockInfo info;
    // A damaged block has already left the reader at the end, so there is nothing to skip.
    if (ReadBlockSize(in, info) && info.present) in.Skip(PixelBytes(info));
    return info;
}

namespace {

// Where a picture that no slot can hold is read and dropped.
constexpr int kDroppedImage = 0x3FFFFFFF;

PictureWriting* gActiveWriting = nullptr;

}  // namespace

// Takes the current active_ as previous_ before replacing it, so that the destructor can restore
// it.
PictureReading::PictureReading(StudyPictures& into, bool decode) : previous_(active_), into_(into), decode_(decode)
{
    active_ = this;
}

PictureReading::~PictureReading() { active_ = previous_; }

PictureWriting::PictureWriting(const StudyPictures& from) : previous_(gActiveWriting), from_(from)
{
    gActiveWriting = this;
}

PictureWriting::~PictureWriting() { gActiveWriting = previous_; }

bool TakeImageBlock(ByteReader& in, int slot, int row, int item)
{
    PictureReading* reading = PictureReading::active_;
    const bool slotValid = slot >= FirstImageSlot && slot <= LastImageSlot;
    // An absent block is the single byte just peeked.
    if (in.PeekByte() != 1) {
        // No picture, as for most questions: nothing to make, only an older
        // picture of the slot to let go.
        in.Skip(1);
        // A reading that does not decode must leave every held picture as it was.
        if (slotValid && (reading == nullptr || reading->decode_)) {
            if (reading != nullptr)
                reading->into_.Forget(slot);
            else
                ui::FreeImage(QuestionImageBase + slot);
        }
        return false;
    }
    // Only measures the block; it reports held the way a decoded read would, using
    // ImageSizeAcceptable to judge whether the image could be made.
    if (reading != nullptr && !reading->decode_) {
        const ImageBlockInfo info = SkipImageBlock(in);
        reading->damaged_ = reading->damaged_ || info.damaged;
        return slotValid && info.present && ui::ImageSizeAcceptable(info.width, info.height);
    }
    // Pixels for an out-of-range slot are still read, into a throwaway number, so the reader stays
    // in step.
    int number = kDroppedImage;
    if (slotValid) number = reading != nullptr ? reading->into_.Place(slot, {row, item}) : QuestionImageBase + slot;
    // A picture that fails to be made must not leave an older one under its number.
    ui::FreeImage(number);
    const ImageBlockInfo info = ReadImageBlockInto(in, number);
    if (reading != nullptr) reading->damaged_ = reading->damaged_ || info.damaged;
    // A zero size or a failed CreateImage both leave the item without a picture.
    const bool held = slotValid && info.present && ui::IsImage(number);
    if (!held) {
        // Forget releases what Place reserved; otherwise the number itself is freed, whether it is
        // the open study's or the throwaway one.
        if (reading != nullptr && slotValid)
            reading->into_.Forget(slot);
        else
            ui::FreeImage(number);
    } else if (reading == nullptr) {
        // Only the open-study path records the slot, so that FreeStudy frees it later.
        NoteOpenStudyPicture(slot);
    }
    return held;
}

bool ReadImageBlock(ByteReader& in, int slot, TextTable& table, int row, int item)
{
    const bool held = TakeImageBlock(in, slot, row, item);
    // hasImage is always written; imageSlot only when held, so an earlier slot value is never
    // trusted.
    table.SetNumber(row, FieldIndex(item, ItemRow::hasImage), held ? 1 : 0);
    if (held) table.SetNumber(row, FieldIndex(item, ItemRow::imageSlot), slot);
    return held;
}

bool WriteImageBlockFromImage(ByteWriter& out, int imageNumber)
{
    const int width = ui::ImageWidth(imageNumber);
    const int height = ui::ImageHeight(imageNumber);
    // A missing or oversized image becomes the single absent byte 0.
    if (!ui::IsImage(imageNumber) || !FitsBlock(width, height)) {
        out.Byte(0);
        return false;
    }
    WritePixels(out, imageNumber, width, height, true);
    return true;
}

namespace {

DecodedPictureFiles* gDecodedFiles = nullptr;

// A decoded picture file as its block: its own alpha when it has 32 bits.
bool WritePictureFile(ByteWriter& out, int imageNumber)
{
    const int width = ui::ImageWidth(imageNumber);
    const int height = ui::ImageHeight(imageNumber);
    if (!FitsBlock(width, height)) {
        out.Byte(0);
        return false;
    }
    // Only a 32-bit file keeps its own alpha; other depths are written opaque.
    WritePixels(out, imageNumber, width, height, ui::ImageDepth(imageNumber) == 32);
    return true;
}

}  // namespace

DecodedPictureFiles::DecodedPictureFiles(std::map<std::string, int> images)
    : previous_(gDecodedFiles), images_(std::move(images))
{
    gDecodedFiles = this;
}

DecodedPictureFiles::~DecodedPictureFiles() { gDecodedFiles = previous_; }

bool WriteImageBlock(ByteWriter& out, const TextTable& table, int row, int item)
{
    const std::string path{table.Text(row, FieldIndex(item, ItemRow::imagePath))};
    if (!path.empty()) {
        if (gDecodedFiles != nullptr) {
            const auto decoded = gDecodedFiles->images_.find(path);
            // A decoded image that no longer exists falls through to loading the file again.
            if (decoded != gDecodedFiles->images_.end() && ui::IsImage(decoded->second))
                return WritePictureFile(out, decoded->second);
        }
        if (!ui::LoadImage(LoadedPictureImage, path)) {
            out.Byte(0);
            return false;
        }
        // The temporary image is freed whether or not the picture fit.
        const bool written = WritePictureFile(out, LoadedPictureImage);
        ui::FreeImage(LoadedPictureImage);
        return written;
    }
    if (table.Number(row, FieldIndex(item, ItemRow::hasImage)) == 1) {
        const auto slot = table.Number(row, FieldIndex(item, ItemRow::imageSlot));
        if (slot >= FirstImageSlot && slot <= LastImageSlot) {
            const int held = static_cast<int>(slot);
            // Takes the held picture from the active writing's value, else from the open study's
            // number.
            return WriteImageBlockFromImage(
                    out, gActiveWriting != nullptr ? gActiveWriting->from_.ImageOf(held) : QuestionImageBase + held);
        }
    }
    // A missing path, a hasImage other than 1 and an out-of-range slot all write the absent byte.
    out.Byte(0);
    return false;
}
