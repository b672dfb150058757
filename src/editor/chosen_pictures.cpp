#include "editor/chosen_pictures.h"

#include "studyfile/study_pictures.h"

#include <utility>

namespace editor {

ChosenPictures::~ChosenPictures() { Clear(); }

ChosenPictures::ChosenPictures(ChosenPictures&& other) noexcept : images_(std::exchange(other.images_, {})) {}

ChosenPictures& ChosenPictures::operator=(ChosenPictures&& other) noexcept
{
    if (this != &other) {
        Clear();
        images_ = std::exchange(other.images_, {});
    }
    return *this;
}

void ChosenPictures::Hold(const std::string& path, int image)
{
    auto [it, added] = images_.try_emplace(path, image);
    if (added) return;
    if (it->second != image) GiveBackHeldImage(it->second);
    it->second = image;
}

int ChosenPictures::ImageOf(const std::string& path) const
{
    const auto it = images_.find(path);
    return it == images_.end() ? -1 : it->second;
}

void ChosenPictures::KeepOnly(const std::set<std::string>& inUse)
{
    for (auto it = images_.begin(); it != images_.end();) {
        if (inUse.contains(it->first)) {
            ++it;
        } else {
            GiveBackHeldImage(it->second);
            it = images_.erase(it);
        }
    }
}

void ChosenPictures::Clear()
{
    for (const auto& [path, image] : images_)
        GiveBackHeldImage(image);
    images_.clear();
}

}  // namespace editor
