/*
 * Hands out held image numbers from a shared counter, reusing freed numbers last-in first-out.
 * Each number's lifetime is tied to a move-only HeldImage. StudyPictures keeps one HeldImage per
 * slot in a map. Replacing, forgetting or clearing a slot destroys its HeldImage, which frees the
 * picture and returns its number.
 */
#include "studyfile/study_pictures.h"

#include <utility>

#include "ui/images.h"

namespace {

// Held pictures live far above every numbered image the program uses itself;
// a number comes back for reuse once its picture is freed.
constexpr int kFirstHeldImage = 0x40000000;
int gNextHeldImage = kFirstHeldImage;
std::vector<int> gFreedHeldImages;

}  // namespace

HeldImage HeldImage::Take()
{
    // With nothing freed, the counter advances, so numbers rise from kFirstHeldImage. Otherwise
    // the most recently freed number comes back first.
    if (gFreedHeldImages.empty()) return HeldImage(gNextHeldImage++);
    const int number = gFreedHeldImages.back();
    gFreedHeldImages.pop_back();
    return HeldImage(number);
}

// The moved-from holder is left at -1 so that its destructor frees nothing.
HeldImage::HeldImage(HeldImage&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

HeldImage& HeldImage::operator=(HeldImage&& other) noexcept
{
    // The self-check keeps an image from freeing the number it is about to keep; the current
    // picture is freed before the other's number is taken.
    if (this != &other) {
        Release();
        number_ = std::exchange(other.number_, -1);
    }
    return *this;
}

void HeldImage::Release()
{
    // -1 marks a default-made or moved-from holder, which holds no picture.
    if (number_ < 0) return;
    ui::FreeImage(number_);
    // The number goes on the back of the free list, where the next Take finds it first.
    gFreedHeldImages.push_back(std::exchange(number_, -1));
}

int StudyPictures::Place(int slot, Cell cell)
{
    // Forgetting first frees the old picture, so Take hands back that same number for the new one.
    Forget(slot);
    HeldImage image = HeldImage::Take();
    const int number = image.Number();
    held_.emplace(slot, Held{std::move(image), cell});
    return number;
}

void StudyPictures::Forget(int slot) { held_.erase(slot); }

int StudyPictures::ImageOf(int slot) const
{
    const auto it = held_.find(slot);
    return it == held_.end() ? -1 : it->second.image.Number();
}

StudyPictures::Cell StudyPictures::CellOf(int slot) const
{
    const auto it = held_.find(slot);
    return it == held_.end() ? Cell{} : it->second.cell;
}

std::vector<int> StudyPictures::Slots() const
{
    std::vector<int> slots;
    slots.reserve(held_.size());
    for (const auto& [slot, held] : held_)
        slots.push_back(slot);
    return slots;
}
