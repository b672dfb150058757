// Reading eight bytes at once as lanes of bytes or of little-endian words,
// for the loops that scan and convert texts without SIMD instructions.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Eight bytes read as four little-endian words works only where the machine
// itself is little-endian; elsewhere the loops go a word at a time.
inline constexpr bool WordLanes = std::endian::native == std::endian::little;

inline std::uint64_t Load64(const void* at)
{
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}
