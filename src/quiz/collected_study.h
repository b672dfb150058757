// Collecting, as values: the questions of a study as the collect lists number
// them, the sections a study of sections gets from collected questions, and
// the new study written from the questions found again in their sources. One
// writer a kind writes an entry wherever it goes (a study of one type or one
// of its sections), and one writer closes either with its own fields.
#pragma once

#include "quiz/conversion.h"
#include "quiz/item_texts.h"
#include "quiz/question_kind.h"
#include "studyfile/study_pictures.h"
#include "studyfile/study_table.h"
#include "text/random_order.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quiz {

// The most sections a collected study holds: the editors' limit of groups.
inline constexpr int MaxCollectedSections = 250;

// Where a question to collect lies in its study: the kind of the study or of
// its section, the section's row (0 in a study of one type) and the
// question's number among the entries there, from 1.
struct CollectPlace {
    QuestionKind kind = QuestionKind::None;
    int sectionRow = 0;
    int entry = 0;
    friend bool operator==(const CollectPlace&, const CollectPlace&) = default;
};

struct CollectQuestion {
    CollectPlace place;
    FirstSecondText texts;  // the "1st" and "2nd" the lists show
};

// The questions of a study of `studyKind` in the order the collect lists
// number them: a study of one type gives each of its questions (a "Fill in
// the blank" study one a sentence); a study of sections gives its sections'
// in turn, each counted by its own kind (a "Multiple Choice" section one, an
// "Essay" section one a required word, a section without a type none).
// `trueWord` is what a true statement shows.
std::vector<CollectQuestion> CollectQuestions(const TextTable& table, QuestionKind studyKind,
                                              std::string_view trueWord);

// Question q (from 1) of that numbering; none outside it.
std::optional<CollectPlace> LocateCollectQuestion(const TextTable& table, QuestionKind studyKind, int q);

// The sections a study of sections gets from questions of `kinds`, in order,
// each given by the indices of its questions: a new one at each change of
// kind, for every question a section holds alone ("Multiple Choice"), and
// when the current one is full (250 questions or sentences). A question no
// section can hold (a card) is in none.
std::vector<std::vector<std::size_t>> CollectedSections(const std::vector<QuestionKind>& kinds);

// The number of those sections a study of `target` gets; 0 for a target that
// holds no sections.
int CollectedSectionCount(StudyType target, const std::vector<QuestionKind>& kinds);

// One question to write: the study it was found in again, where it lies
// there, and the texts the lists showed for it.
struct CollectedEntry {
    const Study* source = nullptr;
    CollectPlace place;
    FirstSecondText listed;
};

struct CollectedHead {
    int fileMarker = 210;  // 210 .. 230
    std::int64_t editedDay = 0;
};

// Makes image `to` a copy of the picture held as image `from`; false when
// there is no such picture or it cannot be copied.
using PictureCopy = std::function<bool(int from, int to)>;

// The new study of type `target` holding `entries` in order, each written as
// a question of the target type (or, in a study of sections, of its own
// kind), with a copy of its picture where both kinds have pictures per entry:
//   - an entry that keeps its kind keeps its fields; a two-text entry of
//     another kind is written from its listed texts; a "Know definition" or
//     "Know term" entry keeps its texts in the order both store them;
//   - a statement collected into "Multiple Choice" becomes a question of the
//     choices "True" and "False", the one its truth names correct;
//   - matchings point at choices drawn into a random order from `random`;
//   - every answer is the "nothing given" value of the target's kind.
// An entry the target does not take is passed over.
Study WriteCollectedStudy(const std::vector<CollectedEntry>& entries, StudyType target, const RandomSource& random,
                          const ConversionTexts& texts, const CollectedHead& head, const PictureCopy& copyPicture);

}  // namespace quiz
