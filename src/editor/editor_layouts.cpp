/*
 * Builds the layouts of the single-type editor windows, and the entry panes that the mixed editors
 * reuse, as plain WindowLayout data: labels, fields, picture buttons, lists and key shortcuts,
 * numbered from editor_numbers. Each pane function lays out only the entry area, with Return bound
 * to its add action and Ctrl+Delete to its delete action. The matching *Layout function passes
 * that pane through Framed, which adds a separator, Cancel and Finish below the pane's height,
 * plus the Ctrl+digit keys that focus the fields. Cards builds its whole window itself, and
 * Multiple Choice adds paging controls after framing. Texts are looked up, and wrapped where
 * needed, each time a layout is built.
 */
#include "editor/editor_layouts.h"

#include "app/builtin_pictures.h"
#include "editor/editor_numbers.h"
#include "editor/language_texts.h"
#include "text/text_layout.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"

namespace editor {

namespace {

using app::ColumnLayout;
using app::ControlKind;
using app::ControlLayout;
using app::LangText;
using app::Lit;
using app::Shortcut;
using app::WindowLayout;

// Small constructors for ControlLayout; every member they do not name keeps ControlLayout's
// default.
ControlLayout Label(app::Rect r, app::LayoutText text) { return {.kind = ControlKind::Label, .rect = r, .text = text}; }
ControlLayout Field(int number, app::Rect r) { return {.kind = ControlKind::TextField, .number = number, .rect = r}; }
ControlLayout Picture(int number, app::Rect r, int image)
{
    return {.kind = ControlKind::PictureButton, .number = number, .rect = r, .image = image};
}
ControlLayout Line(app::Rect r) { return {.kind = ControlKind::Separator, .rect = r}; }
ControlLayout Button(int number, app::Rect r, ui::TextId text, unsigned flags = 0)
{
    return {.kind = ControlKind::Button, .number = number, .rect = r, .text = LangText(text), .flags = flags};
}
ControlLayout List(int number, app::Rect r, std::vector<ColumnLayout> columns, unsigned flags = 0)
{
    // Every list built here allows multiple selection, because ListMultiSelect is ORed into
    // whatever flags the caller passes (such as ListCheckBoxes).
    return {.kind = ControlKind::List,
            .number = number,
            .rect = r,
            .flags = flags | ui::ListMultiSelect,
            .columns = std::move(columns)};
}
unsigned DefaultIf(bool yes) { return yes ? ui::ButtonDefault : 0u; }
ControlLayout Option(int number, app::Rect r, const char* text)
{
    return {.kind = ControlKind::Option, .number = number, .rect = r, .text = Lit(text)};
}
// The hint label gets a control number because most panes bind Ctrl+Delete to that number rather
// than to a visible delete button.
ControlLayout DeleteHintLabel(int number, app::Rect r)
{
    return {.kind = ControlKind::Label, .number = number, .rect = r, .text = LangText(Txt::DeleteHint)};
}
// The hint under a list too narrow for it: it runs from the window's left
// margin and ends where the list ends.
ControlLayout DeleteHintEndingAt(int number, int listRight, int y)
{
    // The label starts at x 5 and is listRight - 5 wide, so its right edge lands exactly on
    // listRight; with LabelRight the text ends under the list's right edge. Example: True/False
    // passes 330, giving {5, 106, 325, 15}, which ends where the list at x 130 and 200 wide ends.
    ControlLayout hint = DeleteHintLabel(number, {5, y, listRight - 5, 15});
    hint.flags = ui::LabelRight;
    return hint;
}
// A caption wrapped to its width, as many lines as it needs.
ControlLayout WrappedLabel(app::Rect r, ui::TextId text)
{
    // The text is wrapped in the current language and stored as a literal, so it is not re-wrapped
    // later. A language change only shows up in a layout built afterwards.
    const std::string wrapped = WrapText(ui::Text(text), r.width, ui::FontMeasure(ui::DefaultFont));
    return Label(r, Lit(wrapped));
}

// Cancel is wider than Finish: "Annullér" needs the room.
constexpr int CancelWidth = 55;

// The height of the separator and the Cancel and Finish row below a pane.
constexpr int BottomRowHeight = 49;

// The window of a single-type editor: its entry pane above a separator and
// the row of Cancel and Finish (Finish at the right edge), with the pane's keys
// and the keys that focus the entry fields.
WindowLayout Framed(WindowLayout pane, int cancel, int finish, bool finishIsDefault,
                    std::initializer_list<Shortcut> focusKeys)
{
    // The separator sits at the pane's old bottom edge, and the buttons sit 6 pixels below it.
    // Example: Term/Definition, 224 high and 495 wide, gets the separator at y 224, Cancel at x 5
    // and Finish at x 440, both at y 230, and a window 273 high.
    const int line = pane.height;
    pane.controls.push_back(Line({1, line, pane.width, 1}));
    pane.controls.push_back(Button(cancel, {5, line + 6, CancelWidth, 20}, ui::TextCancel));
    pane.controls.push_back(
            Button(finish, {pane.width - 55, line + 6, 50, 20}, ui::TextFinish, DefaultIf(finishIsDefault)));
    pane.height = line + BottomRowHeight;
    // The focus keys are appended after the pane's own Return and Ctrl+Delete bindings.
    pane.shortcuts.insert(pane.shortcuts.end(), focusKeys.begin(), focusKeys.end());
    return pane;
}

// The shortcut fires its own number (a KeyFocus… number), not the field's number; the editor's
// table maps it to the field it focuses.
Shortcut FocusKey(char digit, int number) { return {ui::Ctrl(ui::KeyLetter(digit)), number}; }

}  // namespace

// A single File menu: the four picture commands, a separator, then Save study. The item numbers
// are what the editors' menu handling receives.
std::vector<app::MenuItem> EditorMenuItems()
{
    using app::MenuItem;
    return {
            {.kind = MenuItem::Title, .text = LangText(ui::TextFile)},
            {.number = MenuUploadImage, .text = LangText(Txt::UploadImage)},
            {.number = MenuChangeImage, .text = LangText(Txt::ChangeImage)},
            {.number = MenuRemoveImage, .text = LangText(Txt::RemoveImage)},
            {.number = MenuViewImage, .text = LangText(Txt::ViewImage)},
            {.kind = MenuItem::Separator},
            {.number = MenuSaveStudy, .text = LangText(Txt::SaveStudy)},
    };
}

// Definition comes before Term both in the fields and in the list's columns. The three column
// widths (100 + 100 + 98 = 298) stay inside the 300-wide list.
WindowLayout TermDefinitionPane()
{
    WindowLayout layout;
    layout.width = 495;
    layout.height = 224;
    layout.controls = {
            // These captions and column titles are English in both languages.
            Label({5, 5, 100, 15}, Lit("Definition:")),
            Field(DefinitionField, {5, 20, 150, 20}),
            Label({5, 45, 100, 15}, Lit("Term:")),
            Field(TermField, {5, 60, 150, 20}),
            Picture(TermAddButton, {5, 85, 20, 20}, app::AddImage),
            List(TermList, {160, 5, 300, 200},
                 {{Lit("Definition"), 100}, {Lit("Term"), 100}, {LangText(Txt::Filename), 98}}),
            Picture(TermUpButton, {465, 43, 25, 25}, app::UpArrowImage),
            Picture(TermDownButton, {465, 143, 25, 25}, app::DownArrowImage),
            DeleteHintLabel(TermDeleteLabel, {160, 206, 300, 15}),
    };
    // No delete button exists here, so Ctrl+Delete fires the number of the hint label under the
    // list.
    layout.shortcuts = {{ui::KeyReturn, TermAddButton}, {ui::KeyCtrlDelete, TermDeleteLabel}};
    layout.focus = DefinitionField;
    return layout;
}

// Finish looks like the default button only in the Cards, Matching and List
// editors reopened by Edit or a draft; the other editors never draw it so.
WindowLayout TermDefinitionLayout(bool /*reopened*/)
{
    // `reopened` is ignored: this window's Finish is never drawn as the default button.
    return Framed(TermDefinitionPane(), TermCancelButton, TermFinishButton, /*finishIsDefault=*/false,
                  {FocusKey('1', KeyFocusDefinitionField), FocusKey('2', KeyFocusTermField)});
}

// Same arrangement as Term/Definition, but the fields are 100 wide, so the list starts at x 110
// and the pane is 50 narrower. The columns total 295 of the list's 300.
WindowLayout QuestionAnswerPane()
{
    WindowLayout layout;
    layout.width = 445;
    layout.height = 224;
    layout.controls = {
            Label({5, 5, 100, 15}, LangText(ui::TextQuestion)),
            Field(QaQuestionField, {5, 20, 100, 20}),
            Label({5, 45, 100, 15}, LangText(ui::TextAnswer)),
            Field(QaAnswerField, {5, 60, 100, 20}),
            Picture(QaAddButton, {5, 85, 20, 20}, app::AddImage),
            List(QaList, {110, 5, 300, 200},
                 {{LangText(ui::TextQuestionWord), 150},
                  {LangText(ui::TextAnswerWord), 75},
                  {LangText(Txt::Filename), 70}}),
            Picture(QaUpButton, {415, 43, 25, 25}, app::UpArrowImage),
            Picture(QaDownButton, {415, 143, 25, 25}, app::DownArrowImage),
            DeleteHintLabel(QaDeleteLabel, {110, 206, 300, 15}),
    };
    layout.shortcuts = {{ui::KeyReturn, QaAddButton}, {ui::KeyCtrlDelete, QaDeleteLabel}};
    layout.focus = QaQuestionField;
    return layout;
}

WindowLayout QuestionAnswerLayout(bool /*reopened*/)
{
    // Like Term/Definition, the reopened flag is dropped and Finish is never the default.
    return Framed(QuestionAnswerPane(), QaCancelButton, QaFinishButton, /*finishIsDefault=*/false,
                  {FocusKey('1', KeyFocusQaQuestionField), FocusKey('2', KeyFocusQaAnswerField)});
}

// Built without Framed, because the window has a visible delete button with a tooltip and a label
// counting the cards. It also draws its own separator at y 200 and its own Cancel and Finish at y
// 205. Finish at x 295 is 55 from the 350 right edge, the same spacing Framed uses.
WindowLayout CardsLayout(bool finishIsDefault)
{
    WindowLayout layout;
    layout.width = 350;
    layout.height = 248;
    layout.controls = {
            Label({5, 5, 150, 15}, LangText(Txt::FrontLabel)),
            Field(CardFrontField, {5, 20, 150, 20}),
            Label({165, 5, 150, 15}, LangText(Txt::BackLabel)),
            Field(CardBackField, {165, 20, 150, 20}),
            Picture(CardAddButton, {5, 45, 20, 20}, app::AddImage),
            List(CardList, {5, 70, 310, 100},
                 {{LangText(ui::TextFront), 102}, {LangText(ui::TextBack), 102}, {LangText(Txt::Filename), 102}}),
            Picture(CardUpButton, {320, 83, 25, 25}, app::UpArrowImage),
            Picture(CardDownButton, {320, 133, 25, 25}, app::DownArrowImage),
            {.kind = ControlKind::PictureButton,
             .number = CardDeleteButton,
             .rect = {5, 175, 20, 20},
             .image = app::DeleteImage,
             .toolTip = LangText(ui::TextDeleteShortcut)},
            {.kind = ControlKind::Label,
             .number = CardTotalLabel,
             .rect = {30, 178, 285, 15},
             .text = LangText(Txt::TotalCardsNone),
             .flags = ui::LabelRight},
            Line({0, 200, 350, 1}),
            Button(CardCancelButton, {5, 205, CancelWidth, 20}, ui::TextCancel),
            Button(CardFinishButton, {295, 205, 50, 20}, ui::TextFinish, DefaultIf(finishIsDefault)),
    };
    // Here Ctrl+Delete fires the real delete button, not a hint label.
    layout.shortcuts = {{ui::KeyReturn, CardAddButton},
                        {ui::KeyCtrlDelete, CardDeleteButton},
                        FocusKey('1', KeyFocusCardFrontField),
                        FocusKey('2', KeyFocusCardBackField)};
    layout.focus = CardFrontField;
    return layout;
}

// The IsFont check loads the bold 20-point font only on the first build, so the label below can
// use it on later builds as well.
WindowLayout EqualsPane()
{
    // The "=" between the two values has a font of its own.
    if (!ui::IsFont(EqualsSignFont)) ui::LoadFont(EqualsSignFont, "Arial", 20, ui::FontBold);
    // The columns total 333 of the list's 335, with the two expression titles getting the most
    // room.
    WindowLayout layout;
    layout.width = 375;
    layout.height = 348;
    layout.controls = {
            Label({5, 5, 150, 15}, LangText(Txt::Expression1Label)),
            Label({205, 5, 150, 15}, LangText(Txt::Expression2Label)),
            Field(EqualsExpression1Field, {5, 20, 165, 20}),
            Field(EqualsExpression2Field, {205, 20, 165, 20}),
            Label({5, 45, 150, 15}, LangText(Txt::ValueLabel)),
            Label({205, 45, 150, 15}, LangText(Txt::ValueLabel)),
            Field(EqualsValue1Field, {5, 60, 165, 20}),
            {.kind = ControlKind::Label,
             .number = EqualsSignLabel,
             .rect = {170, 56, 35, 20},
             .text = Lit("="),
             .flags = ui::LabelCenter,
             .font = EqualsSignFont},
            Field(EqualsValue2Field, {205, 60, 165, 20}),
            Label({5, 80, 150, 15}, LangText(Txt::StudentSees)),
            // Room for two lines down to the separator.
            WrappedLabel({205, 80, 165, 30}, Txt::StudentAnswers),
            Picture(EqualsAddButton, {5, 98, 20, 20}, app::AddImage),
            Line({1, 123, 375, 1}),
            // The expressions' titles are the longest; the values give them room.
            List(EqualsList, {5, 129, 335, 200},
                 {{LangText(Txt::Expression1Column), 74},
                  {LangText(Txt::Value1Column), 56},
                  {LangText(Txt::Expression2Column), 74},
                  {LangText(Txt::Value2Column), 56},
                  {LangText(Txt::Filename), 73}}),
            Picture(EqualsUpButton, {345, 167, 25, 25}, app::UpArrowImage),
            Picture(EqualsDownButton, {345, 267, 25, 25}, app::DownArrowImage),
            DeleteHintLabel(EqualsDeleteLabel, {5, 330, 335, 15}),
    };
    // Return adds the row and Ctrl+Delete goes to the hint label's number.
    layout.shortcuts = {{ui::KeyReturn, EqualsAddButton}, {ui::KeyCtrlDelete, EqualsDeleteLabel}};
    layout.focus = EqualsExpression1Field;
    return layout;
}

WindowLayout EqualsLayout(bool /*reopened*/)
{
    // The digits follow reading order across the two rows of fields: 1 and 2 are the expressions
    // (top row), 3 and 4 are the values (second row).
    return Framed(EqualsPane(), EqualsCancelButton, EqualsFinishButton, /*finishIsDefault=*/false,
                  {FocusKey('1', KeyFocusExpression1Field), FocusKey('2', KeyFocusExpression2Field),
                   FocusKey('3', KeyFocusValue1Field), FocusKey('4', KeyFocusValue2Field)});
}

// The first column, 30 wide, holds the list's check boxes. The list is only 200 wide, so the
// delete hint is built with DeleteHintEndingAt and starts at the window's left margin.
WindowLayout TrueFalsePane()
{
    WindowLayout layout;
    layout.width = 365;
    layout.height = 121;
    layout.controls = {
            Label({5, 5, 100, 15}, LangText(Txt::Expression)),
            Field(TrueFalseStatementField, {5, 20, 120, 20}),
            Picture(TrueFalseAddButton, {5, 45, 20, 20}, app::AddImage),
            List(TrueFalseList, {130, 5, 200, 100},
                 {{LangText(ui::TextTrueFalse), 30},
                  {LangText(ui::TextExpressionWord), 100},
                  {LangText(Txt::Filename), 66}},
                 ui::ListCheckBoxes),
            Picture(TrueFalseUpButton, {335, 18, 25, 25}, app::UpArrowImage),
            Picture(TrueFalseDownButton, {335, 68, 25, 25}, app::DownArrowImage),
            DeleteHintEndingAt(TrueFalseDeleteLabel, 330, 106),
    };
    layout.shortcuts = {{ui::KeyReturn, TrueFalseAddButton}, {ui::KeyCtrlDelete, TrueFalseDeleteLabel}};
    layout.focus = TrueFalseStatementField;
    return layout;
}

WindowLayout TrueFalseLayout(bool /*reopened*/)
{
    // This pane has a single field, so it gets only one focus key.
    return Framed(TrueFalsePane(), TrueFalseCancelButton, TrueFalseFinishButton, /*finishIsDefault=*/false,
                  {FocusKey('1', KeyFocusStatementField)});
}

// The question field spans the full width above a separator; the choice field and its add button
// sit beside the list below it.
WindowLayout MultipleChoicePane()
{
    WindowLayout layout;
    layout.width = 350;
    layout.height = 171;
    layout.controls = {
            Label({5, 5, 200, 15}, LangText(Txt::Expression)),
            Field(ChoiceQuestionField, {5, 20, 340, 20}),
            Line({1, 45, 350, 1}),
            Field(ChoiceField, {5, 51, 75, 20}),
            Picture(ChoiceAddButton, {85, 51, 20, 20}, app::AddImage),
            // The columns stay inside the list's frame, so no sideways scroll
            // bar takes a row; the check box column is as wide as its title.
            List(ChoiceList, {115, 51, 200, 100}, {{LangText(ui::TextCorrect), 44}, {LangText(ui::TextChoices), 146}},
                 ui::ListCheckBoxes),
            DeleteHintEndingAt(ChoiceDeleteLabel, 315, 153),
            Picture(ChoiceUpButton, {320, 64, 25, 25}, app::UpArrowImage),
            Picture(ChoiceDownButton, {320, 114, 25, 25}, app::DownArrowImage),
    };
    layout.shortcuts = {{ui::KeyReturn, ChoiceAddButton}, {ui::KeyCtrlDelete, ChoiceDeleteLabel}};
    layout.focus = ChoiceQuestionField;
    return layout;
}

WindowLayout MultipleChoiceLayout(bool /*reopened*/)
{
    // Framing first gives the pane its Cancel and Finish; the paging controls are added afterwards
    // into the gaps left around them.
    WindowLayout layout =
            Framed(MultipleChoicePane(), ChoiceCancelButton, ChoiceFinishButton, /*finishIsDefault=*/false,
                   {FocusKey('1', KeyFocusChoiceQuestionField), FocusKey('2', KeyFocusChoiceField)});
    // The window pages through its questions: the position beside the list,
    // Delete, Previous and Next between Cancel and Finish.
    const int row = MultipleChoicePane().height + 6;
    // The position label fills x 5 to 110 and is right-aligned, so it ends just left of the list
    // at x 115. It starts at "1/1".
    layout.controls.push_back({.kind = ControlKind::Label,
                               .number = ChoicePositionLabel,
                               .rect = {5, 138, 105, 15},
                               .text = Lit("1/1"),
                               .flags = ui::LabelRight});
    // Delete (143–193), Previous (199–229) and Next (230–260) fit in the gap between Cancel, which
    // ends at 60, and Finish, which starts at 295.
    layout.controls.push_back(Button(ChoiceDeleteQuestionButton, {143, row, 50, 20}, ui::TextDelete));
    layout.controls.push_back(Picture(ChoicePreviousButton, {199, row, 30, 20}, app::PreviousArrowImage));
    layout.controls.push_back(Picture(ChoiceNextButton, {230, row, 30, 20}, app::AddImage));
    return layout;
}

// Two halves split by the separator at y 248: a choice field and list above, a combo, field and
// list below. Each half has its own add button and arrows.
WindowLayout MatchingPane()
{
    WindowLayout layout;
    layout.width = 565;
    layout.height = 472;
    layout.controls = {
            // The option captions and the lists' second titles are the same in every language.
            Option(MatchNumbersOption, {185, 5, 85, 15}, "1, 2, 3, ..."),
            Option(MatchLettersOption, {275, 5, 85, 15}, "A, B, C, ..."),
            Field(MatchChoiceField, {5, 30, 135, 20}),
            Picture(MatchChoiceAddButton, {145, 30, 20, 20}, app::AddImage),
            List(MatchChoiceList, {175, 30, 350, 200}, {{LangText(Txt::Initials), 50}, {Lit("Matching choices"), 298}}),
            Picture(MatchChoiceUpButton, {535, 68, 25, 25}, app::UpArrowImage),
            Picture(MatchChoiceDownButton, {535, 168, 25, 25}, app::DownArrowImage),
            DeleteHintLabel(ui::AnyNumber, {175, 231, 350, 15}),
            Line({1, 248, 565, 1}),
            {.kind = ControlKind::Combo, .number = MatchChoiceCombo, .rect = {5, 254, 50, 20}},
            Field(MatchField, {60, 254, 80, 20}),
            Picture(MatchAddButton, {145, 254, 20, 20}, app::AddImage),
            List(MatchList, {175, 254, 350, 200}, {{LangText(Txt::Initials), 50}, {Lit("Matchings"), 298}}),
            Picture(MatchUpButton, {535, 292, 25, 25}, app::UpArrowImage),
            Picture(MatchDownButton, {535, 392, 25, 25}, app::DownArrowImage),
            DeleteHintLabel(ui::AnyNumber, {175, 455, 350, 15}),
    };
    // The two delete hints carry ui::AnyNumber, and the pane has two add buttons. So Return and
    // Ctrl+Delete fire the key numbers KeyAddMatchItem and KeyDeleteMatchItem, which serve both
    // halves, rather than any one control.
    layout.shortcuts = {{ui::KeyReturn, KeyAddMatchItem}, {ui::KeyCtrlDelete, KeyDeleteMatchItem}};
    layout.focus = MatchChoiceField;
    return layout;
}

WindowLayout MatchingLayout(bool finishIsDefault)
{
    // Unlike most editors, the caller decides whether Finish is drawn as the default.
    return Framed(MatchingPane(), MatchCancelButton, MatchFinishButton, finishIsDefault,
                  {FocusKey('1', KeyFocusMatchChoiceField), FocusKey('2', KeyFocusMatchField)});
}

// A sentence is typed into one field; the Add blank button, also reachable by Ctrl+B, works
// alongside it, and the picture button adds the sentence to the list.
WindowLayout FillInBlankPane()
{
    WindowLayout layout;
    layout.width = 290;
    layout.height = 270;
    layout.controls = {
            Label({5, 5, 100, 15}, LangText(Txt::SentenceLabel)),
            Field(SentenceField, {5, 20, 280, 20}),
            {.kind = ControlKind::Button,
             .number = BlankAddButton,
             .rect = {5, 45, 85, 20},
             .text = LangText(Txt::AddBlank),
             .toolTip = LangText(Txt::AddBlankShortcut)},
            Picture(SentenceAddButton, {260, 45, 20, 20}, app::AddImage),
            Line({1, 70, 290, 1}),
            List(SentenceList, {5, 76, 250, 175}, {{LangText(ui::TextSentence), 150}, {LangText(Txt::Filename), 98}}),
            Picture(SentenceUpButton, {260, 107, 25, 25}, app::UpArrowImage),
            Picture(SentenceDownButton, {260, 195, 25, 25}, app::DownArrowImage),
            DeleteHintLabel(SentenceDeleteLabel, {5, 252, 280, 15}),
    };
    // Ctrl+B fires the same number as the Add blank button, matching the shortcut its tooltip
    // names.
    layout.shortcuts = {{ui::KeyCtrlDelete, SentenceDeleteLabel},
                        {ui::KeyReturn, SentenceAddButton},
                        {ui::Ctrl(ui::KeyLetter('B')), BlankAddButton}};
    layout.focus = SentenceField;
    return layout;
}

WindowLayout FillInBlankLayout(bool /*reopened*/)
{
    return Framed(FillInBlankPane(), BlankCancelButton, BlankFinishButton, /*finishIsDefault=*/false,
                  {FocusKey('1', KeyFocusSentenceField)});
}

// The same layout as Matching's upper half, moved 20 down: the style options sit at y 25 and the
// list at y 50. The columns total 348 of the list's 350.
WindowLayout ListPane()
{
    WindowLayout layout;
    layout.width = 565;
    layout.height = 273;
    layout.controls = {
            Option(ListNumbersOption, {185, 25, 85, 15}, "1, 2, 3, ..."),
            Option(ListLettersOption, {275, 25, 85, 15}, "A, B, C, ..."),
            Field(ListItemField, {5, 50, 135, 20}),
            Picture(ListItemAddButton, {145, 50, 20, 20}, app::AddImage),
            List(ListItemList, {175, 50, 350, 200}, {{LangText(Txt::Initials), 50}, {LangText(Txt::Lists), 298}}),
            Picture(ListUpButton, {535, 88, 25, 25}, app::UpArrowImage),
            Picture(ListDownButton, {535, 188, 25, 25}, app::DownArrowImage),
            DeleteHintLabel(ListDeleteLabel, {175, 255, 350, 15}),
    };
    layout.shortcuts = {{ui::KeyCtrlDelete, ListDeleteLabel}, {ui::KeyReturn, ListItemAddButton}};
    layout.focus = ListItemField;
    return layout;
}

// The control numbers come from the caller, because Essay has no window of its own and each mixed
// window numbers the pane's controls. The info text is wrapped to the caller's hintWidth, not to
// the 100-wide label that holds it.
WindowLayout EssayPane(int addButton, int wordField, int wordList, int deleteLabel, int hintWidth)
{
    const std::string hint = WrapText(ui::Text(Txt::EssayHint), hintWidth, ui::FontMeasure(ui::DefaultFont));
    // The pane is higher than the word list needs: the info runs to nine
    // lines or ten, and the hint under the list takes two.
    ControlLayout deleteHint = WrappedLabel({110, 171, 200, 30}, Txt::DeleteHint);
    // WrappedLabel leaves the label unnumbered, so the caller's delete number is set afterwards;
    // Ctrl+Delete below fires that number.
    deleteHint.number = deleteLabel;
    WindowLayout layout;
    layout.width = 315;
    layout.height = 220;
    layout.controls = {
            Label({5, 5, 100, 15}, LangText(Txt::Word)),
            Field(wordField, {5, 20, 100, 20}),
            Picture(addButton, {5, 45, 20, 20}, app::AddImage),
            Label({5, 75, 100, 140}, Lit("Info:\n" + hint)),
            List(wordList, {110, 20, 200, 150}, {{Lit("Words"), 196}}),  // inside the list's frame
            deleteHint,
    };
    // Return and Ctrl+Delete are bound to the caller's numbers, so each mixed window gets its own
    // bindings.
    layout.shortcuts = {{ui::KeyReturn, addButton}, {ui::KeyCtrlDelete, deleteLabel}};
    layout.focus = wordField;
    return layout;
}

WindowLayout ListLayout(bool finishIsDefault)
{
    // As with Matching, the caller's finishIsDefault decides how Finish is drawn.
    return Framed(ListPane(), ListCancelButton, ListFinishButton, finishIsDefault,
                  {FocusKey('1', KeyFocusListItemField)});
}

}  // namespace editor
