// What the score window writes: the results document with its three mark
// pictures, and a copy of the answered study's file.
#pragma once

#include "quiz/positions.h"
#include "quiz/scoring.h"
#include "studyfile/study_table.h"

#include <string>
#include <vector>

namespace results {

struct ResultsDocumentRequest {
    const TextTable& table;
    StudyType studyType;
    const std::string& studyName;
    const quiz::QuestionOrder& order;
    const std::vector<quiz::ResultBoxes>& boxes;  // [p] the boxes of position p as they stand
    int window = -1;                              // the score window, disabled under the progress window meanwhile
};

// Asks where to save the results document ("<study>.html" offered; the path
// is used as chosen), writes it with the pictures "C.bmp", "W.bmp" and
// "H.bmp" into the folder named after the study beside it, and offers to open
// it. A document that cannot be written is reported and not offered; pictures
// that cannot be written are reported once.
void SaveResultsDocument(const ResultsDocumentRequest& request);

// Asks where to export the study ("<study> - with answers.qzm" offered; the
// extension ".qzm" enforced) and copies the study's file from "Data" there:
// the study's records (ReadStudyFileBytes), read before the target is
// replaced, so choosing the study's own file leaves it intact; a failure is
// reported.
void ExportAnsweredStudy(const std::string& studyName);

// The mark pictures of the results document: W.bmp (wrong), C.bmp (right),
// H.bmp (partly right), written into `folder` (made when missing). False when
// one could not be written.
bool WriteDocumentPictures(const std::string& folder);

}  // namespace results
