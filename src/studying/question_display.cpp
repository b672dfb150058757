#include "studying/question_display.h"

#include "app/image_viewer.h"
#include "quiz/page_kinds.h"
#include "studying/page_rows.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"
#include "studying/study_window.h"
#include "ui/controls.h"
#include "ui/entry_lists.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/scrolling.h"
#include "ui/windows.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

namespace studying {

namespace {

PageContent gPage;
// The inner size of the window that its controls were last placed for.
std::pair<int, int> gLaidOutFor{-1, -1};
// The question pane of the normal layout is made with the first page drawn.
bool gPaneMade = false;

const MeasureOf WindowMeasures = [](int font) -> const ui::TextMeasure& { return MeasureOfFont(font); };

bool CardWindow() { return IsCardRun(gRun); }

// Whether the page is answered in the list of choices.
bool HoldsChoiceList(const PageGeometry& g)
{
    return std::any_of(g.controls.begin(), g.controls.end(),
                       [](const app::ControlLayout& c) { return c.number == AnswerChoiceList; });
}

// The side of the card on display, laid out for the window's width W and
// wrapped when wider than `labelWidth` (-1: always). A side taller than its
// pane gets a vertical scroll bar; the card label then takes the width left
// beside the bar, and the side is wrapped to it, so that the ends of its lines
// do not lie under the bar and no horizontal bar is needed.
void ShowCard(int W, int labelWidth)
{
    const std::string side = gPage.texts.empty() ? std::string{} : gPage.texts.front();
    const ui::TextMeasure& measure = MeasureOfFont(CardFont);
    CardGeometry card = LayOutCard(side, labelWidth, W, measure);
    int width = W;
    if (card.height > ui::ControlHeight(QuestionArea)) {
        width = W - ui::ScrollBarWidth();
        card = LayOutCard(side, labelWidth < 0 ? -1 : std::min(labelWidth, width - 10), width, measure);
    }
    ui::SetText(CardTextLabel, card.text);
    ui::ResizeControl(CardTextLabel, ui::Keep, ui::Keep, width - 10, card.height);
    ui::SetAttribute(QuestionArea, ui::Attribute::InnerWidth, width - 10);
    ui::SetAttribute(QuestionArea, ui::Attribute::InnerHeight, card.height);
}

// The page laid out for the window's width, and that width. A page taller
// than its pane gets a vertical scroll bar; it is then laid out for the width
// left beside the bar, so that nothing of it lies under the bar and no
// horizontal bar is needed.
std::pair<PageGeometry, int> LayOutPageInPane(int W, int H)
{
    const int pane = ui::ControlHeight(QuestionArea);
    // The rows of a long page are measured down to a view's height below the
    // pane, those further down only as they come near the view (page_rows.h).
    // A page that fits its pane has thus every row measured.
    const int measuredTo = 2 * std::max(pane, 0);
    // Every row of a page of items is at least a line high: a page whose rows
    // alone overflow the pane is laid out once, beside the bar.
    const std::int64_t rowsAlone = static_cast<std::int64_t>(gPage.rows.size()) * MeasureOfFont(ItemFont).lineHeight();
    if (rowsAlone <= pane) {
        PageGeometry g = LayOutPage(gPage, W, H, WindowMeasures, measuredTo);
        if (g.innerHeight <= pane) return {std::move(g), W};
    }
    const int width = W - ui::ScrollBarWidth();
    return {LayOutPage(gPage, width, H, WindowMeasures, measuredTo), width};
}

// Makes the page's controls inside the question pane; its item rows come
// with StartItemRows.
void MakePageControls(const PageGeometry& g)
{
    ui::OpenContainer(QuestionArea);
    app::BuildControls(app::StudyWindow, g.controls);
    ui::CloseContainer();
    if (HoldsChoiceList(g)) {
        for (const std::string& row : g.listRows)
            ui::AddItem(AnswerChoiceList, -1, row);
        for (const int row : g.checkedRows)
            ui::SetItemState(AnswerChoiceList, row, ui::ItemChecked);
        ui::SetColumnWidth(AnswerChoiceList, 0, g.listColumnWidth);
    }
}

void PlacePageControls(const PageGeometry& g, int width)
{
    PlaceControls(g.controls);
    if (HoldsChoiceList(g)) ui::SetColumnWidth(AnswerChoiceList, 0, g.listColumnWidth);
    ui::SetAttribute(QuestionArea, ui::Attribute::InnerWidth, width - 10);
    ui::SetAttribute(QuestionArea, ui::Attribute::InnerHeight, g.innerHeight);
}

}  // namespace

const ui::TextMeasure& MeasureOfFont(int font)
{
    static std::map<int, ui::FontMeasure> measures;
    return measures.try_emplace(font, font).first->second;
}

const PageContent& PageOnDisplay() { return gPage; }

void ForgetPage()
{
    gPage = {};
    PageGeometry none;
    StartItemRows(none);
    ui::FreeEntryList(PageEntryList);
    gLaidOutFor = {-1, -1};
    gPaneMade = false;
}

void DrawQuestion()
{
    app::CloseImageViewer();
    if (OffersHint(gRun)) {
        ui::SetState(HintButton, 0);
        ui::EnableControl(HintButton);
    }
    const quiz::QuestionKind studyKind = RunKind(gRun);
    gPage = ReadPage(RunPositionsOfRun(), gRun.currentQuestion, gRun.showingBack, gRun.runAnswers);
    if (gPage.page.size > 1 || quiz::IsOnePage(gPage.place.kind)) gRun.currentQuestion = gPage.page.first;
    const int p = gRun.currentQuestion;

    // Next goes on while a page follows this one. Previous follows the
    // position in a study that moves one question at a time; a study of
    // sections leaves it to the moves.
    if (quiz::HasGotoField(studyKind)) {
        ui::EnableControl(NextButton, LastPosition(gPage.page) < gRun.questionCount);
        if (quiz::LayoutOf(studyKind) != quiz::PageLayout::Sections) ui::EnableControl(PreviousButton, p > 1);
    }
    const int W = ui::WindowWidth(app::StudyWindow);
    const int H = ui::WindowHeight(app::StudyWindow);
    gLaidOutFor = {W, H};

    if (CardWindow()) {
        ui::SetText(GotoField, std::to_string(p));
        ui::SetText(FlipButton, ui::Text(gRun.showingBack ? ui::TextFront : ui::TextBack));
        ShowCard(W, W - 10);
        ui::HideControl(ShowImageButton, gPage.slot == 0);
        ui::SetFocus(QuestionArea);
        return;
    }

    ui::SetText(TaskField, gPage.taskText);
    if (quiz::HasGotoField(studyKind)) {
        ui::SetText(GotoField, std::to_string(p));
        ui::SetText(GotoCountLabel, GotoCountText(gPage, gRun.questionCount));
        FitToText(GotoCountLabel);
    }
    if (quiz::HasSectionPoints(studyKind)) {
        ui::SetText(QuestionPointsLabel, PointsText(gPage));
        FitToText(QuestionPointsLabel);
    }
    // The go-to field and the task make room for the texts beside them.
    PlaceStudyBars();
    if (OffersHint(gRun) && !quiz::IsHintable(gPage.place.kind)) ui::DisableControl(HintButton);
    ui::FreeControl(QuestionArea);
    ui::MakeScrollArea(app::StudyWindow, QuestionArea, 5, 98, W - 10, H - 103, W - 10, 1, 45);
    gPaneMade = true;
    auto [g, width] = LayOutPageInPane(W, H);
    MakePageControls(g);
    if (gPage.slot > 0)
        ui::AddShortcut(app::StudyWindow, ui::Ctrl(ui::KeyLetter('F')), ShowImageButton);
    else
        ui::RemoveShortcut(app::StudyWindow, ui::Ctrl(ui::KeyLetter('F')));
    ui::SetAttribute(QuestionArea, ui::Attribute::InnerWidth, width - 10);
    ui::SetAttribute(QuestionArea, ui::Attribute::InnerHeight, g.innerHeight);
    StartItemRows(g);
    if (g.focus >= 0) ui::SetFocus(g.focus);
}

void RelayoutStudyWindow()
{
    if (!ui::WindowExists(app::StudyWindow)) return;
    const int W = ui::WindowWidth(app::StudyWindow);
    const int H = ui::WindowHeight(app::StudyWindow);
    // The window reports its size when first shown and on other changes
    // (the viewer's own size among them): the same size keeps every place.
    if (gLaidOutFor == std::pair{W, H}) return;
    gLaidOutFor = {W, H};
    PlaceStudyBars();
    if (CardWindow()) {
        // The shown side is wrapped to the new width whatever its width.
        ShowCard(W, -1);
        return;
    }
    if (!gPaneMade) return;
    auto [g, width] = LayOutPageInPane(W, H);
    PlacePageControls(g, width);
    PlaceItemRows(g);
}

}  // namespace studying
