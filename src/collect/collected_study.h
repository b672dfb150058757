// The new study made of the collected questions: each collected record found
// again in its source study (numbered as the collect lists numbered it) and
// handed, with the texts the lists showed, to the engine's writer of the
// collected study. Sources are read through the caller's reader, and the
// result is a value.
#pragma once

#include "collect/source_rows.h"
#include "quiz/collected_study.h"
#include "quiz/conversion.h"
#include "studyfile/study_pictures.h"
#include "studyfile/study_table.h"
#include "text/random_order.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace collect {

// Finds `record`'s question in `table` by the numbering of the collect lists;
// nothing when the source no longer holds it (another type, a number beyond
// its questions, a section of another type there).
std::optional<quiz::CollectPlace> LocateCollectedQuestion(const TextTable& table, const CollectRecord& record);

// The number of sections a study of `target` gets from `records`: 0 for a
// target without sections; for "All types" and "Test" a new one at each
// change of question type, for every Multiple Choice question, and when a
// section is full (250 questions or sentences).
int CollectedSectionCount(StudyType target, const std::vector<CollectRecord>& records);

// Reads a source study, with its pictures; nothing when it does not read.
using SourceReader = std::function<std::optional<Study>(const std::string& name)>;

struct CollectedStudy {
    std::optional<Study> study;  // the new study
    std::string failedSource;    // when there is none: the study whose question was not found
};

// The new study of type `target` holding one question per record, in order
// (quiz::WriteCollectedStudy). Each source is read once per run of its
// records. A record the target does not take is passed over. `progress` gets
// (i, n) after record i of n.
CollectedStudy AssembleCollectedStudy(const std::vector<CollectRecord>& records, StudyType target,
                                      const SourceReader& sources, const RandomSource& random,
                                      const quiz::ConversionTexts& texts, const quiz::CollectedHead& head,
                                      const std::function<void(int done, int total)>& progress = {});

}  // namespace collect
