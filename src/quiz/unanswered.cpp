#include "quiz/unanswered.h"

#include <algorithm>

namespace quiz {

bool IsUnansweredAnswer(QuestionKind kind, const std::string& givenAnswer)
{
    switch (ValueOf(UnansweredTestOfKind, kind)) {
    case UnansweredTest::MaskZero: return ParseCellNumber(givenAnswer) == 0;
    case UnansweredTest::NeitherChosen: return ParseCellNumber(givenAnswer) == 2;
    case UnansweredTest::NoEntry: return ParseCellNumber(givenAnswer) == -1;
    case UnansweredTest::OnlyLineBreaks:
        return std::all_of(givenAnswer.begin(), givenAnswer.end(), [](char c) { return c == '\n'; });
    case UnansweredTest::EmptyText: return givenAnswer.empty();
    }
    return false;
}

bool IsUnanswered(const TextTable& table, const QuestionPlace& place)
{
    return IsUnansweredAnswer(place.kind, std::string{GivenAnswer(table, place)});
}

namespace {

bool UnansweredAt(const RunPositions& run, int p)
{
    const std::optional<QuestionPlace> place = run.Locate(p);
    return place && IsUnanswered(run.Table(), *place);
}

// The first unanswered position of `from` .. `to`.
std::optional<int> FirstUnansweredIn(const RunPositions& run, int from, int to)
{
    for (int p = from; p <= to; ++p) {
        if (UnansweredAt(run, p)) return p;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> FirstUnanswered(const RunPositions& run, int from)
{
    int p = std::max(from, 1);
    while (p <= run.Count()) {
        const Page page = run.PageOf(p);
        const int last = page.first + std::max(page.size, 1) - 1;
        if (const std::optional<int> found = FirstUnansweredIn(run, std::max(p, page.first), last)) return found;
        p = last + 1;
    }
    return std::nullopt;
}

std::optional<int> PreviousUnanswered(const RunPositions& run, int p)
{
    int i = std::min(p - 1, run.Count());
    while (i >= 1) {
        const Page page = run.PageOf(i);
        if (page.size > 1) {
            if (const std::optional<int> found = FirstUnansweredIn(run, page.first, page.first + page.size - 1))
                return found;
            i = page.first - 1;
        } else {
            if (UnansweredAt(run, i)) return i;
            --i;
        }
    }
    return std::nullopt;
}

std::optional<int> UnansweredOnPage(const RunPositions& run, int p)
{
    const Page page = run.PageOf(p);
    return FirstUnansweredIn(run, page.first, page.first + page.size - 1);
}

}  // namespace quiz
