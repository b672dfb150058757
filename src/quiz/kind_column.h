// A column of the table of kinds: one value per question kind, written as a
// list that names every kind once. Building the column at compile time
// refuses a list that leaves a kind out or names one twice, so a new kind
// cannot be added without deciding its value in every column.
#pragma once

#include <array>
#include <cstddef>

#include "quiz/question_kind.h"

namespace quiz {

template <typename T>
struct KindEntry {
    QuestionKind kind;
    T value;
};

template <typename T>
using KindColumn = std::array<T, QuestionKindCount>;

template <typename T, std::size_t N>
constexpr KindColumn<T> MakeKindColumn(const KindEntry<T> (&entries)[N])
{
    static_assert(N == QuestionKindCount, "a column names every question kind once");
    KindColumn<T> column{};
    std::array<bool, QuestionKindCount> named{};
    for (const KindEntry<T>& entry : entries) {
        const auto index = static_cast<std::size_t>(entry.kind);
        if (index >= named.size() || named[index]) throw "a kind is named twice in one column";
        named[index] = true;
        column[index] = entry.value;
    }
    return column;
}

template <typename T>
constexpr const T& ValueOf(const KindColumn<T>& column, QuestionKind kind)
{
    return column[static_cast<std::size_t>(kind)];
}

}  // namespace quiz
