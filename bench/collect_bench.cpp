// Opening the collect window over a library of 1,000 studies of 100 questions
// each (both readings, warm cache), and refilling its source list with a
// search over 100,000 questions, which every search and combo change does.
//
// BM_OpenCollectWindowAgainstReading times the whole opening as a click
// gives it (the library refreshed, each study checked and read twice under
// the progress window, the combo and the list of 100,000 questions filled and
// painted) beside the two readings of every study without any window, one
// after the other in every iteration; its counter "x_reading" is the median
// time of the first divided by that of the second and should stay under 3.
// "first_ms" and "first_reading_ms" are the first of each, before the timing,
// when the memory for the rows is still to be taken from the system.
#include "app/main_window.h"
#include "app/startup_handover.h"
#include "app/window_numbers.h"
#include "bench_support.h"
#include "collect/collect_model.h"
#include "collect/collect_window.h"
#include "collect/source_rows.h"
#include "studyfile/study_file.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/filesystem.h"
#include "ui/windows.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int Studies = 1000;
constexpr int Questions = 100;

TextTable QuestionAnswerStudy(int study)
{
    TextTable t(3, ColumnsForItems(Questions));
    t.SetText(0, StudyHeader::studyType, "Question - Answer");
    t.SetNumber(0, StudyHeader::questionCount, Questions);
    for (int k = 1; k <= Questions; ++k) {
        t.SetText(2, FieldIndex(k, ItemRow::firstText),
                  "Question " + std::to_string(k) + " of study " + std::to_string(study));
        t.SetText(2, FieldIndex(k, ItemRow::secondText), "Answer " + std::to_string(k));
    }
    return t;
}

std::vector<app::StudyRow> Rows()
{
    std::vector<app::StudyRow> rows;
    for (int i = 0; i < Studies; ++i)
        rows.push_back({"study " + std::to_string(i), "Question - Answer", false});
    return rows;
}

// A fresh program folder, made the program's folder, whose "Data" holds the
// studies of Rows(); removed again, with the old folder back, at the end.
class CollectLibrary {
public:
    CollectLibrary()
    {
        char pattern[] = "/tmp/quizmora-bench-collect-XXXXXX";
        root_ = std::string(mkdtemp(pattern)) + "/";
        std::filesystem::create_directories(root_ + "Data");
        ui::SetProgramFolder(root_);
        for (int i = 0; i < Studies; ++i) {
            Study study;
            study.table = QuestionAnswerStudy(i);
            WriteStudy(study, "study " + std::to_string(i), SaveAs::Study);
        }
    }
    ~CollectLibrary()
    {
        ui::SetProgramFolder(saved_);
        std::filesystem::remove_all(root_);
    }
    CollectLibrary(const CollectLibrary&) = delete;
    CollectLibrary& operator=(const CollectLibrary&) = delete;

    const std::string& Root() const { return root_; }

private:
    std::string saved_ = ui::ProgramFolder();
    std::string root_;
};

void BM_BuildCollectModel1000x100(benchmark::State& state)
{
    const CollectLibrary library;
    const std::vector<app::StudyRow> rows = Rows();
    const auto access = [](const std::string&) { return true; };
    const auto reader = [](const std::string& name) { return collect::ReadStudyForCollect(name); };
    collect::BuildCollectModel(rows, access, reader, {});  // warms the cache
    for (auto _ : state)
        benchmark::DoNotOptimize(collect::BuildCollectModel(rows, access, reader, {}));
}
BENCHMARK(BM_BuildCollectModel1000x100)->Unit(benchmark::kMillisecond)->Iterations(3);

// One opening of the collect window as a click gives it, its list painted.
void OpenAndPaintCollectWindow()
{
    collect::OpenCollectWindow();
    ui::PaintPendingWindows();
}

void CloseCollectWindow()
{
    ui::EnableWindow(app::MainWindow);
    ui::CloseWindow(app::CollectWindow);
}

void BM_OpenCollectWindowAgainstReading(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const CollectLibrary library;
    const std::string savedFolder = ui::CurrentDirectory();
    ui::SetCurrentDirectory(library.Root());
    app::BuildMainWindow(app::MainWindowPreferences{});
    const std::vector<app::StudyRow> studies = Rows();
    const auto access = [](const std::string&) { return true; };
    const auto reader = [](const std::string& name) { return collect::ReadStudyForCollect(name); };
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    // The first of each, untimed by the benchmark but reported: the memory of
    // a hundred thousand rows is taken from the system then.
    const auto first = Clock::now();
    benchmark::DoNotOptimize(collect::BuildCollectModel(studies, access, reader, {}));
    const auto firstMiddle = Clock::now();
    OpenAndPaintCollectWindow();
    const auto firstEnd = Clock::now();
    CloseCollectWindow();

    // Medians: a moment of a busy machine in one of the two should not decide.
    std::vector<double> opening, reading;
    int rows = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(collect::BuildCollectModel(studies, access, reader, {}));
        const auto middle = Clock::now();
        OpenAndPaintCollectWindow();
        const auto end = Clock::now();
        reading.push_back(Milliseconds(middle - start).count());
        opening.push_back(Milliseconds(end - middle).count());
        state.SetIterationTime(std::chrono::duration<double>(end - middle).count());
        rows = ui::CountItems(collect::SourceQuestionList);
        CloseCollectWindow();
    }
    const double readingMedian = bench::Median(reading);
    state.counters["rows"] = rows;
    state.counters["reading_ms"] = readingMedian;
    state.counters["x_reading"] = readingMedian > 0 ? bench::Median(opening) / readingMedian : 0.0;
    state.counters["first_ms"] = Milliseconds(firstEnd - firstMiddle).count();
    state.counters["first_reading_ms"] = Milliseconds(firstMiddle - first).count();
    ui::CloseWindow(app::MainWindow);
    ui::SetCurrentDirectory(savedFolder);
}
BENCHMARK(BM_OpenCollectWindowAgainstReading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

void BM_SourceRowsAndSearch100000(benchmark::State& state)
{
    collect::CollectModel model;
    std::vector<std::string> combo = {"<All>"};
    for (int i = 0; i < Studies; ++i) {
        const std::string name = "study " + std::to_string(i);
        collect::SourceStudy& study = model.studies.emplace_back();
        study.name = name;
        study.code = 3;
        for (int k = 1; k <= Questions; ++k)
            study.texts.push_back({"Question " + std::to_string(k) + " of study " + std::to_string(i),
                                   "Answer " + std::to_string(k)});
        combo.push_back(name);
    }
    for (auto _ : state) {
        std::vector<collect::CollectRecord> rows =
                collect::BuildSourceRows(model, combo, 0, "<All>", StudyType::AllTypes);
        benchmark::DoNotOptimize(collect::FilterRows(std::move(rows), "paris 77"));
    }
}
BENCHMARK(BM_SourceRowsAndSearch100000)->Unit(benchmark::kMillisecond);

}  // namespace
