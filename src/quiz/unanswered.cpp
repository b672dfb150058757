/*
 * Decides whether a stored answer counts as given, and searches a run's positions for questions
 * its answer record has no answer for. FirstUnanswered walks forward and PreviousUnanswered
 * backward, page by page, while UnansweredOnPage looks at one page. All three examine a page's
 * positions through FirstUnansweredIn, so a page of several questions gives its first unanswered
 * one.
 */
#include "quiz/unanswered.h"

#include <algorithm>

#include "quiz/stored_answer.h"

namespace quiz {

bool IsUnansweredAnswer(QuestionKind kind, std::string_view givenAnswer)
{
    return !ReadStoredAnswer(kind, givenAnswer).Given();
}

bool IsUnanswered(const TextTable& table, const QuestionPlace& place)
{
    return IsUnansweredAnswer(place.kind, GivenAnswer(table, place));
}

namespace {

bool UnansweredAt(const RunPositions& run, const RunAnswers& answers, int p)
{
    const std::optional<QuestionPlace> place = run.Locate(p);
    // A position no question is located at is never counted as unanswered.
    return place && !answers.Answered(*place);
}

// The first unanswered position of `from` .. `to`.
std::optional<int> FirstUnansweredIn(const RunPositions& run, const RunAnswers& answers, int from, int to)
{
    for (int p = from; p <= to; ++p) {
        if (UnansweredAt(run, answers, p)) return p;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> FirstUnanswered(const RunPositions& run, const RunAnswers& answers, int from)
{
    int p = std::max(from, 1);
    while (p <= run.Count()) {
        const Page page = run.PageOf(p);
        // max(size, 1) lets a page of size 0 still advance the search by one. For example, a page
        // with first 4 and size 3 ends at 6, and the search goes on from 7.
        const int last = page.first + std::max(page.size, 1) - 1;
        if (const std::optional<int> found = FirstUnansweredIn(run, answers, std::max(p, page.first), last))
            return found;
        p = last + 1;
    }
    return std::nullopt;
}

std::optional<int> PreviousUnanswered(const RunPositions& run, const RunAnswers& answers, int p)
{
    // A p beyond the run starts the search at the run's last position.
    int i = std::min(p - 1, run.Count());
    while (i >= 1) {
        const Page page = run.PageOf(i);
        if (page.size > 1) {
            if (const std::optional<int> found =
                        FirstUnansweredIn(run, answers, page.first, page.first + page.size - 1))
                return found;
            // The search jumps to just before the page, so each page is examined once.
            i = page.first - 1;
        } else {
            if (UnansweredAt(run, answers, i)) return i;
            --i;
        }
    }
    return std::nullopt;
}

std::optional<int> UnansweredOnPage(const RunPositions& run, const RunAnswers& answers, int p)
{
    const Page page = run.PageOf(p);
    return FirstUnansweredIn(run, answers, page.first, page.first + page.size - 1);
}

}  // namespace quiz
