#include "studyfile/text_scan.h"

#include <atomic>
#include <bit>

#include "studyfile/byte_buffer.h"
#include "studyfile/word_lanes.h"

#if defined(__x86_64__) || defined(__i386__)
#define QUIZMORA_X86 1
#include <immintrin.h>
#endif

namespace {

// The word at index i of the little-endian words.
std::uint16_t WordAt(const std::uint8_t* words, std::size_t i)
{
    return static_cast<std::uint16_t>(words[2 * i] | (words[2 * i + 1] << 8));
}

// Goes on a word at a time from `count`, where a wider way stopped: at the
// end mark it found, or with fewer words left than it takes at once.
TextScan ScanRest(const std::uint8_t* words, std::size_t available, std::size_t count, bool ascii, char* out)
{
    for (; count < available; ++count) {
        const std::uint16_t word = WordAt(words, count);
        if (word == 0) break;
        const auto unit = static_cast<std::uint16_t>(word + CodedTextShift);
        ascii = ascii && unit < 0x80;
        if (out != nullptr && ascii) out[count] = static_cast<char>(unit);
    }
    return {count, ascii};
}

constexpr std::uint64_t kLow16 = 0x0001000100010001u;
constexpr std::uint64_t kHigh16 = 0x8000800080008000u;

// Some 16-bit lane of x is 0.
constexpr bool HasZeroWord(std::uint64_t x) { return ((x - kLow16) & ~x & kHigh16) != 0; }
// The four stored words of x with the shift added, lane by lane without
// carries between lanes: the four UTF-16 units.
constexpr std::uint64_t AddShift(std::uint64_t x) { return ((x & ~kHigh16) + kLow16 * CodedTextShift) ^ (x & kHigh16); }
// Bits of a unit that are set only when it is 0x80 or above.
constexpr std::uint64_t kNotAscii16 = 0xFF80FF80FF80FF80u;

TextScan ScanPortable(const std::uint8_t* words, std::size_t available, char* out)
{
    std::size_t count = 0;
    std::uint64_t seen = 0;  // every unit seen, or-ed together
    if constexpr (WordLanes) {
        for (; count + 4 <= available; count += 4) {
            const std::uint64_t x = Load64(words + 2 * count);
            if (HasZeroWord(x)) break;
            seen |= AddShift(x);
        }
    }
    const bool ascii = (seen & kNotAscii16) == 0;
    if (out != nullptr && ascii)
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<char>(static_cast<std::uint8_t>(words[2 * i] + CodedTextShift));
    return ScanRest(words, available, count, ascii, out);
}

#if defined(QUIZMORA_X86) && defined(__SSE2__)

TextScan ScanSse2(const std::uint8_t* words, std::size_t available, char* out)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i shift = _mm_set1_epi16(static_cast<short>(CodedTextShift));
    const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    std::size_t count = 0;
    bool ascii = true;
    // Eight words at a time; the block holding the end mark counts only the
    // words before it (the room holds all eight, as they lie in the bytes).
    for (; count + 8 <= available;) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + 2 * count));
        const auto ends = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(x, zero)));
        const unsigned taken = ends == 0 ? 0xFFFFu : (1u << std::countr_zero(ends)) - 1;  // bytes before the mark
        const __m128i units = _mm_add_epi16(x, shift);
        const auto plain =
                static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(units, notAscii), zero)));
        ascii = ascii && (plain & taken) == taken;
        if (out != nullptr) _mm_storel_epi64(reinterpret_cast<__m128i*>(out + count), _mm_packus_epi16(units, units));
        if (ends != 0) {
            count += static_cast<std::size_t>(std::countr_zero(ends)) / 2;
            break;
        }
        count += 8;
    }
    return ScanRest(words, available, count, ascii, out);
}

__attribute__((target("avx2"))) TextScan ScanAvx2(const std::uint8_t* words, std::size_t available, char* out)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i shift = _mm256_set1_epi16(static_cast<short>(CodedTextShift));
    // Added with unsigned saturation, sets a unit's top bit exactly when the
    // unit is 0x80 or above.
    const __m256i toTopBit = _mm256_set1_epi16(0x7F80);
    constexpr unsigned kHighBytes = 0xAAAAAAAAu;  // the byte of each word that holds its top bit
    std::size_t count = 0;
    unsigned notAscii = 0;
    for (; count + 16 <= available;) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + 2 * count));
        const auto ends = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(x, zero)));
        const unsigned taken = (ends - 1) & ~ends;  // bytes before the mark, all without one
        const __m256i units = _mm256_add_epi16(x, shift);
        notAscii |=
                static_cast<unsigned>(_mm256_movemask_epi8(_mm256_adds_epu16(units, toTopBit))) & kHighBytes & taken;
        if (out != nullptr) {
            // Packing works within each half: the eight bytes of the second
            // half follow those of the first once the quarters are reordered.
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(units, units), 0b1000);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + count), _mm256_castsi256_si128(packed));
        }
        if (ends != 0) {
            count += static_cast<std::size_t>(std::countr_zero(ends)) / 2;
            break;
        }
        count += 16;
    }
    // Leaving the wide registers clean, as the compiler does not before a
    // call in the tail: the narrow instructions that follow would slow down.
    _mm256_zeroupper();
    return ScanRest(words, available, count, notAscii == 0, out);
}

__attribute__((target("avx512bw,bmi2"))) TextScan ScanAvx512(const std::uint8_t* words, std::size_t available,
                                                             char* out)
{
    const __m512i shift = _mm512_set1_epi16(static_cast<short>(CodedTextShift));
    const __m512i notAsciiBits = _mm512_set1_epi16(static_cast<short>(0xFF80));
    std::size_t count = 0;
    std::uint32_t notAscii = 0;
    for (;;) {
        // The words still in the bytes; near their end a masked load reads
        // nothing beyond them. (Each text's end waits on the load, so the
        // mask is kept out of the way where all 32 words are there.)
        const std::size_t left = available - count;
        __mmask32 live = ~__mmask32{0};
        __m512i x;
        if (left >= 32) {
            x = _mm512_loadu_si512(words + 2 * count);
        } else {
            live = static_cast<__mmask32>(_bzhi_u32(~0u, static_cast<unsigned>(left)));
            x = _mm512_maskz_loadu_epi16(live, words + 2 * count);
        }
        const auto ends = static_cast<std::uint32_t>(_mm512_mask_cmpeq_epi16_mask(live, x, _mm512_setzero_si512()));
        const std::uint32_t taken = (ends - 1) & ~ends & live;  // words before the mark
        const __m512i units = _mm512_add_epi16(x, shift);
        notAscii |= static_cast<std::uint32_t>(_mm512_mask_test_epi16_mask(taken, units, notAsciiBits));
        if (out != nullptr) _mm512_mask_cvtepi16_storeu_epi8(out + count, taken, units);
        if (ends != 0) return {count + static_cast<std::size_t>(std::countr_zero(ends)), notAscii == 0};
        if (left <= 32) return {available, notAscii == 0};
        count += 32;
    }
}

#endif

bool ProcessorHas(TextScanWay way)
{
#if defined(QUIZMORA_X86) && defined(__SSE2__)
    switch (way) {
    case TextScanWay::Portable:
    case TextScanWay::Sse2: return true;
    case TextScanWay::Avx2: return __builtin_cpu_supports("avx2");
    case TextScanWay::Avx512: return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi2");
    }
    return false;
#else
    return way == TextScanWay::Portable;
#endif
}

using Scanner = TextScan (*)(const std::uint8_t* words, std::size_t available, char* out);

Scanner ScannerFor(TextScanWay way)
{
    switch (way) {
#if defined(QUIZMORA_X86) && defined(__SSE2__)
    case TextScanWay::Avx512: return ScanAvx512;
    case TextScanWay::Avx2: return ScanAvx2;
    case TextScanWay::Sse2: return ScanSse2;
#endif
    default: return ScanPortable;
    }
}

}  // namespace

bool CanScanTexts(TextScanWay way) { return ProcessorHas(way); }

std::vector<TextScanWay> TextScanWays()
{
    std::vector<TextScanWay> ways;
    for (TextScanWay way : {TextScanWay::Portable, TextScanWay::Sse2, TextScanWay::Avx2, TextScanWay::Avx512})
        if (CanScanTexts(way)) ways.push_back(way);
    return ways;
}

TextScanWay WidestTextScan()
{
    static const TextScanWay widest = TextScanWays().back();
    return widest;
}

TextScan ScanStoredText(TextScanWay way, const std::uint8_t* words, std::size_t available, char* out)
{
    return ScannerFor(way)(words, available, out);
}

namespace {

// The scanner every text of a study goes through: at first one that puts the
// widest in its place and hands the text on, so that a scan costs one jump
// and no check whether the choice was made.
TextScan ChooseWidestAndScan(const std::uint8_t* words, std::size_t available, char* out);
constinit std::atomic<Scanner> gWidest{ChooseWidestAndScan};

TextScan ChooseWidestAndScan(const std::uint8_t* words, std::size_t available, char* out)
{
    const Scanner widest = ScannerFor(WidestTextScan());
    gWidest.store(widest, std::memory_order_relaxed);
    return widest(words, available, out);
}

}  // namespace

TextScan ScanStoredText(const std::uint8_t* words, std::size_t available, char* out)
{
    return gWidest.load(std::memory_order_relaxed)(words, available, out);
}
