#include "app/builtin_pictures.h"

#include "ui/images.h"

namespace app {

bool DecodeBuiltInPictures()
{
    bool all = true;
    for (const BuiltInPicture& picture : BuiltInPictures())
        if (!ui::DecodeImage(picture.number, picture.data, picture.size)) all = false;
    return all;
}

}  // namespace app
