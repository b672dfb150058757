/*
 * Builds a run's question order as a vector whose index 0 is unused and whose entry p holds the
 * question number at position p. A single-type study gets 1..n in order, or a RandomPermutation of
 * them. A study of sections goes through MixedOrder, which asks SectionSums which section holds
 * each chosen number and places a one-page section whole. When shuffling, Unplaced keeps the
 * numbers still to place, so each draw picks one of them and placing removes it in constant time.
 */
#include "quiz/question_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "quiz/positions.h"
#include "quiz/section_kinds.h"

namespace quiz {

namespace {

// A draw from 0 to maximum; a source out of its range falls back to 0.
int Draw(const RandomSource& random, int maximum)
{
    const int pick = random(maximum);
    return pick < 0 || pick > maximum ? 0 : pick;
}

// The numbers not yet placed, each removable in constant time.
class Unplaced {
public:
    explicit Unplaced(int count)
        : numbers_(static_cast<std::size_t>(count)), where_(static_cast<std::size_t>(count) + 1)
    {
        std::iota(numbers_.begin(), numbers_.end(), 1);
        // After the iota, where_[n] is n - 1, the place of n in numbers_. where_[0] is -1 and is
        // never read, since Remove rejects 0.
        std::iota(where_.begin(), where_.end(), -1);
    }
    bool Empty() const { return numbers_.empty(); }
    int Drawn(const RandomSource& random) const
    {
        return numbers_[static_cast<std::size_t>(Draw(random, static_cast<int>(numbers_.size()) - 1))];
    }
    void Remove(std::int64_t number)
    {
        // Numbers outside 1..count, or already removed, are ignored. This lets a section be placed
        // whole even when most of its members were never drawn, and an unshuffled run, built with
        // count 0, removes nothing.
        if (number < 1 || number >= static_cast<std::int64_t>(where_.size())) return;
        const int at = where_[static_cast<std::size_t>(number)];
        if (at < 0) return;
        // Moves the last number into the freed place and updates its where_ entry, so a removal
        // costs constant time.
        const int last = numbers_.back();
        numbers_[static_cast<std::size_t>(at)] = last;
        where_[static_cast<std::size_t>(last)] = at;
        numbers_.pop_back();
        where_[static_cast<std::size_t>(number)] = -1;
    }

private:
    std::vector<int> numbers_;
    std::vector<int> where_;  // where_[n]: the place of n in numbers_, -1 once placed
};

QuestionOrder MixedOrder(const TextTable& table, bool shuffle, const RandomSource& random)
{
    const SectionSums sums(table);
    // Capped one below the int maximum so that count + 1 entries, counting the unused index 0, fit
    // in int.
    const int count = static_cast<int>(std::min<std::int64_t>(sums.Total(), std::numeric_limits<int>::max() - 1));
    QuestionOrder order{0};
    order.reserve(1 + static_cast<std::size_t>(count));
    Unplaced unplaced(shuffle ? count : 0);
    const auto place = [&](std::int64_t number) {
        order.push_back(static_cast<int>(number));
        unplaced.Remove(number);
    };

    int i = 1;
    while (i <= count) {
        // Drawing any number of a one-page section places the whole section next. For example,
        // with spans 2 (Equals) then 3 (Matching), drawing 4 finds the Matching section at offset
        // 2 and places 3, 4 and 5.
        const int j = shuffle ? unplaced.Drawn(random) : i;
        const std::optional<SectionPlace> section = sums.Find(j);
        const QuestionKind kind = section ? SectionKind(table, section->row) : QuestionKind::None;
        if (!section || !IsOnePage(kind)) {
            place(j);
            ++i;
            continue;
        }
        // Capped to the positions still open, so the order never holds more than count numbers.
        const int n = static_cast<int>(std::min<std::int64_t>(QuestionSpan(table, section->row), count - i + 1));
        if (kind == QuestionKind::ListOrder) {
            // The order of a list is what its page asks for, so its items are
            // always shown in a random sequence.
            const std::vector<int> within = RandomPermutation(n, random);
            for (int k = 1; k <= n; ++k)
                place(section->offset + within[static_cast<std::size_t>(k)]);
        } else {
            for (int k = 1; k <= n; ++k)
                place(section->offset + k);
        }
        i += n;
    }
    return order;
}

}  // namespace

QuestionOrder BuildQuestionOrder(const TextTable& table, bool shuffle, const RandomSource& random)
{
    const std::optional<QuestionKind> kind = StudyKind(table);
    const std::int64_t count = RunQuestionCount(table);
    if (kind && HoldsSections(*kind)) return MixedOrder(table, shuffle, random);

    // Capped like MixedOrder's count. A negative count leaves the in-order result with only index
    // 0.
    const int n = static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max() - 1));
    if (shuffle) return RandomPermutation(n, random);
    QuestionOrder order(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    std::iota(order.begin() + 1, order.end(), 1);
    return order;
}

}  // namespace quiz
