// Windows built from layouts: the same controls as the creating calls written
// out by hand, every kind of layout, menu bars with their keys, and resize rules.
#include "app/window_layout.h"
#include "app/about_window.h"
#include "app/language_texts.h"
#include "app/language_window.h"
#include "app/main_window.h"
#include "app/rename_window.h"
#include "common/window_sequence.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::ControlKind;
using app::LangText;
using app::Lit;
using app::Rect;

// Look records a control's kind, position, size and text, and the defaulted == lets whole lists be
// compared at once.
struct Look {
    ui::ControlKind kind;
    Rect rect;
    std::string text;
    friend bool operator==(const Look&, const Look&) = default;
};

// Controls are read in the order given, so two lists compare equal only if they also match control
// by control in that order.
std::vector<Look> LooksOf(const std::vector<int>& controls)
{
    std::vector<Look> looks;
    for (const int c : controls) {
        looks.push_back({ui::GetControlKind(c),
                         {ui::ControlX(c), ui::ControlY(c), ui::ControlWidth(c), ui::ControlHeight(c)},
                         ui::GetText(c)});
    }
    return looks;
}

// The language is fixed at 0 for every test, so the texts expected here are the language-0 ones.
class WindowLayoutTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::ResetForTest();
        savedLanguage_ = ui::gLanguage;
        ui::gLanguage = 0;
    }
    void TearDown() override
    {
        ui::ResetForTest();
        ui::gLanguage = savedLanguage_;
    }
    int savedLanguage_ = 0;
};

// The rename window as it was written before it had a layout.
std::vector<int> BuildRenameWindowByHand()
{
    const int w = app::RenameWindow;
    ui::OpenWindow(w, 0, 0, 160, 70, ui::Text(app::Txt::RenameCaption), ui::WindowTitleBar | ui::WindowCentered,
                   app::MainWindow);
    std::vector<int> made;
    // The label takes AnyNumber, so its number is chosen by the ui layer; that is why the test
    // compares looks rather than numbers.
    made.push_back(ui::MakeLabel(w, ui::AnyNumber, 5, 5, 150, 15, ui::Text(app::Txt::EnterNewName)));
    made.push_back(ui::MakeTextField(w, app::RenameField, 5, 20, 150, 20, ""));
    // Rename ends at 54 + 50 = 104 and Cancel starts at 105, and Cancel ends at 155, level with
    // the field's right edge of 5 + 150.
    made.push_back(ui::MakeButton(w, app::RenameButton, 54, 45, 50, 20, ui::Text(app::Txt::Rename), ui::ButtonDefault));
    made.push_back(ui::MakeButton(w, app::RenameCancelButton, 105, 45, 50, 20, ui::Text(ui::TextCancel)));
    ui::AddShortcut(w, ui::KeyReturn, app::RenameButton);
    ui::AddShortcut(w, ui::KeyEscape, app::RenameCancelButton);
    ui::SetFocus(app::RenameField);
    return made;
}

TEST_F(WindowLayoutTest, TheRenameLayoutBuildsTheControlsWrittenByHand)
{
    // The main window is opened first, because the rename window is opened with it as owner.
    ui::OpenWindow(app::MainWindow, 0, 0, 600, 300, "main", ui::WindowTitleBar);
    const std::vector<Look> byHand = LooksOf(BuildRenameWindowByHand());
    // The caption is read before the window closes, so the rebuilt window's title can be compared
    // with it.
    const std::string caption = ui::GetWindowTitle(app::RenameWindow);
    // Closing frees the rename window's number, so BuildWindow can open it again.
    ui::CloseWindow(app::RenameWindow);

    // BuildWindow returns the numbers of the controls it made, in layout order, so their looks
    // line up with the hand-built list.
    const std::vector<int> made = app::BuildWindow(app::RenameWindowLayout());
    EXPECT_EQ(LooksOf(made), byHand);
    ASSERT_EQ(byHand.size(), 4u);
    EXPECT_EQ(byHand[0].kind, ui::ControlKind::Label);
    EXPECT_EQ(byHand[0].text, "Enter new name:");
    EXPECT_EQ(ui::GetWindowTitle(app::RenameWindow), caption);
    EXPECT_EQ(ui::WindowWidth(app::RenameWindow), 160);
    EXPECT_EQ(ui::WindowHeight(app::RenameWindow), 70);
    EXPECT_EQ(ui::ShortcutNumber(app::RenameWindow, ui::KeyReturn), app::RenameButton);
    EXPECT_EQ(ui::ShortcutNumber(app::RenameWindow, ui::KeyEscape), app::RenameCancelButton);
    EXPECT_EQ(ui::FocusedControlIn(app::RenameWindow), app::RenameField);
}

TEST_F(WindowLayoutTest, TheAboutAndLanguageLayoutsHoldTheirControls)
{
    const std::vector<Look> about = LooksOf(app::BuildWindow(app::AboutWindowLayout()));
    ASSERT_EQ(about.size(), 5u);
    EXPECT_EQ(about[0].kind, ui::ControlKind::Picture);
    EXPECT_EQ(about[2].text, ui::AboutNotice);
    EXPECT_EQ(about[3], (Look{ui::ControlKind::Separator, {1, 322, 447, 1}, ""}));
    // The Close button at x 392, 50 wide, ends at 442.
    EXPECT_EQ(about[4], (Look{ui::ControlKind::Button, {392, 328, 50, 20}, "Close"}));

    const std::vector<Look> language = LooksOf(app::BuildWindow(app::LanguageWindowLayout()));
    ASSERT_EQ(language.size(), 4u);
    EXPECT_EQ(language[1].kind, ui::ControlKind::Combo);
    EXPECT_EQ(ui::CountItems(app::LanguageCombo), 2);
    EXPECT_EQ(ui::GetItemText(app::LanguageCombo, 1), "Dansk");
    EXPECT_EQ(ui::GetState(app::LanguageCombo), -1);  // the entries alone choose nothing
    EXPECT_EQ(language[3], (Look{ui::ControlKind::Button, {125, 45, 70, 20}, "Change"}));
}

TEST_F(WindowLayoutTest, EveryKindOfControlIsBuiltWhereItBelongs)
{
    constexpr int W = 60;
    app::WindowLayout layout;
    layout.window = W;
    layout.width = 400;
    layout.height = 300;
    layout.caption = Lit("Kinds");
    layout.flags = ui::WindowTitleBar | ui::WindowSizable;
    // The menu bar gets number 600. A Title opens a menu, and an Entry with a key adds both a
    // label after a tab and a window shortcut.
    layout.menu = 600;
    layout.menuItems = {
            {.kind = app::MenuItem::Title, .text = LangText(ui::TextFile)},
            {.kind = app::MenuItem::Entry,
             .number = 601,
             .text = Lit("Save"),
             .keyLabel = "Ctrl + S",
             .key = ui::KeyCtrlS},
            {.kind = app::MenuItem::Separator},
            {.kind = app::MenuItem::Entry, .number = 602, .text = Lit("Close")},
    };
    // parent and tab put a control on one tab of a panel or inside a scroll area; rect is then
    // relative to that container.
    layout.controls = {
            {.kind = ControlKind::Frame, .number = 700, .rect = {5, 5, 200, 60}, .text = Lit("Group")},
            {.kind = ControlKind::Panel, .number = 701, .rect = {5, 70, 300, 150}, .items = {Lit("One"), Lit("Two")}},
            {.kind = ControlKind::Spin,
             .number = 702,
             .rect = {5, 5, 40, 20},
             .parent = 701,
             .tab = 0,
             .minimum = 1,
             .maximum = 9,
             .state = 4},
            {.kind = ControlKind::Label,
             .number = 703,
             .rect = {50, 5, 20, 20},
             .flags = ui::LabelBorder,
             .parent = 701,
             .tab = 1,
             .backColour = 255},
            {.kind = ControlKind::List,
             .number = 704,
             .rect = {210, 5, 180, 60},
             .flags = ui::ListMultiSelect,
             .columns = {{Lit("Name"), 100}, {Lit("Type"), 60}}},
            {.kind = ControlKind::ScrollArea,
             .number = 705,
             .rect = {5, 225, 100, 50},
             .innerWidth = 100,
             .innerHeight = 500,
             .step = 45},
            {.kind = ControlKind::CheckBox,
             .number = 706,
             .rect = {0, 480, 90, 15},
             .text = Lit("Deep"),
             .parent = 705,
             .state = 1},
            {.kind = ControlKind::Label,
             .number = 707,
             .rect = {110, 225, 80, 15},
             .text = Lit("Tip"),
             .font = 31,
             .toolTip = Lit("Shortcut: F"),
             .hidden = true},
    };
    // Shortcuts can also point at a control number, here F2 at label 707.
    layout.shortcuts = {{ui::KeyF(2), 707}};
    layout.minimumWidth = 300;
    layout.minimumHeight = 200;
    // The font is loaded before the build, so that label 707 can be given font 31.
    ui::LoadFont(31, "Arial", 12);
    const std::vector<int> made = app::BuildWindow(layout);

    // Children come back in layout order along with their containers.
    EXPECT_EQ(made, (std::vector<int>{700, 701, 702, 703, 704, 705, 706, 707}));
    for (const int c : made)
        EXPECT_EQ(ui::ControlWindow(c), W) << c;
    EXPECT_EQ(ui::GetControlKind(700), ui::ControlKind::Frame);
    EXPECT_EQ(ui::GetText(700), "Group");
    EXPECT_EQ(ui::CountItems(701), 2);
    EXPECT_EQ(ui::GetState(702), 4);
    EXPECT_EQ(ui::GetAttribute(702, ui::Attribute::Maximum), 9);
    EXPECT_EQ(ui::GetBackColor(703), 255);
    EXPECT_EQ(ui::CountColumns(704), 2);
    EXPECT_EQ(ui::GetColumnWidth(704, 0), 100);
    EXPECT_EQ(ui::GetColumnWidth(704, 1), 60);
    EXPECT_EQ(ui::GetAttribute(705, ui::Attribute::InnerHeight), 500);
    EXPECT_EQ(ui::GetState(706), 1);
    EXPECT_EQ(ui::ControlY(706), 480);  // on the canvas, beyond the area's own height
    EXPECT_EQ(ui::GetControlFont(707), 31);
    EXPECT_EQ(ui::GetToolTip(707), "Shortcut: F");
    EXPECT_FALSE(ui::ControlVisible(707));

    // The Title and the Separator are not counted as entries, which leaves 601 and 602.
    EXPECT_EQ(ui::CountMenuEntries(600), 2);
    // The key label is joined to the entry text with a tab.
    EXPECT_EQ(ui::GetMenuEntryText(600, 601), "Save\tCtrl + S");
    EXPECT_EQ(ui::ShortcutNumber(W, ui::KeyCtrlS), 601);
    EXPECT_EQ(ui::ShortcutNumber(W, ui::KeyF(2)), 707);

    // A control made later in the window does not land in a container of the layout.
    const int after = ui::MakeLabel(W, ui::AnyNumber, 1, 1, 10, 10, "x");
    // Freeing the panel takes its tab children, such as 702, with it, but not a control made
    // afterwards.
    ui::FreeControl(701);
    EXPECT_TRUE(ui::ControlExists(after));
    EXPECT_FALSE(ui::ControlExists(702));
}

// A window built from a layout shows once it is whole: as it is shown, its
// controls, their texts and its menu bar are already there; a layout that asks
// for a hidden window leaves it hidden.
TEST_F(WindowLayoutTest, ALayoutsWindowShowsOnlyOnceItIsWhole)
{
    for (const bool hidden : {false, true}) {
        // The window is rebuilt fresh on each pass; ResetForTest at the end frees number 61 and
        // the other numbers for the hidden pass.
        app::WindowLayout layout = app::CentredDialog(61, 200, 100, Lit("Whole"), -1);
        layout.menu = 610;
        layout.menuItems = {{.kind = app::MenuItem::Title, .text = Lit("File")},
                            {.kind = app::MenuItem::Entry, .number = 611, .text = Lit("Close")}};
        layout.controls = {
                {.kind = ControlKind::Label, .number = 710, .rect = {5, 5, 100, 15}, .text = Lit("Name:")},
                {.kind = ControlKind::Combo, .number = 711, .rect = {5, 25, 100, 20}, .items = {Lit("A"), Lit("B")}},
                {.kind = ControlKind::Button, .number = 712, .rect = {5, 50, 60, 20}, .text = Lit("OK")},
        };
        if (hidden) layout.flags |= ui::WindowHidden;
        WindowSequence sequence;
        std::vector<std::string> atShow;
        // Whatever is present in window 61 at the moment it is shown gets recorded.
        sequence.onShow = [&atShow](int window) {
            if (window != 61) return;
            atShow = {ui::GetText(710), std::to_string(ui::CountItems(711)), ui::GetText(712),
                      std::to_string(ui::CountMenuEntries(610))};
        };
        app::BuildWindow(layout);
        EXPECT_EQ(ui::WindowVisible(61), !hidden);
        const std::vector<std::string> whole = {"Name:", "2", "OK", "1"};
        // A hidden window is never shown, so nothing is recorded.
        EXPECT_EQ(atShow, hidden ? std::vector<std::string>() : whole);
        ui::ResetForTest();
    }
}

// The "Cards" layout of the study window: what moves with the inner size W x H.
app::ResizeRule CardsRule()
{
    using app::Fixed;
    using app::FromEnd;
    // Each place gives a control number and then x, y, width and height. Fixed(k) is k, and
    // FromEnd(k) is the inner width (for x and width) or height (for y and height) plus k. At
    // 500x300 the question area is 500 - 10 = 490 wide and 300 - 91 = 209 high.
    app::ResizeRule rule;
    rule.places = {
            {312, Fixed(5), Fixed(30), FromEnd(-10), FromEnd(-91)},    // QuestionArea
            {324, Fixed(5), FromEnd(-56), Fixed(75), Fixed(20)},       // ShowImageButton
            {310, FromEnd(-55), FromEnd(-56), Fixed(50), Fixed(20)},   // FlipButton
            {299, Fixed(0), FromEnd(-31), FromEnd(0), Fixed(5)},       // ButtonSeparatorLine
            {300, Fixed(5), FromEnd(-25), Fixed(50), Fixed(20)},       // QuitButton
            {301, FromEnd(-126), FromEnd(-25), Fixed(30), Fixed(20)},  // PreviousButton
            {302, FromEnd(-95), FromEnd(-25), Fixed(30), Fixed(20)},   // NextButton
            {303, FromEnd(-55), FromEnd(-25), Fixed(50), Fixed(20)},   // FinishButton
    };
    // GotoCountLabel keeps its measured width and stands 5 pixels from the right.
    rule.compute = [](int width, int) {
        // The label's width is read at the moment the rule runs. At a width of 500, a 20-pixel
        // label lands at 500 - 20 - 5 = 475.
        const int countWidth = ui::ControlWidth(298);
        return std::vector<app::Placement>{{298, {width - countWidth - 5, 9, countWidth, 15}}};
    };
    return rule;
}

TEST_F(WindowLayoutTest, TheResizeRuleGivesThePlacesForEachSize)
{
    // At 191x200 the Previous button sits at 191 - 126 = 65, and the question area is 181 by 109.
    struct Case {
        int width, height;
        std::vector<app::Placement> places;
    } cases[] = {
            {500,
             300,
             {{312, {5, 30, 490, 209}},
              {324, {5, 244, 75, 20}},
              {310, {445, 244, 50, 20}},
              {299, {0, 269, 500, 5}},
              {300, {5, 275, 50, 20}},
              {301, {374, 275, 30, 20}},
              {302, {405, 275, 30, 20}},
              {303, {445, 275, 50, 20}},
              {298, {475, 9, 20, 15}}}},
            {191,
             200,
             {{312, {5, 30, 181, 109}},
              {324, {5, 144, 75, 20}},
              {310, {136, 144, 50, 20}},
              {299, {0, 169, 191, 5}},
              {300, {5, 175, 50, 20}},
              {301, {65, 175, 30, 20}},
              {302, {96, 175, 30, 20}},
              {303, {136, 175, 50, 20}},
              {298, {166, 9, 20, 15}}}},
    };
    constexpr int W = 27;
    ui::OpenWindow(W, 0, 0, 500, 300, "Study", ui::WindowTitleBar | ui::WindowSizable);
    // Label 298 is 20 wide, which the compute step uses for the 475 and 166 expected.
    ui::MakeLabel(W, 298, 0, 9, 20, 15, "/3");
    for (const int c : {312, 324, 310, 299, 300, 301, 302, 303})
        ui::MakeButton(W, c, 0, 0, 1, 1, "");
    const app::ResizeRule rule = CardsRule();
    for (const Case& c : cases) {
        // PlacesFor lists the fixed places first and then the computed ones, without moving
        // anything; that list is checked before the rule is applied to the real window.
        EXPECT_EQ(app::PlacesFor(rule, c.width, c.height), c.places) << c.width << "x" << c.height;
        // The window is resized before the rule is applied, so the rule works from the new inner
        // size.
        ui::ResizeWindow(W, c.width, c.height);
        app::ApplyResizeRule(W, rule);
        for (const app::Placement& p : c.places) {
            EXPECT_EQ((Rect{ui::ControlX(p.number), ui::ControlY(p.number), ui::ControlWidth(p.number),
                            ui::ControlHeight(p.number)}),
                      p.rect)
                    << p.number;
        }
    }
}

}  // namespace
