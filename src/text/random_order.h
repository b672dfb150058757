// Random question orders: the numbers 1 to count in a random arrangement, in
// the text form of a question order or as numbers.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A whole number from 0 to `maximum`, both included, each equally likely.
using RandomSource = std::function<int(int maximum)>;

// One blank, then each number from 1 to `count` exactly once, each followed by
// one blank (one blank alone for a count of 0 or less); the number at position
// p is field p + 1 of the text split at blanks. Every order is equally likely
// when `random` is uniform; it is called count - 1 times.
std::string RandomOrder(int count, const RandomSource& random);

// The same arrangement as numbers: p[1..count] (index 0 unused), as
// OrderNumbers reads RandomOrder's text, drawn the same way.
std::vector<int> RandomPermutation(int count, const RandomSource& random);

// The program's random numbers (ui::Random) as a RandomSource.
int ProgramRandom(int maximum);

// The same from the program's random numbers.
std::string RandomOrder(int count);

// The numbers of a question-order text as p[1..n] (index 0 unused, 0 where the
// text holds fewer than n numbers), read in one pass.
std::vector<int> OrderNumbers(const std::string& order, int n);
