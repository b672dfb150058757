// The picture files chosen in the open editor, each decoded once when it is
// chosen and held under its path: "View image" shows that picture, and the
// study and its drafts are written from it without reading the file again.
#pragma once

#include "studyfile/study_pictures.h"

#include <map>
#include <set>
#include <string>

namespace editor {

class ChosenPictures {
public:
    // Holds `image` (decoded from the file) as the picture of `path`; the
    // picture held for it before is freed. Destroying the value frees them all.
    void Hold(const std::string& path, HeldImage image);

    // The image holding the picture of `path`, -1 when none is held.
    int ImageOf(const std::string& path) const;

    // Frees the picture of every path not in `inUse`.
    void KeepOnly(const std::set<std::string>& inUse);

    bool Empty() const { return images_.empty(); }
    // The image numbers held, by path.
    std::map<std::string, int> Images() const;

private:
    std::map<std::string, HeldImage> images_;
};

}  // namespace editor
