// The result picture of one position of a run, as the score window shows it
// beside the row's boxes: the position, the mark, the question, the answer
// given and the score (and for a "Test" the points), on a canvas of the
// window's width less 90 by 100 pixels, banded grey on odd positions.
#pragma once

#include "quiz/positions.h"
#include "quiz/result_texts.h"
#include "quiz/scoring.h"
#include "ui/text_measure.h"

#include <optional>
#include <string>
#include <vector>

namespace results {

// The work image each picture is drawn on before a picture control takes a copy.
inline constexpr int ScoreCanvasImage = 19;

// --- Geometry over the window's inner width W and a text's width w.
// The width the question and answer texts are wrapped to.
int ColumnWidth(int width);
// The left edges of a text centred on the question, answer and score columns.
int QuestionColumnX(int width, int textWidth);
int AnswerColumnX(int width, int textWidth);
int ScoreColumnX(int width, int textWidth);
inline constexpr int MarkX = 50;
inline constexpr int MarkY = 42;
inline constexpr int PointsCaptionY = 55;

// What the picture of one position shows.
struct ResultPicture {
    int position = 0;
    quiz::PictureTexts texts;
    quiz::Score score;                  // judged worth 1 a question (or a part)
    std::optional<quiz::Score> points;  // "Test": judged worth the section's points
};

// Position p of the run located and judged with its boxes. A position no
// question is at shows nothing and "-", scored 0 of 0.
ResultPicture MakeResultPicture(const quiz::QuestionLocator& locator, const quiz::QuestionOrder& order, int p,
                                quiz::ResultBoxes boxes, bool withPoints, const std::string& trueWord);

// A line of text of the picture, its top left corner at (x, y).
struct PlacedText {
    std::string text;
    int x = 0;
    int y = 0;
    bool caption = false;  // in the caption font, else in the value font
    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

// Every text of the picture for the width W, measured in the caption and the
// value font: the position, the captions with the question, the answer
// (wrapped to the column and cut to the picture) and the score, and for a
// "Test" the points.
std::vector<PlacedText> PictureTextPlaces(int width, const ResultPicture& picture, const ui::TextMeasure& caption,
                                          const ui::TextMeasure& value);

// Draws the picture for the width W into ScoreCanvasImage, made anew (32 bits,
// fully transparent), in the caption and value fonts (app/result_fonts.h)
// and with the mark pictures of the program. False when the image could not
// be made.
bool DrawResultPicture(int width, const ResultPicture& picture);

}  // namespace results
