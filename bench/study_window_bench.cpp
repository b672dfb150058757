// The study window's drawing: the next question of a large study must draw
// within a frame, and a one-page list study must cost memory in proportion to
// its items (its drop-down lists share one list of entries).
#include "bench_support.h"

#include "app/window_numbers.h"
#include "studyfile/open_study.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/start_study.h"
#include "studying/study_moves.h"
#include "studying/study_numbers.h"
#include "ui/controls.h"
#include "ui/test_seams.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

namespace {

Study LargeStudy(const char* type, int count, int field)
{
    Study study;
    study.table.Create(3, ColumnsForItems(count));
    study.table.SetText(StudyHeader::row, StudyHeader::studyType, type);
    study.table.SetNumber(StudyHeader::row, StudyHeader::questionCount, count);
    study.table.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 1);
    for (int k = 1; k <= count; ++k)
        study.table.SetText(ItemRow::row, FieldIndex(k, field),
                            "Question number " + std::to_string(k) + " of the study");
    return study;
}

void OpenRun(Study study)
{
    bench::StartWindowLayerOnce();
    ui::ResetForTest();
    studying::ResetRunState();
    InstallStudy(std::move(study));
    studying::gStudyName = "Bench";
    studying::OpenStudyWindow();
}

void BM_DrawNextQuestionOfLargeStudy(benchmark::State& state)
{
    OpenRun(LargeStudy("Question - Answer", 5000, ItemRow::firstText));
    int p = 1;
    for (auto _ : state) {
        studying::gCurrentQuestion = p;
        studying::DrawQuestion();
        p = p % 5000 + 1;
    }
    ui::ResetForTest();
    FreeStudy();
}
BENCHMARK(BM_DrawNextQuestionOfLargeStudy)->Unit(benchmark::kMillisecond);

// Next from the middle of a large study that keeps its latest answers: the
// answer stored and the next question drawn together (within a frame).
void BM_NextWithStoredAnswer(benchmark::State& state)
{
    Study study = LargeStudy("Question - Answer", 5000, ItemRow::firstText);
    study.table.SetText(StudyOptions::row, StudyOptions::saveLatestAnswers, "1");
    OpenRun(std::move(study));
    for (auto _ : state) {
        state.PauseTiming();
        studying::gCurrentQuestion = 2500;
        studying::DrawQuestion();
        ui::SetText(studying::AnswerField, "an answer");
        state.ResumeTiming();
        studying::MoveNext();
    }
    ui::ResetForTest();
    FreeStudy();
}
BENCHMARK(BM_NextWithStoredAnswer)->Unit(benchmark::kMillisecond);

void BM_DrawListOrderPage(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    OpenRun(LargeStudy("List - Order", items, ItemRow::listItemText));
    const size_t before = mallinfo2().uordblks;
    size_t grown = 0;
    for (auto _ : state) {
        studying::gCurrentQuestion = 1;
        studying::DrawQuestion();
        grown = mallinfo2().uordblks - before;
    }
    state.counters["heap_kib"] = static_cast<double>(grown) / 1024.0;
    state.counters["heap_bytes_per_item"] = static_cast<double>(grown) / items;
    ui::ResetForTest();
    FreeStudy();
}
BENCHMARK(BM_DrawListOrderPage)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
