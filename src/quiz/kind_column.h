// A column of the table of kinds: one value per question kind, written as a
// list that names every kind once. Building the column at compile time
// refuses a list that leaves a kind out or names one twice, so a new kind
// cannot be added without deciding its value in every column.
#pragma once

#include <cstddef>

#include "quiz/question_kind.h"
#include "studyfile/enum_column.h"

namespace quiz {

template <typename T>
using KindEntry = EnumEntry<QuestionKind, T>;

template <typename T>
using KindColumn = EnumColumn<QuestionKind, QuestionKindCount, T>;

template <typename T, std::size_t N>
constexpr KindColumn<T> MakeKindColumn(const KindEntry<T> (&entries)[N])
{
    return MakeEnumColumn<QuestionKind, QuestionKindCount, T>(entries);
}

template <typename T>
constexpr const T& ValueOf(const KindColumn<T>& column, QuestionKind kind)
{
    return column[static_cast<std::size_t>(kind)];
}

}  // namespace quiz
