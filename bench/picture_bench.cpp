// Reading pictures: each file that once kept the reader busy for seconds or
// took it gigabytes (fuzz/regressions/picture/: JPEG 2000 headers, small JPEGs
// and a JPEG 2000 file that name large pictures), and the committed picture
// corpus of the fuzz target, one of every format the reader takes, at its
// usual pace.
#include "bench_support.h"
#include "ui/files.h"
#include "ui/images.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kImage = 1000;

// The files of a folder of the source tree, in name order.
std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(QUIZMORA_SOURCE_DIR) + "/" + folder, error))
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<uint8_t> Bytes(const std::string& path)
{
    std::vector<uint8_t> bytes;
    ui::ReadWholeFile(path, bytes);
    return bytes;
}

void BM_PictureRegressions(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const std::vector<std::string> files = FilesIn("fuzz/regressions/picture");
    const size_t index = static_cast<size_t>(state.range(0));
    if (index >= files.size()) {
        state.SkipWithError("no such file in fuzz/regressions/picture");
        return;
    }
    const std::vector<uint8_t> bytes = Bytes(files[index]);
    state.SetLabel(std::filesystem::path(files[index]).filename().string());
    int read = 0;
    for (auto _ : state) {
        read += ui::DecodeImage(kImage, bytes) ? 1 : 0;
        ui::FreeImage(kImage);
    }
    state.counters["read"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PictureRegressions)->DenseRange(0, 18)->Unit(benchmark::kMicrosecond);

void BM_PictureCorpus(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    std::vector<std::vector<uint8_t>> pictures;
    int64_t bytes = 0;
    for (const std::string& path : FilesIn("fuzz/corpus/picture")) {
        pictures.push_back(Bytes(path));
        bytes += static_cast<int64_t>(pictures.back().size());
    }
    int read = 0;
    for (auto _ : state) {
        for (const std::vector<uint8_t>& picture : pictures) {
            read += ui::DecodeImage(kImage, picture) ? 1 : 0;
            ui::FreeImage(kImage);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    state.counters["pictures"] = static_cast<double>(pictures.size());
    state.counters["read"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PictureCorpus)->Unit(benchmark::kMicrosecond);

}  // namespace
