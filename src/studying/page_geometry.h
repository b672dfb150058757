// Where the controls of a page go in the question pane, for the pane's window
// size: pure functions over text measures, used by the first drawing of a page
// and by every relayout on resize alike, so the two never disagree.
#pragma once

#include "app/window_layout.h"
#include "studying/page_content.h"
#include "ui/scrolling.h"
#include "ui/text_measure.h"

#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace studying {

// The measure of a numbered font (ui::DefaultFont for the controls' own font).
using MeasureOf = std::function<const ui::TextMeasure&(int font)>;

// What each item row of a page of several questions is made of.
enum class ItemRowKind {
    None,
    ComboAndText,  // Matching, List - Order: a drop-down list and the item's text
    Field,         // List - Words: an answer field beside the item's label
};

struct PageGeometry {
    // The controls of the page inside QuestionArea, in the order they are made,
    // but for its item rows.
    std::vector<app::ControlLayout> controls;
    std::vector<std::string> listRows;  // the rows of AnswerChoiceList
    std::vector<int> checkedRows;       // the rows of AnswerChoiceList to check
    int listColumnWidth = 0;
    int innerHeight = 1;
    int focus = -1;
    // The item rows of a Matching, List - Order or List - Words page
    // (ItemRowControls, ItemFieldControl): the top of every row in the pane,
    // then the bottom of the last; empty for other pages.
    ItemRowKind rowKind = ItemRowKind::None;
    std::vector<int> rowTops;
    // Whether each row's height comes from its text wrapped (1) or, for a row
    // far below the view, from an estimate (0) until MeasureItemRows measures
    // it as it comes near the view.
    std::vector<char> rowMeasured;
    int rowWidth = 0;  // the window width the rows are laid out for
    int fieldX = 0;    // List - Words: where the fields start, right of the labels
};

// Every row of a page measured, however far down it lies.
inline constexpr int MeasureAllRows = std::numeric_limits<int>::max();

// The page laid out for the study window's inner size width x height. The
// item rows whose tops lie above `measuredTo` (pixels from the pane's top)
// are measured; each row below it is placed by an estimated height, from the
// length of its text and the font's average advance, so that a page of
// thousands of rows costs a measure only for the rows the user sees.
PageGeometry LayOutPage(const PageContent& content, int width, int height, const MeasureOf& measure,
                        int measuredTo = MeasureAllRows);

// Measures the rows of `rows` (from 1) that an estimate placed, with
// `measure` (the item font's), and moves every row below each of them by the
// difference, so that rows never overlap nor leave a gap. Returns whether a
// row moved or changed its height.
bool MeasureItemRows(const PageContent& content, PageGeometry& g, ui::RowSpan rows, const ui::TextMeasure& measure);

// The controls of item row i (from 1) of a page laid out as `g`: its
// drop-down list, showing entry `chosen` (-1 for none) of the page's shared
// entries (PageContent::entries), and its text, measured by `measure` (the
// item font's). The row is one that `g` has measured.
std::array<app::ControlLayout, 2> ItemRowControls(const PageContent& content, const PageGeometry& g, int i, int chosen,
                                                  const ui::TextMeasure& measure);

// The answer field of item row i (from 1) of a List - Words page laid out as
// `g`, holding `text`, for the item font's `measure`.
app::ControlLayout ItemFieldControl(const PageGeometry& g, int i, const std::string& text,
                                    const ui::TextMeasure& measure);

// The item rows of `g` that lie at least partly in the part of the pane from
// `top`, `height` pixels high (a row reaching down to the next one's top).
ui::RowSpan ItemRowsIn(const PageGeometry& g, int top, int height);

// The side of a card as the card label shows it: wrapped to width - 10 only
// when it is wider than the label (`labelWidth`), and the label's height.
struct CardGeometry {
    std::string text;
    int height = 0;
};
CardGeometry LayOutCard(const std::string& side, int labelWidth, int width, const ui::TextMeasure& measure);

}  // namespace studying
