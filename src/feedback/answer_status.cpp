#include "feedback/answer_status.h"

#include "app/builtin_pictures.h"
#include "app/modal_window.h"
#include "app/window_layout.h"
#include "feedback/answer_fonts.h"
#include "feedback/language_texts.h"
#include "feedback/status_layout.h"
#include "quiz/answer_storing.h"
#include "quiz/question_kinds.h"
#include "ui/colour.h"
#include "ui/controls.h"
#include "ui/desktop.h"
#include "ui/drawing.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/scrolling.h"
#include "ui/windows.h"

namespace feedback {

using app::AnswerStatusWindow;
using app::ControlKind;
using app::ControlLayout;
using app::LangText;
using app::Lit;

namespace {

constexpr int White = static_cast<int>(ui::Rgb(255, 255, 255));
constexpr int Black = static_cast<int>(ui::Rgb(0, 0, 0));
constexpr int Green = static_cast<int>(ui::Rgb(0, 255, 0));
constexpr int Red = static_cast<int>(ui::Rgb(255, 0, 0));

constexpr int PaneScrollStep = 45;
constexpr int MoveStepMs = 100;  // how often a moving window follows the mouse

// A page whose items are typed into fields has one control per item; a page
// of drop-down lists has two (the list and its text).
bool FieldItems(quiz::QuestionKind kind) { return quiz::Kind(kind).encoding == quiz::AnswerEncoding::ListWord; }

ControlLayout Area(int number, const PaneLayout& pane)
{
    return {.kind = ControlKind::ScrollArea,
            .number = number,
            .rect = pane.area,
            .innerWidth = pane.innerWidth,
            .innerHeight = pane.innerHeight,
            .step = PaneScrollStep,
            .backColour = White};
}

ControlLayout PaneLabel(int number, int parent, Rect rect, app::LayoutText text, int font, unsigned flags)
{
    return {.kind = ControlKind::Label,
            .number = number,
            .rect = rect,
            .text = std::move(text),
            .flags = flags,
            .font = font,
            .parent = parent,
            .colour = Black,
            .backColour = White};
}

ControlLayout Picture(int number, Rect rect, int image, int parent = -1)
{
    return {.kind = ControlKind::Picture, .number = number, .rect = rect, .parent = parent, .image = image};
}

// Adds a pane: its area, caption and text label.
void AddPane(std::vector<ControlLayout>& controls, const PaneLayout& pane, int area, int caption,
             ui::TextId captionText, int label, unsigned labelFlags)
{
    controls.push_back(Area(area, pane));
    controls.push_back(PaneLabel(caption, area, pane.caption, LangText(captionText), CaptionFont, ui::LabelCenter));
    controls.push_back(PaneLabel(label, area, pane.text, Lit(pane.wrapped), ValueFont, labelFlags));
}

// The verdict and the answer panes of a question with one answer; counts it.
int AddSingleAnswer(std::vector<ControlLayout>& controls, const quiz::AnswerJudgement& judged, RunCounts& counts,
                    const StatusFonts& fonts)
{
    const SingleAnswerLayout layout = LayOutSingleAnswer(judged.right, judged.given, judged.correct, fonts);
    controls.push_back({.kind = ControlKind::Label,
                        .number = VerdictLabel,
                        .rect = layout.verdict,
                        .text = LangText(judged.right ? ui::TextCorrect : Txt::Incorrect),
                        .flags = ui::LabelCenter,
                        .font = VerdictFont,
                        .colour = judged.right ? Green : Red,
                        .backColour = White});
    // A right answer is shown once, as the correct answer.
    AddPane(controls, layout.given, GivenAnswerArea, GivenAnswerCaptionLabel,
            judged.right ? Txt::CorrectAnswer : Txt::YourAnswer, GivenAnswerLabel, ui::LabelCenter);
    if (layout.correct)
        AddPane(controls, *layout.correct, CorrectAnswerArea, CorrectAnswerCaptionLabel, Txt::CorrectAnswer,
                CorrectAnswerLabel, ui::LabelCenter);
    ++(judged.right ? counts.right : counts.wrong);
    return layout.y;
}

// A mark and a line per item row in the first pane, the correct lines in the
// second; counts every row.
int AddItemList(std::vector<ControlLayout>& controls, const JudgedItems& judged, RunCounts& counts,
                const StatusFonts& fonts)
{
    std::vector<ItemLines> lines;
    for (const quiz::ItemJudgement& row : judged.rows)
        lines.push_back({row.givenLine, row.correctLine});
    const ItemListLayout layout = LayOutItemList(lines, fonts);

    controls.push_back(Area(GivenAnswerArea, layout.given));
    controls.push_back(PaneLabel(GivenAnswerCaptionLabel, GivenAnswerArea, layout.given.caption,
                                 LangText(Txt::YourAnswers), CaptionFont, ui::LabelCenter));
    const int n = static_cast<int>(judged.rows.size());
    for (int i = 1; i <= n; ++i) {
        const quiz::ItemJudgement& row = judged.rows[static_cast<size_t>(i - 1)];
        const ItemLineLayout& line = layout.items[static_cast<size_t>(i - 1)];
        controls.push_back(Picture(ItemMarkImageNumber(judged.kind, i, n), line.mark,
                                   row.right ? app::CheckImage : app::CrossImage, GivenAnswerArea));
        controls.push_back(PaneLabel(ItemStatusLabelNumber(judged.kind, i, n), GivenAnswerArea, line.line,
                                     Lit(line.wrapped), ValueFont, 0));
        ++(row.right ? counts.right : counts.wrong);
    }
    AddPane(controls, layout.correct, CorrectAnswerArea, CorrectAnswerCaptionLabel, Txt::CorrectAnswers,
            CorrectAnswerLabel, 0);
    return layout.y;
}

void AddFooter(std::vector<ControlLayout>& controls, const FooterLayout& footer)
{
    const auto count = [](int number, Rect rect, const std::string& text, int colour) {
        return ControlLayout{.kind = ControlKind::Label,
                             .number = number,
                             .rect = rect,
                             .text = Lit(text),
                             .font = CaptionFont,
                             .colour = colour,
                             .backColour = White};
    };
    controls.push_back(count(RightCountLabel, footer.rightCount, footer.rightText, Green));
    controls.push_back(Picture(RightMarkImage, footer.rightMark, app::CheckImage));
    controls.push_back(count(WrongCountLabel, footer.wrongCount, footer.wrongText, Red));
    controls.push_back(Picture(WrongMarkImage, footer.wrongMark, app::CrossImage));
    controls.push_back({.kind = ControlKind::Label,
                        .number = StatusPositionLabel,
                        .rect = footer.position,
                        .text = Lit(footer.positionText),
                        .font = ValueFont,
                        .colour = Black,
                        .backColour = White});
    controls.push_back(Picture(StatusCloseImage, footer.close, app::CloseMarkImage));
}

}  // namespace

JudgedAnswer JudgeShownAnswer(const quiz::RunPositions& run, int position, const quiz::AnswerSnapshot& snapshot,
                              const std::string& trueWord)
{
    JudgedAnswer judged;
    const std::optional<quiz::QuestionPlace> place = run.Locate(position);
    if (!place) return judged;
    if (place->inSection && quiz::IsOnePage(place->kind)) {
        const quiz::Page page = run.PageOf(position);
        std::vector<int> numbers;
        for (int p = page.first; p < page.first + page.size; ++p)
            numbers.push_back(run.QuestionAt(p));
        // Each row's answer as it would be stored.
        std::vector<quiz::StoredAnswer> answers;
        for (int i = 1; i <= page.size; ++i)
            answers.push_back(
                    quiz::AnswerInControls(place->kind, snapshot, i, 0).value_or(quiz::EmptyAnswer(place->kind)));
        if (auto rows = quiz::JudgeItemList(run.Table(), place->row, place->offset, numbers, answers))
            judged.items = JudgedItems{place->kind, std::move(*rows)};
        return judged;
    }
    const quiz::StoredAnswer given =
            quiz::AnswerInControls(run.Table(), *place, snapshot, 1).value_or(quiz::EmptyAnswer(place->kind));
    judged.single = quiz::JudgeCurrentAnswer(run.Table(), *place, given, trueWord);
    return judged;
}

int ItemMarkImageNumber(quiz::QuestionKind kind, int i, int n)
{
    return (FieldItems(kind) ? app::FieldItemMarkImageNumbers : app::PairedItemMarkImageNumbers).Number(i, n);
}

int ItemStatusLabelNumber(quiz::QuestionKind kind, int i, int n)
{
    return (FieldItems(kind) ? app::FieldItemStatusLabelNumbers : app::PairedItemStatusLabelNumbers).Number(i, n);
}

void DrawStatusBorder(int height)
{
    const ui::DrawTarget window = ui::WindowTarget(AnswerStatusWindow);
    const auto black = static_cast<uint32_t>(Black);
    const int right = StatusWidth - 1;
    const int bottom = height - 1;
    // The surface keeps what was drawn on it, and the window may be drawn at
    // a size it then leaves (a window system reports the opening size before
    // the laid-out one): start from a white surface, so that only this
    // border shows, never the bottom line of an earlier size.
    ui::DrawBox(window, 0, 0, StatusWidth, height, static_cast<uint32_t>(White));
    ui::DrawLine(window, 0, 0, right, 0, black);
    ui::DrawLine(window, 0, 0, 0, bottom, black);
    ui::DrawLine(window, 0, bottom, right, bottom, black);
    ui::DrawLine(window, right, 0, right, bottom, black);
}

// The open window and its loop: waiting for a click or Return; moving with
// the mouse after a click on the handle, until the handle's next event; then
// one event that is taken and ignored.
class AnswerStatusSession::Loop {
public:
    explicit Loop(int owner) : modal_(AnswerStatusWindow, owner, app::OwnerMode::Disable)
    {
        app::DispatchTable& table = modal_.Table();
        table.OnControl(AnswerStatusWindow, MoveHandleImage, [this] { OnHandle(); });
        table.OnControl(AnswerStatusWindow, StatusCloseImage, [this] { OnClose(); });
        // Only the close picture and Return close it, whatever else may ask.
        table.OnClose(AnswerStatusWindow, [] {});
        // The window's surface keeps the border, but a larger window starts
        // its new rows blank: draw it again for every new size.
        table.OnResize(AnswerStatusWindow, [] { DrawStatusBorder(ui::WindowHeight(AnswerStatusWindow)); });
    }

    bool Pass()
    {
        const Phase before = phase_;
        if (!modal_.RunPass(phase_ == Phase::Moving ? MoveStepMs : -1)) return false;
        if (before == Phase::Moving && phase_ == Phase::Moving) FollowMouse();
        if (before == Phase::Swallowing) phase_ = Phase::Waiting;
        return true;
    }

    bool Moving() const { return phase_ == Phase::Moving; }

private:
    enum class Phase { Waiting, Moving, Swallowing };

    void OnHandle()
    {
        const ui::Event& event = ui::CurrentEvent();
        if (event.code != ui::ControlEvent) return;
        if (phase_ == Phase::Waiting && event.detail == ui::ClickDetail) {
            grabX_ = ui::WindowMouseX(AnswerStatusWindow);
            grabY_ = ui::WindowMouseY(AnswerStatusWindow);
            phase_ = Phase::Moving;
        } else if (phase_ == Phase::Moving) {
            DrawStatusBorder(ui::WindowHeight(AnswerStatusWindow));
            phase_ = Phase::Swallowing;
        }
    }

    void OnClose()
    {
        if (phase_ != Phase::Waiting) return;
        if (ui::CurrentEvent().code == ui::MenuEvent || app::IsLeftClick()) modal_.End();
    }

    void FollowMouse() const
    {
        ui::MoveWindow(AnswerStatusWindow, ui::DesktopMouseX() - grabX_, ui::DesktopMouseY() - grabY_);
    }

    app::ModalLoop modal_;
    Phase phase_ = Phase::Waiting;
    int grabX_ = 0;
    int grabY_ = 0;
};

AnswerStatusSession::AnswerStatusSession(const AnswerStatusRequest& request) : counts_(request.counts)
{
    if (!request.judged.Judged()) return;

    LoadVerdictFont();
    app::LoadResultFonts();
    const ui::FontMeasure caption(CaptionFont);
    const ui::FontMeasure value(ValueFont);
    const ui::FontMeasure verdict(VerdictFont);
    const StatusFonts fonts{caption, value, verdict, ui::ScrollBarWidth()};

    app::WindowLayout layout;
    layout.window = AnswerStatusWindow;
    layout.width = StatusWidth;
    layout.height = StatusOpenHeight;
    layout.caption = LangText(Txt::StatusCaption);
    // Opened hidden and shown at its final height, so it is centred for the
    // height it shows, in its first frame.
    layout.flags = ui::WindowBorderless | ui::WindowCentered | ui::WindowHidden;
    layout.owner = ui::WindowExists(request.owner) ? request.owner : -1;
    layout.controls.push_back(Picture(MoveHandleImage, {383, 6, 11, 11}, app::HandleGripImage));
    const int y = request.judged.single ? AddSingleAnswer(layout.controls, *request.judged.single, counts_, fonts)
                                        : AddItemList(layout.controls, *request.judged.items, counts_, fonts);
    const FooterLayout footer =
            LayOutStatusFooter(y, counts_.right, counts_.wrong, request.position, request.questionCount, fonts);
    AddFooter(layout.controls, footer);
    layout.shortcuts = {{ui::KeyReturn, StatusCloseImage}};
    layout.focus = GivenAnswerArea;

    loop_ = std::make_unique<Loop>(layout.owner);
    app::BuildWindow(layout);
    ui::SetWindowColor(AnswerStatusWindow, White);
    ui::ResizeWindow(AnswerStatusWindow, ui::Keep, footer.height);
    DrawStatusBorder(footer.height);
    ui::ShowWindow(AnswerStatusWindow);
}

AnswerStatusSession::~AnswerStatusSession() = default;

bool AnswerStatusSession::IsOpen() const { return loop_ != nullptr; }
bool AnswerStatusSession::Moving() const { return loop_ && loop_->Moving(); }

bool AnswerStatusSession::Pass()
{
    if (!loop_) return false;
    if (loop_->Pass()) return true;
    loop_.reset();  // closes the window and gives the owner its input back
    return false;
}

void AnswerStatusSession::Run()
{
    while (Pass()) {}
}

RunCounts ShowAnswerStatus(const AnswerStatusRequest& request)
{
    AnswerStatusSession session(request);
    session.Run();
    return session.Counts();
}

}  // namespace feedback
