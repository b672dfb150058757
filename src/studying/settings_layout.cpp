/*
 * Builds the layouts of the study settings window and its dialogs: password entry, description
 * editing and reading, and the lock-date calendar. Boxes is the one table of option check boxes.
 * Two compile-time checks tie it to the options that kinds of study offer. SettingsWindowLayout
 * keeps only the boxes the study's kind offers. It widens the window to its longest text and moves
 * every right-hand control by the same extra width. The vertical position y runs down through the
 * optional answers row, the option boxes and the bottom buttons, and the window's height is taken
 * from where it ends.
 */
#include "studying/settings_layout.h"

#include "app/description_window.h"
#include "quiz/offered_options.h"
#include "studying/language_texts.h"
#include "studying/settings_numbers.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/windows.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>

namespace studying {

namespace {

using app::ControlKind;
using app::ControlLayout;
using app::LangText;
using app::Lit;
using app::WindowLayout;

namespace O = StudyOptions;

// The table order is the order of the boxes in the window. The last field marks the boxes that go
// under the "while studying" heading; all of those come after the others here, so the heading is
// drawn once and precedes all of them.
constexpr OptionBox Boxes[] = {
        {AskNameCheckBox, Txt::AskName, O::askStudentName, false},
        {OnlyOnceCheckBox, Txt::OnlyOnce, O::onlyOnce, false},
        {ClearClipboardCheckBox, Txt::ClearClipboard, O::clearClipboard, false},
        {ShuffleCheckBox, Txt::Shuffle, O::shuffleQuestions, false},
        {ShowTipsCheckBox, Txt::ShowTips, O::showTips, false},
        {ShowDescriptionCheckBox, Txt::ShowDescription, O::showDescription, false},
        {SaveAnswersCheckBox, Txt::SaveAnswers, O::saveLatestAnswers, false},
        {ShowScoreCheckBox, Txt::ShowScore, O::showScore, false},
        {AbleToQuitCheckBox, Txt::AbleToQuit, O::ableToQuit, true},
        {CantGoBackCheckBox, Txt::CantGoBack, O::cantGoBack, true},
        {HintAllowedCheckBox, Txt::HintAllowed, O::ableToShowAnswer, true},
        {ShowCorrectnessCheckBox, Txt::ShowCorrectness, O::showCorrectAfterAnswer, true},
        {ShowUnansweredCheckBox, Txt::ShowUnanswered, O::showUnanswered, true},
};

// The options of the boxes, each once.
constexpr quiz::OptionSet BoxedOptions()
{
    // Each box adds its option's bit, so two boxes naming the same option add one bit between
    // them.
    quiz::OptionSet set = 0;
    for (const OptionBox& box : Boxes)
        set |= quiz::OptionFields({box.field});
    return set;
}

// The options that some kind of study offers.
constexpr quiz::OptionSet AnyOfferedOptions()
{
    quiz::OptionSet set = 0;
    // This is the union over every kind of study, so an option offered by even one kind counts.
    for (const quiz::OptionSet offered : quiz::OfferedOptionsOfKind)
        set |= offered;
    return set;
}

// An option offered without a box would never be shown, and a box whose option
// no study offers never appears: the two lists must name the same options.
static_assert(BoxedOptions() == AnyOfferedOptions(), "every offered option has one box, every box an offered option");
// If every box had a distinct option, the number of set bits would equal the number of boxes; a
// duplicate leaves fewer bits than boxes.
static_assert(static_cast<std::size_t>(std::popcount(BoxedOptions())) == std::size(Boxes),
              "no two boxes edit the same option");

// The right-hand controls are placed for this width and moved right by the extra width when texts
// need more.
constexpr int Width = 290;  // at least; wider where a text needs it
constexpr int Margin = 5;
constexpr int BoxX = 15;
constexpr int BoxTextInset = 28;  // the check mark, the gap before the text and the box's own margins
constexpr int LabelSlack = 4;     // a label's text drawn whole needs a few pixels more than its advance
// This leaves room for the state text before the first button of its row at x = 124.
constexpr int StateWidth = 100;   // "None" or "Yes"; room up to the first button
constexpr int TextHeight = 15;
constexpr int ButtonHeight = 20;
constexpr int SmallButton = 50;
// Two pixels more than TextHeight, so stacked 15-pixel boxes leave a 2-pixel gap.
constexpr int BoxStep = 17;

ControlLayout Label(int number, app::Rect rect, app::LayoutText text, unsigned flags = 0)
{
    return {.kind = ControlKind::Label, .number = number, .rect = rect, .text = std::move(text), .flags = flags};
}

// Every button gets the same height of 20, so only its x, y and width vary.
ControlLayout Button(int number, int x, int y, int width, ui::TextId text, unsigned flags = 0)
{
    return {.kind = ControlKind::Button,
            .number = number,
            .rect = {x, y, width, ButtonHeight},
            .text = LangText(text),
            .flags = flags};
}

// At the base width the frame spans x 5 to 285, keeping a 5-pixel margin at each side; `wider`
// stretches it with the window.
ControlLayout Frame(int y, int height, int wider, ui::TextId text)
{
    return {.kind = ControlKind::Frame, .rect = {5, y, 280 + wider, height}, .text = LangText(text)};
}

// The separator starts at x 1 and runs the given width, the full window width where it is used.
ControlLayout Separator(int y, int width) { return {.kind = ControlKind::Separator, .rect = {1, y, width, 1}}; }

ControlLayout PasswordField(int number, int y)
{
    return {.kind = ControlKind::TextField, .number = number, .rect = {5, y, 150, 20}, .flags = ui::FieldPassword};
}

}  // namespace

// Every box in table order, whether or not a kind offers it.
std::span<const OptionBox> AllOptionBoxes() { return Boxes; }

// This keeps the table order, so the heading split in SettingsWindowLayout still holds.
std::vector<OptionBox> OfferedOptionBoxes(quiz::QuestionKind kind)
{
    std::vector<OptionBox> offered;
    for (const OptionBox& box : Boxes)
        if (quiz::OffersOption(kind, box.field)) offered.push_back(box);
    return offered;
}

WindowLayout SettingsWindowLayout(const std::string& studyName, StudyType type, const ui::TextMeasure& measure)
{
    const quiz::QuestionKind kind = quiz::KindOf(type);
    const std::vector<OptionBox> boxes = OfferedOptionBoxes(kind);
    // Texts are measured in the current language, since LangText resolves through the language
    // texts.
    const auto textWidth = [&measure](ui::TextId text) { return measure.width(LangText(text).Resolve()); };

    // Worked example: a box text of 250 pixels needs 15 + 28 + 250 + 5 = 298, so the width becomes
    // 298 and every right-hand control moves 8 pixels right.
    int width = Width;
    for (const OptionBox& box : boxes)
        width = std::max(width, BoxX + BoxTextInset + textWidth(box.text) + Margin);
    width = std::max(width, Margin + textWidth(Txt::WhileStudying) + LabelSlack + Margin);
    // What lies on the right keeps its distance from the right edge.
    const int wider = width - Width;
    // The date field fits a sample date text plus 12 pixels of field margin, and is never narrower
    // than 65.
    const int dateWidth = std::max(65, measure.width("28/12/2028") + 12);
    const int spinWidth = std::max(30, measure.width("88") + 26);
    // The dash starts 5 pixels after the date field, which itself starts at x 14. The hour spin
    // starts 15 pixels after the dash, leaving 5 pixels beside the dash's 10-pixel width.
    const int dashX = 14 + dateWidth + 5;
    const int hourX = dashX + 15;

    // The caption is the settings caption followed by the study name. The height is left 0 here
    // and set once y reaches the bottom.
    WindowLayout layout =
            app::CentredDialog(app::StudySettingsWindow, width, 0,
                               Lit(LangText(Txt::SettingsCaption).Resolve() + studyName), app::MainWindow);
    std::vector<ControlLayout>& c = layout.controls;
    // The three fixed groups are password, description and lock. Remove and Create share one
    // place, as do the description's Clear and Create buttons.
    c = {
            Frame(5, 40, wider, ui::TextPassword),
            Label(PasswordStateLabel, {14, 22, StateWidth, TextHeight}, LangText(ui::TextNone)),
            Button(PasswordChangeButton, 176 + wider, 18, SmallButton, ui::TextChange),
            Button(PasswordRemoveButton, 228 + wider, 18, SmallButton, Txt::Remove),
            Button(PasswordCreateButton, 228 + wider, 18, SmallButton, Txt::Create),

            Frame(50, 40, wider, ui::TextDescription),
            Label(DescriptionStateLabel, {14, 67, StateWidth, TextHeight}, LangText(ui::TextNone)),
            Button(DescriptionReadButton, 124 + wider, 63, SmallButton, Txt::Read),
            Button(DescriptionEditButton, 176 + wider, 63, SmallButton, ui::TextEdit),
            Button(DescriptionClearButton, 228 + wider, 63, SmallButton, Txt::Clear),
            Button(DescriptionCreateButton, 228 + wider, 63, SmallButton, Txt::Create),

            Frame(95, 45, wider, Txt::LockStudy),
            Label(LockStateLabel, {14, 117, 113, TextHeight}, LangText(Txt::NotLocked)),
            {.kind = ControlKind::TextField,
             .number = LockDateField,
             .rect = {14, 113, dateWidth, 20},
             .flags = ui::FieldReadOnly},
            Label(LockDashLabel, {dashX, 117, 10, TextHeight}, Lit("-"), ui::LabelCenter),
            {.kind = ControlKind::Spin,
             .number = LockHourSpin,
             .rect = {hourX, 113, spinWidth, 20},
             .minimum = 0,
             .maximum = 23},
            {.kind = ControlKind::Spin,
             .number = LockMinuteSpin,
             .rect = {hourX + spinWidth + 1, 113, spinWidth, 20},
             .minimum = 0,
             .maximum = 59},
            Button(LockSetButton, 228 + wider, 113, SmallButton, Txt::Set),
    };

    // The saved answers can be looked at only where a study keeps them.
    int y = 145;
    // Without this row the separator takes its place at y 145; with it, everything below moves
    // down 25 pixels.
    if (quiz::OffersOption(kind, O::saveLatestAnswers)) {
        c.push_back(Label(AnswersCaptionLabel, {5, 149, 195, TextHeight}, LangText(ui::TextAnswers)));
        c.push_back(Button(ShowAnswersButton, 200 + wider, 145, 40, Txt::Show));
        c.push_back(Button(ClearAnswersButton, 245 + wider, 145, 40, Txt::Clear));
        y = 170;
    }
    c.push_back(Separator(y, width));
    y += 6;
    // The label takes ui::AnyNumber, as does the heading below, because neither is looked up by
    // number.
    c.push_back(Label(ui::AnyNumber, {5, y, 280 + wider, TextHeight}, LangText(Txt::General)));
    y += TextHeight;
    // This ensures the "while studying" heading is added at most once, before the first box that
    // carries the mark.
    bool headingMade = false;
    for (const OptionBox& box : boxes) {
        if (box.whileStudying && !headingMade) {
            c.push_back(
                    Label(ui::AnyNumber, {Margin, y, width - 2 * Margin, TextHeight}, LangText(Txt::WhileStudying)));
            y += TextHeight;
            headingMade = true;
        }
        // Each box reaches the right margin so its text, already measured into the width, is never
        // cut.
        c.push_back({.kind = ControlKind::CheckBox,
                     .number = box.control,
                     .rect = {BoxX, y, width - BoxX - Margin, TextHeight},
                     .text = LangText(box.text)});
        y += BoxStep;
    }
    c.push_back(Separator(y, width));
    y += 6;
    c.push_back(Button(SettingsCancelButton, 5, y, SmallButton, ui::TextCancel));
    c.push_back(Button(SettingsSaveButton, 235 + wider, y, SmallButton, Txt::Save, ui::ButtonDefault));
    // This leaves the 20-pixel button row and a 5-pixel margin below it.
    layout.height = y + 25;
    // Return saves and Escape cancels, matching the default button.
    layout.shortcuts = {{ui::KeyReturn, SettingsSaveButton}, {ui::KeyEscape, SettingsCancelButton}};
    return layout;
}

// Each label and field pair takes 40 pixels. Editing runs y through 5, 45, 85 and 125, with the
// buttons at 125 in a window 150 high. Creating has no current-password pair, so its buttons are
// at 85 in a window 110 high.
WindowLayout PasswordWindowLayout(PasswordForm form)
{
    const bool edit = form == PasswordForm::Edit;
    WindowLayout layout =
            app::CentredDialog(app::PasswordEditWindow, 160, edit ? 150 : 110,
                               LangText(edit ? Txt::EditPassword : Txt::CreatePassword), app::StudySettingsWindow);
    int y = 5;
    if (edit) {
        layout.controls.push_back(Label(ui::AnyNumber, {5, y, 150, TextHeight}, LangText(Txt::CurrentPassword)));
        layout.controls.push_back(PasswordField(CurrentPasswordField, y + 15));
        y += 40;
    }
    layout.controls.push_back(Label(ui::AnyNumber, {5, y, 150, TextHeight}, LangText(Txt::NewPassword)));
    layout.controls.push_back(PasswordField(NewPasswordField, y + 15));
    y += 40;
    layout.controls.push_back(Label(ui::AnyNumber, {5, y, 140, TextHeight}, LangText(Txt::ConfirmPassword)));
    layout.controls.push_back(PasswordField(ConfirmPasswordField, y + 15));
    y += 40;
    layout.controls.push_back(Button(PasswordAcceptButton, 54, y, SmallButton, Txt::Accept, ui::ButtonDefault));
    layout.controls.push_back(Button(PasswordEditCancelButton, 105, y, SmallButton, ui::TextCancel));
    layout.shortcuts = {{ui::KeyReturn, PasswordAcceptButton}, {ui::KeyEscape, PasswordEditCancelButton}};
    // Focus goes to the first field shown.
    layout.focus = edit ? CurrentPasswordField : NewPasswordField;
    return layout;
}

WindowLayout DescriptionEditLayout(const std::string& text)
{
    WindowLayout layout = app::CentredDialog(app::DescriptionEditWindow, 400, 315,
                                             LangText(Txt::DescriptionWindowCaption), app::StudySettingsWindow);
    layout.controls = {
            Label(ui::AnyNumber, {5, 5, 390, TextHeight}, LangText(Txt::DescriptionLabel)),
            {.kind = ControlKind::Editor, .number = DescriptionEditor, .rect = {5, 25, 390, 260}, .text = Lit(text)},
            Button(DescriptionAcceptButton, 294, 290, SmallButton, Txt::Accept, ui::ButtonDefault),
            Button(DescriptionDenyButton, 345, 290, SmallButton, Txt::Deny),
    };
    // No keys: Return makes a new line in the editor.
    layout.focus = DescriptionEditor;
    return layout;
}

// This reuses the shared description window layout, only retitled and owned by the settings
// window.
WindowLayout DescriptionReadLayout(const std::string& studyName, const std::string& text)
{
    WindowLayout layout = app::DescriptionWindowLayout(studyName, text, app::StudySettingsWindow);
    layout.caption = LangText(ui::TextDescription);
    return layout;
}

// The calendar is a borderless pop-up at the given screen place, with the calendar filling it.
// Return sends KeyChooseDate to the settings window's handling rather than pressing a button.
WindowLayout CalendarLayout(int x, int y, std::int64_t date)
{
    WindowLayout layout;
    layout.window = app::CalendarWindow;
    layout.width = 190;
    layout.height = 152;
    layout.flags = ui::WindowBorderless;
    layout.owner = app::StudySettingsWindow;
    layout.x = x;
    layout.y = y;
    layout.controls = {{.kind = ControlKind::Calendar, .number = LockCalendar, .rect = {0, 0, 190, 152}, .date = date}};
    layout.shortcuts = {{ui::KeyReturn, KeyChooseDate}};
    layout.focus = LockCalendar;
    return layout;
}

}  // namespace studying
