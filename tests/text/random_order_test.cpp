#include "text/random_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A uniform source with a fixed seed, so every run of the test sees the same numbers.
RandomSource SeededSource(unsigned seed)
{
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine](int maximum) { return std::uniform_int_distribution<int>(0, maximum)(*engine); };
}

// The numbers of a question order, after checking its blanks.
std::vector<int> Numbers(const std::string& order)
{
    EXPECT_FALSE(order.empty());
    EXPECT_EQ(order.front(), ' ');
    EXPECT_EQ(order.back(), ' ');
    EXPECT_EQ(order.find("  "), std::string::npos) << "two blanks in a row";
    std::vector<int> numbers;
    std::istringstream in(order);
    for (int n; in >> n;)
        numbers.push_back(n);
    return numbers;
}

class RandomOrderCounts : public testing::TestWithParam<int> {};

TEST_P(RandomOrderCounts, HoldsEveryNumberExactlyOnce)
{
    const int count = GetParam();
    const std::vector<int> numbers = Numbers(RandomOrder(count, SeededSource(7)));
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(count));
    std::vector<bool> seen(static_cast<std::size_t>(count) + 1, false);
    for (int n : numbers) {
        ASSERT_GE(n, 1);
        ASSERT_LE(n, count);
        ASSERT_FALSE(seen[static_cast<std::size_t>(n)]) << n << " twice";
        seen[static_cast<std::size_t>(n)] = true;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, RandomOrderCounts, testing::Values(0, 1, 2, 10, 65500));

TEST(RandomOrder, IsOneBlankForNoQuestions)
{
    EXPECT_EQ(RandomOrder(0, SeededSource(1)), " ");
    EXPECT_EQ(RandomOrder(-4, SeededSource(1)), " ");
    EXPECT_EQ(RandomOrder(1, SeededSource(1)), " 1 ");
}

TEST(RandomOrder, PutsEveryNumberFirstAboutEquallyOften)
{
    // 20,000 orders of 10: each number should lead about 2,000 times (a
    // standard deviation of 42); the bound is 12 of those, so only a real bias fails.
    const RandomSource random = SeededSource(12345);
    std::vector<int> first(11, 0);
    for (int run = 0; run < 20000; ++run)
        ++first[static_cast<std::size_t>(Numbers(RandomOrder(10, random)).front())];
    for (int n = 1; n <= 10; ++n) {
        EXPECT_GT(first[static_cast<std::size_t>(n)], 1500) << n;
        EXPECT_LT(first[static_cast<std::size_t>(n)], 2500) << n;
    }
}

TEST(RandomOrder, MakesEveryOrderAboutEquallyLikely)
{
    // A shuffle that swaps with any position at every step makes some of the
    // six orders of three a ninth more or less likely than the others: about
    // 1,100 off the 10,000 expected in 60,000 runs, where chance alone gives a
    // standard deviation of about 91.
    const RandomSource random = SeededSource(99);
    std::map<std::string, int> seen;
    for (int run = 0; run < 60000; ++run)
        ++seen[RandomOrder(3, random)];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, times] : seen) {
        EXPECT_GT(times, 9400) << order;
        EXPECT_LT(times, 10600) << order;
    }
}

TEST(RandomOrder, StaysWithinTheNumbersWhenTheSourceMisbehaves)
{
    const std::vector<int> numbers = Numbers(RandomOrder(5, [](int maximum) { return maximum + 3; }));
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5}));
}

// The numbers are the text's arrangement, drawn alike from the same source,
// for every count including none and less than none.
TEST(RandomPermutation, IsTheArrangementOfTheTextWithPositionZeroUnused)
{
    for (const int count : {-3, 0, 1, 2, 7, 500}) {
        SCOPED_TRACE(count);
        const std::vector<int> numbers = RandomPermutation(count, SeededSource(11));
        ASSERT_EQ(numbers.size(), static_cast<std::size_t>(std::max(count, 0)) + 1);
        EXPECT_EQ(numbers.front(), 0);
        const std::vector<int> rest(numbers.begin() + 1, numbers.end());
        EXPECT_EQ(rest, Numbers(RandomOrder(count, SeededSource(11))));
    }
    // Always drawing 0 swaps each last number with the first: 2 3 1.
    EXPECT_EQ(RandomPermutation(3, [](int) { return 0; }), (std::vector<int>{0, 2, 3, 1}));
}

}  // namespace
