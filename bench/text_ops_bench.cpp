// Text operations run in tight loops over whole studies: the question order is
// read field by field and every cell is read back as a number.
//
// The field cases run at 6,550 and 65,500 fields (the longest question order);
// their counter "x_6550" is the time divided by that of 6,550 fields in the
// same run: a linear pass gives about 10, a rescan per field about 100.
#include "bench_support.h"
#include "ui/text_ops.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// A question order of `count` questions: " 1 2 3 ... count ".
std::string QuestionOrder(int count)
{
    std::string order;
    for (int i = 1; i <= count; ++i)
        order += " " + ui::Str(i);
    return order + " ";
}

void BM_ValOfEveryField(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string order = QuestionOrder(count);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int p = 1; p <= count; ++p)
            sum += ui::Val(ui::StringField(order, p + 1, " "));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ValOfEveryField)->Arg(100)->Arg(1000);

// Fields 1, 2, 3 ... of one text, each looked up from the start.
void BM_StringFieldOneByOne(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    const int count = static_cast<int>(state.range(0));
    const std::string order = QuestionOrder(count);
    const int fields = ui::CountFields(order, " ");
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (int f = 1; f <= fields; ++f)
            bytes += ui::StringField(order, f, " ").size();
        benchmark::DoNotOptimize(bytes);
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["x_6550"] = ratios.Record(count, spent.count() / static_cast<double>(state.iterations()), 6550);
}
BENCHMARK(BM_StringFieldOneByOne)->Arg(6550)->Arg(65500)->Unit(benchmark::kMillisecond);

// The same fields from one split of the text.
void BM_StringFieldsOnePass(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    const int count = static_cast<int>(state.range(0));
    const std::string order = QuestionOrder(count);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const std::string& field : ui::StringFields(order, " "))
            bytes += field.size();
        benchmark::DoNotOptimize(bytes);
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["x_6550"] = ratios.Record(count, spent.count() / static_cast<double>(state.iterations()), 6550);
}
BENCHMARK(BM_StringFieldsOnePass)->Arg(6550)->Arg(65500)->Unit(benchmark::kMillisecond);

void BM_ReplaceAndCountInLongText(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "Blåbær /[\"svar\"/]\\ og tekst ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::CountString(text, "/[\""));
        benchmark::DoNotOptimize(ui::ReplaceString(text, "/[\"svar\"/]\\", "_____"));
        benchmark::DoNotOptimize(ui::Len(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReplaceAndCountInLongText);

}  // namespace
