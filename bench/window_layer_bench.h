// The window layer for benchmarks: one application object for the whole
// program, on the offscreen platform.
#pragma once

#include "ui/application.h"

#include <cstdlib>

inline void StartWindowLayerOnce()
{
    static bool started = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "quizmora_bench";
        static char* argv[] = {name, nullptr};
        return ui::StartApplication(argc, argv);
    }();
    (void)started;
}
