// Windows described as data: a window's controls as a list of control layouts,
// its menu bar with the shortcuts shown in it, its other shortcuts, and a
// resize rule that places controls for the window's inner size. One function
// builds them, so a window's code holds its layout as a table and its
// handlers, not a sequence of creating calls.
#pragma once

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/text_id.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace app {

// A text of a layout: a language text, or a literal text.
struct LayoutText {
    std::optional<ui::TextId> language{};  // a language text (ui::Text), none for the literal
    std::string literal{};                 // used when there is no language text
    std::string Resolve() const;
};
inline LayoutText LangText(ui::TextId text) { return {text, {}}; }
inline LayoutText Lit(std::string text) { return {std::nullopt, std::move(text)}; }

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The kind of control a layout makes. A colour sample is a bordered label
// (ui::LabelBorder) with a background colour; a group frame is made before
// what lies on it.
using ControlKind = ui::ControlKind;

struct ColumnLayout {
    LayoutText title{};
    int width = 0;
};

// Leaves a layout's state as the control is made.
inline constexpr int NoState = -2147483647 - 1;

struct ControlLayout {
    ControlKind kind = ControlKind::Label;
    int number = ui::AnyNumber;
    Rect rect{};
    LayoutText text{};   // caption, field or editor text
    unsigned flags = 0;  // the ui::Label..., Field..., Button..., List... flags of the kind
    int font = ui::DefaultFont;
    int parent = -1;  // container, scroll area or panel it sits in; -1 for the window
    int tab = -1;     // the tab page of a panel parent (-1: its last page)
    int image = -1;   // picture, picture button
    int minimum = 0;  // spin, progress bar
    int maximum = 0;
    int innerWidth = 0;  // scroll area canvas
    int innerHeight = 0;
    int step = 1;                         // scroll area arrow step
    long long date = 0;                   // calendar, seconds since 1970
    int colour = -1;                      // text colour, -1 for the default
    int backColour = -1;                  // background colour (a colour sample's colour), -1 for the default
    std::vector<ColumnLayout> columns{};  // list columns, the first one included
    std::vector<LayoutText> items{};      // combo entries, tab captions
    int state = NoState;                  // check box, option, combo, spin state after making
    LayoutText toolTip{};
    bool hidden = false;
};

struct MenuItem {
    enum Kind { Title, Entry, Separator } kind = Entry;
    int number = -1;  // entries
    LayoutText text{};
    std::string keyLabel{};  // shown after a tab, e.g. "Ctrl + S"
    int key = 0;             // bound on the window to `number`; 0 for none
};

struct Shortcut {
    int key;
    int number;
};

struct WindowLayout {
    int window = -1;
    int width = 0;  // inner size
    int height = 0;
    LayoutText caption{};
    unsigned flags = 0;  // ui::Window... flags
    int owner = -1;
    int x = 0;  // screen position unless centred
    int y = 0;
    int menu = -1;  // menu bar number, -1 for none
    std::vector<MenuItem> menuItems{};
    std::vector<ControlLayout> controls{};
    std::vector<Shortcut> shortcuts{};
    int minimumWidth = 0;  // 0 for no minimum
    int minimumHeight = 0;
    int focus = -1;  // the control that has the focus when the window opens
};

// The layout of a dialog opened centred with a title bar and no close box (the
// centring flag alone), over `owner` (-1 for none); controls and keys are added to it.
WindowLayout CentredDialog(int window, int width, int height, LayoutText caption, int owner);

// Makes the controls in `window`, in order, and returns the number each got
// (also for ui::AnyNumber), -1 where the window does not exist.
std::vector<int> BuildControls(int window, std::span<const ControlLayout> controls);

// Opens the window and builds its menu bar, controls, shortcuts, minimum size
// and focus, and gives it what a close request does there (close_requests.h).
// Returns the numbers of the controls, as BuildControls does.
std::vector<int> BuildWindow(const WindowLayout& layout);

// Adds the menu bar `menu` to `window` and binds the keys of its entries.
void BuildMenuBar(int window, int menu, std::span<const MenuItem> items);

// --- Resize rules.

// A coordinate that follows one side of the window's inner size:
// base + size * num / den (num 0: fixed; 1/1: moves with the side; 1/2: half).
struct Follow {
    int base = 0;
    int num = 0;
    int den = 1;
    constexpr int Of(int size) const { return base + size * num / den; }
};
constexpr Follow Fixed(int v) { return {v, 0, 1}; }
constexpr Follow FromEnd(int v) { return {v, 1, 1}; }  // size + v (v mostly negative)
constexpr Follow FromMiddle(int v) { return {v, 1, 2}; }

// Where one control goes: x and width follow the inner width, y and height the inner height.
struct PlaceRule {
    int number;
    Follow x{};
    Follow y{};
    Follow width{};
    Follow height{};
};

struct Placement {
    int number;
    Rect rect{};
    friend bool operator==(const Placement&, const Placement&) = default;
};

// A window's resize rule: anchors as data, and where a place depends on more
// than the size (a label's measured width), a function of the inner size that
// gives further placements after them.
struct ResizeRule {
    std::vector<PlaceRule> places{};
    std::function<std::vector<Placement>(int width, int height)> compute;
};

// The placements of the rule for the inner size width x height.
std::vector<Placement> PlacesFor(const ResizeRule& rule, int width, int height);

// Places the controls of `window` for its current inner size.
void ApplyResizeRule(int window, const ResizeRule& rule);

}  // namespace app
