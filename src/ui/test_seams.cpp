/*
 * Keeps the switches of test mode and the records it makes instead of showing popups, drags and
 * documents; library code reaches them through the detail functions, tests through the public
 * ones. ResetForTest closes windows and frees controls, menus and shortcuts, lets deferred
 * deletions run, then clears every record and turns test mode on. RestoreDefaultsForTest runs it
 * first and then resets images, fonts, files, language and other process-wide state.
 */
#include "ui/test_seams.h"

#include "ui/application.h"
#include "ui/desktop.h"
#include "ui/filesystem.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/instance.h"
#include "ui/internal/layer_defaults.h"
#include "ui/internal/window_exposure.h"
#include "ui/internal/window_registry.h"
#include "ui/requesters.h"
#include "ui/windows.h"

#include <QApplication>

namespace ui {
namespace {

bool gTestMode = false;
// -2 leaves the choice of active window to the toolkit, -1 means none; ResetForTest sets it back
// to -2.
int gForcedActive = -2;
// -1 means no entry chosen; TakePopupChoice hands it out once and sets it back, so a choice serves
// only the next popup.
int gPopupChoice = -1;
// Grows together with gPopupPlaces, so element i of each belongs to the same popup.
std::vector<int> gPopups;
std::vector<ScreenPoint> gPopupPlaces;
std::vector<std::string> gDrags;
std::vector<std::string> gDocuments;
bool gDocumentsFail = false;
std::string gDocumentOpener;

}  // namespace

namespace detail {

bool InTestMode() { return gTestMode; }
int TestActiveWindow() { return gForcedActive; }
void RecordPopup(int menu, int x, int y)
{
    gPopups.push_back(menu);
    gPopupPlaces.push_back({x, y});
}

// Example: after ChoosePopupEntryForTest(3), the first call returns 3 and the next returns -1.
int TakePopupChoice()
{
    const int choice = gPopupChoice;
    gPopupChoice = -1;
    return choice;
}

void RecordDrag(const std::string& paths) { gDrags.push_back(paths); }
// The path is recorded whether or not the open is made to fail.
bool RecordDocument(const std::string& path)
{
    gDocuments.push_back(path);
    return !gDocumentsFail;
}
const std::string& TestDocumentOpener() { return gDocumentOpener; }

}  // namespace detail

void SetTestMode(bool on) { gTestMode = on; }
bool TestMode() { return gTestMode; }

void SetActiveWindowForTest(int window)
{
    // Only a window of 0 or above is activated in the toolkit; -1 and -2 change the flag alone.
    gForcedActive = window;
    // Let the toolkit agree, so that focus moves as it would for a user.
    if (window >= 0) ActivateWindow(window);
}

void ResetForTest()
{
    detail::CloseAllWindows();
    detail::FreeAllMenus();
    detail::FreeAllShortcuts();
    detail::FreeAllEntryLists();
    auto& reg = detail::Reg();
    reg.controls.clear();
    reg.containers.clear();
    reg.lastParent = nullptr;
    reg.lastGroup = nullptr;
    reg.lastKind = ControlKind::None;
    reg.titledFrame = {};
    // Let Qt finish deleting what was closed before the next test builds anew.
    if (QCoreApplication::instance()) {
        // Deletions posted while windows closed are delivered first, then any other pending
        // events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    detail::ResetEvents();
    detail::ResetExposureForTest();
    SetRequesters(nullptr);
    gForcedActive = -2;
    gPopupChoice = -1;
    gPopups.clear();
    gPopupPlaces.clear();
    gDrags.clear();
    detail::StopDocumentOpeners();
    gDocuments.clear();
    gDocumentsFail = false;
    gDocumentOpener.clear();
    detail::gKeyboardPopupList = -1;
    detail::gQuietFocus = false;
    // Turned on last, after every record is cleared.
    gTestMode = true;
}

void RestoreDefaultsForTest()
{
    // The windows go first: their controls show the images and fonts freed below.
    ResetForTest();
    FreeAllImages();
    FreeAllFonts();
    detail::CloseAllFiles();
    UseLanguage(0);
    detail::ForgetProgramFolder();
    SetCommandLine(std::vector<std::string>{});
    ReleaseSingleInstance();
    ClearClipboard();
    detail::ForgetChosenFilePattern();
}

const std::vector<int>& PopupMenusShown() { return gPopups; }
const std::vector<ScreenPoint>& PopupPlacesShown() { return gPopupPlaces; }
const std::vector<std::string>& DraggedFiles() { return gDrags; }
const std::vector<std::string>& OpenedDocuments() { return gDocuments; }
void ChoosePopupEntryForTest(int entry) { gPopupChoice = entry; }
void FailDocumentsForTest(bool fail) { gDocumentsFail = fail; }
void SetDocumentOpenerForTest(const std::string& program) { gDocumentOpener = program; }

std::string WidgetName(int window, int control)
{
    // Example: window 2 and control 17 give "w2-c17".
    return "w" + std::to_string(window) + "-c" + std::to_string(control);
}

std::string WindowName(int window) { return "w" + std::to_string(window); }

void* ControlWidgetForTest(int control)
{
    detail::ControlRec* rec = detail::FindControl(control);
    // nullptr when no control has that number.
    return rec ? static_cast<QWidget*>(rec->widget.data()) : nullptr;
}

void* WindowWidgetForTest(int window) { return static_cast<QWidget*>(detail::FindWindowWidget(window)); }

}  // namespace ui
