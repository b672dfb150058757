// Starting and ending the toolkit, for main().
#pragma once

namespace ui {

// Creates the application object with the program's settings: stable font
// metrics (96 dpi, no scaling) and, unless QT_QPA_PLATFORM is set, the X11
// platform. argc and argv must outlive the application. Returns false when no
// display can be used.
bool StartApplication(int& argc, char** argv);

// Leaves out the parts of the toolkit's start-up that no window of the
// program uses: the OpenGL integration of the X11 connection. For the real
// program, before StartApplication; a setting the user made stays.
void LeaveOutUnusedPlatformParts();

// Frees every window, control, menu, shortcut, image and font, releases the
// single-instance lock and ends the toolkit.
void ShutdownApplication();

}  // namespace ui
