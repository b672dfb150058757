// The state of the run of a study being taken: one value, set as a whole when
// the run starts, read and changed by the study window, its commands and the
// end of the run. The study window's handlers are served from dispatch tables
// and take no arguments, so the run is one instance declared here once; the
// windows of the modules below (the answer status, the overview, the score
// window) are handed values from it, never the run itself.
#pragma once

#include "quiz/positions.h"
#include "quiz/saved_answers.h"
#include "studyfile/study_table.h"

#include <memory>
#include <optional>
#include <string>

namespace studying {

struct RunState {
    std::string studyName;            // the study's name, without folder and extension
    std::string studyType;            // the study's type name in English ("Multiple Choice" ...)
    int questionCount = 0;            // the run's positions
    int currentQuestion = 1;          // the position on display, from 1
    std::string questionOrder = " ";  // " 3 1 2 ": the question at each position
    int showingBack = 0;              // 1 while a card shows its back
    int finishRequested = 0;          // 1 once finishing was asked for
    int loadSavedAnswers = 0;         // 1 when the study's saved answers were loaded for the run
    int correctCount = 0;             // answers judged right during the run
    int incorrectCount = 0;           // answers judged wrong during the run
    int runFinished = 0;              // the run's outcome: 1 finished, 0 cancelled
    // The run's record of answers (quiz::RunAnswers): the saved answers it
    // started with, when loaded or final, and every answer it has stored,
    // whether or not the study keeps them. Its answered test serves the
    // start, the moves and the end of the run; a question drawn again shows
    // its answer.
    quiz::RunAnswers runAnswers;
    // The positions over StudyTable and questionOrder, made by SetRunOrder (or
    // at their first use), so the question display finds a question without a
    // walk.
    std::unique_ptr<quiz::RunPositions> positions;
};

// The run being taken (or the last one taken).
extern RunState gRun;

// Whether an option of the open study (a column of StudyOptions) is set: its
// text reads as the number 1.
bool StudyOption(int column);

// Every value of the run back to the start of a run.
void ResetRunState();

// The study type of the run, from gRun.studyType.
StudyType RunStudyType();

// The positions of the run over StudyTable and gRun.questionOrder.
const quiz::RunPositions& RunPositionsOfRun();
// Makes `order` the run's order (gRun.questionOrder and the positions over it).
void SetRunOrder(const std::string& order);
// Forgets the positions (the table they look at is about to be freed).
void ForgetRunOrder();

}  // namespace studying
