// The study window (27): its fixed controls, fonts and keys, built once per
// run from the study's kind and options, and where its fixed controls go for
// a window size. The question pane inside it is the question display's.
#pragma once

#include "app/window_layout.h"
#include "quiz/question_kind.h"
#include "studying/run_state.h"

#include <string>
#include <vector>

namespace studying {

// What the window is built for: the study's kind and the options that decide
// which controls exist.
struct StudyWindowOptions {
    quiz::QuestionKind kind = quiz::QuestionKind::MultipleChoice;
    bool saveLatestAnswers = false;  // SaveAnswerButton and Ctrl+S
    bool ableToShowAnswer = false;   // HintButton
    bool ableToQuit = false;         // QuitButton (a card study always has it)
    int questionCount = 0;           // shown after the go-to field
};

// The window's options for `run`.
StudyWindowOptions OptionsOfRun(const RunState& run);

// The window's layout: the card layout or the normal one, each control only
// under its condition, the keys and the minimum size.
app::WindowLayout StudyWindowLayout(const std::string& studyName, const StudyWindowOptions& options);

// Loads the window's fonts, opens it, and places its controls for its size.
void BuildStudyWindow(const std::string& studyName, const StudyWindowOptions& options);

// The widths the fixed controls' places depend on (labels sized to their texts).
struct BarWidths {
    int gotoLabel = 0;
    int gotoCount = 0;
    int taskCaption = 0;
    int points = 0;
};

// Where the fixed controls that exist go for the inner size width x height
// (ui::Keep where a value stays); the question pane of the normal layout too.
std::vector<app::Placement> StudyBarPlaces(bool cards, bool points, const BarWidths& widths, int width, int height);

// Places the fixed controls of the open study window for its size.
void PlaceStudyBars();

// Makes a label of the window as wide as its text.
void FitToText(int control);

// Frees the study window's fonts that exist.
void FreeStudyFonts();

}  // namespace studying
