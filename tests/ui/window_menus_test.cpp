// Windows: inner size, menu bar, minimum size, owners; menus and popup menus.
#include "window_fixture.h"

#include "ui/menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>

namespace {

// Menu bar 391 belongs to window 0. Entries 392 and 393 sit under File, with a separator between
// them, and entry 397 sits under the second title.
class WindowMenus : public WindowTest {
protected:
    void MakeMainMenu()
    {
        ui::MakeMenuBar(391, 0);
        ui::AddMenuTitle(391, "File");
        // The text after the tab is the shortcut label shown beside the entry.
        ui::AddMenuEntry(391, 392, "Refresh\tF5");
        ui::AddMenuSeparator(391);
        ui::AddMenuEntry(391, 393, "Import\tCtrl + O");
        ui::AddMenuTitle(391, "Help & more");
        ui::AddMenuEntry(391, 397, "About\tF1");
    }
    // Finds a window's action by its quizmoraEntry property. Actions that open a menu are skipped,
    // so only entries match. Returns null if no entry has that number.
    QAction* Entry(int number)
    {
        for (QAction* a : WindowWidget(0)->findChildren<QAction*>())
            if (a->property("quizmoraEntry").toInt() == number && !a->menu()) return a;
        return nullptr;
    }
};

TEST_F(WindowMenus, InnerSizeLiesBelowTheMenuBar)
{
    ui::OpenWindow(0, 0, 0, 609, 299, "Quizmora",
                   ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowSizable | ui::WindowCentered);
    EXPECT_EQ(ui::WindowWidth(0), 609);
    EXPECT_EQ(ui::WindowHeight(0), 299);
    EXPECT_EQ(ui::MenuBarHeight(0), 0);
    Drain();

    MakeMainMenu();
    Settle();
    // The bar's height comes out of the inner area. With true, WindowHeight gives the full height
    // of 299; without it, 299 less the bar, so a bar 20 high leaves 279.
    const int bar = ui::MenuBarHeight(0);
    ASSERT_GT(bar, 0);
    // The window keeps its size; the bar's height comes out of the inner area.
    EXPECT_EQ(ui::WindowHeight(0, true), 299);
    EXPECT_EQ(ui::WindowHeight(0), 299 - bar);
    // Adding the bar sends exactly one resize event, for window 0.
    const auto resizes = OfCode(Drain(), ui::WindowResizeEvent);
    ASSERT_EQ(resizes.size(), 1u);
    EXPECT_EQ(resizes[0].window, 0);

    // Controls are placed relative to the area below the bar.
    ui::MakeLabel(0, 0, 50, 280, 355, 15, "Total: 0", ui::LabelRight);
    const QPoint inWindow = Widget(0)->mapTo(WindowWidget(0), QPoint(0, 0));
    // A control placed at y 280 in inner coordinates sits at 280 plus the bar's height within the
    // window.
    EXPECT_EQ(inWindow, QPoint(50, 280 + bar));

    // ResizeWindow sets the inner size, so the full height grows by the bar.
    ui::ResizeWindow(0, 700, 400);
    EXPECT_EQ(ui::WindowHeight(0), 400);
    EXPECT_EQ(ui::WindowHeight(0, true), 400 + bar);
    ui::SetWindowMinimumSize(0, 551, 156);
    ui::ResizeWindow(0, 100, 100);  // refused below the minimum, as a user's drag would be
    EXPECT_EQ(ui::WindowWidth(0), 551);
    EXPECT_EQ(ui::WindowHeight(0), 156);
}

TEST_F(WindowMenus, FixedSizeWindowCannotBeResizedByTheUser)
{
    ui::OpenWindow(3, 0, 0, 495, 273, "Editor", ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowMinimizeBox);
    QWidget* w = WindowWidget(3);
    // Equal minimum and maximum sizes are what stop the user from resizing.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    ui::ResizeWindow(3, 300, 200);  // the program still can
    EXPECT_EQ(ui::WindowWidth(3), 300);
    EXPECT_EQ(ui::WindowHeight(3), 200);
}

TEST_F(WindowMenus, WindowFlagsBecomeTheRightFrame)
{
    ui::OpenWindow(
            27, 0, 0, 500, 300, "Study",
            ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowMaximizeBox | ui::WindowSizable | ui::WindowCentered);
    // The last argument, 27, names the owning window.
    ui::OpenWindow(30, 0, 0, 400, 200, "Answer status", ui::WindowBorderless | ui::WindowCentered, 27);
    ui::OpenWindow(23, 0, 0, 285, 55, "Export", ui::WindowCentered);
    const Qt::WindowFlags study = WindowWidget(27)->windowFlags();
    EXPECT_TRUE(study & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(study & Qt::WindowMaximizeButtonHint);
    // No minimize box was asked for, so there is no minimize hint. Window 23 has no close box
    // flag, so it gets no close button hint.
    EXPECT_FALSE(study & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(WindowWidget(30)->windowFlags() & Qt::FramelessWindowHint);
    const Qt::WindowFlags exportFlags = WindowWidget(23)->windowFlags();
    EXPECT_TRUE(exportFlags & Qt::WindowTitleHint);
    EXPECT_FALSE(exportFlags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(ui::GetWindowTitle(23), "Export");
    ui::SetWindowTitle(23, "Export - Notes [*] & more");
    EXPECT_EQ(ui::GetWindowTitle(23), "Export - Notes [*] & more");
    ASSERT_NE(WindowWidget(23)->windowHandle(), nullptr);
    // The shown title keeps "[*]" and "&" as they were given.
    EXPECT_EQ(WindowWidget(23)->windowHandle()->title(), "Export - Notes [*] & more");  // as shown
}

TEST_F(WindowMenus, OwnedWindowStaysEnabledAndClosesWithItsOwner)
{
    ui::OpenWindow(27, 0, 0, 500, 300, "Study", ui::WindowTitleBar);
    ui::OpenWindow(30, 0, 0, 400, 200, "Answer status", ui::WindowBorderless, 27);
    ui::OpenWindow(25, 0, 0, 100, 100, "Image", ui::WindowTitleBar, 30);
    // The owner is disabled while its dialog is open; the dialog must still work.
    ui::DisableWindow(27);
    EXPECT_FALSE(ui::WindowEnabled(27));
    EXPECT_TRUE(ui::WindowEnabled(30));
    ui::EnableWindow(27);
    ui::CloseWindow(27);
    EXPECT_FALSE(ui::WindowExists(27));
    EXPECT_FALSE(ui::WindowExists(30));
    EXPECT_FALSE(ui::WindowExists(25));
}

TEST_F(WindowMenus, ReopeningANumberClosesTheOldWindowAndItsControls)
{
    ui::OpenWindow(24, 0, 0, 200, 60, "Importing", ui::WindowCentered);
    ui::MakeProgressBar(24, 290, 5, 20, 190, 15, 0, 10);
    ui::OpenWindow(24, 0, 0, 200, 60, "Deleting", ui::WindowCentered);
    EXPECT_EQ(ui::GetWindowTitle(24), "Deleting");
    // Opening number 24 again closes the old window and its control 290.
    EXPECT_FALSE(ui::ControlExists(290));
    ui::CloseWindow(24);
    EXPECT_FALSE(ui::WindowExists(24));
    // A window that does not exist reports a width of 0.
    EXPECT_EQ(ui::WindowWidth(24), 0);
    ui::CloseWindow(24);  // closing twice does nothing
}

TEST_F(WindowMenus, HiddenWindowIsShownLater)
{
    ui::OpenWindow(0, 0, 0, 300, 200, "Main", ui::WindowTitleBar | ui::WindowHidden);
    EXPECT_TRUE(ui::WindowExists(0));
    EXPECT_FALSE(ui::WindowVisible(0));
    ui::ShowWindow(0);
    EXPECT_TRUE(ui::WindowVisible(0));
    ui::HideWindow(0);
    EXPECT_FALSE(ui::WindowVisible(0));
}

TEST_F(WindowMenus, ActiveWindowFollowsTheToolkitUnlessATestDecides)
{
    ui::OpenWindow(0, 0, 0, 300, 200, "Main", ui::WindowTitleBar);
    Settle();
    EXPECT_EQ(ui::ActiveWindow(), 0);  // offscreen activates a shown window
    // -1 forces "no active window". -2 returns to following the toolkit.
    ui::SetActiveWindowForTest(-1);
    EXPECT_EQ(ui::ActiveWindow(), -1);
    ui::SetActiveWindowForTest(-2);
    EXPECT_EQ(ui::ActiveWindow(), 0);
}

TEST_F(WindowMenus, MenuEntriesShowTheirShortcutLabelAndSendMenuEvents)
{
    ui::OpenWindow(0, 0, 0, 609, 299, "Quizmora", ui::WindowTitleBar);
    MakeMainMenu();
    EXPECT_TRUE(ui::MenuExists(391));
    EXPECT_EQ(ui::CountMenuEntries(391), 3);
    EXPECT_EQ(ui::GetMenuEntryText(391, 393), "Import\tCtrl + O");
    QAction* refresh = Entry(392);
    ASSERT_NE(refresh, nullptr);
    EXPECT_TRUE(refresh->shortcut().isEmpty());  // a label only: the key is bound as a shortcut
    auto* bar = WindowWidget(0)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The title's "&" is doubled so that Qt shows it as a plain ampersand.
    EXPECT_EQ(bar->actions().at(1)->text(), "Help && more");
    Drain();

    // Triggering the entry queues one MenuEvent carrying the entry number, window 0 and no detail.
    refresh->trigger();
    const auto menus = OfCode(Drain(), ui::MenuEvent);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].number, 392);
    EXPECT_EQ(menus[0].window, 0);
    EXPECT_EQ(menus[0].detail, ui::NoDetail);

    // Enabling is set per menu and entry; entry 392 is unaffected.
    ui::EnableMenuEntry(391, 397, false);
    EXPECT_FALSE(ui::MenuEntryEnabled(391, 397));
    EXPECT_TRUE(ui::MenuEntryEnabled(391, 392));
    ui::EnableMenuEntry(391, 397, true);
    EXPECT_TRUE(ui::MenuEntryEnabled(391, 397));
}

TEST_F(WindowMenus, FreeingTheMenuBarGivesItsHeightBack)
{
    ui::OpenWindow(3, 0, 0, 495, 273, "Editor", ui::WindowTitleBar);
    ui::MakeMenuBar(385, 3);
    ui::AddMenuTitle(385, "File");
    ui::AddMenuEntry(385, 386, "Upload image");
    EXPECT_LT(ui::WindowHeight(3), 273);
    // Freeing the bar gives its height back, so the inner height is 273 again.
    ui::FreeMenu(385);
    EXPECT_FALSE(ui::MenuExists(385));
    EXPECT_EQ(ui::WindowHeight(3), 273);
    // Closing a window frees its menu bar.
    ui::MakeMenuBar(385, 3);
    ui::CloseWindow(3);
    EXPECT_FALSE(ui::MenuExists(385));
}

TEST_F(WindowMenus, PopupMenuIsRecordedInTestsAndItsChoiceQueued)
{
    ui::OpenWindow(0, 0, 0, 300, 200, "Main", ui::WindowTitleBar);
    ui::MakePopupMenu(374);
    ui::AddMenuEntry(374, 381, "Study");
    ui::AddMenuEntry(374, 376, "Delete\tCtrl + Del");
    ui::AddMenuSeparator(374);
    ui::AddMenuEntry(374, 379, "Refresh\tF5");
    ui::MakePopupMenu(375);
    ui::AddMenuEntry(375, 379, "Refresh\tF5");  // one entry number in two menus
    EXPECT_EQ(ui::CountMenuEntries(374), 3);
    Drain();

    // In tests a popup closes at once. With no entry chosen beforehand, nothing is queued.
    // ChoosePopupEntryForTest sets the entry that the next popup returns.
    ui::ShowPopupMenu(374, 0);  // closed without a choice
    EXPECT_TRUE(OfCode(Drain(), ui::MenuEvent).empty());
    ui::ChoosePopupEntryForTest(379);
    ui::ShowPopupMenu(375, 0);
    // Every popup shown is recorded, in order.
    EXPECT_EQ(ui::PopupMenusShown(), (std::vector<int>{374, 375}));
    const auto menus = OfCode(Drain(), ui::MenuEvent);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].number, 379);
    EXPECT_EQ(menus[0].window, 0);

    // Entry 379 is disabled in menu 375 only; the same number in 374 stays enabled.
    ui::EnableMenuEntry(375, 379, false);
    EXPECT_FALSE(ui::MenuEntryEnabled(375, 379));
    EXPECT_TRUE(ui::MenuEntryEnabled(374, 379));
}

TEST_F(WindowMenus, WindowColourAndMousePosition)
{
    ui::OpenWindow(30, 0, 0, 400, 200, "Answer status", ui::WindowBorderless);
    ui::SetWindowColor(30, 0xFFFFFF);
    // The colour is set on the content widget named "w30-content", not on the window itself.
    auto* content = WindowWidget(30)->findChild<QWidget*>("w30-content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->palette().color(QPalette::Window), QColor(255, 255, 255));
    QCursor::setPos(WindowWidget(30)->mapToGlobal(QPoint(17, 33)));
    // The mouse position is read relative to the window's own top-left corner.
    EXPECT_EQ(ui::WindowMouseX(30), 17);
    EXPECT_EQ(ui::WindowMouseY(30), 33);
}

}  // namespace
