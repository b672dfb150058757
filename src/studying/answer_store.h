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

// As the run starts, while the study keeps its latest answers, makes the open
// study's givenAnswer cells the run's record: the saved answers stay when they
// were loaded or are final, and become unanswered when the user chose not to
// load them. StoreCurrentAnswer keeps the two in step from then on, so every
// write of the study during and after the run (Save, Finish, the end of a
// finished run) holds this run's answers alone, never an earlier run's answer
// to a question this run left unanswered. A cancelled run writes nothing at
// its end, so the file keeps what it held at the last write.
void KeepRunAnswersInStudy();

}  // namespace studying
