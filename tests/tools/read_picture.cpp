// Reads each picture file given as the program reads one ("Upload image"),
// so that what a reading costs can be measured from outside, e.g. with
// /usr/bin/time -v:
//
//   read-picture FILE...
//
// Prints each file's size in pixels, or that it could not be read.
#include "ui/images.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: read-picture FILE...\n");
        return 2;
    }
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        constexpr int Number = 1;
        if (ui::LoadImage(Number, argv[i])) {
            std::printf("%s: %d x %d\n", argv[i], ui::ImageWidth(Number), ui::ImageHeight(Number));
        } else {
            std::printf("%s: not read\n", argv[i]);
            ++failed;
        }
        ui::FreeImage(Number);
    }
    return failed == 0 ? 0 : 1;
}
