// The score window over a study of 5,000 questions: opening it (scored, the
// rows in view made and drawn) and one box click (rescored, the rows in view
// redrawn). Target: each under 50 ms; only the rows in view hold controls
// and pictures, whatever the number of questions.
#include "app/builtin_pictures.h"
#include "app/window_numbers.h"
#include "bench_support.h"
#include "results/score_view.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/test_seams.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int Questions = 5000;

TextTable LargeEqualsStudy()
{
    TextTable table(3, ColumnsForItems(Questions));
    table.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(StudyType::Equals));
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, Questions);
    for (int k = 1; k <= Questions; ++k) {
        table.SetText(2, FieldIndex(k, ItemRow::firstText),
                      "What is the answer to question " + std::to_string(k) + "?");
        table.SetText(2, FieldIndex(k, ItemRow::secondText), "answer");
        table.SetText(2, FieldIndex(k, ItemRow::givenAnswer), k % 3 == 0 ? "Answer" : "answer");
    }
    return table;
}

quiz::QuestionOrder Order()
{
    quiz::QuestionOrder order(1, 0);
    for (int q = 1; q <= Questions; ++q)
        order.push_back(q);
    return order;
}

void BM_OpenScoreWindow(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    ui::ResetForTest();
    app::DecodeBuiltInPictures();
    const TextTable table = LargeEqualsStudy();
    const results::ScoreRequest request{table, "Large", StudyType::Equals, Order()};
    for (auto _ : state) {
        results::ScoreView view(request);
        view.FollowView();
        benchmark::DoNotOptimize(view.RowsShown());
    }
    ui::ResetForTest();
}
BENCHMARK(BM_OpenScoreWindow)->Unit(benchmark::kMillisecond);

void BM_ScoreWindowBoxClick(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    ui::ResetForTest();
    app::DecodeBuiltInPictures();
    const TextTable table = LargeEqualsStudy();
    const results::ScoreRequest request{table, "Large", StudyType::Equals, Order()};
    results::ScoreView view(request);
    const int box = app::IgnoreCaseCheckBoxNumbers.Number(3, Questions);
    for (auto _ : state) {
        ui::SetState(box, ui::GetState(box) == 1 ? 0 : 1);
        ui::PostEvent({ui::ControlEvent, app::ScoreWindow, box, ui::ClickDetail});
        view.Loop().RunPass(0);
    }
    ui::ResetForTest();
}
BENCHMARK(BM_ScoreWindowBoxClick)->Unit(benchmark::kMillisecond);

}  // namespace
