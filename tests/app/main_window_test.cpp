// The main window: how it is built, its layout at any size, and what the main
// loop does with its events.
#include "common/shown_places.h"
#include "main_window_fixture.h"

#include "app/main_window_handlers.h"
#include "app/main_window_layout.h"
#include "app/study_list.h"
#include "app/study_search.h"
#include "ui/dates.h"
#include "ui/dragdrop.h"
#include "ui/menus.h"

#include <QApplication>
#include <QTest>

namespace {

using app::ControlPlace;
using app::MainWindow;
using app::StudyList;

TEST(MainWindowLayout, PlacesForSizes)
{
    // The list is at x 5, y 74, with width = width - 10 and height = areaHeight - 99 (299 gives
    // 200). The label is at x 50, width = width - 55, top = areaHeight - 20.5 rounded half to even
    // (299 gives 278.5, so 278). Both buttons are 20 by 20 at y = areaHeight - 23, with x 5 and
    // 25.
    struct Case {
        int width, areaHeight;
        ControlPlace list, total, add, del;
    } cases[] = {
            // The size of a first start.
            {609, 299, {5, 74, 599, 200}, {50, 278, 554, 15}, {5, 276, 20, 20}, {25, 276, 20, 20}},
            // The smallest area the window can be dragged to.
            {551, 156, {5, 74, 541, 57}, {50, 136, 496, 15}, {5, 133, 20, 20}, {25, 133, 20, 20}},
            {1024, 700, {5, 74, 1014, 601}, {50, 680, 969, 15}, {5, 677, 20, 20}, {25, 677, 20, 20}},
            // U - 20.5 rounds to the even neighbour: 279.5 -> 280, 280.5 -> 280.
            {609, 300, {5, 74, 599, 201}, {50, 280, 554, 15}, {5, 277, 20, 20}, {25, 277, 20, 20}},
            {609, 301, {5, 74, 599, 202}, {50, 280, 554, 15}, {5, 278, 20, 20}, {25, 278, 20, 20}},
    };
    for (const Case& c : cases) {
        const app::MainWindowLayout l = app::ComputeMainWindowLayout(c.width, c.areaHeight);
        EXPECT_EQ(l.studyList, c.list) << c.width << "x" << c.areaHeight;
        EXPECT_EQ(l.studyTotalLabel, c.total) << c.width << "x" << c.areaHeight;
        EXPECT_EQ(l.newStudyButton, c.add) << c.width << "x" << c.areaHeight;
        EXPECT_EQ(l.deleteStudyButton, c.del) << c.width << "x" << c.areaHeight;
    }
}

class MainWindowBuilt : public MainWindowTest {
protected:
    // Reads where a control actually sits, so it can be compared with what the layout computes.
    static ControlPlace PlaceOf(int control)
    {
        return {ui::ControlX(control), ui::ControlY(control), ui::ControlWidth(control), ui::ControlHeight(control)};
    }
    static void ExpectLaidOutForCurrentSize()
    {
        // Recomputes the layout from the window's current size, so every caller checks that the
        // controls follow whatever size the window now has.
        const auto l = app::ComputeMainWindowLayout(ui::WindowWidth(MainWindow), ui::WindowHeight(MainWindow));
        EXPECT_EQ(PlaceOf(StudyList), l.studyList);
        EXPECT_EQ(PlaceOf(app::StudyTotalLabel), l.studyTotalLabel);
        EXPECT_EQ(PlaceOf(app::NewStudyButton), l.newStudyButton);
        EXPECT_EQ(PlaceOf(app::DeleteStudyButton), l.deleteStudyButton);
    }
};

TEST_F(MainWindowBuilt, OpensAtTheStoredSizeCountingTheMenuBar)
{
    BuildWindow();
    EXPECT_EQ(ui::GetWindowTitle(MainWindow), "Quizmora");
    EXPECT_EQ(ui::WindowWidth(MainWindow), 609);
    // The height asked for with the second argument true matches the stored 299, while the menu
    // bar has a height of its own.
    EXPECT_EQ(ui::WindowHeight(MainWindow, true), 299);
    EXPECT_GT(ui::MenuBarHeight(MainWindow), 0);
    // One more pass so any layout work still pending is done before the places are compared.
    RunPendingPasses();
    ExpectLaidOutForCurrentSize();
    // The first-start width 609 minus 10.
    EXPECT_EQ(ui::ControlWidth(StudyList), 599);
}

TEST_F(MainWindowBuilt, ResizingLaysOutAndStopsAtTheMinimum)
{
    BuildWindow();
    RunPendingPasses();

    ui::ResizeWindow(MainWindow, 900, 500);
    // Qt must deliver the resize before the passes run the layout; 900 wide then gives a list 890
    // wide.
    QApplication::processEvents();
    RunPendingPasses();
    EXPECT_EQ(ui::WindowHeight(MainWindow), 500);
    ExpectLaidOutForCurrentSize();
    EXPECT_EQ(ui::ControlWidth(StudyList), 890);

    // A size below the minimum ends at 551 by 156, the smallest layout case, so the list is 156 -
    // 99 = 57 high.
    ui::ResizeWindow(MainWindow, 100, 50);
    QApplication::processEvents();
    RunPendingPasses();
    EXPECT_EQ(ui::WindowWidth(MainWindow), 551);
    EXPECT_EQ(ui::WindowHeight(MainWindow), 156);
    EXPECT_EQ(PlaceOf(StudyList), (ControlPlace{5, 74, 541, 57}));
}

// Built hidden at the stored size, the window is centred before it shows: its
// first frame on the screen is already where it stays.
TEST_F(MainWindowBuilt, FirstShownWhereItStaysCentred)
{
    // Records the frame of every showing of the window. Each recorded frame must equal the final
    // one, which must be off centre by at most one pixel.
    ShownPlaces places(MainWindow);
    app::MainWindowPreferences prefs;
    prefs.width = 700;
    prefs.height = 420;
    BuildWindow(prefs);
    const auto* w = static_cast<const QWidget*>(ui::WindowWidgetForTest(MainWindow));
    const QRect frame = w->frameGeometry();
    ASSERT_FALSE(places.frames.empty());
    for (const QRect& seen : places.frames)
        EXPECT_EQ(seen, frame);
    EXPECT_LE(OffCentre(frame), 1);
    EXPECT_EQ(w->size(), QSize(700, 420));
}

TEST_F(MainWindowBuilt, StoredSizeBelowTheMinimumOpensAtTheMinimum)
{
    app::MainWindowPreferences prefs;
    // A zero width and a tiny height are both raised to the minimum size.
    prefs.width = 0;
    prefs.height = 20;
    BuildWindow(prefs);
    EXPECT_EQ(ui::WindowWidth(MainWindow), 551);
    EXPECT_EQ(ui::WindowHeight(MainWindow), 156);
}

TEST_F(MainWindowBuilt, ColumnWidthsComeFromThePreferencesAndGoBackAtExit)
{
    app::MainWindowPreferences prefs;
    prefs.width = 700;
    prefs.height = 400;
    prefs.columnWidths = {120, 60, 70, 75, 80, 90, 100};
    BuildWindow(prefs);
    ASSERT_EQ(ui::CountColumns(StudyList), 7);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(ui::GetColumnWidth(StudyList, c), prefs.columnWidths[static_cast<size_t>(c)]);

    // A column width changed on screen is picked up at exit; the other columns and the window size
    // are read back from the window.
    ui::SetColumnWidth(StudyList, 0, 150);
    const app::MainWindowPreferences atExit = app::MainWindowPreferencesAtExit(prefs);
    EXPECT_EQ(atExit.width, 700);
    EXPECT_EQ(atExit.height, 400);
    EXPECT_EQ(atExit.columnWidths[0], 150);
    EXPECT_EQ(atExit.columnWidths[6], 100);

    // Once the window is closed, the preferences passed in come back unchanged, even though column
    // 0 had been set to 150.
    ui::CloseWindow(MainWindow);
    EXPECT_EQ(app::MainWindowPreferencesAtExit(prefs), prefs);
}

TEST_F(MainWindowBuilt, MenusShortcutsAndControlsInTheirStartState)
{
    BuildWindow();
    EXPECT_EQ(ui::GetMenuEntryText(app::MainMenu, app::MenuRefresh), "Refresh\tF5");
    EXPECT_EQ(ui::GetMenuEntryText(app::MainMenu, app::MenuNewStudy), "New study\tCtrl + N");
    EXPECT_EQ(ui::CountMenuEntries(app::MainMenu), 6);
    EXPECT_EQ(ui::CountMenuEntries(app::NoSelectionPopupMenu), 1);
    EXPECT_EQ(ui::CountMenuEntries(app::StudyPopupMenu), 9);
    EXPECT_EQ(ui::CountMenuEntries(app::StudiesPopupMenu), 4);
    EXPECT_EQ(ui::GetMenuEntryText(app::StudiesPopupMenu, app::MenuDelete), "Delete\tCtrl + Del");

    // Some shortcuts carry a control's number rather than a menu entry's (the delete and copy
    // buttons, the search field, the clear button). This is why a menu event can reach a control
    // handler.
    const struct {
        int key, number;
    } keys[] = {
            {ui::KeyF5, app::MenuRefresh},
            {ui::KeyCtrlO, app::MenuImport},
            {ui::KeyCtrlN, app::MenuNewStudy},
            {ui::KeyF1, app::MenuAbout},
            {ui::KeyCtrlDelete, app::DeleteStudyButton},
            {ui::KeyCtrlC, app::CopyToolButton},
            {ui::KeyReturn, app::SearchField},
            {ui::KeyEscape, app::ClearSearchButton},
    };
    for (const auto& k : keys)
        EXPECT_EQ(ui::ShortcutNumber(MainWindow, k.key), k.number) << k.key;

    // The field starts out showing the hint in the hint colour, and the clear button stays
    // disabled until text is typed.
    EXPECT_EQ(ui::GetText(app::SearchField), "Search...");
    EXPECT_EQ(ui::GetFrontColor(app::SearchField), app::SearchHintColor);
    EXPECT_FALSE(ui::ControlEnabled(app::ClearSearchButton));
    EXPECT_EQ(ui::GetToolTip(app::DeleteStudyButton), "Shortcut: Ctrl + Del");
    EXPECT_EQ(ui::GetToolTip(app::NewStudyButton), "Shortcut: Ctrl + N");
    EXPECT_EQ(ui::FocusedControlIn(MainWindow), StudyList);
    EXPECT_TRUE(ui::IsDropTarget(StudyList));
    for (int tool : {app::StudyToolButton, app::RefreshToolButton, app::ImportToolButton, app::ExportToolButton,
                     app::ConvertToolButton, app::CollectToolButton, app::CopyToolButton})
        EXPECT_EQ(ui::GetControlKind(tool), ui::ControlKind::Picture) << tool;
}

// --- The main loop.

class MainLoop : public MainWindowTest {
protected:
    static std::vector<std::string>& Calls()
    {
        // The handler lambdas capture nothing, so they record into this function-local static. It
        // outlives each test, which is why SetUp clears it.
        static std::vector<std::string> calls;
        return calls;
    }
    void SetUp() override
    {
        MainWindowTest::SetUp();
        Calls().clear();
    }
};

TEST_F(MainLoop, ControlTableThenMenuTableForTheSameNumber)
{
    // The menu event 7 runs the control handler (which sees detail -1) and then the menu handler.
    // The control event 392 has no control handler and runs the menu handler. So for these numbers
    // both tables are consulted, control first, whatever the event's kind.
    app::RegisterControlHandler(7, [] { Calls().push_back("control 7, detail " + std::to_string(ui::EventDetail())); });
    app::RegisterMenuHandler(7, [] { Calls().push_back("menu 7"); });
    app::RegisterMenuHandler(392, [] { Calls().push_back("menu 392"); });

    ui::PostEvent(ui::Event{ui::MenuEvent, MainWindow, 7, ui::NoDetail});  // Ctrl+Del reaches the button's case
    ui::PostEvent(ui::Event{ui::ControlEvent, MainWindow, 392, ui::ClickDetail});
    ui::PostEvent(ui::Event{ui::ControlEvent, MainWindow, 250, ui::ClickDetail});  // in neither table
    ui::PostEvent(ui::Event{ui::WindowResizeEvent, 5, -1, ui::NoDetail});          // no dispatch for other codes
    // Each of the four events takes one pass, and every pass returns true because none of them
    // ends the loop.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(app::RunMainLoopPass(0));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"control 7, detail -1", "menu 7", "menu 392"}));

    // Registering nullptr removes only the control handler for 7; the menu handler for 7 stays.
    app::RegisterControlHandler(7, nullptr);
    EXPECT_EQ(app::ControlHandler(7), nullptr);
    EXPECT_NE(app::MenuHandler(7), nullptr);
}

TEST_F(MainLoop, EndsOnlyOnTheMainWindowsCloseBox)
{
    // Window 4's close handler runs and the loop goes on. Window 5 has no close handler and is
    // ignored. Closing the main window, number 0 as the recorded "close 0" shows, runs its handler
    // and makes the pass return false.
    for (const int window : {4, MainWindow})
        app::MainLoopTable().OnClose(window, [] { Calls().push_back("close " + std::to_string(ui::EventWindow())); });
    ui::PostEvent(ui::Event{ui::WindowCloseEvent, 4, -1, ui::NoDetail});
    EXPECT_TRUE(app::RunMainLoopPass(0));
    ui::PostEvent(ui::Event{ui::WindowCloseEvent, 5, -1, ui::NoDetail});  // a window without a close handler
    EXPECT_TRUE(app::RunMainLoopPass(0));
    ui::PostEvent(ui::Event{ui::WindowCloseEvent, MainWindow, -1, ui::NoDetail});
    EXPECT_FALSE(app::RunMainLoopPass(0));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"close 4", "close 0"}));
    // With an empty queue and a wait of 0, the pass returns true and leaves gEvent at NoEvent.
    EXPECT_TRUE(app::RunMainLoopPass(0));  // the wait runs out: nothing ends
    EXPECT_EQ(app::gEvent, ui::NoEvent);
}

// --- The study list's own events and the search.

class MainWindowUse : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteStudy({.name = "Algebra", .type = StudyType::MultipleChoice, .editedDay = 15000});
        WriteStudy({.name = "Ørsted", .type = StudyType::Cards, .editedDay = 15400});
        // Of these dates, only Physics's day 16000 shows the year 2013, which the search cases
        // rely on.
        WriteStudy({.name = "Physics", .type = StudyType::Test, .editedDay = 16000});
        WriteStudy({.name = "Words", .type = StudyType::ListWords, .editedDay = 15000});
        BuildWindow();
        // Fills the list from the Data folder before the handlers are registered, so the tests
        // start with four rows.
        app::RefreshStudyList();
        app::RegisterMainWindowHandlers();
    }

    // The user clicks into the field, types, and waits until the filter is due.
    static void Search(const std::string& text)
    {
        Post(ui::ControlEvent, app::SearchField, ui::FocusDetail);
        ui::SetText(app::SearchField, text);
        Post(ui::ControlEvent, app::SearchField, ui::ChangeDetail);
        // Ages the pending tick past the delay so the next pass filters without waiting in real
        // time.
        app::gSearchTick -= app::SearchDelayMs + 1;
        app::RunMainLoopPass(0);
    }

    static std::string Total() { return ui::GetText(app::StudyTotalLabel); }
};

TEST_F(MainWindowUse, PopupMenuByTheNumberOfSelectedRows)
{
    // With no row selected the right click shows NoSelectionPopupMenu; with one row,
    // StudyPopupMenu; with three, StudiesPopupMenu. Plain and double clicks show no menu, so
    // exactly three popups are recorded.
    Post(ui::ControlEvent, StudyList, ui::RightClickDetail);
    ui::SetItemState(StudyList, 2, ui::ItemSelected);
    Post(ui::ControlEvent, StudyList, ui::RightClickDetail);
    ui::SetItemState(StudyList, 0, ui::ItemSelected);
    ui::SetItemState(StudyList, 3, ui::ItemSelected);
    Post(ui::ControlEvent, StudyList, ui::RightClickDetail);
    Post(ui::ControlEvent, StudyList, ui::ClickDetail);
    Post(ui::ControlEvent, StudyList, ui::DoubleClickDetail);
    EXPECT_EQ(ui::PopupMenusShown(),
              (std::vector<int>{app::NoSelectionPopupMenu, app::StudyPopupMenu, app::StudiesPopupMenu}));
}

TEST_F(MainWindowUse, MenuKeyOnTheListOpensTheSamePopupsAsTheRightButton)
{
    auto* list = static_cast<QWidget*>(ui::ControlWidgetForTest(StudyList));
    ui::SetFocus(StudyList);
    QApplication::processEvents();
    const auto press = [list] {
        // The Menu key and Shift+F10 give the same popup sequence as the right clicks.
        QTest::keyClick(list, Qt::Key_Menu);
        RunPendingPasses();
    };
    press();
    ui::SetItemState(StudyList, 2, ui::ItemSelected);
    press();
    ui::SetItemState(StudyList, 0, ui::ItemSelected);
    ui::SetItemState(StudyList, 3, ui::ItemSelected);
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    RunPendingPasses();
    EXPECT_EQ(ui::PopupMenusShown(),
              (std::vector<int>{app::NoSelectionPopupMenu, app::StudyPopupMenu, app::StudiesPopupMenu}));
}

TEST_F(MainWindowUse, DraggingOutOffersTheSelectedStudyFiles)
{
    // Nothing is selected, so the drag offers no files.
    Post(ui::ControlEvent, StudyList, ui::DragStartDetail);
    EXPECT_TRUE(ui::DraggedFiles().empty());

    // Folder order: Algebra, Physics, Words, Ørsted.
    ui::SetItemState(StudyList, 2, ui::ItemSelected);
    ui::SetItemState(StudyList, 0, ui::ItemSelected);
    // Rows 0 and 2 give one entry holding both paths in row order, each ending in a newline.
    Post(ui::ControlEvent, StudyList, ui::DragStartDetail);
    ASSERT_EQ(ui::DraggedFiles().size(), 1u);
    EXPECT_EQ(ui::DraggedFiles()[0], root_ + "Data/Algebra.qzm\n" + root_ + "Data/Words.qzm\n");
}

TEST_F(MainWindowUse, SearchKeepsRowsHoldingAnyWordIgnoringCase)
{
    struct Case {
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
            {"alg 2013", {"Algebra", "Physics"}},  // a name part, or a year in the date
            {"ør", {"Ørsted"}},                    // upper-cased as letters, not bytes
            {"ØRSTED", {"Ørsted"}},
            {"wordslist", {"Words"}},  // across two columns: the name then the type
            {"nothing", {}},
            {"  ", {}},  // blanks only: empty words match nothing
    };
    // Each search runs to completion: the label counts the rows shown, and -1 means no filter is
    // pending.
    for (const Case& c : cases) {
        Search(c.text);
        EXPECT_EQ(Names(), c.names) << c.text;
        EXPECT_EQ(Total(), "Total: " + std::to_string(c.names.size())) << c.text;
        EXPECT_EQ(app::gSearchTick, -1);
    }
}

TEST_F(MainWindowUse, FilterWaitsForTheDelayAndForTheMainWindowInFront)
{
    // Focusing swaps the hint for an empty field in the text colour. The change enables the clear
    // button, but a pass run at once does not filter yet.
    Post(ui::ControlEvent, app::SearchField, ui::FocusDetail);
    EXPECT_EQ(ui::GetText(app::SearchField), "");
    EXPECT_EQ(ui::GetFrontColor(app::SearchField), app::SearchTextColor);
    ui::SetText(app::SearchField, "phys");
    Post(ui::ControlEvent, app::SearchField, ui::ChangeDetail);
    EXPECT_TRUE(ui::ControlEnabled(app::ClearSearchButton));
    app::RunMainLoopPass(0);
    EXPECT_EQ(Names().size(), 4u);  // not yet due

    app::gSearchTick -= app::SearchDelayMs + 1;
    // While window 32 is active, the due filter stays pending and the tick is not reset.
    ui::SetActiveWindowForTest(32);
    app::RunMainLoopPass(0);
    EXPECT_EQ(Names().size(), 4u);
    EXPECT_NE(app::gSearchTick, -1);

    ui::SetActiveWindowForTest(MainWindow);
    app::RunMainLoopPass(0);
    EXPECT_EQ(Names(), std::vector<std::string>{"Physics"});
}

TEST_F(MainWindowUse, ASearchLeftPendingByTheCollectWindowDoesNotFilterByTheHint)
{
    // A change in the collect window's search field, still pending when that
    // window was cancelled; the main window shows its hint.
    app::gSearchTick = ui::ElapsedMilliseconds() - app::SearchDelayMs - 1;
    app::RunMainLoopPass(0);
    EXPECT_EQ(app::gSearchTick, -1);
    EXPECT_EQ(Names().size(), 4u);
    EXPECT_EQ(Total(), "Total: 4");
    EXPECT_EQ(ui::GetText(app::SearchField), "Search...");
    EXPECT_FALSE(ui::ControlEnabled(app::ClearSearchButton));
}

TEST_F(MainWindowUse, EscapeClearsTheSearchLikeTheClearButton)
{
    Search("alg");
    ASSERT_EQ(Names().size(), 1u);
    // Escape reaches the loop as a menu event carrying the clear button's number. It restores the
    // hint, all four rows and the list's focus.
    Post(ui::MenuEvent, app::ClearSearchButton, ui::NoDetail);  // Escape
    EXPECT_EQ(Names().size(), 4u);
    EXPECT_EQ(Total(), "Total: 4");
    EXPECT_EQ(ui::GetText(app::SearchField), "Search...");
    EXPECT_EQ(ui::GetFrontColor(app::SearchField), app::SearchHintColor);
    EXPECT_FALSE(ui::ControlEnabled(app::ClearSearchButton));
    EXPECT_EQ(ui::FocusedControlIn(MainWindow), StudyList);
    EXPECT_FALSE(app::SearchInForce());
}

TEST_F(MainWindowUse, TheHintTypedByTheUserIsNotCleared)
{
    // After the hint text is typed as a real search, clearing leaves the field in the text colour
    // and the search still in force.
    Search("Search...");
    Post(ui::MenuEvent, app::ClearSearchButton, ui::NoDetail);
    EXPECT_EQ(ui::GetFrontColor(app::SearchField), app::SearchTextColor);
    EXPECT_TRUE(app::SearchInForce());
}

TEST_F(MainWindowUse, LeavingTheEmptiedFieldBringsTheHintAndAllRowsBack)
{
    Search("alg");
    // Emptying the field disables the clear button. Losing focus then brings the hint back,
    // cancels the tick and shows all four rows again.
    ui::SetText(app::SearchField, "");
    Post(ui::ControlEvent, app::SearchField, ui::ChangeDetail);
    EXPECT_FALSE(ui::ControlEnabled(app::ClearSearchButton));
    Post(ui::ControlEvent, app::SearchField, ui::FocusLostDetail);
    EXPECT_EQ(ui::GetText(app::SearchField), "Search...");
    EXPECT_EQ(ui::GetFrontColor(app::SearchField), app::SearchHintColor);
    EXPECT_EQ(app::gSearchTick, -1);
    EXPECT_EQ(Names().size(), 4u);
}

TEST_F(MainWindowUse, ReturnChangesNothing)
{
    Search("alg");
    // Return arrives as a menu event with the search field's number, and it leaves the text, the
    // filter and the tick as they were.
    Post(ui::MenuEvent, app::SearchField, ui::NoDetail);
    EXPECT_EQ(ui::GetText(app::SearchField), "alg");
    EXPECT_EQ(Names().size(), 1u);
    EXPECT_EQ(app::gSearchTick, -1);
}

TEST_F(MainWindowUse, ResetSearchPutsTheHintBackAndRefreshes)
{
    Search("alg");
    // This file is written while the filter shows one row. ResetSearch rereads the folder, giving
    // 5 rows, and puts the hint back.
    WriteStudy({.name = "New"});
    app::ResetSearch();
    EXPECT_EQ(Names().size(), 5u);
    EXPECT_FALSE(app::SearchInForce());
    EXPECT_EQ(ui::GetText(app::SearchField), "Search...");

    // Without a search it refreshes all the same.
    WriteStudy({.name = "Newer"});
    app::ResetSearch();
    EXPECT_EQ(Names().size(), 6u);
}

}  // namespace
