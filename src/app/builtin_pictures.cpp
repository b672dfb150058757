#include "app/builtin_pictures.h"

#include "ui/images.h"

namespace app {

bool DecodeBuiltInPictures()
{
    bool all = true;
    for (const BuiltInPicture& picture : BuiltInPictures())
        if (picture.atStartUp && !ui::DecodeImage(picture.number, picture.data, picture.size)) all = false;
    return all;
}

bool DecodeBuiltInPicture(int number)
{
    for (const BuiltInPicture& picture : BuiltInPictures())
        if (picture.number == number) return ui::DecodeImage(picture.number, picture.data, picture.size);
    return false;
}

}  // namespace app
