#include "text/random_order.h"

#include "ui/random.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <utility>
#include <vector>

std::vector<int> RandomPermutation(int count, const RandomSource& random)
{
    std::vector<int> p(static_cast<std::size_t>(std::max(count, 0)) + 1, 0);
    if (count <= 0) return p;

    // Shuffling in place draws each position once, where drawing again until a
    // number is new would take minutes for tens of thousands of questions.
    std::iota(p.begin() + 1, p.end(), 1);
    for (int last = count - 1; last > 0; --last) {
        int pick = random(last);
        if (pick < 0 || pick > last) pick = 0;  // a source out of its range must not read past the numbers
        std::swap(p[static_cast<std::size_t>(last) + 1], p[static_cast<std::size_t>(pick) + 1]);
    }
    return p;
}

std::string RandomOrder(int count, const RandomSource& random)
{
    const std::vector<int> numbers = RandomPermutation(count, random);
    std::string order = " ";
    order.reserve(1 + numbers.size() * 7);
    char digits[16];
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const auto end = std::to_chars(digits, digits + sizeof digits, numbers[i]).ptr;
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
