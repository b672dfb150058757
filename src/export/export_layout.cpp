#include "export/export_layout.h"

#include "export/export_window.h"
#include "ui/language_texts.h"

namespace exporting {

namespace {

using app::ControlSpec;
using app::LangText;
using app::Lit;
using app::SpecKind;
using app::SpecText;

constexpr int Black = 0;
constexpr int Red = 255;
constexpr int White = 255 + 255 * 256 + 255 * 65536;
constexpr int ChangeText = 156;
constexpr int ExportText = 10;
constexpr int PreviewText = 161;

ControlSpec On(SpecKind kind, int number, app::Rect rect, SpecText text = {}, unsigned flags = 0)
{
    ControlSpec c;
    c.kind = kind;
    c.number = number;
    c.rect = rect;
    c.text = std::move(text);
    c.flags = flags;
    c.parent = ExportPanel;
    return c;
}

ControlSpec Text(app::Rect rect, SpecText text) { return On(SpecKind::Label, ui::AnyNumber, rect, std::move(text)); }

// A font label with its colour, and its Change button whose tooltip is the label's text.
void AddFontRow(std::vector<ControlSpec>& controls, int label, int button, app::Rect labelRect, int buttonY,
                const char* description, int colour)
{
    ControlSpec l = On(SpecKind::Label, label, labelRect, Lit(description));
    l.colour = colour;
    controls.push_back(l);
    ControlSpec b = On(SpecKind::Button, button, {223, buttonY, 50, 20}, LangText(ChangeText));
    b.toolTip = Lit(description);
    controls.push_back(b);
}

}  // namespace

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

const std::array<RowBox, 3> RowBoxes = {{
    {IncludeTitleCheckBox, {DocumentTitleField, TitleFontCaptionLabel, TitleFontLabel, TitleFontButton}},
    {IncludePointsCheckBox, {PointsFontCaptionLabel, PointsFontLabel, PointsFontButton, -1}},
    {IncludeAnswerCheckBox, {AnswersFontCaptionLabel, AnswersFontLabel, AnswersFontButton, -1}},
}};

std::vector<ControlSpec> FileTabControls()
{
    return {
        On(SpecKind::Button, ExportFileCancelButton, {5, 5, 50, 20}, LangText(ui::TextCancel)),
        On(SpecKind::Button, ExportFileButton, {230, 5, 50, 20}, LangText(ExportText), ui::ButtonDefault),
    };
}

std::vector<ControlSpec> DocumentTabControls(bool hasDescription, bool isTest)
{
    std::vector<ControlSpec> c = {
        Text({5, 5, 70, 15}, LangText(147)),
        On(SpecKind::CheckBox, IncludeNameCheckBox, {10, 25, 100, 15}, LangText(148)),
        On(SpecKind::CheckBox, IncludeDateCheckBox, {10, 42, 100, 15}, LangText(149)),
        On(SpecKind::CheckBox, IncludeClassCheckBox, {10, 59, 100, 15}, LangText(150)),
        On(SpecKind::CheckBox, IncludeCountCheckBox, {10, 76, 115, 15}, LangText(151)),
        On(SpecKind::CheckBox, IncludeTypeCheckBox, {10, 93, 100, 15}, Lit("Type")),
        On(SpecKind::CheckBox, IncludeTitleCheckBox, {130, 25, 40, 15}, LangText(152)),
        On(SpecKind::TextField, DocumentTitleField, {180, 22, 100, 20}),
        On(SpecKind::CheckBox, IncludeAnswerCheckBox, {130, 42, 100, 15}, LangText(397)),
    };
    if (hasDescription) c.push_back(On(SpecKind::CheckBox, IncludeDescriptionCheckBox, {130, 59, 100, 15}, LangText(153)));
    if (isTest) {
        c.push_back(On(SpecKind::CheckBox, IncludePointsCheckBox, {130, hasDescription ? 76 : 59, 100, 15},
                       LangText(154)));
    }
    c.push_back(On(SpecKind::Frame, ui::AnyNumber, {5, 110, 275, 195}, Lit("Fonts")));
    c.push_back(On(SpecKind::Label, TitleFontCaptionLabel, {14, 132, 40, 15}, LangText(155)));
    AddFontRow(c, TitleFontLabel, TitleFontButton, {69, 132, 149, 15}, 128, "Times New Roman, 26, Bold", Black);
    c.push_back(Text({14, 157, 40, 15}, LangText(157)));
    AddFontRow(c, TypesFontLabel, TypesFontButton, {69, 157, 149, 15}, 153, "Times New Roman, 12, Bold", Black);
    c.push_back(Text({14, 182, 40, 15}, LangText(82)));
    AddFontRow(c, TaskFontLabel, TaskFontButton, {69, 182, 149, 15}, 178, "Times New Roman, 12, Regular", Black);
    c.push_back(On(SpecKind::Label, PointsFontCaptionLabel, {14, 207, 70, 15}, LangText(7)));
    AddFontRow(c, PointsFontLabel, PointsFontButton, {69, 207, 149, 15}, 203, "Times New Roman, 12, Italic", Black);
    c.push_back(Text({14, 232, 50, 15}, LangText(158)));
    AddFontRow(c, QuestionsFontLabel, QuestionsFontButton, {69, 232, 149, 15}, 228, "Times New Roman, 12, Regular",
               Black);
    c.push_back(On(SpecKind::Label, AnswersFontCaptionLabel, {14, 257, 70, 15}, LangText(159)));
    AddFontRow(c, AnswersFontLabel, AnswersFontButton, {69, 257, 149, 15}, 253, "Times New Roman, 16, Regular", Red);
    c.push_back(Text({14, 282, 70, 15}, LangText(160)));
    AddFontRow(c, OthersFontLabel, OthersFontButton, {69, 282, 149, 15}, 278, "Times New Roman, 12, Regular", Black);
    c.push_back(On(SpecKind::Separator, ui::AnyNumber, {1, 310, 285, 1}));
    c.push_back(On(SpecKind::Button, DocumentCancelButton, {5, 316, 50, 20}, LangText(ui::TextCancel)));
    c.push_back(On(SpecKind::Button, DocumentPreviewButton, {118, 316, 50, 20}, LangText(PreviewText)));
    c.push_back(On(SpecKind::Button, DocumentExportButton, {230, 316, 50, 20}, LangText(ExportText), ui::ButtonDefault));
    return c;
}

std::vector<ControlSpec> PicturesTabControls()
{
    std::vector<ControlSpec> c = {
        Text({5, 5, 100, 15}, LangText(163)),
        Text({5, 24, 33, 15}, LangText(164)),
    };
    ControlSpec width = On(SpecKind::Spin, CardWidthSpin, {43, 20, 70, 20});
    width.minimum = 1;
    width.maximum = 65535;
    width.state = 1;
    c.push_back(width);
    c.push_back(Text({5, 49, 33, 15}, LangText(165)));
    ControlSpec height = width;
    height.number = CardHeightSpin;
    height.rect = {43, 45, 70, 20};
    c.push_back(height);
    ControlSpec unit = On(SpecKind::Combo, CardUnitCombo, {120, 33, 60, 20});
    unit.items = {Lit("pixels"), Lit("mm"), Lit("cm"), Lit("inches")};
    unit.state = 0;
    c.push_back(unit);

    const char* regular = "Times New Roman, 12, Regular";
    struct Side {
        int frameY, caption, font, fontButton, sample, sampleButton;
    };
    for (const Side& side : {Side{70, 26, FrontFontLabel, FrontFontButton, FrontBackgroundLabel, FrontBackgroundButton},
                             Side{145, 25, BackFontLabel, BackFontButton, BackBackgroundLabel, BackBackgroundButton}}) {
        const int y = side.frameY;
        c.push_back(On(SpecKind::Frame, ui::AnyNumber, {5, y, 275, 70}, LangText(side.caption)));
        c.push_back(Text({14, y + 22, 30, 15}, Lit("Font:")));
        ControlSpec font = On(SpecKind::Label, side.font, {49, y + 22, 169, 15}, Lit(regular));
        font.colour = Black;
        c.push_back(font);
        c.push_back(On(SpecKind::Button, side.fontButton, {223, y + 18, 50, 20}, LangText(ChangeText)));
        c.push_back(Text({14, y + 47, 70, 15}, LangText(166)));
        ControlSpec sample = On(SpecKind::Label, side.sample, {84, y + 43, 20, 20}, {}, ui::LabelBorder);
        sample.backColour = White;
        c.push_back(sample);
        c.push_back(On(SpecKind::Button, side.sampleButton, {223, y + 43, 50, 20}, LangText(ChangeText)));
    }
    c.push_back(On(SpecKind::Separator, ui::AnyNumber, {1, 220, 285, 1}));
    c.push_back(On(SpecKind::Button, PicturesCancelButton, {5, 226, 50, 20}, LangText(ui::TextCancel)));
    c.push_back(On(SpecKind::Button, PicturesPreviewButton, {118, 226, 50, 20}, LangText(PreviewText)));
    c.push_back(
        On(SpecKind::Button, PicturesExportButton, {230, 226, 50, 20}, LangText(ExportText), ui::ButtonDefault));
    return c;
}

}  // namespace exporting
