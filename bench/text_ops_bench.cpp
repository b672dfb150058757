// Text operations run in tight loops over whole studies: the question order is
// read field by field and every cell is read back as a number.
#include "ui/text_ops.h"

#include <benchmark/benchmark.h>

namespace {

// A question order of `count` questions: " 1 2 3 ... count ".
std::string QuestionOrder(int count)
{
    std::string order;
    for (int i = 1; i <= count; ++i) order += " " + ui::Str(i);
    return order + " ";
}

void BM_ValOfEveryField(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const std::string order = QuestionOrder(count);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int p = 1; p <= count; ++p) sum += ui::Val(ui::StringField(order, p + 1, " "));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ValOfEveryField)->Arg(100)->Arg(1000);

void BM_ReplaceAndCountInLongText(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "Blåbær /[\"svar\"/]\\ og tekst ";
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::CountString(text, "/[\""));
        benchmark::DoNotOptimize(ui::ReplaceString(text, "/[\"svar\"/]\\", "_____"));
        benchmark::DoNotOptimize(ui::Len(text));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReplaceAndCountInLongText);

}  // namespace
