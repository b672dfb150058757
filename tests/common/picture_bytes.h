// Picture files made byte by byte, for tests of the readers: fields written
// where the formats put them, so that a test can state a size, a tiling or a
// coding style that no encoder of ours would choose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace picture_bytes {

inline void Put16Big(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    b[at] = static_cast<uint8_t>(v >> 8);
    b[at + 1] = static_cast<uint8_t>(v);
}

inline void Put32Big(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    Put16Big(b, at, v >> 16);
    Put16Big(b, at + 2, v & 0xFFFF);
}

inline void Append16Big(std::vector<uint8_t>& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

inline void Append32Big(std::vector<uint8_t>& b, uint32_t v)
{
    Append16Big(b, v >> 16);
    Append16Big(b, v & 0xFFFF);
}

inline void Append32Little(std::vector<uint8_t>& b, uint32_t v)
{
    for (int k = 0; k < 4; ++k)
        b.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// The checksum of PNG chunks.
inline uint32_t Crc32(const uint8_t* p, size_t n)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A JPEG 2000 codestream whose every packet is empty: one zero byte for each
// resolution, component and layer of each tile (which is every packet while
// each resolution has one precinct).
struct Codestream {
    uint32_t width = 64;
    uint32_t height = 64;
    uint32_t tileWidth = 0;  // 0: the picture is one tile
    uint32_t tileHeight = 0;
    uint32_t components = 1;
    uint8_t levels = 0;
    uint8_t block = 4;                 // code-blocks of 2^(block + 2) a side
    std::vector<uint8_t> precincts{};  // exponents per resolution, width low; none: the largest
    uint16_t layers = 1;
    bool packets = true;  // false: the tiles' data is left empty
    uint32_t tilesWritten = UINT32_MAX;
    size_t size = 0;  // zero bytes added to the last tile written up to this file size

    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> b;
        Append16Big(b, 0xFF4F);  // start of codestream
        Append16Big(b, 0xFF51);  // image and tile size
        Append16Big(b, 38 + 3 * components);
        Append16Big(b, 0);
        const uint32_t across = tileWidth != 0 ? tileWidth : width;
        const uint32_t down = tileHeight != 0 ? tileHeight : height;
        for (uint32_t v : {width, height, 0u, 0u, across, down, 0u, 0u})
            Append32Big(b, v);
        Append16Big(b, components);
        for (uint32_t k = 0; k < components; ++k)
            b.insert(b.end(), {7, 1, 1});
        Append16Big(b, 0xFF52);  // coding style: layer-resolution order, reversible
        Append16Big(b, static_cast<uint32_t>(12 + precincts.size()));
        b.insert(b.end(), {static_cast<uint8_t>(precincts.empty() ? 0 : 1), 0, static_cast<uint8_t>(layers >> 8),
                           static_cast<uint8_t>(layers), 0, levels, block, block, 0, 1});
        b.insert(b.end(), precincts.begin(), precincts.end());
        Append16Big(b, 0xFF5C);  // no quantisation
        Append16Big(b, 4 + 3 * uint32_t{levels});
        for (uint32_t k = 0; k < 2 + 3 * uint32_t{levels}; ++k)
            b.push_back(0x40);
        const uint32_t tiles = ((width + across - 1) / across) * ((height + down - 1) / down);
        const uint32_t written = tiles < tilesWritten ? tiles : tilesWritten;
        const size_t perTile = packets ? size_t{layers} * (levels + 1u) * components : 0;
        for (uint32_t t = 0; t < written; ++t) {
            size_t data = perTile;
            const size_t end = b.size() + 14 + data + 2;
            if (t + 1 == written && size > end) data += size - end;
            Append16Big(b, 0xFF90);  // a tile part, its data, and the end
            Append16Big(b, 10);
            Append16Big(b, t);
            Append32Big(b, static_cast<uint32_t>(14 + data));
            b.insert(b.end(), {0, 1});
            Append16Big(b, 0xFF93);
            b.insert(b.end(), data, 0);
        }
        Append16Big(b, 0xFFD9);
        return b;
    }
};

// A few hundred bytes that name 24,833 tiles of 3 x 2 pixels in four
// components, with the data of one.
inline std::vector<uint8_t> TinyTiles()
{
    return Codestream{.width = 74499,
                      .height = 2,
                      .tileWidth = 3,
                      .tileHeight = 2,
                      .components = 4,
                      .levels = 1,
                      .tilesWritten = 1}
            .Bytes();
}

// A JP2 file around `codestream`: its header names `channels` components, and
// a palette of `paletteColumns` columns when that is not 0.
inline std::vector<uint8_t> Jp2File(const std::vector<uint8_t>& codestream, uint32_t width, uint32_t height,
                                    uint32_t channels, uint32_t paletteColumns = 0)
{
    std::vector<uint8_t> b = {0, 0, 0, 12, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
    b.insert(b.end(), {0, 0, 0, 20, 'f', 't', 'y', 'p', 'j', 'p', '2', ' ', 0, 0, 0, 0, 'j', 'p', '2', ' '});
    std::vector<uint8_t> header = {0, 0, 0, 22, 'i', 'h', 'd', 'r'};
    Append32Big(header, height);
    Append32Big(header, width);
    Append16Big(header, channels);
    header.insert(header.end(), {7, 7, 0, 0});
    header.insert(header.end(), {0, 0, 0, 15, 'c', 'o', 'l', 'r', 1, 0, 0, 0, 0, 0, 17});
    if (paletteColumns != 0) {
        Append32Big(header, 8 + 3 + 3 * paletteColumns);  // two entries
        header.insert(header.end(), {'p', 'c', 'l', 'r', 0, 2, static_cast<uint8_t>(paletteColumns)});
        header.insert(header.end(), 3 * paletteColumns, 7);
        Append32Big(header, 8 + 4 * paletteColumns);
        header.insert(header.end(), {'c', 'm', 'a', 'p'});
        for (uint32_t k = 0; k < paletteColumns; ++k)
            header.insert(header.end(), {0, 0, 1, static_cast<uint8_t>(k)});
    }
    Append32Big(b, static_cast<uint32_t>(8 + header.size()));
    b.insert(b.end(), {'j', 'p', '2', 'h'});
    b.insert(b.end(), header.begin(), header.end());
    Append32Big(b, static_cast<uint32_t>(8 + codestream.size()));
    b.insert(b.end(), {'j', 'p', '2', 'c'});
    b.insert(b.end(), codestream.begin(), codestream.end());
    return b;
}

}  // namespace picture_bytes
