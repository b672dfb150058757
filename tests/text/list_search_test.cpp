/*
 * Tests SearchWords, which splits a search at every single blank and keeps the empty words between
 * repeated blanks. It also tests ListSearch, which matches a row when any non-empty word occurs
 * anywhere in it, ignoring letter case, Danish letters included.
 */
#include "text/list_search.h"

#include <gtest/gtest.h>

namespace {

TEST(SearchWords, SplitAtEveryBlank)
{
    EXPECT_EQ(SearchWords("alg 2011"), (std::vector<std::string>{"alg", "2011"}));
    EXPECT_EQ(SearchWords("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(SearchWords(" "), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(SearchWords(""), (std::vector<std::string>{""}));
}

TEST(ListSearch, AnyWordAnywhereLetterCaseIgnored)
{
    // The columns run together, so a word may match across a column boundary, as dcar does. A
    // search of only blanks has no non-empty word and matches nothing.
    const std::string row = "ØrstedCards30None0026/01/2011";
    struct Case {
        const char* search;
        bool matches;
    } cases[] = {
            {"ørsted", true}, {"ØRSTED", true}, {"xyz 2011", true}, {"dcar", true},  // across columns
            {"xyz", false},   {" ", false},     {"", false},        {"   ", false}, {"cards30none", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListSearch(c.search).Matches(row), c.matches) << '"' << c.search << '"';
}

TEST(ListSearch, DanishLettersBothWays)
{
    EXPECT_TRUE(ListSearch("Æble").Matches("æblegrød"));
    EXPECT_TRUE(ListSearch("grØd").Matches("ÆBLEGRØD"));
    EXPECT_FALSE(ListSearch("o").Matches("ø"));
}

}  // namespace
