/*
 * Describes and builds the study window of a run. StudyWindowLayout turns the run's state into a
 * layout of controls and shortcuts. Runs of cards get one set; other runs get a second set in
 * which Save, Hint, the go-to controls, Cancel and the points label appear only when the run calls
 * for them. BuildStudyWindow loads the fonts, builds the window hidden, fits the label widths to
 * their text and then places the bars. PlaceStudyBars reads the window's current size and moves
 * each bar control to the rectangle StudyBarPlaces computes, so it can run again after every
 * resize.
 */
#include "studying/study_window.h"

#include "app/builtin_pictures.h"
#include "quiz/page_kinds.h"
#include "quiz/section_kinds.h"
#include "studying/language_texts.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"
#include "ui/control_text.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/windows.h"

namespace studying {

namespace {

using app::ControlKind;
using app::ControlLayout;
using app::LangText;
using app::Lit;

// The x of 0 and the label width of 1 do not last. After the build, FitToText sets the label
// widths and StudyBarPlaces moves all three controls against the right edge.
void AddGotoControls(std::vector<ControlLayout>& controls, int questionCount)
{
    controls.push_back({.kind = ControlKind::Label,
                        .number = GotoLabel,
                        .rect = {0, 9, 1, 15},
                        .text = LangText(Txt::Goto),
                        .flags = ui::LabelRight});
    controls.push_back({.kind = ControlKind::TextField,
                        .number = GotoField,
                        .rect = {0, 5, 40, 20},
                        .text = Lit("1"),
                        .flags = ui::FieldDigits});
    // Reads "/N" for a run of N questions, e.g. "/12", beside the field, which starts at "1".
    controls.push_back({.kind = ControlKind::Label,
                        .number = GotoCountLabel,
                        .rect = {0, 9, 1, 15},
                        .text = Lit("/" + std::to_string(questionCount))});
}

// Both arrows share the row y; their x positions are set later by StudyBarPlaces, at W - 126 and W
// - 95.
void AddMoveButtons(std::vector<ControlLayout>& controls, int y)
{
    controls.push_back({.kind = ControlKind::PictureButton,
                        .number = PreviousButton,
                        .rect = {0, y, 30, 20},
                        .image = app::PreviousArrowImage});
    controls.push_back({.kind = ControlKind::PictureButton,
                        .number = NextButton,
                        .rect = {0, y, 30, 20},
                        .image = app::NextArrowImage});
}

}  // namespace

// Widens the control to the width of its text; ui::Keep leaves the position and height as they
// are.
void FitToText(int control) { ui::ResizeControl(control, ui::Keep, ui::Keep, ui::ControlTextWidth(control), ui::Keep); }

app::WindowLayout StudyWindowLayout(const RunState& run)
{
    app::WindowLayout layout;
    layout.window = app::StudyWindow;
    layout.width = 500;
    layout.height = 300;
    layout.caption = Lit(ui::Text(Txt::StudyCaption) + run.studyName);
    // The start of a run shows it once its first page is drawn: never blank.
    layout.flags = ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowMaximizeBox | ui::WindowSizable |
                   ui::WindowCentered | ui::WindowHidden;
    std::vector<ControlLayout>& c = layout.controls;
    const quiz::QuestionKind kind = RunKind(run);
    // Decides whether the non-card set gets the go-to controls, Previous and Next, and their
    // shortcuts.
    const bool moves = quiz::HasGotoField(kind);
    // Card runs return early with their own set: the go-to controls always, a scroll area holding
    // a centred card label, the picture and flip buttons, and the move buttons. Their y of 0 is
    // replaced from the window height by StudyBarPlaces.
    if (IsCardRun(run)) {
        AddGotoControls(c, run.questionCount);
        // The 1 by 1 size is replaced by PlaceStudyBars: W - 10 wide, H - 91 high, with an inner
        // width of W - 10. Step is the scroll step.
        c.push_back({.kind = ControlKind::ScrollArea,
                     .number = QuestionArea,
                     .rect = {5, 30, 1, 1},
                     .innerWidth = 1,
                     .innerHeight = 1,
                     .step = 45});
        c.push_back({.kind = ControlKind::Label,
                     .number = CardTextLabel,
                     .rect = {0, 0, 1, 1},
                     .flags = ui::LabelCenter,
                     .font = CardFont,
                     .parent = QuestionArea});
        c.push_back({.kind = ControlKind::Button,
                     .number = ShowImageButton,
                     .rect = {5, 0, 75, 20},
                     .text = LangText(ui::TextImage),
                     .toolTip = LangText(Txt::ImageShortcut)});
        c.push_back({.kind = ControlKind::Button,
                     .number = FlipButton,
                     .rect = {0, 0, 50, 20},
                     .text = LangText(ui::TextBack),
                     .toolTip = LangText(Txt::FlipShortcut)});
        c.push_back({.kind = ControlKind::Separator, .number = ButtonSeparatorLine, .rect = {0, 0, 5, 1}});
        // Cancel where the run may be left, as a run of cards always may.
        if (MayBeLeft(run))
            c.push_back({.kind = ControlKind::Button,
                         .number = QuitButton,
                         .rect = {5, 0, 50, 20},
                         .text = LangText(ui::TextCancel)});
        AddMoveButtons(c, 0);
        c.push_back({.kind = ControlKind::Button,
                     .number = FinishButton,
                     .rect = {0, 0, 50, 20},
                     .text = LangText(ui::TextFinish)});
        layout.shortcuts = {{ui::Ctrl(ui::KeyLetter('G')), KeyFocusGotoField},
                            {ui::KeyLetter('F'), FlipButton},
                            {ui::Ctrl(ui::KeyLetter('F')), ShowImageButton},
                            {ui::Ctrl(ui::KeyLeft), PreviousButton},
                            {ui::Ctrl(ui::KeyRight), NextButton}};
        // The smallest card window still fits the bottom row of Cancel, Previous, Next and Finish,
        // whose x positions are counted back from W.
        layout.minimumWidth = 191;
        layout.minimumHeight = 200;
        return layout;
    }
    // The non-card set uses fixed rows: buttons at y 5 and 36, separators at 30, 61 and 92, and
    // the task row at 67 to 71. The question area below them is given H - 103 by PlaceStudyBars.
    if (KeepsLatestAnswers(run)) {
        c.push_back({.kind = ControlKind::Button,
                     .number = SaveAnswerButton,
                     .rect = {5, 5, 50, 20},
                     .text = LangText(Txt::Save),
                     .toolTip = LangText(Txt::SaveShortcut)});
        layout.shortcuts.push_back({ui::Ctrl(ui::KeyLetter('S')), SaveAnswerButton});
    }
    // A toggle button, so its state stays 1 while pressed; ToggleHint reads that state to show or
    // clear the correct answer.
    if (OffersHint(run))
        c.push_back({.kind = ControlKind::Button,
                     .number = HintButton,
                     .rect = {225, 5, 50, 20},
                     .text = LangText(Txt::Hint),
                     .flags = ui::ButtonToggle});
    if (moves) AddGotoControls(c, run.questionCount);
    c.push_back({.kind = ControlKind::Separator, .number = ButtonSeparatorLine, .rect = {1, 30, 5, 1}});
    if (MayBeLeft(run))
        c.push_back({.kind = ControlKind::Button,
                     .number = QuitButton,
                     .rect = {5, 36, 50, 20},
                     .text = LangText(ui::TextCancel)});
    if (moves) AddMoveButtons(c, 36);
    c.push_back({.kind = ControlKind::Button,
                 .number = FinishButton,
                 .rect = {0, 36, 50, 20},
                 .text = LangText(ui::TextFinish)});
    c.push_back({.kind = ControlKind::Separator, .number = TaskSeparatorLine, .rect = {1, 61, 5, 1}});
    c.push_back({.kind = ControlKind::Label,
                 .number = TaskCaptionLabel,
                 .rect = {5, 71, 1, 15},
                 .text = LangText(ui::TextTask)});
    // The x of 10 is replaced in BuildStudyWindow so that the field starts 5 after the task
    // caption.
    c.push_back(
            {.kind = ControlKind::TextField, .number = TaskField, .rect = {10, 67, 1, 20}, .flags = ui::FieldReadOnly});
    // Only kinds with section points get this label; StudyBarPlaces then shortens TaskField to
    // leave room for it.
    if (quiz::HasSectionPoints(kind))
        c.push_back({.kind = ControlKind::Label,
                     .number = QuestionPointsLabel,
                     .rect = {0, 71, 1, 15},
                     .flags = ui::LabelRight});
    c.push_back({.kind = ControlKind::Separator, .number = QuestionSeparatorLine, .rect = {1, 92, 5, 1}});
    if (moves) {
        layout.shortcuts.push_back({ui::Ctrl(ui::KeyLetter('G')), KeyFocusGotoField});
        layout.shortcuts.push_back({ui::Ctrl(ui::KeyLeft), PreviousButton});
        layout.shortcuts.push_back({ui::Ctrl(ui::KeyRight), NextButton});
    }
    layout.minimumWidth = 300;
    layout.minimumHeight = 200;
    return layout;
}

void BuildStudyWindow()
{
    // The fonts are loaded before the window is built because the controls name them. A card run
    // needs only CardFont; any other run needs the other three.
    const bool cards = IsCardRun(gRun);
    if (cards) {
        ui::LoadFont(CardFont, "Comic Sans MS", 25);
    } else {
        ui::LoadFont(AnswerFont, "Comic Sans MS", 15);
        ui::LoadFont(PromptCaptionFont, "Comic Sans MS", 18, 256);
        ui::LoadFont(ItemFont, "Comic Sans MS", 11);
    }
    app::BuildWindow(StudyWindowLayout(gRun));
    // Each label must exist before it can be fitted, so this follows BuildWindow. GotoLabel,
    // GotoCountLabel and TaskCaptionLabel are present in both sets, since cards always add the
    // go-to controls.
    FitToText(GotoLabel);
    FitToText(GotoCountLabel);
    FitToText(TaskCaptionLabel);
    // TaskField exists only outside card runs. Its x is the caption's width + 10; a 40-wide
    // caption at x 5 ends at 45, so the field starts at 50.
    if (!cards) ui::ResizeControl(TaskField, ui::ControlWidth(TaskCaptionLabel) + 10, ui::Keep, ui::Keep, ui::Keep);
    PlaceStudyBars();
}

// A pure calculation of placements for a W by H window with the measured widths; K keeps a
// coordinate. For the go-to controls with W = 500, count label 20 and go-to label 30: the label
// goes to 395, the field to 430, ending at 470, and the count to 475, ending at 495.
std::vector<app::Placement> StudyBarPlaces(bool cards, bool points, const BarWidths& w, int W, int H)
{
    constexpr int K = ui::Keep;
    std::vector<app::Placement> p = {
            {GotoLabel, {W - w.gotoCount - w.gotoLabel - 55, K, K, K}},
            {GotoField, {W - w.gotoCount - 50, K, K, K}},
            {GotoCountLabel, {W - w.gotoCount - 5, K, K, K}},
    };
    if (cards) {
        // With H = 300 the card area is 209 high, from y 30 to 239. The picture and flip row sits
        // at 244 and the bottom row at 275.
        p.push_back({QuestionArea, {K, K, W - 10, H - 91}});
        p.push_back({CardTextLabel, {K, K, W - 10, K}});
        p.push_back({ShowImageButton, {K, H - 56, K, K}});
        p.push_back({FlipButton, {W - 55, H - 56, K, K}});
        p.push_back({ButtonSeparatorLine, {K, H - 31, W, K}});
        p.push_back({QuitButton, {K, H - 25, K, K}});
        p.push_back({PreviousButton, {W - 126, H - 25, K, K}});
        p.push_back({NextButton, {W - 95, H - 25, K, K}});
        p.push_back({FinishButton, {W - 55, H - 25, K, K}});
        return p;
    }
    // The 50-wide Hint button is centred with its left edge at W / 2 - 25.
    p.push_back({HintButton, {W / 2 - 25, K, K, K}});
    p.push_back({PreviousButton, {W - 126, K, K, K}});
    p.push_back({NextButton, {W - 95, K, K, K}});
    p.push_back({FinishButton, {W - 55, K, K, K}});
    p.push_back({ButtonSeparatorLine, {K, K, W, K}});
    p.push_back({TaskSeparatorLine, {K, K, W, K}});
    p.push_back({QuestionSeparatorLine, {K, K, W, K}});
    if (points) {
        // For example, W = 500, caption 40 and points 60: the field is 380 wide, running from 50
        // to 430, and the points label starts at 435, ending at 495.
        p.push_back({TaskField, {K, K, W - w.taskCaption - w.points - 20, K}});
        p.push_back({QuestionPointsLabel, {W - w.points - 5, K, K, K}});
    } else {
        // Without points, a 40-wide caption gives a field 445 wide, from 50 to 495, leaving 5 at
        // the right edge.
        p.push_back({TaskField, {K, K, W - w.taskCaption - 15, K}});
    }
    p.push_back({QuestionArea, {K, K, W - 10, H - 103}});
    return p;
}

void PlaceStudyBars()
{
    // Reads the current size, so each later call replaces the earlier placements.
    const int W = ui::WindowWidth(app::StudyWindow);
    const int H = ui::WindowHeight(app::StudyWindow);
    const BarWidths widths{ui::ControlWidth(GotoLabel), ui::ControlWidth(GotoCountLabel),
                           ui::ControlWidth(TaskCaptionLabel), ui::ControlWidth(QuestionPointsLabel)};
    // A control the run's window lacks (Hint, Cancel, the points, the pane
    // before the first page) is left alone by the layer.
    const bool points = quiz::HasSectionPoints(RunKind(gRun));
    for (const app::Placement& place : StudyBarPlaces(IsCardRun(gRun), points, widths, W, H)) {
        const app::Rect& r = place.rect;
        ui::ResizeControl(place.number, r.x, r.y, r.width, r.height);
        // The area's inner width is kept equal to its outer width of W - 10, so the pane's content
        // is as wide as the pane.
        if (place.number == QuestionArea) ui::SetAttribute(QuestionArea, ui::Attribute::InnerWidth, W - 10);
    }
}

void FreeStudyFonts()
{
    // Checking each font frees only the ones this run loaded, so the same call serves card and
    // non-card runs.
    for (const int font : {CardFont, AnswerFont, PromptCaptionFont, ItemFont})
        if (ui::IsFont(font)) ui::FreeFont(font);
}

}  // namespace studying
