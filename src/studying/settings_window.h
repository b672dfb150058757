// The per-study settings window: a study's password, description, lock, the
// options of taking it, and its saved answers (shown in the score window or
// cleared). Opened from the study list's popup entry "Settings...". Changes
// are made on the window's own values and on the open study in memory; the
// study file changes only on Save, and Cancel drops everything.
#pragma once

namespace studying {

// Sets the shell's hook of the popup entry "Settings..." and puts the numbers
// of the settings window and of the password and description windows into the
// main loop's table. Called by the program before start-up, and by the tests.
void RegisterSettingsHandlers();

// MenuStudySettings (384): asks for the selected study's password (its lock is
// not tested), loads it and opens its settings over the disabled main window.
// A study that cannot be loaded opens no window.
void OpenStudySettings();

}  // namespace studying
