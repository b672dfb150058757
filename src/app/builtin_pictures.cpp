/*
 * Decodes the built-in pictures into numbered images: all marked for start-up, the same without
 * the About picture, or a single one by number.
 */
#include "app/builtin_pictures.h"

#include "ui/images.h"

namespace app {

namespace {

// A failure does not stop the loop, so every other picture is still tried and the result is false
// if any one failed.
bool DecodePictures(bool aboutToo)
{
    bool all = true;
    for (const BuiltInPicture& picture : BuiltInPictures()) {
        if (!picture.atStartUp || (!aboutToo && picture.number == AboutImage)) continue;
        if (!ui::DecodeImage(picture.number, picture.data, picture.size)) all = false;
    }
    return all;
}

}  // namespace

bool DecodeBuiltInPictures() { return DecodePictures(true); }

bool DecodeStartUpPictures() { return DecodePictures(false); }

// An image already held counts as success; a number no built-in picture carries gives false.
bool DecodeBuiltInPicture(int number)
{
    if (ui::IsImage(number)) return true;
    for (const BuiltInPicture& picture : BuiltInPictures())
        if (picture.number == number) return ui::DecodeImage(picture.number, picture.data, picture.size);
    return false;
}

}  // namespace app
