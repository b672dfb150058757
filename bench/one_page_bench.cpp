// One-page studies of every kind and numbering drawn and painted as the study
// window first shows them, at 1,000 and 4,000 items: the counter x_1000 is
// the time of the larger page over that of the smaller one in the same run,
// and should stay near 4 (a page costs in proportion to its items); the
// Matching pages are beside the study window's benchmarks. Beside
// them, lists filled with many rows: a hundred thousand rows one call each
// against one batch, and the editor's list of a study of 5,000 questions.
#include "bench_support.h"

#include "app/window_numbers.h"
#include "editor/editor_kinds.h"
#include "editor/item_panel.h"
#include "studyfile/open_study.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/start_study.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr int Numbers = 1;
constexpr int Letters = 0;

// A study of `type` with `count` items, numbered in `style`, whose text
// field `field` reads "Item number k of the study".
Study OnePageStudy(const char* type, int count, int field, int style)
{
    Study study;
    study.table.Create(3, ColumnsForItems(count));
    study.table.SetText(StudyHeader::row, StudyHeader::studyType, type);
    study.table.SetNumber(StudyHeader::row, StudyHeader::questionCount, count);
    study.table.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, style);
    for (int k = 1; k <= count; ++k)
        if (field >= 0)
            study.table.SetText(ItemRow::row, FieldIndex(k, field),
                                "Item number " + std::to_string(k) + " of the study");
    return study;
}

void DrawPage(benchmark::State& state, bench::SameRunRatios& ratios, Study study)
{
    const int items = static_cast<int>(state.range(0));
    bench::OpenRun(std::move(study));
    ui::ShowWindow(app::StudyWindow);
    ui::PaintPendingWindows();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        studying::gRun.currentQuestion = 1;
        studying::DrawQuestion();
        ui::PaintPendingWindows();
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["x_1000"] = ratios.Record(items, spent.count() / static_cast<double>(state.iterations()), 1000);
    ui::ResetForTest();
    studying::ForgetPage();
    FreeStudy();
}

void BM_DrawListOrderPageLetters(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    DrawPage(state, ratios,
             OnePageStudy("List - Order", static_cast<int>(state.range(0)), ItemRow::listItemText, Letters));
}
BENCHMARK(BM_DrawListOrderPageLetters)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawListWordsPage(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    DrawPage(state, ratios, OnePageStudy("List - Words", static_cast<int>(state.range(0)), -1, Numbers));
}
BENCHMARK(BM_DrawListWordsPage)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DrawListWordsPageLetters(benchmark::State& state)
{
    static bench::SameRunRatios ratios;
    DrawPage(state, ratios, OnePageStudy("List - Words", static_cast<int>(state.range(0)), -1, Letters));
}
BENCHMARK(BM_DrawListWordsPageLetters)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A window with one list of five columns, as collect's lists have.
constexpr int ListWindow = 1;
constexpr int FilledList = 2;

void OpenListWindow()
{
    bench::StartWindowLayerOnce();
    ui::ResetForTest();
    ui::OpenWindow(ListWindow, 0, 0, 445, 551, "Lists", 0);
    ui::MakeList(ListWindow, FilledList, 5, 5, 435, 500, "Question from", 80, ui::ListMultiSelect);
    ui::AddColumn(FilledList, 1, "Type", 70);
    ui::AddColumn(FilledList, 2, "Q. #", 35);
    ui::AddColumn(FilledList, 3, "1st", 110);
    ui::AddColumn(FilledList, 4, "2nd", 141);
    ui::ShowWindow(ListWindow);
    ui::PaintPendingWindows();
}

constexpr int ListRows = 100000;

struct RowTexts {
    std::string name;
    std::string number;
    std::string first;
};

std::vector<RowTexts> ManyRows()
{
    std::vector<RowTexts> rows;
    rows.reserve(ListRows);
    for (int i = 0; i < ListRows; ++i)
        rows.push_back({"study " + std::to_string(i / 100), std::to_string(i % 100 + 1),
                        "Question " + std::to_string(i % 100 + 1) + " of the study"});
    return rows;
}

// The rows added one call each, every row's integer set after it.
void BM_FillListRowByRow(benchmark::State& state)
{
    OpenListWindow();
    const std::vector<RowTexts> rows = ManyRows();
    for (auto _ : state) {
        ui::ClearItems(FilledList);
        for (int i = 0; i < ListRows; ++i) {
            const RowTexts& row = rows[static_cast<size_t>(i)];
            const int at = ui::AddItem(FilledList, -1,
                                       row.name + "\nQuestion - Answer\n" + row.number + "\n" + row.first + "\nAnswer");
            ui::SetItemData(FilledList, at, i);
        }
        ui::PaintPendingWindows();
    }
    ui::ResetForTest();
}
BENCHMARK(BM_FillListRowByRow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillListInOneBatch(benchmark::State& state)
{
    OpenListWindow();
    const std::vector<RowTexts> rows = ManyRows();
    for (auto _ : state) {
        ui::ClearItems(FilledList);
        {
            ui::ListRowBatch batch(FilledList);
            for (int i = 0; i < ListRows; ++i) {
                const RowTexts& row = rows[static_cast<size_t>(i)];
                batch.Add({row.name, "Question - Answer", row.number, row.first, "Answer"}, i);
            }
        }
        ui::PaintPendingWindows();
    }
    ui::ResetForTest();
}
BENCHMARK(BM_FillListInOneBatch)->Unit(benchmark::kMillisecond)->Iterations(3);

// The editor's list of a "Question - Answer" study of 5,000 questions filled
// from the study, as opening it for editing does.
void BM_FillEditorList5000(benchmark::State& state)
{
    constexpr int entries = 5000;
    const editor::EditorKind* kind = editor::EditorOf(quiz::QuestionKind::QuestionAnswer);
    bench::StartWindowLayerOnce();
    ui::ResetForTest();
    ui::OpenWindow(kind->window, 0, 0, 565, 500, "Editor", 0);
    ui::MakeList(kind->window, kind->list, 5, 5, 555, 400, "Question", 200, ui::ListMultiSelect);
    ui::AddColumn(kind->list, 1, "Answer", 200);
    ui::AddColumn(kind->list, 2, "Filename", 100);
    ui::ShowWindow(kind->window);
    std::vector<editor::EntryRow> rows;
    for (int k = 1; k <= entries; ++k)
        rows.push_back({{"Question " + std::to_string(k), "Answer " + std::to_string(k)}, {}, 0});
    for (auto _ : state) {
        editor::ItemPanel panel(quiz::QuestionKind::QuestionAnswer);
        panel.Fill(rows);
        ui::PaintPendingWindows();
    }
    ui::ResetForTest();
}
BENCHMARK(BM_FillEditorList5000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
