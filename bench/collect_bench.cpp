// Opening the collect window over a library of 1,000 studies of 100 questions
// each (both readings, warm cache), and refilling its source list with a
// search over 100,000 questions, which every search and combo change does.
#include "collect/collect_model.h"
#include "collect/source_rows.h"
#include "studyfile/study_file.h"
#include "ui/filesystem.h"

#include <benchmark/benchmark.h>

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

void BM_BuildCollectModel1000x100(benchmark::State& state)
{
    char pattern[] = "/tmp/quizmora-bench-collect-XXXXXX";
    const std::string root = std::string(mkdtemp(pattern)) + "/";
    std::filesystem::create_directories(root + "Data");
    const std::string saved = ui::ProgramFolder();
    ui::SetProgramFolder(root);
    for (int i = 0; i < Studies; ++i) {
        Study study;
        study.table = QuestionAnswerStudy(i);
        WriteStudy(study, "study " + std::to_string(i), 0);
    }
    const std::vector<app::StudyRow> rows = Rows();
    const auto access = [](const std::string&) { return true; };
    const auto reader = [](const std::string& name) { return collect::ReadStudyForCollect(name); };
    collect::BuildCollectModel(rows, access, reader, {});  // warms the cache
    for (auto _ : state)
        benchmark::DoNotOptimize(collect::BuildCollectModel(rows, access, reader, {}));
    ui::SetProgramFolder(saved);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_BuildCollectModel1000x100)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SourceRowsAndSearch100000(benchmark::State& state)
{
    collect::CollectModel model;
    std::vector<std::string> combo = {"<All>"};
    for (int i = 0; i < Studies; ++i) {
        const std::string name = "study " + std::to_string(i);
        collect::AppendListItem(model.studyNames, name);
        collect::AppendListItem(model.studyTypes, std::int8_t{3});
        collect::AppendListItem(model.studyCounts, Questions);
        std::vector<quiz::FirstSecondText> texts;
        for (int k = 1; k <= Questions; ++k)
            texts.push_back({"Question " + std::to_string(k) + " of study " + std::to_string(i),
                             "Answer " + std::to_string(k)});
        model.texts.push_back(std::move(texts));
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
