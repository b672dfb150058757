// The state of the run of a study being taken: one value, made as a whole when
// the run starts (MakeRun), read and changed by the study window, its commands
// and the end of the run. The study window's handlers are served from dispatch
// tables and take no arguments, so the run is one instance declared here once;
// the windows of the modules below (the answer status, the overview, the score
// window) are handed values from it, never the run itself.
#pragma once

#include "quiz/positions.h"
#include "quiz/question_kind.h"
#include "quiz/saved_answers.h"
#include "studyfile/study_table.h"
#include "text/random_order.h"

#include <memory>
#include <optional>
#include <string>

namespace studying {

// The options of a study that decide how it is taken (the cells of
// StudyOptions that read as the number 1), read once when its run starts.
struct RunOptions {
    bool onlyOnce = false;
    bool askStudentName = false;
    bool showDescription = false;  // and the study has a description
    bool showTips = false;
    bool clearClipboard = false;
    bool shuffleQuestions = false;
    bool ableToQuit = false;
    bool cantGoBack = false;
    bool saveLatestAnswers = false;
    bool ableToShowAnswer = false;
    bool showCorrectAfterAnswer = false;
    bool showUnanswered = false;
    bool showScore = false;

    bool operator==(const RunOptions&) const = default;
};

// The options of `study`.
RunOptions RunOptionsOf(const TextTable& study);

struct RunState {
    std::string studyName;  // the study's name, without folder and extension
    StudyType studyType = StudyType::MultipleChoice;
    RunOptions options;
    int questionCount = 0;              // the run's positions
    int currentQuestion = 1;            // the position on display, from 1
    quiz::QuestionOrder questionOrder;  // [p]: the question at position p, index 0 unused
    bool showingBack = false;           // while a card shows its back
    bool finishRequested = false;       // once finishing was asked for
    bool loadSavedAnswers = false;      // the study's saved answers were loaded for the run
    int correctCount = 0;               // answers judged right during the run
    int incorrectCount = 0;             // answers judged wrong during the run
    bool runFinished = false;           // the run's outcome: finished, or cancelled
    // The run's record of answers (quiz::RunAnswers): the saved answers it
    // started with, when loaded or final, and every answer it has stored,
    // whether or not the study keeps them. Its answered test serves the
    // start, the moves and the end of the run; a question drawn again shows
    // its answer.
    quiz::RunAnswers runAnswers;
    // The positions over StudyTable and questionOrder, made with the run (or
    // at their first use after being forgotten), so the question display
    // finds a question without a walk.
    std::unique_ptr<quiz::RunPositions> positions;
};

// The run of `study` (the open study, StudyTable, in the program) as it
// starts at its first position: its type from the study's own type cell, its
// options, its positions in the order drawn from `random` when the study
// shuffles its questions, and the answers it starts with. `loadSavedAnswers`
// is the user's answer to the offer of the saved answers.
RunState MakeRun(const TextTable& study, std::string studyName, bool loadSavedAnswers, const RandomSource& random);

// The run being taken (or the last one taken).
extern RunState gRun;

// Every value of the run back to the start of a run.
void ResetRunState();

// The kind of the run's study.
quiz::QuestionKind RunKind(const RunState& run);
// A study of cards: its window shows one side of a card at a time.
bool IsCardRun(const RunState& run);
// The study keeps its latest answers in its file as they are given (its
// window has Save and Ctrl+S); a study of cards keeps none.
bool KeepsLatestAnswers(const RunState& run);
// The window offers the correct answer (its Hint button).
bool OffersHint(const RunState& run);
// The run may be left unfinished (Cancel and the close box); a study of cards
// always may.
bool MayBeLeft(const RunState& run);

// The positions of the run over StudyTable and gRun.questionOrder.
const quiz::RunPositions& RunPositionsOfRun();
// Makes `order` the run's order (gRun.questionOrder and the positions over it).
void SetRunOrder(quiz::QuestionOrder order);
// Forgets the positions (the table they look at is about to be freed).
void ForgetRunOrder();

}  // namespace studying
