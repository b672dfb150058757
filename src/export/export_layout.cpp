/*
 * Builds the export window's controls as data. On makes every ControlLayout with ExportPanel as
 * its parent, and the File, Document and Pictures functions return their tab's controls in the
 * order they are listed. FontButtons and ColourButtons pair each Change button with the label it
 * belongs to, and RowBoxes pairs each Include check box with the controls listed beside it.
 * Positions are fixed pixel values shared by the tabs, so the Cancel, Preview and Export buttons
 * and the frames' right edges line up across them.
 */
#include "export/export_layout.h"

#include "export/export_window.h"
#include "export/language_texts.h"
#include "ui/language_texts.h"

namespace exporting {

namespace {

using app::ControlKind;
using app::ControlLayout;
using app::LangText;
using app::LayoutText;
using app::Lit;

// Colours packed into one int with the first component in the low byte: Red is 255 alone, and
// White is 255 in each of the three bytes.
constexpr int Black = 0;
constexpr int Red = 255;
constexpr int White = 255 + 255 * 256 + 255 * 65536;

// The font rows of the Document tab: a caption, the font's description and its
// Change button, each wide enough for its longest text in either language.
constexpr int FontCaptionWidth = 58;
// Caption at 14 plus its 58 width ends at 72, the description at 73 ends at 230, and the button at
// 232 ends at 276, inside the frame's right edge at 280.
constexpr int FontLabelX = 73;
constexpr int FontLabelWidth = 157;
constexpr int FontButtonX = 232;
constexpr int FontButtonWidth = 44;
// The second column of boxes, the title field beside its box.
constexpr int SecondColumnX = 140;
// Preview centred between Cancel and Export, room for their longest texts.
constexpr app::Rect PreviewButtonRect{99, 0, 88, 20};
// 226 + 54 ends at 280, the same right edge as the title field (195 + 85) and the frames (5 +
// 275).
constexpr app::Rect ExportButtonRect{226, 0, 54, 20};

// Keeps x and size and replaces y, so each tab's bottom button row reuses these rects at its own
// height (5, 316, 226).
app::Rect AtY(app::Rect r, int y) { return {r.x, y, r.width, r.height}; }

// Every control gets ExportPanel as its parent; text and flags stay empty unless given.
ControlLayout On(ControlKind kind, int number, app::Rect rect, LayoutText text = {}, unsigned flags = 0)
{
    ControlLayout c;
    c.kind = kind;
    c.number = number;
    c.rect = rect;
    c.text = std::move(text);
    c.flags = flags;
    c.parent = ExportPanel;
    return c;
}

ControlLayout Text(app::Rect rect, LayoutText text)
{
    return On(ControlKind::Label, ui::AnyNumber, rect, std::move(text));
}

// A font label with its colour, and its Change button whose tooltip is the label's text.
void AddFontRow(std::vector<ControlLayout>& controls, int label, int button, app::Rect labelRect, int buttonY,
                const char* description, int colour)
{
    // The label shows the font description itself in the given colour, and the button's tooltip
    // repeats the same description.
    ControlLayout l = On(ControlKind::Label, label, labelRect, Lit(description));
    l.colour = colour;
    controls.push_back(l);
    ControlLayout b =
            On(ControlKind::Button, button, {FontButtonX, buttonY, FontButtonWidth, 20}, LangText(ui::TextChange));
    b.toolTip = Lit(description);
    controls.push_back(b);
}

}  // namespace

// Nine pairs: the seven font rows of the Document tab in their listed order, then the front and
// back fonts of the Pictures tab.
const std::array<FontButton, 9> FontButtons = {{
        {TitleFontButton, TitleFontLabel},
        {TypesFontButton, TypesFontLabel},
        {TaskFontButton, TaskFontLabel},
        {PointsFontButton, PointsFontLabel},
        {QuestionsFontButton, QuestionsFontLabel},
        {AnswersFontButton, AnswersFontLabel},
        {OthersFontButton, OthersFontLabel},
        {FrontFontButton, FrontFontLabel},
        {BackFontButton, BackFontLabel},
}};

const std::array<ColourButton, 2> ColourButtons = {{
        {FrontBackgroundButton, FrontBackgroundLabel},
        {BackBackgroundButton, BackBackgroundLabel},
}};

// Each check box lists up to four controls; -1 fills the place when there are only three.
const std::array<RowBox, 3> RowBoxes = {{
        {IncludeTitleCheckBox, {DocumentTitleField, TitleFontCaptionLabel, TitleFontLabel, TitleFontButton}},
        {IncludePointsCheckBox, {PointsFontCaptionLabel, PointsFontLabel, PointsFontButton, -1}},
        {IncludeAnswerCheckBox, {AnswersFontCaptionLabel, AnswersFontLabel, AnswersFontButton, -1}},
}};

std::vector<ControlLayout> FileTabControls()
{
    return {
            On(ControlKind::Button, ExportFileCancelButton, {5, 5, 50, 20}, LangText(ui::TextCancel)),
            On(ControlKind::Button, ExportFileButton, AtY(ExportButtonRect, 5), LangText(ui::TextExport),
               ui::ButtonDefault),
    };
}

std::vector<ControlLayout> DocumentTabControls(bool hasDescription, bool isTest)
{
    std::vector<ControlLayout> c = {
            Text({5, 5, 70, 15}, LangText(Txt::Include)),
            On(ControlKind::CheckBox, IncludeNameCheckBox, {10, 25, 100, 15}, LangText(ui::TextNameWord)),
            On(ControlKind::CheckBox, IncludeDateCheckBox, {10, 42, 100, 15}, LangText(Txt::Date)),
            On(ControlKind::CheckBox, IncludeClassCheckBox, {10, 59, 100, 15}, LangText(Txt::Class)),
            On(ControlKind::CheckBox, IncludeCountCheckBox, {10, 76, 128, 15}, LangText(Txt::QuestionCount)),
            On(ControlKind::CheckBox, IncludeTypeCheckBox, {10, 93, 100, 15}, Lit("Type")),
            On(ControlKind::CheckBox, IncludeTitleCheckBox, {SecondColumnX, 25, 54, 15}, LangText(Txt::Title)),
            On(ControlKind::TextField, DocumentTitleField, {195, 22, 85, 20}),
            On(ControlKind::CheckBox, IncludeAnswerCheckBox, {SecondColumnX, 42, 100, 15},
               LangText(ui::TextAnswerWord)),
    };
    // The optional boxes close up: without a description box, Points takes y 59 instead of 76, so
    // the second column has no gap.
    if (hasDescription)
        c.push_back(On(ControlKind::CheckBox, IncludeDescriptionCheckBox, {SecondColumnX, 59, 100, 15},
                       LangText(ui::TextDescription)));
    if (isTest) {
        c.push_back(On(ControlKind::CheckBox, IncludePointsCheckBox, {SecondColumnX, hasDescription ? 76 : 59, 100, 15},
                       LangText(ui::TextPointsWord)));
    }
    // The frame runs from 110 to 305; seven rows from 132 in steps of 25 put the last at 282, its
    // button ending at 298.
    c.push_back(On(ControlKind::Frame, ui::AnyNumber, {5, 110, 275, 195}, Lit("Fonts")));
    // The font rows, 25 pixels apart: caption, the font's description and its Change button.
    struct FontRow {
        // Only the Title, Points and Answers captions get numbers, the ones RowBoxes lists; the
        // rest are ui::AnyNumber.
        int caption;  // number of the caption label, or ui::AnyNumber
        ui::TextId captionText;
        int label;
        int button;
        const char* description;
        int colour;
    };
    const FontRow rows[] = {
            {TitleFontCaptionLabel, Txt::TitleFont, TitleFontLabel, TitleFontButton, "Times New Roman, 26, Bold",
             Black},
            {ui::AnyNumber, Txt::TypesFont, TypesFontLabel, TypesFontButton, "Times New Roman, 12, Bold", Black},
            {ui::AnyNumber, ui::TextTask, TaskFontLabel, TaskFontButton, "Times New Roman, 12, Regular", Black},
            {PointsFontCaptionLabel, ui::TextPoints, PointsFontLabel, PointsFontButton, "Times New Roman, 12, Italic",
             Black},
            {ui::AnyNumber, Txt::QuestionsFont, QuestionsFontLabel, QuestionsFontButton, "Times New Roman, 12, Regular",
             Black},
            {AnswersFontCaptionLabel, ui::TextAnswers, AnswersFontLabel, AnswersFontButton,
             "Times New Roman, 16, Regular", Red},
            {ui::AnyNumber, Txt::OthersFont, OthersFontLabel, OthersFontButton, "Times New Roman, 12, Regular", Black},
    };
    int y = 132;
    for (const FontRow& row : rows) {
        c.push_back(On(ControlKind::Label, row.caption, {14, y, FontCaptionWidth, 15}, LangText(row.captionText)));
        // The 20-pixel button starts 4 pixels above the 15-pixel label, so it spans the label's
        // row.
        AddFontRow(c, row.label, row.button, {FontLabelX, y, FontLabelWidth, 15}, y - 4, row.description, row.colour);
        y += 25;
    }
    c.push_back(On(ControlKind::Separator, ui::AnyNumber, {1, 310, 285, 1}));
    c.push_back(On(ControlKind::Button, DocumentCancelButton, {5, 316, 50, 20}, LangText(ui::TextCancel)));
    c.push_back(On(ControlKind::Button, DocumentPreviewButton, AtY(PreviewButtonRect, 316), LangText(Txt::Preview)));
    c.push_back(On(ControlKind::Button, DocumentExportButton, AtY(ExportButtonRect, 316), LangText(ui::TextExport),
                   ui::ButtonDefault));
    return c;
}

std::vector<ControlLayout> PicturesTabControls()
{
    std::vector<ControlLayout> c = {
            Text({5, 5, 100, 15}, LangText(Txt::CardSize)),
            Text({5, 24, 40, 15}, LangText(Txt::Width)),
    };
    // The spin goes up to 65535, more than CardSizeWritable accepts (65500 a side), so too-large
    // sizes are refused when the card size is read for export or preview, not here.
    ControlLayout width = On(ControlKind::Spin, CardWidthSpin, {46, 20, 70, 20});
    width.minimum = 1;
    width.maximum = 65535;
    width.state = 1;
    c.push_back(width);
    c.push_back(Text({5, 49, 40, 15}, LangText(Txt::Height)));
    ControlLayout height = width;
    height.number = CardHeightSpin;
    height.rect = {46, 45, 70, 20};
    c.push_back(height);
    ControlLayout unit = On(ControlKind::Combo, CardUnitCombo, {120, 33, 60, 20});
    // The item order must match CardUnit's values 0 to 3, since the combo's state is cast to
    // CardUnit.
    unit.items = {Lit("pixels"), Lit("mm"), Lit("cm"), Lit("inches")};
    unit.state = 0;
    c.push_back(unit);

    const char* regular = "Times New Roman, 12, Regular";
    struct Side {
        int frameY;
        ui::TextId caption;
        int font, fontButton, sample, sampleButton;
    };
    for (const Side& side :
         {Side{70, ui::TextFront, FrontFontLabel, FrontFontButton, FrontBackgroundLabel, FrontBackgroundButton},
          Side{145, ui::TextBack, BackFontLabel, BackFontButton, BackBackgroundLabel, BackBackgroundButton}}) {
        // Front frame 70 to 140 and back frame 145 to 215, each 70 high, leaving the separator at
        // 220.
        const int y = side.frameY;
        c.push_back(On(ControlKind::Frame, ui::AnyNumber, {5, y, 275, 70}, LangText(side.caption)));
        c.push_back(Text({14, y + 22, 30, 15}, Lit("Font:")));
        // The label's text is the font description that CardFonts later reads, and its colour is
        // read as the side's text colour.
        ControlLayout font = On(ControlKind::Label, side.font, {49, y + 22, 169, 15}, Lit(regular));
        font.colour = Black;
        c.push_back(font);
        c.push_back(On(ControlKind::Button, side.fontButton, {223, y + 18, 50, 20}, LangText(ui::TextChange)));
        c.push_back(Text({14, y + 47, 70, 15}, LangText(Txt::Background)));
        // This bordered sample's background colour is what FrontLook and BackLook take as the
        // side's background; it starts white.
        ControlLayout sample = On(ControlKind::Label, side.sample, {84, y + 43, 20, 20}, {}, ui::LabelBorder);
        sample.backColour = White;
        c.push_back(sample);
        c.push_back(On(ControlKind::Button, side.sampleButton, {223, y + 43, 50, 20}, LangText(ui::TextChange)));
    }
    c.push_back(On(ControlKind::Separator, ui::AnyNumber, {1, 220, 285, 1}));
    c.push_back(On(ControlKind::Button, PicturesCancelButton, {5, 226, 50, 20}, LangText(ui::TextCancel)));
    c.push_back(On(ControlKind::Button, PicturesPreviewButton, AtY(PreviewButtonRect, 226), LangText(Txt::Preview)));
    c.push_back(On(ControlKind::Button, PicturesExportButton, AtY(ExportButtonRect, 226), LangText(ui::TextExport),
                   ui::ButtonDefault));
    return c;
}

}  // namespace exporting
