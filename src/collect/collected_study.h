// The new study made of the collected questions: each collected record found
// again in its source study (numbered as the collect lists numbered it) and
// written as a question of the target type, with its picture. Pure: sources
// are read through the caller's reader, and the result is a value.
#pragma once

#include "collect/source_rows.h"
#include "quiz/conversion.h"
#include "studyfile/study_pictures.h"
#include "studyfile/study_table.h"
#include "text/random_order.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace collect {

// The most sections a study holds: the editors' limit of groups.
inline constexpr int MaxCollectedSections = 250;

// Where a collected question lies in its source: the row of the study's or
// section's own fields, and the row and item block of the question's fields
// (a Multiple Choice question: its own row, item 0).
struct SourcePlace {
    quiz::QuestionKind kind = quiz::QuestionKind::None;
    int ownRow = 0;
    int row = 0;
    int item = 0;
};

// Finds `record`'s question in `table` by the numbering of the collect lists;
// nothing when the source no longer holds it (another type, a number beyond
// its questions, a section of another type there).
std::optional<SourcePlace> LocateCollectedQuestion(const TextTable& table, const CollectRecord& record);

// The number of sections an "All types" or "Test" study of `records` gets:
// a new one at each change of question type, for every Multiple Choice
// question, and when a section is full (250 questions or sentences).
int CollectedSectionCount(const std::vector<CollectRecord>& records);

// Reads a source study, with its pictures; nothing when it does not read.
using SourceReader = std::function<std::optional<Study>(const std::string& name)>;

struct CollectedStudy {
    std::optional<Study> study;  // the new study
    std::string failedSource;    // when there is none: the study whose question was not found
};

struct CollectedHead {
    int fileMarker = 210;  // 210 .. 230
    std::int64_t editedDay = 0;
};

// The new study of type `target` holding one question per record, in order.
// Each source is read once per run of its records. Every answer is the
// "nothing given" value of its kind. A record the target does not take is
// passed over. `progress` gets (i, n) after record i of n.
CollectedStudy AssembleCollectedStudy(const std::vector<CollectRecord>& records, StudyType target,
                                      const SourceReader& sources, const RandomSource& random,
                                      const quiz::ConversionTexts& texts, const CollectedHead& head,
                                      const std::function<void(int done, int total)>& progress = {});

}  // namespace collect
