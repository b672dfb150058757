#include "text/random_order.h"
#include "text/text_layout.h"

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
