// A label of many lines draws only the lines a paint shows, and draws them as
// the toolkit's own label does.
#include "window_fixture.h"

#include "ui/fonts.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <string>

namespace {

class TallLabels : public WindowTest {
protected:
    void TearDown() override
    {
        ui::FreeAllFonts();
        WindowTest::TearDown();
    }

    // What the toolkit's own label of the same text, font, alignment and
    // size shows in `part`.
    static QImage ToolkitLabel(const QLabel* made, const QRect& part)
    {
        QLabel reference;
        reference.setTextFormat(Qt::PlainText);
        reference.setAlignment(made->alignment());
        reference.setFont(made->font());
        reference.setText(made->text());
        reference.resize(made->size());
        return reference.grab(part).toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_F(TallLabels, APartOfAThousandLinesIsDrawnAsTheToolkitsLabelDrawsIt)
{
    ui::OpenWindow(27, 0, 0, 400, 300, "Labels", ui::WindowTitleBar);
    ui::LoadFont(6, "Comic Sans MS", 11);
    std::string text;
    for (int k = 1; k <= 1000; ++k)
        text += "Line " + std::to_string(k) + (k % 3 == 0 ? " with a few more words" : "") + (k < 1000 ? "\n" : "");
    const int height = 1000 * ui::LineHeight(6);
    for (const unsigned flags : {0u, ui::LabelCenter, ui::LabelRight}) {
        SCOPED_TRACE(flags);
        ASSERT_EQ(ui::MakeLabel(27, 320, 0, 0, 380, height, text, flags), 320);
        ui::SetControlFont(320, 6);
        const auto* label = static_cast<const QLabel*>(Widget(320));
        // Parts at the top, in the middle across line boundaries, and at the end.
        for (const QRect part :
             {QRect(0, 0, 380, 200), QRect(0, height / 2 - 7, 380, 133), QRect(0, height - 50, 380, 50)}) {
            SCOPED_TRACE(part.y());
            const QImage drawn = Widget(320)->grab(part).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(drawn.isNull());
            EXPECT_EQ(drawn, ToolkitLabel(label, part));
        }
    }
}

}  // namespace
