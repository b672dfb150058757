// Lists: rows, cells, selection, check boxes, columns, mouse events, rows
// dragged out and files dropped in.
#include "window_fixture.h"

#include "ui/dragdrop.h"
#include "ui/internal/file_urls.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Fixture: window 0 holds list 2, a multi-select list with three columns and three rows. The
// window is made active, and pending events are drained so each test's Drain sees only the events
// that test caused.
class WindowLists : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::OpenWindow(0, 0, 0, 500, 300, "Quizmora", ui::WindowTitleBar | ui::WindowCloseBox);
        // The first column, "Name", is 50 wide. ColumnsKeepTheirWidthsAndNeverSort reads that
        // width back.
        ui::MakeList(0, 2, 5, 74, 400, 200, "Name", 50, ui::ListMultiSelect);
        // A column index of -1 appends at the end. The widths 60 and 70 are read back later as
        // columns 1 and 2.
        ui::AddColumn(2, -1, "Type", 60);
        ui::AddColumn(2, -1, "Questions", 70);
        // Each string becomes one row, split into cells at its line feeds. For example,
        // "Capitals\nEquals\n30" becomes row 1 with the cells Capitals, Equals and 30.
        for (const char* row : {"Birds\nCards\n12", "Capitals\nEquals\n30", "Verbs\nMultiple Choice\n8"})
            ui::AddItem(2, -1, row);
        ui::SetActiveWindowForTest(0);
        // Settle lets layout and activation finish first, so that the Drain after it clears every
        // event they queued.
        Settle();
        Drain();
    }
    // The list control is a QTreeWidget. Tests reach into it to click rows and to check what Qt
    // itself holds.
    QTreeWidget* List() { return static_cast<QTreeWidget*>(Widget(2)); }
    QWidget* Viewport() { return List()->viewport(); }
    // A row's centre in viewport coordinates, which is where QTest mouse events must be sent to
    // hit that row.
    QPoint RowPoint(int row) { return List()->visualItemRect(List()->topLevelItem(row)).center(); }
    // Drains the queue, keeps only ControlEvents, and checks that each one came from list 2. It
    // returns their details in order, so a test can compare the whole sequence at once.
    std::vector<int> Details()
    {
        std::vector<int> out;
        for (const auto& e : OfCode(Drain(), ui::ControlEvent)) {
            EXPECT_EQ(e.number, 2);
            out.push_back(e.detail);
        }
        return out;
    }
};

TEST_F(WindowLists, RowsHoldTheirCellsByLineFeeds)
{
    EXPECT_EQ(ui::CountItems(2), 3);
    EXPECT_EQ(ui::CountColumns(2), 3);
    EXPECT_EQ(ui::GetItemText(2, 1, 0), "Capitals");
    EXPECT_EQ(ui::GetItemText(2, 1, 1), "Equals");
    EXPECT_EQ(ui::GetItemText(2, 1, 2), "30");
    // A column past the last reads as an empty string, and so does a row past the end on the next
    // line; neither fails.
    EXPECT_EQ(ui::GetItemText(2, 1, 3), "");
    EXPECT_EQ(ui::GetItemText(2, 7, 0), "");
    ui::SetItemText(2, 2, "9", 2);
    EXPECT_EQ(ui::GetItemText(2, 2, 2), "9");
    ui::AddItem(2, 0, "Atoms\nTest");  // fewer cells than columns: the rest stays empty
    EXPECT_EQ(ui::GetItemText(2, 0, 0), "Atoms");
    EXPECT_EQ(ui::GetItemText(2, 0, 2), "");
    // Inserting at row 0 shifts every row down by one, so Birds moves from row 0 to row 1.
    EXPECT_EQ(ui::GetItemText(2, 1, 0), "Birds");
    ui::RemoveItem(2, 0);
    EXPECT_EQ(ui::GetItemText(2, 0, 0), "Birds");
    // Clearing removes the rows but keeps all three columns. With no rows left, the current row is
    // -1.
    ui::ClearItems(2);
    EXPECT_EQ(ui::CountItems(2), 0);
    EXPECT_EQ(ui::CountColumns(2), 3);
    EXPECT_EQ(ui::GetState(2), -1);
}

TEST_F(WindowLists, CurrentRowIsTheFirstSelectedRow)
{
    EXPECT_EQ(ui::GetState(2), -1);
    // Row 2 is selected before row 1, yet the current row is 1. The current row is the lowest
    // selected index, not the last one selected.
    ui::SetItemState(2, 2, ui::ItemSelected);
    ui::SetItemState(2, 1, ui::ItemSelected);
    EXPECT_EQ(ui::GetState(2), 1);
    EXPECT_EQ(ui::GetText(2), "Capitals");
    EXPECT_EQ(ui::GetItemState(2, 2), ui::ItemSelected);
    EXPECT_EQ(ui::GetItemState(2, 0), 0);
    ui::SetItemState(2, 1, 0);
    // With row 1 deselected, the lowest selected row left is 2.
    EXPECT_EQ(ui::GetState(2), 2);
    ui::SetState(2, 0);  // selects that row only
    EXPECT_EQ(ui::GetItemState(2, 2), 0);
    EXPECT_EQ(ui::GetState(2), 0);
    // -1 clears the selection, and GetText then has no row to read.
    ui::SetState(2, -1);
    EXPECT_EQ(ui::GetState(2), -1);
    EXPECT_EQ(ui::GetText(2), "");
}

TEST_F(WindowLists, RemovingARowSelectsNoOtherRow)
{
    ui::MakeList(0, 25, 5, 5, 300, 60, "Term", 200);  // one row at a time
    for (const char* row : {"atom", "ion", "quark"})
        ui::AddItem(25, -1, row);
    // Removing the selected row leaves none selected. Quark, which moves into index 1, does not
    // take over the selection.
    ui::SetState(25, 1);
    ui::RemoveItem(25, 1);
    EXPECT_EQ(ui::GetState(25), -1);
    EXPECT_EQ(ui::GetItemState(25, 1), 0);
    ui::SetState(25, 1);
    ui::RemoveItem(25, 0);  // another row goes: the selected row stays selected
    // Atom goes, so quark moves from index 1 to 0 and keeps its selection.
    EXPECT_EQ(ui::GetState(25), 0);
    EXPECT_EQ(ui::GetText(25), "quark");

    // Rows 0 and 2 are selected. Removing row 0 moves the old row 2 to index 1, still selected,
    // while the old row 1, now at index 0, stays unselected.
    ui::SetItemState(2, 0, ui::ItemSelected);
    ui::SetItemState(2, 2, ui::ItemSelected);
    ui::RemoveItem(2, 0);
    EXPECT_EQ(ui::GetState(2), 1);
    EXPECT_EQ(ui::GetItemState(2, 0), 0);
}

TEST_F(WindowLists, CheckListKeepsSelectionAndCheckApart)
{
    // With check boxes, ItemChecked and ItemSelected are separate bits of a row's state.
    // GetItemState returns them OR-ed together.
    ui::MakeList(0, 36, 5, 5, 300, 100, "Choice", 200, ui::ListCheckBoxes | ui::ListMultiSelect);
    ui::AddItem(36, -1, "Paris");
    ui::AddItem(36, -1, "Rome");
    ui::SetItemState(36, 0, ui::ItemChecked);
    ui::SetItemState(36, 1, ui::ItemSelected | ui::ItemChecked);
    EXPECT_EQ(ui::GetItemState(36, 0), ui::ItemChecked);
    EXPECT_EQ(ui::GetItemState(36, 1), ui::ItemSelected | ui::ItemChecked);
    // Only selection counts for the current row. Row 0 is checked but not selected, so the result
    // is 1.
    EXPECT_EQ(ui::GetState(36), 1);
    ui::SetItemState(36, 1, 0);
    EXPECT_EQ(ui::GetItemState(36, 1), 0);
    auto* list = static_cast<QTreeWidget*>(Widget(36));
    // Settle lets the rows be laid out before their height is read.
    Settle();
    EXPECT_EQ(list->visualItemRect(list->topLevelItem(0)).height(), 17);
}

TEST_F(WindowLists, RowDataTravelsWithTheProgramOnly)
{
    // A row's integer starts at 0. A row past the end also reads 0.
    EXPECT_EQ(ui::GetItemData(2, 0), 0);
    ui::SetItemData(2, 0, 65530);
    ui::SetItemData(2, 2, -4);
    EXPECT_EQ(ui::GetItemData(2, 0), 65530);
    EXPECT_EQ(ui::GetItemData(2, 2), -4);
    EXPECT_EQ(ui::GetItemData(2, 9), 0);
}

// Rows added one batch at a time and the same rows made cell by cell, in
// lists of three columns with and without check boxes.
class WindowListBatches : public WindowLists, public ::testing::WithParamInterface<unsigned> {
protected:
    // A row given to ListRowBatch::Add: its cells as views, plus its integer.
    struct Row {
        std::vector<std::string_view> cells;
        int data;
    };
    static std::vector<Row> Rows()
    {
        // The rows cover a cell holding a line feed, an empty first cell, non-ASCII text, a fourth
        // cell beyond the three columns, and a row with a single cell.
        return {{{"Birds", "Cards\nwith a line feed", "12"}, 5},
                {{"", "Æble på øen", "30", "beyond the columns"}, -7},
                {{"Verbs"}, 65530}};
    }
    // Control numbers of the two lists whose contents are compared.
    static constexpr int CellByCell = 40;
    static constexpr int Batched = 41;

    // Builds both lists alike with the test's flags. Only CellByCell is filled here: each row is
    // added empty and then given its cells one at a time. Batched is left for the test to fill.
    void MakeLists()
    {
        for (int list : {CellByCell, Batched}) {
            ui::MakeList(0, list, 5, 5, 300, 100, "Name", 50, GetParam());
            ui::AddColumn(list, -1, "Type", 60);
            ui::AddColumn(list, -1, "Questions", 70);
        }
        for (const Row& row : Rows()) {
            // AddItem returns the new row's index, which the cell writes use.
            const int at = ui::AddItem(CellByCell, -1, "");
            for (std::size_t c = 0; c < row.cells.size(); ++c)
                ui::SetItemText(CellByCell, at, std::string(row.cells[c]), static_cast<int>(c));
            ui::SetItemData(CellByCell, at, row.data);
        }
    }

    // Every cell (one column beyond the last too), integer and state of both lists.
    static void ExpectSameRows()
    {
        // An ASSERT, so that a count mismatch stops before the loop reads rows that one of the
        // lists lacks.
        ASSERT_EQ(ui::CountItems(Batched), ui::CountItems(CellByCell));
        for (int row = 0; row < ui::CountItems(CellByCell); ++row) {
            // The <= also reads the column just past the last. A cell given beyond the columns
            // must read as empty in both lists, as row 1's fourth cell shows.
            for (int column = 0; column <= ui::CountColumns(CellByCell); ++column)
                EXPECT_EQ(ui::GetItemText(Batched, row, column), ui::GetItemText(CellByCell, row, column))
                        << row << ", " << column;
            EXPECT_EQ(ui::GetItemData(Batched, row), ui::GetItemData(CellByCell, row)) << row;
            EXPECT_EQ(ui::GetItemState(Batched, row), ui::GetItemState(CellByCell, row)) << row;
        }
    }
};

TEST_P(WindowListBatches, HoldWhatCellByCellRowsHoldAndJoinTheListAtTheEnd)
{
    MakeLists();
    {
        // The batch holds its rows until it leaves scope. The count of 0 checked before the
        // closing brace shows nothing has joined the list yet.
        ui::ListRowBatch batch(Batched);
        for (const Row& row : Rows())
            batch.Add(row.cells, row.data);
        EXPECT_EQ(ui::CountItems(Batched), 0);
    }
    ExpectSameRows();
    // A line feed given inside a batched cell stays in that cell; it does not split the row as
    // AddItem's text does.
    EXPECT_EQ(ui::GetItemText(Batched, 0, 1), "Cards\nwith a line feed");
    EXPECT_EQ(ui::GetItemText(Batched, 1, 1), "Æble på øen");
    EXPECT_EQ(ui::GetItemText(Batched, 1, 3), "");

    // Changed afterwards, they still follow the rows made cell by cell.
    for (int list : {CellByCell, Batched}) {
        // The same edits go to both lists. Inserting a column at 1 shifts later cells right, so
        // "Cards\nwith a line feed" moves from column 1 to column 2.
        ui::SetItemText(list, 0, "Parrots", 0);
        ui::SetItemData(list, 1, 99);
        ui::SetItemState(list, 2, ui::ItemSelected | ui::ItemChecked);
        ui::AddColumn(list, 1, "Inserted", 20);
        ui::SetItemText(list, 2, "new", 1);
    }
    ExpectSameRows();
    EXPECT_EQ(ui::GetItemText(Batched, 0, 0), "Parrots");
    EXPECT_EQ(ui::GetItemText(Batched, 0, 2), "Cards\nwith a line feed");
    EXPECT_EQ(ui::GetItemData(Batched, 1), 99);
}

TEST_P(WindowListBatches, AddNothingWithoutTheirList)
{
    MakeLists();
    {
        ui::ListRowBatch batch(Batched);
        // The list is freed while the batch still holds a row. When the batch ends it must add
        // nothing, and must not bring the list back.
        batch.Add({"gone"}, 1);
        ui::FreeControl(Batched);
    }
    EXPECT_FALSE(ui::ControlExists(Batched));
    {
        ui::ListRowBatch batch(2);
        // A batch for list 4242, where no control exists, adds nothing. The other batch, in the
        // same scope, still appends its row at index 3, after the fixture's three rows.
        ui::ListRowBatch none(4242);
        none.Add({"nowhere"}, 1);
        batch.Add({"Atoms", "Test", "3"}, 8);
    }
    EXPECT_EQ(ui::CountItems(2), 4);
    EXPECT_EQ(ui::GetItemText(2, 3, 0), "Atoms");
    EXPECT_EQ(ui::GetItemData(2, 3), 8);
}

// Each batch test runs twice, once as a plain multi-select list and once with check boxes. The
// generator names the runs "Plain" and "WithCheckBoxes".
INSTANTIATE_TEST_SUITE_P(Lists, WindowListBatches,
                         ::testing::Values(ui::ListMultiSelect, ui::ListCheckBoxes | ui::ListMultiSelect),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return (info.param & ui::ListCheckBoxes) != 0 ? "WithCheckBoxes" : "Plain";
                         });

TEST_F(WindowLists, ColumnsKeepTheirWidthsAndNeverSort)
{
    EXPECT_EQ(ui::GetColumnWidth(2, 0), 50);
    EXPECT_EQ(ui::GetColumnWidth(2, 2), 70);
    // Inserting at 1 moves the Type column, 60 wide, to index 2 along with its cells. Row 0's
    // "Cards" therefore moves to column 2, and the new column is empty.
    ui::AddColumn(2, 1, "Inserted", 33);
    EXPECT_EQ(ui::GetColumnWidth(2, 1), 33);
    EXPECT_EQ(ui::GetColumnWidth(2, 2), 60);
    EXPECT_EQ(ui::GetItemText(2, 0, 2), "Cards");
    EXPECT_EQ(ui::GetItemText(2, 0, 1), "");
    // The user drags a column wider.
    List()->header()->resizeSection(0, 140);
    // Resizing the header section as a drag would, then reading it back, shows that GetColumnWidth
    // reads the live width rather than the width given when the column was made.
    EXPECT_EQ(ui::GetColumnWidth(2, 0), 140);
    // With sorting off, a header click cannot reorder rows. With no stretched last section, every
    // column keeps the width it was set to.
    EXPECT_FALSE(List()->isSortingEnabled());
    EXPECT_FALSE(List()->header()->stretchLastSection());
}

TEST_F(WindowLists, HeaderClickIsItsOwnEventWithTheColumn)
{
    // Emitting the header's signal directly is expected to give one ListHeaderEvent. Its number is
    // the list (2) and its detail is the column clicked, here also 2.
    emit List()->header()->sectionClicked(2);
    const auto events = OfCode(Drain(), ui::ListHeaderEvent);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 2);
    EXPECT_EQ(events[0].detail, 2);
    // Rows stay in the program's order.
    EXPECT_EQ(ui::GetItemText(2, 0), "Birds");
}

TEST_F(WindowLists, ClicksOnRowsAreReported)
{
    // One left click on row 0 gives exactly one ClickDetail and makes row 0 current.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowPoint(0));
    EXPECT_EQ(Details(), (std::vector<int>{ui::ClickDetail}));
    EXPECT_EQ(ui::GetState(2), 0);
    // These two calls are expected to give one click followed by one double click, with nothing
    // more.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, RowPoint(1));
    QTest::mouseDClick(Viewport(), Qt::LeftButton, {}, RowPoint(1));
    EXPECT_EQ(Details(), (std::vector<int>{ui::ClickDetail, ui::DoubleClickDetail}));
}

TEST_F(WindowLists, RightClickSelectsAnUnselectedRowFirst)
{
    ui::SetItemState(2, 0, ui::ItemSelected);
    ui::SetItemState(2, 1, ui::ItemSelected);
    // On a selected row the selection stays (the popup acts on all of it).
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, RowPoint(1));
    EXPECT_EQ(ui::GetItemState(2, 0), ui::ItemSelected);
    EXPECT_EQ(ui::GetItemState(2, 1), ui::ItemSelected);
    // On an unselected row that row alone is selected.
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, RowPoint(2));
    EXPECT_EQ(ui::GetItemState(2, 0), 0);
    EXPECT_EQ(ui::GetItemState(2, 1), 0);
    EXPECT_EQ(ui::GetState(2), 2);
    EXPECT_EQ(Details(), (std::vector<int>{ui::RightClickDetail, ui::RightClickDetail}));
}

TEST_F(WindowLists, DraggingFromARowStartsADragAndNoClick)
{
    const QPoint from = RowPoint(0);
    // Moving 5 pixels past the start-drag distance makes the move count as a drag.
    const QPoint to = from + QPoint(0, QApplication::startDragDistance() + 5);
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
    // Built by hand with the left button in the held buttons, so the viewport sees a move made
    // with the button down.
    QMouseEvent move(QEvent::MouseMove, to, Viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Viewport(), &move);
    QApplication::sendEvent(Viewport(), &move);  // reported once
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
    // Press, move and release give only DragStartDetail, with no click after the release.
    EXPECT_EQ(Details(), (std::vector<int>{ui::DragStartDetail}));

    // The handler then drags the study files out (recorded in test mode).
    EXPECT_TRUE(ui::DragFiles("/data/Birds.qzm\n/data/Verbs.qzm\n"));
    ASSERT_EQ(ui::DraggedFiles().size(), 1u);
    EXPECT_EQ(ui::DraggedFiles()[0], "/data/Birds.qzm\n/data/Verbs.qzm\n");
    EXPECT_FALSE(ui::DragFiles("\n"));  // nothing to drag
}

// A file name need not be UTF-8. A row shows such bytes with U+FFFD but gives
// back exactly the bytes it was given, so it never names the other file whose
// name is spelled with U+FFFD.
TEST_F(WindowLists, CellsGiveBackTheExactBytesTheyWereGiven)
{
    const std::string invalid = "\xFF\xFE";
    const std::string spelled = "\xEF\xBF\xBD\xEF\xBF\xBD";  // U+FFFD twice, as both show
    ui::AddItem(2, -1, invalid + "\nCards");
    // AddListRows appends several rows at once, splitting each at its line feeds just as AddItem
    // does. They become rows 4 and 5, after row 3 added just above.
    ui::AddListRows(2, {spelled + "\nEquals", "cut \xC3\n" + invalid});
    EXPECT_EQ(ui::GetItemText(2, 3, 0), invalid);
    EXPECT_EQ(ui::GetItemText(2, 3, 1), "Cards");
    EXPECT_EQ(ui::GetItemText(2, 4, 0), spelled);
    EXPECT_EQ(ui::GetItemText(2, 5, 0), "cut \xC3");
    EXPECT_EQ(ui::GetItemText(2, 5, 1), invalid);
    {
        ui::ListRowBatch batch(2);
        batch.Add({"Æble", invalid, spelled}, 3);
    }
    EXPECT_EQ(ui::GetItemText(2, 6, 0), "Æble");
    EXPECT_EQ(ui::GetItemText(2, 6, 1), invalid);
    EXPECT_EQ(ui::GetItemText(2, 6, 2), spelled);
    EXPECT_EQ(ui::GetItemData(2, 6), 3);
    // Qt shows both rows 3 and 4 as two replacement characters, while GetItemText gives back
    // different bytes for each.
    EXPECT_EQ(List()->topLevelItem(3)->text(0), QString(2, QChar::ReplacementCharacter));
    EXPECT_EQ(List()->topLevelItem(4)->text(0), QString(2, QChar::ReplacementCharacter));
    // GetText reads the current row's first cell with its exact bytes as well.
    ui::SetState(2, 3);
    EXPECT_EQ(ui::GetText(2), invalid);

    // Written over, a cell gives back what it holds now.
    ui::SetItemText(2, 3, spelled);
    ui::SetItemText(2, 4, invalid);
    EXPECT_EQ(ui::GetItemText(2, 3, 0), spelled);
    EXPECT_EQ(ui::GetItemText(2, 4, 0), invalid);
    // A column put in front moves the bytes with their cells.
    ui::AddColumn(2, 0, "First", 20);
    // After the insert, column 0 of every row is the new, empty column.
    EXPECT_EQ(ui::GetItemText(2, 4, 0), "");
    EXPECT_EQ(ui::GetItemText(2, 4, 1), invalid);
    EXPECT_EQ(ui::GetItemText(2, 5, 2), invalid);
}

// Files dragged out carry their names' bytes: the program receiving them finds
// the very files, whatever their names.
TEST_F(WindowLists, DraggedFileUrlsKeepTheNamesBytes)
{
    // The third path is not UTF-8.
    for (const std::string path : {"/data/Birds.qzm", "/data/Blåbær #1?.qzm", "/data/\xFF\xFE.qzm"}) {
        const QUrl url = ui::LocalFileUrl(path);
        EXPECT_TRUE(url.isValid()) << path;
        EXPECT_TRUE(url.isLocalFile()) << path;
        // Decoding the fully encoded path percent by percent gives back the original bytes. So the
        // URL carries the raw bytes, not replacement characters.
        const QByteArray received = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        EXPECT_EQ(received.toStdString(), path);
        EXPECT_EQ(ui::LocalFilePath(url), path);
    }
    // A name in UTF-8 gets the URL Qt itself would give it.
    EXPECT_EQ(ui::LocalFileUrl("/data/Blåbær #1?.qzm"), QUrl::fromLocalFile(QStringLiteral("/data/Blåbær #1?.qzm")));
    // The two names that both show as replacement characters get different URLs.
    EXPECT_NE(ui::LocalFileUrl("/data/\xFF\xFE.qzm"), ui::LocalFileUrl("/data/\xEF\xBF\xBD\xEF\xBF\xBD.qzm"));
}

// A file URL read back gives the path Qt itself reads from it, but with the
// exact bytes of a name that is not UTF-8.
TEST_F(WindowLists, FileUrlsGiveBackTheirPaths)
{
    // The cases cover spaces, escaped '#' and '?', a literal %25, a fragment, a host, a
    // replacement character, a non-file scheme and a relative URL. For each, LocalFilePath must
    // agree with Qt's toLocalFile.
    for (const char* url : {"file:///data/a%20b.qzm", "file:///data/Bl%C3%A5b%C3%A6r%20%231%3F.qzm",
                            "file:///data/100%25.qzm", "file:///data/x.qzm#part", "file://server/share/x.qzm",
                            "file:///data/%EF%BF%BD.qzm", "https://example.org/a.qzm", "relative.qzm"}) {
        const QUrl u = QUrl::fromEncoded(url);
        EXPECT_EQ(ui::LocalFilePath(u), u.toLocalFile().toStdString()) << url;
    }
    // Where the percent-encoded bytes are not UTF-8, LocalFilePath keeps them exactly.
    EXPECT_EQ(ui::LocalFilePath(QUrl::fromEncoded("file:///data/%FF%FE.qzm")), "/data/\xFF\xFE.qzm");
    EXPECT_EQ(ui::LocalFilePath(QUrl::fromEncoded("file:///data/%C3.qzm")), "/data/\xC3.qzm");
}

// Sends the enter and drop of a drag coming from another program.
Qt::DropAction DropFiles(QWidget* target, const QList<QUrl>& urls, Qt::DropActions offered, bool& accepted)
{
    // Both events are sent synchronously, so the mime data on the stack outlives them.
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(20, 20);
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // True only if the target accepted both the enter and the drop. A refusal at either step reads
    // false.
    accepted = enter.isAccepted() && drop.isAccepted();
    // The action the target set on the drop.
    return drop.dropAction();
}

TEST_F(WindowLists, DroppedFilesArriveAsOneEventAndAreNeverMoved)
{
    // The list now takes drops; the events go to its viewport.
    ui::SetDropTarget(2);
    EXPECT_TRUE(ui::IsDropTarget(2));
    bool accepted = false;
    const Qt::DropAction action =
            DropFiles(Viewport(), {QUrl::fromLocalFile("/home/u/a.qzm"), QUrl::fromLocalFile("/home/u/b c.qzm")},
                      Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, accepted);
    EXPECT_TRUE(accepted);
    // Of copy, move and link, the list picks copy.
    EXPECT_EQ(action, Qt::CopyAction);
    const auto drops = OfCode(Drain(), ui::ControlDropEvent);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].number, 2);
    EXPECT_EQ(drops[0].window, 0);
    EXPECT_EQ(drops[0].dropKind, ui::DropFilesKind);
    // One event carries every path, joined by line feeds with no line feed after the last.
    EXPECT_EQ(drops[0].dropPaths, "/home/u/a.qzm\n/home/u/b c.qzm");

    // A source that offers only Move and Link gets a link, never a move.
    EXPECT_EQ(DropFiles(Viewport(), {QUrl::fromLocalFile("/x.qzm")}, Qt::MoveAction | Qt::LinkAction, accepted),
              Qt::LinkAction);
    EXPECT_TRUE(accepted);
    // Clears the second drop's event.
    Drain();
}

// A dropped file is named by its exact bytes: of two names that both show as
// U+FFFD twice, each arrives as the very file dropped.
TEST_F(WindowLists, DroppedFilesKeepTheirNamesBytes)
{
    ui::SetDropTarget(2);
    const std::string invalid = "/home/u/\xFF\xFE.qzm";
    const std::string spelled = "/home/u/\xEF\xBF\xBD\xEF\xBF\xBD.qzm";
    const std::string cut = "/home/u/Bl\xC3\xA5 \xC3.qzm";  // a UTF-8 name cut in a character
    bool accepted = false;
    // The URLs are built with LocalFileUrl so the raw bytes of each name reach the drop.
    DropFiles(Viewport(), {ui::LocalFileUrl(invalid), ui::LocalFileUrl(spelled), ui::LocalFileUrl(cut)}, Qt::CopyAction,
              accepted);
    EXPECT_TRUE(accepted);
    const auto drops = OfCode(Drain(), ui::ControlDropEvent);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].dropPaths, invalid + "\n" + spelled + "\n" + cut);
}

// One refused drop. Its fields: the test's name, whether list 2 is made a drop target, whether
// window 0 is disabled, the URL dropped, and the actions offered.
struct RefusedDrop {
    const char* name;
    bool target;
    bool disabled;
    const char* url;
    Qt::DropActions offered;
};

class WindowListsRefused : public WindowLists, public ::testing::WithParamInterface<RefusedDrop> {};

TEST_P(WindowListsRefused, DropIsRefused)
{
    const RefusedDrop c = GetParam();
    if (c.target) ui::SetDropTarget(2);
    if (c.disabled) {
        // The main window is greyed alone, without the dialog that would stand over it.
        ui::AllowWaitsWithoutUsableWindowForTest();
        ui::DisableWindow(0);
    }
    // Starting at true shows that DropFiles really wrote false.
    bool accepted = true;
    DropFiles(Viewport(), {QUrl(QString::fromUtf8(c.url))}, c.offered, accepted);
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(OfCode(Drain(), ui::ControlDropEvent).empty());
}

// Each case breaks one condition: the list is no target, its window is disabled, the URL is not a
// file, or only a move is offered.
INSTANTIATE_TEST_SUITE_P(Cases, WindowListsRefused,
                         ::testing::Values(RefusedDrop{"NotATarget", false, false, "file:///a.qzm", Qt::CopyAction},
                                           RefusedDrop{"DisabledWindow", true, true, "file:///a.qzm", Qt::CopyAction},
                                           RefusedDrop{"RemoteFile", true, false, "https://example.org/a.qzm",
                                                       Qt::CopyAction},
                                           RefusedDrop{"MoveOnly", true, false, "file:///a.qzm", Qt::MoveAction}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
