// The study window's Save, Hint, picture and Finish.
#pragma once

namespace studying {

// Save (SaveAnswerButton, Ctrl+S): stores the answer on display and writes the
// study, telling the user when it cannot be written; the run stays where it is.
void SaveAnswers();

// Hint (HintButton): pressed, the answer controls show the correct answer;
// released, they are emptied.
void ToggleHint();

// Opens the picture viewer (app/image_viewer.h) beside the study window with
// the picture of the question on display (ShowImageButton, Ctrl+F); does
// nothing when it has none. A viewer already open is replaced.
void OpenImageViewer();

// Finish: stores and writes the answer where the study keeps its latest
// answers, lets it be judged, and asks the run to finish. Unanswered
// questions do not stop it.
void FinishRun();

}  // namespace studying
