// Numbered controls.
//
// Controls live in one number space shared by every window (menu entries and
// shortcuts send numbers from the same space). Creating a control under a
// number that a control of the same window holds frees that control first; a
// number that a control of another open window holds is refused (see below). Geometry is absolute, in
// pixels, relative to the window's area below its menu bar, or to the
// container, scroll-area canvas or tab page opened with OpenContainer().
//
// Texts are plain UTF-8 text, never mark-up. Colours are red + green*256 +
// blue*65536. Whatever the program sets (text, state, items) raises no event;
// only the user's own actions do.
//
// A call on a number that does not exist does nothing and returns 0, -1 or "".
#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// Pass as the control number to get a control without a number of its own (a
// caption label, a separator line); the creating call returns the number it got.
inline constexpr int AnyNumber = -1;

// The numbers handed out for AnyNumber count up from here. Every number a
// window names for itself, per-item lists of the largest study included, lies
// below it, so a caption made earlier (the main window's stay for the whole
// session) can never hold a number another window needs.
inline constexpr int FirstAutomaticNumber = 1 << 30;

// The kinds of control, as ControlKind() reports them.
enum class ControlKind {
    None,
    Label,
    TextField,
    Editor,
    Button,
    PictureButton,
    Picture,
    CheckBox,
    Option,
    Combo,
    List,
    Container,
    ScrollArea,
    ProgressBar,
    Panel,
    Spin,
    Calendar,
    Separator,
    Frame,
};

// Label flags.
inline constexpr unsigned LabelCenter = 1u << 0;
inline constexpr unsigned LabelRight = 1u << 1;
inline constexpr unsigned LabelBorder = 1u << 2;

// The longest text a user can type or paste into a text field, in characters
// (code points: one outside the basic plane counts once): as long as a study
// file keeps texts whole. A longer text is refused whole, with a message; a
// text the program puts into a field is kept whole, however long.
inline constexpr int LongestFieldText = 65500;

// Text field flags.
inline constexpr unsigned FieldPassword = 1u << 0;
inline constexpr unsigned FieldReadOnly = 1u << 1;
inline constexpr unsigned FieldDigits = 1u << 2;  // only the digits 0-9 can be typed
inline constexpr unsigned FieldCenter = 1u << 3;

// Editor flags.
inline constexpr unsigned EditorReadOnly = 1u << 0;

// Button flags (also for picture buttons).
inline constexpr unsigned ButtonDefault = 1u << 0;  // the look of the default button; Return is a shortcut's job
inline constexpr unsigned ButtonToggle = 1u << 1;   // stays pressed; state 1 = pressed

// List flags.
inline constexpr unsigned ListCheckBoxes = 1u << 0;   // a check box in column 0 of every row
inline constexpr unsigned ListMultiSelect = 1u << 1;  // several rows can be selected
inline constexpr unsigned ListNoHeader = 1u << 2;     // no column header
inline constexpr unsigned ListGridLines = 1u << 3;

// Container flags.
inline constexpr unsigned ContainerBorder = 1u << 0;

// Row state bits of a list (GetItemState / SetItemState).
inline constexpr int ItemSelected = 1;
inline constexpr int ItemChecked = 2;

// --- Creation. Every call returns the control's number, or -1 when the window
// does not exist. A number held by a control of another open window is a fault
// of the caller: debug builds stop on an assertion, other builds make nothing
// and return 0, and the other window keeps its control. `window` is the window the control belongs to; while a
// container of that window is open (OpenContainer), the control goes into it.

// A text label; no wrapping, "\n" starts a new line.
int MakeLabel(int window, int number, int x, int y, int width, int height, const std::string& text, unsigned flags = 0);
// An etched line: horizontal when it is wider than high, else vertical.
int MakeSeparator(int window, int number, int x, int y, int width, int height);
// A group frame with a caption. It holds nothing: make it before the controls that lie on it.
int MakeFrame(int window, int number, int x, int y, int width, int height, const std::string& caption);
int MakeTextField(int window, int number, int x, int y, int width, int height, const std::string& text,
                  unsigned flags = 0);
// A multi-line editor with word wrap.
int MakeEditor(int window, int number, int x, int y, int width, int height, unsigned flags = 0);
int MakeButton(int window, int number, int x, int y, int width, int height, const std::string& text,
               unsigned flags = 0);
// A button showing numbered image `image` (-1 for none).
int MakePictureButton(int window, int number, int x, int y, int width, int height, int image, unsigned flags = 0);
// A picture: shows a copy of numbered image `image` (-1 for none), so the image
// may be freed at once. Reports left, right and double clicks.
int MakePicture(int window, int number, int x, int y, int width, int height, int image);
int MakeCheckBox(int window, int number, int x, int y, int width, int height, const std::string& text);
// An option. Options made one after another in the same parent form one group,
// in which at most one is set; setting all of them to 0 leaves none set.
int MakeOption(int window, int number, int x, int y, int width, int height, const std::string& text);
// A drop-down list that cannot be typed in; state -1 = nothing chosen.
int MakeCombo(int window, int number, int x, int y, int width, int height);
// Makes a combo tell a choice made from a step through its entries. Every
// change still sends ChangeDetail, the arrow keys' and the wheel's too; the
// combo then also sends ChosenDetail when an entry is picked in its open list
// (after the change, the entry already shown picked too) and on Return while
// its list is closed, which is then the combo's own key, not the window's. A
// list dismissed (Escape, a click elsewhere) sends nothing.
void ReportComboChoice(int combo);
// A list with columns (report view, whole rows selected). The first column is
// made here; AddColumn() adds more. The user can drag column widths; the list
// never sorts itself.
int MakeList(int window, int number, int x, int y, int width, int height, const std::string& firstTitle, int firstWidth,
             unsigned flags = 0);
int MakeContainer(int window, int number, int x, int y, int width, int height, unsigned flags = 0);
// A scroll area without a frame, whose inner canvas is innerWidth x innerHeight
// and whose arrows scroll by `step` pixels.
int MakeScrollArea(int window, int number, int x, int y, int width, int height, int innerWidth, int innerHeight,
                   int step);
// A progress bar without text, from `minimum` to `maximum`.
int MakeProgressBar(int window, int number, int x, int y, int width, int height, int minimum, int maximum);
// A tab panel; AddItem() adds a tab, OpenContainer(panel, tab) fills it.
int MakePanel(int window, int number, int x, int y, int width, int height);
// A numeric spin field from `minimum` to `maximum`.
int MakeSpin(int window, int number, int x, int y, int width, int height, int minimum, int maximum);
// A month calendar showing the date of `seconds` (seconds since 1970-01-01,
// local wall-clock time counted as if it were UTC); earliest date 1970-01-01.
int MakeCalendar(int window, int number, int x, int y, int width, int height, long long seconds);

// Controls made after this call (in the container's window) go into the
// container, the canvas of the scroll area, or tab `tab` of the panel (-1 = its
// last tab), until CloseContainer(). Containers nest.
void OpenContainer(int control, int tab = -1);
void CloseContainer();

// --- Life and kind.
bool ControlExists(int control);
// Frees the control; a container, scroll area or panel frees everything in it.
void FreeControl(int control);
ControlKind GetControlKind(int control);
// The window the control belongs to, -1 when it does not exist.
int ControlWindow(int control);

// --- Text.
// Label, field, editor, button, check box, option, frame: its text.
// Combo: the chosen entry's text ("" when none). Spin: the shown number.
// Panel: the current tab's caption. List: column 0 of the current row.
std::string GetText(int control);
void SetText(int control, const std::string& text);

// --- State.
// Check box, option, toggle button: 1 set, 0 cleared. Combo, panel: the chosen
// entry or tab (-1 none). List: the current row, which is the first selected
// row, or -1 (setting it selects that row only; -1 clears the selection).
// Progress bar, spin: the value. Calendar: the date in seconds (see MakeCalendar).
// Scroll area: nothing (see the attributes).
int GetState(int control);
void SetState(int control, int state);
long long GetCalendarDate(int control);
void SetCalendarDate(int control, long long seconds);

// --- Items (list rows, combo entries, panel tabs).
// Adds an item at `position` (-1 = at the end) and returns its index. A list
// row's text holds its cells separated by line feeds.
int AddItem(int control, int position, const std::string& text);
// Adds rows at the end of a list at once, each text as for AddItem; the list
// is redrawn once, after the last.
void AddListRows(int control, const std::vector<std::string>& rows);

// Rows put at the end of a list as one batch. Each Add() gives a whole row:
// its cells in column order, each kept whole (a line feed stays in its cell),
// cells beyond the list's columns dropped, and the integer kept with the row
// (GetItemData). The rows join the list together, which is redrawn once,
// when the batch ends; the list does not hold them before. A batch on a
// number that holds no list, or whose list is gone when it ends, adds nothing.
class ListRowBatch {
public:
    explicit ListRowBatch(int control);
    ~ListRowBatch();
    ListRowBatch(const ListRowBatch&) = delete;
    ListRowBatch& operator=(const ListRowBatch&) = delete;

    void Add(std::span<const std::string_view> cells, int data);
    void Add(std::initializer_list<std::string_view> cells, int data) { Add({cells.begin(), cells.size()}, data); }

private:
    struct Rows;
    std::unique_ptr<Rows> rows_;
};
void RemoveItem(int control, int position);
void ClearItems(int control);
int CountItems(int control);
std::string GetItemText(int control, int item, int column = 0);
void SetItemText(int control, int item, const std::string& text, int column = 0);
// List rows: ItemSelected | ItemChecked. Writing ItemSelected adds the row to
// the selection; writing 0 clears both.
int GetItemState(int control, int item);
void SetItemState(int control, int item, int state);
// Makes `item` the row the list's arrow keys go on from, leaving the
// selection as it is, and scrolls the list so that the row shows.
void ShowKeyboardRow(int control, int item);
// An integer the program keeps with a list row (0 until set).
int GetItemData(int control, int item);
void SetItemData(int control, int item, int value);

// --- Columns of a list.
void AddColumn(int control, int position, const std::string& title, int width);
int CountColumns(int control);
int GetColumnWidth(int control, int column);
void SetColumnWidth(int control, int column, int width);

// --- Attributes.
enum class Attribute {
    Minimum,      // progress bar, spin
    Maximum,      // progress bar, spin
    InnerWidth,   // scroll area canvas
    InnerHeight,  // scroll area canvas
    ScrollX,      // scroll area position
    ScrollY,
    ScrollStep,  // scroll area arrow step
};
int GetAttribute(int control, Attribute attribute);
void SetAttribute(int control, Attribute attribute, int value);

// --- Look and place.
void EnableControl(int control, bool enabled = true);
void DisableControl(int control);
bool ControlEnabled(int control);  // the control's own flag, whatever its window
void HideControl(int control, bool hidden = true);
void ShowControl(int control);
bool ControlVisible(int control);                                      // not hidden by the program, whatever its window
void ResizeControl(int control, int x, int y, int width, int height);  // Keep leaves a value as it is
int ControlX(int control);
int ControlY(int control);
int ControlWidth(int control);
int ControlHeight(int control);

// Numbered font (-1 = the default control font).
void SetControlFont(int control, int font);
int GetControlFont(int control);
// Text colour and background colour. Get returns what was set, else the default
// colour of the control's look.
void SetFrontColor(int control, int colour);
int GetFrontColor(int control);
void SetBackColor(int control, int colour);
int GetBackColor(int control);
void SetToolTip(int control, const std::string& text);
std::string GetToolTip(int control);
// Shows a copy of numbered image `image` on a picture or picture button (-1 = none).
void SetControlImage(int control, int image);

// --- Keyboard focus.
void SetFocus(int control);
// The control of its window that takes the focus whenever the window comes
// back to the user: shown again after it was hidden, or enabled again after a
// dialog or a progress window had it disabled (unless the program chose
// another control meanwhile). Without one the focus goes back to the control
// that had it. -1 removes it.
void SetHomeControl(int window, int control);
// Tab moves the focus from `first` to `second` (two controls of one window);
// Shift+Tab back. A control made later comes last in the order of its window.
void SetTabOrder(int first, int second);
// The control that has the keyboard focus in the active window, -1 for none.
int FocusedControl();
// The control that has (or will get back) the focus in `window`, -1 for none.
int FocusedControlIn(int window);

}  // namespace ui
