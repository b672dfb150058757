// Starts as a second (or first) instance of a named single-instance lock and
// reports by its exit code: 0 when another instance already runs (the restore
// request was sent), 3 when this process is the first. Used by the tests.
#include "ui/application.h"
#include "ui/instance.h"

#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) return 2;
    const std::string name = argv[1];
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!ui::StartApplication(argc, argv)) return 4;
    const bool first = ui::AcquireSingleInstance(name);
    ui::ReleaseSingleInstance();
    ui::ShutdownApplication();
    return first ? 3 : 0;
}
