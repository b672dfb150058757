// The rows of the collect window's question lists: which studies the source
// combo offers for a target type, the source questions listed for a target
// and a choice of study, the search over them, and which collected rows a
// change of target keeps. Pure: values in, values out.
#pragma once

#include "collect/collect_model.h"
#include "quiz/question_kind.h"
#include "studyfile/study_table.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace collect {

// One question of a source study, as both lists hold it. The list cells only
// show it; the record is what adding and writing read.
struct CollectRecord {
    int study = -1;              // the study's position in the collect model
    std::string name;            // the study's name
    std::string label;           // "Know definition", "Test - Essay" ...
    int code = 0;                // the study's CollectTypeCode, or the question's own code
    bool questionEntry = false;  // true when `code` is a question of an "All types" or "Test" study
    int question = 0;            // its number in the study, from 1
    std::string first;           // "1st"
    std::string second;          // "2nd"
    friend bool operator==(const CollectRecord&, const CollectRecord&) = default;
};

// The kind of the question a record stands for.
quiz::QuestionKind RecordKind(const CollectRecord& record);

// Whether the source combo offers a study of `code` (its question codes given
// for an "All types" or "Test" study) when collecting into `target`: a study
// of one type when its questions fit the target; a mixed study always for the
// general targets, for the others when one of its questions fits.
bool AdmitsStudy(StudyType target, int code, std::span<const std::int8_t> questionCodes);

// The source combo's entries for `target`: `allText` ("<All>"), then the names
// of the admitted studies in list order, each name once.
std::vector<std::string> SourceStudyEntries(const CollectModel& model, StudyType target, const std::string& allText);

// Whether a collected row stays when the target becomes `target`: the same fit
// as the source list's, so an "Essay" row stays only for "All types" and "Test".
bool KeepsCollectedRow(StudyType target, const CollectRecord& record);

// The source questions for the combo's state: state 0 lists every study named
// by one of the combo's entries 1 and up; any other state (-1 too) only the
// first study named `comboText`. A study of one type gives every question; a
// mixed study those its questions fit `target`, keeping their own numbers.
std::vector<CollectRecord> BuildSourceRows(const CollectModel& model, const std::vector<std::string>& comboEntries,
                                           int comboState, const std::string& comboText, StudyType target);

// The rows in which at least one word of `search` occurs, letter case
// ignored, in the row's five cells read as one text.
std::vector<CollectRecord> FilterRows(std::vector<CollectRecord> rows, const std::string& search);

}  // namespace collect
