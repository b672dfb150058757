// The window layer needs its application object; one for the whole benchmark program.
#pragma once

#include "ui/application.h"

#include <cstdlib>

inline void StartOffscreenWindowLayer()
{
    static const bool started = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "quizmora_bench";
        static char* argv[] = {name, nullptr};
        return ui::StartApplication(argc, argv);
    }();
    (void)started;
}
