// Opening the overview of answers on a 5,000-question study (target: under
// 50 ms; only the rows in view are drawn, so the time does not grow with N).
#include "bench_support.h"
#include "feedback/answer_overview.h"
#include "quiz/positions.h"
#include "studyfile/study_table.h"
#include "ui/events.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_OpenOverviewOfQuestions(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const int n = static_cast<int>(state.range(0));
    TextTable table(3, ColumnsForItems(n));
    table.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(StudyType::QuestionAnswer));
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, n);
    for (int k = 1; k <= n; ++k) {
        table.SetText(ItemRow::row, FieldIndex(k, ItemRow::firstText),
                      "What is the answer to question number " + std::to_string(k) + " of this long study?");
        if (k % 3 != 0) table.SetText(ItemRow::row, FieldIndex(k, ItemRow::givenAnswer), "an answer");
    }
    quiz::QuestionOrder order(static_cast<size_t>(n) + 1);
    for (int p = 1; p <= n; ++p)
        order[static_cast<size_t>(p)] = p;
    const quiz::RunPositions run(table, order);

    for (auto _ : state) {
        auto session = std::make_unique<feedback::AnswerOverviewSession>(feedback::OverviewRequest{run, false});
        benchmark::DoNotOptimize(session->RowsWithPictures());
        state.PauseTiming();
        session.reset();
        // Lets the toolkit finish freeing the widgets outside the timing.
        while (ui::WaitEvent(0) != ui::NoEvent) {}
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenOverviewOfQuestions)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
