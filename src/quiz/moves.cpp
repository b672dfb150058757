/*
 * Turns the study window's Previous, Next and Go moves into target positions, using the pages of
 * RunPositions and, under cantGoBack, the searches for unanswered questions in the run's answers.
 */
#include "quiz/moves.h"

#include <algorithm>
#include <limits>

#include "quiz/unanswered.h"

namespace quiz {

namespace {

int LastOfPage(const RunPositions& run, int p)
{
    const Page page = run.PageOf(p);
    // A position outside the run has a page of size 0; counting it as 1 makes that page end at p
    // itself.
    return page.first + std::max(page.size, 1) - 1;
}

}  // namespace

int GotoNumber(std::string_view text)
{
    constexpr int Largest = std::numeric_limits<int>::max();
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') break;
        const int digit = c - '0';
        // Once the next step would pass the largest int, the value stays there, so "99999999999"
        // gives the largest int.
        value = value > (Largest - digit) / 10 ? Largest : value * 10 + digit;
    }
    return value;
}

bool HasNextPage(const RunPositions& run, int p) { return LastOfPage(run, p) < run.Count(); }

std::optional<int> PreviousTarget(const RunPositions& run, const RunAnswers& answers, int p, bool cantGoBack)
{
    if (!cantGoBack) return p - 1;
    return PreviousUnanswered(run, answers, p);
}

std::optional<int> NextTarget(const RunPositions& run, const RunAnswers& answers, int p, bool cantGoBack)
{
    if (!cantGoBack) return LastOfPage(run, p) + 1;
    return FirstUnanswered(run, answers, p + 1);
}

std::optional<int> GoTarget(const RunPositions& run, const RunAnswers& answers, std::string_view fieldText,
                            bool cantGoBack)
{
    const int count = run.Count();
    if (count < 1) return std::nullopt;
    const int p = std::clamp(GotoNumber(fieldText), 1, count);
    if (!cantGoBack) return p;
    if (const std::optional<int> onPage = UnansweredOnPage(run, answers, p)) return onPage;
    return FirstUnanswered(run, answers, 1);
}

}  // namespace quiz
