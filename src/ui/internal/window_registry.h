// The window layer's own bookkeeping: numbered windows and controls, the event
// queue, and the widget classes behind them. Only src/ui/ includes this.
#pragma once

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/windows.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QButtonGroup>
#include <QMenuBar>

class QComboBox;

namespace ui::detail {

// Names of the dynamic properties that tie a widget to its numbers.
inline constexpr const char* WindowProperty = "quizmoraWindow";
inline constexpr const char* ControlProperty = "quizmoraControl";

class ContentWidget;

// A numbered top-level window: a menu bar at the top (when attached) over the
// content widget that holds the controls.
class WindowWidget : public QWidget {
public:
    WindowWidget(int number, unsigned flags);
    int number() const { return number_; }
    unsigned flags() const { return flags_; }
    ContentWidget* content() const { return content_; }
    QMenuBar* menuBar() const { return menuBar_; }
    void attachMenuBar(QMenuBar* bar);
    // Applies a change of the menu bar's height.
    void menuChanged();
    int menuHeight() const;
    // Inner size below the menu bar.
    void setInnerSize(int width, int height);
    void setMinimumInnerSize(int width, int height);
    void relayout();
    bool shownOnce = false;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int number_;
    unsigned flags_;
    ContentWidget* content_;
    QPointer<QMenuBar> menuBar_;
    int minWidth_ = 0;
    int minHeight_ = 0;
};

// The area below the menu bar; paints the window's drawing canvas (if any)
// under the controls.
class ContentWidget : public QWidget {
public:
    ContentWidget(int window, QWidget* parent);
    QImage canvas;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int window_;
};

struct WindowRec {
    int number = -1;
    QPointer<WindowWidget> widget;
    unsigned flags = 0;
    std::string caption;
    int owner = -1;
    int menu = -1;  // number of its menu bar, -1 for none
    int colour = -1;
    bool trackMouse = false;
    long long frontAt = 0;                             // when it was last shown or activated: the latest is in front
    QPointer<QWidget> savedFocus;                      // the control that had the focus when the window was disabled
    QPointer<QWidget> home;                            // the control the focus comes back to (SetHomeControl)
    bool placePending = false;                         // shown centred, and not yet seen: a resize centres it again
    CloseRequest closeRequest = CloseRequest::Ignore;  // what a close request without a close box does
    int closeRequestWhat = -1;                         // its key or button
};

struct ControlRec {
    int number = -1;
    int window = -1;
    ControlKind kind = ControlKind::None;
    QPointer<QWidget> widget;
    int front = -1;
    int back = -1;
    int font = -1;
    int image = -1;
    bool comboIndexSet = false;  // the program (or the user) chose a combo entry
    int entryList = -1;          // a combo showing a shared entry list: its number
    bool dropTarget = false;
    std::string toolTip;
    QImage picture;  // a picture's own copy of its image
    QButtonGroup* group = nullptr;
};

struct OpenedContainer {
    int control = -1;
    int window = -1;
    QPointer<QWidget> holder;
};

struct Registry {
    std::map<int, WindowRec> windows;
    std::map<int, ControlRec> controls;
    std::vector<OpenedContainer> containers;
    int nextAnyNumber = FirstAutomaticNumber;
    // The parent and kind of the last control made, so that options made in a row share a group.
    QPointer<QWidget> lastParent;
    ControlKind lastKind = ControlKind::None;
    QPointer<QButtonGroup> lastGroup;
    // The widest frame the window system has drawn around a titled window of ours.
    QMargins titledFrame;
    // The last stamp given to a window shown or activated (WindowRec::frontAt).
    long long frontStamp = 0;
    // The window the program asked to bring to the front, while the window
    // system has not yet told which window is active: it has the keys for
    // the program, so a close before the window system answers still gives
    // them on to the window it stood over.
    int activating = -1;
};

Registry& Reg();

WindowRec* FindWindow(int number);
// Marks the window as the one most recently brought to the front.
void NoteInFront(int number);
// Ends the time in which a window just shown is placed again when it is
// resized: the toolkit is about to show the windows to the user.
void SettleNewWindows();
WindowWidget* FindWindowWidget(int number);
ControlRec* FindControl(int number);
// The control record of `widget` or of the control it is part of (a list's
// viewport, a spin's line edit); nullptr when it belongs to no control.
ControlRec* ControlOfWidget(const QObject* widget);
// The number of the window `widget` lies in, -1 when none of ours.
int WindowOfWidget(const QWidget* widget);

// Appends to the live queue and wakes a waiting loop.
void Queue(const Event& event);
// Runs `call` in the next WaitEvent(), in whichever loop waits then (a nested
// one too), before it takes an event: for what the layer hears from outside
// the program's windows and must tell the program, which acts only after a
// wait, never inside a toolkit callback. Wakes a waiting loop.
void DeliverInWait(std::function<void()> call);
// Queues only when no event with the same code and window is still waiting.
void QueueOnce(const Event& event);
// Queues only when no event with the same code, window and number is still waiting.
void QueueOncePerNumber(const Event& event);
// Removes every waiting event of `window`.
void ForgetWindowEvents(int window);
// Empties the queue, the script and what waits to be delivered.
void ResetEvents();

// While set, focus changes are the program's own doing and raise no event.
extern bool gQuietFocus;
// Moves the keyboard focus out of `widget` (or what lies in it) to its window's
// inner area, silently, before the program frees, hides or disables it.
void ReleaseFocusFrom(QWidget* widget);

// Installs the application-wide filter (keys, focus, mouse, drops) and the
// window canvas hooks of the drawing code, once.
void EnsureEventFilter();
void InstallWindowCanvas();

// Conversions between the program's colours and texts and the toolkit's.
QString ToQ(const std::string& text);
std::string FromQ(const QString& text);
QColor ToQColor(int colour);
int FromQColor(const QColor& colour);
// Buttons, tabs, menus and frames take "&" as a mnemonic mark; the program's
// texts are literal.
QString EscapeMnemonic(const std::string& text);
std::string UnescapeMnemonic(const QString& text);

// Puts a new combo (of any QComboBox class) in place as MakeCombo does; frees
// it when the number is refused (control_combos.cpp).
int PlaceCombo(int window, int number, int x, int y, int width, int height, QComboBox* combo);
// Reports the scrolling of a scroll area or list as ScrollEvents (scrolling.cpp).
void WatchScrolling(const ControlRec& rec);
// Frees every shared entry list (entry_lists.cpp).
void FreeAllEntryLists();

// A button or picture button: a QPushButton (event_filter.cpp).
bool IsPushButton(const ControlRec* rec);

// The number bound to the key combination `key` on `window`, -1 when none (menus.cpp).
int BoundNumber(int window, int key);

// The list whose popup the keyboard asked for (the Menu key, Shift+F10), -1
// when the last request came from the mouse: ShowPopupMenu then places the
// popup at the list's current row instead of at the mouse (event_filter.cpp).
extern int gKeyboardPopupList;

// Frees all controls of `window` (its widget is about to go).
void ForgetControlsOf(int window);
// Frees menus, shortcuts of `window`.
void ForgetMenusOf(int window);
void ForgetShortcutsOf(int window);
void FreeAllMenus();
void FreeAllShortcuts();
void CloseAllWindows();

// Test-mode records (test_seams.cpp).
bool InTestMode();
int TestActiveWindow();  // -2 when not overridden
void RecordPopup(int menu, int x, int y);
int TakePopupChoice();
void RecordDrag(const std::string& paths);
// Records a document that OpenDocument() was asked to open; false when it is to fail.
bool RecordDocument(const std::string& path);
// The opener that OpenDocument() starts in test mode, "" for none.
const std::string& TestDocumentOpener();
// Kills and forgets the openers still running (desktop.cpp); what they would
// have reported is never told.
void StopDocumentOpeners();
// A numbered window has shown: from now on the program must always leave
// the user a window to act in (CheckUsableWindowForTest).
void NoteWindowShownForTest();
// Called by every wait for the user: in test mode, tells the reporter when no
// window of the program is shown and enabled.
void CheckUsableWindowForTest();
// Shows the scripted event the wait hands out now to the watcher of the test.
void NoteScriptedEventForTest(const Event& event);

// The image of a numbered image, null when missing.
QImage ImageForControl(int image);
// The font of a numbered font, nullptr when missing.
const QFont* FontForControl(int font);

}  // namespace ui::detail
