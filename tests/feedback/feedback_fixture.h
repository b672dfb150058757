// Common base of the feedback windows' tests: the window layer in test mode,
// English texts, the built-in pictures, and a stand-in study window with an
// answer field and the item controls of a page.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include "app/builtin_pictures.h"
#include "app/window_numbers.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

class FeedbackWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::ResetForTest();
        savedLanguage_ = ui::gLanguage;
        ui::gLanguage = 0;
        ASSERT_TRUE(app::DecodeBuiltInPictures());
    }

    void TearDown() override
    {
        ui::ResetForTest();
        ui::FreeAllFonts();
        ui::gLanguage = savedLanguage_;
    }

    static QWidget* Widget(int control) { return static_cast<QWidget*>(ui::ControlWidgetForTest(control)); }
    static QWidget* WindowWidget(int window) { return static_cast<QWidget*>(ui::WindowWidgetForTest(window)); }

    // The study window with its answer field (311) and, for a page of `items`
    // rows, a drop-down list and a text per row (399 to 398 + 2 * items).
    static void OpenStudyWindow(int items = 0)
    {
        ASSERT_TRUE(ui::OpenWindow(app::StudyWindow, 0, 0, 640, 480, "Study", ui::WindowTitleBar));
        ASSERT_EQ(ui::MakeTextField(app::StudyWindow, 311, 10, 10, 200, 20, "paris"), 311);
        for (int i = 1; i <= items; ++i) {
            const int combo = app::ItemChoiceComboNumbers.Number(i, items);
            ASSERT_EQ(ui::MakeCombo(app::StudyWindow, combo, 10, 30 + 25 * i, 60, 20), combo);
            const int label = app::ItemTextLabelNumbers.Number(i, items);
            ASSERT_EQ(ui::MakeLabel(app::StudyWindow, label, 80, 30 + 25 * i, 200, 20, "item"), label);
        }
        ui::SetActiveWindowForTest(app::StudyWindow);
    }

    // Lets the toolkit settle and drops what it queued (first resizes,
    // activations), so that the script alone drives the next passes.
    static void Quiet()
    {
        QApplication::processEvents();
        ui::DiscardEvents();
    }

    // What window `window` shows at (x, y), its controls included.
    static QColor WindowPixel(int window, int x, int y)
    {
        return WindowWidget(window)->grab().toImage().pixelColor(x, y);
    }

    // The picture a picture control shows, at (x, y).
    static QColor PicturePixel(int control, int x, int y)
    {
        return static_cast<QLabel*>(Widget(control))->pixmap().toImage().pixelColor(x, y);
    }

    static QColor ImageColour(int image, int x, int y)
    {
        const uint32_t c = ui::ImagePixel(image, x, y, ui::DrawAlphaBlend);
        return QColor(ui::Red(c), ui::Green(c), ui::Blue(c), ui::Alpha(c));
    }

    static ui::Event Click(int window, int control, int detail = ui::ClickDetail)
    {
        return {ui::ControlEvent, window, control, detail};
    }
    static ui::Event Key(int window, int number) { return {ui::MenuEvent, window, number, ui::NoDetail}; }

private:
    int savedLanguage_ = 0;
};
