// Test main shared by every test program: windows run on Qt's offscreen
// platform with the same stable font metrics as the real program.
#include "ui/fonts.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    ui::UseProgramDefaultFont();
    return RUN_ALL_TESTS();
}
