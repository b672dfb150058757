// The pieces that the files of the control families share: making a control
// and putting it in place (controls.cpp), reaching a control as its widget,
// list rows (control_lists.cpp) and the texts of list cells and combo entries
// that keep their exact bytes (control_items.cpp). Only src/ui/ includes this.
#pragma once

#include "ui/internal/window_registry.h"

#include <string>
#include <string_view>

class QAbstractButton;
class QComboBox;
class QString;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui::detail {

// --- Making (controls.cpp)

// Whether a control may be made under `number` in `window`: 1 yes, -1 the
// window is not open, 0 the number belongs to a control of another open window.
int AdmitControl(int window, int number);
// Claims `number` (freeing what held it) and puts `widget` in place; the
// number given, or -1 when the window has no place for it (`widget` is freed).
int PlaceControl(int window, int number, ControlKind kind, QWidget* widget, int x, int y, int width, int height);
// The widget that new controls of `window` go into.
QWidget* ParentFor(int window);
// Reports the user's clicks on `button` as ClickDetail events of control `number`.
void ConnectClick(QAbstractButton* button, int number, int window);

// --- Reaching a control

// The widget of `rec` as the class its kind makes; nullptr for no control.
template <class T>
T* ControlAs(ControlRec* rec)
{
    return rec ? static_cast<T*>(rec->widget.data()) : nullptr;
}

// The control `control` when it is of `kind`, else nullptr.
inline ControlRec* ControlOfKind(int control, ControlKind kind)
{
    ControlRec* rec = FindControl(control);
    return (rec && rec->kind == kind) ? rec : nullptr;
}

// --- List rows (control_lists.cpp)

bool IsCheckList(QTreeWidget* list);
// Row `row` of `list`, nullptr when there is none.
QTreeWidgetItem* ListRow(QTreeWidget* list, int row);
// The current row is the first selected row, whatever Qt's current index says.
int FirstSelectedRow(QTreeWidget* list);
// A list row not yet in its list, its cells from a text of line-feed-separated cells.
QTreeWidgetItem* NewListRow(QTreeWidget* list, const std::string& text, bool checkList);

// --- Item texts (control_items.cpp)

// Whether `shown`, the text made of the bytes `text`, gives them back by
// itself; when not (bytes that are not UTF-8), an item keeps the bytes too.
bool ShowsWhole(const QString& shown, std::string_view text);
void SetCellText(QTreeWidgetItem* row, int column, std::string_view text);
std::string CellText(const QTreeWidgetItem* row, int column);
void SetEntryText(QComboBox* combo, int item, std::string_view text);
std::string EntryText(const QComboBox* combo, int item);

}  // namespace ui::detail
