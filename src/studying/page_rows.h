// The item rows of a "Matching" or list-order page, a drop-down list and a
// text for every item, and of a list-words page, an answer field for every
// item: thousands of them on a long list. The page keeps the entry chosen in
// every row as a number, or the text typed into its field; only the rows in
// view, and a view's height above and below it, have controls, and the row
// with the keyboard focus. Scrolling and resizing make the rows that come
// near the view and free those that leave it, so the page costs controls in
// proportion to its view and one number or text per row. A row far below the
// view is placed by an estimate of its height until it comes near the view;
// it is measured then, and the rows below it move.
#pragma once

#include "app/window_layout.h"
#include "studying/page_geometry.h"
#include "ui/scrolling.h"

#include <span>
#include <vector>

namespace studying {

// Starts the rows of the page on display (PageOnDisplay) just made in a new
// question pane, laid out as `g` (its rows are taken from it): every row
// shows the entry stored for it when the page shows answers; the rows near the
// view get their controls. A page without item rows has none.
void StartItemRows(PageGeometry& g);

// Lays the rows out again as `g` (a resize): the rows with controls move and
// their texts are wrapped anew, keeping what the user chose.
void PlaceItemRows(PageGeometry& g);

// Gives the rows near the view and the focused row their controls and frees
// those of the rows that left both; Tab goes from row to row through them.
// The rows that come near the view are measured first: the pane's canvas
// takes the page's corrected height, and the row at the top of the view
// stays where the user sees it. The study window's loop runs it after every
// event (a scroll comes as one).
void FollowItemRows();

// The entry chosen in every row (0 for the first, -1 for none), the choices
// the user made in the rows with controls included.
const std::vector<int>& ChosenEntries();

// Chooses entry chosen[r] in row r + 1 (-1, a missing value or one that names
// no entry chooses none), in the controls of the rows near the view too.
void ChooseEntries(const std::vector<int>& chosen);

// The text typed into the field of every row of a list-words page, the
// texts of the rows with controls included; empty for other pages.
const std::vector<std::string>& TypedTexts();

// Puts texts[r] into the field of row r + 1 (the empty text for a missing
// one), in the fields of the rows near the view too.
void TypeTexts(const std::vector<std::string>& texts);

// The rows near the view, which have controls; the row whose drop-down list
// has the focus keeps its controls too, and so do its neighbours.
ui::RowSpan ItemRowsNearView();

// Moves the made controls of `controls` to their places and gives their
// labels the texts (a relayout).
void PlaceControls(std::span<const app::ControlLayout> controls);

}  // namespace studying
