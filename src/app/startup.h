// The program's start-up and exit.
#pragma once

#include "app/preferences.h"

#include <string>

namespace app {

// The program's folder is ui::ProgramFolder(), set by PrepareProgram; it is
// the current folder from start-up on, so "Data/", "Settings.dat" and "CP/"
// are found relative to it.

// The first command-line argument as given ("" when there is none).
extern std::string gCommandLineFile;

// What "Settings.dat" held at start-up (the language is also in ui::gLanguage).
extern MainWindowPreferences gStartupPreferences;

inline constexpr const char* StudyFolder = "Data/";
// Product name: the main window's caption, and the name of the single-instance lock.
inline constexpr const char* ProductName = "Quizmora";

// The whole life of the program: start-up, main window, main loop, exit.
// `startFolder` is the current folder at the moment the program was started.
// Returns the process exit code.
int RunProgram(int& argc, char** argv, const std::string& startFolder);

// Everything after the platform is up and this is the only instance: start-up
// from the program folder on, the main window, the study list, the draft
// offer, the main loop and the exit steps.
void RunStartedProgram(const std::string& programFolder, const std::string& commandLineFile);

// Start-up from the program folder to the main window shown with its study
// list already filled: PrepareProgram, the main window, the list.
void OpenMainWindow(const std::string& programFolder, const std::string& commandLineFile);

// Start-up from the program folder on, after the platform is up and this is
// the only instance: current folder, the leftovers of saves cut off in an
// earlier run, tables, command-line import, preferences and built-in
// pictures. `commandLineFile` is already resolved against the start folder.
void PrepareProgram(const std::string& programFolder, const std::string& commandLineFile);

// The exit steps after the main loop: preferences written back to "Settings.dat".
void WriteExitState();

}  // namespace app
