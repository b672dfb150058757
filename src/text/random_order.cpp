#include "text/random_order.h"

#include "ui/random.h"

#include <charconv>
#include <numeric>
#include <utility>
#include <vector>

std::string RandomOrder(int count, const RandomSource& random)
{
    std::string order = " ";
    if (count <= 0) return order;

    // Shuffling in place draws each position once, where drawing again until a
    // number is new would take minutes for tens of thousands of questions.
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int last = count - 1; last > 0; --last) {
        int pick = random(last);
        if (pick < 0 || pick > last) pick = 0;  // a source out of its range must not read past the numbers
        std::swap(numbers[static_cast<std::size_t>(last)], numbers[static_cast<std::size_t>(pick)]);
    }

    order.reserve(1 + numbers.size() * 7);
    char digits[16];
    for (int n : numbers) {
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        order.append(digits, end);
        order += ' ';
    }
    return order;
}

int ProgramRandom(int maximum) { return static_cast<int>(ui::Random(maximum)); }

std::string RandomOrder(int count) { return RandomOrder(count, ProgramRandom); }

std::vector<int> OrderNumbers(const std::string& order, int n)
{
    std::vector<int> p(static_cast<std::size_t>(n) + 1, 0);
    std::size_t slot = 1;
    int value = -1;
    for (char c : order) {
        if (c >= '0' && c <= '9') {
            value = (value < 0 ? 0 : value * 10) + (c - '0');
        } else if (value >= 0) {
            if (slot < p.size()) p[slot++] = value;
            value = -1;
        }
    }
    if (value >= 0 && slot < p.size()) p[slot] = value;
    return p;
}
