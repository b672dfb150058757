// The study window's drawing: the next question of a large study must draw
// within a frame, and a one-page list study must cost memory in proportion to
// its items (its drop-down lists share one list of entries).
#include "bench_support.h"

#include "app/window_numbers.h"
#include "studyfile/open_study.h"
#include "studyfile/study_table.h"
#include "studying/page_rows.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/start_study.h"
#include "studying/study_moves.h"
#include "studying/study_numbers.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <string>
#include <utility>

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

void BM_DrawNextQuestionOfLargeStudy(benchmark::State& state)
{
    bench::OpenRun(LargeStudy("Question - Answer", 5000, ItemRow::firstText));
    int p = 1;
    for (auto _ : state) {
        studying::gRun.currentQuestion = p;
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
    bench::OpenRun(std::move(study));
    for (auto _ : state) {
        state.PauseTiming();
        studying::gRun.currentQuestion = 2500;
        studying::DrawQuestion();
        ui::SetText(studying::AnswerField, "an answer");
        state.ResumeTiming();
        studying::MoveNext();
    }
    ui::ResetForTest();
    FreeStudy();
}
BENCHMARK(BM_NextWithStoredAnswer)->Unit(benchmark::kMillisecond);

// A one-page study of `items` rows drawn and painted as the window first
// shows it; the time of the largest page beside the smallest is counted as
// x_1000 (one run), the heap the page holds per item as heap_bytes_per_item.
void DrawOnePage(benchmark::State& state, bench::SameRunRatios& ratios, Study study)
{
    const int items = static_cast<int>(state.range(0));
    bench::OpenRun(std::move(study));
    ui::ShowWindow(app::StudyWindow);
    ui::PaintPendingWindows();
    const size_t before = mallinfo2().uordblks;
    size_t grown = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        studying::gRun.currentQuestion = 1;
        studying::DrawQuestion();
        ui::PaintPendingWindows();
        grown = mallinfo2().uordblks - before;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["x_1000"] = ratios.Record(items, spent.count() / static_cast<double>(state.iterations()), 1000);
    state.counters["heap_kib"] = static_cast<double>(grown) / 1024.0;
    state.counters["heap_bytes_per_item"] = static_cast<double>(grown) / items;
    ui::ResetForTest();
    FreeStudy();
}

void BM_DrawListOrderPage(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    const int items = static_cast<int>(state.range(0));
    DrawOnePage(state, ratios, LargeStudy("List - Order", items, ItemRow::listItemText));
}
BENCHMARK(BM_DrawListOrderPage)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every item matched to a choice of its own: as many choices as items.
Study LargeMatchingStudy(int count)
{
    Study study = LargeStudy("Matching", count, ItemRow::firstText);
    study.table.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, count);
    for (int k = 1; k <= count; ++k)
        study.table.SetText(ItemRow::row, FieldIndex(k, ItemRow::matchChoiceText), "Choice " + std::to_string(k));
    return study;
}

void BM_DrawMatchingPage(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    DrawOnePage(state, ratios, LargeMatchingStudy(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_DrawMatchingPage)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same page numbered by letters: choice k's label repeats its letter
// (k - 1) / 26 + 1 times, so the labels of the last choices are words far
// wider than their column (choice 4,000 has 154 letters).
void BM_DrawMatchingPageLetters(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    Study study = LargeMatchingStudy(static_cast<int>(state.range(0)));
    study.table.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, static_cast<int>(NumberingStyle::Letters));
    DrawOnePage(state, ratios, std::move(study));
}
BENCHMARK(BM_DrawMatchingPageLetters)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A long page scrolled a view's height at a time, as Page Down scrolls it:
// the rows that come near the view are made, those that leave it freed, and
// the view painted, each step within a frame.
void BM_ScrollListOrderPage(benchmark::State& state)
{
    constexpr int items = 4000;
    bench::OpenRun(LargeStudy("List - Order", items, ItemRow::listItemText));
    studying::DrawQuestion();
    ui::ShowWindow(app::StudyWindow);
    ui::PaintPendingWindows();
    const int step = ui::ControlHeight(studying::QuestionArea);
    const int bottom = ui::GetAttribute(studying::QuestionArea, ui::Attribute::InnerHeight) - step;
    int y = 0;
    for (auto _ : state) {
        y = y + step > bottom ? 0 : y + step;
        ui::SetAttribute(studying::QuestionArea, ui::Attribute::ScrollY, y);
        studying::FollowItemRows();
        ui::PaintPendingWindows();
    }
    ui::ResetForTest();
    studying::ForgetPage();
    FreeStudy();
}
BENCHMARK(BM_ScrollListOrderPage)->Unit(benchmark::kMillisecond);

// The largest page the study file can hold, drawn and painted once.
void BM_OpenLargestListOrderPage(benchmark::State& state)
{
    constexpr int items = 65500;
    bench::OpenRun(LargeStudy("List - Order", items, ItemRow::listItemText));
    ui::ShowWindow(app::StudyWindow);
    ui::PaintPendingWindows();
    for (auto _ : state) {
        studying::gRun.currentQuestion = 1;
        studying::DrawQuestion();
        ui::PaintPendingWindows();
    }
    ui::ResetForTest();
    FreeStudy();
}
BENCHMARK(BM_OpenLargestListOrderPage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
