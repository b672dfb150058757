// A table with one value for each value of an enumeration (each study type,
// each question kind), written as a list that names every value once. Built
// at compile time, it refuses a list that leaves a value out or names one
// twice, so a new study type or kind cannot be added without deciding its
// value in every such table.
#pragma once

#include <array>
#include <cstddef>

template <typename Enum, typename T>
struct EnumEntry {
    Enum key;
    T value;
};

template <typename Enum, int Count, typename T>
using EnumColumn = std::array<T, static_cast<std::size_t>(Count)>;

// The column of `entries`, indexed by the enumeration's codes 0 .. Count - 1.
// Used to initialise a constexpr variable, a list that names a value twice or
// one outside the codes does not compile.
template <typename Enum, int Count, typename T, std::size_t N>
constexpr EnumColumn<Enum, Count, T> MakeEnumColumn(const EnumEntry<Enum, T> (&entries)[N])
{
    static_assert(N == static_cast<std::size_t>(Count), "a column names every value of its enumeration once");
    EnumColumn<Enum, Count, T> column{};
    std::array<bool, static_cast<std::size_t>(Count)> named{};
    for (const EnumEntry<Enum, T>& entry : entries) {
        const auto index = static_cast<std::size_t>(entry.key);
        if (index >= named.size() || named[index]) throw "a value is named twice in one column";
        named[index] = true;
        column[index] = entry.value;
    }
    return column;
}
