/*
 * Tests BuildQuestionOrder, which gives a vector whose index 0 holds 0 and whose positions 1 to n
 * hold question numbers. Without shuffling the numbers stay in place, except within a List - Know
 * order section, which is shuffled on its own. With shuffling the Matching, List - Know order and
 * List - Know words sections each stay as one block of positions, and the Matching and List - Know
 * words blocks keep their own order. A seeded random source keeps each run repeatable.
 */
#include "quiz/question_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "quiz/positions.h"
#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;

RandomSource Seeded(unsigned seed)
{
    // The engine sits behind a shared pointer so every copy of the returned function draws from
    // one sequence; the distribution is inclusive, giving 0 to maximum.
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int maximum) { return std::uniform_int_distribution<int>(0, maximum)(*engine); };
}

// Equals (3), Matching (4), List - Know order (5), Fill in the blank (2 sentences),
// List - Know words (3), True/False (2): 19 questions.
TextTable PagesStudy()
{
    TextTable table = MixedStudy(6);
    SetSection(table, 1, QuestionType::Equals, 3);
    SetSection(table, 2, QuestionType::Matching, 4);
    SetSection(table, 3, QuestionType::ListKnowOrder, 5);
    SetSection(table, 4, QuestionType::FillInTheBlank, 6, 2);
    SetSection(table, 5, QuestionType::ListKnowWords, 3);
    SetSection(table, 6, QuestionType::TrueFalse, 2);
    return table;
}

// The numbers of an order at positions 1 .. n.
std::vector<int> Numbers(const quiz::QuestionOrder& order, int n)
{
    std::vector<int> p = order;
    // Pads with 0 when the order is shorter than n + 1, so a short order fails the checks instead
    // of reading past its end.
    p.resize(static_cast<std::size_t>(n) + 1, 0);
    p.erase(p.begin());
    return p;
}

// The positions holding the numbers first .. first + n - 1 follow one another.
void ExpectTogether(const std::vector<int>& numbers, int first, int n, bool natural)
{
    // The block starts at the first position holding any number of the range; the assertion stops
    // the check when fewer than n positions remain.
    const auto start = std::find_if(numbers.begin(), numbers.end(), [&](int q) { return q >= first && q < first + n; });
    ASSERT_LE(start + n, numbers.end());
    std::vector<int> page(start, start + n);
    if (natural) {
        for (int k = 0; k < n; ++k)
            EXPECT_EQ(page[static_cast<std::size_t>(k)], first + k);
    }
    // After the optional check of natural order, sorting proves the n positions hold exactly first
    // to first + n - 1.
    std::sort(page.begin(), page.end());
    for (int k = 0; k < n; ++k)
        EXPECT_EQ(page[static_cast<std::size_t>(k)], first + k);
}

void ExpectEachNumberOnce(const std::vector<int>& numbers, int count)
{
    // Size, distinct count, smallest 1 and largest count together make the numbers a permutation
    // of 1 to count.
    ASSERT_EQ(static_cast<int>(numbers.size()), count);
    const std::set<int> distinct(numbers.begin(), numbers.end());
    EXPECT_EQ(static_cast<int>(distinct.size()), count);
    EXPECT_EQ(*distinct.begin(), 1);
    EXPECT_EQ(*distinct.rbegin(), count);
}

TEST(BuildQuestionOrder, UnshuffledKeepsNumbersButShufflesAListToOrderWithinItself)
{
    const TextTable table = PagesStudy();
    const quiz::QuestionOrder order = quiz::BuildQuestionOrder(table, false, Seeded(3));
    const std::vector<int> numbers = Numbers(order, 19);
    ExpectEachNumberOnce(numbers, 19);
    // Positions 0 to 6 (Equals and Matching) and 12 to 18 keep their own numbers; positions 7 to
    // 11 hold the List - Know order section.
    for (int p : {0, 1, 2, 3, 4, 5, 6, 12, 13, 14, 15, 16, 17, 18})
        EXPECT_EQ(numbers[static_cast<std::size_t>(p)], p + 1);
    const std::vector<int> list(numbers.begin() + 7, numbers.begin() + 12);
    // Rests on seed 3 drawing an order other than the identity for these five.
    EXPECT_FALSE(std::is_sorted(list.begin(), list.end())) << testing::PrintToString(numbers);
    ExpectTogether(numbers, 8, 5, false);
    EXPECT_EQ(order.size(), 20U);  // index 0 unused
    EXPECT_EQ(order.front(), 0);
}

TEST(BuildQuestionOrder, ShuffledKeepsEveryOnePageSectionTogether)
{
    const TextTable table = PagesStudy();
    // Twenty seeds: the blocks must hold together whatever the draw, while Equals, Fill in the
    // blank and True/False positions are left unchecked.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const std::vector<int> numbers = Numbers(quiz::BuildQuestionOrder(table, true, Seeded(seed)), 19);
        ExpectEachNumberOnce(numbers, 19);
        ExpectTogether(numbers, 4, 4, true);   // Matching
        ExpectTogether(numbers, 8, 5, false);  // List - Know order
        ExpectTogether(numbers, 15, 3, true);  // List - Know words
    }
}

TEST(BuildQuestionOrder, SingleTypesGiveOneToCountInOrderOrShuffled)
{
    TextTable table = SingleStudy(StudyType::FillInTheBlank, 9);
    table.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 4);
    // Counted by the 4 sentences, not the 9 blanks.
    EXPECT_EQ(quiz::BuildQuestionOrder(table, false, Seeded(1)), (quiz::QuestionOrder{0, 1, 2, 3, 4}));
    const std::vector<int> numbers = Numbers(quiz::BuildQuestionOrder(table, true, Seeded(1)), 4);
    ExpectEachNumberOnce(numbers, 4);
}

}  // namespace
