// The cards of a study: for each question or item a front and a back text,
// as the card pictures show them.
#pragma once

#include "studyfile/study_table.h"
#include "text/random_order.h"

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

struct Card {
    std::string front;
    std::string back;
    int section = 0;  // the section (from 1) the card comes from; 0 in a study of one type
    friend bool operator==(const Card&, const Card&) = default;
};

// The cards of the study in `table`, in order: card c (from 1) is drawn into
// the files 2c - 1 (front) and 2c (back). Each entry's texts are its first and
// second text (item_texts.h); a "List - Order" study or section follows one
// order drawn from `random`. Essay sections and sections without a type give
// no card. `trueWord` is the current language's "True".
std::vector<Card> StudyCards(const TextTable& table, std::string_view trueWord, const RandomSource& random);

// The number of sections of a study of sections (0 for a study of one type).
int CardSectionCount(const TextTable& table);

}  // namespace quiz
