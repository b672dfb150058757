// How much reading one picture may cost, in one place. Each reader checks a
// picture's header against these before its codec makes room for the pixels,
// and a codec that can be told to stop is told them as well. A picture past
// any of them is a picture that cannot be read: no image is made and the
// number keeps what it held.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ui::codecs {

// The largest picture held: each side 1 .. 65535 and 2^26 pixels in all
// (8192 x 8192). That takes in every picture an editor accepts (both sides
// below 8000) and the larger ones it must still measure to refuse by size.
inline constexpr int64_t MaxSide = 65535;
inline constexpr int64_t MaxPixels = int64_t{1} << 26;
bool SizeAcceptable(int64_t width, int64_t height);

// Deflate (PNG, TIFF) turns one byte into at most 1032. The same is asked of
// the codings that could stand for a blank picture of any size in a few bytes
// (JPEG 2000, arithmetic-coded JPEG, TIFF by fax and the like): a file carries
// at most this many samples, or bytes of samples, per byte of its own, so that
// the work of reading it grows with its size. The first 2^20 are free: so
// few take milliseconds, and small blank pictures stay readable.
inline constexpr uint64_t MaxBytesPerByte = 1032;
inline constexpr uint64_t FreeBytes = uint64_t{1} << 20;
// Also used for other work a file asks for, at its own rate and allowance.
bool Carried(uint64_t bytesOrSamples, size_t fileSize, uint64_t perByte = MaxBytesPerByte, uint64_t free = FreeBytes);

// --- Memory ---

// What reading one picture holds at its peak beyond the file's own bytes,
// worked out from the header before any of it is made: the codec library's
// buffers (coefficients, samples, strips, rows and tables) and ours (the
// pixels handed on).
struct DecodeCost {
    uint64_t library = 0;
    uint64_t ours = 0;

    uint64_t Total() const { return library + ours; }
};

// The most that reading one picture may hold: what the costliest honest
// picture below 8000 a side takes, four components of 8000 x 8000 at
// OpenJPEG's four bytes a sample with our four bytes a pixel, and room for
// its code-blocks and tables beside. Any other picture of that size costs
// less in every reader; the same of 8192 a side costs more.
inline constexpr uint64_t DefaultDecodeBudget = uint64_t{8000} * 8000 * (4 * 4 + 4) + (uint64_t{96} << 20);
bool WithinBudget(const DecodeCost& cost);
// The budget in force (DefaultDecodeBudget unless set), and a new one: tests
// read pictures under a small budget to see what each one really takes.
uint64_t DecodeBudget();
void SetDecodeBudget(uint64_t bytes);

// --- JPEG 2000 (OpenJPEG makes room for every tile, precinct and code-block of
// the header before it decodes a single one, and spends time on each) ---

// Grey, grey and alpha, colour, colour and alpha.
inline constexpr uint32_t Jp2MaxComponents = 4;
// OpenJPEG keeps every sample of every component in four bytes, so a file
// carries a quarter as many samples a byte as the codings above.
inline constexpr uint64_t Jp2SampleBytes = 4;
// Tiles of 256 x 256 over the largest picture.
inline constexpr uint64_t Jp2MaxTiles = 1024;
// Every tile part begins with a tile header and a start of data (14 bytes).
inline constexpr size_t Jp2TilePartBytes = 14;
// 2^16 is wider than any picture held: more levels only add empty bands.
inline constexpr uint32_t Jp2MaxLevels = 16;
// Code-blocks of 32 x 32 over the largest picture in colour; the usual 64 x 64
// leave room for four times as many components.
inline constexpr uint64_t Jp2MaxCodeBlocks = uint64_t{1} << 18;
// Precincts in all tiles, components and resolution levels. (Each precinct of
// each quality layer is a packet of at least one byte, which bounds the layers
// by the file's size.)
inline constexpr uint64_t Jp2MaxPrecincts = uint64_t{1} << 16;
// OpenJPEG reads every packet's header code-block by code-block, so each
// code-block of a precinct is visited once in every quality layer, coded in
// that layer or not (a few hundred instructions a visit): a file of a few
// hundred bytes naming hundreds of layers over 4 x 4 code-blocks asks for
// tens of millions of visits, seconds of work for nothing. The visits
// (layers times code-blocks, over every tile, component and resolution) are
// held to 16 a byte of the file, the first 2^16 (a few milliseconds) free.
// The usual encoder settings (code-blocks of 64 x 64, one layer) ask for
// less than one visit in ten bytes; twenty layers of 32 x 32 code-blocks at
// the densest a file may be (MaxBytesPerByte) about five a byte. At 16 a
// byte the visits cost a fifth of what the samples a byte carries may.
inline constexpr uint64_t Jp2VisitsPerByte = 16;
inline constexpr uint64_t Jp2FreeVisits = uint64_t{1} << 16;

// What OpenJPEG keeps for each code-block and each precinct it makes (its
// own structures, the segments of coded data, the trees of a precinct).
inline constexpr uint64_t Jp2CodeBlockBytes = 1024;
inline constexpr uint64_t Jp2PrecinctBytes = 512;

// A JPEG 2000 file (JP2 or a bare codestream) whose header keeps within the
// limits above: image size, components, tiles, levels, code-blocks,
// precincts, packets, the visits of code-blocks, and the bytes OpenJPEG
// holds for its samples against the bytes that carry them. Gives what
// decoding it would hold. Reads nothing past `size`.
bool Jp2WithinLimits(const uint8_t* data, size_t size, DecodeCost& cost);

// --- JPEG ---

// A progressive picture is passed over once per scan; the usual scripts take
// ten and the finest possible a few hundred.
inline constexpr int JpegMaxScans = 100;
// libjpeg passes over every block a scan names, coded in it or not: a file
// of a blank picture's first DC scan and a hundred AC scans that pass over
// all blocks in a few bytes each would cost eight times what an honest
// picture of its size does. The blocks of all scans are counted, those of
// a scan refining AC coefficients as six (it goes through every coefficient
// of its band in each block, where a first scan stops at an end of block),
// and held to 64 a byte of the file (the first 2^18, a few milliseconds,
// free). The usual script of ten scans over a blank picture at its smallest
// comes to 55 a byte, and every other honest picture, having more bytes a
// block, to far fewer; a crafted one costs at most three times an honest one
// of its size.
inline constexpr uint64_t JpegRefiningWork = 6;
inline constexpr uint64_t JpegScanWorkPerByte = 64;
inline constexpr uint64_t JpegFreeScanWork = uint64_t{1} << 18;
// libjpeg's own memory: the coefficients of every block of the largest
// picture (four components of two-byte coefficients) and tables beside them.
inline constexpr long JpegMaxMemory = static_cast<long>(MaxPixels * 4 * 2 + (int64_t{16} << 20));

// --- PNG ---

// Ancillary chunks read into memory (colour profiles and text are skipped
// anyway), and how many of them are kept.
inline constexpr size_t PngMaxChunkBytes = size_t{1} << 20;
inline constexpr uint32_t PngMaxChunks = 128;

// --- BMP ---

// A run-length BMP spends two bytes on a run of at most 255 pixels, so a
// picture of one colour from a run-length writer carries 127.5 pixels a
// byte; a stream that ends its rows early or jumps over them carries fewer
// pixels, and its picture is held to that.
inline constexpr uint64_t BmpRunPixelsPerByte = 128;

// --- TIFF ---

// One allocation of libtiff: a strip or tile as large as the largest picture
// at 16 bits in four samples.
inline constexpr int64_t TiffMaxAllocation = MaxPixels * 4 * 2;

}  // namespace ui::codecs
