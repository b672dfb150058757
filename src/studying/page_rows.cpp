#include "studying/page_rows.h"

#include "app/window_numbers.h"
#include "studying/question_display.h"
#include "studying/study_numbers.h"
#include "ui/controls.h"
#include "ui/entry_lists.h"
#include "ui/windows.h"

#include <algorithm>
#include <array>
#include <utility>

namespace studying {

namespace {

struct ItemRows {
    PageGeometry geometry;  // only the rows' part: their kind and tops, which are measured, the width
    int count = 0;
    std::vector<int> chosen;         // drop-down lists: row i's chosen entry at i - 1
    std::vector<std::string> typed;  // fields: row i's text at i - 1
    // The rows with controls: those near the view, and the row whose
    // drop-down list or field has the keyboard focus with one row each side,
    // wherever the view is (Tab goes on from it to the next row).
    ui::RowSpan view;
    ui::RowSpan focus;
};

ItemRows gRows;

int RowCount() { return gRows.count; }

bool FieldRows() { return gRows.geometry.rowKind == ItemRowKind::Field; }

// The control of row i that takes the focus, and the one after it in the
// order of Tab: its drop-down list or its field.
int FocusControl(int i) { return FieldRows() ? ItemAnswerField(i) : ItemChoiceCombo(i); }

// Every control of row i.
std::vector<int> ControlsOfRow(int i)
{
    if (FieldRows()) return {ItemAnswerField(i)};
    return {ItemChoiceCombo(i), ItemTextLabel(i)};
}

bool Made(int i, ui::RowSpan view, ui::RowSpan focus) { return view.Holds(i) || focus.Holds(i); }

// Calls f(i) once for every row of `view` or `focus`.
template <class F>
void ForEachRow(ui::RowSpan view, ui::RowSpan focus, F&& f)
{
    for (int i = view.first; i <= view.last; ++i)
        f(i);
    for (int i = focus.first; i <= focus.last; ++i)
        if (!view.Holds(i)) f(i);
}

// Calls f(i) once for every row with controls.
template <class F>
void ForEachMadeRow(F&& f)
{
    ForEachRow(gRows.view, gRows.focus, std::forward<F>(f));
}

// Row i and its neighbours, within the page.
ui::RowSpan Around(int i)
{
    return i < 1 ? ui::RowSpan{} : ui::RowSpan{std::max(1, i - 1), std::min(RowCount(), i + 1)};
}

// The row whose drop-down list or field has the focus in the study window,
// 0 for none.
int FocusedRow()
{
    const int control = ui::FocusedControlIn(app::StudyWindow);
    const int step = FocusControl(2) - FocusControl(1);
    const int offset = control - FocusControl(1);
    if (offset < 0 || offset % step != 0) return 0;
    const int i = offset / step + 1;
    return i <= RowCount() ? i : 0;
}

// The controls of row i as the page lays them out, with what the user chose
// or typed in it.
std::vector<app::ControlLayout> RowControls(int i)
{
    const auto r = static_cast<size_t>(i - 1);
    if (FieldRows()) return {ItemFieldControl(gRows.geometry, i, gRows.typed[r], MeasureOfFont(ItemFont))};
    const std::array<app::ControlLayout, 2> controls =
            ItemRowControls(PageOnDisplay(), gRows.geometry, i, gRows.chosen[r], MeasureOfFont(ItemFont));
    return {controls.begin(), controls.end()};
}

// What the user chose or typed in row i, a row with controls.
void KeepAnswer(int i)
{
    const auto r = static_cast<size_t>(i - 1);
    if (FieldRows())
        gRows.typed[r] = ui::GetText(FocusControl(i));
    else
        gRows.chosen[r] = ui::GetState(FocusControl(i));
}

// Makes the controls of row i; the question pane is open.
void MakeRow(int i)
{
    const std::vector<app::ControlLayout> controls = RowControls(i);
    if (FieldRows()) {
        app::BuildControls(app::StudyWindow, controls);
        return;
    }
    const app::ControlLayout& combo = controls[0];
    const app::Rect& r = combo.rect;
    // The drop-down lists of the page all offer its one shared entry list.
    if (ui::MakeSharedCombo(app::StudyWindow, combo.number, r.x, r.y, r.width, r.height, PageEntryList) >= 0)
        ui::SetState(combo.number, combo.state);
    app::BuildControls(app::StudyWindow, std::span<const app::ControlLayout>(&controls[1], 1));
}

void FreeRow(int i)
{
    KeepAnswer(i);
    for (const int control : ControlsOfRow(i))
        ui::FreeControl(control);
}

// Moves the controls of row i, a row with controls, to the row's top; their
// height stays, as the row was measured when they were made.
void MoveRow(int i)
{
    const int top = gRows.geometry.rowTops[static_cast<size_t>(i - 1)];
    for (const int control : ControlsOfRow(i))
        if (ui::ControlY(control) != top) ui::ResizeControl(control, ui::Keep, top, ui::Keep, ui::Keep);
}

// The part of the pane in view; before the window is first shown, when
// the pane's view has no size of its own yet, the pane's height from its
// scroll position.
ui::ViewRect PartInView()
{
    ui::ViewRect view = ui::VisibleCanvasRect(QuestionArea);
    if (view.height <= 0 || !ui::WindowVisible(app::StudyWindow)) {
        view.y = ui::GetAttribute(QuestionArea, ui::Attribute::ScrollY);
        view.height = ui::ControlHeight(QuestionArea);
    }
    return view;
}

// Gives the rows of `view` and `focus` their controls and frees the others;
// after `moved` rows, the rows that keep their controls move to their tops.
void MakeRows(ui::RowSpan view, ui::RowSpan focus, bool moved)
{
    const ui::RowSpan oldView = gRows.view;
    const ui::RowSpan oldFocus = gRows.focus;
    if (view == oldView && focus == oldFocus && !moved) return;
    ForEachRow(oldView, oldFocus, [&](int i) {
        if (!Made(i, view, focus)) FreeRow(i);
    });
    gRows.view = view;
    gRows.focus = focus;
    // The rows that keep their controls move; the others are made in place.
    const auto keptControls = [&](int i) { return Made(i, oldView, oldFocus); };
    if (moved)
        ForEachMadeRow([&](int i) {
            if (keptControls(i)) MoveRow(i);
        });
    ui::OpenContainer(QuestionArea);
    ForEachMadeRow([&](int i) {
        if (!keptControls(i)) MakeRow(i);
    });
    ui::CloseContainer();
    // A row made above the others came last in the window's order of Tab.
    for (const ui::RowSpan span : {view, focus})
        for (int i = span.first - 1; i <= span.last; ++i)
            if (Made(i, view, focus) && Made(i + 1, view, focus)) ui::SetTabOrder(FocusControl(i), FocusControl(i + 1));
}

// The rows near the view: a view's height above and below it, so that the
// rows that a scroll by a page reaches next have their controls already.
ui::RowSpan RowsNearView()
{
    const ui::ViewRect view = PartInView();
    return ItemRowsIn(gRows.geometry, view.y - view.height, 3 * view.height);
}

// Measures the rows of `rows` that an estimate placed. The pane's canvas
// takes the page's new height, and the row at the top of the view stays
// where the user sees it, however the rows above it changed. Returns whether
// a row moved.
bool MeasureRows(ui::RowSpan rows)
{
    PageGeometry& g = gRows.geometry;
    const int viewTop = PartInView().y;
    const ui::RowSpan atTop = ItemRowsIn(g, viewTop, 1);
    const auto anchor = static_cast<size_t>(std::max(atTop.first, 1) - 1);
    const int anchorTop = g.rowTops[anchor];
    if (!MeasureItemRows(PageOnDisplay(), g, rows, MeasureOfFont(ItemFont))) return false;
    ui::SetAttribute(QuestionArea, ui::Attribute::InnerHeight, g.rowTops.back());
    if (atTop.first <= atTop.last && g.rowTops[anchor] != anchorTop)
        ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, viewTop + g.rowTops[anchor] - anchorTop);
    return true;
}

// Gives the rows near the view and around row `focused` their controls,
// measured first: measuring moves rows, and so may change which rows are
// near the view, until every row near it is measured.
void FollowView(int focused)
{
    bool moved = false;
    for (;;) {
        const ui::RowSpan view = RowsNearView();
        const ui::RowSpan focus = Around(focused);
        const bool viewMoved = MeasureRows(view);
        const bool focusMoved = MeasureRows(focus);
        if (!viewMoved && !focusMoved) return MakeRows(view, focus, moved);
        moved = true;
    }
}

}  // namespace

void StartItemRows(PageGeometry& g)
{
    gRows = {};
    const PageContent& page = PageOnDisplay();
    if (g.rowTops.size() < 2 || page.rows.empty()) return;
    gRows.geometry.rowKind = g.rowKind;
    gRows.geometry.rowTops = std::move(g.rowTops);
    gRows.geometry.rowMeasured = std::move(g.rowMeasured);
    gRows.geometry.rowWidth = g.rowWidth;
    gRows.geometry.fieldX = g.fieldX;
    gRows.count = static_cast<int>(gRows.geometry.rowTops.size()) - 1;
    if (FieldRows())
        gRows.typed = TypedTextsShown(page);
    else
        gRows.chosen = ChosenEntriesShown(page);
    // Made anew for every page, so that a page without entries offers none.
    ui::MakeEntryList(PageEntryList, page.entries);
    // The page gives its first row the focus (its pane is made before its rows).
    FollowView(1);
}

void PlaceItemRows(PageGeometry& g)
{
    if (RowCount() == 0 || g.rowKind != gRows.geometry.rowKind || g.rowTops.size() != gRows.geometry.rowTops.size())
        return;
    ForEachMadeRow(KeepAnswer);
    gRows.geometry.rowTops = std::move(g.rowTops);
    gRows.geometry.rowMeasured = std::move(g.rowMeasured);
    gRows.geometry.rowWidth = g.rowWidth;
    gRows.geometry.fieldX = g.fieldX;
    // The rows with controls are measured for the new width before they move.
    for (const ui::RowSpan span : {gRows.view, gRows.focus})
        MeasureRows(span);
    ForEachMadeRow([](int i) { PlaceControls(RowControls(i)); });
    FollowItemRows();
}

void FollowItemRows()
{
    if (RowCount() == 0) return;
    FollowView(FocusedRow());
}

const std::vector<int>& ChosenEntries()
{
    ForEachMadeRow(KeepAnswer);
    return gRows.chosen;
}

const std::vector<std::string>& TypedTexts()
{
    ForEachMadeRow(KeepAnswer);
    return gRows.typed;
}

void TypeTexts(const std::vector<std::string>& texts)
{
    if (!FieldRows()) return;
    for (size_t r = 0; r < gRows.typed.size(); ++r)
        gRows.typed[r] = r < texts.size() ? texts[r] : std::string{};
    ForEachMadeRow([](int i) { ui::SetText(ItemAnswerField(i), gRows.typed[static_cast<size_t>(i - 1)]); });
}

void ChooseEntries(const std::vector<int>& chosen)
{
    if (FieldRows()) return;
    const auto entries = static_cast<int>(PageOnDisplay().entries.size());
    for (size_t r = 0; r < gRows.chosen.size(); ++r) {
        const int entry = r < chosen.size() ? chosen[r] : -1;
        gRows.chosen[r] = entry >= 0 && entry < entries ? entry : -1;
    }
    ForEachMadeRow([](int i) { ui::SetState(ItemChoiceCombo(i), gRows.chosen[static_cast<size_t>(i - 1)]); });
}

ui::RowSpan ItemRowsNearView() { return gRows.view; }

void PlaceControls(std::span<const app::ControlLayout> controls)
{
    for (const app::ControlLayout& layout : controls) {
        const app::Rect& r = layout.rect;
        ui::ResizeControl(layout.number, r.x, r.y, r.width, r.height);
        if (layout.kind == app::ControlKind::Label) ui::SetText(layout.number, layout.text.Resolve());
    }
}

}  // namespace studying
