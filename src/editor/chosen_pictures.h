// The picture files chosen in the open editor, each decoded once when it is
// chosen and held under its path: "View image" shows that picture, and the
// study and its drafts are written from it without reading the file again.
#pragma once

#include <map>
#include <set>
#include <string>

namespace editor {

class ChosenPictures {
public:
    ChosenPictures() = default;
    // Frees every picture held.
    ~ChosenPictures();
    ChosenPictures(ChosenPictures&& other) noexcept;
    ChosenPictures& operator=(ChosenPictures&& other) noexcept;
    ChosenPictures(const ChosenPictures&) = delete;
    ChosenPictures& operator=(const ChosenPictures&) = delete;

    // Holds image `image` (a number of TakeHeldImageNumber, decoded from the
    // file) as the picture of `path`; the picture held for it before is freed.
    void Hold(const std::string& path, int image);

    // The image holding the picture of `path`, -1 when none is held.
    int ImageOf(const std::string& path) const;

    // Frees the picture of every path not in `inUse`.
    void KeepOnly(const std::set<std::string>& inUse);

    bool Empty() const { return images_.empty(); }
    // The images held, by path.
    const std::map<std::string, int>& Images() const { return images_; }

private:
    void Clear();

    std::map<std::string, int> images_;
};

}  // namespace editor
