// One 1000 x 700 card side drawn and written as a JPEG as the picture export
// does it, against the same side drawn and written by the toolkit alone: the
// background filled, the same lines of text at the same places in the same
// font, and a JPEG of the same quality written to a file.
//
// The toolkit's case runs first; the program's counter "x_toolkit" is its
// time per side divided by the toolkit's in the same run, and should stay
// under 3. Each runs in its own loop: interleaved, the memory one gives back
// to the system is taken again by the other, which would time that instead.
// The pictures go to a memory file system where there is one, so that the
// waits of the disk do not swamp the drawing and encoding compared here.
#include "bench_support.h"
#include "export/card_pictures.h"
#include "text/text_drawing.h"
#include "ui/filesystem.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/text_ops.h"

#include <benchmark/benchmark.h>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Width = 1000;
constexpr int Height = 700;
constexpr const char* Face = "Times New Roman";
constexpr int PointSize = 24;
constexpr std::uint32_t Back = 0xE0F0FF;  // the program's colour: red lowest
constexpr std::uint32_t Ink = 0x402000;

std::string PictureFolder() { return ui::DirectoryExists("/dev/shm") ? "/dev/shm/" : "/tmp/"; }

const std::string& SideText()
{
    static const std::string text =
            "What is the capital of the country whose flag is red and white with a cross, and which river runs "
            "through it on its way to the sea? Name the bridges that cross it in the old town.";
    return text;
}

// The lines of the side and where the program puts them.
struct LaidOutSide {
    std::vector<std::string> lines;
    int x = 0;
    int y = 0;
    int lineHeight = 0;
};

LaidOutSide LayOut(int font)
{
    LaidOutSide side;
    const std::string laidOut = FitTextInBox(SideText(), Width, Height, font);
    side.lines = ui::StringFields(laidOut, "\n");
    side.lineHeight = ui::LineHeight(font);
    side.x = (Width - MaxLineWidth(laidOut, font)) / 2;
    side.y = (Height - side.lineHeight * static_cast<int>(side.lines.size())) / 2;
    return side;
}

QColor ToolkitColour(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The side as the toolkit draws and writes it on its own: a new picture
// filled with the background, each line drawn on a box of the background,
// and the JPEG writer at the quality the export uses.
bool ToolkitSide(const LaidOutSide& side, const QFont& font, const std::string& path)
{
    QImage picture(Width, Height, QImage::Format_RGB32);
    picture.setDotsPerMeterX(3780);
    picture.setDotsPerMeterY(3780);
    picture.fill(ToolkitColour(Back));
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(ToolkitColour(Ink));
        const QFontMetrics metrics(font);
        int y = side.y;
        for (const std::string& line : side.lines) {
            const QString text = QString::fromStdString(line);
            painter.fillRect(side.x, y, metrics.horizontalAdvance(text), side.lineHeight, ToolkitColour(Back));
            painter.drawText(side.x, y + metrics.ascent(), text);
            y += side.lineHeight;
        }
    }
    QImageWriter writer(QString::fromStdString(path), "jpeg");
    writer.setQuality(100);
    return writer.write(picture);
}

// The card font and the side laid out in it, for both cases.
struct CardSetting {
    CardSetting()
    {
        bench::StartWindowLayerOnce();
        ui::LoadFont(font, Face, PointSize);
        toolkitFont.setPointSize(PointSize);
        toolkitFont.setHintingPreference(QFont::PreferNoHinting);
        side = LayOut(font);
    }
    ~CardSetting() { ui::FreeFont(font); }
    CardSetting(const CardSetting&) = delete;
    CardSetting& operator=(const CardSetting&) = delete;

    int font = exporting::CardFrontFont;
    QFont toolkitFont{QString::fromLatin1(Face)};
    LaidOutSide side;
};

// Seconds per side of the toolkit's case, kept for the program's case.
bench::SameRunRatios& Ratios()
{
    static bench::SameRunRatios ratios;
    return ratios;
}
constexpr std::int64_t ToolkitCase = 0;
constexpr std::int64_t ProgramCase = 1;

void BM_CardSideByToolkit(benchmark::State& state)
{
    const CardSetting setting;
    const std::string path = PictureFolder() + "quizmora_card_bench_toolkit.jpg";
    bool written = true;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        written = ToolkitSide(setting.side, setting.toolkitFont, path) && written;
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (!written) state.SkipWithError("a picture was not written");
    Ratios().Record(ToolkitCase, spent.count() / static_cast<double>(state.iterations()), ToolkitCase);
    state.counters["lines"] = static_cast<double>(setting.side.lines.size());
    std::remove(path.c_str());
}
BENCHMARK(BM_CardSideByToolkit)->Unit(benchmark::kMillisecond);

void BM_CardSideByProgram(benchmark::State& state)
{
    const CardSetting setting;
    const std::string path = PictureFolder() + "quizmora_card_bench.jpg";
    bool written = true;
    const auto start = std::chrono::steady_clock::now();
    {
        // As an export holds it: one writer for all its sides.
        exporting::CardSideWriter writer(Width, Height);
        for (auto _ : state)
            written = writer.Write(SideText(), setting.font, Ink, Back, path) && written;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    if (!written) state.SkipWithError("a picture was not written");
    state.counters["x_toolkit"] =
            Ratios().Record(ProgramCase, spent.count() / static_cast<double>(state.iterations()), ToolkitCase);
    std::remove(path.c_str());
}
BENCHMARK(BM_CardSideByProgram)->Unit(benchmark::kMillisecond);

}  // namespace
