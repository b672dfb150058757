/*
 * Builds the shared setup for the benchmarks: an offscreen application started once, a study
 * window opened over a cleared run, and temporary program folders of synthetic study files. It
 * also holds the timing helpers: process CPU and wall time, medians, and ratios between cases of
 * one run.
 */
#include "bench_support.h"

#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "studyfile/open_study.h"
#include "studying/question_display.h"
#include "studying/run_state.h"
#include "studying/start_study.h"
#include "ui/application.h"
#include "ui/filesystem.h"
#include "ui/test_seams.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace bench {

void OpenRun(Study study)
{
    // Everything is cleared before the study is installed, so nothing from an earlier benchmark
    // shapes this run.
    StartWindowLayerOnce();
    ui::ResetForTest();
    studying::ForgetPage();
    studying::ResetRunState();
    InstallStudy(std::move(study));
    studying::gRun.studyName = "Bench";
    studying::OpenStudyWindow();
}

void StartWindowLayerOnce()
{
    // An overwrite flag of 0 keeps any platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // These are static so they outlive this call, because the application object may keep argc and
    // argv.
    static int argc = 1;
    static char name[] = "quizmora_bench";
    static char* argv[] = {name, nullptr};
    ui::StartApplication(argc, argv);
}

std::vector<std::uint8_t> StudyFileBytes(int i, int bodyBytes)
{
    FileHeader h;
    h.fileMarker = 215;
    // The fields cycle with i. For example, i=15 gives 15 questions, studied 2 times, with both a
    // password (15%5==0) and a description (15%3==0).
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
    for (int b = 0; b < bodyBytes; ++b)
        out.Byte(b);
    return out.Take();
}

std::string MakeProgramFolder(int studies, int bodyBytes)
{
    char pattern[] = "/tmp/quizmora-bench-program-XXXXXX";
    // mkdtemp fills in the XXXXXX in place, so pattern then holds the created path.
    if (mkdtemp(pattern) == nullptr) return {};
    const std::string root = std::string(pattern) + "/";
    ui::CreateDirectory(root + "Data");
    for (int i = 0; i < studies; ++i) {
        const std::vector<std::uint8_t> bytes = StudyFileBytes(i, bodyBytes);
        std::ofstream out(root + "Data/Study " + std::to_string(i) + ".qzm", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    return root;
}

Spent ProcessStopwatch::Now()
{
    timespec cpu{};
    // CLOCK_PROCESS_CPUTIME_ID sums all threads of the process. The steady clock's epoch is
    // arbitrary, so only differences between readings mean anything.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now().time_since_epoch();
    return {static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) * 1e-9, wall.count()};
}

Spent ProcessStopwatch::Elapsed() const
{
    const Spent now = Now();
    return {now.cpuSeconds - start_.cpuSeconds, now.wallSeconds - start_.wallSeconds};
}

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    // nth_element only partly orders the copy. With 4 values it places the upper middle one at
    // index 2.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

double SameRunRatios::Record(std::int64_t arg, double seconds, std::int64_t base)
{
    // Storing the time before the lookup makes a case that is its own base return 1. A base of
    // 0.02 s and a later 0.08 s give 4.
    seconds_[arg] = seconds;
    const auto found = seconds_.find(base);
    return found == seconds_.end() || found->second <= 0 ? 0.0 : seconds / found->second;
}

}  // namespace bench
