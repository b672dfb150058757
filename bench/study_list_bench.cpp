// Filling the study list from a library of 1,000 studies: the cost of every
// refresh, search and library command. Warm cache: the files are read once
// before the timing starts.
#include "app/main_window.h"
#include "app/startup.h"
#include "app/startup_handover.h"
#include "app/study_list.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "studyfile/study_table.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/windows.h"
#include "window_layer.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> StudyFileBytes(int i)
{
    FileHeader h;
    h.fileMarker = 215;
    h.studyType = static_cast<std::uint8_t>(i % StudyTypeCount);
    h.questionCount = i % 97;
    h.timesStudied = i % 13;
    h.editedDay = 14000 + i;
    h.hasPassword = i % 5 == 0;
    h.password = h.hasPassword ? "password" : "";
    h.hasDescription = i % 3 == 0;
    h.description = h.hasDescription ? std::string(200, 'd') : "";
    ByteWriter out;
    WriteFileHeader(out, h);
    const auto type = static_cast<StudyType>(h.studyType);
    WriteOptionsBlock(out, OptionsVariantOf(type), OptionsBlock{});
    if (type == StudyType::Test || type == StudyType::AllTypes) out.Byte(3);
    if (type == StudyType::Test) out.CodedNumber(i % 50);
    // A body of some questions, which the list never reads.
    for (int b = 0; b < 6000; ++b) out.Byte(b);
    return out.Take();
}

void BM_RefreshStudyList1000(benchmark::State& state)
{
    StartOffscreenWindowLayer();
    char pattern[] = "/tmp/quizmora-bench-list-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string root = std::string(pattern) + "/";
    ui::CreateDirectory(root + "Data");
    for (int i = 0; i < 1000; ++i) {
        const std::vector<std::uint8_t> bytes = StudyFileBytes(i);
        std::ofstream out(root + "Data/Study " + std::to_string(i) + ".qzm", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const std::string savedFolder = ui::CurrentDirectory();
    const std::string savedProgramFolder = ui::ProgramFolder();
    ui::SetCurrentDirectory(root);
    ui::SetProgramFolder(root);
    app::BuildMainWindow(app::MainWindowPreferences{});
    app::RefreshStudyList();  // warms the cache

    for (auto _ : state) app::RefreshStudyList();
    state.counters["rows"] = ui::CountItems(app::StudyList);

    ui::CloseWindow(app::MainWindow);
    ui::SetCurrentDirectory(savedFolder);
    ui::SetProgramFolder(savedProgramFolder);
    ui::DeleteDirectory(root, true);
}
BENCHMARK(BM_RefreshStudyList1000)->Unit(benchmark::kMillisecond);

}  // namespace
