// The HTML test sheet and its preview, built from small studies.
//
// The golden sheets in fixtures/test_sheets/ were checked by hand, fragment by
// fragment; running this program with QUIZMORA_WRITE_GOLDEN=1 writes them
// anew from the current code (to be checked again before they are kept).
#include "quiz/test_sheet.h"
#include "quiz_fixtures.h"
#include "text/question_image_html.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

using quiz::SheetText;
using quiz::TestSheetSettings;
using quiz::TestSheetTexts;
using quiz_test::MixedStudy;
using quiz_test::SetItem;
using quiz_test::SetSection;
using quiz_test::SingleStudy;

// Colours are integers with red in the low byte and blue in the third byte, so Red is 255 and Blue
// is 255 shifted left by 16 bits. A colour of 0 is written as #000000.
constexpr int Red = 255;
constexpr int Blue = 255 * 65536;

// The English texts of the sheet, as the language table holds them.
TestSheetTexts English()
{
    // Only the labels that the sheets reach are set; the preview texts are used by
    // WritePreviewSheet.
    TestSheetTexts t;
    t.previewTitleEnd = " - Preview</title>";
    t.previewTitle = "Title";
    t.totalQuestions = "Total questions: ";
    t.name = "Name: ";
    t.className = "Class: ";
    t.date = "Date: ";
    t.previewDescription = "Description:<br />This is the description!";
    t.questionTypeSample = "Question type";
    t.taskSample = "Task";
    t.questionSample = "#. Question";
    t.pointsSample = "Points:";
    t.answerSample = "Correct answer";
    t.description = "Description:<br />";
    t.questionType = "Question type: ";
    t.task = "Task: ";
    t.termOf = ". Term - ";
    t.expression = "Expression";
    t.value = "Value";
    t.points = "Points: ";
    t.each = " each";
    t.trueWord = "True";
    return t;
}

// The fonts the export window opens with.
TestSheetSettings DefaultSettings()
{
    // Each font is a 'family, size, style' text with a colour. The sheet writes the family and
    // size into style attributes, as the fragments built from 'Q, 1, Regular' show.
    TestSheetSettings s;
    s.Font(SheetText::Title) = {"Times New Roman, 26, Bold", 0};
    s.Font(SheetText::Types) = {"Times New Roman, 12, Bold", 0};
    s.Font(SheetText::Task) = {"Times New Roman, 12, Regular", 0};
    s.Font(SheetText::Points) = {"Times New Roman, 12, Italic", 0};
    s.Font(SheetText::Questions) = {"Times New Roman, 12, Regular", 0};
    s.Font(SheetText::Answers) = {"Times New Roman, 16, Regular", Red};
    s.Font(SheetText::Others) = {"Times New Roman, 12, Regular", 0};
    return s;
}

// A picture writer that writes nothing to disk: every picture is "saved".
struct FakePictures {
    // The store's first function answers true to every check, and the second writes only while
    // fail is false. slots records every slot asked for, and counter is handed to
    // WriteQuestionImageHtml on every call.
    explicit FakePictures(std::string name) : studyName(std::move(name)) {}
    std::string studyName;
    std::string documentPath = "/sheets/sheet.html";
    int counter = 0;
    std::vector<int> slots;
    bool fail = false;

    quiz::SheetPictureWriter Writer()
    {
        // The writer captures this, so the FakePictures object must outlive every sheet written
        // with it. Any copy of the writer still updates this object's slots and counter.
        return [this](bool hasImage, int slot) {
            slots.push_back(slot);
            const PictureStore store{[](const std::string&) { return true; },
                                     [this](const std::string&) { return !fail; }};
            return WriteQuestionImageHtml(hasImage, studyName, documentPath, counter, store);
        };
    }
};

// Always the highest number allowed.
int Highest(int maximum) { return maximum; }

// A fixed sequence of numbers, the same on every run.
RandomSource Seeded()
{
    // With maximum 3 it gives 3, 2, 1, 0, 3, and so on: n*7+3 is 3, 10, 17, 24, each taken mod 4.
    // The count lives in the lambda, so each call of Seeded starts again at 0.
    return [n = 0](int maximum) mutable { return (n++ * 7 + 3) % (maximum + 1); };
}

// FieldIndex places the item's picture flag and slot. Item 0 is used for the study's own picture
// in the header row.
void SetPicture(TextTable& table, int row, int item, int slot)
{
    table.SetNumber(row, FieldIndex(item, StudyHeader::hasImage), 1);
    table.SetNumber(row, FieldIndex(item, StudyHeader::imageSlot), slot);
}

// --- The studies of the golden sheets.

TextTable AllTypesStudy()
{
    // Three sections, one each of Multiple Choice, Equals and True/False. 'Blue' is the one
    // correct choice and 'Ice is cold' the one true statement.
    TextTable t = MixedStudy(3, StudyType::AllTypes);
    t.SetNumber(StudyHeader::row, StudyHeader::questionCount, 3);
    SetSection(t, 1, QuestionType::MultipleChoice, 1);
    t.SetText(2, Section::taskText, "Choose one");
    t.SetText(2, Section::questionText, "Which is a colour?");
    t.SetNumber(2, Section::choiceCount, 3);
    SetItem(t, 2, 1, ItemRow::choiceText, "Dog");
    SetItem(t, 2, 2, ItemRow::choiceText, "Blue");
    SetItem(t, 2, 2, ItemRow::choiceState, "2");
    SetItem(t, 2, 3, ItemRow::choiceText, "Tree");
    SetSection(t, 2, QuestionType::Equals, 1);
    t.SetText(3, Section::taskText, "Balance");
    SetItem(t, 3, 1, ItemRow::expression1, "2 + x");
    SetItem(t, 3, 1, ItemRow::firstText, "5");
    SetItem(t, 3, 1, ItemRow::expression2, "x");
    SetItem(t, 3, 1, ItemRow::secondText, "3");
    SetSection(t, 3, QuestionType::TrueFalse, 2);
    t.SetText(4, Section::taskText, "True or false?");
    SetItem(t, 4, 1, ItemRow::firstText, "Ice is cold");
    SetItem(t, 4, 1, ItemRow::secondText, "2");
    SetItem(t, 4, 2, ItemRow::firstText, "Fire is cold");
    SetItem(t, 4, 2, ItemRow::secondText, "0");
    return t;
}

TextTable TestStudy()
{
    // Sections 1 to 3 hold two-choice questions worth 2, 2 and 3 points, and only section 2's
    // correct answer is No. Section 4 restarts the numbering.
    TextTable t = MixedStudy(5, StudyType::Test);
    t.SetNumber(StudyHeader::row, StudyHeader::questionCount, 5);
    const char* questions[] = {"First?", "Second?", "Third?"};
    const int points[] = {2, 2, 3};
    for (int s = 1; s <= 3; ++s) {
        const int row = s + 1;
        SetSection(t, s, QuestionType::MultipleChoice, 1);
        t.SetText(row, Section::taskText, "Pick one");
        t.SetNumber(row, Section::points, points[s - 1]);
        t.SetText(row, Section::questionText, questions[s - 1]);
        t.SetNumber(row, Section::choiceCount, 2);
        SetItem(t, row, 1, ItemRow::choiceText, "Yes");
        SetItem(t, row, 2, ItemRow::choiceText, "No");
        SetItem(t, row, s == 2 ? 2 : 1, ItemRow::choiceState, "2");
    }
    SetSection(t, 4, QuestionType::QuestionAnswer, 1);
    t.SetText(5, Section::taskText, "Answer");
    t.SetNumber(5, Section::points, 1);
    t.SetNumber(5, Section::restartNumbering, 1);
    SetItem(t, 5, 1, ItemRow::firstText, "Capital of France?");
    SetItem(t, 5, 1, ItemRow::secondText, "Paris");
    SetSection(t, 5, QuestionType::Essay, 2);
    t.SetText(6, Section::taskText, "Write about rivers");
    t.SetNumber(6, Section::points, 1);
    SetItem(t, 6, 1, ItemRow::essayWord, "water");
    SetItem(t, 6, 2, ItemRow::essayWord, "sea");
    t.SetNumber(StudyOptions::row, StudyOptions::hasDescription, 1);
    t.SetText(StudyOptions::row, StudyOptions::description, "Read well.\nGood luck!");
    return t;
}

TextTable MatchingStudy()
{
    // Numbering style 0 writes letters. The labels tie Italy to B., Norway to C. and France to A.
    TextTable t = SingleStudy(StudyType::Matching, 3);
    t.SetText(StudyHeader::row, StudyHeader::taskText, "Match the capitals");
    t.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, 3);
    t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 0);
    const char* choices[] = {"Paris", "Rome", "Oslo"};
    const char* items[] = {"Italy", "Norway", "France"};
    const char* labels[] = {"B.", "C.", "A."};
    for (int k = 1; k <= 3; ++k) {
        SetItem(t, ItemRow::row, k, ItemRow::matchChoiceText, choices[k - 1]);
        SetItem(t, ItemRow::row, k, ItemRow::firstText, items[k - 1]);
        SetItem(t, ItemRow::row, k, ItemRow::matchLabel, labels[k - 1]);
    }
    SetPicture(t, StudyHeader::row, 0, 1);
    return t;
}

TextTable ListOrderStudy()
{
    TextTable t = SingleStudy(StudyType::ListOrder, 4);
    t.SetText(StudyHeader::row, StudyHeader::taskText, "Put in order");
    t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 0);
    const char* items[] = {"one", "two", "three", "four"};
    for (int k = 1; k <= 4; ++k)
        SetItem(t, ItemRow::row, k, ItemRow::listItemText, items[k - 1]);
    return t;
}

// QUIZMORA_FIXTURES is a path the build defines, and the golden files sit in its test_sheets
// folder.
std::string Golden(const std::string& name) { return std::string(QUIZMORA_FIXTURES) + "/test_sheets/" + name; }

void ExpectGolden(const std::string& name, const std::string& html)
{
    const std::string path = Golden(name);
    // With the variable set, the sheet overwrites the golden file and the test is skipped rather
    // than compared, so it cannot pass against what it just wrote.
    if (std::getenv("QUIZMORA_WRITE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << html;
        GTEST_SKIP() << "wrote " << path;
    }
    // Binary mode keeps line endings unchanged, so the comparison is byte for byte on every
    // platform.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string expected{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(html, expected) << name;
}

struct GoldenCase {
    const char* file;
    std::string (*write)();
};

// Names the parameter by its file in test output instead of printing its raw bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.file; }

class GoldenSheets : public testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenSheets, AreWrittenByteForByte) { ExpectGolden(GetParam().file, GetParam().write()); }

std::string AllTypesSheet()
{
    TestSheetSettings s = DefaultSettings();
    // Ticks every information box and the title, and gives the question and type fonts their own
    // families, style words and colours.
    s.includeName = s.includeDate = s.includeCount = s.includeType = true;
    s.includeTitle = true;
    s.title = "Chapter 1";
    s.includeAnswers = true;
    s.Font(SheetText::Questions) = {"Arial, 14, Bold Italic Underlined", Blue};
    s.Font(SheetText::Types) = {"Comic Sans MS, 10, Regular Strikeout", 128 + 64 * 256};
    FakePictures pictures("All");
    // The study name 'All' appears in the page title, and FakePictures uses it for the picture
    // folder.
    return quiz::WriteTestSheet(AllTypesStudy(), "All", s, English(), Highest, pictures.Writer()).html;
}

std::string TestSheet()
{
    TestSheetSettings s = DefaultSettings();
    s.includeAnswers = s.includePoints = s.includeDescription = true;
    FakePictures pictures("Exam");
    return quiz::WriteTestSheet(TestStudy(), "Exam", s, English(), Highest, pictures.Writer()).html;
}

std::string MatchingSheet()
{
    TestSheetSettings s = DefaultSettings();
    s.includeAnswers = true;
    FakePictures pictures("Capitals");
    return quiz::WriteTestSheet(MatchingStudy(), "Capitals", s, English(), Highest, pictures.Writer()).html;
}

std::string ListOrderSheet()
{
    TestSheetSettings s = DefaultSettings();
    s.includeAnswers = true;
    FakePictures pictures("Order");
    // List order uses Seeded instead of Highest, so the draws differ within the sheet yet repeat
    // on every run.
    return quiz::WriteTestSheet(ListOrderStudy(), "Order", s, English(), Seeded(), pictures.Writer()).html;
}

std::string PreviewSheet()
{
    TestSheetSettings s = DefaultSettings();
    s.includeName = s.includeClass = s.includeDate = s.includeCount = s.includeType = true;
    s.includeTitle = s.includeAnswers = s.includeDescription = s.includePoints = true;
    // The preview is built from settings and texts alone, with no study table, random source or
    // picture writer.
    return quiz::WritePreviewSheet("Exam", true, s, English());
}

INSTANTIATE_TEST_SUITE_P(Sheets, GoldenSheets,
                         testing::Values(GoldenCase{"all_types.html", AllTypesSheet},
                                         GoldenCase{"test.html", TestSheet}, GoldenCase{"matching.html", MatchingSheet},
                                         GoldenCase{"list_order.html", ListOrderSheet},
                                         GoldenCase{"preview.html", PreviewSheet}));

// --- The information table.

struct InformationCase {
    const char* name;
    bool nameBox, dateBox, classBox, countBox, typeBox;
    const char* table;  // the table, with L(x) for a label of the others kind
};

void PrintTo(const InformationCase& c, std::ostream* os) { *os << c.name; }

// The right-hand cell of an information row uses the Others font, Times New Roman 12 in black,
// indented 10 pixels.
constexpr const char* RightCell =
        "<td style=\"text-indent:10px; font-family:Times New Roman; font-size:12; color:#000000;\" align=\"right\">";

// L(x): x in a label of the others kind; RIGHT(x): x in the right-hand cell.
std::string Expand(std::string pattern)
{
    // Each RIGHT(x) becomes RightCell, then x, then </td>. x ends at the first ')', so it must not
    // contain one. at moves past the inserted cell so the search resumes after it.
    for (std::size_t at = pattern.find("RIGHT("); at != std::string::npos; at = pattern.find("RIGHT(", at)) {
        const std::size_t end = pattern.find(')', at);
        const std::string cell = RightCell + pattern.substr(at + 6, end - at - 6) + "</td>";
        pattern.replace(at, end - at + 1, cell);
        at += cell.size();
    }
    const std::string label = "<label style=\"font-family:Times New Roman; font-size:12; color:#000000;\">";
    // Each L(x) then becomes x wrapped in a label of the Others font. at skips only the label's
    // opening tag before the next search.
    for (std::size_t at = pattern.find("L("); at != std::string::npos; at = pattern.find("L(", at)) {
        const std::size_t end = pattern.find(')', at);
        pattern.replace(at, end - at + 1, label + pattern.substr(at + 2, end - at - 2) + "</label>");
        at += label.size();
    }
    return pattern;
}

class InformationTable : public testing::TestWithParam<InformationCase> {};

TEST_P(InformationTable, PlacesLeftAndRightItems)
{
    const InformationCase& c = GetParam();
    TestSheetSettings s = DefaultSettings();
    s.includeName = c.nameBox;
    s.includeDate = c.dateBox;
    s.includeClass = c.classBox;
    s.includeCount = c.countBox;
    s.includeType = c.typeBox;
    TextTable table = SingleStudy(StudyType::QuestionAnswer, 7);
    // An empty picture writer is enough, since this study has no pictures.
    const std::string html = quiz::WriteTestSheet(table, "Q", s, English(), Highest, {}).html;
    // Only the information table is compared, from its opening tag up to the two line breaks after
    // it.
    const std::size_t start = html.find("<table border=\"0\" cellpadding=\"0\"");
    const std::size_t end = html.find("</table><br /><br />");
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(html.substr(start, end - start),
              "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" align=\"center\" width=\"750px\">" +
                      Expand(c.table));
}

// Name, class and date are left items, each followed by a line to write on; the count and the type
// are right items. The first row pairs the first left item with the first right item. A right item
// without a left item beside it takes a row alone and spans both columns when another row has two
// cells.
INSTANTIATE_TEST_SUITE_P(
        Items, InformationTable,
        testing::Values(InformationCase{"date and both right items", false, true, false, true, true,
                                        "<tr><td>L(Date: )___________________________</td>"
                                        "RIGHT(Total questions: 7)</tr>"
                                        "<tr><td align=\"right\" colspan=\"2\">L(Type: Question - Answer)</td></tr>"},
                        InformationCase{"no left item and both right items", false, false, false, true, true,
                                        "<tr><td align=\"right\">L(Total questions: 7)</td></tr>"
                                        "<tr><td align=\"right\">L(Type: Question - Answer)</td></tr>"},
                        InformationCase{
                                "three left items and the type", true, true, true, false, true,
                                "<tr><td>L(Name: )___________________________</td>RIGHT(Type: Question - Answer)</tr>"
                                "<tr><td>L(Class: )___________________________</td></tr>"
                                "<tr><td>L(Date: )___________________________</td></tr>"}),
        [](const testing::TestParamInfo<InformationCase>& info) { return "case" + std::to_string(info.index); });

// With no box ticked the sheet has no information table at all, not an empty one.
TEST(InformationTableBoxes, NoneTickedWritesNoTable)
{
    const std::string html = quiz::WriteTestSheet(SingleStudy(StudyType::QuestionAnswer, 1), "Q", DefaultSettings(),
                                                  English(), Highest, {})
                                     .html;
    EXPECT_EQ(html.find("cellpadding=\"0\" cellspacing=\"0\""), std::string::npos);
}

// --- Escaping.

TEST(TestSheetEscaping, StudyAndUserTextsShowAsThemselves)
{
    // Every study text, setting and file name is expected HTML-escaped: quotes become &quot;, and
    // the description's CR LF becomes a single <br />.
    TextTable t = SingleStudy(StudyType::QuestionAnswer, 1);
    t.SetText(StudyHeader::row, StudyHeader::taskText, "Say \"hi\"");
    SetItem(t, ItemRow::row, 1, ItemRow::firstText, "Is <b>a</b> & b bold?");
    SetItem(t, ItemRow::row, 1, ItemRow::secondText, "<script>alert(1)</script>");
    t.SetNumber(StudyOptions::row, StudyOptions::hasDescription, 1);
    t.SetText(StudyOptions::row, StudyOptions::description, "Line <one>\r\nLine & \"two\"");
    TestSheetSettings s = DefaultSettings();
    s.includeTitle = s.includeAnswers = s.includeDescription = true;
    s.title = "<i>T</i> & co";
    // A quote in a font family would otherwise end the style attribute, so it is expected escaped
    // inside font-family.
    s.Font(SheetText::Others) = {"Evil\" onload=\"x, 12, Regular", 0};

    const std::string html = quiz::WriteTestSheet(t, "a<b>", s, English(), Highest, {}).html;
    for (const char* raw : {"<b>a</b>", "<script>", "<i>T</i>", "<one>", "\"hi\"", "Evil\" onload", "a<b></title>"})
        EXPECT_EQ(html.find(raw), std::string::npos) << raw;
    for (const char* shown : {"Is &lt;b&gt;a&lt;/b&gt; &amp; b bold?", "&lt;script&gt;alert(1)&lt;/script&gt;",
                              "&lt;i&gt;T&lt;/i&gt; &amp; co", "Task: Say &quot;hi&quot;",
                              "Description:<br />Line &lt;one&gt;<br />Line &amp; &quot;two&quot;",
                              "font-family:Evil&quot; onload=&quot;x;", "<title>a&lt;b&gt;</title>"})
        EXPECT_NE(html.find(shown), std::string::npos) << shown;
}

TEST(TestSheetEscaping, ChoicesLabelsAndWordsAreEscaped)
{
    TextTable mc = SingleStudy(StudyType::MultipleChoice, 1);
    mc.SetText(2, QuestionRow::questionText, "1 < 2?");
    mc.SetNumber(2, QuestionRow::choiceCount, 1);
    // FieldIndex(1, choiceText) is the cell of choice 1, which is shown as letter A.
    mc.SetText(2, FieldIndex(1, QuestionRow::choiceText), "yes & <u>no</u>");
    TextTable matching = MatchingStudy();
    SetItem(matching, ItemRow::row, 1, ItemRow::matchLabel, "<A>");
    TestSheetSettings s = DefaultSettings();
    s.includeAnswers = true;
    FakePictures pictures("M");
    const std::string choiceHtml = quiz::WriteTestSheet(mc, "MC", s, English(), Highest, {}).html;
    EXPECT_NE(choiceHtml.find("_____ 1. 1 &lt; 2?<br />A. yes &amp; &lt;u&gt;no&lt;/u&gt;<br />"), std::string::npos);
    const std::string matchingHtml = quiz::WriteTestSheet(matching, "M", s, English(), Highest, pictures.Writer()).html;
    // The answer line lists the items' labels in item order, joined by ', ' and each escaped.
    EXPECT_NE(matchingHtml.find("&lt;A&gt;, C., A."), std::string::npos);
}

TEST(TestSheetPictures, FolderOfAStudyWithSignsIsEncodedInTheTag)
{
    TextTable t = SingleStudy(StudyType::QuestionAnswer, 2);
    SetItem(t, ItemRow::row, 1, ItemRow::firstText, "Look");
    SetPicture(t, ItemRow::row, 2, 7);
    // The study name is escaped for the title but percent-encoded in the picture path (# as %23,
    // blank as %20, & as %26). The file is named 1.jpg after the counter, even though its slot is
    // 7.
    FakePictures pictures("a#b & c");
    const std::string html =
            quiz::WriteTestSheet(t, "a#b & c", DefaultSettings(), English(), Highest, pictures.Writer()).html;
    EXPECT_NE(html.find("<title>a#b &amp; c</title>"), std::string::npos);
    EXPECT_NE(html.find("<img src=\"a%23b%20%26%20c/1.jpg\""), std::string::npos);
    // The writer is asked once, with the picture's slot.
    EXPECT_EQ(pictures.slots, std::vector<int>{7});
}

TEST(TestSheetPictures, APictureThatCannotBeWrittenStopsTheSheet)
{
    TextTable t = SingleStudy(StudyType::QuestionAnswer, 3);
    SetPicture(t, ItemRow::row, 1, 1);
    SetPicture(t, ItemRow::row, 2, 2);
    FakePictures pictures("S");
    // With fail set, every write reports false.
    pictures.fail = true;
    const quiz::TestSheetResult result =
            quiz::WriteTestSheet(t, "S", DefaultSettings(), English(), Highest, pictures.Writer());
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failedPath, "/sheets/S/1.jpg");
    // The first failed write ends the sheet: ok is false, failedPath names the file that could not
    // be written, and the second picture is never asked for.
    EXPECT_EQ(pictures.slots, std::vector<int>{1});
}

// --- Single types not in the golden sheets, one fragment each.

struct FragmentCase {
    const char* name;
    TextTable (*study)();
    const char* fragment;
};

void PrintTo(const FragmentCase& c, std::ostream* os) { *os << c.name; }

class SingleTypeFragments : public testing::TestWithParam<FragmentCase> {};

TEST_P(SingleTypeFragments, WriteTheirBlock)
{
    // Fonts Q and A of size 1 make the question and answer labels easy to tell apart in the
    // expected fragment.
    TestSheetSettings s = DefaultSettings();
    s.includeAnswers = true;
    s.Font(SheetText::Questions) = {"Q, 1, Regular", 0};
    s.Font(SheetText::Answers) = {"A, 1, Regular", 0};
    const std::string html = quiz::WriteTestSheet(GetParam().study(), "S", s, English(), Highest, {}).html;
    const std::string fragment = std::string(GetParam().fragment);
    const std::string q = "<label style=\"font-family:Q; font-size:1; color:#000000;\">";
    const std::string a = "<label style=\"font-family:A; font-size:1; color:#000000;\">";
    std::string expected = fragment;
    // Each search starts again from the beginning. The inserted labels hold no [Q] or [A], so both
    // loops end.
    for (std::size_t at = expected.find("[Q]"); at != std::string::npos; at = expected.find("[Q]"))
        expected.replace(at, 3, q);
    for (std::size_t at = expected.find("[A]"); at != std::string::npos; at = expected.find("[A]"))
        expected.replace(at, 3, a);
    EXPECT_NE(html.find(expected), std::string::npos) << html;
}

TextTable KnowDefinition()
{
    TextTable t = SingleStudy(StudyType::KnowDefinition, 1);
    SetItem(t, ItemRow::row, 1, ItemRow::firstText, "a word");
    SetItem(t, ItemRow::row, 1, ItemRow::secondText, "the meaning");
    return t;
}

TextTable KnowTerm()
{
    TextTable t = KnowDefinition();
    // The sheet takes the type from this header text, so the same cells become a Know term
    // question, with the asked and answered texts swapped.
    t.SetText(StudyHeader::row, StudyHeader::studyType, "Know term");
    return t;
}

TextTable FillInTheBlank()
{
    TextTable t = SingleStudy(StudyType::FillInTheBlank, 2);
    t.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 1);
    // Both blanks have the answer cat, and the answer line keeps both as 'cat, cat'.
    SetItem(t, ItemRow::row, 1, ItemRow::firstText, quiz_test::Sentence("cat", "cat"));
    return t;
}

TextTable ListWordsNumbered()
{
    TextTable t = SingleStudy(StudyType::ListWords, 2);
    t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 1);
    SetItem(t, ItemRow::row, 2, ItemRow::listItemText, "pear");
    SetPicture(t, StudyHeader::row, 0, 1);
    return t;
}

TextTable ListOrderNumbered()
{
    TextTable t = ListOrderStudy();
    t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 1);
    return t;
}

INSTANTIATE_TEST_SUITE_P(
        Types, SingleTypeFragments,
        testing::Values(
                FragmentCase{"Know definition", KnowDefinition,
                             "[Q]1. Term - the meaning<br />Definition:</label><br /><br /><br /><br /><br />"
                             "[A]a word</label><br /><br />"},
                FragmentCase{
                        "Know term", KnowTerm,
                        "[Q]1. Definition - a word<br />Term:</label><br /><br />[A]the meaning</label><br /><br />"},
                FragmentCase{"Fill in the blank, one answer twice", FillInTheBlank,
                             "[Q]1. The ____________________ sat on the ____________________.</label><br />"
                             "[A]cat, cat</label><br /><br /></td>"},
                FragmentCase{
                        "List - Words under numbers", ListWordsNumbered,
                        "[Q]2. __________________________________________________</label><br />[A]pear</label><br />"
                        "<br /></td>"},
                FragmentCase{"List - Order under numbers: the place without a dot", ListOrderNumbered,
                             "[Q]_____ 1. one</label><br />[A]1</label><br /><br />"}),
        [](const testing::TestParamInfo<FragmentCase>& info) { return "case" + std::to_string(info.index); });

// A single-type study reports progress once per question and a study of sections once per section.
// Three questions give 1 to 3 of 3, and five sections give 1 to 5 of 5.
TEST(TestSheetProgress, ReportsEachBlockOrEachSection)
{
    std::vector<std::pair<int, int>> single;
    std::vector<std::pair<int, int>> mixed;
    TextTable qa = SingleStudy(StudyType::QuestionAnswer, 3);
    quiz::WriteTestSheet(qa, "Q", DefaultSettings(), English(), Highest, {},
                         [&](int done, int total) { single.emplace_back(done, total); });
    quiz::WriteTestSheet(TestStudy(), "T", DefaultSettings(), English(), Highest, {},
                         [&](int done, int total) { mixed.emplace_back(done, total); });
    EXPECT_EQ(single, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(mixed, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
}

TEST(TestSheetCounts, ACountBeyondItsTableStopsAtTheTable)
{
    TextTable t = SingleStudy(StudyType::QuestionAnswer, 2);
    // The header claims a billion questions, but the table has rows for only two, so the numbering
    // stops at 2.
    t.SetNumber(StudyHeader::row, StudyHeader::questionCount, 1000000000);
    const std::string html = quiz::WriteTestSheet(t, "Q", DefaultSettings(), English(), Highest, {}).html;
    EXPECT_EQ(html.find("3. "), std::string::npos);
    EXPECT_NE(html.find("2. "), std::string::npos);
}

}  // namespace
