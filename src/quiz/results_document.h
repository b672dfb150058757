// The results document of a run: an HTML page with a table of one row per
// position of the run (what was asked, what was answered, the mark and the
// score) and the totals, judged with the score window's boxes as they stand.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "quiz/positions.h"
#include "quiz/scoring.h"

namespace quiz {

struct ResultsDocumentInput {
    const TextTable& table;  // the study with its stored answers
    StudyType studyType;
    const std::string& studyName;           // the title, and the name of the picture folder
    const QuestionOrder& order;             // [p] the question at position p, index 0 unused
    const std::vector<ResultBoxes>& boxes;  // [p] the boxes of position p, index 0 unused
    int language = 0;                       // of the document's words: 0 English, 1 Danish
    std::int64_t savedAt = 0;               // the moment of saving, seconds since 1970 (local)
};

// Told (row, count) after each row is written.
using DocumentProgress = std::function<void(int row, int count)>;

// The whole document as one line of UTF-8 text: the head, the student's name
// (when the study asks for it), the date of saving, the header row, a row per
// position and the totals. Every text of the study and the student's name are
// HTML-escaped.
std::string BuildResultsHtml(const ResultsDocumentInput& in, const DocumentProgress& progress = {});

}  // namespace quiz
