#include "studying/page_rows.h"

#include "app/window_numbers.h"
#include "studying/question_display.h"
#include "studying/study_numbers.h"
#include "ui/controls.h"
#include "ui/entry_lists.h"

#include <array>

namespace studying {

namespace {

struct ItemRows {
    PageGeometry geometry;    // only the rows' part
    std::vector<int> chosen;  // row i's chosen entry at i - 1
    ui::RowSpan made;         // the rows with controls
};

ItemRows gRows;

std::array<app::ControlSpec, 2> RowControls(int i)
{
    return ItemRowControls(PageOnDisplay(), gRows.geometry, i, gRows.chosen[static_cast<size_t>(i - 1)],
                           MeasureOfFont(ItemFont));
}

// What the user chose in row i while it had its controls.
void KeepChoice(int i)
{
    if (ui::ControlExists(ItemChoiceCombo(i)))
        gRows.chosen[static_cast<size_t>(i - 1)] = ui::GetState(ItemChoiceCombo(i));
}

void KeepChoices()
{
    for (int i = gRows.made.first; i <= gRows.made.last; ++i)
        KeepChoice(i);
}

// Makes the controls of row i; the question pane is open.
void MakeRow(int i)
{
    const std::array<app::ControlSpec, 2> controls = RowControls(i);
    const app::ControlSpec& combo = controls[0];
    const app::Rect& r = combo.rect;
    // The drop-down lists of the page all offer its one shared entry list.
    if (ui::MakeSharedCombo(app::StudyWindow, combo.number, r.x, r.y, r.width, r.height, PageEntryList) >= 0)
        ui::SetState(combo.number, combo.state);
    app::BuildControls(app::StudyWindow, std::span<const app::ControlSpec>(&controls[1], 1));
}

void FreeRow(int i)
{
    KeepChoice(i);
    ui::FreeControl(ItemChoiceCombo(i));
    ui::FreeControl(ItemTextLabel(i));
}

// The part of the pane in view; before the window is first shown, the
// pane's own height from its scroll position.
ui::ViewRect PartInView()
{
    ui::ViewRect view = ui::VisibleCanvasRect(QuestionArea);
    if (view.height <= 0) {
        view.y = ui::GetAttribute(QuestionArea, ui::Attribute::ScrollY);
        view.height = ui::ControlHeight(QuestionArea);
    }
    return view;
}

}  // namespace

void StartItemRows(PageGeometry& g)
{
    gRows = {};
    const PageContent& page = PageOnDisplay();
    if (g.rowTops.size() < 2 || page.rows.empty()) return;
    gRows.geometry.rowTops = std::move(g.rowTops);
    gRows.geometry.rowWidth = g.rowWidth;
    gRows.chosen = ChosenEntriesShown(page);
    // Made anew for every page, so that a page without entries offers none.
    ui::MakeEntryList(PageEntryList, page.entries);
    FollowItemRows();
}

void PlaceItemRows(PageGeometry& g)
{
    if (gRows.chosen.empty() || g.rowTops.size() != gRows.geometry.rowTops.size()) return;
    KeepChoices();
    gRows.geometry.rowTops = std::move(g.rowTops);
    gRows.geometry.rowWidth = g.rowWidth;
    for (int i = gRows.made.first; i <= gRows.made.last; ++i)
        PlaceControls(RowControls(i));
    FollowItemRows();
}

void FollowItemRows()
{
    if (gRows.chosen.empty() || !ui::ControlExists(QuestionArea)) return;
    const ui::ViewRect view = PartInView();
    // A view's height above and below: the rows that Tab or a page's scroll
    // reaches next have their controls already.
    const ui::RowSpan wanted = ItemRowsIn(gRows.geometry, view.y - view.height, 3 * view.height);
    if (wanted == gRows.made) return;
    for (int i = gRows.made.first; i <= gRows.made.last; ++i)
        if (!wanted.Holds(i)) FreeRow(i);
    ui::OpenContainer(QuestionArea);
    for (int i = wanted.first; i <= wanted.last; ++i)
        if (!gRows.made.Holds(i)) MakeRow(i);
    ui::CloseContainer();
    gRows.made = wanted;
    // Rows made above the others came last in the window's order of Tab.
    for (int i = wanted.first; i < wanted.last; ++i)
        ui::SetTabOrder(ItemChoiceCombo(i), ItemChoiceCombo(i + 1));
}

const std::vector<int>& ChosenEntries()
{
    KeepChoices();
    return gRows.chosen;
}

void ChooseEntries(const std::vector<int>& chosen)
{
    const auto entries = static_cast<int>(PageOnDisplay().entries.size());
    for (size_t r = 0; r < gRows.chosen.size(); ++r) {
        const int entry = r < chosen.size() ? chosen[r] : -1;
        gRows.chosen[r] = entry >= 0 && entry < entries ? entry : -1;
    }
    for (int i = gRows.made.first; i <= gRows.made.last; ++i)
        ui::SetState(ItemChoiceCombo(i), gRows.chosen[static_cast<size_t>(i - 1)]);
}

ui::RowSpan ItemRowsMade() { return gRows.made; }

void PlaceControls(std::span<const app::ControlSpec> controls)
{
    for (const app::ControlSpec& spec : controls) {
        if (!ui::ControlExists(spec.number)) continue;
        const app::Rect& r = spec.rect;
        ui::ResizeControl(spec.number, r.x, r.y, r.width, r.height);
        if (spec.kind == app::SpecKind::Label) ui::SetText(spec.number, spec.text.Resolve());
    }
}

}  // namespace studying
