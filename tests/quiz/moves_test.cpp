/*
 * Tests the navigation helpers of quiz/moves over studies built with the quiz_test fixtures.
 * GotoNumber turns typed text into a number, and GoTarget, NextTarget and PreviousTarget pick the
 * position to move to from a quiz::RunPositions and its Saved answers. The last bool argument
 * turns on the rule that answered questions cannot be gone back to, and std::nullopt means there
 * is no allowed move. HasNextPage tells whether a later page exists.
 */
#include "quiz/moves.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;

TEST(GotoNumber, DigitsAreReadAndALongRowOfThemStopsAtTheLargestInt)
{
    // Only leading digits are read, so "12x3" gives 12, and any value past the largest int stops
    // there instead of wrapping, even for 25 digits.
    EXPECT_EQ(quiz::GotoNumber(""), 0);
    EXPECT_EQ(quiz::GotoNumber("0"), 0);
    EXPECT_EQ(quiz::GotoNumber("007"), 7);
    EXPECT_EQ(quiz::GotoNumber("12x3"), 12);
    EXPECT_EQ(quiz::GotoNumber("2147483647"), 2147483647);
    EXPECT_EQ(quiz::GotoNumber("18446744073709551615"), 2147483647);
    EXPECT_EQ(quiz::GotoNumber("1234567890123456789012345"), 2147483647);
}

// A "Question - Answer" study of 10 in natural order; `answered` positions hold an answer.
TextTable TenQuestions(std::initializer_list<int> answered)
{
    TextTable table = SingleStudy(StudyType::QuestionAnswer, 10);
    // Any given answer, here "x", makes that position count as answered in Saved(run).
    for (const int q : answered)
        SetItem(table, ItemRow::row, q, ItemRow::givenAnswer, "x");
    return table;
}

// Entry 0 is a leading 0 and entry p names the item at position p, so position and item number are
// equal.
const quiz::QuestionOrder NaturalTen{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(GoTarget, TheTypedNumberIsClampedToTheRun)
{
    const TextTable table = TenQuestions({});
    const quiz::RunPositions run(table, NaturalTen);
    struct Case {
        const char* text;
        int position;
    };
    // An empty or zero entry goes to position 1, and anything above 10 goes to the last position.
    for (const Case& c :
         {Case{"", 1}, Case{"0", 1}, Case{"7", 7}, Case{"99", 10}, Case{"1234567890123456789012345", 10}})
        EXPECT_EQ(quiz::GoTarget(run, Saved(run), c.text, false), c.position) << c.text;
}

TEST(GoTarget, WithCantGoBackAnAnsweredTargetGivesTheFirstUnansweredOrNothing)
{
    const TextTable some = TenQuestions({1, 3, 4, 5});
    const quiz::RunPositions run(some, NaturalTen);
    // Target 4 is answered, so with the flag the first unanswered position, 2, is taken; 6 is
    // unanswered and kept; without the flag 4 stands.
    EXPECT_EQ(quiz::GoTarget(run, Saved(run), "4", true), 2);
    EXPECT_EQ(quiz::GoTarget(run, Saved(run), "6", true), 6);
    EXPECT_EQ(quiz::GoTarget(run, Saved(run), "4", false), 4);
    const TextTable all = TenQuestions({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const quiz::RunPositions allRun(all, NaturalTen);
    EXPECT_EQ(quiz::GoTarget(allRun, Saved(allRun), "4", true), std::nullopt);
}

TEST(Moves, PreviousAndNextWithAndWithoutCantGoBack)
{
    const TextTable table = TenQuestions({1, 2, 4, 5, 6, 7, 8, 9, 10});
    const quiz::RunPositions run(table, NaturalTen);
    EXPECT_EQ(quiz::NextTarget(run, Saved(run), 3, false), 4);
    EXPECT_EQ(quiz::NextTarget(run, Saved(run), 3, true), std::nullopt);  // 4 to 10 all answered
    // Only position 3 is unanswered, so it is the flagged target from either side.
    EXPECT_EQ(quiz::NextTarget(run, Saved(run), 1, true), 3);
    EXPECT_EQ(quiz::PreviousTarget(run, Saved(run), 3, false), 2);
    EXPECT_EQ(quiz::PreviousTarget(run, Saved(run), 3, true), std::nullopt);  // 1 and 2 answered
    EXPECT_EQ(quiz::PreviousTarget(run, Saved(run), 9, true), 3);
    EXPECT_TRUE(quiz::HasNextPage(run, 9));
    // Position 10 is the last, so no next page.
    EXPECT_FALSE(quiz::HasNextPage(run, 10));
}

TEST(Moves, ASectionOnOnePageIsPassedWholeAndEnteredAtItsUnansweredQuestion)
{
    // Question - Answer 4, Matching 4 (positions 5 to 8), Question - Answer 4.
    TextTable table = MixedStudy(3);
    SetSection(table, 1, QuestionType::QuestionAnswer, 4);
    SetSection(table, 2, QuestionType::Matching, 4);
    SetSection(table, 3, QuestionType::QuestionAnswer, 4);
    // Items 1, 2 and 4 of the Matching section are answered with "0" and item 3 with "-1", which
    // leaves position 7 as the page's only unanswered question.
    for (int k = 1; k <= 4; ++k)
        SetItem(table, 3, k, ItemRow::givenAnswer, k == 3 ? "-1" : "0");
    const quiz::RunPositions run(table, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    // Without the flag, Next from the Matching page skips its four positions and lands on 9.
    EXPECT_EQ(quiz::NextTarget(run, Saved(run), 5, false), 9);
    EXPECT_EQ(quiz::PreviousTarget(run, Saved(run), 9, false), 8);  // drawn from the page's first position
    EXPECT_EQ(quiz::NextTarget(run, Saved(run), 5, true), 7);       // the page's later question first
    EXPECT_EQ(quiz::GoTarget(run, Saved(run), "6", true), 7);
    EXPECT_TRUE(quiz::HasNextPage(run, 5));

    // With item 3 answered the whole page counts as answered, so a flagged move into it is refused
    // and flagged Next passes it whole.
    SetItem(table, 3, 3, ItemRow::givenAnswer, "2");
    const quiz::RunPositions answered(table, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(quiz::GoTarget(answered, Saved(answered), "6", true), 1);  // refused: the search starts from 1
    EXPECT_EQ(quiz::NextTarget(answered, Saved(answered), 5, true), 9);
}

}  // namespace
