// What the collect window knows of the library: every study it may read, with
// its kind, the kind of each question of an "All types" or "Test" study, and
// the two short texts ("1st", "2nd") of every question. Built by reading each
// study twice (BuildCollectModel); read by the source lists and the writing of
// the collected study.
#pragma once

#include "app/list_rows.h"
#include "quiz/item_texts.h"
#include "studyfile/study_table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace collect {

// One study read into the collect window.
struct SourceStudy {
    std::string name;  // as the study list shows it
    int code = 0;      // its CollectTypeCode
    // [q - 1]: the texts of question q, one per question as the collect window
    // numbers them; a study that did not read the second time has none.
    std::vector<quiz::FirstSecondText> texts;
    // "All types" and "Test" only: each question's CollectQuestionCode, one
    // per text.
    std::vector<std::int8_t> questionCodes;

    int QuestionCount() const { return static_cast<int>(texts.size()); }
    friend bool operator==(const SourceStudy&, const SourceStudy&) = default;
};

struct CollectModel {
    // One record per study, in the order of the study list.
    std::vector<SourceStudy> studies;
};

// The "1st" and "2nd" text of question q (from 1) of the study at position
// `study` (from 0); the empty text outside the study's questions.
const std::string& CollectFirstText(const CollectModel& model, int study, int q);
const std::string& CollectSecondText(const CollectModel& model, int study, int q);

// Forgets every study.
void EmptyCollectModel(CollectModel& model);

// The texts and question codes of one study read for collecting.
struct StudyTexts {
    std::vector<quiz::FirstSecondText> texts;  // one per question, in question order
    std::vector<std::int8_t> questionCodes;    // "All types" and "Test" only: one per question
};

// The texts of the questions of a study whose CollectTypeCode is `code`, as
// the lists number them (quiz::CollectQuestions), and behind an "All types"
// or "Test" study each question's CollectQuestionCode. `trueWord` is what a
// true statement shows.
StudyTexts StoreStudyTexts(const TextTable& table, int code, std::string_view trueWord);

// Whether a study may be read (the access check, which may ask for a password).
using CollectAccess = std::function<bool(const std::string& name)>;
// One reading of a study by its name; nothing when it does not read.
using CollectReader = std::function<std::optional<TextTable>(const std::string& name)>;
// After each study read: the bar's value of its maximum.
using CollectProgress = std::function<void(int value, int maximum)>;

// The collect reading: the study file of `name` in "Data" read as a value
// without making its pictures (their presence is still recorded).
std::optional<TextTable> ReadStudyForCollect(const std::string& name);

// Reads the studies of `rows` (name and Type cell of each row of the study
// list) in two passes. Pass 1 asks `access` once per row and reads each
// admitted study: one whose Type cell names no study type, that does not read,
// or whose file holds another type than its cell says gets no entry. Pass 2
// reads each entry again and stores its texts; a study that no longer reads,
// or reads with another type or count, keeps its entry with count 0 and no
// texts. `progress` gets (row + 1) after each study of pass 1 and (entries +
// i + 1) after each of pass 2, of twice the number of rows. The true word is
// text 6 of the current language.
CollectModel BuildCollectModel(const std::vector<app::StudyRow>& rows, const CollectAccess& access,
                               const CollectReader& reader, const CollectProgress& progress);

}  // namespace collect
