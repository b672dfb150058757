#include "studyfile/image_block.h"

#include "ui/colour.h"
#include "ui/images.h"

namespace {

// A stored colour laid over opaque black by its alpha.
std::uint32_t OverBlack(std::uint32_t colour)
{
    const unsigned a = static_cast<unsigned>(ui::Alpha(colour));
    const auto scale = [a](int channel) { return static_cast<int>(static_cast<unsigned>(channel) * a / 255); };
    return ui::Rgba(scale(ui::Red(colour)), scale(ui::Green(colour)), scale(ui::Blue(colour)), 255);
}

void WritePixels(ByteWriter& out, int imageNumber, int width, int height, bool withAlpha)
{
    out.Byte(1);
    out.Word(width);
    out.Word(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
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

ImageBlockInfo ReadImageBlockInto(ByteReader& in, int imageNumber)
{
    ImageBlockInfo info;
    if (in.Byte() != 1) return info;
    const int width = in.Word();
    const int height = in.Word();
    const auto pixels = static_cast<std::int64_t>(width) * height;
    if (!in.CanHold(pixels, 4)) {
        in.Skip(in.Remaining() + 1);  // to the end, marking the read past it
        info.damaged = true;
        return info;
    }
    info.present = true;
    info.width = width;
    info.height = height;
    if (pixels == 0) return info;
    if (!ui::CreateImage(imageNumber, width, height, 32, ui::Rgba(0, 0, 0, 255))) {
        in.Skip(static_cast<std::size_t>(pixels) * 4);  // stay in step with the rest of the file
        return info;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) ui::SetImagePixel(imageNumber, x, y, OverBlack(in.CodedPixel()));
    return info;
}

namespace {

// Staged pictures live far above every numbered image of the program.
constexpr int kStagedImageBase = 0x40000000;
// Where a picture that no slot can hold is read and dropped.
constexpr int kDroppedImage = kStagedImageBase;

PictureStaging* gActiveStaging = nullptr;

}  // namespace

int PictureStaging::StagedNumber(int slot)
{
    return kStagedImageBase + slot;
}

PictureStaging::PictureStaging() : previous_(gActiveStaging)
{
    gActiveStaging = this;
}

PictureStaging::~PictureStaging()
{
    for (const auto& [slot, cells] : staged_) ui::FreeImage(StagedNumber(slot));
    gActiveStaging = previous_;
}

void PictureStaging::Commit(TextTable& table)
{
    for (const auto& [slot, cells] : staged_) {
        const int held = QuestionImageBase + slot;
        ui::FreeImage(held);
        if (!ui::CopyImage(StagedNumber(slot), held)) {
            table.SetText(cells.row, FieldIndex(cells.item, ItemRow::hasImage), "0");
            table.SetText(cells.row, FieldIndex(cells.item, ItemRow::imageSlot), "");
        }
        ui::FreeImage(StagedNumber(slot));
    }
    staged_.clear();
}

bool ReadImageBlock(ByteReader& in, int slot, TextTable& table, int row, int item)
{
    PictureStaging* staging = gActiveStaging;
    const bool slotValid = slot >= FirstImageSlot && slot <= LastImageSlot;
    int number = kDroppedImage;
    if (slotValid) number = staging != nullptr ? PictureStaging::StagedNumber(slot) : QuestionImageBase + slot;
    // A picture that fails to be made must not leave an older one under its number.
    ui::FreeImage(number);
    const ImageBlockInfo info = ReadImageBlockInto(in, number);
    if (info.damaged && staging != nullptr) staging->damaged_ = true;
    bool held = info.present && ui::IsImage(number);
    if (!slotValid) {
        ui::FreeImage(number);
        held = false;
    }
    table.SetText(row, FieldIndex(item, ItemRow::hasImage), held ? "1" : "0");
    if (!held) return false;
    table.SetNumber(row, FieldIndex(item, ItemRow::imageSlot), slot);
    if (staging != nullptr) {
        staging->staged_[slot] = PictureStaging::Staged{row, item};
    }
    return true;
}

bool WriteImageBlockFromImage(ByteWriter& out, int imageNumber)
{
    const int width = ui::ImageWidth(imageNumber);
    const int height = ui::ImageHeight(imageNumber);
    if (!ui::IsImage(imageNumber) || !FitsBlock(width, height)) {
        out.Byte(0);
        return false;
    }
    WritePixels(out, imageNumber, width, height, true);
    return true;
}

bool WriteImageBlock(ByteWriter& out, const TextTable& table, int row, int item)
{
    const std::string& path = table.Text(row, FieldIndex(item, ItemRow::imagePath));
    if (!path.empty()) {
        if (!ui::LoadImage(LoadedPictureImage, path)) {
            out.Byte(0);
            return false;
        }
        const int width = ui::ImageWidth(LoadedPictureImage);
        const int height = ui::ImageHeight(LoadedPictureImage);
        bool written = false;
        if (FitsBlock(width, height)) {
            WritePixels(out, LoadedPictureImage, width, height, ui::ImageDepth(LoadedPictureImage) == 32);
            written = true;
        } else {
            out.Byte(0);
        }
        ui::FreeImage(LoadedPictureImage);
        return written;
    }
    if (table.Number(row, FieldIndex(item, ItemRow::hasImage)) == 1) {
        const auto slot = table.Number(row, FieldIndex(item, ItemRow::imageSlot));
        if (slot >= FirstImageSlot && slot <= LastImageSlot)
            return WriteImageBlockFromImage(out, QuestionImageBase + static_cast<int>(slot));
    }
    out.Byte(0);
    return false;
}
