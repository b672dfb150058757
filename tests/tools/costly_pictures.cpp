// Writes the small pictures of picture_bytes::CostlyPictures() into a folder,
// so that the fuzz targets' regressions hold the same bytes as the tests:
//
//   costly-pictures FOLDER
#include "../common/picture_bytes.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: costly-pictures FOLDER\n");
        return 2;
    }
    for (const picture_bytes::NamedPicture& picture : picture_bytes::CostlyPictures()) {
        const std::string path = std::string(argv[1]) + "/" + picture.name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(picture.bytes.data()),
                  static_cast<std::streamsize>(picture.bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s: %zu bytes\n", picture.name, picture.bytes.size());
    }
    return 0;
}
