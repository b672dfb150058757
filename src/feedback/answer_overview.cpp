/*
 * Shows a modal answer overview: a scroll area with one picture row per question of the run, and a
 * Continue button. Each row shows its number, an answered or unanswered image, and the question
 * and answer texts. Loop builds the window and, after every event, gives picture controls only to
 * the rows in view and redraws rows as the mouse highlight moves. Clicking an eligible row ends
 * the loop with that row's number; Continue or Escape ends it without a result.
 * AnswerOverviewSession owns the Loop and keeps its result after Close, which also frees the
 * shared fonts; ShowAnswerOverview runs a session to its end.
 */
#include "feedback/answer_overview.h"

#include <cstdint>
#include <set>
#include <string>

#include "app/builtin_pictures.h"
#include "app/modal_window.h"
#include "app/window_layout.h"
#include "app/window_numbers.h"
#include "feedback/answer_fonts.h"
#include "feedback/language_texts.h"
#include "feedback/overview_layout.h"
#include "quiz/overview_texts.h"
#include "quiz/result_texts.h"
#include "quiz/unanswered.h"
#include "ui/colour.h"
#include "ui/controls.h"
#include "ui/drawing.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/scrolling.h"
#include "ui/windows.h"

namespace feedback {

using app::OverviewWindow;

namespace {

constexpr uint32_t TextColour = ui::Rgba(0, 0, 0, 255);
// Fully transparent, so text and boxes are drawn without a background.
constexpr uint32_t NoBack = ui::Rgba(0, 0, 0, 0);
constexpr uint32_t Shade = ui::Rgba(175, 175, 175, 75);
constexpr uint32_t HighlightBorder = ui::Rgba(26, 84, 225, 255);
constexpr uint32_t HighlightFill = ui::Rgba(186, 211, 234, 255);
constexpr int Blend = ui::DrawAlphaBlend | ui::DrawTransparent;
// Pixels scrolled per step of the row list.
constexpr int ListScrollStep = 45;

void DrawCentred(ui::DrawTarget canvas, int centre, int y, const std::string& text, int font)
{
    // The x comes from CentredX, given the column centre and the text's width in that font.
    ui::DrawText(canvas, CentredX(centre, ui::TextWidth(font, text)), y, text, font, TextColour, NoBack, Blend);
}

// A caption at the top of the row and the text below it, in one column.
void DrawColumn(ui::DrawTarget canvas, RowColumn column, const std::string& caption, const std::string& text)
{
    DrawCentred(canvas, column.centre, 5, caption, CaptionFont);
    // Lines are laid out by ColumnLines from the caption's line height and the value font's
    // measure, so they sit below the caption.
    for (const PlacedLine& line : ColumnLines(text, column, ui::LineHeight(CaptionFont), ui::FontMeasure(ValueFont)))
        ui::DrawText(canvas, line.x, line.y, line.text, ValueFont, TextColour, NoBack, Blend);
}

// When the request's owner window no longer exists, -1 is used instead, and the overview has no
// owner.
int OwnerOf(const OverviewRequest& request) { return ui::WindowExists(request.owner) ? request.owner : -1; }

}  // namespace

int OverviewRowImage(int i, int n) { return app::OverviewRowImageNumbers.Number(i, n); }

void DrawOverviewRow(const OverviewRequest& request, int i, bool highlighted, int width)
{
    // The row is drawn into OverviewCanvasImage; the caller turns it into a picture or sets it on
    // one, then frees it. Its width is at least 1 pixel.
    const int rowWidth = OverviewRowWidth(width);
    ui::CreateImage(OverviewCanvasImage, std::max(1, rowWidth), OverviewRowHeight, 32, NoBack);
    const ui::DrawTarget canvas = ui::ImageTarget(OverviewCanvasImage);
    if (highlighted) {
        // The fill is inset one pixel so the border drawn next frames it. When a row is not
        // highlighted, odd rows are shaded, giving alternating stripes.
        ui::DrawBox(canvas, 1, 1, rowWidth - 2, OverviewRowHeight - 2, HighlightFill, true, Blend);
        ui::DrawBox(canvas, 0, 0, rowWidth, OverviewRowHeight, HighlightBorder, false, Blend);
    } else if (i % 2 == 1) {
        ui::DrawBox(canvas, 0, 0, rowWidth, OverviewRowHeight, Shade, true, Blend);
    }
    ui::DrawText(canvas, 5, 5, std::to_string(i) + ".", CaptionFont, TextColour, NoBack, Blend);

    const std::optional<quiz::QuestionPlace> place = request.run.Locate(i);
    // A number the run cannot locate gets its number alone.
    if (!place) return;
    const std::optional<quiz::OverviewTexts> texts =
            quiz::OverviewRowTexts(request.run.Table(), *place, ui::Text(ui::TextTrue));
    if (!texts) return;  // a question with nothing to show: its number alone
    ui::DrawPicture(canvas, texts->answered ? app::AnsweredImage : app::UnansweredImage, 50, 5);
    if (request.singleColumn) {
        // Only the questions still to answer are shown: they are the ones to go back to.
        if (!texts->answered) DrawColumn(canvas, SingleColumn(width), ui::Text(ui::TextQuestion), texts->question);
        return;
    }
    DrawColumn(canvas, QuestionColumn(width), ui::Text(ui::TextQuestion), texts->question);
    DrawColumn(canvas, AnswerColumn(width), ui::Text(ui::TextAnswer), texts->answer);
}

// The open window: the rows in view, the row under the mouse, the choice.
class AnswerOverviewSession::Loop {
public:
    explicit Loop(const OverviewRequest& request)
        : request_(request),
          n_(quiz::HasResultRows(request.run.Type()) ? std::max(0, request.run.Count()) : 0),
          modal_(OverviewWindow, OwnerOf(request), app::OwnerMode::Disable)
    {
        app::LoadResultFonts();
        app::WindowLayout layout;
        layout.window = OverviewWindow;
        layout.width = OverviewWidth;
        layout.height = OverviewHeight;
        layout.caption = app::LangText(Txt::OverviewCaption);
        layout.flags = ui::WindowTitleBar | ui::WindowSizable | ui::WindowCentered;
        layout.owner = OwnerOf(request);
        const app::ResizeRule rule = OverviewResizeRule();
        // Looks up a control's rectangle in the resize rule at the starting size; a number not in
        // the rule gets an empty rectangle.
        const auto place = [&](int number) {
            for (const app::Placement& p : app::PlacesFor(rule, OverviewWidth, OverviewHeight))
                if (p.number == number) return p.rect;
            return app::Rect{};
        };
        layout.controls = {
                {.kind = app::ControlKind::Label, .rect = {5, 5, 290, 15}, .text = app::LangText(Txt::OverviewHeading)},
                {.kind = app::ControlKind::ScrollArea,
                 .number = OverviewArea,
                 .rect = place(OverviewArea),
                 .innerWidth = OverviewRowWidth(OverviewWidth),
                 .innerHeight = std::max(1, n_ * OverviewRowHeight),
                 .step = ListScrollStep},
                {.kind = app::ControlKind::Separator,
                 .number = OverviewSeparatorLine,
                 .rect = place(OverviewSeparatorLine)},
                {.kind = app::ControlKind::Button,
                 .number = OverviewContinueButton,
                 .rect = place(OverviewContinueButton),
                 .text = app::LangText(ui::TextContinue),
                 .flags = ui::ButtonDefault},
        };
        layout.shortcuts = {{ui::KeyEscape, OverviewContinueButton}};
        layout.minimumWidth = OverviewMinimumSize;
        layout.minimumHeight = OverviewMinimumSize;
        layout.focus = OverviewArea;
        app::BuildWindow(layout);
        ui::TrackMouse(OverviewWindow);

        app::DispatchTable& table = modal_.Table();
        table.OnControl(OverviewWindow, OverviewContinueButton, [this] { modal_.End(); });
        table.OnResize(OverviewWindow, [this] { Resize(); });
        // Rows come into view by scrolling and resizing; the mouse is looked at
        // after every event, so the highlight follows it.
        modal_.AfterEvent([this] {
            ShowRowsInView();
            FollowMouse();
        });
        // A width of -1 cannot match the window's width, so this first Resize always lays the rows
        // out.
        width_ = -1;
        Resize();
        ShowRowsInView();
    }

    bool Pass() { return modal_.RunPass(-1); }
    bool Ended() const { return modal_.Ended(); }
    std::optional<int> Result() const { return result_; }
    int Highlighted() const { return highlighted_; }
    int RowsWithPictures() const { return static_cast<int>(rows_.size()); }

private:
    // The picture control number of row i, from the table of row image numbers.
    int Number(int i) const { return OverviewRowImage(i, n_); }

    void Resize()
    {
        const int width = ui::WindowWidth(OverviewWindow);
        const int height = ui::WindowHeight(OverviewWindow);
        // Runs only when the size really changed, because it is also called for resize events that
        // leave it the same.
        if (width == width_ && height == height_) return;
        width_ = width;
        height_ = height;
        app::ApplyResizeRule(OverviewWindow, OverviewResizeRule());
        // Rows taller than the area get a vertical scroll bar; they are then
        // laid out for the width beside it, so no horizontal bar is needed.
        const bool tall = static_cast<std::int64_t>(n_) * OverviewRowHeight > ui::ControlHeight(OverviewArea);
        rowsWidth_ = width_ - (tall ? ui::ScrollBarWidth() : 0);
        ui::SetAttribute(OverviewArea, ui::Attribute::InnerWidth, OverviewRowWidth(rowsWidth_));
        // Every row is drawn plain at the new width; the row under the mouse
        // stays the same until the mouse moves to another.
        drawnHighlight_ = 0;
        for (const int i : rows_) {
            ui::ResizeControl(Number(i), ui::Keep, ui::Keep, OverviewRowWidth(rowsWidth_), ui::Keep);
            Redraw(i, false);
        }
    }

    // Gives the rows in view a picture and frees the pictures of the others.
    void ShowRowsInView()
    {
        if (Ended()) return;
        ui::ViewRect view = ui::VisibleCanvasRect(OverviewArea);
        // When the area reports no visible height, the scroll position and the area's own height
        // are used instead.
        if (view.height <= 0) {
            view.y = ui::GetAttribute(OverviewArea, ui::Attribute::ScrollY);
            view.height = ui::ControlHeight(OverviewArea);
        }
        // The span is inclusive at both ends. Rows leaving it lose their picture and their
        // handler, which is cleared with an empty function.
        const RowSpan span = RowsInView(view.y, view.height, n_);
        for (auto it = rows_.begin(); it != rows_.end();) {
            if (*it >= span.first && *it <= span.last) {
                ++it;
                continue;
            }
            ui::FreeControl(Number(*it));
            modal_.Table().OnControl(OverviewWindow, Number(*it), {});
            it = rows_.erase(it);
        }
        for (int i = span.first; i <= span.last; ++i) {
            if (rows_.contains(i)) continue;
            // A row entering view is drawn highlighted if it is drawnHighlight_, so a highlight
            // survives scrolling the row out and back in. Rows are numbered from 1, so row i
            // starts at (i - 1) * OverviewRowHeight.
            DrawOverviewRow(request_, i, i == drawnHighlight_, rowsWidth_);
            ui::OpenContainer(OverviewArea);
            ui::MakePicture(OverviewWindow, Number(i), 0, (i - 1) * OverviewRowHeight, OverviewRowWidth(rowsWidth_),
                            OverviewRowHeight, OverviewCanvasImage);
            ui::CloseContainer();
            ui::FreeImage(OverviewCanvasImage);
            modal_.Table().OnControl(OverviewWindow, Number(i), [this, i] { Choose(i); });
            rows_.insert(i);
        }
    }

    void Redraw(int i, bool highlighted)
    {
        // The highlight is recorded even for a row without a picture, so the row shows it once it
        // comes into view.
        if (highlighted)
            drawnHighlight_ = i;
        else if (drawnHighlight_ == i)
            drawnHighlight_ = 0;
        if (!rows_.contains(i)) return;  // drawn when it comes into view
        DrawOverviewRow(request_, i, highlighted, rowsWidth_);
        ui::SetControlImage(Number(i), OverviewCanvasImage);
        ui::FreeImage(OverviewCanvasImage);
    }

    void FollowMouse()
    {
        if (Ended()) return;
        const int x = ui::WindowMouseX(OverviewWindow);
        const int y = ui::WindowMouseY(OverviewWindow);
        // Nothing is done while the mouse stays where it was.
        if (x == mouseX_ && y == mouseY_) return;
        mouseX_ = x;
        mouseY_ = y;
        const int r = RowAt(x, y, rowsWidth_, height_, ui::GetAttribute(OverviewArea, ui::Attribute::ScrollY));
        if (r == highlighted_) return;
        if (highlighted_ != 0) Redraw(highlighted_, false);
        // A position on no row, or outside 1 to n_, gives 0, meaning no row is highlighted.
        highlighted_ = r >= 1 && r <= n_ ? r : 0;
        if (highlighted_ != 0) Redraw(highlighted_, true);
    }

    // Any event of a row: back to its question, in single-column mode only
    // when it is still unanswered.
    void Choose(int i)
    {
        // In single-column mode a row that cannot be located, or is already answered, is ignored
        // and the window stays open.
        if (request_.singleColumn) {
            const std::optional<quiz::QuestionPlace> place = request_.run.Locate(i);
            if (!place || !quiz::IsUnanswered(request_.run.Table(), *place)) return;
        }
        result_ = i;
        modal_.End();
    }

    const OverviewRequest request_;  // a copy: the caller's may be a temporary
    int n_;
    app::ModalLoop modal_;
    std::set<int> rows_;  // rows with a picture control
    int width_ = 0;
    int rowsWidth_ = 0;  // the window width the rows are laid out for
    int height_ = 0;
    int mouseX_ = 0;
    int mouseY_ = 0;
    int highlighted_ = 0;     // the row under the mouse
    int drawnHighlight_ = 0;  // the row whose picture shows the highlight
    std::optional<int> result_;
};

// The window is built and shown as soon as the session is constructed.
AnswerOverviewSession::AnswerOverviewSession(const OverviewRequest& request) : loop_(std::make_unique<Loop>(request)) {}

AnswerOverviewSession::~AnswerOverviewSession() { Close(); }

void AnswerOverviewSession::Close()
{
    // A second Close does nothing. The result is copied before the Loop is destroyed, so Result
    // still answers after the window has gone.
    if (!loop_) return;
    result_ = loop_->Result();
    loop_.reset();  // closes the window
    // These are the fonts that app::LoadResultFonts loaded when the Loop was constructed.
    ui::FreeFont(CaptionFont);
    ui::FreeFont(ValueFont);
}

bool AnswerOverviewSession::Pass()
{
    if (!loop_) return false;
    // The pass that ends the loop also closes the session, so every later Pass returns false.
    if (loop_->Pass()) return true;
    Close();
    return false;
}

std::optional<int> AnswerOverviewSession::Run()
{
    while (Pass()) {}
    return Result();
}

bool AnswerOverviewSession::IsOpen() const { return loop_ != nullptr; }
// Comes from the Loop while it is open, and from the copy Close kept once it has gone.
std::optional<int> AnswerOverviewSession::Result() const { return loop_ ? loop_->Result() : result_; }
int AnswerOverviewSession::HighlightedRow() const { return loop_ ? loop_->Highlighted() : 0; }
int AnswerOverviewSession::RowsWithPictures() const { return loop_ ? loop_->RowsWithPictures() : 0; }

std::optional<int> ShowAnswerOverview(const OverviewRequest& request)
{
    AnswerOverviewSession session(request);
    return session.Run();
}

}  // namespace feedback
