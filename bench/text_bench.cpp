#include "bench_support.h"

#include "text/random_order.h"
#include "text/text_layout.h"

#include "ui/fonts.h"
#include "ui/text_measure.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// A paragraph of 10,000 characters of words of 1 to 12 letters.
std::string LongParagraph()
{
    std::mt19937 engine(42);
    std::uniform_int_distribution<int> length(1, 12);
    std::string text;
    while (text.size() < 10000) {
        if (!text.empty()) text += ' ';
        text.append(static_cast<std::size_t>(length(engine)), 'w');
    }
    text.resize(10000);
    return text;
}

void BM_WrapTextParagraph(benchmark::State& state)
{
    const std::string text = LongParagraph();
    const ui::FixedWidthMeasure measure(7, 16);
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WrapText(text, width, measure));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_WrapTextParagraph)->Arg(300)->Arg(750);

// One unbroken word of 10,000 characters (a pasted address, a long chemical
// name), broken into pieces at a narrow and a wide column, in the program's
// font and in the fixed test measure.
std::string LongWord()
{
    std::string word;
    for (int k = 0; k < 10000; ++k)
        word += static_cast<char>('a' + (k * 7) % 26);
    return word;
}

void BM_WrapLongWordInFont(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const std::string word = LongWord();
    const ui::FontMeasure measure(ui::DefaultFont);
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WrapText(word, width, measure));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(word.size()));
}
BENCHMARK(BM_WrapLongWordInFont)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_WrapLongWordFixed(benchmark::State& state)
{
    const std::string word = LongWord();
    const ui::FixedWidthMeasure measure(7, 16);
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WrapText(word, width, measure));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(word.size()));
}
BENCHMARK(BM_WrapLongWordFixed)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond);

// The label of the 4,000th choice under letters: one letter 154 times and a
// full stop, in a column narrower than it.
void BM_WrapRepeatedLetterLabel(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const std::string label = std::string(154, 'R') + ".";
    const ui::FontMeasure measure(ui::DefaultFont);
    for (auto _ : state)
        benchmark::DoNotOptimize(WrapText(label, 100, measure));
}
BENCHMARK(BM_WrapRepeatedLetterLabel)->Unit(benchmark::kMicrosecond);

// A paragraph of ordinary words in the program's font.
void BM_WrapParagraphInFont(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const std::string text = LongParagraph();
    const ui::FontMeasure measure(ui::DefaultFont);
    const int width = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(WrapText(text, width, measure));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_WrapParagraphInFont)->Arg(300)->Arg(750)->Unit(benchmark::kMillisecond);

void BM_RandomOrder65500(benchmark::State& state)
{
    std::mt19937 engine(7);
    const RandomSource random = [&engine](int maximum) {
        return std::uniform_int_distribution<int>(0, maximum)(engine);
    };
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomOrder(65500, random));
}
BENCHMARK(BM_RandomOrder65500);

void BM_RandomOrder65500ProgramRandom(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(RandomOrder(65500));
}
BENCHMARK(BM_RandomOrder65500ProgramRandom);

}  // namespace
