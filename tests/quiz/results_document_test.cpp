// The results document: whole documents compared byte for byte with golden
// files, and the parts that vary (name line, totals, order, escaping).
#include "quiz/results_document.h"

#include "quiz_fixtures.h"
#include "ui/dates.h"
#include "ui/language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace quiz_test;
using quiz::ResultBoxes;

// A fixed save time so the date line in the golden files never changes.
const std::int64_t SavedAt = ui::MakeDate(2011, 3, 7, 14, 5);

std::string Golden(const std::string& name)
{
    // Read in binary so line endings are compared as stored; a missing file reads as empty and the
    // comparison fails.
    std::ifstream in(std::string(QUIZMORA_FIXTURES) + "/results_documents/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Compares with the golden file; a difference leaves the document beside the
// build for a look.
void ExpectGolden(const std::string& html, const std::string& name)
{
    const std::string golden = Golden(name);
    EXPECT_EQ(html, golden) << name;
    // On a difference the document is written beside the build under the golden name plus .actual.
    if (html != golden) std::ofstream(std::string(QUIZMORA_BINARY_DIR) + "/" + name + ".actual") << html;
}

quiz::QuestionOrder NaturalOrder(int n)
{
    // Index 0 holds 0 and is unused; position q asks question q.
    quiz::QuestionOrder order(1, 0);
    for (int q = 1; q <= n; ++q)
        order.push_back(q);
    return order;
}

std::string Document(const TextTable& table, StudyType type, const std::string& name, const quiz::QuestionOrder& order,
                     const std::vector<ResultBoxes>& boxes, int language = 0)
{
    // Every document uses the same SavedAt, so only the arguments given differ between tests.
    return quiz::BuildResultsHtml({table, type, name, order, boxes, language, SavedAt});
}

// "Cap": one question with the choices A to D, 1 and 3 correct, and 1 and 3 chosen.
TextTable CapitalStudy()
{
    TextTable table = SingleStudy(StudyType::MultipleChoice, 1);
    const int row = QuestionRow::firstRow;
    table.SetText(row, QuestionRow::questionText, "Which are capitals?");
    table.SetNumber(row, QuestionRow::choiceCount, 4);
    const char* texts[] = {"A", "B", "C", "D"};
    for (int j = 1; j <= 4; ++j) {
        SetItem(table, row, j, QuestionRow::choiceText, texts[j - 1]);
        // Odd choices, A and C, get state 2 and the others 0.
        table.SetNumber(row, FieldIndex(j, QuestionRow::choiceState), j % 2 == 1 ? 2 : 0);
    }
    // 5 sets the bits of choices 1 and 3.
    table.SetNumber(row, QuestionRow::givenAnswer, 5);
    return table;
}

TEST(ResultsDocument, MultipleChoiceGolden)
{
    const TextTable table = CapitalStudy();
    // Boxes are indexed by position, so entry 0 stays empty and position 1 gets false then true.
    ExpectGolden(Document(table, StudyType::MultipleChoice, "Cap", NaturalOrder(1), {{}, {false, true}}),
                 "multiple_choice.html");
}

// A "Test" of a True/False section worth 3 points and a two-line essay worth none.
TEST(ResultsDocument, TestWithAnEssayGolden)
{
    TextTable table = MixedStudy(2, StudyType::Test);
    SetSection(table, 1, QuestionType::TrueFalse, 1);
    // The True/False section is worth 3 points; the essay section gets none.
    table.SetNumber(2, Section::points, 3);
    SetItem(table, 2, 1, ItemRow::firstText, "Water is wet");
    SetItem(table, 2, 1, ItemRow::secondText, "2");
    SetItem(table, 2, 1, ItemRow::givenAnswer, "1");
    SetSection(table, 2, QuestionType::Essay, 2);
    table.SetText(3, Section::taskText, "Write about rain");
    SetItem(table, 3, 1, ItemRow::essayWord, "cloud");
    SetItem(table, 3, 2, ItemRow::essayWord, "sea");
    table.SetText(3, Section::givenAnswer, "A cloud forms\nover the land");
    ExpectGolden(Document(table, StudyType::Test, "Weather", NaturalOrder(2), {{}, {}, {false, true}}),
                 "test_with_essay.html");
}

TEST(ResultsDocument, DanishTrueFalseGolden)
{
    TextTable table = SingleStudy(StudyType::TrueFalse, 3);
    const char* answers[] = {"1", "0", "2"};
    for (int k = 1; k <= 3; ++k) {
        SetItem(table, 2, k, ItemRow::firstText, "Statement " + std::to_string(k));
        SetItem(table, 2, k, ItemRow::secondText, k == 1 ? "2" : "0");
        SetItem(table, 2, k, ItemRow::givenAnswer, answers[k - 1]);
    }
    // Language 1 and no boxes; the third statement's answer 2 chooses neither.
    ExpectGolden(Document(table, StudyType::TrueFalse, "Sandt eller falsk", NaturalOrder(3), {}, 1),
                 "true_false_danish.html");
}

// Two "Equals" questions, answered "x" and "Y" for "x" and "y".
TextTable EqualsStudy(int count)
{
    TextTable table = SingleStudy(StudyType::Equals, count);
    for (int k = 1; k <= count; ++k) {
        SetItem(table, 2, k, ItemRow::firstText, "Question " + std::to_string(k));
        SetItem(table, 2, k, ItemRow::secondText, k == 2 ? "y" : "x");
        SetItem(table, 2, k, ItemRow::givenAnswer, k == 2 ? "Y" : "x");
    }
    return table;
}

TEST(ResultsDocument, NameLineOnlyWhenTheStudyAsksForIt)
{
    TextTable table = EqualsStudy(1);
    EXPECT_EQ(Document(table, StudyType::Equals, "E", NaturalOrder(1), {}).find("Name: "), std::string::npos);
    // Setting askStudentName adds the name and date lines right after the body opens, the name
    // empty while none is stored.
    table.SetNumber(StudyOptions::row, StudyOptions::askStudentName, 1);
    EXPECT_NE(Document(table, StudyType::Equals, "E", NaturalOrder(1), {})
                      .find("</head><body><b>Name: </b><br />"
                            "<b>Date: </b>07/03/2011 - 14:05<br />"),
              std::string::npos);
    // The stored name is escaped in the name line.
    table.SetText(StudyOptions::row, StudyOptions::studentName, "A&B <i>");
    EXPECT_NE(Document(table, StudyType::Equals, "E", NaturalOrder(1), {}).find("<b>Name: </b>A&amp;B &lt;i&gt;<br />"),
              std::string::npos);
}

// The last cells of the document: the totals and the end.
std::string Totals(const std::string& html) { return html.substr(html.find("<b>Total: </b></td>") + 19); }

TEST(ResultsDocument, TotalsFollowTheBoxes)
{
    TextTable table = EqualsStudy(3);
    // Question 3 answered "x" for "x" too: 2 of 3, and with "A=a" on question 2 all 3.
    EXPECT_EQ(Totals(Document(table, StudyType::Equals, "E", NaturalOrder(3), {})),
              "<td align=\"center\">2/3<br />66.7%</td></tr></table></body></html>");
    // A first box on position 2 accepts that answer, so all 3 count, shown as 100.0%.
    EXPECT_EQ(Totals(Document(table, StudyType::Equals, "E", NaturalOrder(3), {{}, {}, {true, false}})),
              "<td align=\"center\">3/3<br />100.0%</td></tr></table></body></html>");
    const TextTable empty = SingleStudy(StudyType::Equals, 0);
    // An empty study gives 0/0 and a plain 0%.
    EXPECT_EQ(Totals(Document(empty, StudyType::Equals, "E", NaturalOrder(0), {})),
              "<td align=\"center\">0/0<br />0%</td></tr></table></body></html>");
}

TEST(ResultsDocument, RowsFollowTheOrderOfAsking)
{
    const TextTable table = EqualsStudy(3);
    // Position 1 asks question 2 ("Y" for "y"), judged with the boxes of position 1.
    const std::string html = Document(table, StudyType::Equals, "E", {0, 2, 3, 1}, {{}, {true, false}});
    const std::size_t first = html.find("<td>1.</td><td align=\"center\">X</td><td></td>");
    const std::size_t second = html.find("<td>2.</td><td align=\"center\"></td><td></td>");
    const std::size_t third = html.find("<td>3.</td>");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    ASSERT_NE(third, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // Searching from the first row checks that this row shows question 2's text beside the picture
    // from the E folder.
    EXPECT_NE(html.find("E/C.bmp\"border=\"0\" /></td><td align=\"center\">Question 2</td>", first), std::string::npos);
}

TEST(ResultsDocument, StudyTextsAreEscapedAndThePictureFolderEncoded)
{
    TextTable table = EqualsStudy(2);
    SetItem(table, 2, 1, ItemRow::firstText, "<script>alert(1)</script>");
    SetItem(table, 2, 2, ItemRow::firstText, "Is <b> bold & \"loud\"?");
    SetItem(table, 2, 2, ItemRow::givenAnswer, "a\nb");
    const std::string html = Document(table, StudyType::Equals, "a#b", NaturalOrder(2), {});
    // No raw tag survives: the texts are HTML-escaped, quotes included.
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(html.find("Is &lt;b&gt; bold &amp; &quot;loud&quot;?"), std::string::npos);
    // A line break inside an answer is kept as it is in the cell.
    EXPECT_NE(html.find("<td align=\"center\">a\nb</td>"), std::string::npos);  // line breaks stay
    EXPECT_NE(html.find("<title>a#b</title>"), std::string::npos);
    // The title keeps the # sign, while the picture folder percent-encodes it.
    EXPECT_NE(html.find("src=\"a%23b/C.bmp\""), std::string::npos);

    const std::string dots = Document(table, StudyType::Equals, "..", NaturalOrder(2), {});
    // A name of two dots becomes two underscores in the picture folder.
    EXPECT_NE(dots.find("src=\"__/C.bmp\""), std::string::npos);
    const std::string tag = Document(table, StudyType::Equals, "<i>", NaturalOrder(2), {});
    EXPECT_NE(tag.find("<title>&lt;i&gt;</title>"), std::string::npos);
    // A tag in the name is escaped in the title and percent-encoded in the folder.
    EXPECT_NE(tag.find("src=\"%3Ci%3E/C.bmp\""), std::string::npos);
}

TEST(ResultsDocument, CardsHaveNoRowsAndProgressCountsEveryRow)
{
    TextTable cards = SingleStudy(StudyType::Cards, 2);
    // A Cards study gets no question rows.
    EXPECT_EQ(Document(cards, StudyType::Cards, "C", NaturalOrder(2), {}).find("<td>1.</td>"), std::string::npos);

    const TextTable table = EqualsStudy(3);
    std::vector<std::pair<int, int>> calls;
    quiz::BuildResultsHtml({table, StudyType::Equals, "E", NaturalOrder(3), {}, 0, SavedAt},
                           [&calls](int row, int count) { calls.emplace_back(row, count); });
    // The progress callback gets each row's number with the row count, once per row in order.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
}

}  // namespace
