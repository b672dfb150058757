/*
 * Runs the score window through a ScoreView that keeps every position's box states as values
 * (boxes_, with present_ saying which boxes a position has), separate from the controls. The
 * constructor locates each question, scores once to learn whether points apply (which decides the
 * layout), then Build makes the window hidden, wires the loop's handlers, scores into the labels,
 * makes the rows in view and shows it. Only rows in shown_ have controls: after every event
 * FollowView frees the rows leaving the view and makes the rows entering it. Every change to the
 * boxes rescores the whole study and redraws the pictures of the shown rows.
 */
#include "results/score_view.h"

#include <cstdint>

#include "app/result_fonts.h"
#include "app/window_numbers.h"
#include "quiz/result_texts.h"
#include "results/language_texts.h"
#include "results/result_picture.h"
#include "results/results_files.h"
#include "ui/controls.h"
#include "ui/dates.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/scrolling.h"
#include "ui/windows.h"

namespace results {

namespace {

using app::ControlKind;
using app::LangText;
using app::Lit;

// The owner named by the request, when it is open.
int OwnerOf(const ScoreRequest& request)
{
    // An owner that is no longer open counts as none (-1), for both the window layout and the loop
    // that disables it.
    return request.owner >= 0 && ui::WindowExists(request.owner) ? request.owner : -1;
}

app::WindowLayout ScoreWindowLayout(const ScoreRequest& request)
{
    app::WindowLayout layout;
    layout.window = app::ScoreWindow;
    layout.width = ScoreWindowWidth;
    layout.height = ScoreWindowHeight;
    layout.caption = Lit("Score - " + request.studyName);
    // Shown once its rows are made and scored (Build).
    layout.flags = ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowMinimizeBox | ui::WindowMaximizeBox |
                   ui::WindowSizable | ui::WindowCentered | ui::WindowHidden;
    layout.owner = OwnerOf(request);
    layout.menu = ScoreMenu;
    layout.menuItems = {
            {.kind = app::MenuItem::Title, .text = LangText(ui::TextFile)},
            {.number = MenuSaveDocument,
             .text = LangText(Txt::SaveAsDocument),
             .keyLabel = "Ctrl + P",
             .key = ui::Ctrl(ui::KeyLetter('P'))},
            {.number = MenuExportAnswered,
             .text = LangText(ui::TextExport),
             .keyLabel = "Ctrl + S",
             .key = ui::KeyCtrlS},
            {.kind = app::MenuItem::Separator},
            {.number = MenuCloseScore, .text = LangText(ui::TextClose)},
    };
    layout.minimumWidth = ScoreWindowMinimum;
    layout.minimumHeight = ScoreWindowMinimum;
    return layout;
}

// The controls for the layout size W x H; `dateText` empty for no answer date.
std::vector<app::ControlLayout> ScoreControls(int width, int height, bool withPoints, int count,
                                              const std::string& dateText)
{
    // Each call looks up rectangles in one ScoreLayout result; a number the layout lacks gets an
    // empty Rect.
    const auto rect = [places = ScoreLayout(width, height, withPoints)](int number) {
        for (const app::Placement& p : places)
            if (p.number == number) return p.rect;
        return app::Rect{};
    };
    // The two column headings sit at fixed places over the box columns and are not in ScoreLayout,
    // so resizing never moves them.
    std::vector<app::ControlLayout> controls = {
            {.kind = ControlKind::Label, .rect = {5, 5, 40, 15}, .text = Lit("A=a"), .flags = ui::LabelCenter},
            {.kind = ControlKind::Label,
             .rect = {45, 5, 50, 15},
             .text = LangText(Txt::Inside),
             .flags = ui::LabelCenter},
    };
    // With no answer date, the date label is not made at all.
    if (!dateText.empty()) {
        controls.push_back({.kind = ControlKind::Label,
                            .number = AnswerDateLabel,
                            .rect = rect(AnswerDateLabel),
                            .text = Lit(dateText),
                            .flags = ui::LabelRight});
    }
    // The canvas is one row height per position, e.g. 25 positions give 2500 pixels; its width is
    // corrected for a scroll bar in Build, once the area's height is known.
    controls.push_back({.kind = ControlKind::ScrollArea,
                        .number = ScoreArea,
                        .rect = rect(ScoreArea),
                        .innerWidth = CanvasWidth(width),
                        .innerHeight = count * RowHeight,
                        .step = 45});
    const auto toggle = [&](int number) {
        return app::ControlLayout{.kind = ControlKind::Button,
                                  .number = number,
                                  .rect = rect(number),
                                  .text = LangText(Txt::All),
                                  .flags = ui::ButtonToggle};
    };
    const auto label = [&](int number, app::LayoutText text, unsigned flags) {
        return app::ControlLayout{.kind = ControlKind::Label,
                                  .number = number,
                                  .rect = rect(number),
                                  .text = std::move(text),
                                  .flags = flags};
    };
    controls.push_back(toggle(AllIgnoreCaseButton));
    controls.push_back(toggle(AllInsideButton));
    controls.push_back(label(TotalCaptionLabel, LangText(ui::TextTotal), 0));
    controls.push_back(label(TotalScoreLabel, Lit(""), ui::LabelRight));
    controls.push_back(label(TotalPercentLabel, Lit(""), ui::LabelRight));
    if (withPoints) {
        controls.push_back(label(PointsCaptionLabel, LangText(Txt::TotalPoints), 0));
        controls.push_back(label(PointsScoreLabel, Lit(""), ui::LabelRight));
        controls.push_back(label(PointsPercentLabel, Lit(""), ui::LabelRight));
    }
    controls.push_back(
            {.kind = ControlKind::Separator, .number = ScoreSeparatorLine, .rect = rect(ScoreSeparatorLine)});
    controls.push_back({.kind = ControlKind::Button,
                        .number = ScoreOkButton,
                        .rect = rect(ScoreOkButton),
                        .text = Lit("OK"),
                        .flags = ui::ButtonDefault});
    return controls;
}

std::string AnswerDateText(std::int64_t answersSavedAt)
{
    // Zero means no answer date was saved.
    if (answersSavedAt == 0) return {};
    // The saved time is kept in minutes, so it is multiplied by 60 to get seconds for the date
    // format.
    return ui::Text(Txt::AnswerDate) + ui::FormatDate(ui::DateTimeMask, answersSavedAt * 60);
}

}  // namespace

// count_ is order.size() - 1 because index 0 is unused, floored at 0 for an empty order; pictures_
// is off for study types with no result rows.
ScoreView::ScoreView(const ScoreRequest& request)
    : request_(request),
      loop_(app::ScoreWindow, OwnerOf(request), app::OwnerMode::Disable),
      locator_(request.table, request.studyType),
      count_(std::max(0, static_cast<int>(request.order.size()) - 1)),
      pictures_(quiz::HasResultRows(request.studyType))
{
    // Both vectors are indexed by position from 1, so 3 positions need size 4.
    present_.resize(static_cast<std::size_t>(count_) + 1);
    boxes_.resize(static_cast<std::size_t>(count_) + 1);
    for (int p = 1; p <= count_; ++p) {
        // A position whose question cannot be located keeps a default ResultBoxes in present_, so
        // it never gets boxes.
        const std::optional<quiz::QuestionPlace> place = locator_.Locate(request.order[static_cast<std::size_t>(p)]);
        if (place) present_[static_cast<std::size_t>(p)] = quiz::ValueOf(quiz::BoxesOfKind, place->kind);
    }
    // Scoring happens before Build because withPoints_ decides which controls the layout has;
    // Build scores again once the total labels exist to be filled.
    totals_ = quiz::ScoreStudy(request_.table, request_.studyType, request_.order, boxes_);
    // A "Test" is the study whose totals have points too.
    withPoints_ = totals_.points.has_value();
    Build();
}

void ScoreView::Build()
{
    app::LoadResultFonts();
    app::BuildWindow(ScoreWindowLayout(request_));
    width_ = ui::WindowWidth(app::ScoreWindow);
    // The layout height is the inner height with the menu bar, less 18, so at the opening size H
    // is 482.
    height_ = LayoutHeight(ui::WindowHeight(app::ScoreWindow, true));
    app::BuildControls(app::ScoreWindow,
                       ScoreControls(width_, height_, withPoints_, count_, AnswerDateText(request_.answersSavedAt)));
    // RowsWidth reads the scroll area's height, so the area must already be built before the
    // canvas width can leave room for a scroll bar.
    ui::SetAttribute(ScoreArea, ui::Attribute::InnerWidth, CanvasWidth(RowsWidth()));
    ui::SetFocus(ScoreArea);

    app::DispatchTable& table = loop_.Table();
    const int window = app::ScoreWindow;
    table.OnControl(window, AllIgnoreCaseButton, [this] { OnAll(Column::IgnoreCase); });
    table.OnControl(window, AllInsideButton, [this] { OnAll(Column::Inside); });
    // OK and the Close menu entry both end the loop; Run then returns to ShowScoreWindow.
    table.OnControl(window, ScoreOkButton, [this] { loop_.End(); });
    table.OnMenu(window, MenuCloseScore, [this] { loop_.End(); });
    table.OnMenu(window, MenuSaveDocument, [this] { SaveDocument(); });
    table.OnMenu(window, MenuExportAnswered, [this] { ExportAnsweredStudy(request_.studyName); });
    table.OnResize(window, [this] { OnResize(); });
    // A scroll (or anything else that changes what is in view) makes and frees rows.
    loop_.AfterEvent([this] { FollowView(); });

    // The window is still hidden here, so the totals and the rows in view are ready before
    // ReplaceWindow shows it in place of request_.replacing.
    Rescore();
    FollowView();
    ui::ReplaceWindow(request_.replacing, app::ScoreWindow);
}

void ScoreView::Rescore()
{
    // Totals are always recomputed from the whole of boxes_, not adjusted for the box that
    // changed.
    totals_ = quiz::ScoreStudy(request_.table, request_.studyType, request_.order, boxes_);
    ui::SetText(TotalScoreLabel, quiz::ScoreText(totals_.plain));
    ui::SetText(TotalPercentLabel, quiz::PercentText(totals_.plain));
    // The points labels exist only when the first scoring had points, which is the same test as
    // here.
    if (totals_.points) {
        ui::SetText(PointsScoreLabel, quiz::ScoreText(*totals_.points));
        ui::SetText(PointsPercentLabel, quiz::PercentText(*totals_.points));
    }
}

// Only the controls in ScoreLayout move; the canvas width is recomputed because a new height can
// add or remove the scroll bar.
void ScoreView::Layout()
{
    for (const app::Placement& p : ScoreLayout(width_, height_, withPoints_))
        ui::ResizeControl(p.number, p.rect.x, p.rect.y, p.rect.width, p.rect.height);
    ui::SetAttribute(ScoreArea, ui::Attribute::InnerWidth, CanvasWidth(RowsWidth()));
}

int ScoreView::RowsWidth() const
{
    // At the opening size without points the area is 482 - 116 = 366 high, so 4 rows (400)
    // overflow it and the rows are laid out for the width less the scroll bar; the 64-bit product
    // keeps a huge count from overflowing.
    const bool tall = static_cast<std::int64_t>(count_) * RowHeight > ui::ControlHeight(ScoreArea);
    return width_ - (tall ? ui::ScrollBarWidth() : 0);
}

void ScoreView::OnResize()
{
    width_ = ui::WindowWidth(app::ScoreWindow);
    height_ = LayoutHeight(ui::WindowHeight(app::ScoreWindow, true));
    Layout();
    // Picture widths follow RowsWidth, so every shown picture is drawn again for the new size.
    RedrawShown();
}

int ScoreView::BoxNumber(int p, Column column) const
{
    const app::ItemNumbers& numbers =
            column == Column::IgnoreCase ? app::IgnoreCaseCheckBoxNumbers : app::InsideCheckBoxNumbers;
    // Each column has its own table of control numbers, indexed by position and the run's length.
    return numbers.Number(p, count_);
}

void ScoreView::OnBox(int p, Column column)
{
    quiz::ResultBoxes& boxes = boxes_[static_cast<std::size_t>(p)];
    // The control has already flipped when this runs; state 1 means checked.
    const bool checked = ui::GetState(BoxNumber(p, column)) == 1;
    (column == Column::IgnoreCase ? boxes.ignoreCase : boxes.inside) = checked;
    // A single change may leave the column mixed, so that column's "All" toggle is cleared.
    ui::SetState(column == Column::IgnoreCase ? AllIgnoreCaseButton : AllInsideButton, 0);
    Rescore();
    RedrawShown();
}

void ScoreView::OnAll(Column column)
{
    const bool ignoreCase = column == Column::IgnoreCase;
    const bool checked = ui::GetState(ignoreCase ? AllIgnoreCaseButton : AllInsideButton) == 1;
    // Only positions that have a box in this column are changed; the others keep their values.
    const auto has = [&](int p) {
        const quiz::ResultBoxes& present = present_[static_cast<std::size_t>(p)];
        return ignoreCase ? present.ignoreCase : present.inside;
    };
    // Every position's value is set, including rows without controls, so rows made later show the
    // new state.
    for (int p = 1; p <= count_; ++p) {
        const auto i = static_cast<std::size_t>(p);
        if (has(p)) (ignoreCase ? boxes_[i].ignoreCase : boxes_[i].inside) = checked;
    }
    // Every row shown has its boxes made (MakeRow).
    for (int p = shown_.first; p <= shown_.last; ++p)
        if (has(p)) ui::SetState(BoxNumber(p, column), checked ? 1 : 0);
    Rescore();
    RedrawShown();
}

void ScoreView::SaveDocument()
{
    // The boxes as the user has set them are written, with the score window disabled while the
    // document is saved.
    SaveResultsDocument(
            {request_.table, request_.studyType, request_.studyName, request_.order, boxes_, app::ScoreWindow});
}

void ScoreView::FollowView()
{
    // After an event that leaves no score window, there is no scroll area to follow.
    if (!ui::WindowExists(app::ScoreWindow)) return;
    const ui::ViewRect view = ui::VisibleCanvasRect(ScoreArea);
    const RowSpan wanted = RowsInView(view.y, view.height, count_);
    // An unchanged span returns at once, which keeps this cheap after events that do not scroll.
    if (wanted == shown_) return;
    // Rows leaving the view are freed before the new ones are made.
    for (int p = shown_.first; p <= shown_.last; ++p)
        if (!wanted.Holds(p)) FreeRow(p);
    // The scroll area is open while rows are made so their boxes and pictures are placed inside
    // it.
    ui::OpenContainer(ScoreArea);
    for (int p = wanted.first; p <= wanted.last; ++p)
        if (!shown_.Holds(p)) MakeRow(p);
    ui::CloseContainer();
    shown_ = wanted;
}

void ScoreView::MakeRow(int p)
{
    const quiz::ResultBoxes present = present_[static_cast<std::size_t>(p)];
    const quiz::ResultBoxes states = boxes_[static_cast<std::size_t>(p)];
    // The boxes sit 44 pixels into their row; row 3's boxes are at 200 + 44 = 244.
    const int y = RowTop(p) + BoxTop;
    const auto makeBox = [&](Column column, int x, bool checked) {
        const int number = BoxNumber(p, column);
        ui::MakeCheckBox(app::ScoreWindow, number, x, y, BoxSide, BoxSide, "");
        ui::SetState(number, checked ? 1 : 0);
        // Each box gets its own handler; FreeRow clears it when the row leaves the view.
        loop_.Table().OnControl(app::ScoreWindow, number, [this, p, column] { OnBox(p, column); });
    };
    // Only boxes the position has are made, each set from its stored value.
    if (present.ignoreCase) makeBox(Column::IgnoreCase, IgnoreCaseBoxX, states.ignoreCase);
    if (present.inside) makeBox(Column::Inside, InsideBoxX, states.inside);
    DrawRow(p);
}

void ScoreView::FreeRow(int p)
{
    // Both columns are freed whether or not the row has them, and their handlers are reset to
    // empty.
    for (Column column : {Column::IgnoreCase, Column::Inside}) {
        const int number = BoxNumber(p, column);
        ui::FreeControl(number);
        loop_.Table().OnControl(app::ScoreWindow, number, {});
    }
    ui::FreeControl(app::ResultImageNumbers.Number(p, count_));
}

// Draws the picture of row p for the current width, into its control. A row
// is without one until a drawing of it succeeds (a row just made, or one whose
// canvas could not be made before): it is made then, and the scroll area must
// be open for it.
void ScoreView::DrawRow(int p)
{
    // Study types without result rows get no pictures at all.
    if (!pictures_) return;
    const ResultPicture picture = MakeResultPicture(locator_, request_.order, p, boxes_[static_cast<std::size_t>(p)],
                                                    withPoints_, ui::Text(ui::TextTrue));
    // When the canvas cannot be drawn, the row keeps whatever picture control it has, or stays
    // without one.
    if (!DrawResultPicture(RowsWidth(), picture)) return;
    const int number = app::ResultImageNumbers.Number(p, count_);
    // An existing picture gets the new image and the current width; a row without one gets a new
    // picture control, which needs the scroll area open.
    if (ui::ControlExists(number)) {
        ui::SetControlImage(number, ScoreCanvasImage);
        ui::ResizeControl(number, PictureX, RowTop(p), PictureWidth(RowsWidth()), RowHeight);
    } else {
        ui::MakePicture(app::ScoreWindow, number, PictureX, RowTop(p), PictureWidth(RowsWidth()), RowHeight,
                        ScoreCanvasImage);
    }
    ui::FreeImage(ScoreCanvasImage);
}

void ScoreView::RedrawShown()
{
    // Rows outside the view are not drawn here; they are drawn when MakeRow makes them.
    for (int p = shown_.first; p <= shown_.last; ++p)
        DrawRow(p);
}

}  // namespace results
