// Texts, states and items of controls of any kind; what is a list's alone is
// in control_lists.cpp. Everything here is the program's own doing and
// therefore raises no event: signals that would report it are blocked.
#include "ui/controls.h"

#include "ui/internal/control_parts.h"
#include "ui/internal/text_field.h"
#include "ui/internal/window_registry.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string_view>

namespace ui {
using namespace detail;

namespace {

// Calendar seconds go into GetState's int result: a value past the int range is clamped to INT_MAX
// or INT_MIN rather than wrapping.
int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Qt keeps a text as UTF-16, so bytes that are not UTF-8 would come back with
// U+FFFD in their place. A file name can be any bytes, and the program acts on
// the file that a list row or a combo entry names: an item whose text would
// not come back whole keeps its exact bytes beside the text it shows, and
// reading the item gives them back.
constexpr int ExactBytesRole = Qt::UserRole + 1;

// What an item keeps beside `shown`, the form of `text` it shows: the bytes,
// or nothing when the shown text gives them back by itself.
QVariant ExactBytes(const QString& shown, std::string_view text)
{
    // When the shown text gives the bytes back by itself, nothing is stored, which yields an
    // invalid QVariant.
    if (ShowsWhole(shown, text)) return {};
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ItemText(const QString& shown, const QVariant& exact)
{
    // An invalid QVariant means the shown text was whole, so the text is encoded back from it.
    if (!exact.isValid()) return FromQ(shown);
    const QByteArray bytes = exact.toByteArray();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Decodes UTF-8; each invalid byte sequence shows as U+FFFD.
QString Shown(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

namespace detail {

// True when the shown text, encoded back to UTF-8, equals the original bytes. For example, "caf"
// followed by the lone byte 0xE9 shows as "caf" plus U+FFFD, which encodes to other bytes, so the
// answer is false and the bytes are kept.
bool ShowsWhole(const QString& shown, std::string_view text)
{
    // Only a text holding U+FFFD can have lost bytes; one that merely spells it loses nothing.
    if (!shown.contains(QChar::ReplacementCharacter)) return true;
    // Encoded back only when a replacement character is present; every other text is whole.
    const QByteArray back = shown.toUtf8();
    return std::string_view(back.constData(), static_cast<std::size_t>(back.size())) == text;
}

void SetCellText(QTreeWidgetItem* row, int column, std::string_view text)
{
    const QString shown = Shown(text);
    row->setText(column, shown);
    const QVariant exact = ExactBytes(shown, text);
    // The role is written when there are bytes to keep, or when old bytes must be removed. Writing
    // an invalid QVariant clears bytes left by an earlier text, which CellText would otherwise
    // give back in place of the new one.
    if (exact.isValid() || row->data(column, ExactBytesRole).isValid()) row->setData(column, ExactBytesRole, exact);
}

std::string CellText(const QTreeWidgetItem* row, int column)
{
    return ItemText(row->text(column), row->data(column, ExactBytesRole));
}

void SetEntryText(QComboBox* combo, int item, std::string_view text)
{
    const QString shown = Shown(text);
    combo->setItemText(item, shown);
    const QVariant exact = ExactBytes(shown, text);
    // As for list cells: stale bytes from an earlier entry text are cleared, or else EntryText
    // would return them.
    if (exact.isValid() || combo->itemData(item, ExactBytesRole).isValid())
        combo->setItemData(item, exact, ExactBytesRole);
}

std::string EntryText(const QComboBox* combo, int item)
{
    return ItemText(combo->itemText(item), combo->itemData(item, ExactBytesRole));
}

}  // namespace detail

// --- Text

std::string GetText(int control)
{
    // Reads the text each kind shows. Button, check box, option and frame texts lose the mnemonic
    // escaping that SetText added, so the program gets back what it gave. Kinds without a text
    // give the empty text.
    ControlRec* rec = FindControl(control);
    if (!rec) return {};
    QWidget* w = rec->widget;
    switch (rec->kind) {
    case ControlKind::Label: return FromQ(static_cast<QLabel*>(w)->text());
    case ControlKind::TextField: return FromQ(static_cast<QLineEdit*>(w)->text());
    case ControlKind::Editor: return FromQ(static_cast<QPlainTextEdit*>(w)->toPlainText());
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::Option: return UnescapeMnemonic(static_cast<QAbstractButton*>(w)->text());
    case ControlKind::Frame: return UnescapeMnemonic(static_cast<QGroupBox*>(w)->title());
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(w);
        // A combo with no chosen entry (index -1) gives the empty text.
        return combo->currentIndex() < 0 ? std::string() : EntryText(combo, combo->currentIndex());
    }
    // cleanText is the value without any prefix or suffix the spin box shows.
    case ControlKind::Spin: return FromQ(static_cast<QSpinBox*>(w)->cleanText());
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
        // A panel's text is the title of its current tab.
        return panel->currentIndex() < 0 ? std::string() : UnescapeMnemonic(panel->tabText(panel->currentIndex()));
    }
    case ControlKind::List: {
        auto* list = static_cast<QTreeWidget*>(w);
        // A list's text is the first column of its first selected row; with none selected it is
        // empty.
        QTreeWidgetItem* item = ListRow(list, FirstSelectedRow(list));
        return item ? CellText(item, 0) : std::string();
    }
    default: return {};
    }
}

void SetText(int control, const std::string& text)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    QWidget* w = rec->widget;
    // Blocking keeps the editor's textChanged, which is wired to a ChangeDetail event, from
    // reporting the program's own text.
    const QSignalBlocker blocker(w);
    switch (rec->kind) {
    case ControlKind::Label: static_cast<QLabel*>(w)->setText(ToQ(text)); break;
    case ControlKind::TextField: {
        auto* field = static_cast<QLineEdit*>(w);
        SetFieldText(field, ToQ(text));
        // Show the start of a long text, unless the user is typing in the field.
        if (!field->hasFocus()) field->setCursorPosition(0);
        break;
    }
    case ControlKind::Editor: static_cast<QPlainTextEdit*>(w)->setPlainText(ToQ(text)); break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::Option: static_cast<QAbstractButton*>(w)->setText(EscapeMnemonic(text)); break;
    case ControlKind::Frame: static_cast<QGroupBox*>(w)->setTitle(EscapeMnemonic(text)); break;
    case ControlKind::Spin: {
        bool ok = false;
        // The text must be a whole integer after trimming. For example, " 12 " sets 12, while
        // "12a" changes nothing. The spin box clamps a number outside its range.
        const int v = ToQ(text).trimmed().toInt(&ok);
        if (ok) static_cast<QSpinBox*>(w)->setValue(v);
        break;
    }
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(w);
        int index = 0;
        // Chooses the first entry whose exact text (its kept bytes included) equals the text. When
        // none matches, the choice stays as it was.
        while (index < combo->count() && EntryText(combo, index) != text)
            ++index;
        if (index < combo->count()) {
            combo->setCurrentIndex(index);
            // comboIndexSet records that an entry has been chosen. AddItem and RemoveItem read it
            // to keep "nothing chosen" (index -1) when it is false.
            rec->comboIndexSet = true;
        }
        break;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
        // Renames the current tab only; with no tabs nothing happens.
        if (panel->currentIndex() >= 0) panel->setTabText(panel->currentIndex(), EscapeMnemonic(text));
        break;
    }
    default: break;
    }
}

// --- State

int GetState(int control)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return 0;
    QWidget* w = rec->widget;
    switch (rec->kind) {
    case ControlKind::CheckBox:
    case ControlKind::Option:
    case ControlKind::Button:
    // Checked gives 1, unchecked 0; a button that is not checkable always gives 0.
    case ControlKind::PictureButton: return static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
    // -1 when no entry is chosen.
    case ControlKind::Combo: return static_cast<QComboBox*>(w)->currentIndex();
    case ControlKind::Panel: return static_cast<QTabWidget*>(w)->currentIndex();
    // The first selected row, as FirstSelectedRow reports it.
    case ControlKind::List: return FirstSelectedRow(static_cast<QTreeWidget*>(w));
    case ControlKind::ProgressBar: return static_cast<QProgressBar*>(w)->value();
    case ControlKind::Spin: return static_cast<QSpinBox*>(w)->value();
    // The calendar's state is its date in seconds since 1970, clamped to fit an int.
    case ControlKind::Calendar: return ClampToInt(GetCalendarDate(control));
    default: return 0;
    }
}

void SetState(int control, int state)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    QWidget* w = rec->widget;
    const QSignalBlocker blocker(w);
    switch (rec->kind) {
    case ControlKind::CheckBox:
    case ControlKind::Button:
    case ControlKind::PictureButton: {
        auto* button = static_cast<QAbstractButton*>(w);
        // A button that is not checkable ignores the state.
        if (button->isCheckable()) button->setChecked(state != 0);
        break;
    }
    case ControlKind::Option: {
        auto* option = static_cast<QRadioButton*>(w);
        // Checking an option, or clearing one with no group, is direct. The exclusive group then
        // unchecks the option's siblings.
        if (state != 0 || !rec->group) {
            option->setChecked(state != 0);
        } else {
            // An exclusive group refuses to clear its checked option; "neither" is a valid answer.
            rec->group->setExclusive(false);
            option->setChecked(false);
            rec->group->setExclusive(true);
        }
        break;
    }
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(w);
        // A state outside the entries chooses none. For example, state 5 with 3 entries gives
        // index -1 and marks nothing chosen.
        const int index = (state >= 0 && state < combo->count()) ? state : -1;
        combo->setCurrentIndex(index);
        rec->comboIndexSet = index >= 0;
        break;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
        // Unlike a combo, a panel ignores an out-of-range state and keeps its current tab.
        if (state >= 0 && state < panel->count()) panel->setCurrentIndex(state);
        break;
    }
    case ControlKind::List: {
        auto* list = static_cast<QTreeWidget*>(w);
        // The selection is cleared first, so a state naming no row (-1, say) leaves nothing
        // selected.
        list->clearSelection();
        if (QTreeWidgetItem* item = ListRow(list, state)) {
            // The row becomes the current item and is selected as a whole row, then scrolled into
            // view.
            list->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            list->scrollToItem(item);
        }
        list->viewport()->update();
        break;
    }
    case ControlKind::ProgressBar: {
        auto* bar = static_cast<QProgressBar*>(w);
        // Clamped into the bar's range. For example, 150 on a 0..100 bar shows 100.
        bar->setValue(std::clamp(state, bar->minimum(), bar->maximum()));
        // Long work runs inside one handler: show the progress now, not at the next wait.
        bar->repaint();
        break;
    }
    case ControlKind::Spin: static_cast<QSpinBox*>(w)->setValue(state); break;
    // The state is taken as seconds since 1970.
    case ControlKind::Calendar: SetCalendarDate(control, state); break;
    default: break;
    }
}

// Returns the position the item was inserted at, or -1 for an unknown control, a kind without
// items, or a combo whose entries come from a shared list.
int AddItem(int control, int position, const std::string& text)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return -1;
    QWidget* w = rec->widget;
    const QSignalBlocker blocker(w);
    switch (rec->kind) {
    case ControlKind::List: {
        auto* list = static_cast<QTreeWidget*>(w);
        QTreeWidgetItem* item = NewListRow(list, text, IsCheckList(list));
        const int count = list->topLevelItemCount();
        // A negative position, or one past the end, appends. For example, position 7 with 3 rows
        // inserts at 3.
        const int at = (position < 0 || position > count) ? count : position;
        list->insertTopLevelItem(at, item);
        return at;
    }
    case ControlKind::Combo: {
        if (rec->entryList >= 0) return -1;  // its entries belong to the shared list
        auto* combo = static_cast<QComboBox*>(w);
        const int count = combo->count();
        const int at = (position < 0 || position > count) ? count : position;
        // An empty entry is inserted first, then SetEntryText gives it its shown text and, when
        // needed, its exact bytes.
        combo->insertItem(at, QString());
        SetEntryText(combo, at, text);
        // Qt chooses the first entry by itself; the program starts with none chosen.
        if (!rec->comboIndexSet) combo->setCurrentIndex(-1);
        return at;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
        const int count = panel->count();
        const int at = (position < 0 || position > count) ? count : position;
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("page%1").arg(at));
        // The tab title is escaped, so an "&" in the text shows as itself rather than marking a
        // shortcut.
        panel->insertTab(at, page, EscapeMnemonic(text));
        return at;
    }
    default: return -1;
    }
}

void RemoveItem(int control, int position)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    QWidget* w = rec->widget;
    const QSignalBlocker blocker(w);
    switch (rec->kind) {
    case ControlKind::List: {
        auto* list = static_cast<QTreeWidget*>(w);
        QTreeWidgetItem* row = ListRow(list, position);
        if (!row) break;
        // Qt hands the selection of a removed row on to a neighbour in a
        // single-selection list; a row the user never chose must not become
        // the one a Ctrl+Del acts on next.
        QList<QTreeWidgetItem*> selected = list->selectedItems();
        // The row is dropped from the remembered selection before it is deleted, so the list below
        // holds only rows that still exist.
        selected.removeAll(row);
        delete row;
        // A changed count of selected rows means the toolkit moved the selection. The remembered
        // rows, possibly none, are restored exactly.
        if (list->selectedItems().size() != selected.size()) {
            list->clearSelection();
            for (QTreeWidgetItem* item : selected)
                item->setSelected(true);
        }
        break;
    }
    case ControlKind::Combo: {
        if (rec->entryList >= 0) break;
        auto* combo = static_cast<QComboBox*>(w);
        if (position < 0 || position >= combo->count()) break;
        // Removing the chosen entry leaves nothing chosen, as Qt would choose another.
        if (position == combo->currentIndex()) rec->comboIndexSet = false;
        combo->removeItem(position);
        // After the removal, a combo with nothing chosen is set back to -1, since Qt may have
        // chosen an entry by itself.
        if (!rec->comboIndexSet) combo->setCurrentIndex(-1);
        break;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
        if (position < 0 || position >= panel->count()) break;
        QWidget* page = panel->widget(position);
        // Controls on the page go with it.
        std::erase_if(Reg().controls, [page](const auto& entry) {
            // Records whose widget is already gone are dropped in the same pass.
            return !entry.second.widget || page->isAncestorOf(entry.second.widget);
        });
        // Focus is moved off the page before the page is removed and deleted.
        ReleaseFocusFrom(page);
        panel->removeTab(position);
        // gQuietFocus is set only for the page's deletion and cleared right after it.
        gQuietFocus = true;
        delete page;
        gQuietFocus = false;
        break;
    }
    default: break;
    }
}

void ClearItems(int control)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    const QSignalBlocker blocker(rec->widget.data());
    switch (rec->kind) {
    case ControlKind::List: static_cast<QTreeWidget*>(rec->widget.data())->clear(); break;
    case ControlKind::Combo:
        // A combo fed by a shared entry list keeps its entries; only its own entries are cleared.
        if (rec->entryList >= 0) break;
        static_cast<QComboBox*>(rec->widget.data())->clear();
        // Clearing also forgets the choice, so entries added later start with none chosen.
        rec->comboIndexSet = false;
        break;
    case ControlKind::Panel:
        // Tabs are removed one at a time from the last through RemoveItem, so each page's controls
        // leave the registry too.
        while (CountItems(control) > 0)
            RemoveItem(control, CountItems(control) - 1);
        break;
    default: break;
    }
}

// Counts a list's rows, a combo's entries (those from a shared list included) or a panel's tabs;
// any other kind, or an unknown number, counts 0.
int CountItems(int control)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return 0;
    switch (rec->kind) {
    case ControlKind::List: return static_cast<QTreeWidget*>(rec->widget.data())->topLevelItemCount();
    case ControlKind::Combo: return static_cast<QComboBox*>(rec->widget.data())->count();
    case ControlKind::Panel: return static_cast<QTabWidget*>(rec->widget.data())->count();
    default: return 0;
    }
}

std::string GetItemText(int control, int item, int column)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return {};
    switch (rec->kind) {
    case ControlKind::List: {
        auto* list = static_cast<QTreeWidget*>(rec->widget.data());
        QTreeWidgetItem* row = ListRow(list, item);
        // A row or column out of range gives the empty text.
        return (row && column >= 0 && column < list->columnCount()) ? CellText(row, column) : std::string();
    }
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(rec->widget.data());
        return (item >= 0 && item < combo->count()) ? EntryText(combo, item) : std::string();
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(rec->widget.data());
        // Tab titles lose their mnemonic escaping, as in GetText.
        return (item >= 0 && item < panel->count()) ? UnescapeMnemonic(panel->tabText(item)) : std::string();
    }
    default: return {};
    }
}

void SetItemText(int control, int item, const std::string& text, int column)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    const QSignalBlocker blocker(rec->widget.data());
    switch (rec->kind) {
    case ControlKind::List: {
        auto* list = static_cast<QTreeWidget*>(rec->widget.data());
        // Only an existing row and column are written; anything else is ignored.
        if (QTreeWidgetItem* row = ListRow(list, item); row && column >= 0 && column < list->columnCount())
            SetCellText(row, column, text);
        break;
    }
    case ControlKind::Combo: {
        // Entries of a shared list are not changed through a single combo.
        if (rec->entryList >= 0) break;
        auto* combo = static_cast<QComboBox*>(rec->widget.data());
        if (item >= 0 && item < combo->count()) SetEntryText(combo, item, text);
        break;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(rec->widget.data());
        if (item >= 0 && item < panel->count()) panel->setTabText(item, EscapeMnemonic(text));
        break;
    }
    default: break;
    }
}

}  // namespace ui
