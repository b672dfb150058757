// Turning a study of one type into a study of another, compatible type: which
// targets each type may become, and the rewrite of the study's table.
//
// The rewrite is a pure function: it reads the loaded study as a value and
// builds the target's table beside it, so no rule ever reads a cell that an
// earlier rule has already changed.
#pragma once

#include "studyfile/study_table.h"
#include "text/random_order.h"

#include <optional>
#include <string>
#include <vector>

namespace quiz {

// The words that a conversion writes into the converted items and that differ
// by language ("Question", "Answer" ...). The others ("False", "Definition",
// "Term", "Blanks", "Order") are the same in every language.
struct ConversionTexts {
    std::string trueWord;    // a True/False statement that is true: "True"
    std::string question;    // "Question"
    std::string answer;      // "Answer"
    std::string expression;  // "Expression"
    std::string trueFalse;   // "T/F"
    std::string sentence;    // "Sentence"
    std::string word;        // "Word"
    std::string front;       // "Front"
    std::string back;        // "Back"
};

// The words of the current language.
ConversionTexts CurrentConversionTexts();

// The types a study of `source` can be converted into, in the order the convert
// window offers them. Every type has at least one.
std::vector<StudyType> ConvertTargets(StudyType source);
bool CanConvert(StudyType source, StudyType target);

// An "All types" study that becomes a "Test" has every question worth 0
// points, which the user is reminded of.
bool ConversionNeedsPointsReminder(StudyType source, StudyType target);

// The table of the study `source` (a study of type `from`, as the study file
// reader fills it) rewritten as a study of type `to`; nothing when `to` is not
// a target of `from`. Random matchings draw their order from `random`.
//
// Every field that the rules do not name keeps its value. The latest answers
// stay only where the converted items ask the same thing in the same form;
// otherwise every item is left unanswered (an order or matching answer "-1").
std::optional<TextTable> ConvertStudyTable(const TextTable& source, StudyType from, StudyType to,
                                           const ConversionTexts& texts, const RandomSource& random);

// The same with the program's random numbers and the current language.
std::optional<TextTable> ConvertStudyTable(const TextTable& source, StudyType from, StudyType to);

}  // namespace quiz
