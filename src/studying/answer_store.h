// The answer controls of the page on display: read into a snapshot, filled
// from one, and stored into the open study's givenAnswer cells.
#pragma once

#include "quiz/answer_judging.h"

namespace studying {

// What the answer controls of the page on display hold, read as its kind's
// controls carry an answer.
quiz::AnswerSnapshot SnapshotOfPage();

// Puts a snapshot into the answer controls of the page on display; what the
// snapshot does not hold is emptied (no choice checked, no option set, no
// entry chosen, empty fields).
void ShowSnapshot(const quiz::AnswerSnapshot& snapshot);

// Stores the answer of the page on display, each row of a page of several
// questions into its own question: always into the run's answers
// (gRun.runAnswers), and into StudyTable only while the study keeps its latest
// answers (KeepsLatestAnswers).
void StoreCurrentAnswer();

}  // namespace studying
