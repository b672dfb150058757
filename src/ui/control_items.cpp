// Texts, states, items and columns of controls. Everything here is
// the program's own doing and therefore raises no event: signals that would
// report it are blocked.
#include "ui/controls.h"

#include "ui/internal/text_field.h"
#include "ui/internal/window_registry.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <string_view>
#include <utility>

namespace ui {
using namespace detail;

namespace {

template <class T>
T* As(ControlRec* rec)
{
    return rec ? static_cast<T*>(rec->widget.data()) : nullptr;
}

ControlRec* Of(int control, ControlKind kind)
{
    ControlRec* rec = FindControl(control);
    return (rec && rec->kind == kind) ? rec : nullptr;
}

bool IsCheckList(QTreeWidget* list) { return list->property("quizmoraCheckList").toBool(); }

QTreeWidgetItem* Row(QTreeWidget* list, int row)
{
    if (row < 0 || row >= list->topLevelItemCount()) return nullptr;
    return list->topLevelItem(row);
}

// The current row is the first selected row, whatever Qt's current index says.
int FirstSelectedRow(QTreeWidget* list)
{
    int first = -1;
    for (const QModelIndex& index : list->selectionModel()->selectedIndexes())
        if (first < 0 || index.row() < first) first = index.row();
    return first;
}

long long DaysToSeconds(const QDate& date) { return QDate(1970, 1, 1).daysTo(date) * 86400LL; }

QDate SecondsToDate(long long seconds)
{
    long long days = seconds / 86400;
    if (seconds < 0 && seconds % 86400 != 0) --days;
    return QDate(1970, 1, 1).addDays(days);
}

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
    // Only a text holding U+FFFD can have lost bytes; one that merely spells it loses nothing.
    if (!shown.contains(QChar::ReplacementCharacter)) return {};
    const QByteArray back = shown.toUtf8();
    if (std::string_view(back.constData(), static_cast<std::size_t>(back.size())) == text) return {};
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ItemText(const QString& shown, const QVariant& exact)
{
    if (!exact.isValid()) return FromQ(shown);
    const QByteArray bytes = exact.toByteArray();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString Shown(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

void SetCellText(QTreeWidgetItem* row, int column, std::string_view text)
{
    const QString shown = Shown(text);
    row->setText(column, shown);
    const QVariant exact = ExactBytes(shown, text);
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
    if (exact.isValid() || combo->itemData(item, ExactBytesRole).isValid())
        combo->setItemData(item, exact, ExactBytesRole);
}

std::string EntryText(const QComboBox* combo, int item)
{
    return ItemText(combo->itemText(item), combo->itemData(item, ExactBytesRole));
}

}  // namespace

// --- Text

std::string GetText(int control)
{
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
        return combo->currentIndex() < 0 ? std::string() : EntryText(combo, combo->currentIndex());
    }
    case ControlKind::Spin: return FromQ(static_cast<QSpinBox*>(w)->cleanText());
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
        return panel->currentIndex() < 0 ? std::string() : UnescapeMnemonic(panel->tabText(panel->currentIndex()));
    }
    case ControlKind::List: {
        auto* list = static_cast<QTreeWidget*>(w);
        QTreeWidgetItem* item = Row(list, FirstSelectedRow(list));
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
        const int v = ToQ(text).trimmed().toInt(&ok);
        if (ok) static_cast<QSpinBox*>(w)->setValue(v);
        break;
    }
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(w);
        int index = 0;
        while (index < combo->count() && EntryText(combo, index) != text)
            ++index;
        if (index < combo->count()) {
            combo->setCurrentIndex(index);
            rec->comboIndexSet = true;
        }
        break;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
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
    case ControlKind::PictureButton: return static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
    case ControlKind::Combo: return static_cast<QComboBox*>(w)->currentIndex();
    case ControlKind::Panel: return static_cast<QTabWidget*>(w)->currentIndex();
    case ControlKind::List: return FirstSelectedRow(static_cast<QTreeWidget*>(w));
    case ControlKind::ProgressBar: return static_cast<QProgressBar*>(w)->value();
    case ControlKind::Spin: return static_cast<QSpinBox*>(w)->value();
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
        if (button->isCheckable()) button->setChecked(state != 0);
        break;
    }
    case ControlKind::Option: {
        auto* option = static_cast<QRadioButton*>(w);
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
        const int index = (state >= 0 && state < combo->count()) ? state : -1;
        combo->setCurrentIndex(index);
        rec->comboIndexSet = index >= 0;
        break;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
        if (state >= 0 && state < panel->count()) panel->setCurrentIndex(state);
        break;
    }
    case ControlKind::List: {
        auto* list = static_cast<QTreeWidget*>(w);
        list->clearSelection();
        if (QTreeWidgetItem* item = Row(list, state)) {
            list->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            list->scrollToItem(item);
        }
        list->viewport()->update();
        break;
    }
    case ControlKind::ProgressBar: {
        auto* bar = static_cast<QProgressBar*>(w);
        bar->setValue(std::clamp(state, bar->minimum(), bar->maximum()));
        // Long work runs inside one handler: show the progress now, not at the next wait.
        bar->repaint();
        break;
    }
    case ControlKind::Spin: static_cast<QSpinBox*>(w)->setValue(state); break;
    case ControlKind::Calendar: SetCalendarDate(control, state); break;
    default: break;
    }
}

long long GetCalendarDate(int control)
{
    auto* calendar = As<QCalendarWidget>(Of(control, ControlKind::Calendar));
    return calendar ? DaysToSeconds(calendar->selectedDate()) : 0;
}

void SetCalendarDate(int control, long long seconds)
{
    auto* calendar = As<QCalendarWidget>(Of(control, ControlKind::Calendar));
    if (!calendar) return;
    const QSignalBlocker blocker(calendar);
    QDate date = SecondsToDate(seconds);
    if (date < QDate(1970, 1, 1)) date = QDate(1970, 1, 1);
    calendar->setSelectedDate(date);
}

// --- Items

namespace {

// Gives a list row not yet in its list the flags of every row and `data`.
void PrepareListItem(QTreeWidgetItem* item, bool checkList, int data)
{
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren | Qt::ItemIsDragEnabled;
    if (checkList) {
        flags |= Qt::ItemIsUserCheckable;
        item->setCheckState(0, Qt::Unchecked);
        item->setSizeHint(0, QSize(0, 17));
    }
    item->setFlags(flags);
    item->setData(0, Qt::UserRole, data);
}

// A list row not yet in its list, its cells from a text of line-feed-separated cells.
QTreeWidgetItem* NewListRow(QTreeWidget* list, const std::string& text, bool checkList)
{
    // Cut apart before converting: one string per cell, without a converted
    // copy of the whole row to split.
    auto* item = new QTreeWidgetItem;
    PrepareListItem(item, checkList, 0);
    const int columns = list->columnCount();
    std::string_view rest = text;
    for (int c = 0; c < columns; ++c) {
        const std::size_t end = rest.find('\n');
        SetCellText(item, c, rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return item;
}

// A row added by a batch: its cells kept in one text and cut apart only when
// one is read, which the list does for the rows in view, and the program's
// integer beside them, so that a hundred thousand rows take a few
// allocations each. A cell written later makes it an ordinary row first.
class BatchListItem : public QTreeWidgetItem {
public:
    void AppendCell(std::string_view cell)
    {
        // Plain ASCII, most cells, is converted in place.
        const auto size = static_cast<qsizetype>(cell.size());
        if (std::all_of(cell.begin(), cell.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            cells_.append(QLatin1StringView(cell.data(), size));
        } else {
            cells_.append(QString::fromUtf8(cell.data(), size));
        }
        ends_.append(static_cast<int>(cells_.size()));
    }
    void ReserveCells(std::size_t utf8Bytes) { cells_.reserve(static_cast<qsizetype>(utf8Bytes)); }

    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == Qt::UserRole) return data_;
        if (ordinary_ || (role != Qt::DisplayRole && role != Qt::EditRole)) return QTreeWidgetItem::data(column, role);
        if (column < 0 || column >= ends_.size()) return {};
        const int begin = column == 0 ? 0 : ends_[column - 1];
        return cells_.mid(begin, ends_[column] - begin);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if (column == 0 && role == Qt::UserRole) {
            data_ = value.toInt();
            return;
        }
        if (!ordinary_ && (role == Qt::DisplayRole || role == Qt::EditRole)) MakeOrdinary();
        QTreeWidgetItem::setData(column, role, value);
    }

    QTreeWidgetItem* clone() const override
    {
        QTreeWidgetItem* copy = QTreeWidgetItem::clone();
        copy->setData(0, Qt::UserRole, data_);
        if (!ordinary_)
            for (int column = 0; column < ends_.size(); ++column)
                copy->setText(column, data(column, Qt::DisplayRole).toString());
        return copy;
    }

private:
    void MakeOrdinary()
    {
        const QString cells = std::exchange(cells_, QString());
        const QVarLengthArray<int, 8> ends = std::exchange(ends_, {});
        ordinary_ = true;
        for (int column = 0, begin = 0; column < ends.size(); begin = ends[column++])
            QTreeWidgetItem::setData(column, Qt::DisplayRole, cells.mid(begin, ends[column] - begin));
    }

    QString cells_;
    QVarLengthArray<int, 8> ends_;  // where each cell ends in cells_
    bool ordinary_ = false;
    int data_ = 0;
};

// Rows made apart put at the end of the list in one insertion, with one
// repaint however many they are.
void AppendListRows(QTreeWidget* list, const QList<QTreeWidgetItem*>& items)
{
    if (items.isEmpty()) return;
    const QSignalBlocker blocker(list);
    const bool updating = list->updatesEnabled();
    list->setUpdatesEnabled(false);
    list->addTopLevelItems(items);
    list->setUpdatesEnabled(updating);
}

}  // namespace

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
        const int at = (position < 0 || position > count) ? count : position;
        list->insertTopLevelItem(at, item);
        return at;
    }
    case ControlKind::Combo: {
        if (rec->entryList >= 0) return -1;  // its entries belong to the shared list
        auto* combo = static_cast<QComboBox*>(w);
        const int count = combo->count();
        const int at = (position < 0 || position > count) ? count : position;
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
        panel->insertTab(at, page, EscapeMnemonic(text));
        return at;
    }
    default: return -1;
    }
}

void AddListRows(int control, const std::vector<std::string>& rows)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    if (!list || rows.empty()) return;
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    const bool checkList = IsCheckList(list);
    for (const std::string& text : rows)
        items.append(NewListRow(list, text, checkList));
    AppendListRows(list, items);
}

struct ListRowBatch::Rows {
    QPointer<QTreeWidget> list;
    int columns = 0;
    bool checkList = false;
    QList<QTreeWidgetItem*> items;
};

ListRowBatch::ListRowBatch(int control)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    if (!list) return;
    rows_ = std::make_unique<Rows>();
    rows_->list = list;
    rows_->columns = list->columnCount();
    rows_->checkList = IsCheckList(list);
}

ListRowBatch::~ListRowBatch()
{
    if (!rows_) return;
    if (rows_->list) {
        AppendListRows(rows_->list, rows_->items);
    } else {
        qDeleteAll(rows_->items);
    }
}

void ListRowBatch::Add(std::span<const std::string_view> cells, int data)
{
    if (!rows_) return;
    auto* item = new BatchListItem;
    std::size_t bytes = 0;
    for (std::string_view cell : cells)
        bytes += cell.size();
    item->ReserveCells(bytes);
    int column = 0;
    for (std::string_view cell : cells) {
        if (column++ >= rows_->columns) break;
        item->AppendCell(cell);
    }
    PrepareListItem(item, rows_->checkList, data);
    rows_->items.append(item);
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
        QTreeWidgetItem* row = Row(list, position);
        if (!row) break;
        // Qt hands the selection of a removed row on to a neighbour in a
        // single-selection list; a row the user never chose must not become
        // the one a Ctrl+Del acts on next.
        QList<QTreeWidgetItem*> selected = list->selectedItems();
        selected.removeAll(row);
        delete row;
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
        if (!rec->comboIndexSet) combo->setCurrentIndex(-1);
        break;
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(w);
        if (position < 0 || position >= panel->count()) break;
        QWidget* page = panel->widget(position);
        // Controls on the page go with it.
        std::erase_if(Reg().controls, [page](const auto& entry) {
            return !entry.second.widget || page->isAncestorOf(entry.second.widget);
        });
        ReleaseFocusFrom(page);
        panel->removeTab(position);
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
        if (rec->entryList >= 0) break;
        static_cast<QComboBox*>(rec->widget.data())->clear();
        rec->comboIndexSet = false;
        break;
    case ControlKind::Panel:
        while (CountItems(control) > 0)
            RemoveItem(control, CountItems(control) - 1);
        break;
    default: break;
    }
}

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
        QTreeWidgetItem* row = Row(list, item);
        return (row && column >= 0 && column < list->columnCount()) ? CellText(row, column) : std::string();
    }
    case ControlKind::Combo: {
        auto* combo = static_cast<QComboBox*>(rec->widget.data());
        return (item >= 0 && item < combo->count()) ? EntryText(combo, item) : std::string();
    }
    case ControlKind::Panel: {
        auto* panel = static_cast<QTabWidget*>(rec->widget.data());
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
        if (QTreeWidgetItem* row = Row(list, item); row && column >= 0 && column < list->columnCount())
            SetCellText(row, column, text);
        break;
    }
    case ControlKind::Combo: {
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

int GetItemState(int control, int item)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    if (!list) return 0;
    QTreeWidgetItem* row = Row(list, item);
    if (!row) return 0;
    int state = row->isSelected() ? ItemSelected : 0;
    if (IsCheckList(list) && row->checkState(0) == Qt::Checked) state |= ItemChecked;
    return state;
}

void SetItemState(int control, int item, int state)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    if (!list) return;
    QTreeWidgetItem* row = Row(list, item);
    if (!row) return;
    const QSignalBlocker blocker(list);
    if (list->selectionMode() == QAbstractItemView::SingleSelection && (state & ItemSelected)) list->clearSelection();
    row->setSelected(state & ItemSelected);
    if (IsCheckList(list)) row->setCheckState(0, (state & ItemChecked) ? Qt::Checked : Qt::Unchecked);
    list->viewport()->update();
}

void ShowKeyboardRow(int control, int item)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    if (!list) return;
    QTreeWidgetItem* row = Row(list, item);
    if (!row) return;
    const QSignalBlocker blocker(list);
    list->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    list->scrollToItem(row);
}

int GetItemData(int control, int item)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    QTreeWidgetItem* row = list ? Row(list, item) : nullptr;
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

void SetItemData(int control, int item, int value)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    QTreeWidgetItem* row = list ? Row(list, item) : nullptr;
    if (!row) return;
    const QSignalBlocker blocker(list);
    row->setData(0, Qt::UserRole, value);
}

// --- Columns

void AddColumn(int control, int position, const std::string& title, int width)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    if (!list) return;
    const QSignalBlocker blocker(list);
    const int count = list->columnCount();
    const int at = (position < 0 || position > count) ? count : position;
    std::vector<int> widths;
    widths.reserve(static_cast<size_t>(count));
    for (int c = 0; c < count; ++c)
        widths.push_back(list->columnWidth(c));
    list->setColumnCount(count + 1);
    // Cells right of the new column move one place to the right.
    QTreeWidgetItem* header = list->headerItem();
    for (int c = count; c > at; --c)
        header->setText(c, header->text(c - 1));
    header->setText(at, ToQ(title));
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        QTreeWidgetItem* row = list->topLevelItem(r);
        for (int c = count; c > at; --c)
            SetCellText(row, c, CellText(row, c - 1));
        SetCellText(row, at, {});
    }
    widths.insert(widths.begin() + at, qMax(0, width));
    for (int c = 0; c <= count; ++c)
        list->setColumnWidth(c, widths[static_cast<size_t>(c)]);
}

int CountColumns(int control)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    return list ? list->columnCount() : 0;
}

int GetColumnWidth(int control, int column)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    if (!list || column < 0 || column >= list->columnCount()) return 0;
    return list->header()->sectionSize(column);
}

void SetColumnWidth(int control, int column, int width)
{
    auto* list = As<QTreeWidget>(Of(control, ControlKind::List));
    if (!list || column < 0 || column >= list->columnCount()) return;
    list->setColumnWidth(column, qMax(0, width));
}

}  // namespace ui
