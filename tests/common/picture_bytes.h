// Picture files made byte by byte, for tests of the readers: fields written
// where the formats put them, so that a test can state a size, a tiling or a
// coding style that no encoder of ours would choose.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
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

// A PNG chunk with its length and checksum.
inline void AppendPngChunk(std::vector<uint8_t>& b, const char (&type)[5], const std::vector<uint8_t>& data)
{
    Append32Big(b, static_cast<uint32_t>(data.size()));
    const size_t start = b.size();
    b.insert(b.end(), type, type + 4);
    b.insert(b.end(), data.begin(), data.end());
    Append32Big(b, Crc32(b.data() + start, b.size() - start));
}

// A PNG of width x height grey pixels of `bits` bits whose image data is
// `data`: deflated rows, or anything else.
inline std::vector<uint8_t> GreyPng(uint32_t width, uint32_t height, uint8_t bits, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    Append32Big(header, width);
    Append32Big(header, height);
    header.insert(header.end(), {bits, 0, 0, 0, 0});
    AppendPngChunk(b, "IHDR", header);
    AppendPngChunk(b, "IDAT", data);
    AppendPngChunk(b, "IEND", {});
    return b;
}

// Entropy-coded JPEG data, bit by bit from the top, a 0x00 stuffed after
// every 0xFF, the last byte filled with ones.
class JpegBits {
public:
    void Put(uint32_t value, int count)
    {
        for (int k = count - 1; k >= 0; --k) {
            byte_ = (byte_ << 1) | ((value >> k) & 1u);
            if (++filled_ == 8) Flush();
        }
    }
    std::vector<uint8_t> Take()
    {
        while (filled_ != 0)
            Put(1, 1);
        return std::move(bytes_);
    }

private:
    void Flush()
    {
        bytes_.push_back(static_cast<uint8_t>(byte_));
        if (byte_ == 0xFF) bytes_.push_back(0);
        byte_ = 0;
        filled_ = 0;
    }
    std::vector<uint8_t> bytes_;
    uint32_t byte_ = 0;
    int filled_ = 0;
};

// A JPEG of blank blocks, written field by field so that a test can give it
// any size, sampling and script of scans. Every coefficient is 0: a block of
// a sequential scan costs two bits (the DC table's one code and the AC table's
// end of block), of a DC scan one, and an AC scan passes over any number of
// blocks in a few bits with runs of ends of block.
struct Jpeg {
    struct Component {
        uint8_t h = 1;  // sampling factors
        uint8_t v = 1;
    };
    struct Scan {
        std::vector<uint8_t> components;  // indexes into `components`
        uint8_t ss = 0;                   // spectral selection
        uint8_t se = 63;
        uint8_t ah = 0;  // successive approximation
        uint8_t al = 0;
        size_t keep = SIZE_MAX;  // bytes of its data written, at most
    };
    uint32_t width = 64;
    uint32_t height = 64;
    bool progressive = false;
    std::vector<Component> components{{}};
    std::vector<Scan> scans{{.components = {0}}};

    // Blocks a scan of `list` codes: a component's own blocks alone, or
    // whole units of every component's blocks when interleaved.
    uint64_t Blocks(const std::vector<uint8_t>& list) const
    {
        uint32_t hmax = 1, vmax = 1;
        for (const Component& c : components) {
            hmax = c.h > hmax ? c.h : hmax;
            vmax = c.v > vmax ? c.v : vmax;
        }
        const auto up = [](uint64_t a, uint64_t b) { return (a + b - 1) / b; };
        if (list.size() == 1) {
            const Component& c = components[list[0]];
            return up(up(uint64_t{width} * c.h, hmax), 8) * up(up(uint64_t{height} * c.v, vmax), 8);
        }
        uint64_t perUnit = 0;
        for (uint8_t k : list)
            perUnit += uint64_t{components[k].h} * components[k].v;
        return up(width, 8 * hmax) * up(height, 8 * vmax) * perUnit;
    }

    std::vector<uint8_t> Bytes() const
    {
        std::vector<uint8_t> b = {0xFF, 0xD8};
        Append16Big(b, 0xFFDB);  // one table of quantisation steps of 1
        Append16Big(b, 67);
        b.push_back(0);
        b.insert(b.end(), 64, 1);
        // DC table 0: difference 0 is "0". AC table 0: end of block is "0".
        // AC table 1: runs of 2^r ends of block (r = 0 .. 14), four bits each.
        Append16Big(b, 0xFFC4);
        Append16Big(b, 2 + 3 * 17 + 1 + 1 + 15);
        for (uint8_t table : {0x00, 0x10}) {
            b.push_back(table);
            b.push_back(1);
            b.insert(b.end(), 15, 0);
            b.push_back(0);
        }
        b.push_back(0x11);
        b.insert(b.end(), {0, 0, 0, 15});
        b.insert(b.end(), 12, 0);
        for (uint8_t r = 0; r <= 14; ++r)
            b.push_back(static_cast<uint8_t>(r << 4));
        Append16Big(b, progressive ? 0xFFC2 : 0xFFC0);
        Append16Big(b, static_cast<uint32_t>(8 + 3 * components.size()));
        b.push_back(8);
        Append16Big(b, height);
        Append16Big(b, width);
        b.push_back(static_cast<uint8_t>(components.size()));
        for (size_t k = 0; k < components.size(); ++k)
            b.insert(b.end(),
                     {static_cast<uint8_t>(k + 1), static_cast<uint8_t>((components[k].h << 4) | components[k].v), 0});
        for (const Scan& scan : scans) {
            Append16Big(b, 0xFFDA);
            Append16Big(b, static_cast<uint32_t>(6 + 2 * scan.components.size()));
            b.push_back(static_cast<uint8_t>(scan.components.size()));
            const bool runs = progressive && scan.ss > 0;
            for (uint8_t k : scan.components)
                b.insert(b.end(), {static_cast<uint8_t>(k + 1), static_cast<uint8_t>(runs ? 0x01 : 0x00)});
            b.insert(b.end(),
                     {scan.ss, progressive ? scan.se : uint8_t{63}, static_cast<uint8_t>((scan.ah << 4) | scan.al)});
            JpegBits bits;
            const uint64_t blocks = Blocks(scan.components);
            if (runs) {
                for (uint32_t r = 15; r-- > 0;) {
                    if ((blocks >> r) & 1u) {
                        bits.Put(r, 4);
                        bits.Put(0, static_cast<int>(r));
                    }
                }
                for (uint64_t more = blocks >> 15; more > 0; --more) {  // 2^15 each
                    bits.Put(14, 4);
                    bits.Put(0, 14);
                    bits.Put(14, 4);
                    bits.Put(0, 14);
                }
            } else {
                for (uint64_t k = 0; k < blocks; ++k)
                    bits.Put(0, progressive ? 1 : 2);
            }
            std::vector<uint8_t> data = bits.Take();
            if (data.size() > scan.keep) data.resize(scan.keep);
            b.insert(b.end(), data.begin(), data.end());
        }
        Append16Big(b, 0xFFD9);
        return b;
    }
};

// A JPEG 2000 codestream of one byte for each resolution, component and
// layer of each tile (which is every packet while each resolution has one
// precinct): 0, an empty packet, or 0x80, a packet that says it codes
// something and then includes none of its code-blocks, which OpenJPEG reads
// code-block by code-block.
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
    uint8_t packet = 0;   // each packet's byte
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
            b.insert(b.end(), perTile, packet);
            b.insert(b.end(), data - perTile, 0);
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

// A picture of 8 bits in two colours (red, green), run-length encoded.
inline std::vector<uint8_t> RunLengthBmp(uint32_t width, uint32_t height, const std::vector<uint8_t>& stream)
{
    std::vector<uint8_t> b = {'B', 'M'};
    Append32Little(b, static_cast<uint32_t>(62 + stream.size()));
    Append32Little(b, 0);
    Append32Little(b, 62);  // where the pixels start
    for (uint32_t v : {40u, width, height})
        Append32Little(b, v);
    b.insert(b.end(), {1, 0, 8, 0});  // one plane, 8 bits
    for (uint32_t v : {1u, static_cast<uint32_t>(stream.size()), 2835u, 2835u, 2u, 0u})
        Append32Little(b, v);
    b.insert(b.end(), {0, 0, 255, 0, /**/ 0, 255, 0, 0});  // red, green (blue first)
    b.insert(b.end(), stream.begin(), stream.end());
    return b;
}

// A TIFF of width x height grey pixels in one strip coded as `jpeg`, a whole
// JPEG of that size.
inline std::vector<uint8_t> JpegTiff(const std::vector<uint8_t>& jpeg, uint32_t width, uint32_t height)
{
    const std::vector<std::pair<uint16_t, uint32_t>> fields = {
            {256, width},
            {257, height},
            {258, 8},
            {259, 7},  // 8 bits, JPEG
            {262, 1},
            {273, 0},
            {277, 1},
            {278, height},
            {279, static_cast<uint32_t>(jpeg.size())},  // strip: where, rows, bytes
            {284, 1}};
    std::vector<uint8_t> b = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto dataStart = static_cast<uint32_t>(8 + 2 + 12 * fields.size() + 4);
    b.push_back(static_cast<uint8_t>(fields.size()));
    b.push_back(0);
    for (const auto& [tag, value] : fields) {
        b.insert(b.end(), {static_cast<uint8_t>(tag), static_cast<uint8_t>(tag >> 8), 4, 0, 1, 0, 0, 0});
        Append32Little(b, tag == 273 ? dataStart : value);  // every field a LONG
    }
    Append32Little(b, 0);  // no more directories
    b.insert(b.end(), jpeg.begin(), jpeg.end());
    return b;
}

// Small files that name large pictures, each one valid for its library: what
// an attacker would send to make a reader spend seconds and gigabytes. Kept
// as files too (fuzz/regressions/picture/, written by the costly-pictures
// tool), so that every test run replays them.
struct NamedPicture {
    const char* name;
    std::vector<uint8_t> bytes;
};

// A progressive JPEG of blank colour (luminance sampled 4 x 4) of 99 scans:
// the DC coefficients of each component, then the AC coefficients of the
// luminance over and over in a few bytes a scan, each a first scan or, with
// `refining`, one refining the last (which goes through every coefficient
// of every block).
inline Jpeg ManyScans(uint32_t width, uint32_t height, bool refining)
{
    Jpeg jpeg{.width = width,
              .height = height,
              .progressive = true,
              .components = {{4, 4}, {1, 1}, {1, 1}},
              .scans = {{.components = {0}, .se = 0}, {.components = {1}, .se = 0}, {.components = {2}, .se = 0}}};
    if (refining) jpeg.scans.push_back({.components = {0}, .ss = 1, .se = 63, .al = 1});
    while (jpeg.scans.size() < 99)
        jpeg.scans.push_back({.components = {0}, .ss = 1, .se = 63, .ah = static_cast<uint8_t>(refining ? 1 : 0)});
    return jpeg;
}

// A progressive grey JPEG: its DC scan, then `scans` - 1 scans of its AC
// coefficients.
inline Jpeg GreyScans(uint32_t side, int scans)
{
    Jpeg jpeg{.width = side, .height = side, .progressive = true, .scans = {{.components = {0}, .se = 0}}};
    for (int k = 1; k < scans; ++k)
        jpeg.scans.push_back({.components = {0}, .ss = 1, .se = 63});
    return jpeg;
}

// Run-length BMPs whose streams write no pixel: jumps of 255 rows, or an end
// for each row.
inline std::vector<uint8_t> RunLengthJumps(uint32_t side)
{
    std::vector<uint8_t> stream;
    for (uint32_t row = 0; row < side; row += 255)
        stream.insert(stream.end(), {0, 2, 0, 255});
    stream.insert(stream.end(), {0, 1});
    return RunLengthBmp(side, side, stream);
}

inline std::vector<uint8_t> RunLengthRowEnds(uint32_t width, uint32_t height)
{
    std::vector<uint8_t> stream(size_t{height} * 2, 0);
    stream.insert(stream.end(), {0, 1});
    return RunLengthBmp(width, height, stream);
}

inline std::vector<NamedPicture> CostlyPictures()
{
    using Scan = Jpeg::Scan;
    // Luminance sampled 4 x 4: each chroma component has a sixteenth of its blocks.
    const std::vector<Jpeg::Component> sampled = {{4, 4}, {1, 1}, {1, 1}};
    const Scan chromaDc{.components = {1}, .se = 0};
    Jpeg manyScans{.width = 8192, .height = 8192, .progressive = true, .components = sampled, .scans = {chromaDc}};
    for (int k = 0; k < 98; ++k)
        manyScans.scans.push_back({.components = {0}, .ss = 1, .se = 63});
    return {
            {"dc-scan-of-chroma-only.jpg",
             Jpeg{.width = 8192, .height = 8192, .progressive = true, .components = sampled, .scans = {chromaDc}}
                     .Bytes()},
            {"dc-scan-of-chroma-only-7999.jpg",
             Jpeg{.width = 7999, .height = 7999, .progressive = true, .components = sampled, .scans = {chromaDc}}
                     .Bytes()},
            {"ac-scans-without-dc.jpg", manyScans.Bytes()},
            {"progressive-component-without-scans.jpg",
             Jpeg{.width = 2048,
                  .height = 2048,
                  .progressive = true,
                  .components = {{2, 2}, {1, 1}, {1, 1}},
                  .scans = {{.components = {0}, .se = 0}, {.components = {1}, .se = 0}}}
                     .Bytes()},
            {"sequential-component-without-scans.jpg", Jpeg{.width = 2048,
                                                            .height = 2048,
                                                            .components = {{1, 1}, {1, 1}, {1, 1}},
                                                            .scans = {{.components = {0}}, {.components = {1}}}}
                                                               .Bytes()},
            {"luminance-cut-short-7999.jpg",
             Jpeg{.width = 7999,
                  .height = 7999,
                  .progressive = true,
                  .components = sampled,
                  .scans = {{.components = {0}, .se = 0, .keep = 100}, chromaDc, {.components = {2}, .se = 0}}}
                     .Bytes()},
            {"four-components-8192.j2k",
             Codestream{.width = 8192, .height = 8192, .components = 4, .levels = 5, .size = 260000}.Bytes()},
            // Every layer's packet reads each of the tiny code-blocks in turn.
            {"layers-600-over-1100.j2k",
             Codestream{.width = 1100, .height = 1100, .block = 0, .layers = 600, .packet = 0x80}.Bytes()},
            {"layers-4000-over-1400.j2k",
             Codestream{.width = 1400, .height = 1400, .block = 0, .layers = 4000, .packet = 0x80}.Bytes()},
            {"ninety-nine-scans-2048.jpg", ManyScans(2048, 2048, false).Bytes()},
            {"ninety-nine-refining-scans-2048.jpg", ManyScans(2048, 2048, true).Bytes()},
            {"progressive-strip-2048.tif", JpegTiff(GreyScans(2048, 99).Bytes(), 2048, 2048)},
            // libjpeg passes over bytes between markers, with a warning.
            {"progressive-strip-after-stray-bytes-2048.tif",
             [] {
                 std::vector<uint8_t> jpeg = GreyScans(2048, 99).Bytes();
                 jpeg.insert(jpeg.begin() + 2 + 2 + 67, {1, 2, 3});  // after the table of steps
                 return JpegTiff(jpeg, 2048, 2048);
             }()},
            {"run-length-jumps-7999.bmp", RunLengthJumps(7999)},
            {"run-length-row-ends-7999.bmp", RunLengthRowEnds(7999, 7999)},
    };
}

}  // namespace picture_bytes
