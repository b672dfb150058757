/*
 * Checks how a given answer is judged unanswered for each question kind, and how
 * `FirstUnanswered`, `PreviousUnanswered` and `UnansweredOnPage` search a `RunPositions` built
 * from a study table and a question order. The page tests expect a page to be examined whole: a
 * search that reaches any position of a page reports that page's first unanswered position. An
 * empty result stands for "nothing found", and the other results are run positions rather than
 * table rows.
 */
#include "quiz/unanswered.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;
using quiz::QuestionKind;

// An empty text where a number belongs is nothing given, as the study file
// writes it back ("2" for a statement, no entry for a matching).
TEST(Unanswered, EachEncodingHasItsOwnNothingGiven)
{
    // Each row pairs a kind and the stored text with the expected verdict.
    struct Case {
        QuestionKind kind;
        const char* given;
        bool unanswered;
    };
    // Empty text is expected to be unanswered for every kind. Otherwise each kind has its own
    // marker: "0" for multiple choice, "2" for true/false, only newlines for fill-in, and "-1" for
    // matching and list order. An essay of a single space counts as answered.
    const Case cases[] = {
            {QuestionKind::MultipleChoice, "0", true},
            {QuestionKind::MultipleChoice, "", true},
            {QuestionKind::MultipleChoice, "5", false},
            {QuestionKind::TrueFalse, "2", true},
            {QuestionKind::TrueFalse, "", true},
            {QuestionKind::TrueFalse, "0", false},
            {QuestionKind::FillInTheBlank, "\n\n", true},
            {QuestionKind::FillInTheBlank, "", true},
            {QuestionKind::FillInTheBlank, "\ncat\n", false},
            {QuestionKind::Essay, "", true},
            {QuestionKind::Essay, " ", false},
            {QuestionKind::Matching, "-1", true},
            {QuestionKind::Matching, "", true},
            {QuestionKind::Matching, "0", false},
            {QuestionKind::ListOrder, "-1", true},
            {QuestionKind::ListWords, "", true},
            {QuestionKind::Equals, "", true},
            {QuestionKind::KnowTerm, "x", false},
            {QuestionKind::None, "", true},
    };
    // The kind is printed as its integer beside the text, so a failing row can be told apart.
    for (const Case& c : cases)
        EXPECT_EQ(quiz::IsUnansweredAnswer(c.kind, c.given), c.unanswered)
                << static_cast<int>(c.kind) << " '" << c.given << "'";
}

// Multiple Choice (1), Matching (3), Equals (2): the page is positions 2 to 4.
TextTable PageStudy()
{
    TextTable table = MixedStudy(3);
    SetSection(table, 1, QuestionType::MultipleChoice, 1);
    SetSection(table, 2, QuestionType::Matching, 3);
    SetSection(table, 3, QuestionType::Equals, 2);
    // Answers the multiple-choice question at position 1, leaving only the matching items at
    // positions 2 to 4 and the equals items at 5 and 6 to vary.
    table.SetText(2, Section::givenAnswer, "1");
    // All three matching items get "0", which the first test treats as a matching answer, not as
    // nothing given.
    for (int k = 1; k <= 3; ++k)
        SetItem(table, 3, k, ItemRow::givenAnswer, "0");
    SetItem(table, 4, 1, ItemRow::givenAnswer, "x");
    SetItem(table, 4, 2, ItemRow::givenAnswer, "y");
    return table;
}

TEST(UnansweredSearch, APageIsExaminedWholeAndGivesItsFirstUnansweredQuestion)
{
    TextTable table = PageStudy();
    const quiz::QuestionOrder order{0, 1, 2, 3, 4, 5, 6};
    const quiz::RunPositions all(table, order);
    // With every position answered, no position is expected.
    EXPECT_FALSE(quiz::FirstUnanswered(all, Saved(all))) << "all answered";

    // "-1" clears the third matching item, which sits at position 4.
    SetItem(table, 3, 3, ItemRow::givenAnswer, "-1");
    const quiz::RunPositions run(table, order);
    EXPECT_EQ(quiz::FirstUnanswered(run, Saved(run)), 4);
    // Starting at position 2 or 3 on the same page, the search lands on position 4.
    EXPECT_EQ(quiz::UnansweredOnPage(run, Saved(run), 2), 4) << "Go to the page lands on its unanswered question";
    EXPECT_EQ(quiz::UnansweredOnPage(run, Saved(run), 3), 4);
    // Position 5 is on the equals page, and both of its items are answered.
    EXPECT_FALSE(quiz::UnansweredOnPage(run, Saved(run), 5));
    EXPECT_EQ(quiz::PreviousUnanswered(run, Saved(run), 5), 4);
    EXPECT_EQ(quiz::FirstUnanswered(run, Saved(run), 3), 4) << "Next from the page's first position";
    EXPECT_FALSE(quiz::FirstUnanswered(run, Saved(run), 5));
    // Only the answered multiple-choice question lies before position 2, so nothing is found.
    EXPECT_FALSE(quiz::PreviousUnanswered(run, Saved(run), 2));

    // The same run is searched after this edit, and the expectations change with it. The page now
    // has unanswered items at positions 2 and 4.
    SetItem(table, 3, 1, ItemRow::givenAnswer, "-1");
    // Searching back from 5 reaches the page and gives its first unanswered position, 2, not 4.
    EXPECT_EQ(quiz::PreviousUnanswered(run, Saved(run), 5), 2) << "a page gives its first unanswered question";
    // Searching forward from 3 skips position 2 because it lies before the start.
    EXPECT_EQ(quiz::FirstUnanswered(run, Saved(run), 3), 4) << "Next looks at the later questions of its page";
}

TEST(UnansweredSearch, FindsQuestionsAfterASectionWithoutAType)
{
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::Equals, 1);
    SetSection(table, 2, QuestionType::QuestionAnswer, 2);
    // Answers the equals item and the first question-answer item, so only position 3 is left open.
    SetItem(table, 2, 1, ItemRow::givenAnswer, "a");
    SetItem(table, 3, 1, ItemRow::givenAnswer, "b");
    // A section without a type before them shifts every later question by one.
    TextTable shifted = MixedStudy(3);
    SetSection(shifted, 1, QuestionType::None, 1);
    SetSection(shifted, 2, QuestionType::Equals, 1);
    SetSection(shifted, 3, QuestionType::QuestionAnswer, 2);
    SetItem(shifted, 3, 1, ItemRow::givenAnswer, "a");
    SetItem(shifted, 4, 1, ItemRow::givenAnswer, "b");

    const quiz::RunPositions plain(table, {0, 1, 2, 3});
    EXPECT_EQ(quiz::FirstUnanswered(plain, Saved(plain)), 3);
    // The order has five entries after 0, yet `Count` is expected to be 4, so the untyped section
    // adds no position. The second question-answer item still comes out at position 3.
    const quiz::RunPositions run(shifted, {0, 2, 3, 4, 1});
    EXPECT_EQ(run.Count(), 4);
    EXPECT_EQ(quiz::FirstUnanswered(run, Saved(run)), 3) << "the last question of the study is reached";
}

TEST(UnansweredSearch, SingleTypesReadTheirRowOrItem)
{
    TextTable table = SingleStudy(StudyType::MultipleChoice, 3);
    // Rows 2 and 4 are answered and row 3 is not. The order puts row 3's question at position 3,
    // which is the position expected back.
    table.SetText(2, QuestionRow::givenAnswer, "4");
    table.SetText(4, QuestionRow::givenAnswer, "1");
    const quiz::RunPositions choices(table, {0, 3, 1, 2});
    EXPECT_EQ(quiz::FirstUnanswered(choices, Saved(choices)), 3);

    TextTable tf = SingleStudy(StudyType::TrueFalse, 2);
    // Statement 1 holds "2", the true/false marker for nothing given. Statement 2 holds "0", which
    // is an answer.
    SetItem(tf, 2, 1, ItemRow::givenAnswer, "2");
    SetItem(tf, 2, 2, ItemRow::givenAnswer, "0");
    const quiz::RunPositions statements(tf, {0, 1, 2});
    EXPECT_EQ(quiz::PreviousUnanswered(statements, Saved(statements), 3), 1);
}

}  // namespace
