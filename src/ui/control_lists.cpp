// Lists: making one, their rows (one at a time or in batches), the state and
// data of a row, and columns. Everything but making a list is the program's
// own doing and raises no event: signals that would report it are blocked.
#include "ui/controls.h"

#include "ui/internal/control_parts.h"
#include "ui/internal/window_registry.h"

#include <QHeaderView>
#include <QPalette>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVarLengthArray>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

namespace ui {
using namespace detail;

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

// A list row not yet in its list: `cells` (those beyond `columns` dropped),
// the flags of every row and `data`.
QTreeWidgetItem* MakeListRow(std::span<const std::string_view> cells, int columns, bool checkList, int data);

}  // namespace

namespace detail {

bool IsCheckList(QTreeWidget* list) { return list->property("quizmoraCheckList").toBool(); }

QTreeWidgetItem* ListRow(QTreeWidget* list, int row)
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

QTreeWidgetItem* NewListRow(QTreeWidget* list, const std::string& text, bool checkList)
{
    // Cut apart before converting: the cells are views into the text.
    const int columns = list->columnCount();
    QVarLengthArray<std::string_view, 8> cells;
    std::string_view rest = text;
    for (int c = 0; c < columns; ++c) {
        const std::size_t end = rest.find('\n');
        cells.append(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return MakeListRow({cells.data(), static_cast<std::size_t>(cells.size())}, columns, checkList, 0);
}

}  // namespace detail

namespace {

// A row with its cells kept in one text and cut apart only when one is read,
// which the list does for the rows in view, and the program's integer beside
// them: a row takes a few allocations where one cell after the other took a
// few for each cell, and a hundred thousand rows are made quickly. A cell
// written later makes it an ordinary row first.
class CompactListItem : public QTreeWidgetItem {
public:
    // Takes `cells`, those beyond `columns` dropped. False when a cell's bytes
    // are not UTF-8 that its text gives back: only an ordinary row keeps them.
    bool SetCells(std::span<const std::string_view> cells, int columns)
    {
        std::size_t bytes = 0;
        for (std::string_view cell : cells)
            bytes += cell.size();
        cells_.reserve(static_cast<qsizetype>(bytes));
        int column = 0;
        for (std::string_view cell : cells) {
            if (column++ >= columns) break;
            if (!AppendCell(cell)) return false;
        }
        return true;
    }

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
    bool AppendCell(std::string_view cell)
    {
        // Plain ASCII, most cells, is converted in place.
        const auto size = static_cast<qsizetype>(cell.size());
        if (std::all_of(cell.begin(), cell.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            cells_.append(QLatin1StringView(cell.data(), size));
        } else {
            const QString text = QString::fromUtf8(cell.data(), size);
            if (!ShowsWhole(text, cell)) return false;
            cells_.append(text);
        }
        ends_.append(static_cast<int>(cells_.size()));
        return true;
    }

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

QTreeWidgetItem* MakeListRow(std::span<const std::string_view> cells, int columns, bool checkList, int data)
{
    auto compact = std::make_unique<CompactListItem>();
    QTreeWidgetItem* item = nullptr;
    if (compact->SetCells(cells, columns)) {
        item = compact.release();
    } else {
        item = new QTreeWidgetItem;
        int column = 0;
        for (std::string_view cell : cells) {
            if (column >= columns) break;
            SetCellText(item, column++, cell);
        }
    }
    PrepareListItem(item, checkList, data);
    return item;
}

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

int MakeList(int window, int number, int x, int y, int width, int height, const std::string& firstTitle, int firstWidth,
             unsigned flags)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* list = new QTreeWidget;
    list->setColumnCount(1);
    list->setHeaderLabels({ToQ(firstTitle)});
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSortingEnabled(false);  // the program sorts its lists itself
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode((flags & ListMultiSelect) ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setDragEnabled(true);  // rows dragged out start a DragStartDetail, see the event filter
    list->setDragDropMode(QAbstractItemView::DragOnly);
    list->setHeaderHidden(flags & ListNoHeader);
    list->setFocusPolicy(Qt::StrongFocus);
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionsClickable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->setColumnWidth(0, qMax(0, firstWidth));
    if (flags & ListGridLines)
        list->setStyleSheet(QStringLiteral(
                "QTreeView::item { border-right: 1px solid #d0d0d0; border-bottom: 1px solid #d0d0d0; }"));
    // The selection stays visible when the list does not have the focus.
    QPalette pal = list->palette();
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    list->setPalette(pal);
    list->setProperty("quizmoraCheckList", bool(flags & ListCheckBoxes));
    int n = PlaceControl(window, number, ControlKind::List, list, x, y, width, height);
    if (n >= 0) {
        QObject::connect(header, &QHeaderView::sectionClicked, list, [n, window](int column) {
            Queue(Event{ListHeaderEvent, window, n, column, 0, {}});
        });
    }
    return n;
}

void AddListRows(int control, const std::vector<std::string>& rows)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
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
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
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
    rows_->items.append(MakeListRow(cells, rows_->columns, rows_->checkList, data));
}

int GetItemState(int control, int item)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
    if (!list) return 0;
    QTreeWidgetItem* row = ListRow(list, item);
    if (!row) return 0;
    int state = row->isSelected() ? ItemSelected : 0;
    if (IsCheckList(list) && row->checkState(0) == Qt::Checked) state |= ItemChecked;
    return state;
}

void SetItemState(int control, int item, int state)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
    if (!list) return;
    QTreeWidgetItem* row = ListRow(list, item);
    if (!row) return;
    const QSignalBlocker blocker(list);
    if (list->selectionMode() == QAbstractItemView::SingleSelection && (state & ItemSelected)) list->clearSelection();
    row->setSelected(state & ItemSelected);
    if (IsCheckList(list)) row->setCheckState(0, (state & ItemChecked) ? Qt::Checked : Qt::Unchecked);
    list->viewport()->update();
}

void ShowKeyboardRow(int control, int item)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
    if (!list) return;
    QTreeWidgetItem* row = ListRow(list, item);
    if (!row) return;
    const QSignalBlocker blocker(list);
    list->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
    list->scrollToItem(row);
}

int GetItemData(int control, int item)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
    QTreeWidgetItem* row = list ? ListRow(list, item) : nullptr;
    return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

void SetItemData(int control, int item, int value)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
    QTreeWidgetItem* row = list ? ListRow(list, item) : nullptr;
    if (!row) return;
    const QSignalBlocker blocker(list);
    row->setData(0, Qt::UserRole, value);
}

// --- Columns

void AddColumn(int control, int position, const std::string& title, int width)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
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
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
    return list ? list->columnCount() : 0;
}

int GetColumnWidth(int control, int column)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
    if (!list || column < 0 || column >= list->columnCount()) return 0;
    return list->header()->sectionSize(column);
}

void SetColumnWidth(int control, int column, int width)
{
    auto* list = ControlAs<QTreeWidget>(ControlOfKind(control, ControlKind::List));
    if (!list || column < 0 || column >= list->columnCount()) return;
    list->setColumnWidth(column, qMax(0, width));
}

}  // namespace ui
