// The state of the run of a study being taken: set when the run starts, read
// and changed by the study window, its commands and the end of the run. It is
// declared here once; the windows of the modules below (the answer status, the
// overview, the score window) are handed values from it, never these globals.
#pragma once

#include "quiz/positions.h"
#include "quiz/saved_answers.h"
#include "studyfile/study_table.h"

#include <optional>
#include <string>

namespace studying {

extern std::string gStudyName;      // the study's name, without folder and extension
extern std::string gStudyType;      // the study's type name in English ("Multiple Choice" ...)
extern int gQuestionCount;          // the run's positions
extern int gCurrentQuestion;        // the position on display, from 1
extern std::string gQuestionOrder;  // " 3 1 2 ": the question at each position
extern int gRow;                    // the StudyTable row of the question on display
extern int gSectionCount;           // "All types", "Test": the sections
extern int gItemOffset;             // mixed studies: the question numbers of the sections before
extern int gItemInSection;          // the question's number within its section (or study)
extern int gShowingBack;            // 1 while a card shows its back
extern int gFinishRequested;        // 1 once finishing was asked for
extern int gLoadSavedAnswers;       // 1 when the study's saved answers were loaded for the run
extern int gMatchChoiceCount;       // "Matching": the matching choices
extern int gNumberingStyle;         // "Matching", the lists: the study's numberingStyle
extern int gCorrectCount;           // answers judged right during the run
extern int gIncorrectCount;         // answers judged wrong during the run
extern int gRunFinished;            // the run's outcome: 1 finished, 0 cancelled
// The answers the run has stored, whether or not the study keeps them: shown
// again when their question is drawn, read by the run's overview and score.
extern quiz::RunAnswers gRunAnswers;

// Whether an option of the open study (a column of StudyOptions) is set: its
// text reads as the number 1.
bool StudyOption(int column);

// Every value of the run back to the start of a run.
void ResetRunState();

// The study type of the run, from gStudyType.
StudyType RunStudyType();

// The positions of the run over StudyTable and gQuestionOrder; built anew by
// SetRunOrder, so the question display finds a question without a walk.
const quiz::RunPositions& RunPositionsOfRun();
// Makes `order` the run's order (gQuestionOrder and the positions over it).
void SetRunOrder(const std::string& order);
// Forgets the positions (the table they look at is about to be freed).
void ForgetRunOrder();

}  // namespace studying
