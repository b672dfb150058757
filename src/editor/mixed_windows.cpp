/*
 * Describes the two mixed-type editor windows as constant data, and builds their layout, size and
 * resize rule from it. MixedWindowOf returns nullptr for kinds that hold no sections; among the
 * rest it returns Test when the kind has section points and AllTypes otherwise. SectionTypeEntries
 * fixes the order of the type list, so a combo index converts to and from a question type through
 * SectionTypeEntryOf and SectionTypeEntryKind. MixedWindowLayout lays the fixed controls out at
 * the bare width, and MixedResizeRule moves those that follow the width once a pane widens the
 * window to the size MixedWindowSize gives.
 */
#include "editor/mixed_windows.h"

#include "app/builtin_pictures.h"
#include "editor/editor_layouts.h"
#include "editor/editor_numbers.h"
#include "editor/language_texts.h"
#include "quiz/section_kinds.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/windows.h"

#include <algorithm>

namespace editor {

namespace {

using app::ControlKind;
using app::ControlLayout;
using app::LangText;
using app::Lit;
using quiz::QuestionKind;

// The values follow the order of MixedWindow's members; the two -1 values are pointsCaption and
// pointsField, so HasPoints is false and no points controls are laid out or placed.
constexpr MixedWindow AllTypes{QuestionKind::AllTypes,
                               AllTypesEditorWindow,
                               "All types - ",
                               MixedNumberingButton,
                               MixedPositionLabel,
                               MixedTypeCombo,
                               MixedSeparator1Line,
                               MixedCancelButton,
                               MixedDeleteButton,
                               MixedPreviousButton,
                               MixedNextButton,
                               MixedFinishButton,
                               MixedSeparator2Line,
                               MixedTaskField,
                               -1,
                               -1,
                               MixedSeparator3Line,
                               MixedTypeContainer};
// Test fills the points caption and points field, so HasPoints is true, its task field is narrowed
// by TaskMarginWithPoints, and the points controls are added after it.
constexpr MixedWindow Test{QuestionKind::Test,       TestEditorWindow,        "Test - ",
                           TestNumberingButton,      TestEditorPositionLabel, TestTypeCombo,
                           TestSeparator1Line,       TestCancelButton,        TestDeleteButton,
                           TestEditorPreviousButton, TestNextButton,          TestFinishButton,
                           TestSeparator2Line,       TestTaskField,           TestEditorPointsCaptionLabel,
                           TestEditorPointsField,    TestSeparator3Line,      TestTypeContainer};

// The window without a pane, as it opens.
constexpr int BareWidth = 315;
constexpr int BareHeight = 79;
// The window's height around a pane: the section controls above it and a margin below.
constexpr int AroundPaneHeight = 127;
// The task field leaves room for the points at its right in the Test window.
constexpr int TaskMargin = 10;
// Example: the task field is 315 - 90 = 225 wide in Test, ending at x=230 and leaving room for the
// points; in All types it is 315 - 10 = 305 wide.
constexpr int TaskMarginWithPoints = 90;
// The points caption and field at the right of the task field, from the
// window's right edge; the field shows the largest points whole.
constexpr int PointsCaptionFromEnd = 82;
// At the bare width the caption starts at 315 - 82 = 233 and ends at 263; the field starts at 315
// - 50 = 265 and ends at 310, 5 from the edge.
constexpr int PointsCaptionWidth = 30;
constexpr int PointsFieldFromEnd = 50;
constexpr int PointsFieldWidth = 45;
// The numbering button takes "Continue no." whole; the position label follows it.
constexpr int NumberingWidth = 80;
// 5 + 80 + 1 = 86, one pixel past the numbering button's right edge at 85.
constexpr int PositionX = 5 + NumberingWidth + 1;
constexpr int LeastPositionWidth = 60;

}  // namespace

const MixedWindow* MixedWindowOf(QuestionKind kind)
{
    // Only section-holding kinds get a window; section points then choose Test over All types.
    if (!quiz::HoldsSections(kind)) return nullptr;
    return quiz::HasSectionPoints(kind) ? &Test : &AllTypes;
}

std::vector<const MixedWindow*> MixedWindows() { return {&AllTypes, &Test}; }

const std::vector<QuestionType>& SectionTypeEntries()
{
    // These positions are the combo's item indices; SectionTypeEntryOf falls back to index 0, so
    // None has to stay first.
    static const std::vector<QuestionType> entries = {
            QuestionType::None,           QuestionType::Equals,         QuestionType::Essay,
            QuestionType::FillInTheBlank, QuestionType::ListKnowOrder,  QuestionType::ListKnowWords,
            QuestionType::Matching,       QuestionType::MultipleChoice, QuestionType::QuestionAnswer,
            QuestionType::KnowDefinition, QuestionType::KnowTerm,       QuestionType::TrueFalse,
    };
    return entries;
}

int SectionTypeEntryOf(std::string_view typeName)
{
    // A name that is no question type, and a type absent from the list, both give entry 0;
    // FillInTheBlank, for example, gives 3.
    const std::optional<QuestionType> type = QuestionTypeFromName(typeName);
    if (!type) return 0;
    const auto& entries = SectionTypeEntries();
    const auto it = std::find(entries.begin(), entries.end(), *type);
    return it == entries.end() ? 0 : static_cast<int>(it - entries.begin());
}

QuestionKind SectionTypeEntryKind(int entry)
{
    const auto& entries = SectionTypeEntries();
    // An index outside 0..11 for this twelve-entry list, e.g. -1 or 12, gives None rather than
    // reading past the list.
    if (entry < 0 || entry >= static_cast<int>(entries.size())) return QuestionKind::None;
    return quiz::KindOf(entries[static_cast<std::size_t>(entry)]);
}

WindowSize MixedWindowSize(const app::WindowLayout* pane)
{
    // Without a pane the bare 315 x 79; with one, the pane's width and its height plus 127, e.g. a
    // 400 x 200 pane gives 400 x 327.
    if (pane == nullptr) return {BareWidth, BareHeight};
    return {pane->width, pane->height + AroundPaneHeight};
}

app::WindowLayout MixedWindowLayout(const MixedWindow& w, const std::string& studyName, bool severalSections)
{
    app::WindowLayout layout;
    layout.window = w.window;
    layout.width = BareWidth;
    layout.height = BareHeight;
    layout.caption = Lit(w.caption + studyName);
    layout.flags = ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowMinimizeBox | ui::WindowCentered;
    std::vector<app::LayoutText> types;
    // The items are named in SectionTypeEntries' order, so the combo's state is the entry index
    // the other functions take.
    for (QuestionType type : SectionTypeEntries())
        types.push_back(Lit(QuestionTypeName(type)));
    // The same margins appear again in MixedResizeRule, keeping the field's right edge at a fixed
    // distance from the window's edge.
    const int taskWidth = BareWidth - (w.HasPoints() ? TaskMarginWithPoints : TaskMargin);
    // The position label runs from x=86 for 60 pixels to 146, and the combo starts at 147, the
    // same x the resize rule computes, so both agree before and after a resize.
    layout.controls = {
            {.kind = ControlKind::Button,
             .number = w.numberingButton,
             .rect = {5, 5, NumberingWidth, 20},
             .text = LangText(Txt::RestartNumbering)},
            {.kind = ControlKind::Label,
             .number = w.positionLabel,
             .rect = {PositionX, 9, LeastPositionWidth, 15},
             .text = Lit("1/1"),
             .flags = ui::LabelCenter},
            {.kind = ControlKind::Combo, .number = w.typeCombo, .rect = {147, 5, 163, 20}, .items = types, .state = 0},
            {.kind = ControlKind::Separator, .number = w.separator1, .rect = {1, 30, BareWidth, 1}},
            {.kind = ControlKind::Button,
             .number = w.cancelButton,
             .rect = {5, 36, 55, 20},
             .text = LangText(ui::TextCancel)},
            {.kind = ControlKind::Button,
             .number = w.deleteButton,
             .rect = {114, 36, 50, 20},
             .text = LangText(ui::TextDelete)},
            {.kind = ControlKind::PictureButton,
             .number = w.previousButton,
             .rect = {169, 36, 30, 20},
             .image = app::PreviousArrowImage},
            {.kind = ControlKind::PictureButton,
             .number = w.nextButton,
             .rect = {200, 36, 30, 20},
             .image = severalSections ? app::NextArrowImage : app::AddImage},
            {.kind = ControlKind::Button,
             .number = w.finishButton,
             .rect = {260, 36, 50, 20},
             .text = LangText(ui::TextFinish)},
            {.kind = ControlKind::Separator, .number = w.separator2, .rect = {1, 61, BareWidth, 1}},
            {.kind = ControlKind::Label, .rect = {5, 67, 300, 15}, .text = LangText(Txt::TaskExplanation)},
            {.kind = ControlKind::TextField, .number = w.taskField, .rect = {5, 82, taskWidth, 20}},
    };
    if (w.HasPoints()) {
        // "Pts.:" is the same in both languages.
        layout.controls.push_back({.kind = ControlKind::Label,
                                   .number = w.pointsCaption,
                                   .rect = {BareWidth - PointsCaptionFromEnd, 86, PointsCaptionWidth, 15},
                                   .text = Lit("Pts.:")});
        layout.controls.push_back({.kind = ControlKind::TextField,
                                   .number = w.pointsField,
                                   .rect = {BareWidth - PointsFieldFromEnd, 82, PointsFieldWidth, 20},
                                   .text = Lit("0"),
                                   .flags = ui::FieldDigits,
                                   .toolTip = LangText(Txt::PointsTip)});
    }
    // separator3 at y=107 and the one-pixel container at PaneTop 109, where the shown section's
    // pane goes below the section controls.
    layout.controls.push_back({.kind = ControlKind::Separator, .number = w.separator3, .rect = {1, 107, BareWidth, 1}});
    layout.controls.push_back(
            {.kind = ControlKind::Container, .number = w.container, .rect = {0, PaneTop, BareWidth, 1}});
    // The keys send their buttons' numbers even while those are disabled.
    layout.shortcuts = {{ui::KeyCtrl | ui::KeyShift | ui::KeyDelete, w.deleteButton},
                        {ui::KeyCtrlLeft, w.previousButton},
                        {ui::KeyCtrlRight, w.nextButton}};
    layout.focus = w.typeCombo;
    return layout;
}

app::ResizeRule MixedResizeRule(const MixedWindow& w)
{
    using app::Fixed;
    using app::FromEnd;
    app::ResizeRule rule;
    const int taskMargin = w.HasPoints() ? TaskMarginWithPoints : TaskMargin;
    // The separators stretch to the right edge; Finish keeps 55 from the right edge, which is
    // x=260 at the bare width 315, as in the layout.
    rule.places = {
            {w.separator1, Fixed(1), Fixed(30), FromEnd(0), Fixed(1)},
            {w.separator2, Fixed(1), Fixed(61), FromEnd(0), Fixed(1)},
            {w.separator3, Fixed(1), Fixed(107), FromEnd(0), Fixed(1)},
            {w.taskField, Fixed(5), Fixed(82), FromEnd(-taskMargin), Fixed(20)},
            {w.finishButton, FromEnd(-55), Fixed(36), Fixed(50), Fixed(20)},
    };
    if (w.HasPoints()) {
        // Same offsets from the right edge as the layout: x=233 and x=265 at width 315.
        rule.places.push_back(
                {w.pointsCaption, FromEnd(-PointsCaptionFromEnd), Fixed(86), Fixed(PointsCaptionWidth), Fixed(15)});
        rule.places.push_back(
                {w.pointsField, FromEnd(-PointsFieldFromEnd), Fixed(82), Fixed(PointsFieldWidth), Fixed(20)});
    }
    // The type list takes the room of a wider window, so that the longest
    // type shows whole when its pane is shown; the position label keeps the
    // width its "250/250" needs.
    const int label = w.positionLabel;
    const int combo = w.typeCombo;
    // The control numbers are copied into the lambda because the rule is returned and outlives
    // these locals. Example: at width 500 the combo is 500 - 147 - 5 = 348 wide; at the bare 315
    // it is 163, as in the layout.
    rule.compute = [label, combo](int width, int) {
        const int comboX = PositionX + 1 + LeastPositionWidth;
        return std::vector<app::Placement>{{label, {PositionX, 9, LeastPositionWidth, 15}},
                                           {combo, {comboX, 5, width - comboX - 5, 20}}};
    };
    return rule;
}

}  // namespace editor
