#include "app/startup.h"

#include "app/builtin_pictures.h"
#include "app/command_line_import.h"
#include "app/main_window.h"
#include "app/preferences_file.h"
#include "app/startup_handover.h"
#include "app/study_list.h"
#include "studyfile/study_table.h"
#include "ui/application.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/instance.h"
#include "ui/language.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace app {

std::string gCommandLineFile;
MainWindowPreferences gStartupPreferences;

namespace {

// How long a leftover temporary file stays untouched: a save under way takes
// far less, and another user's copy of the program may share the folder.
constexpr int InterruptedSaveSeconds = 60;

// A save cut off (power loss, the process killed) leaves its temporary file
// beside the study, draft or preferences it was to replace, which are still
// whole: the leftover only takes room, and nothing else would ever remove it.
void RemoveInterruptedSaves()
{
    ui::RemoveLeftoverTemporaryFiles(StudyFolder, {"*.qzm", "*.mzq"}, InterruptedSaveSeconds);
    ui::RemoveLeftoverTemporaryFiles(ui::ProgramFolder(), {SettingsFileName}, InterruptedSaveSeconds);
}

void PrepareGlobalTables()
{
    // The language table is written into the program and needs no filling.
    gSearchTick = -1;
    StudyTable.Create(1, 1);
}

}  // namespace

void PrepareProgram(const std::string& programFolder, const std::string& commandLineFile)
{
    ui::SetProgramFolder(programFolder);
    ui::SetCurrentDirectory(ui::ProgramFolder());
    RemoveInterruptedSaves();

    PrepareGlobalTables();

    // Before the preferences: its messages and copy names are English in every run.
    gCommandLineFile = commandLineFile;
    ImportCommandLineFile(gCommandLineFile, StudyFolder);

    // Every image format is built into the platform layer; nothing to register.

    const StartupPreferences prefs = ReadStartupPreferences(SettingsFileName);
    ui::UseLanguage(prefs.language);
    gStartupPreferences = prefs.mainWindow;

    DecodeStartUpPictures();
}

void OpenMainWindow(const std::string& programFolder, const std::string& commandLineFile)
{
    PrepareProgram(programFolder, commandLineFile);
    // The study files' heads are read on a thread of their own while the
    // window is built, which mostly waits for fonts: with many studies the
    // reading then costs start-up little or nothing. Where no thread can be
    // started they are read here, when the rows are wanted.
    std::future<std::optional<std::vector<std::string>>> rows =
            std::async(std::launch::async | std::launch::deferred, [] { return ReadStudyListRows(StudyFolder); });
    BuildHiddenMainWindow(gStartupPreferences);
    // Filled while hidden: the window never shows an empty list, nor rows
    // arriving one by one.
    FillStudyList(StudyList, rows.get());
    ShowMainWindowFirstTime();
}

void WriteExitState() { WriteExitPreferences(SettingsFileName, MainWindowPreferencesAtExit(gStartupPreferences)); }

void RunStartedProgram(const std::string& programFolder, const std::string& commandLineFile)
{
    OpenMainWindow(programFolder, commandLineFile);
    OfferUnfinishedDrafts();
    RunMainLoop();
    WriteExitState();
}

int RunProgram(int& argc, char** argv, const std::string& startFolder)
{
    if (!ui::StartApplication(argc, argv)) {
        // Started from a console without a desktop, or with a display that is
        // gone (a closed remote session): say why nothing shows.
        if (ui::LastStartFailure() == ui::StartFailure::DisplayUnreachable) {
            std::fprintf(stderr,
                         "%s needs a graphical session: the display \"%s\" named by DISPLAY could not be reached.\n",
                         ProductName, std::getenv("DISPLAY"));
        } else {
            std::fprintf(stderr, "%s needs a graphical session: no display was found (DISPLAY is not set).\n",
                         ProductName);
        }
        return 1;
    }
    // Taken after the toolkit has removed its own options from the command line.
    ui::SetCommandLine(argc, argv);
    const std::string argument = ui::ProgramParameter(0);

    // A second start only asks the running one to show its window: it reads
    // and writes nothing and shows nothing.
    if (!ui::AcquireSingleInstance()) {
        ui::ShutdownApplication();
        return 0;
    }

    RunStartedProgram(ui::ProgramFolder(), ResolveCommandLinePath(argument, startFolder));

    ui::ReleaseSingleInstance();
    ui::ShutdownApplication();
    return 0;
}

}  // namespace app
