// Loading and saving large studies, against copying the same number of bytes:
// a 5,000-question "Multiple Choice" study with four choices each and a
// 5,000-item "Question - Answer" study. The load cases also report the heap the
// loaded table takes against the bytes of its texts, and the table copy case
// what building the table alone costs. Both report their time against reading
// the file's bytes, measured in the same run (load_per_read, copy_per_read).
// The same studies are loaded from files that go on with zeros up to 2 GB.
#include "studyfile/study_file.h"
#include "studyfile/study_table.h"
#include "ui/files.h"
#include "ui/filesystem.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace H = StudyHeader;
namespace I = ItemRow;
namespace O = StudyOptions;
namespace Q = QuestionRow;

constexpr int kQuestions = 5000;

// A folder of its own as the program's folder, removed at exit. The name is
// never destroyed: the removal runs after the statics made before it are gone.
const std::string& BenchFolder()
{
    static const std::string& folder = *new std::string([] {
        char pattern[] = "/tmp/quizmora-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        std::string path = made != nullptr ? std::string(made) + "/" : std::string("/tmp/");
        ui::SetProgramFolder(path);
        std::atexit([] { ui::DeleteDirectory(BenchFolder(), true); });
        return path;
    }());
    return folder;
}

void StoreHead(TextTable& t, StudyType type)
{
    t.SetText(H::row, H::studyType, StudyTypeName(type));
    t.SetNumber(H::row, H::questionCount, kQuestions);
    t.SetText(H::row, H::fileMarker, "215");
    t.SetText(H::row, H::editedDay, "19500");
    t.SetText(H::row, H::timesStudied, "3");
    t.SetText(H::row, H::taskText, "Answer every question of this study as well as you can.");
    for (int column : {O::hasPassword, O::hasDescription, O::isLocked, O::saveLatestAnswers, O::askStudentName})
        t.SetText(O::row, column, "0");
}

TextTable MultipleChoiceStudy()
{
    TextTable t(kQuestions + 2, MultipleChoiceColumns);
    StoreHead(t, StudyType::MultipleChoice);
    for (int q = 1; q <= kQuestions; ++q) {
        const int row = q + 1;
        t.SetText(row, Q::questionText, "Question " + std::to_string(q) + ": which of these answers is the right one?");
        t.SetText(row, Q::choiceCount, "4");
        for (int k = 1; k <= 4; ++k) {
            t.SetText(row, FieldIndex(k, Q::choiceText),
                      "Answer " + std::to_string(k) + " of question " + std::to_string(q));
            t.SetText(row, FieldIndex(k, Q::choiceState), k == 2 ? "2" : "0");
        }
        t.SetText(row, Q::givenAnswer, "2");
        t.SetText(row, Q::hasImage, "0");
    }
    return t;
}

TextTable QuestionAnswerStudy()
{
    TextTable t(3, ColumnsForItems(kQuestions));
    StoreHead(t, StudyType::QuestionAnswer);
    for (int k = 1; k <= kQuestions; ++k) {
        t.SetText(I::row, FieldIndex(k, I::firstText), "What is the meaning of term number " + std::to_string(k) + "?");
        t.SetText(I::row, FieldIndex(k, I::secondText), "It is the answer to question " + std::to_string(k));
        t.SetText(I::row, FieldIndex(k, I::givenAnswer), "my answer " + std::to_string(k));
        t.SetText(I::row, FieldIndex(k, I::hasImage), "0");
    }
    return t;
}

std::int64_t TextBytes(const TextTable& t)
{
    std::int64_t bytes = 0;
    for (int r = 0; r < t.RowCount(); ++r)
        for (int c = 0; c < t.ColumnCount(); ++c)
            bytes += static_cast<std::int64_t>(t.Text(r, c).size());
    return bytes;
}

// The heap in use: the arena and the blocks mapped on their own (large
// buffers), so that a table cannot look small by holding big blocks.
std::int64_t HeapInUse()
{
    const auto info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

// Seconds one call of work takes: the median of several timed batches.
template <class Work>
double SecondsPerCall(Work work)
{
    using Clock = std::chrono::steady_clock;
    constexpr int kBatches = 15;
    constexpr int kCallsPerBatch = 20;
    std::vector<double> batches;
    for (int b = 0; b < kBatches; ++b) {
        const auto start = Clock::now();
        for (int k = 0; k < kCallsPerBatch; ++k)
            work();
        batches.push_back(std::chrono::duration<double>(Clock::now() - start).count() / kCallsPerBatch);
    }
    std::nth_element(batches.begin(), batches.begin() + kBatches / 2, batches.end());
    return batches[kBatches / 2];
}

// What a load cannot do without: the file's bytes read into memory.
double SecondsToReadBytes(const std::string& path)
{
    return SecondsPerCall([&path] { benchmark::DoNotOptimize(ReadWholeFile(path)); });
}

struct BenchStudy {
    const char* name;
    TextTable (*make)();
};

const BenchStudy kStudies[] = {{"Bench MC", MultipleChoiceStudy}, {"Bench QA", QuestionAnswerStudy}};

std::string SavedPath(const BenchStudy& study)
{
    BenchFolder();
    StudyTable = study.make();
    SaveOpenStudy(study.name, SaveAs::Study);
    return StudySavePath(study.name, SaveAs::Study);
}

void BM_SaveStudy(benchmark::State& state)
{
    const BenchStudy& study = kStudies[state.range(0)];
    BenchFolder();
    StudyTable = study.make();
    for (auto _ : state) {
        if (!SaveOpenStudy(study.name, SaveAs::Study)) state.SkipWithError("not saved");
    }
    const auto size = ui::FileSize(StudySavePath(study.name, SaveAs::Study));
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["file_bytes"] = static_cast<double>(size);
    state.SetLabel(study.name);
}

void BM_LoadStudy(benchmark::State& state)
{
    const BenchStudy& study = kStudies[state.range(0)];
    const std::string path = SavedPath(study);
    for (auto _ : state) {
        if (!LoadOpenStudy(path)) state.SkipWithError("not loaded");
    }
    const auto size = ui::FileSize(path);
    state.SetBytesProcessed(state.iterations() * size);

    // Heap of the loaded table against the bytes of its texts.
    StudyTable.Clear();
    malloc_trim(0);
    const auto before = HeapInUse();
    LoadOpenStudy(path);
    const auto after = HeapInUse();
    const double heap = static_cast<double>(after - before);
    const double text = static_cast<double>(TextBytes(StudyTable));
    state.counters["file_bytes"] = static_cast<double>(size);
    state.counters["table_text_bytes"] = text;
    state.counters["table_heap_bytes"] = heap;
    state.counters["heap_per_text_byte"] = heap / text;
    const double load = SecondsPerCall([&path] { LoadOpenStudy(path); });
    state.counters["load_per_read"] = load / SecondsToReadBytes(path);
    state.SetLabel(study.name);
}

// The same study going on with zeros up to 2 GB, as a damaged copy or a
// sparse file leaves it: the load reads the study and no more than one piece
// after it (read_per_load, the bytes read by one load).
void BM_LoadStudyFollowedByNothing(benchmark::State& state)
{
    const BenchStudy& study = kStudies[state.range(0)];
    const std::string path = BenchFolder() + "followed.qzm";
    const auto bytes = *ReadFileBytes(SavedPath(study));
    if (!ui::ReplaceFile(path, bytes)) state.SkipWithError("not written");
    std::filesystem::resize_file(path, 2'000'000'000);
    const std::uint64_t before = ui::FileBytesRead();
    for (auto _ : state) {
        if (!LoadOpenStudy(path)) state.SkipWithError("not loaded");
    }
    const auto loads = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["study_bytes"] = static_cast<double>(bytes.size());
    state.counters["read_per_load"] = static_cast<double>(ui::FileBytesRead() - before) / loads;
    ui::DeleteFile(path);
    state.SetLabel(study.name);
}

// The same number of bytes copied in memory.
void BM_CopyBytesInMemory(benchmark::State& state)
{
    const auto bytes = *ReadFileBytes(SavedPath(kStudies[state.range(0)]));
    std::vector<std::uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.SetLabel(kStudies[state.range(0)].name);
}

// The same file read whole, and written safely (temporary file, flush,
// rename) as SaveStudy writes: what a load and a save cannot do without.
void BM_ReadFileBytes(benchmark::State& state)
{
    const std::string path = SavedPath(kStudies[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadWholeFile(path));
    state.SetBytesProcessed(state.iterations() * ui::FileSize(path));
    state.SetLabel(kStudies[state.range(0)].name);
}

// The loaded table copied over an earlier copy: every text made anew and the
// earlier ones freed, with no file read or decoded. A load builds the same
// table and replaces the open one, so it cannot take less than this.
void BM_CopyLoadedTable(benchmark::State& state)
{
    const std::string path = SavedPath(kStudies[state.range(0)]);
    if (!LoadOpenStudy(path)) state.SkipWithError("not loaded");
    const TextTable loaded = StudyTable;
    TextTable copy = loaded;
    for (auto _ : state) {
        copy = TextTable(loaded);  // assigning in place would reuse the old copy's strings
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * ui::FileSize(path));
    const double copying = SecondsPerCall([&] {
        copy = TextTable(loaded);
        benchmark::ClobberMemory();
    });
    state.counters["copy_per_read"] = copying / SecondsToReadBytes(path);
    state.SetLabel(kStudies[state.range(0)].name);
}

void BM_ReplaceFileBytes(benchmark::State& state)
{
    const std::string path = SavedPath(kStudies[state.range(0)]);
    const auto bytes = *ReadFileBytes(path);
    const std::string copy = BenchFolder() + "copy.bin";
    for (auto _ : state) {
        if (!ui::ReplaceFile(copy, bytes)) state.SkipWithError("not written");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
    state.SetLabel(kStudies[state.range(0)].name);
}

// 0: the Multiple Choice study, 1: the Question - Answer study.
BENCHMARK(BM_SaveStudy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceFileBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStudy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStudyFollowedByNothing)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyLoadedTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyBytesInMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
