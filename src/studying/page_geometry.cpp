/*
 * Turns a PageContent into control layouts for the study window's page pane, given the pane's
 * width and height and a text measure for each font. LayOutPage hands each layout to its own
 * function, which stacks controls from the top, adds the picture button when the page has a
 * picture, and sets the inner height and the control to focus. The rows of Matching, List - Order
 * and List - Words pages are not made here. Their tops go to rowTops, with the bottom as one extra
 * entry, so that ItemRowsIn finds the rows in view and ItemRowControls and ItemFieldControl build
 * them then. MeasureItemRows swaps the estimated heights for measured ones.
 */
#include "studying/page_geometry.h"

#include "quiz/statement_truth.h"
#include "studying/language_texts.h"
#include "studying/stacked_layouts.h"
#include "studying/study_numbers.h"
#include "text/blank_markup.h"
#include "text/lines.h"
#include "text/text_layout.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace studying {

namespace {

using app::ControlKind;
using app::ControlLayout;

// The height of one line of the choice list; the list adds 25 pixels beyond its rows.
constexpr int ChoiceRowHeight = 17;
// BlankStep is BlankField plus a 4-pixel gap. FieldPlaceholder makes the sentence's text leave
// that much room for each field.
constexpr int BlankStep = 136;  // a blank's field and the gap after it
constexpr int BlankField = 132;
constexpr int ComboWidth = 50;
// Row text starts after the 50-pixel drop-down list and a 5-pixel gap. The text gets W - 65, which
// also leaves 10 pixels at the right.
constexpr int RowTextX = 55;

// The show-picture button is 50 by 20. Callers place it at W / 2 - 30 and move down 25 pixels
// after it.
ControlLayout ImageButton(int x, int y)
{
    return {.kind = ControlKind::Button,
            .number = ShowImageButton,
            .rect = {x, y, 50, 20},
            .text = app::LangText(ui::TextImage),
            .toolTip = app::LangText(Txt::ImageShortcut)};
}

std::string Wrap(const std::string& text, int width, const ui::TextMeasure& m) { return WrapText(text, width, m); }

std::string LastLine(const std::string& text)
{
    // Returns the text after the last line break, or the whole text when it has none; it tells how
    // far along its line the text ends.
    const size_t at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
}

// Each line break is doubled, so each line of the blank sentence takes two line heights, and a
// field of h + 6 sitting on a line does not cover the next line. Two lines "a" and "b" come out
// with an empty line between them.
std::string DoubledBreaks(const std::string& text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        out += c;
        if (c == '\n') out += '\n';
    }
    return out;
}

void LayOutStack(const PageContent& c, int W, const MeasureOf& measure, PageGeometry& g)
{
    const std::span<const StackPart> parts = StackedParts(c.layout);
    // Each part of the layout is put under the one before, with a 5-pixel gap. Part i shows
    // texts[i], or nothing when the page has fewer texts.
    int y = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const StackPart& part = parts[i];
        const ui::TextMeasure& m = measure(part.font);
        const int h = m.lineHeight();
        const std::string& text = i < c.texts.size() ? c.texts[i] : std::string{};
        switch (part.kind) {
        case PartKind::Label: {
            // A label is wrapped to the pane less a 10-pixel margin and is as high as its lines; a
            // FixedLabel keeps one line.
            const std::string wrapped = Wrap(text, W - 10, m);
            const int height = LineCount(wrapped) * h;
            g.controls.push_back({.kind = ControlKind::Label,
                                  .number = part.number,
                                  .rect = {0, y, W - 10, height},
                                  .text = app::Lit(wrapped),
                                  .flags = ui::LabelCenter,
                                  .font = part.font});
            y += height + 5;
            break;
        }
        case PartKind::FixedLabel:
            g.controls.push_back({.kind = ControlKind::Label,
                                  .number = part.number,
                                  .rect = {0, y, W - 10, h},
                                  .text = app::Lit(text),
                                  .flags = ui::LabelCenter,
                                  .font = part.font});
            y += h + 5;
            break;
        case PartKind::ChoiceList: {
            int widest = 0;
            for (const std::string& choice : c.choices)
                widest = std::max(widest, m.width(choice));
            // The list is centred, 45 pixels wider than its widest choice, and 17 pixels per
            // choice plus 25 high: four choices give 4 * 17 + 25 = 93.
            const int w = widest + 45;
            const int height = static_cast<int>(c.choices.size()) * ChoiceRowHeight + 25;
            g.controls.push_back({.kind = ControlKind::List,
                                  .number = part.number,
                                  .rect = {W / 2 - w / 2 - 5, y, w, height},
                                  .flags = ui::ListCheckBoxes,
                                  .columns = {{app::LangText(ui::TextChoices), w - 4}}});
            // The list's rows and the indexes of its checked rows are kept in listRows and
            // checkedRows, apart from the control layout.
            g.listRows = c.choices;
            g.listColumnWidth = w - 4;
            const quiz::AnswerSnapshot shown = AnswerShown(c, {.choices = static_cast<int>(c.choices.size())});
            for (size_t k = 0; k < shown.choices.size(); ++k)
                if (shown.choices[k].checked) g.checkedRows.push_back(static_cast<int>(k));
            g.focus = part.number;
            y += height + 5;
            break;
        }
        case PartKind::Options: {
            // Both options are as wide as the false word plus 20 and share one x, 15 pixels left
            // of where that word would be centred, so they line up one above the other.
            const std::string falseWord{quiz::FalseWord};
            const int wFalse = m.width(falseWord);
            const int x = W / 2 - wFalse / 2 - 15;
            const quiz::AnswerSnapshot shown = AnswerShown(c);
            g.controls.push_back({.kind = ControlKind::Option,
                                  .number = TrueOption,
                                  .rect = {x, y, wFalse + 20, h},
                                  .text = app::LangText(ui::TextTrue),
                                  .font = part.font,
                                  .state = shown.trueChosen ? 1 : 0});
            y += h + 5;
            g.controls.push_back({.kind = ControlKind::Option,
                                  .number = FalseOption,
                                  .rect = {x, y, wFalse + 20, h},
                                  .text = app::Lit(falseWord),
                                  .font = part.font,
                                  .state = shown.falseChosen ? 1 : 0});
            y += h + 5;
            g.focus = TrueOption;
            break;
        }
        case PartKind::AnswerField:
            // The answer field is 290 wide, starts 150 pixels left of the centre, is 6 pixels
            // taller than a line, and shows the stored answer when the page has one.
            g.controls.push_back({.kind = ControlKind::TextField,
                                  .number = AnswerField,
                                  .rect = {W / 2 - 150, y, 290, h + 6},
                                  .text = app::Lit(AnswerShown(c).answerField),
                                  .flags = ui::FieldCenter,
                                  .font = part.font});
            g.focus = AnswerField;
            y += h + 6 + 5;
            break;
        }
    }
    // With a picture, its button goes under the stack and adds 25 to the height.
    if (c.slot > 0) {
        g.controls.push_back(ImageButton(W / 2 - 30, y));
        y += 25;
    }
    g.innerHeight = y;
}

// A row's text wrapped beside its drop-down list.
std::string RowText(const PageRow& row, int W, const ui::TextMeasure& m) { return Wrap(row.text, W - 65, m); }

// The height of a row and the gap below it, its text wrapped.
int MeasuredRowHeight(const PageRow& row, int W, const ui::TextMeasure& m)
{
    // Wraps the row's text and counts its lines; this measured height replaces an estimate.
    return LineCount(RowText(row, W, m)) * m.lineHeight() + 5;
}

// The height of a row and the gap below it as its text would take when
// wrapped, without measuring it: every paragraph at least a line, and as many
// lines as its characters at the font's average advance fill. A sample of
// ordinary text, measured once, gives the average.
class RowEstimate {
public:
    // The room is kept at 1 or more, so a pane narrower than 65 pixels never divides by zero.
    RowEstimate(int W, const ui::TextMeasure& m) : room_(std::max(1, W - 65)), measure_(m) {}

    int Height(const PageRow& row)
    {
        int lines = 0;
        std::int64_t characters = 0;
        // Characters are counted by UTF-8 lead bytes, skipping continuation bytes (10xxxxxx); each
        // line break closes a paragraph.
        for (const char c : row.text) {
            if (c == '\n') {
                lines += Lines(characters);
                characters = 0;
            } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                ++characters;  // the first byte of a character
            }
        }
        lines += Lines(characters);
        return lines * measure_.lineHeight() + 5;
    }

private:
    int Lines(std::int64_t characters)
    {
        // The sample is measured on the first call only and then kept for the rest of the rows.
        if (sampleWidth_ < 0) sampleWidth_ = std::max(0, measure_.width(Sample));
        // Example: a sample 215 pixels wide gives 5 pixels per character; 200 characters in a room
        // of 335 are 1000 pixels, and (1000 + 334) / 335 = 3 lines, within 1 to 200.
        const std::int64_t width = characters * sampleWidth_ / SampleLength;
        // A wrapped line holds a character at the least.
        return static_cast<int>(
                std::clamp<std::int64_t>((width + room_ - 1) / room_, 1, std::max<std::int64_t>(characters, 1)));
    }

    // SampleLength is the sample's length in bytes, 43.
    static constexpr const char* Sample = "The quick brown fox jumps over the lazy dog";
    static constexpr std::int64_t SampleLength = 43;
    int room_;
    const ui::TextMeasure& measure_;
    int sampleWidth_ = -1;
};

// Where the rows of a Matching or List - Order page lie, from y0 on: each row
// as high as its text, and 5 pixels between rows; a row whose top lies at or
// below `measuredTo` as high as its estimate. Returns the bottom.
int LayOutComboRows(const PageContent& c, int W, int y0, const ui::TextMeasure& m, int measuredTo, PageGeometry& g)
{
    // rowTops gets one entry per row plus the bottom. rowMeasured gets a 1 for each row whose
    // height was measured and a 0 for each estimated row.
    g.rowKind = ItemRowKind::ComboAndText;
    g.rowWidth = W;
    g.rowTops.reserve(c.rows.size() + 1);
    g.rowMeasured.reserve(c.rows.size());
    RowEstimate estimate(W, m);
    for (const PageRow& row : c.rows) {
        g.rowTops.push_back(y0);
        // Rows starting above measuredTo are wrapped and measured now. The rest are only
        // estimated, so a long page is laid out without wrapping every row.
        const bool measured = y0 < measuredTo;
        g.rowMeasured.push_back(measured ? 1 : 0);
        y0 += measured ? MeasuredRowHeight(row, W, m) : estimate.Height(row);
    }
    g.rowTops.push_back(y0);
    // When there are rows, the first row's drop-down list gets the focus.
    if (!c.rows.empty()) g.focus = ItemChoiceCombo(1);
    return y0;
}

void LayOutMatching(const PageContent& c, int W, const MeasureOf& measure, int measuredTo, PageGeometry& g)
{
    const ui::TextMeasure& m = measure(ItemFont);
    const int h = m.lineHeight();
    const size_t count = c.choices.size();
    // Up to three columns. Choice k, counted from 0, goes to column k % columns, so the choices
    // run across and then down: seven choices in three columns give 1, 4, 7 / 2, 5 / 3, 6.
    const int columns = count >= 3 ? 3 : count == 2 ? 2 : 1;
    const int columnWidth = columns == 3 ? (W - 20) / 3 : columns == 2 ? (W - 15) / 2 : W - 10;
    const int columnX[3] = {0, columns == 3 ? (W - 20) / 3 + 5 : (W - 15) / 2 + 5, 2 * (W - 20) / 3 + 10};
    int tallest = 0;
    for (int col = 0; col < columns; ++col) {
        std::string text;
        for (size_t k = static_cast<size_t>(col); k < count; k += static_cast<size_t>(columns)) {
            // Choices in a column are joined by a line break, and each choice is wrapped to the
            // column width first.
            if (!text.empty() || k != static_cast<size_t>(col)) text += '\n';
            text += Wrap(c.choices[k], columnWidth, m);
        }
        const int height = LineCount(text) * h;
        tallest = std::max(tallest, height);
        // A column of long letter labels holds a great deal of text: it is moved, not copied.
        g.controls.push_back({.kind = ControlKind::Label,
                              .number = MatchColumn1Label + col,
                              .rect = {columnX[col], 0, columnWidth, height},
                              .text = app::Lit(std::move(text)),
                              .font = ItemFont});
    }
    // The rows start 5 pixels below the tallest column, after the picture button if there is one.
    // With no choices, one empty column label is still made.
    int y0 = tallest + 5;
    if (c.slot > 0) {
        g.controls.push_back(ImageButton(W / 2 - 30, y0));
        y0 += 25;
    }
    g.innerHeight = LayOutComboRows(c, W, y0, m, measuredTo, g);
}

void LayOutListOrder(const PageContent& c, int W, const MeasureOf& measure, int measuredTo, PageGeometry& g)
{
    // A List - Order page has no text above its rows, only the picture button when there is a
    // picture.
    int y0 = 0;
    if (c.slot > 0) {
        g.controls.push_back(ImageButton(W / 2 - 30, 0));
        y0 = 25;
    }
    g.innerHeight = LayOutComboRows(c, W, y0, measure(ItemFont), measuredTo, g);
}

// The width of the widest row label. A label under letters repeats its
// letter (A., AA., AAA.): of labels that differ only in how often their first
// character repeats, the one that repeats it most is the widest, as one more
// letter never makes a text narrower, so only that one is measured. A page of
// thousands of lettered rows thus measures a label or two a letter, where
// measuring every label would cost the square of the rows.
int WidestLabel(const std::vector<PageRow>& rows, const ui::TextMeasure& m)
{
    // By the label's first character (an ASCII one; any other stands for the
    // whole label) and what follows its run: the longest such label.
    std::map<std::pair<char, std::string_view>, std::string_view> longest;
    for (const PageRow& row : rows) {
        const std::string_view label = row.label;
        if (label.empty()) continue;
        const char first = label.front();
        // run is the length of the leading repeat. A first character outside ASCII gives 0, so the
        // key holds the whole label; a label of one repeated character gives an empty rest.
        const size_t run = static_cast<unsigned char>(first) < 0x80 ? label.find_first_not_of(first) : 0;
        const std::string_view rest = run == std::string_view::npos ? std::string_view{} : label.substr(run);
        // Example: A., AA. and B. give the keys (A, .) and (B, .); AA. is kept for the first key,
        // so only AA. and B. are measured.
        const auto [at, added] = longest.try_emplace({first, rest}, label);
        if (!added && label.size() > at->second.size()) at->second = label;
    }
    int widest = 0;
    for (const auto& [kind, label] : longest)
        widest = std::max(widest, MaxLineWidth(label, m));
    return widest;
}

void LayOutListWords(const PageContent& c, int W, const MeasureOf& measure, PageGeometry& g)
{
    const ui::TextMeasure& m = measure(ItemFont);
    const int h = m.lineHeight();
    int y0 = 0;
    if (c.slot > 0) {
        g.controls.push_back(ImageButton(W / 2 - 30, 0));
        y0 = 25;
    }
    std::string labels;
    for (size_t r = 0; r < c.rows.size(); ++r) {
        // Labels are joined by an empty line, so each row takes two line heights, and row r's top
        // is y0 + 2 * r * h.
        if (r > 0) labels += "\n\n";
        labels += c.rows[r].label;
    }
    // The fields start 5 pixels right of the widest label.
    const int labelWidth = WidestLabel(c.rows, m);
    const int labelHeight = LineCount(labels) * h;
    g.controls.push_back({.kind = ControlKind::Label,
                          .number = QuestionLabel,
                          .rect = {0, y0 + 3, labelWidth, labelHeight},
                          .text = app::Lit(labels),
                          .font = ItemFont});
    // Example: three rows with h = 15 and no picture give a label of 5 lines, 75 pixels, tops 0,
    // 30 and 60, and a bottom of 81.
    g.innerHeight = y0 + labelHeight + 6;
    // A field a row, beside its label; the fields are made as their rows
    // come near the view, like the rows of drop-down lists.
    if (c.rows.empty()) return;
    g.rowKind = ItemRowKind::Field;
    g.rowWidth = W;
    g.fieldX = labelWidth + 5;
    g.rowTops.reserve(c.rows.size() + 1);
    for (size_t r = 0; r < c.rows.size(); ++r)
        g.rowTops.push_back(y0 + 2 * static_cast<int>(r) * h);
    g.rowTops.push_back(g.innerHeight);
    // Every row has the same fixed height, so all rows count as measured, and MeasureItemRows
    // never moves them.
    g.rowMeasured.assign(c.rows.size(), 1);
    g.focus = ItemAnswerField(1);
}

// The blanks that stand for a field in the sentence's text: the fewest that
// are a field's step wide in the label's font, so that the field covers them
// and the text after it goes on right beside it, whatever the font's blank is
// worth. (A measure that gives a blank no width gets a blank a pixel.)
std::string FieldPlaceholder(const ui::TextMeasure& m)
{
    // Starts from ceil(BlankStep / blank) blanks and grows while the text is narrower than a
    // field's step, up to 136 blanks. It then drops blanks while one fewer still covers the step.
    // With 4-pixel blanks, 34 blanks are 136 wide and 33 only 132, so 34 stay.
    const int blank = std::max(1, m.width(" "));
    std::string spaces(static_cast<size_t>((BlankStep + blank - 1) / blank), ' ');
    while (m.width(spaces) < BlankStep && spaces.size() < static_cast<size_t>(BlankStep))
        spaces += ' ';
    while (spaces.size() > 1 && m.width(spaces.substr(1)) >= BlankStep)
        spaces.pop_back();
    return spaces;
}

void LayOutBlankFlow(const PageContent& c, int W, const MeasureOf& measure, PageGeometry& g)
{
    const ui::TextMeasure& m = measure(ItemFont);
    const int h = m.lineHeight();
    const std::string placeholder = FieldPlaceholder(m);
    const int placeholderWidth = m.width(placeholder);
    const std::string sentence = c.texts.empty() ? std::string{} : c.texts.front();
    const int blanks = BlankCount(sentence);
    // The sentence is cut at its blanks: piece 0 comes before the first blank, and piece i comes
    // after blank i.
    const std::string text = SentenceWithBlanks(sentence, "\n");
    const std::vector<std::string_view> pieces = SplitLines(text);
    const quiz::AnswerSnapshot shown = AnswerShown(c, {.blanks = blanks});
    const auto piece = [&pieces](int k) {
        return k < static_cast<int>(pieces.size()) ? std::string{pieces[static_cast<size_t>(k)]} : std::string{};
    };
    // A new line in the label is two breaks, since every text line is doubled, and the next field
    // then starts at the left edge.
    const auto newLine = [h](std::string& t, int& x, int& y) {
        x = 0;
        y += 2 * h;
        t += "\n\n";
    };
    // Wrapped text is added with doubled breaks. The pen then moves to the end of the text's last
    // line and down to the row that the breaks reach.
    const auto addText = [&](std::string& t, int& x, int& y, const std::string& text) {
        t += DoubledBreaks(Wrap(text, W - 10, m));
        x = m.width(LastLine(t));
        y = static_cast<int>(std::count(t.begin(), t.end(), '\n')) * h;
    };

    std::string t;
    int x = 0;
    int y = 0;
    if (!piece(0).empty()) addText(t, x, y, piece(0));
    std::vector<ControlLayout> fields;
    for (int i = 1; i <= blanks; ++i) {
        // A field that would pass the pane's right margin starts a new line.
        if (x + placeholderWidth > W - 10) newLine(t, x, y);
        t += placeholder;
        // Field i shows the i-th stored answer, or is empty when the page shows none.
        const std::string typed = shown.items.empty() ? std::string{} : shown.items[static_cast<size_t>(i - 1)].text;
        fields.push_back({.kind = ControlKind::TextField,
                          .number = ItemAnswerField(i),
                          .rect = {x, y, BlankField, h + 6},
                          .text = app::Lit(typed),
                          .flags = ui::FieldCenter,
                          .font = ItemFont});
        // The pen moves past the placeholder that lies under the field.
        x = m.width(LastLine(t));
        const std::string next = piece(i);
        if (!next.empty()) {
            // Text after a field goes to a new line when its whole piece would not fit on the
            // current line.
            if (x + m.width(next) > W - 10) newLine(t, x, y);
            addText(t, x, y, next);
        }
    }
    // y is the top of the last line, and one more line height gives the label's full height.
    y += h;
    g.controls.push_back({.kind = ControlKind::Label,
                          .number = QuestionLabel,
                          .rect = {0, 3, W - 10, y},
                          .text = app::Lit(t),
                          .font = ItemFont});
    // The fields follow the label in the control list.
    for (ControlLayout& field : fields)
        g.controls.push_back(std::move(field));
    if (c.slot > 0) {
        g.controls.push_back(ImageButton(W / 2 - 30, y + 5));
        // The picture button sits 5 pixels under the text and is 20 high, plus a 6-pixel margin: y
        // + 31. Without it, only the 6-pixel margin is added.
        g.innerHeight = y + 31;
    } else {
        g.innerHeight = y + 6;
    }
    g.focus = ItemAnswerField(1);
}

void LayOutEssay(const PageContent& c, int W, int H, PageGeometry& g)
{
    // The editor fills the pane except for 103 pixels at the bottom, and shows the stored essay.
    g.controls.push_back({.kind = ControlKind::Editor,
                          .number = EssayEditor,
                          .rect = {0, 0, W - 10, H - 103},
                          .text = app::Lit(AnswerShown(c).essay),
                          .font = ItemFont});
    // The picture button takes 25 pixels under the editor.
    if (c.slot > 0) {
        g.controls.push_back(ImageButton(W / 2 - 30, H - 98));
        g.innerHeight = H - 78;
    } else {
        g.innerHeight = H - 103;
    }
    g.focus = EssayEditor;
}

}  // namespace

PageGeometry LayOutPage(const PageContent& content, int width, int height, const MeasureOf& measure, int measuredTo)
{
    PageGeometry g;
    // Card, Empty and Sections pages get no controls here; a card's side has LayOutCard.
    switch (content.layout) {
    case quiz::PageLayout::Matching: LayOutMatching(content, width, measure, measuredTo, g); break;
    case quiz::PageLayout::ListOrder: LayOutListOrder(content, width, measure, measuredTo, g); break;
    case quiz::PageLayout::ListWords: LayOutListWords(content, width, measure, g); break;
    case quiz::PageLayout::BlankFlow: LayOutBlankFlow(content, width, measure, g); break;
    case quiz::PageLayout::Essay: LayOutEssay(content, width, height, g); break;
    case quiz::PageLayout::Card:
    case quiz::PageLayout::Empty:
    case quiz::PageLayout::Sections: break;
    case quiz::PageLayout::ChoiceList:
    case quiz::PageLayout::Equals:
    case quiz::PageLayout::TrueFalse:
    case quiz::PageLayout::QuestionAnswer:
    case quiz::PageLayout::KnowDefinition:
    case quiz::PageLayout::KnowTerm: LayOutStack(content, width, measure, g); break;
    }
    return g;
}

std::array<ControlLayout, 2> ItemRowControls(const PageContent& content, const PageGeometry& g, int i, int chosen,
                                             const ui::TextMeasure& m)
{
    // Row i counts from 1. Its height runs to the next row's top less the 5-pixel gap, and the
    // label beside the drop-down list gets the row's wrapped text.
    const auto r = static_cast<size_t>(i - 1);
    const int top = g.rowTops[r];
    const int height = g.rowTops[r + 1] - top - 5;
    return {ControlLayout{.kind = ControlKind::Combo,
                          .number = ItemChoiceCombo(i),
                          .rect = {0, top, ComboWidth, 20},
                          .state = chosen},
            ControlLayout{.kind = ControlKind::Label,
                          .number = ItemTextLabel(i),
                          .rect = {RowTextX, top, g.rowWidth - 65, height},
                          .text = app::Lit(RowText(content.rows[r], g.rowWidth, m)),
                          .font = ItemFont}};
}

bool MeasureItemRows(const PageContent& content, PageGeometry& g, ui::RowSpan rows, const ui::TextMeasure& measure)
{
    std::vector<int>& tops = g.rowTops;
    // Only rows that have a flag, a content row and a bottom entry are looked at. rows.first and
    // rows.last count from 1 and are inclusive.
    const size_t count = std::min({g.rowMeasured.size(), content.rows.size(), tops.empty() ? 0 : tops.size() - 1});
    const size_t first = static_cast<size_t>(std::max(rows.first, 1)) - 1;
    const size_t end = std::min(static_cast<size_t>(std::max(rows.last, 0)), count);  // after the last row
    bool changed = false;
    int shift = 0;  // how far the rows after the one looked at move
    // Each newly measured row sets shift to how far its new bottom lies from the next row's old
    // top. Its own top already carries the earlier shift, so shift is the total. Past the span,
    // the loop goes on moving every later top, the bottom entry too, while shift is not 0.
    for (size_t r = first; r < tops.size() && (r < end || shift != 0); ++r) {
        const int next = r + 1 < tops.size() ? tops[r + 1] : 0;
        tops[r] += shift;
        if (r >= end || g.rowMeasured[r] != 0) continue;
        g.rowMeasured[r] = 1;
        // Example: tops 0, 40, 80, 120 and rows 2 to 3 of three. Row 2 measures 55 instead of 40,
        // so shift = 40 + 55 - 80 = 15. Row 3 gets top 95; if it measures 40, shift stays 95 + 40
        // - 120 = 15, and the bottom becomes 135.
        shift = tops[r] + MeasuredRowHeight(content.rows[r], g.rowWidth, measure) - next;
        changed = changed || shift != 0;
    }
    // True when any top moved.
    return changed;
}

ControlLayout ItemFieldControl(const PageGeometry& g, int i, const std::string& text, const ui::TextMeasure& m)
{
    // The field runs from fieldX to 10 pixels before the right edge, at its row's top, one line
    // plus 6 pixels high.
    return {.kind = ControlKind::TextField,
            .number = ItemAnswerField(i),
            .rect = {g.fieldX, g.rowTops[static_cast<size_t>(i - 1)], g.rowWidth - g.fieldX - 10, m.lineHeight() + 6},
            .text = app::Lit(text),
            .font = ItemFont};
}

ui::RowSpan ItemRowsIn(const PageGeometry& g, int top, int height)
{
    const auto& tops = g.rowTops;
    // Fewer than two tops means there are no rows, and a height of 0 or less means there is no
    // view.
    if (tops.size() < 2 || height <= 0) return {};
    // Row i covers the pane from its top to the next row's top.
    const auto first = std::upper_bound(tops.begin() + 1, tops.end(), top) - tops.begin();
    // last is the number of rows whose top lies above the view's bottom. Example: tops 0, 30, 60,
    // 81 with top 35 and height 20 give rows 2 to 2, the row from 30 to 60.
    const auto last = std::lower_bound(tops.begin(), tops.end() - 1, top + height) - tops.begin();
    return {static_cast<int>(first), static_cast<int>(last)};
}

CardGeometry LayOutCard(const std::string& side, int labelWidth, int width, const ui::TextMeasure& measure)
{
    CardGeometry g;
    // A side is wrapped to width - 10 only when it is wider than the label; otherwise it keeps its
    // own line breaks.
    g.text = measure.width(side) > labelWidth ? WrapText(side, width - 10, measure) : side;
    g.height = LineCount(g.text) * measure.lineHeight();
    return g;
}

}  // namespace studying
