// What tests use to drive windows without a user.
//
// Tests run on the offscreen platform. A test builds windows with the program's
// own calls, queues the user's actions as events, runs a handler or a pass of a
// loop, and checks controls, files and the recorded requesters.
//
//   ui::ResetForTest();                         // test mode, nothing open
//   ... build the window ...
//   ui::SetText(field, "abc");                  // raises no event
//   ui::ScriptEvents({{ui::ControlEvent, 2, 17, ui::ClickDetail}});
//   RunMyDialog();                              // its WaitEvent() loop reads the script
//   EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
#pragma once

#include "ui/events.h"

#include <string>
#include <vector>

namespace ui {

// Appends an event to the live queue, as a toolkit callback would.
void PostEvent(const Event& event);

// Replaces the script: events that WaitEvent() hands out one by one, but only
// when the live queue is empty and the toolkit has nothing left to do, like a
// user acting on a settled window.
void ScriptEvents(std::vector<Event> events);
size_t ScriptedEventsLeft();

// Test mode: a WaitEvent() without time limit that finds nothing in the queue,
// the script or the toolkit throws std::logic_error instead of hanging; popup
// menus, drags and opened documents are recorded instead of shown.
void SetTestMode(bool on);
bool TestMode();

// Makes ActiveWindow() and the shortcut routing treat `window` as the window in
// front (-1 = none), and activates it in the toolkit too; -2 gives the decision
// back to the toolkit.
void SetActiveWindowForTest(int window);

// Closes every window, frees every control, menu and shortcut, empties the
// queue and the script, forgets the records below, installs the real requesters
// and turns test mode on.
void ResetForTest();

// Puts every global of the layer back as a fresh test program has it: what
// ResetForTest() does, and the language English again, the program folder the
// executable's again, no command line, no numbered file, image or font, no
// single-instance lock, an empty clipboard, no file pattern chosen. The test
// programs call it before every case, so that no case sees what the one
// before it left, even when that one stopped half-way.
void RestoreDefaultsForTest();

// What test mode recorded instead of showing.
const std::vector<int>& PopupMenusShown();  // menu numbers, in order
struct ScreenPoint {
    int x = 0;
    int y = 0;
};
const std::vector<ScreenPoint>& PopupPlacesShown();  // where each of them opened, on the screen
const std::vector<std::string>& DraggedFiles();      // one LF-joined text per DragFiles()
const std::vector<std::string>& OpenedDocuments();   // paths given to OpenDocument()
// Makes OpenDocument() in test mode fail (the path is still recorded), as on a
// desktop without a program for the document; ResetForTest() ends it.
void FailDocumentsForTest(bool fail);
// In test mode OpenDocument() only records the path. With an opener set it
// also starts that program (a name found on PATH, or a path) as a real run
// starts the desktop's opener, with the document's path as its one argument,
// and watches it the same way. "" = record only; ResetForTest() stops the
// openers still running and sets it back to "".
void SetDocumentOpenerForTest(const std::string& program);
// How many openers that OpenDocument() started are still running.
size_t DocumentOpenersRunning();
// Chooses the entry that the next popup menu in test mode returns (-1 = none chosen).
void ChoosePopupEntryForTest(int entry);

// Makes the window system seem never to expose `window` from now on, as a
// window manager might: ReplaceWindow() then waits for it until its time is
// up. ResetForTest() ends it.
void WithholdExposureForTest(int window);
// How long ReplaceWindow() waits for the window system to expose the new
// window, in milliseconds; ResetForTest() gives back the program's own.
void SetExposureWaitForTest(int ms);

// How many times a picture was decoded (DecodeImage and LoadImage, whatever
// came of it) since the program started, and how many of them while a
// BusyCursor showed.
size_t PicturesDecoded();
size_t PicturesDecodedWhileBusy();

// The object name of a control's widget, "w<window>-c<control>", and of a
// window, "w<window>", so QTest can find them with findChild / by name.
std::string WidgetName(int window, int control);
std::string WindowName(int window);

// The toolkit widget of a control or window, as an opaque pointer (a QWidget*),
// for QTest calls in tests; nullptr when missing.
void* ControlWidgetForTest(int control);
void* WindowWidgetForTest(int window);

}  // namespace ui
