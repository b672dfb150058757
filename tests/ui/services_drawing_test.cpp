#include "ui/drawing.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/internal/qt_bridge.h"

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using ui::Rgb;
using ui::Rgba;

constexpr int Canvas = 910;
constexpr int Picture = 911;
constexpr int F = 920;
constexpr int G = 921;

class ServicesDrawing : public ::testing::Test {
protected:
    void TearDown() override
    {
        ui::FreeImage(Canvas);
        ui::FreeImage(Picture);
        ui::FreeFont(F);
        ui::FreeFont(G);
        ui::gWindowCanvas = nullptr;
        ui::gWindowCanvasChanged = nullptr;
    }
    const ui::DrawTarget target = ui::ImageTarget(Canvas);
};

TEST(ServicesFonts, ProgramFacesAreDrawnWithTheirLookAlikes)
{
    const struct {
        const char* asked;
        const char* installed;
    } faces[] = {
            {"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Comic Sans MS", "DejaVu Sans"}};
    const std::string sample = "The quick brown fox jumps over the lazy dog 0123456789";
    for (const auto& f : faces) {
        ASSERT_TRUE(ui::LoadFont(F, f.asked, 10));
        ASSERT_TRUE(ui::LoadFont(G, f.installed, 10));
        EXPECT_EQ(QFontInfo(*ui::FontObject(F)).family().toStdString(), f.installed) << f.asked;
        EXPECT_EQ(ui::TextWidth(F, sample), ui::TextWidth(G, sample)) << f.asked;
        EXPECT_EQ(ui::LineHeight(F), ui::LineHeight(G)) << f.asked;
    }
    ASSERT_TRUE(ui::LoadFont(F, "Arial", 10));
    ASSERT_TRUE(ui::LoadFont(G, "Times New Roman", 10));
    EXPECT_NE(ui::TextWidth(F, sample), ui::TextWidth(G, sample));
    ui::FreeFont(F);
    ui::FreeFont(G);
}

TEST(ServicesFonts, SizeAndStyleChangeTheMetrics)
{
    const std::string sample = "Question 12: which of these?";
    ASSERT_TRUE(ui::LoadFont(F, "Arial", 10));
    const int regular = ui::TextWidth(F, sample);
    const int height = ui::LineHeight(F);
    EXPECT_GT(regular, 100);
    EXPECT_GT(height, 10);
    EXPECT_LT(height, 20);
    EXPECT_EQ(ui::TextWidth(F, ""), 0);
    EXPECT_EQ(ui::TextWidth(F, "ab"), ui::TextWidth(F, "a") + ui::TextWidth(F, "b"));

    ASSERT_TRUE(ui::LoadFont(G, "Arial", 10, 256));  // bold
    EXPECT_TRUE(ui::FontObject(G)->bold());
    EXPECT_GT(ui::TextWidth(G, sample), regular);
    ASSERT_TRUE(ui::LoadFont(G, "Arial", 10, 512 | 4 | 8));
    EXPECT_TRUE(ui::FontObject(G)->italic());
    EXPECT_TRUE(ui::FontObject(G)->underline());
    EXPECT_TRUE(ui::FontObject(G)->strikeOut());
    EXPECT_FALSE(ui::FontObject(G)->bold());
    ASSERT_TRUE(ui::LoadFont(G, "Arial", 20));  // replaces the font under G
    EXPECT_GT(ui::TextWidth(G, sample), regular * 3 / 2);
    EXPECT_GT(ui::LineHeight(G), height);

    const ui::FontMeasure measure(F);
    EXPECT_EQ(measure.width(sample), regular);
    EXPECT_EQ(measure.lineHeight(), height);
    ui::FreeFont(F);
    ui::FreeFont(G);
}

TEST(ServicesFonts, MissingFontsMeasureNothing)
{
    EXPECT_FALSE(ui::IsFont(F));
    EXPECT_EQ(ui::TextWidth(F, "abc"), 0);
    EXPECT_EQ(ui::LineHeight(F), 0);
    EXPECT_EQ(ui::FontObject(F), nullptr);
    EXPECT_FALSE(ui::LoadFont(F, "", 10));
    EXPECT_FALSE(ui::LoadFont(F, "Arial", 0));
    EXPECT_FALSE(ui::IsFont(F));
    EXPECT_GT(ui::TextWidth(ui::DefaultFont, "abc"), 0);
    EXPECT_NE(ui::FontObject(ui::DefaultFont), nullptr);
    EXPECT_EQ(ui::FixedWidthMeasure(2, 5).width("æøå"), 6);
}

// The program's three faces at sizes and styles its windows use.
struct Face {
    const char* face;
    int size;
    int style;
};
constexpr Face ProgramFaces[] = {{"Arial", 8, 0},
                                 {"Arial", 12, 256},
                                 {"Times New Roman", 10, 512},
                                 {"Comic Sans MS", 11, 0},
                                 {"Comic Sans MS", 14, 256}};

// A text of one character repeated is measured from the character's advance
// when the font sets its copies side by side; every such width must be the
// toolkit's own, whatever the character, the count and the font.
TEST(ServicesFonts, RunsOfOneCharacterMeasureAsTheToolkitMeasuresThem)
{
    const char* const characters[] = {"R",  "A",  "T",      "W",      "i",      "l", "f", "V",     ".",
                                      "-",  " ",  "\t",     "æ",      "Ø",      "é", "ж", "ש",     "ب",
                                      "日", "か", "\u0301", "\u200D", "\u00AD", "😀", "🇩", "\u009C"};
    const int counts[] = {1, 2, 3, 4, 5, 13, 26, 27, 63, 64, 65, 154, 1000, 4096, 4097, 5000};
    for (const Face& f : ProgramFaces) {
        ASSERT_TRUE(ui::LoadFont(F, f.face, f.size, f.style));
        const QFontMetrics toolkit(*ui::FontObject(F));
        for (const char* c : characters) {
            for (const int count : counts) {
                std::string run;
                for (int k = 0; k < count; ++k)
                    run += c;
                EXPECT_EQ(ui::TextWidth(F, run), toolkit.horizontalAdvance(QString::fromStdString(run)))
                        << f.face << " " << f.size << ", " << count << " x U+" << std::hex
                        << QString::fromStdString(c).toUcs4().value(0);
            }
        }
    }
    ui::FreeFont(F);
}

// A run ended by one other character (a letter label and its ".") is
// measured from the character's step and the width of one copy with that
// end. The end may kern with the letter (T., V., Y. in these faces), and a
// few letters kern with their own copies: every width must still be the
// toolkit's, for every letter, count and end, in each face of the program.
TEST(ServicesFonts, LetterLabelsMeasureAsTheToolkitMeasuresThem)
{
    std::vector<std::string> letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters.emplace_back(1, c);
    for (const char* other : {"a", "f", "1", ".", "Æ", "ж", "ש", "ب", "日", "😀", "\u0301"})
        letters.emplace_back(other);
    const char* const ends[] = {".", ")", "V", "A", "\u0301", "ب", "\xff"};
    const int counts[] = {1, 2, 3, 4, 7, 8, 9, 26, 27, 53, 64, 65, 154, 1000};
    for (const Face& f : ProgramFaces) {
        ASSERT_TRUE(ui::LoadFont(F, f.face, f.size, f.style));
        const QFontMetrics toolkit(*ui::FontObject(F));
        for (const std::string& letter : letters) {
            for (const char* end : ends) {
                std::string label;
                for (int made = 0; const int count : counts) {
                    for (; made < count; ++made)
                        label += letter;
                    const std::string text = label + end;
                    EXPECT_EQ(ui::TextWidth(F, text), toolkit.horizontalAdvance(QString::fromStdString(text)))
                            << f.face << " " << f.size << ", " << count << " x " << letter << " and " << end;
                }
            }
        }
    }
    ui::FreeFont(F);
}

// Long runs among other characters are measured with a few of their copies
// and the rest added as advances: the widths must still be the toolkit's.
TEST(ServicesFonts, TextsWithLongRunsMeasureAsTheToolkitMeasuresThem)
{
    auto times = [](std::string_view piece, int count) {
        std::string s;
        for (int k = 0; k < count; ++k)
            s.append(piece);
        return s;
    };
    const std::vector<std::string> texts = {
            "AV",
            "AVAVAV",
            "RRRR.",
            "ffi",
            "e\u0301e\u0301e\u0301",
            "\xff\xff\xff",
            "R\xff",
            // Letter labels of matching choices and their lines.
            times("R", 154) + ".",
            times("R", 154) + ". Choice 4000",
            times("Z", 31) + ". " + times("Z", 32) + ".",
            // Kerning and ligatures at the ends of runs.
            "T" + times("A", 40) + "V",
            "V" + times(".", 60) + "T",
            times("f", 40) + "i",
            "o" + times("f", 33),
            "Chapter 1" + times(".", 80) + "12",
            times("-", 50) + "x" + times("=", 40) + times("-", 33),
            // Runs in other scripts and directions, combining marks after a run.
            "שלום " + times("ב", 45) + " עולם",
            "abc " + times("ש", 40) + "def",
            times("e", 40) + "\u0301",
            "بسم " + times("ب", 40) + " الله",
            times("\u0640", 40) + "ب",
            times("日", 50) + "。",
            times("😀", 40) + "👍🏽",
            times("🇩", 40),
            times(" ", 40) + "x" + times("\t", 40),
            // A run after the character at which the toolkit stops measuring.
            "x\u009C" + times("R", 40),
            times("R", 40) + "\u009Cx",
            "R\xff" + times("R", 40) + "\xff",
            // Texts longer than the toolkit shapes in one piece.
            "x" + times("T", 4094) + "x",
            times("A", 40) + times("x", 4060),
            times("x", 4060) + times("T", 40),
            times("x", 4077) + times("T", 40),
    };
    for (const Face& f : ProgramFaces) {
        ASSERT_TRUE(ui::LoadFont(F, f.face, f.size, f.style));
        const QFontMetrics toolkit(*ui::FontObject(F));
        for (const std::string& text : texts)
            EXPECT_EQ(ui::TextWidth(F, text), toolkit.horizontalAdvance(QString::fromStdString(text)))
                    << f.face << " " << f.size << ": " << text;
    }
    ui::FreeFont(F);
}

// A text with runs is measured from its shortened form, which is measured
// once and then kept: texts that shorten alike (labels of every length with
// the same letter and tail), texts that shorten to the same characters with
// other runs cut, and a text measured again must all still be the toolkit's.
TEST(ServicesFonts, TextsThatShortenAlikeMeasureAsTheToolkitMeasuresThem)
{
    auto times = [](std::string_view piece, int count) {
        std::string s;
        for (int k = 0; k < count; ++k)
            s.append(piece);
        return s;
    };
    std::vector<std::string> texts;
    for (const char* letter : {"A", "T", "V", "f", "ж"}) {
        for (const int count : {7, 8, 9, 10, 12, 16, 26, 31, 32, 33, 154}) {
            texts.push_back(times(letter, count) + ".");
            texts.push_back(times(letter, count) + ". Choice 4000");
            texts.push_back("V" + times(letter, count) + "AV");
        }
    }
    // The same characters once the runs are cut, with different runs cut.
    texts.push_back(times("A", 40) + "." + times("V", 8));
    texts.push_back(times("A", 40) + "." + times("V", 40));
    texts.push_back(times("A", 8) + "." + times("V", 40));
    for (const auto& [face, size] : {std::pair{"Arial", 8}, std::pair{"Times New Roman", 10}}) {
        ASSERT_TRUE(ui::LoadFont(F, face, size, 0));
        const QFontMetrics toolkit(*ui::FontObject(F));
        for (int round = 0; round < 2; ++round) {
            for (const std::string& text : texts)
                EXPECT_EQ(ui::TextWidth(F, text), toolkit.horizontalAdvance(QString::fromStdString(text)))
                        << face << " " << size << ": " << text;
        }
    }
    ui::FreeFont(F);
}

TEST(ServicesFonts, CharacterAdvancesAreTheWidthsOfTheCharactersAlone)
{
    ASSERT_TRUE(ui::LoadFont(F, "Times New Roman", 11));
    const QFontMetricsF toolkit(*ui::FontObject(F));
    const std::u32string characters = U"Wi.æ日😀W";
    const std::vector<double> advances = ui::FontMeasure(F).advances(characters);
    ASSERT_EQ(advances.size(), characters.size());
    for (std::size_t k = 0; k < characters.size(); ++k)
        EXPECT_EQ(advances[k], toolkit.horizontalAdvance(QString::fromUcs4(&characters[k], 1))) << k;
    EXPECT_GT(advances[0], advances[1]);
    ui::FreeFont(F);
    EXPECT_EQ(ui::CharacterAdvances(F, U"ab"), (std::vector<double>{0, 0}));  // a missing font

    // A measure of its own measures each character with its width by default.
    class BlankWide : public ui::TextMeasure {
    public:
        int width(const std::string& text) const override { return text == " " ? 9 : static_cast<int>(text.size()); }
        int lineHeight() const override { return 1; }
    };
    EXPECT_EQ(BlankWide().advances(U"a æ"), (std::vector<double>{1, 9, 2}));
    EXPECT_EQ(ui::FixedWidthMeasure(3).advances(U"æøå"), (std::vector<double>{3, 3, 3}));
}

TEST_F(ServicesDrawing, BoxesFilledAndOutlined)
{
    ASSERT_TRUE(ui::CreateImage(Canvas, 10, 10, 24, Rgb(255, 255, 255)));
    ui::DrawBox(target, 2, 2, 3, 4, Rgb(255, 0, 0));
    EXPECT_EQ(ui::ImagePixel(Canvas, 2, 2), Rgba(255, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 4, 5), Rgba(255, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 5, 5), Rgba(255, 255, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 4, 6), Rgba(255, 255, 255, 255));

    ui::DrawBox(target, 0, 0, 10, 10, Rgb(0, 0, 255), false);
    EXPECT_EQ(ui::ImagePixel(Canvas, 0, 0), Rgba(0, 0, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 9, 9), Rgba(0, 0, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 9, 4), Rgba(0, 0, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 1, 1), Rgba(255, 255, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 2, 2), Rgba(255, 0, 0, 255));

    ui::DrawBox(target, -5, -5, 100, 7, Rgb(0, 255, 0));  // clipped to the image
    EXPECT_EQ(ui::ImagePixel(Canvas, 9, 1), Rgba(0, 255, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 9, 2), Rgba(0, 0, 255, 255));
}

TEST_F(ServicesDrawing, AlphaBlendingOnATransparentCanvas)
{
    ASSERT_TRUE(ui::CreateImage(Canvas, 8, 8, 32, Rgba(0, 0, 0, 0)));
    ui::DrawBox(target, 0, 0, 8, 4, Rgba(175, 175, 175, 75), true, ui::DrawAlphaBlend);
    EXPECT_EQ(ui::ImagePixel(Canvas, 3, 3, ui::DrawAlphaBlend), Rgba(175, 175, 175, 75));
    EXPECT_EQ(ui::ImagePixel(Canvas, 3, 4, ui::DrawAlphaBlend), 0u);
    // An opaque box over it covers it.
    ui::DrawBox(target, 0, 0, 2, 2, Rgba(26, 84, 225, 255), true, ui::DrawAlphaBlend);
    EXPECT_EQ(ui::ImagePixel(Canvas, 1, 1, ui::DrawAlphaBlend), Rgba(26, 84, 225, 255));
    // A colour without alpha leaves no trace when blending, and covers in the default mode.
    ui::DrawBox(target, 4, 4, 2, 2, Rgb(255, 0, 0), true, ui::DrawAlphaBlend);
    EXPECT_EQ(ui::ImagePixel(Canvas, 4, 4, ui::DrawAlphaBlend), 0u);
    ui::DrawBox(target, 4, 4, 2, 2, Rgb(255, 0, 0));
    EXPECT_EQ(ui::ImagePixel(Canvas, 4, 4, ui::DrawAlphaBlend), Rgba(255, 0, 0, 255));
}

TEST_F(ServicesDrawing, LinesIncludeBothEnds)
{
    ASSERT_TRUE(ui::CreateImage(Canvas, 10, 10, 24, Rgb(0, 0, 0)));
    ui::DrawLine(target, 1, 1, 8, 1, Rgb(255, 255, 255));
    ui::DrawLine(target, 3, 9, 3, 3, Rgb(0, 255, 0));
    ui::DrawLine(target, 0, 0, 9, 9, Rgb(0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 8, 1), Rgba(255, 255, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 9, 1), Rgba(0, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 0, 1), Rgba(0, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 3, 9), Rgba(0, 255, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 3, 2), Rgba(0, 0, 0, 255));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ui::ImagePixel(Canvas, i, i), Rgba(0, 0, 255, 255)) << i;
    ui::DrawLine(target, -20, 5, 20, 5, Rgb(1, 2, 3));  // clipped
    EXPECT_EQ(ui::ImagePixel(Canvas, 0, 5), Rgba(1, 2, 3, 255));
}

TEST_F(ServicesDrawing, TextSitsOnItsBackBoxUnlessTransparent)
{
    ASSERT_TRUE(ui::LoadFont(F, "Arial", 12));
    const int width = ui::TextWidth(F, "Hello");
    const int height = ui::LineHeight(F);
    ASSERT_TRUE(ui::CreateImage(Canvas, 200, 40, 24, Rgb(255, 255, 255)));
    EXPECT_EQ(ui::DrawText(target, 10, 5, "Hello", F, Rgb(0, 0, 0), Rgb(0, 0, 255)), 10 + width);

    // The back box is exactly the text's width and one line high.
    EXPECT_EQ(ui::ImagePixel(Canvas, 10, 5), Rgba(0, 0, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 10 + width - 1, 5 + height - 1), Rgba(0, 0, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 10 + width, 5), Rgba(255, 255, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 10, 5 + height), Rgba(255, 255, 255, 255));
    int dark = 0;
    for (int y = 5; y < 5 + height; ++y) {
        for (int x = 10; x < 10 + width; ++x)
            dark += ui::Red(ui::ImagePixel(Canvas, x, y)) < 60 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);  // the glyphs are drawn

    ASSERT_TRUE(ui::CreateImage(Canvas, 200, 40, 24, Rgb(255, 255, 255)));
    ui::DrawText(target, 10, 5, "Hello", F, Rgb(0, 0, 0), Rgb(0, 0, 255), ui::DrawTransparent);
    EXPECT_EQ(ui::ImagePixel(Canvas, 10, 5), Rgba(255, 255, 255, 255));
    dark = 0;
    for (int y = 5; y < 5 + height; ++y) {
        for (int x = 10; x < 10 + width; ++x)
            dark += ui::Red(ui::ImagePixel(Canvas, x, y)) < 60 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);

    // Blending: a back colour of alpha 0 leaves no box behind the text.
    ASSERT_TRUE(ui::CreateImage(Canvas, 200, 40, 32, Rgba(0, 0, 0, 0)));
    ui::DrawText(target, 10, 5, "Hello", F, Rgba(0, 0, 0, 255), Rgba(0, 0, 255, 0), ui::DrawAlphaBlend);
    EXPECT_EQ(ui::ImagePixel(Canvas, 10, 5, ui::DrawAlphaBlend), 0u);
    int opaque = 0;
    for (int y = 5; y < 5 + height; ++y) {
        for (int x = 10; x < 10 + width; ++x)
            opaque += ui::Alpha(ui::ImagePixel(Canvas, x, y, ui::DrawAlphaBlend)) > 200;
    }
    EXPECT_GT(opaque, 20);

    EXPECT_EQ(ui::DrawText(target, 7, 0, "x", 999, 0, 0), 7);  // missing font: nothing drawn
}

TEST_F(ServicesDrawing, PicturesAreLaidOverByTheirAlphaAndScaled)
{
    ASSERT_TRUE(ui::CreateImage(Canvas, 10, 10, 24, Rgb(255, 255, 255)));
    ASSERT_TRUE(ui::CreateImage(Picture, 2, 2, 32, Rgba(0, 0, 0, 0)));
    ui::SetImagePixel(Picture, 0, 0, Rgba(255, 0, 0, 255), ui::DrawAlphaBlend);
    ui::SetImagePixel(Picture, 1, 0, Rgba(0, 0, 255, 128), ui::DrawAlphaBlend);
    ui::DrawPicture(target, Picture, 3, 3);
    EXPECT_EQ(ui::ImagePixel(Canvas, 3, 3), Rgba(255, 0, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 4, 3), Rgba(127, 127, 255, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 3, 4), Rgba(255, 255, 255, 255));  // transparent: untouched

    ASSERT_TRUE(ui::CreateImage(Picture, 2, 2, 24, Rgb(0, 128, 0)));
    ui::DrawPicture(target, Picture, 8, 8, 6, 6);  // scaled and clipped
    EXPECT_EQ(ui::ImagePixel(Canvas, 9, 9), Rgba(0, 128, 0, 255));
    EXPECT_EQ(ui::ImagePixel(Canvas, 7, 9), Rgba(255, 255, 255, 255));
    ui::DrawPicture(target, 999, 0, 0);  // missing picture: nothing
    EXPECT_EQ(ui::ImagePixel(Canvas, 0, 0), Rgba(255, 255, 255, 255));
}

TEST_F(ServicesDrawing, WindowTargetsDrawOnTheCanvasTheWindowGives)
{
    const ui::DrawTarget window = ui::WindowTarget(5);
    ui::DrawBox(window, 0, 0, 4, 4, Rgb(1, 2, 3));  // no canvas hook: nothing happens

    QImage canvas(6, 6, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    int changed = 0;
    ui::gWindowCanvas = [&](int w) { return w == 5 ? &canvas : nullptr; };
    ui::gWindowCanvasChanged = [&](int w) { changed += w == 5 ? 1 : 100; };
    ui::DrawBox(window, 1, 1, 2, 2, Rgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(changed, 1);
    ui::DrawBox(ui::WindowTarget(6), 0, 0, 6, 6, Rgb(0, 0, 0));  // a window without canvas
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(changed, 1);
}

}  // namespace
