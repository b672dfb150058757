// Starting and ending the toolkit, for main().
#pragma once

namespace ui {

// Why the toolkit could not start.
enum class StartFailure {
    None,
    NoDisplay,           // DISPLAY is not set
    DisplayUnreachable,  // the display DISPLAY names does not answer
};

// Creates the application object with the program's settings: stable font
// metrics (96 dpi, no scaling) and, unless QT_QPA_PLATFORM is set, the X11
// platform. argc and argv must outlive the application. Returns false when no
// display can be used; LastStartFailure() then tells why.
bool StartApplication(int& argc, char** argv);
StartFailure LastStartFailure();

// Makes `language` (0 English, 1 Danish) the program's language: the texts of
// the language table, the toolkit's own words in message boxes and file
// requesters ("No", "Cancel", "Open", "Folder" ...), as far as the system has
// the toolkit's translation installed, and the locale (the calendar's months
// and weekdays, the sizes and dates in the file requesters).
void UseLanguage(int language);

// Frees every window, control, menu, shortcut, image and font, releases the
// single-instance lock and ends the toolkit.
void ShutdownApplication();

}  // namespace ui
