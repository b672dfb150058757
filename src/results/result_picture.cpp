#include "results/result_picture.h"

#include "app/builtin_pictures.h"
#include "app/result_fonts.h"
#include "results/score_layout.h"
#include "text/row_lines.h"
#include "text/text_layout.h"
#include "ui/drawing.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <cmath>

namespace results {

namespace {

constexpr uint32_t Ink = ui::Rgba(0, 0, 0, 255);
constexpr uint32_t NoBack = ui::Rgba(0, 0, 0, 0);
constexpr uint32_t Band = ui::Rgba(175, 175, 175, 75);

// Real-valued positions are rounded to the nearest whole pixel, a half to the
// even neighbour (the rounding mode in force is to nearest).
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

int MarkImage(quiz::Mark mark)
{
    switch (mark) {
    case quiz::Mark::Right: return app::CheckImage;
    case quiz::Mark::Wrong: return app::CrossImage;
    case quiz::Mark::Partly: return app::PartlyImage;
    }
    return app::CheckImage;
}

using ColumnX = int (*)(int width, int textWidth);

struct Measures {
    const ui::TextMeasure& caption;
    const ui::TextMeasure& value;
};

// A caption at y 5 and its text under it, each line centred on the column.
void PlaceColumn(std::vector<PlacedText>& places, int width, ColumnX columnX, const std::string& caption,
                 const quiz::ColumnText& text, const Measures& m)
{
    places.push_back({caption, columnX(width, m.caption.width(caption)), 5, true});
    const int top = m.caption.lineHeight() + 5;
    if (!text.wrapped) {
        places.push_back({text.text, columnX(width, m.value.width(text.text)), top, false});
        return;
    }
    const std::string wrapped = WrapText(text.text, ColumnWidth(width), m.value);
    for (RowLine& line : LinesInRow(wrapped, top, m.value.lineHeight())) {
        const int x = columnX(width, m.value.width(line.text));
        places.push_back({std::move(line.text), x, line.y, false});
    }
}

// The question and answer captions, centred on columns about 68 pixels
// apart at the window's opening width, run into each other in a font wider
// than the one they were spaced for: they are then pushed apart evenly, each
// half the missing room, so that at least CaptionGap pixels lie between them.
constexpr int CaptionGap = 6;
void SeparateCaptions(PlacedText& left, PlacedText& right, const ui::TextMeasure& caption)
{
    const int missing = left.x + caption.width(left.text) + CaptionGap - right.x;
    if (missing <= 0) return;
    left.x -= missing / 2;
    right.x += missing - missing / 2;
}

// A caption on the score column at y and the score under it.
void PlaceScore(std::vector<PlacedText>& places, int width, int y, const std::string& caption, quiz::Score score,
                const Measures& m)
{
    places.push_back({caption, ScoreColumnX(width, m.caption.width(caption)), y, true});
    std::string value = quiz::ScoreText(score);
    const int x = ScoreColumnX(width, m.value.width(value));
    places.push_back({std::move(value), x, y + m.caption.lineHeight(), false});
}

}  // namespace

// The half and three quarters of the width are whole-number divisions made
// first; only what follows is worked out in real numbers.
int ColumnWidth(int width)
{
    const int half = width / 2;
    return RoundHalfEven(half - 132.5);
}

int QuestionColumnX(int width, int textWidth) { return RoundHalfEven(width / 4.0 - textWidth / 2.0 + 8.75); }

int AnswerColumnX(int width, int textWidth)
{
    const int threeQuarters = 3 * width / 4;
    return RoundHalfEven(threeQuarters - textWidth / 2.0 - 123.75);
}

int ScoreColumnX(int width, int textWidth) { return width - textWidth / 2 - 135; }

ResultPicture MakeResultPicture(const quiz::QuestionLocator& locator, const quiz::QuestionOrder& order, int p,
                                quiz::ResultBoxes boxes, bool withPoints, const std::string& trueWord)
{
    ResultPicture picture;
    picture.position = p;
    picture.texts = {{"", false}, {"-", false}};
    if (withPoints) picture.points.emplace();
    if (p < 1 || static_cast<std::size_t>(p) >= order.size()) return picture;
    const std::optional<quiz::QuestionPlace> place = locator.Locate(order[static_cast<std::size_t>(p)]);
    if (!place) return picture;
    const TextTable& table = locator.Table();
    picture.texts = quiz::ResultPictureTexts(table, *place, trueWord);
    picture.score = quiz::ScoreQuestion(table, *place, boxes, 1);
    if (withPoints) picture.points = quiz::ScoreQuestion(table, *place, boxes, quiz::PointsOf(table, *place));
    return picture;
}

std::vector<PlacedText> PictureTextPlaces(int width, const ResultPicture& picture, const ui::TextMeasure& caption,
                                          const ui::TextMeasure& value)
{
    const Measures m{caption, value};
    std::vector<PlacedText> places;
    places.push_back({std::to_string(picture.position) + ".", 5, 0, true});
    const std::size_t questionCaption = places.size();
    PlaceColumn(places, width, &QuestionColumnX, ui::Text(ui::TextQuestion), picture.texts.question, m);
    const std::size_t answerCaption = places.size();
    PlaceColumn(places, width, &AnswerColumnX, ui::Text(ui::TextAnswer), picture.texts.answer, m);
    SeparateCaptions(places[questionCaption], places[answerCaption], caption);
    PlaceScore(places, width, 5, "Score:", picture.score, m);
    if (picture.points) PlaceScore(places, width, PointsCaptionY, ui::Text(ui::TextPoints), *picture.points, m);
    return places;
}

bool DrawResultPicture(int width, const ResultPicture& picture)
{
    const int canvasWidth = PictureWidth(width);
    if (!ui::CreateImage(ScoreCanvasImage, canvasWidth, RowHeight, 32, NoBack)) return false;
    const ui::DrawTarget target = ui::ImageTarget(ScoreCanvasImage);
    if (picture.position % 2 == 1) ui::DrawBox(target, 0, 0, canvasWidth, RowHeight, Band, true, ui::DrawAlphaBlend);
    ui::DrawPicture(target, MarkImage(quiz::ResultMark(picture.score)), MarkX, MarkY);
    const ui::FontMeasure caption(app::CaptionFont);
    const ui::FontMeasure value(app::ValueFont);
    for (const PlacedText& text : PictureTextPlaces(width, picture, caption, value)) {
        ui::DrawText(target, text.x, text.y, text.text, text.caption ? app::CaptionFont : app::ValueFont, Ink, NoBack,
                     ui::DrawAlphaBlend);
    }
    return true;
}

}  // namespace results
