// What a scroll area or list shows of its canvas or rows.
//
// A window with many rows (an overview of every answer, a page of item
// combos) need only draw the rows in view. Whenever the part in view moves
// (the user drags a scroll bar, turns the wheel, a key or the focus scrolls
// it, or the program sets a scroll position), one ScrollEvent is queued:
// code ScrollEvent, the control's window and number, detail NoDetail. While one
// is still waiting for that control no second is queued, so a handler reads
// the range in view when it gets the event, not from the event. Like every
// event it reaches whichever WaitEvent() loop runs, nested loops included.
#pragma once

namespace ui {

// A rectangle in the canvas of a scroll area.
struct ViewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The part of a scroll area's canvas in view, in canvas coordinates; all 0
// for a control that is no scroll area.
ViewRect VisibleCanvasRect(int scrollArea);

// The width a vertical scroll bar takes from the view of a scroll area. A
// canvas taller than its area is made this much narrower than the area, so
// that nothing of it lies under the bar and no horizontal bar is needed.
int ScrollBarWidth();

// Rows from `first` to `last` counted from 1, none when first > last: the
// rows of a window's canvas that have controls or pictures while in view.
struct RowSpan {
    int first = 1;
    int last = 0;
    bool Holds(int i) const { return first <= i && i <= last; }
    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};

// Rows of a list.
struct RowRange {
    int first = -1;  // -1 when no row is in view
    int count = 0;
};

// The rows of a list wholly or partly in view.
RowRange VisibleRows(int list);

}  // namespace ui
