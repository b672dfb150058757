// Reading pictures: each file that once kept the reader busy for seconds or
// took it gigabytes (fuzz/regressions/picture/: JPEG 2000 headers, small JPEGs
// and a JPEG 2000 file that name large pictures, layers over tiny code-blocks,
// JPEGs of 99 scans, run-length BMPs that write nothing), honest pictures of
// each format made by its usual encoder, a large JPEG 2000 photograph read on
// every core, and the committed picture corpus of the fuzz target, one of
// every format the reader takes, at its usual pace.
// Each reports bytes a second: a byte of a costly file may cost at most a few
// times a byte of an honest picture of its format.
#include "bench_support.h"
#include "ui/files.h"
#include "ui/images.h"
#include "ui/images/codecs.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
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

// Reads `bytes` once an iteration, in bytes a second, counting the readings
// that made a picture.
void ReadOver(benchmark::State& state, const std::vector<uint8_t>& bytes)
{
    int read = 0;
    for (auto _ : state) {
        read += ui::DecodeImage(kImage, bytes) ? 1 : 0;
        ui::FreeImage(kImage);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["read"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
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
    ReadOver(state, bytes);
}
BENCHMARK(BM_PictureRegressions)->DenseRange(0, 19)->Unit(benchmark::kMicrosecond);

// A smooth picture with a little grain, as a photograph compresses.
ui::codecs::RawImage Photograph(int side)
{
    ui::codecs::RawImage raw;
    raw.width = side;
    raw.height = side;
    raw.pixels.resize(static_cast<size_t>(side) * static_cast<size_t>(side));
    uint32_t grain = 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            grain = grain * 1103515245u + 12345u;
            const auto channel = [&](int k) {
                const double v = 128 + 60 * std::sin(x * 6.0 / side + k) * std::cos(y * 5.0 / side + 2 * k) +
                                 4.0 * static_cast<double>((grain >> (8 + 4 * k)) & 7) - 14.0;
                return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0));
            };
            raw.pixels[static_cast<size_t>(y) * static_cast<size_t>(side) + static_cast<size_t>(x)] =
                    0xFF000000u | (channel(0) << 16) | (channel(1) << 8) | channel(2);
        }
    }
    return raw;
}

// The same photograph of 1024 a side in JPEG (quality 75), PNG, TIFF and
// JPEG 2000 (lossless), as the program's own encoders write them.
void BM_PictureHonest(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    const ui::codecs::RawImage photograph = Photograph(1024);
    std::vector<uint8_t> bytes;
    const char* names[] = {"JPEG", "PNG", "TIFF", "JPEG 2000"};
    const int format = static_cast<int>(state.range(0));
    const bool made = format == 0   ? ui::codecs::EncodeJpeg(photograph, 75, bytes)
                      : format == 1 ? ui::codecs::EncodePng(photograph, bytes)
                      : format == 2 ? ui::codecs::EncodeTiff(photograph, bytes)
                                    : ui::codecs::EncodeJp2(photograph, bytes);
    if (!made) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    state.SetLabel(names[format]);
    ReadOver(state, bytes);
}
BENCHMARK(BM_PictureHonest)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The photograph of 4000 a side in JPEG 2000 (lossless, one tile), as the
// program's own encoder writes it, read on every core: the time is the wall
// time of a reading, "processor" the processor time of all its threads a
// reading (more than the wall time where OpenJPEG shares the code-blocks out).
void BM_PictureLargeJpeg2000(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    std::vector<uint8_t> bytes;
    if (!ui::codecs::EncodeJp2(Photograph(static_cast<int>(state.range(0))), bytes)) {
        state.SkipWithError("the picture could not be written");
        return;
    }
    int read = 0;
    timespec before{}, after{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
    for (auto _ : state) {
        read += ui::DecodeImage(kImage, bytes) ? 1 : 0;
        ui::FreeImage(kImage);
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
    const double processor = static_cast<double>(after.tv_sec - before.tv_sec) +
                             static_cast<double>(after.tv_nsec - before.tv_nsec) / 1e9;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["read"] = benchmark::Counter(read, benchmark::Counter::kAvgIterations);
    state.counters["processor_s"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
    state.counters["threads"] = ui::codecs::LastJp2Reading().threads;
    state.counters["parts"] = ui::codecs::LastJp2Reading().parts;
}
BENCHMARK(BM_PictureLargeJpeg2000)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
