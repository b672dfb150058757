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

int TakeHeldImageNumber()
{
    if (gFreedHeldImages.empty()) return gNextHeldImage++;
    const int number = gFreedHeldImages.back();
    gFreedHeldImages.pop_back();
    return number;
}

void GiveBackHeldImage(int number)
{
    ui::FreeImage(number);
    gFreedHeldImages.push_back(number);
}

StudyPictures::~StudyPictures() { Clear(); }

StudyPictures::StudyPictures(StudyPictures&& other) noexcept : held_(std::exchange(other.held_, {})) {}

StudyPictures& StudyPictures::operator=(StudyPictures&& other) noexcept
{
    if (this != &other) {
        Clear();
        held_ = std::exchange(other.held_, {});
    }
    return *this;
}

int StudyPictures::Place(int slot, Cell cell)
{
    Forget(slot);
    const int image = TakeHeldImageNumber();
    held_.emplace(slot, Held{image, cell});
    return image;
}

void StudyPictures::Forget(int slot)
{
    const auto it = held_.find(slot);
    if (it == held_.end()) return;
    GiveBackHeldImage(it->second.image);
    held_.erase(it);
}

int StudyPictures::ImageOf(int slot) const
{
    const auto it = held_.find(slot);
    return it == held_.end() ? -1 : it->second.image;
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

void StudyPictures::Clear()
{
    for (const auto& [slot, held] : held_)
        GiveBackHeldImage(held.image);
    held_.clear();
}
