/*
 * Holds one decoded image per chosen path in a map. Holding a path again replaces its entry, and
 * KeepOnly drops every path the caller no longer names.
 */
#include "editor/chosen_pictures.h"

#include <utility>

namespace editor {

void ChosenPictures::Hold(const std::string& path, HeldImage image)
{
    images_.insert_or_assign(path, std::move(image));
}

int ChosenPictures::ImageOf(const std::string& path) const
{
    const auto it = images_.find(path);
    return it == images_.end() ? -1 : it->second.Number();
}

void ChosenPictures::KeepOnly(const std::set<std::string>& inUse)
{
    // std::erase_if removes each held entry whose path is missing from inUse, so an empty set
    // drops them all.
    std::erase_if(images_, [&](const auto& held) { return !inUse.contains(held.first); });
}

std::map<std::string, int> ChosenPictures::Images() const
{
    std::map<std::string, int> numbers;
    for (const auto& [path, image] : images_)
        numbers.emplace(path, image.Number());
    return numbers;
}

}  // namespace editor
