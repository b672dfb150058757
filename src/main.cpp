// The program: every module puts its handlers and hooks into the shell's
// tables (program.h), and then the shell starts up.
#include "app/startup.h"
#include "program.h"
#include "ui/filesystem.h"

int main(int argc, char** argv)
{
    // Taken before start-up moves to the program's folder, so a relative path
    // on the command line still means what the user typed.
    const std::string startFolder = ui::CurrentDirectory();
    RegisterProgramHandlers();
    return app::RunProgram(argc, argv, startFolder);
}
