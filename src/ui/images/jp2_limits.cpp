// How much work a JPEG 2000 file asks for, read from its headers alone.
// OpenJPEG makes room for every tile, precinct and code-block a header names
// before it decodes any of them, so a header of a few hundred bytes could cost
// seconds and gigabytes. This walks the boxes of a JP2 file to its codestream,
// then the codestream's main header and every tile part's header (where a
// tile may set its own coding style), and counts what OpenJPEG would make.
#include "ui/images/codecs.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace ui::codecs {

namespace {

// Big-endian fields read within bounds; reading past the end sets `ok` false
// and gives 0.
struct Fields {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool ok = true;

    uint32_t Byte()
    {
        if (at >= size) {
            ok = false;
            return 0;
        }
        return data[at++];
    }
    uint32_t Word() { return (Byte() << 8) | Byte(); }
    uint32_t Long() { return (Word() << 16) | Word(); }
    uint64_t Long64() { return (uint64_t{Long()} << 32) | Long(); }
};

constexpr uint32_t Box(char a, char b, char c, char d)
{
    return (uint32_t(uint8_t(a)) << 24) | (uint32_t(uint8_t(b)) << 16) | (uint32_t(uint8_t(c)) << 8) |
           uint32_t(uint8_t(d));
}

// One component's coding style, from a COD or COC marker.
struct Coding {
    uint32_t levels = 0;      // decomposition levels; resolutions are levels + 1
    uint32_t blockWidth = 0;  // code-block size exponents
    uint32_t blockHeight = 0;
    std::array<uint8_t, 33> precinctWidth{};  // precinct size exponents per resolution
    std::array<uint8_t, 33> precinctHeight{};
};

// What a COD marker sets: the layers and every component's coding.
struct Style {
    uint32_t layers = 0;
    Coding coding;
};

// The coding styles of the main header or of one tile.
struct Styles {
    std::optional<Style> all;                                  // COD
    std::array<std::optional<Coding>, Jp2MaxComponents> each;  // COC
};

// The coding parameters of a COD or COC, after its own first fields.
bool ReadCoding(Fields& f, bool ownPrecincts, Coding& c)
{
    c.levels = f.Byte();
    const uint32_t width = f.Byte();
    const uint32_t height = f.Byte();
    f.Byte();  // code-block style
    f.Byte();  // wavelet
    if (!f.ok || c.levels > Jp2MaxLevels || width > 8 || height > 8 || width + height > 8) return false;
    c.blockWidth = width + 2;
    c.blockHeight = height + 2;
    for (uint32_t r = 0; r <= c.levels; ++r) {
        const uint32_t exponents = ownPrecincts ? f.Byte() : 0xFF;
        c.precinctWidth[r] = static_cast<uint8_t>(std::min(exponents & 0x0F, 15u));
        c.precinctHeight[r] = static_cast<uint8_t>(std::min(exponents >> 4, 15u));
    }
    return f.ok;
}

// A COD or COC segment (its bytes after the length) into `styles`.
bool ReadStyle(uint32_t marker, Fields f, uint32_t components, Styles& styles)
{
    if (marker == 0xFF52) {
        const uint32_t own = f.Byte();
        f.Byte();  // progression order
        Style style;
        style.layers = f.Word();
        f.Byte();  // multiple component transform
        if (!ReadCoding(f, (own & 1) != 0, style.coding) || style.layers == 0) return false;
        styles.all = style;
        return true;
    }
    const uint32_t component = f.Byte();  // one byte while there are fewer than 257 components
    const uint32_t own = f.Byte();
    Coding coding;
    if (component >= components || !ReadCoding(f, (own & 1) != 0, coding)) return false;
    styles.each[component] = coding;
    return true;
}

// Walks the marker segments from f.at up to (not into) the marker `end`
// (a tile part's first, or the start of a tile's data), reading every COD and
// COC into `styles`. False on a marker that is not one or a segment that runs
// past the data.
bool ReadSegments(Fields& f, uint32_t end, uint32_t components, Styles& styles)
{
    while (true) {
        const uint32_t marker = f.Word();
        if (!f.ok || (marker & 0xFF00) != 0xFF00) return false;
        if (marker == end) return true;
        const uint32_t length = f.Word();
        if (!f.ok || length < 2 || length - 2 > f.size - f.at) return false;
        if (marker == 0xFF52 || marker == 0xFF53) {
            Fields segment{f.data, f.at + length - 2, f.at};
            if (!ReadStyle(marker, segment, components, styles)) return false;
        }
        f.at += length - 2;
    }
}

int64_t CeilDiv(int64_t a, int64_t b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }

int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// How many cells of 2^exponent, laid from 0, the span [from, to) touches.
int64_t Cells(int64_t from, int64_t to, uint32_t exponent)
{
    if (to <= from) return 0;
    const int64_t cell = int64_t{1} << exponent;
    return CeilDiv(to, cell) - FloorDiv(from, cell);
}

struct Component {
    int64_t dx = 1;
    int64_t dy = 1;
};

// What OpenJPEG makes for the tile [x0, x1) x [y0, y1) of one component,
// and what it walks: each packet (a precinct in one layer) reads the
// inclusion of every code-block of its precinct, so each code-block is
// visited once per layer, whether the layer codes anything of it or not.
struct Counts {
    uint64_t precincts = 0;
    uint64_t codeBlocks = 0;
    uint64_t packets = 0;
    uint64_t visits = 0;
};

void CountTileComponent(int64_t x0, int64_t y0, int64_t x1, int64_t y1, const Component& component,
                        const Coding& coding, uint32_t layers, Counts& counts)
{
    // The tile on the component's own grid.
    const int64_t cx0 = CeilDiv(x0, component.dx), cx1 = CeilDiv(x1, component.dx);
    const int64_t cy0 = CeilDiv(y0, component.dy), cy1 = CeilDiv(y1, component.dy);
    for (uint32_t r = 0; r <= coding.levels; ++r) {
        const int64_t scale = int64_t{1} << (coding.levels - r);
        const int64_t rx0 = CeilDiv(cx0, scale), rx1 = CeilDiv(cx1, scale);
        const int64_t ry0 = CeilDiv(cy0, scale), ry1 = CeilDiv(cy1, scale);
        const uint32_t pw = coding.precinctWidth[r], ph = coding.precinctHeight[r];
        const uint64_t precincts = static_cast<uint64_t>(Cells(rx0, rx1, pw) * Cells(ry0, ry1, ph));
        counts.precincts += precincts;
        counts.packets += precincts * layers;
        uint64_t codeBlocks = 0;
        if (r == 0) {
            // The lowest resolution is one band; its code-blocks lie within its precincts.
            codeBlocks = static_cast<uint64_t>(Cells(rx0, rx1, std::min(coding.blockWidth, pw)) *
                                               Cells(ry0, ry1, std::min(coding.blockHeight, ph)));
        } else {
            // Three bands of half the resolution's size, each offset by half a step
            // where it holds the high-pass samples; their precincts are half as large.
            const uint32_t bw = std::min(coding.blockWidth, pw > 0 ? pw - 1 : 0u);
            const uint32_t bh = std::min(coding.blockHeight, ph > 0 ? ph - 1 : 0u);
            const int64_t step = scale * 2;
            for (const auto& [ox, oy] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
                const int64_t bx0 = CeilDiv(cx0 - ox * scale, step), bx1 = CeilDiv(cx1 - ox * scale, step);
                const int64_t by0 = CeilDiv(cy0 - oy * scale, step), by1 = CeilDiv(cy1 - oy * scale, step);
                codeBlocks += static_cast<uint64_t>(Cells(bx0, bx1, bw) * Cells(by0, by1, bh));
            }
        }
        // Every precinct's code-blocks once for each layer: the code-blocks of
        // the resolution, as its precincts share them out.
        counts.codeBlocks += codeBlocks;
        counts.visits += codeBlocks * layers;
    }
}

// The image and tile size marker, which follows the start of a codestream.
struct Siz {
    int64_t xsiz = 0, ysiz = 0, xosiz = 0, yosiz = 0;
    int64_t xtsiz = 0, ytsiz = 0, xtosiz = 0, ytosiz = 0;
    std::vector<Component> components;

    int64_t Width() const { return xsiz - xosiz; }
    int64_t Height() const { return ysiz - yosiz; }
    // The samples of component k, and of its part of the largest tile.
    int64_t Samples(const Component& c) const
    {
        return (CeilDiv(xsiz, c.dx) - CeilDiv(xosiz, c.dx)) * (CeilDiv(ysiz, c.dy) - CeilDiv(yosiz, c.dy));
    }
    int64_t TileSamples(const Component& c) const { return (CeilDiv(xtsiz, c.dx) + 1) * (CeilDiv(ytsiz, c.dy) + 1); }
};

// Reads the marker into `siz`; false when it is not one or names no
// picture (an empty area, a tiling that misses it, a component of no size).
bool ReadSiz(Fields& f, Siz& siz)
{
    if (f.Word() != 0xFF4F || f.Word() != 0xFF51) return false;
    const uint32_t sizLength = f.Word();
    f.Word();  // capabilities
    siz.xsiz = f.Long(), siz.ysiz = f.Long(), siz.xosiz = f.Long(), siz.yosiz = f.Long();
    siz.xtsiz = f.Long(), siz.ytsiz = f.Long(), siz.xtosiz = f.Long(), siz.ytosiz = f.Long();
    const uint32_t count = f.Word();
    if (!f.ok || count < 1 || sizLength != 38 + 3 * count || siz.xsiz <= siz.xosiz || siz.ysiz <= siz.yosiz ||
        siz.xtsiz == 0 || siz.ytsiz == 0 || siz.xtosiz > siz.xosiz || siz.ytosiz > siz.yosiz ||
        siz.xtosiz + siz.xtsiz <= siz.xosiz || siz.ytosiz + siz.ytsiz <= siz.yosiz) {
        return false;
    }
    siz.components.resize(count);
    for (Component& c : siz.components) {
        f.Byte();  // precision and sign
        c.dx = f.Byte();
        c.dy = f.Byte();
        if (c.dx == 0 || c.dy == 0) return false;
    }
    return f.ok;
}

// What OpenJPEG holds for the picture: four bytes for every sample of every
// component, as many again for the tile being decoded when there are
// several, its structures for each code-block and precinct, and the coded
// data copied from the file; we hold the pixels.
DecodeCost CostOf(const Siz& siz, uint64_t tiles, const Counts& counts, size_t size)
{
    DecodeCost cost;
    for (const Component& c : siz.components) {
        const auto samples = static_cast<uint64_t>(siz.Samples(c));
        cost.library += samples * Jp2SampleBytes;
        if (tiles > 1) cost.library += std::min(samples, static_cast<uint64_t>(siz.TileSamples(c))) * Jp2SampleBytes;
    }
    cost.library +=
            counts.codeBlocks * Jp2CodeBlockBytes + counts.precincts * Jp2PrecinctBytes + size + (uint64_t{1} << 20);
    cost.ours = static_cast<uint64_t>(siz.Width() * siz.Height()) * 4;
    return cost;
}

bool CodestreamWithinLimits(const uint8_t* data, size_t size, DecodeCost& cost)
{
    Fields f{data, size};
    Siz siz;
    if (!ReadSiz(f, siz) || siz.components.size() > Jp2MaxComponents || !SizeAcceptable(siz.Width(), siz.Height())) {
        return false;
    }
    const auto count = static_cast<uint32_t>(siz.components.size());
    // OpenJPEG holds four bytes a sample: a file carries a quarter as many
    // samples a byte as it could bytes.
    uint64_t samples = 0;
    for (const Component& c : siz.components)
        samples += static_cast<uint64_t>(siz.Samples(c));
    const int64_t across = CeilDiv(siz.xsiz - siz.xtosiz, siz.xtsiz);
    const uint64_t tiles = static_cast<uint64_t>(across * CeilDiv(siz.ysiz - siz.ytosiz, siz.ytsiz));
    if (!Carried(samples, size, MaxBytesPerByte / Jp2SampleBytes) || tiles > Jp2MaxTiles ||
        tiles * Jp2TilePartBytes > size) {
        return false;
    }

    Styles main;
    if (!ReadSegments(f, 0xFF90, count, main) || !main.all) return false;

    // Each tile part: its header (which may restyle its tile), then a jump over
    // its data to the next one. A length of 0 marks the last part.
    std::vector<Styles> own(tiles);
    for (size_t part = f.at - 2; part + 12 <= size;) {
        Fields header{data, size, part + 4};
        const uint32_t tile = header.Word();
        const uint32_t length = header.Long();
        header.at += 2;
        if (tile >= tiles || (length != 0 && length < Jp2TilePartBytes)) return false;
        if (!ReadSegments(header, 0xFF93, count, own[tile])) return false;
        if (length == 0 || length > size - part || size - part - length < 2) break;
        part += length;
        if (data[part] != 0xFF || data[part + 1] != 0x90) break;
    }

    Counts counts;
    for (uint64_t t = 0; t < tiles; ++t) {
        const int64_t p = static_cast<int64_t>(t) % across, q = static_cast<int64_t>(t) / across;
        const int64_t x0 = std::max(siz.xtosiz + p * siz.xtsiz, siz.xosiz);
        const int64_t x1 = std::min(siz.xtosiz + (p + 1) * siz.xtsiz, siz.xsiz);
        const int64_t y0 = std::max(siz.ytosiz + q * siz.ytsiz, siz.yosiz);
        const int64_t y1 = std::min(siz.ytosiz + (q + 1) * siz.ytsiz, siz.ysiz);
        // A tile's own COC over its own COD over the main COC over the main COD.
        const Style& style = own[t].all ? *own[t].all : *main.all;
        for (uint32_t k = 0; k < count; ++k) {
            const Coding& coding = own[t].each[k] ? *own[t].each[k]
                                   : own[t].all   ? own[t].all->coding
                                   : main.each[k] ? *main.each[k]
                                                  : main.all->coding;
            CountTileComponent(x0, y0, x1, y1, siz.components[k], coding, style.layers, counts);
        }
        if (counts.codeBlocks > Jp2MaxCodeBlocks || counts.precincts > Jp2MaxPrecincts || counts.packets > size ||
            !Carried(counts.visits, size, Jp2VisitsPerByte, Jp2FreeVisits)) {
            return false;
        }
    }
    cost = CostOf(siz, tiles, counts, size);
    return true;
}

// Walks the boxes of a JP2 header [data, data + size): `visit(type,
// content)` for each box, with the box's contents as fields of their own,
// while it says to go on. False when a visit says no or the boxes cannot be
// walked.
template <class Visit>
bool WalkHeaderBoxes(const uint8_t* data, size_t size, Visit visit)
{
    for (size_t at = 0; size - at >= 8;) {
        Fields f{data, size, at};
        const uint64_t length = f.Long();
        const uint32_t type = f.Long();
        if (length < 8 || length > size - at) return false;
        if (!visit(type, Fields{data, static_cast<size_t>(at + length), at + 8})) return false;
        at += static_cast<size_t>(length);
    }
    return true;
}

// The palette box of a JP2 header makes a whole component for each of its
// columns; more than a picture of ours has is refused.
bool HeaderWithinLimits(const uint8_t* data, size_t size)
{
    return WalkHeaderBoxes(data, size, [](uint32_t type, Fields content) {
        uint32_t channels = 0;
        if (type == Box('i', 'h', 'd', 'r')) {
            content.at += 8;  // height and width
            channels = content.Word();
        } else if (type == Box('p', 'c', 'l', 'r')) {
            content.Word();  // entries
            channels = content.Byte();
        }
        return content.ok && channels <= Jp2MaxComponents;
    });
}

// Whether the boxes of a JP2 header [data, data + size) name a palette, a
// mapping of components to channels or a definition of channels, or cannot
// be walked.
bool HeaderMapsChannels(const uint8_t* data, size_t size)
{
    return !WalkHeaderBoxes(data, size, [](uint32_t type, const Fields&) {
        return type != Box('p', 'c', 'l', 'r') && type != Box('c', 'm', 'a', 'p') && type != Box('c', 'd', 'e', 'f');
    });
}

// The codestream of a JPEG 2000 file: the file itself, or the contents of the
// codestream box of a JP2 file (whose length may be 0, to the end of the
// file, or run past a file cut short). `header(data, size)` sees each JP2
// header box met before it, and gives none when it says no.
template <class Header>
bool FindCodestream(const uint8_t* data, size_t size, Header header, const uint8_t*& codestream, size_t& codestreamSize)
{
    if (data == nullptr || size < 2) return false;
    if (data[0] == 0xFF && data[1] == 0x4F) {
        codestream = data;
        codestreamSize = size;
        return true;
    }
    for (size_t at = 0; size - at >= 8;) {
        Fields f{data, size, at};
        uint64_t length = f.Long();
        const uint32_t type = f.Long();
        if (length == 1) length = f.Long64();
        if (!f.ok) return false;
        const size_t start = f.at;
        if (length == 0 || (type == Box('j', 'p', '2', 'c') && length > size - at)) length = size - at;
        if (length < start - at || length > size - at) return false;
        const size_t end = at + static_cast<size_t>(length);
        if (type == Box('j', 'p', '2', 'c')) {
            codestream = data + start;
            codestreamSize = end - start;
            return true;
        }
        if (type == Box('j', 'p', '2', 'h') && !header(data + start, end - start)) return false;
        at = end;
    }
    return false;
}

bool AnyHeader(const uint8_t*, size_t) { return true; }

}  // namespace

bool Jp2WithinLimits(const uint8_t* data, size_t size, DecodeCost& cost)
{
    const uint8_t* codestream = nullptr;
    size_t codestreamSize = 0;
    return FindCodestream(data, size, HeaderWithinLimits, codestream, codestreamSize) &&
           CodestreamWithinLimits(codestream, codestreamSize, cost);
}

bool ReadJp2Head(const uint8_t* data, size_t size, PictureHead& head)
{
    const uint8_t* codestream = nullptr;
    size_t codestreamSize = 0;
    if (!FindCodestream(data, size, AnyHeader, codestream, codestreamSize)) return false;
    Fields f{codestream, codestreamSize};
    Siz siz;
    if (!ReadSiz(f, siz)) return false;
    head.width = siz.Width();
    head.height = siz.Height();
    // A picture past the limits is never decoded: its samples alone give its cost.
    if (!Jp2WithinLimits(data, size, head.cost)) head.cost = CostOf(siz, 1, Counts{}, size);
    return true;
}

bool Jp2MapsChannels(const uint8_t* data, size_t size)
{
    bool maps = false;
    const uint8_t* codestream = nullptr;
    size_t codestreamSize = 0;
    const bool found = FindCodestream(
            data, size,
            [&maps](const uint8_t* header, size_t headerSize) {
                maps = maps || HeaderMapsChannels(header, headerSize);
                return true;
            },
            codestream, codestreamSize);
    return !found || maps;
}

}  // namespace ui::codecs
