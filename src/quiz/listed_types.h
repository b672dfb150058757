// The order in which the windows list the study types for the user to choose
// one: the new study's list of types and the collect window's list of target
// types. Every study type is in it once, so a new type is offered wherever a
// type is chosen.
#pragma once

#include "studyfile/study_table.h"

#include <array>

namespace quiz {

// By the name each is listed under: "All types", "Cards", "Equals" ...
// "Test", "True/False".
inline constexpr std::array<StudyType, StudyTypeCount> ListedStudyTypes = {
        StudyType::AllTypes,       StudyType::Cards,          StudyType::Equals,   StudyType::FillInTheBlank,
        StudyType::ListOrder,      StudyType::ListWords,      StudyType::Matching, StudyType::MultipleChoice,
        StudyType::QuestionAnswer, StudyType::KnowDefinition, StudyType::KnowTerm, StudyType::Test,
        StudyType::TrueFalse,
};

// An entry left out leaves its place to the first type again (code 0), so a
// list that names every type once is also one that misses none.
constexpr bool ListsEveryStudyTypeOnce()
{
    std::array<bool, StudyTypeCount> listed{};
    for (const StudyType type : ListedStudyTypes) {
        const auto code = static_cast<std::size_t>(type);
        if (code >= listed.size() || listed[code]) return false;
        listed[code] = true;
    }
    return true;
}
static_assert(ListsEveryStudyTypeOnce(), "every study type is listed once");

}  // namespace quiz
