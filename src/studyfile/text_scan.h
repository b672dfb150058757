// Finding the end of a CodedText in the bytes of a study file: the scan that
// reading every text of a study rests on, in several widths, the widest the
// processor has chosen once at run time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// What a scan found: the words before the first 0 word (all of them when
// there is none) and whether each, with the shift added, is ASCII.
struct TextScan {
    std::size_t count = 0;
    bool ascii = true;
    friend bool operator==(const TextScan&, const TextScan&) = default;
};

// The ways to scan, narrowest first. Every way gives the same answer.
enum class TextScanWay {
    Portable,  // a word at a time, and four at a time on little-endian machines
    Sse2,      // eight words at a time
    Avx2,      // sixteen words at a time
    Avx512,    // thirty-two words at a time, the last of them masked
};

// Whether this build and this processor can scan that way.
bool CanScanTexts(TextScanWay way);
// The ways CanScanTexts allows, narrowest first.
std::vector<TextScanWay> TextScanWays();
// The widest way allowed, chosen once.
TextScanWay WidestTextScan();

// Scans `available` little-endian words at `words` (2 * available bytes) for
// the 0 word that ends a text. out is nullptr or room for `available` bytes:
// when the text is ASCII its characters are written at out[0 .. count); the
// rest of the room may be written over either way. way must be allowed.
TextScan ScanStoredText(TextScanWay way, const std::uint8_t* words, std::size_t available, char* out);
// The same the widest way allowed.
TextScan ScanStoredText(const std::uint8_t* words, std::size_t available, char* out);
