#include "bench_support.h"
#include "export/card_pictures.h"
#include "ui/fonts.h"
#include "ui/images.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// One 1000 x 700 card side drawn and written as a JPEG.
void BM_DrawAndEncodeCardSide(benchmark::State& state)
{
    bench::StartWindowLayerOnce();
    ui::LoadFont(exporting::CardFrontFont, "Times New Roman", 24);
    const std::string path = "/tmp/quizmora_card_bench.jpg";
    const std::string text = "What is the capital of the country whose flag is red and white with a cross?";
    for (auto _ : state) {
        ui::CreateImage(exporting::ScratchImage, 1000, 700, 24, 0xFFFFFF);
        exporting::DrawCardSide(exporting::ScratchImage, text, exporting::CardFrontFont, 0, 0xFFFFFF, 0, 1000, 700);
        benchmark::DoNotOptimize(ui::SaveImage(exporting::ScratchImage, path, ui::ImageFormat::Jpeg, 10));
        ui::FreeImage(exporting::ScratchImage);
    }
    std::remove(path.c_str());
    ui::FreeFont(exporting::CardFrontFont);
}
BENCHMARK(BM_DrawAndEncodeCardSide)->Unit(benchmark::kMillisecond);

}  // namespace
