// Where the controls of a page go, measured with one pixel per character and
// lines 10 pixels high.
#include "studying/page_geometry.h"
#include "../quiz/quiz_fixtures.h"
#include "quiz/positions.h"
#include "studying/page_content.h"
#include "studying/study_numbers.h"
#include "text/text_layout.h"
#include "ui/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using namespace studying;
using quiz::PageLayout;

// Every test that passes Fixed or Measure uses this measure. Because each character is one pixel
// wide, an expected width is a character count: "What?" is 5 wide, and 136 blanks are 136 wide.
const ui::FixedWidthMeasure Measure(1, 10);
// The callback ignores its int argument and returns the same fixed-width measure for any value.
// Every kind of text on the page is therefore measured alike.
const MeasureOf Fixed = [](int) -> const ui::TextMeasure& { return Measure; };

// This is a linear search over the laid-out controls that returns the first control with the given
// number. It returns nullptr when none matches, which the tests use to check that a control was
// not made at all.
const app::ControlLayout* Find(const PageGeometry& g, int number)
{
    for (const app::ControlLayout& c : g.controls)
        if (c.number == number) return &c;
    return nullptr;
}

// An absent control yields the impossible rect {-1, -1, -1, -1}. The EXPECT_EQ that uses it then
// fails with a readable value instead of dereferencing null.
app::Rect RectOf(const PageGeometry& g, int number)
{
    const app::ControlLayout* c = Find(g, number);
    return c == nullptr ? app::Rect{-1, -1, -1, -1} : c->rect;
}

// Each case is one stacked layout, the texts it is given, and the expected top of each control. It
// also holds two heights, before and after a picture is added.
struct StackCase {
    const char* name;
    PageLayout layout;
    std::vector<std::string> texts;
    std::vector<std::pair<int, int>> tops;  // control, y
    int imageY;                             // the image button's y with a picture
    // This is the pane's innerHeight with no picture: the bottom of the last control plus a
    // 5-pixel gap. For multiple choice, the list of two choices is 2 * 17 + 25 = 59 high from y
    // 15, so it ends at 74, and 74 + 5 = 79.
    int heightWithout;
};

// Tops step by 15, a 10-pixel line plus a 5-pixel gap. In every case imageY equals heightWithout,
// so the image button goes where the stack ended. Adding it raises innerHeight by 25, its 20-pixel
// height plus the gap.
TEST(StackedPages, EachStackedTypeStacksItsControlsFiveApartWithAndWithoutAPicture)
{
    const std::vector<StackCase> cases = {
            {"multiple choice",
             PageLayout::ChoiceList,
             {"What?", ""},
             {{QuestionLabel, 0}, {AnswerChoiceList, 15}},
             79,
             79},
            {"equals",
             PageLayout::Equals,
             {"e1", "2+2", "=", "e2", ""},
             {{PromptCaptionLabel, 0},
              {PromptLabel, 15},
              {PromptEqualsLabel, 30},
              {AnswerCaptionLabel, 45},
              {AnswerField, 60}},
             81,
             81},
            {"true/false",
             PageLayout::TrueFalse,
             {"Sky is blue", ""},
             {{QuestionLabel, 0}, {TrueOption, 15}, {FalseOption, 30}},
             45,
             45},
            {"question - answer",
             PageLayout::QuestionAnswer,
             {"Why?", ""},
             {{QuestionLabel, 0}, {AnswerField, 15}},
             36,
             36},
            {"know definition",
             PageLayout::KnowDefinition,
             {"Term", "a word", "Definition", ""},
             {{PromptCaptionLabel, 0}, {PromptLabel, 15}, {AnswerCaptionLabel, 30}, {AnswerField, 45}},
             66,
             66},
            {"know term",
             PageLayout::KnowTerm,
             {"Definition", "a meaning", "Term", ""},
             {{PromptCaptionLabel, 0}, {PromptLabel, 15}, {AnswerCaptionLabel, 30}, {AnswerField, 45}},
             66,
             66},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.name);
        PageContent content;
        content.layout = c.layout;
        content.texts = c.texts;
        // Every case is given the same two choices. Only the choice list uses them here, which is
        // why its height counts two rows.
        content.choices = {"a", "bbb"};
        const PageGeometry without = LayOutPage(content, 500, 300, Fixed);
        for (const auto& [control, y] : c.tops)
            EXPECT_EQ(RectOf(without, control).y, y) << control;
        // With no slot set there is no picture, so no image button is laid out.
        EXPECT_EQ(Find(without, ShowImageButton), nullptr);
        EXPECT_EQ(without.innerHeight, c.heightWithout);

        // Setting a slot gives the page a picture. The button is 50 wide and centred in the
        // 500-pixel pane, 5 pixels to the left: 250 - 25 - 5 = 220.
        content.slot = 4;
        const PageGeometry with = LayOutPage(content, 500, 300, Fixed);
        EXPECT_EQ(RectOf(with, ShowImageButton), (app::Rect{220, c.imageY, 50, 20}));
        EXPECT_EQ(with.innerHeight, c.heightWithout + 25);
    }
}

// The widest choice is 12 characters, so the list is 12 + 45 = 57 wide. Its height is three rows
// of 17 plus the 25-pixel header, 76 in all.
TEST(StackedPages, AChoiceListIsAsWideAsItsWidestChoiceAndSeventeenPixelsARow)
{
    PageContent content;
    content.layout = PageLayout::ChoiceList;
    content.place.kind = quiz::QuestionKind::MultipleChoice;
    content.texts = {"Pick two of them", ""};
    content.choices = {"a", "bbbbbbbbbbbb", "cc"};
    // The stored answer of a multiple-choice question is read from the text "5". It marks rows
    // only while showStored is on.
    content.stored = quiz::ReadStoredAnswer(quiz::QuestionKind::MultipleChoice, "5");
    content.showStored = true;
    const PageGeometry g = LayOutPage(content, 400, 300, Fixed);
    // 12 + 45 wide, centred about 200 and 5 to the left; 3 rows of 17 and the header.
    EXPECT_EQ(RectOf(g, AnswerChoiceList), (app::Rect{200 - 57 / 2 - 5, 15, 57, 3 * 17 + 25}));
    EXPECT_EQ(g.listColumnWidth, 53);
    EXPECT_EQ(g.checkedRows, (std::vector<int>{0, 2}));  // mask 5: choices 1 and 3
    content.showStored = false;
    // With showStored off, the same stored mask checks no row.
    EXPECT_TRUE(LayOutPage(content, 400, 300, Fixed).checkedRows.empty());
}

// Each word fits the 5 text pixels alone, but "aaaa bbbb" at 9 pixels does not. The text therefore
// breaks at both spaces into three lines, 30 high. The answer field moves down to 30 + 5 = 35.
TEST(StackedPages, ATextWiderThanThePaneIsWrappedAndTheStackMovesDown)
{
    PageContent content;
    content.layout = PageLayout::QuestionAnswer;
    content.texts = {"aaaa bbbb cccc", ""};
    const PageGeometry g = LayOutPage(content, 15, 300, Fixed);  // 5 pixels for the text
    EXPECT_EQ(Find(g, QuestionLabel)->text.Resolve(), "aaaa\nbbbb\ncccc");
    EXPECT_EQ(RectOf(g, QuestionLabel).height, 30);
    EXPECT_EQ(RectOf(g, AnswerField).y, 35);
}

// Only "1" checks True and only "0" checks False. Any other stored text, such as "2", or an empty
// one leaves both options unchecked.
TEST(StackedPages, TrueFalseShowsAStoredAnswerOnlyWhenItIsOneOrZero)
{
    PageContent content;
    content.layout = PageLayout::TrueFalse;
    content.place.kind = quiz::QuestionKind::TrueFalse;
    content.texts = {"Statement", ""};
    content.showStored = true;
    for (const auto& [stored, trueState, falseState] :
         std::vector<std::tuple<std::string, int, int>>{{"1", 1, 0}, {"0", 0, 1}, {"2", 0, 0}, {"", 0, 0}}) {
        content.stored = quiz::ReadStoredAnswer(quiz::QuestionKind::TrueFalse, stored);
        const PageGeometry g = LayOutPage(content, 500, 300, Fixed);
        EXPECT_EQ(Find(g, TrueOption)->state, trueState) << stored;
        EXPECT_EQ(Find(g, FalseOption)->state, falseState) << stored;
    }
}

// This builds a matching page of letter-named choices "A. c", "B. c" and so on, with entries "1",
// "2" and so on. Each row holds the text "item". The letter arithmetic stays within 'A' to 'Z'
// only for up to 26 choices.
PageContent MatchingPage(int choices, int rows)
{
    PageContent content;
    content.layout = PageLayout::Matching;
    for (int k = 1; k <= choices; ++k)
        content.choices.push_back(std::string(1, static_cast<char>('A' + k - 1)) + ". c");
    for (int k = 1; k <= rows; ++k)
        content.entries.push_back(std::to_string(k));
    for (int i = 1; i <= rows; ++i)
        content.rows.push_back({i, "item", "", {}});
    return content;
}

// One choice takes the whole 490-pixel width. Two take 242 each with a 5-pixel gap. Three or more
// take three columns of 160, 5 apart. With four choices, "D. c" wraps under "A. c", so the first
// column is 20 high.
TEST(MatchingPages, ChoicesGoIntoOneTwoOrThreeColumns)
{
    struct Case {
        int choices;
        std::vector<app::Rect> columns;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
            {1, {{0, 0, 490, 10}}, {"A. c"}},
            {2, {{0, 0, 242, 10}, {247, 0, 242, 10}}, {"A. c", "B. c"}},
            {4, {{0, 0, 160, 20}, {165, 0, 160, 10}, {330, 0, 160, 10}}, {"A. c\nD. c", "B. c", "C. c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choices);
        const PageGeometry g = LayOutPage(MatchingPage(c.choices, 2), 500, 300, Fixed);
        // The column labels are numbered one after another from MatchColumn1Label. Labels beyond
        // the case's column count must be absent.
        for (size_t col = 0; col < 3; ++col) {
            const app::ControlLayout* label = Find(g, MatchColumn1Label + static_cast<int>(col));
            if (col >= c.columns.size()) {
                EXPECT_EQ(label, nullptr);
                continue;
            }
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->rect, c.columns[col]);
            EXPECT_EQ(label->text.Resolve(), c.texts[col]);
        }
        // The rows start 5 below the tallest column, one combo and one text per row.
        const int y0 = c.columns.front().height + 5;
        // The row tops have one more entry than there are rows; the last entry is where the last
        // row ends. Each row here is 15 apart: the 10-pixel text plus the 5-pixel gap.
        EXPECT_EQ(g.rowTops, (std::vector<int>{y0, y0 + 15, y0 + 30}));
        const auto first = ItemRowControls(MatchingPage(c.choices, 2), g, 1, -1, Measure);
        EXPECT_EQ(first[0].number, ItemChoiceCombo(1));
        // The combo of each row is 50 wide at the left edge. Its text starts 5 to the right, at
        // 55, and fills the rest of the 490-pixel width: 490 - 55 = 435.
        EXPECT_EQ(first[0].rect, (app::Rect{0, y0, 50, 20}));
        EXPECT_EQ(first[1].number, ItemTextLabel(1));
        EXPECT_EQ(first[1].rect, (app::Rect{55, y0, 435, 10}));
        EXPECT_EQ(g.innerHeight, y0 + 30);
        EXPECT_EQ(Find(g, ItemChoiceCombo(1)), nullptr);  // rows are made only near the view
    }
}

// This builds a one-question matching study straight from a table, with 27 choice texts under
// numbering style 0. The 27th label should run past "Z" to the two-letter "AA".
TEST(MatchingPages, TheTwentySeventhChoiceUnderLettersIsAA)
{
    TextTable table(3, ColumnsForItems(27));
    table.SetText(StudyHeader::row, StudyHeader::studyType, "Matching");
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, 1);
    table.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, 27);
    table.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 0);
    for (int k = 1; k <= 27; ++k)
        table.SetText(ItemRow::row, FieldIndex(k, ItemRow::matchChoiceText), "m");
    const quiz::RunPositions run(table, quiz::QuestionOrder{0, 1});
    const PageContent page = ReadPage(run, 1, false);
    ASSERT_EQ(page.choices.size(), 27u);
    EXPECT_EQ(page.choices[26], "AA. m");
    EXPECT_EQ(page.entries[26], "AA.");
}

PageContent BlankPage(const std::string& sentence)
{
    PageContent content;
    content.layout = PageLayout::BlankFlow;
    content.texts = {sentence};
    return content;
}

TEST(BlankPages, APaneNarrowerThanOneFieldStartsEveryBlankOnANewLine)
{
    const PageGeometry g = LayOutPage(BlankPage(R"(I /[\"am"/]\ here /[\"now"/]\.)"), 100, 300, Fixed);
    EXPECT_EQ(RectOf(g, ItemAnswerField(1)), (app::Rect{0, 20, 132, 16}));
    EXPECT_EQ(RectOf(g, ItemAnswerField(2)), (app::Rect{0, 60, 132, 16}));
    EXPECT_EQ(Find(g, ItemAnswerField(3)), nullptr);
    const std::string spaces(136, ' ');  // a field's step at a pixel a blank
    EXPECT_EQ(Find(g, QuestionLabel)->text.Resolve(), "I \n\n" + spaces + "\n\n here \n\n" + spaces + "\n\n.");
    // The label has nine lines of 10 pixels, so it is 90 high. innerHeight is that height plus 6,
    // which gives 96.
    EXPECT_EQ(RectOf(g, QuestionLabel).height, 90);
    EXPECT_EQ(g.innerHeight, 96);
}

TEST(BlankPages, TwoBlanksWithOneAnswerAreBothFieldsAndASentenceWithoutBlanksHasOne)
{
    const std::string spaces(136, ' ');
    // Two blanks with the same answer still make two fields. The first stands after "a ", at x 2.
    // The second stands after the first field's 136 blanks and " b ": 2 + 136 + 3 = 141.
    const PageGeometry same = LayOutPage(BlankPage(R"(a /[\"x"/]\ b /[\"x"/]\ c)"), 1000, 300, Fixed);
    EXPECT_EQ(Find(same, QuestionLabel)->text.Resolve(), "a " + spaces + " b " + spaces + " c");
    EXPECT_EQ(RectOf(same, ItemAnswerField(1)).x, 2);
    EXPECT_EQ(RectOf(same, ItemAnswerField(2)).x, 141);

    // A sentence without blanks still gets one field, placed after its text. "Hello" is 5 pixels
    // wide, so the field is at x 5.
    PageContent none = BlankPage("Hello");
    none.slot = 1;
    const PageGeometry one = LayOutPage(none, 1000, 300, Fixed);
    EXPECT_EQ(Find(one, QuestionLabel)->text.Resolve(), "Hello" + spaces);
    EXPECT_EQ(RectOf(one, ItemAnswerField(1)).x, 5);
    EXPECT_EQ(Find(one, ItemAnswerField(2)), nullptr);
    // In the 1000-pixel pane the image button is centred 5 to the left: 500 - 25 - 5 = 470.
    EXPECT_EQ(RectOf(one, ShowImageButton), (app::Rect{470, 15, 50, 20}));
    EXPECT_EQ(one.innerHeight, 41);
}

// A font whose blank is `blank` pixels wide and every other character 7, the
// lines 10 high: a field's step of 136 pixels is not 34 blanks in it.
class BlankWidthMeasure : public ui::TextMeasure {
public:
    // The blank width comes from the constructor; every other character is 7 pixels wide.
    explicit BlankWidthMeasure(int blank) : blank_(blank) {}
    int width(const std::string& text) const override
    {
        int w = 0;
        // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and add nothing. A letter of
        // several bytes therefore counts once, at 7 pixels.
        for (const unsigned char c : text)
            if ((c & 0xC0) != 0x80) w += c == ' ' ? blank_ : 7;
        return w;
    }
    int lineHeight() const override { return 10; }

private:
    int blank_;
};

// Each case's placeholder is the smallest number of blanks that covers 136 pixels. With 6-pixel
// blanks, 22 give 132 and 23 give 138. With 3 pixels it is 46 (138), with 4 it is exactly 34, and
// with 5 it is 28 (140).
TEST(BlankPages, AFieldStandsOnBlanksAsWideAsItsStepAndTheTextGoesOnRightAfterIt)
{
    struct Case {
        int blank;
        int placeholder;  // blanks standing for a field: the fewest at least 136 pixels wide
    };
    for (const Case c : {Case{6, 23}, Case{3, 46}, Case{4, 34}, Case{5, 28}}) {
        const BlankWidthMeasure m(c.blank);
        const MeasureOf measure = [&m](int) -> const ui::TextMeasure& { return m; };
        const std::string spaces(static_cast<size_t>(c.placeholder), ' ');
        const PageGeometry g = LayOutPage(BlankPage(R"(ab /[\"x"/]\/[\"y"/]\ cd)"), 1000, 300, measure);
        EXPECT_EQ(Find(g, QuestionLabel)->text.Resolve(), "ab " + spaces + spaces + " cd") << c.blank;
        // "ab" is 2 * 7 = 14 pixels, and the blank after it adds its own width.
        const int start = 14 + c.blank;  // "ab "
        EXPECT_EQ(RectOf(g, ItemAnswerField(1)), (app::Rect{start, 0, 132, 16})) << c.blank;
        // The second field stands where the first one's blanks end.
        EXPECT_EQ(RectOf(g, ItemAnswerField(2)).x, start + c.placeholder * c.blank) << c.blank;
    }
}

// The sentence in the study window's opening size, in fonts whose blank is
// wider and narrower than 136 / 34 pixels: no line runs out of the pane, and
// every field covers blanks of the label only, from where the text before it ends.
TEST(BlankPages, ASentenceWithBlanksLiesWholeInsideThePaneInAnyFont)
{
    // The sentence has three blanks and is long enough to wrap in both pane widths.
    const std::string sentence = R"(In /[\"1492"/]\ Columbus sailed from /[\"Spain"/]\ across the wide )"
                                 R"(/[\"Atlantic"/]\ ocean to reach a new world.)";
    for (const int blank : {3, 4, 6, 9}) {
        for (const int W : {500, 300}) {
            const BlankWidthMeasure m(blank);
            const MeasureOf measure = [&m](int) -> const ui::TextMeasure& { return m; };
            const PageGeometry g = LayOutPage(BlankPage(sentence), W, 300, measure);
            const std::string text = Find(g, QuestionLabel)->text.Resolve();
            std::vector<std::string> lines;
            // This splits the label's text at each newline, keeping empty lines, so that line k
            // spans y 10k to 10k + 10.
            for (size_t start = 0;;) {
                const size_t end = text.find('\n', start);
                lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
                if (end == std::string::npos) break;
                start = end + 1;
            }
            for (const std::string& line : lines)
                EXPECT_LE(m.width(line), W - 10) << "blank " << blank << ", width " << W << ": " << line;
            // The sentence's last words must still be in the label, so nothing was dropped at the
            // end.
            EXPECT_NE(text.find("world."), std::string::npos);
            for (int i = 1; i <= 3; ++i) {
                const app::Rect field = RectOf(g, ItemAnswerField(i));
                ASSERT_GE(field.x, 0) << i;
                // The lines are 10 high, so the field's top divided by 10 gives the line it stands
                // on.
                const std::string& line = lines[static_cast<size_t>(field.y / 10)];
                size_t at = 0;
                // This finds the first prefix of the line whose measured width reaches the field's
                // x. The check after it then requires that width to equal x exactly.
                while (at < line.size() && m.width(line.substr(0, at)) < field.x)
                    ++at;
                ASSERT_EQ(m.width(line.substr(0, at)), field.x) << "field " << i << " is not where a character ends";
                size_t past = at;
                // This walks on until the prefix reaches the field's right edge. Every character
                // passed must be a blank, and those blanks must reach at least to the field's end.
                while (past < line.size() && m.width(line.substr(0, past)) < field.x + field.width)
                    ++past;
                EXPECT_EQ(line.substr(at, past - at), std::string(past - at, ' ')) << "field " << i << " covers text";
                EXPECT_GE(m.width(line.substr(0, past)), field.x + field.width) << "field " << i;
            }
            // innerHeight is the label's lines at 10 pixels each plus 6, as in the narrow-pane
            // test above.
            EXPECT_EQ(g.innerHeight, static_cast<int>(lines.size()) * 10 + 6);
        }
    }
}

// The order {0, 3, 1, 2} shows items 3, 1, 2, and numbering style 1 labels them with numbers. The
// label column holds "3.", "", "1.", "", "2.", which is five lines (50 high) and 2 wide.
TEST(ListPages, AShuffledListOfWordsLabelsItsFieldsWithTheItemsOwnNumbers)
{
    TextTable table(3, ColumnsForItems(3));
    table.SetText(StudyHeader::row, StudyHeader::studyType, "List - Words");
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, 3);
    table.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 1);
    table.SetText(ItemRow::row, FieldIndex(1, ItemRow::givenAnswer), "one");
    const quiz::RunPositions run(table, quiz::QuestionOrder{0, 3, 1, 2});
    PageContent page = ReadPage(run, 2, false, quiz_test::Saved(run));
    const PageGeometry g = LayOutPage(page, 500, 300, Fixed);
    EXPECT_EQ(Find(g, QuestionLabel)->text.Resolve(), "3.\n\n1.\n\n2.");
    EXPECT_EQ(RectOf(g, QuestionLabel), (app::Rect{0, 3, 2, 50}));
    const std::vector<std::string> typed = TypedTextsShown(page);
    EXPECT_EQ(typed, (std::vector<std::string>{"", "one", ""}));  // item 1 stands second
    // The fields start 5 past the 2-pixel labels, at 7, and span 490 - 7 = 483. Rows are 20 apart,
    // so the field of the second shown row is at y 20.
    EXPECT_EQ(ItemFieldControl(g, 2, typed[1], Measure).rect, (app::Rect{7, 20, 483, 16}));
    EXPECT_EQ(ItemFieldControl(g, 2, typed[1], Measure).text.Resolve(), "one");
    EXPECT_EQ(ItemFieldControl(g, 3, typed[2], Measure).rect, (app::Rect{7, 40, 483, 16}));
    EXPECT_EQ(Find(g, ItemAnswerField(2)), nullptr);  // made as its row comes into view
    EXPECT_EQ(g.innerHeight, 56);
    // The row tops are 20 apart, and the last entry, 56, is the last row's top plus the 16-pixel
    // field.
    EXPECT_EQ(g.rowTops, (std::vector<int>{0, 20, 40, 56}));
}

// Characters of different widths: "W" wide, "I" and "1" narrow, so that a
// shorter label of a wide letter can be wider than a longer one.
class UnevenMeasure : public ui::TextMeasure {
public:
    int width(const std::string& text) const override
    {
        int w = 0;
        for (const char c : text)
            w += c == 'W' ? 11 : c == 'I' || c == '1' ? 3 : c == '.' ? 2 : c >= '0' && c <= '9' ? 6 : 8;
        return w;
    }
    int lineHeight() const override { return 10; }
};

TEST(ListPages, TheLabelsOfAListOfWordsAreAsWideAsTheWidestOfThem)
{
    const UnevenMeasure uneven;
    const MeasureOf measures = [&uneven](int) -> const ui::TextMeasure& { return uneven; };
    struct Case {
        const char* name;
        int style;
        std::vector<int> items;  // the label of each row, in order
    };
    std::vector<int> thousand(1000);
    std::iota(thousand.begin(), thousand.end(), 1);
    // The same labels reversed. The widest label must be found wherever it stands in the list.
    std::vector<int> backwards(thousand.rbegin(), thousand.rend());
    const std::vector<Case> cases = {
            {"a thousand letters, the widest of them W repeated", 0, thousand},
            {"the same backwards", 0, backwards},
            {"a few letters", 0, {3, 1, 2, 23, 9}},
            {"one label", 0, {9}},
            {"a thousand numbers", 1, thousand},
            {"numbers of narrow ones", 1, {111, 99, 1111, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PageContent page;
        page.layout = PageLayout::ListWords;
        std::string labels;
        for (const int item : c.items) {
            page.rows.push_back({item, "", quiz::PositionLabel(item, c.style), {}});
            // The labels are joined with empty lines between them, as the label control stacks
            // them. MaxLineWidth can then give the expected width independently of the layout.
            labels += (labels.empty() ? "" : "\n\n") + page.rows.back().label;
        }
        const PageGeometry g = LayOutPage(page, 500, 300, measures);
        EXPECT_EQ(RectOf(g, QuestionLabel).width, MaxLineWidth(labels, uneven));
        // The fields start 5 pixels past the widest label.
        EXPECT_EQ(g.fieldX, MaxLineWidth(labels, uneven) + 5);
    }
}

TEST(ListPages, AnOrderPageOffersEveryPlaceAndShowsStoredPlaces)
{
    TextTable table(3, ColumnsForItems(3));
    table.SetText(StudyHeader::row, StudyHeader::studyType, "List - Order");
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, 3);
    // Item 2 stores place 0 and item 3 stores "-1", while item 1 has no stored text. The existing
    // comment below gives what each row then shows.
    table.SetText(ItemRow::row, FieldIndex(2, ItemRow::givenAnswer), "0");
    table.SetText(ItemRow::row, FieldIndex(3, ItemRow::givenAnswer), "-1");
    const quiz::RunPositions run(table, quiz::QuestionOrder{0, 1, 2, 3});
    const PageContent page = ReadPage(run, 3, false, quiz_test::Saved(run));
    EXPECT_EQ(page.entries, (std::vector<std::string>{"A.", "B.", "C."}));
    // Never stored, the first place, none.
    EXPECT_EQ(ChosenEntriesShown(page), (std::vector<int>{-1, 0, -1}));
    const PageGeometry g = LayOutPage(page, 500, 300, Fixed);
    EXPECT_EQ(ItemRowControls(page, g, 2, 0, Measure)[0].state, 0);
    // Keyboard focus starts on the first row's combo.
    EXPECT_EQ(g.focus, ItemChoiceCombo(1));
    // Answers are shown only where the page shows them, and only as entries it has.
    PageContent hidden = ReadPage(run, 1, false);
    EXPECT_EQ(ChosenEntriesShown(hidden), (std::vector<int>{-1, -1, -1}));
    // "3" is no index among the three entries, so item 1 still shows none. Only item 2's stored 0
    // is shown.
    table.SetText(ItemRow::row, FieldIndex(1, ItemRow::givenAnswer), "3");
    EXPECT_EQ(ChosenEntriesShown(ReadPage(run, 1, false, quiz_test::Saved(run))), (std::vector<int>{-1, 0, -1}));
}

// Rows as high as their texts, the gap below each counted with it: which rows
// a part of the pane touches.
TEST(ListPages, TheRowsInAPartOfThePaneAreFoundByTheirTops)
{
    PageContent page;
    page.layout = PageLayout::ListOrder;
    page.entries = {"1.", "2.", "3.", "4."};
    for (const char* text : {"one", "two\nlines", "three", "four"})
        page.rows.push_back({1, text, "", {}});
    // Each row is its text's lines times 10 plus a 5-pixel gap. "one" takes 15 and "two\nlines"
    // takes 25, which gives the tops 0, 15, 40, 55 and the end at 70.
    const PageGeometry g = LayOutPage(page, 500, 300, Fixed);
    ASSERT_EQ(g.rowTops, (std::vector<int>{0, 15, 40, 55, 70}));
    EXPECT_EQ(ItemRowControls(page, g, 2, -1, Measure)[1].rect, (app::Rect{55, 15, 435, 20}));
    EXPECT_EQ(ItemRowControls(page, g, 2, -1, Measure)[1].text.Resolve(), "two\nlines");
    struct Case {
        int top;
        int height;
        ui::RowSpan rows;
    };
    // A row counts when the part of the pane overlaps it. For example, 14 to 16 touches rows 1 and
    // 2, while 15 to 40 touches row 2 alone. A part that lies wholly above 0 or starts at or past
    // 70, and a zero-height part, hold no row.
    for (const Case& c : std::vector<Case>{{0, 1, {1, 1}},
                                           {14, 2, {1, 2}},
                                           {15, 25, {2, 2}},
                                           {-100, 1000, {1, 4}},
                                           {-100, 100, {1, 0}},
                                           {69, 50, {4, 4}},
                                           {70, 50, {5, 4}},
                                           {20, 0, {1, 0}}}) {
        SCOPED_TRACE(std::to_string(c.top) + " " + std::to_string(c.height));
        const ui::RowSpan rows = ItemRowsIn(g, c.top, c.height);
        // The spans are compared by which indices they hold, from 0 to 5. Empty spans with
        // different numbers therefore count as equal.
        for (int i = 0; i <= 5; ++i)
            EXPECT_EQ(rows.Holds(i), c.rows.Holds(i)) << i;
    }
    EXPECT_FALSE(ItemRowsIn(PageGeometry{}, 0, 100).Holds(1));  // a page without rows
}

// A list-order page whose rows hold every kind of text: short, several
// paragraphs, many words, one word wider than the row, empty, and letters of
// more than one byte.
PageContent MixedRowsPage()
{
    PageContent page;
    page.layout = PageLayout::ListOrder;
    std::string words;  // six words of a line each, though as long as four lines
    for (int w = 0; w < 6; ++w)
        words += "eighteen-character ";
    const std::vector<std::string> texts = {"short",
                                            "two\nlines",
                                            std::string(100, 'x'),
                                            words,
                                            "",
                                            "\n\n",
                                            "æøå ÆØÅ æøå ÆØÅ æøå ÆØÅ æøå ÆØÅ æøå",
                                            "a b\nc d e f g",
                                            "tiny"};
    for (int k = 0; k < 40; ++k) {
        // The 40 rows cycle through the nine texts, so each text appears several times and at
        // different depths.
        page.rows.push_back({k + 1, texts[static_cast<size_t>(k) % texts.size()], "", {}});
        page.entries.push_back(std::to_string(k + 1) + ".");
    }
    return page;
}

// The height of row i (from 1) with the gap below it.
int RowHeight(const PageGeometry& g, int i)
{
    // rowTops has one more entry than there are rows, so row i runs from entry i - 1 to entry i.
    return g.rowTops[static_cast<size_t>(i)] - g.rowTops[static_cast<size_t>(i - 1)];
}

TEST(ListPages, RowsPlacedByAnEstimateTakeTheirMeasuredPlacesWhenMeasured)
{
    const PageContent page = MixedRowsPage();
    const int n = static_cast<int>(page.rows.size());
    // Without the fifth argument every row is measured, as the assert checks. This layout is the
    // reference the partial layouts must reach.
    const PageGeometry whole = LayOutPage(page, 100, 300, Fixed);  // 35 pixels for the texts
    ASSERT_EQ(whole.rowMeasured, std::vector<char>(static_cast<size_t>(n), 1));
    struct Case {
        const char* name;
        int measuredTo;
        std::vector<ui::RowSpan> spans;  // measured in this order, then every row
    };
    const std::vector<Case> cases = {
            {"down the page", 0, {{1, 5}, {6, 12}, {13, 30}}},
            {"the last rows first", 0, {{n - 2, n}, {1, 2}, {20, 25}}},
            {"overlapping spans below measured rows", 60, {{10, 14}, {8, 11}, {14, 14}}},
            {"spans reaching past the page", 0, {{n - 1, n + 5}, {-3, 2}, {7, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows whose top lies above measuredTo must come out measured and at their exact places.
        // The loop below checks only those rows.
        PageGeometry g = LayOutPage(page, 100, 300, Fixed, c.measuredTo);
        for (int i = 1; i <= n && g.rowTops[static_cast<size_t>(i - 1)] < c.measuredTo; ++i) {
            EXPECT_TRUE(g.rowMeasured[static_cast<size_t>(i - 1)]) << i;
            EXPECT_EQ(g.rowTops[static_cast<size_t>(i)], whole.rowTops[static_cast<size_t>(i)]) << i;
        }
        // At least one row must be left to its estimate, or the spans below would test nothing.
        ASSERT_TRUE(std::find(g.rowMeasured.begin(), g.rowMeasured.end(), 0) != g.rowMeasured.end());
        ASSERT_NE(g.rowTops, whole.rowTops);  // some estimates miss
        for (const ui::RowSpan span : c.spans) {
            MeasureItemRows(page, g, span, Measure);
            // A span is clamped to rows 1 through n. {7, 6} is empty and checks no row, but it
            // must still leave every row at least 15 high.
            for (int i = std::max(span.first, 1); i <= std::min(span.last, n); ++i) {
                // As high as measured, with the same text, and the rows of
                // the span one after the other as on the page measured whole.
                EXPECT_EQ(RowHeight(g, i), RowHeight(whole, i)) << i;
                EXPECT_EQ(ItemRowControls(page, g, i, -1, Measure)[1].text.Resolve(),
                          ItemRowControls(page, whole, i, -1, Measure)[1].text.Resolve())
                        << i;
            }
            for (int i = 1; i <= n; ++i)
                EXPECT_GE(RowHeight(g, i), 15) << i;  // a line and the gap: no overlap
        }
        MeasureItemRows(page, g, {1, n}, Measure);
        EXPECT_EQ(g.rowTops, whole.rowTops);
        EXPECT_EQ(g.rowMeasured, whole.rowMeasured);
        // Measured rows are not measured again.
        EXPECT_FALSE(MeasureItemRows(page, g, {1, n}, Measure));
        EXPECT_EQ(g.rowTops, whole.rowTops);
    }
}

TEST(ListPages, RowsOfOneShortLineAreEstimatedAtTheirMeasuredPlaces)
{
    PageContent page;
    page.layout = PageLayout::Matching;
    for (int k = 1; k <= 30; ++k)
        page.rows.push_back({k, "Item " + std::to_string(k), "", {}});
    const PageGeometry whole = LayOutPage(page, 200, 300, Fixed);
    // Every row is a single short line, so an estimate alone places each row exactly where
    // measuring would. That holds even though the assert below finds no row marked measured.
    PageGeometry estimated = LayOutPage(page, 200, 300, Fixed, 0);
    EXPECT_EQ(std::count(estimated.rowMeasured.begin(), estimated.rowMeasured.end(), 1), 0);
    EXPECT_EQ(estimated.rowTops, whole.rowTops);
    EXPECT_EQ(estimated.innerHeight, whole.innerHeight);
    // Measuring these rows reports false and changes no top.
    EXPECT_FALSE(MeasureItemRows(page, estimated, {1, 30}, Measure));
    EXPECT_EQ(estimated.rowTops, whole.rowTops);
}

TEST(CardPages, ASideIsWrappedOnlyWhenItIsWiderThanTheLabel)
{
    // "short words" is 11 pixels wide and fits a width of 20, so it stays one line, 10 high. At a
    // width of 5 it breaks at its space into two lines, 20 high.
    const CardGeometry narrow = LayOutCard("short words", 20, 15, Measure);
    EXPECT_EQ(narrow.text, "short words");
    EXPECT_EQ(narrow.height, 10);
    const CardGeometry wide = LayOutCard("short words", 5, 15, Measure);
    EXPECT_EQ(wide.text, "short\nwords");
    EXPECT_EQ(wide.height, 20);
}

}  // namespace
