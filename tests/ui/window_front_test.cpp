// The window in front: which window a message or prompt stands over and
// takes the keys from, where the keys go when it closes, the control a
// window gives the keys to when it comes back, F10, and windows that grow
// while they show staying on the screen.
#include "common/shown_places.h"
#include "window_fixture.h"

#include "ui/menus.h"
#include "ui/requesters.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

constexpr int Main = 0;
constexpr int Progress = 24;
constexpr int Prompt = 19;
constexpr unsigned MainFlags = ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowSizable;

class WindowFront : public WindowTest {
protected:
    // The main window, and over it the progress window of a task that has
    // only just opened it: on X11 the window system has not yet made it the
    // active window, the main window still is.
    static void ProgressOverMainWindow()
    {
        ui::OpenWindow(Main, 20, 20, 400, 300, "Quizmora", MainFlags);
        ui::MakeList(Main, 2, 5, 5, 300, 200, "Name", 100);
        ui::MakeButton(Main, 9, 5, 250, 50, 20, "Delete");
        ui::SetActiveWindowForTest(Main);
        Settle();
        ui::OpenWindow(Progress, 0, 0, 300, 65, "Opening collect...", ui::WindowCentered, Main);
        ui::DisableWindow(Main);
        Settle();
    }
};

// Each case opens its windows and names the window active for the toolkit
// (-1: none of ours, a requester in front).
struct FrontCase {
    const char* name;
    std::function<void()> open;
    int active;
    int expected;
};

class WindowFrontCases : public WindowFront, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(WindowFrontCases, TheTopmostVisibleWindowIsInFront)
{
    const FrontCase& c = GetParam();
    c.open();
    Settle();
    ui::SetActiveWindowForTest(c.active);
    EXPECT_EQ(ui::FrontWindow(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
        Cases, WindowFrontCases,
        ::testing::Values(FrontCase{"NothingOpen", [] {}, -1, -1},
                          FrontCase{"MainWindowAlone",
                                    [] { ui::OpenWindow(Main, 0, 0, 400, 300, "Quizmora", MainFlags); }, Main, Main},
                          // The progress window was just shown; the main window is still active.
                          FrontCase{"ProgressWindowNotYetActive",
                                    [] {
                                        ui::OpenWindow(Main, 0, 0, 400, 300, "Quizmora", MainFlags);
                                        ui::OpenWindow(Progress, 0, 0, 300, 65, "Loading", ui::WindowCentered, Main);
                                    },
                                    Main, Progress},
                          // The progress window over the collect window over the main window.
                          FrontCase{"ProgressOverADialog",
                                    [] {
                                        ui::OpenWindow(Main, 0, 0, 400, 300, "Quizmora", MainFlags);
                                        ui::OpenWindow(22, 0, 0, 445, 551, "Collect", ui::WindowCentered, Main);
                                        ui::OpenWindow(Progress, 0, 0, 300, 65, "Opening collect...",
                                                       ui::WindowCentered, 22);
                                    },
                                    Main, Progress},
                          FrontCase{"PromptOverTheProgressWindow",
                                    [] {
                                        ui::OpenWindow(Main, 0, 0, 400, 300, "Quizmora", MainFlags);
                                        ui::OpenWindow(Progress, 0, 0, 300, 65, "Loading", ui::WindowCentered, Main);
                                        ui::OpenWindow(Prompt, 0, 0, 160, 70, "Enter password", ui::WindowCentered,
                                                       Progress);
                                    },
                                    Progress, Prompt},
                          // A requester in front: the window shown last, and what stands over it.
                          FrontCase{"NoActiveWindowOfOurs",
                                    [] {
                                        ui::OpenWindow(Main, 0, 0, 400, 300, "Quizmora", MainFlags);
                                        ui::OpenWindow(Progress, 0, 0, 300, 65, "Deleting", ui::WindowCentered, Main);
                                    },
                                    -1, Progress},
                          FrontCase{"HiddenWindowsDoNotCount",
                                    [] {
                                        ui::OpenWindow(Main, 0, 0, 400, 300, "Quizmora", MainFlags);
                                        ui::OpenWindow(21, 0, 0, 290, 400, "Settings",
                                                       ui::WindowCentered | ui::WindowHidden, Main);
                                        ui::OpenWindow(3, 0, 0, 300, 200, "Editor", MainFlags);
                                        ui::HideWindow(Main);
                                    },
                                    -1, 3},
                          FrontCase{"EditorWithTheMainWindowHidden",
                                    [] {
                                        ui::OpenWindow(Main, 0, 0, 400, 300, "Quizmora", MainFlags);
                                        ui::HideWindow(Main);
                                        ui::OpenWindow(3, 0, 0, 300, 200, "Editor", MainFlags);
                                    },
                                    3, 3}),
        [](const auto& info) { return std::string(info.param.name); });

// A message asked while the progress window has only just opened stands over
// the progress window and has the keys; when it closes, the keys go back.
TEST_F(WindowFront, MessageOverAProgressWindowThatIsNotYetActive)
{
    ProgressOverMainWindow();
    QWidget* owner = nullptr;
    bool tookTheKeys = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box";
            return;
        }
        owner = box->parentWidget();
        Settle();
        tookTheKeys = QApplication::activeWindow() == box;
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(ui::AskMessage("ERROR!", "Could not delete: 'Math'!", ui::MessageButtons::Ok), ui::MessageOk);
    EXPECT_EQ(owner, WindowWidget(Progress));
    EXPECT_TRUE(tookTheKeys);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), WindowWidget(Progress));

    // Through the scripted requesters that tests use, the owner is the same.
    ui::ScriptedRequesters scripted;
    scripted.AnswerMessage(ui::MessageOk);
    ui::SetRequesters(&scripted);
    ui::AskMessage("OBS!", "Access denied", ui::MessageButtons::Ok);
    ASSERT_EQ(scripted.Messages().size(), 1u);
    EXPECT_EQ(scripted.Messages()[0].owner, Progress);
}

// A prompt of the program's own (a numbered window) opened over the window in
// front: above the progress window, with the keys; closed, the keys go back to
// the progress window, and once that closes, to the main window.
TEST_F(WindowFront, PromptOverAProgressWindowTakesTheKeysAndGivesThemBack)
{
    ProgressOverMainWindow();
    ui::OpenWindow(Prompt, 0, 0, 160, 70, "Enter password - Geo", ui::WindowCentered, ui::FrontWindow());
    ui::MakeTextField(Prompt, 187, 5, 20, 150, 20, "", ui::FieldPassword);
    ui::SetFocus(187);
    Settle();
    EXPECT_EQ(ui::WindowOwner(Prompt), Progress);
    EXPECT_EQ(WindowWidget(Prompt)->windowHandle()->transientParent(), WindowWidget(Progress)->windowHandle());
    EXPECT_EQ(QApplication::activeWindow(), WindowWidget(Prompt));
    QTest::keyClicks(Widget(187), "pw");
    EXPECT_EQ(ui::GetText(187), "pw");

    ui::CloseWindow(Prompt);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), WindowWidget(Progress));
    ui::EnableWindow(Main);
    ui::CloseWindow(Progress);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), WindowWidget(Main));
}

// A window closed the moment after the window over it closed, before the
// window system has made it the active one (the settings window saved as its
// progress window goes), still gives the keys on to the window it stood over.
TEST_F(WindowFront, KeysPassOnThroughAWindowClosedBeforeItWasMadeActive)
{
    constexpr int Settings = 21;
    ui::OpenWindow(Main, 20, 20, 400, 300, "Quizmora", MainFlags);
    ui::OpenWindow(Settings, 0, 0, 290, 300, "Settings - Geo", ui::WindowCentered, Main);
    ui::DisableWindow(Main);
    ui::OpenWindow(Progress, 0, 0, 300, 65, "Saving - Geo", ui::WindowCentered, Settings);
    ui::DisableWindow(Settings);
    ui::SetActiveWindowForTest(-2);
    Settle();
    ASSERT_EQ(QApplication::activeWindow(), WindowWidget(Progress));
    ui::EnableWindow(Settings);
    ui::CloseWindow(Progress);
    // The window system has not answered yet.
    ui::EnableWindow(Main);
    ui::CloseWindow(Settings);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), WindowWidget(Main));
}

// Escape in a Yes/No question means No, as its close box does; in a
// Yes/No/Cancel question Cancel, in an OK box OK.
TEST_F(WindowFront, EscapeAndTheCloseBoxAnswerNoOrCancel)
{
    struct Case {
        ui::MessageButtons buttons;
        bool closeBox;  // else Escape
        int expected;
    };
    const Case cases[] = {
            {ui::MessageButtons::YesNo, false, ui::MessageNo},
            {ui::MessageButtons::YesNo, true, ui::MessageNo},
            {ui::MessageButtons::YesNoCancel, false, ui::MessageCancel},
            {ui::MessageButtons::YesNoCancel, true, ui::MessageCancel},
            {ui::MessageButtons::Ok, false, ui::MessageOk},
    };
    ui::OpenWindow(Main, 0, 0, 300, 200, "Quizmora", ui::WindowTitleBar);
    for (const Case& c : cases) {
        QTimer::singleShot(0, [&c] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                ADD_FAILURE() << "no message box";
                return;
            }
            if (c.closeBox) {
                box->close();
            } else {
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        EXPECT_EQ(ui::AskMessage("Would you like to open the document?", "Open?", c.buttons), c.expected)
                << static_cast<int>(c.buttons) << " " << c.closeBox;
    }
}

// --- The control a window gives the keys to when it comes back.

class WindowHome : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::OpenWindow(Main, 20, 20, 400, 300, "Quizmora", MainFlags);
        ui::MakeTextField(Main, 1, 5, 5, 100, 20, "");
        ui::MakeList(Main, 2, 5, 30, 300, 200, "Name", 100);
        ui::MakeButton(Main, 9, 5, 250, 50, 20, "Delete");
        ui::SetActiveWindowForTest(Main);
        Settle();
    }
};

TEST_F(WindowHome, KeysComeBackToTheHomeControlAfterADialogOrAHiddenSpell)
{
    ui::SetHomeControl(Main, 2);
    struct Case {
        const char* name;
        std::function<void()> away;  // the window is away and back again
    };
    const Case cases[] = {
            {"DialogOverIt",
             [] {
                 ui::OpenWindow(16, 0, 0, 200, 100, "Convert", ui::WindowCentered, Main);
                 ui::DisableWindow(Main);
                 Settle();
                 ui::EnableWindow(Main);
                 ui::CloseWindow(16);
             }},
            {"HiddenWhileAnEditorIsOpen",
             [] {
                 ui::HideWindow(Main);
                 ui::OpenWindow(3, 0, 0, 300, 200, "Editor", MainFlags);
                 Settle();
                 ui::CloseWindow(3);
                 ui::ShowWindow(Main);
             }},
    };
    for (const Case& c : cases) {
        ui::SetFocus(9);  // the Delete button was pressed last
        Settle();
        c.away();
        Settle();
        EXPECT_EQ(ui::FocusedControlIn(Main), 2) << c.name;
        EXPECT_EQ(QApplication::activeWindow(), WindowWidget(Main)) << c.name;
    }

    // A control the program chose meanwhile is where the keys go.
    ui::DisableWindow(Main);
    ui::SetFocus(1);
    ui::EnableWindow(Main);
    Settle();
    EXPECT_EQ(ui::FocusedControlIn(Main), 1);
}

// --- F10

TEST_F(WindowFront, F10OpensTheFirstMenuOfTheWindowInFront)
{
    ui::OpenWindow(Main, 20, 20, 400, 300, "Quizmora", MainFlags);
    ui::MakeMenuBar(1, Main);
    ui::AddMenuTitle(1, "File");
    ui::AddMenuEntry(1, 395, "New study");
    ui::AddMenuTitle(1, "Options");
    ui::AddMenuEntry(1, 396, "Change language");
    ui::MakeTextField(Main, 1, 5, 5, 100, 20, "");
    ui::SetActiveWindowForTest(Main);
    ui::SetFocus(1);
    Settle();
    Drain();

    QTest::keyClick(Widget(1), Qt::Key_F10);
    Settle();
    auto* bar = WindowWidget(Main)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "File");
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open, bar->activeAction()->menu());
    EXPECT_EQ(ui::GetText(1), "");  // the key went to no field
    // The arrow keys go on to the next menu, as in every menu bar.
    QTest::keyClick(open, Qt::Key_Right);
    Settle();
    ASSERT_NE(bar->activeAction(), nullptr);
    EXPECT_EQ(bar->activeAction()->text(), "Options");
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    Settle();

    // A window that binds F10 itself gets its event; one without a menu bar nothing.
    ui::AddShortcut(Main, ui::KeyF(10), 700);
    QTest::keyClick(Widget(1), Qt::Key_F10);
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    const auto sent = OfCode(Drain(), ui::MenuEvent);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].number, 700);

    ui::OpenWindow(17, 0, 0, 160, 70, "Rename study", ui::WindowCentered, Main);
    ui::MakeTextField(17, 183, 5, 20, 150, 20, "");
    ui::SetActiveWindowForTest(17);
    ui::SetFocus(183);
    Settle();
    QTest::keyClick(Widget(183), Qt::Key_F10);
    Settle();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// --- Staying on the screen

TEST(WindowArea, KeptInAreaMovesBackOnlyAsFarAsNeeded)
{
    struct Case {
        ui::ScreenRect frame;
        ui::ScreenRect area;
        ui::ScreenRect expected;
    };
    const ui::ScreenRect screen{0, 0, 1280, 1024};
    const ui::ScreenRect belowAPanel{0, 30, 1280, 994};
    const Case cases[] = {
            {{483, 492, 345, 128}, screen, {483, 492, 345, 128}},     // fits: stays
            {{483, 492, 595, 648}, screen, {483, 376, 595, 648}},     // past the bottom: up by as much
            {{900, 100, 595, 300}, screen, {685, 100, 595, 300}},     // past the right edge: left
            {{483, 492, 595, 1200}, screen, {483, 0, 595, 1200}},     // higher than the screen: its top on it
            {{-20, -5, 100, 100}, screen, {0, 0, 100, 100}},          // off the top left corner
            {{1200, 1000, 1500, 900}, screen, {0, 124, 1500, 900}},   // wider than the screen: its left on it
            {{100, 10, 300, 200}, belowAPanel, {100, 30, 300, 200}},  // not under the panel
            {{100, 900, 300, 200}, belowAPanel, {100, 824, 300, 200}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::KeptInArea(c.frame, c.area), c.expected) << c.frame.x << "," << c.frame.y;
}

class WindowGrowth : public WindowTest {
protected:
    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // The frame is on the area: whole when it fits, else from its top left corner.
    static void ExpectOnTheArea(const QRect& frame)
    {
        const QRect area = Area();
        EXPECT_GE(frame.left(), area.left());
        EXPECT_GE(frame.top(), area.top());
        if (frame.width() <= area.width()) {
            EXPECT_LE(frame.right(), area.right());
        }
        if (frame.height() <= area.height()) {
            EXPECT_LE(frame.bottom(), area.bottom());
        } else {
            EXPECT_EQ(frame.top(), area.top());
        }
    }
};

// The mixed editors open small and take the size of their pane at once: the
// window is centred for the size it has when the user first sees it.
TEST_F(WindowGrowth, WindowSizedBeforeItIsSeenIsCentredForItsNewSize)
{
    ShownPlaces places(12);
    ui::OpenWindow(12, 0, 0, 315, 79, "All types - Birds", ui::WindowTitleBar | ui::WindowCentered);
    ui::ResizeWindow(12, 565, 400);
    ui::WaitEvent(0);  // the program waits for the user
    Settle();
    const QRect frame = WindowWidget(12)->frameGeometry();
    EXPECT_EQ(WindowWidget(12)->size(), QSize(565, 400));
    EXPECT_LE(OffCentre(frame), 1);
    ExpectOnTheArea(frame);
}

// Once seen, a window that grows stays where it is as far as it can, and
// moves up and left only as far as it would leave the screen.
TEST_F(WindowGrowth, WindowThatGrowsAfterItWasSeenStaysOnTheScreen)
{
    struct Case {
        QPoint at;  // where the user left the frame
        QSize grown;
    };
    const QRect area = Area();
    const Case cases[] = {
            {area.topLeft() + QPoint(10, 10), {565, 300}},                // room enough: stays
            {area.bottomRight() - QPoint(330, 100), {565, 400}},          // near the bottom right corner
            {area.bottomRight() - QPoint(330, 100), {565, 617}},          // the "All types" editor's full size
            {area.topLeft() + QPoint(10, 10), {area.width() + 50, 100}},  // wider than the screen
    };
    for (const Case& c : cases) {
        ui::OpenWindow(12, 0, 0, 315, 79, "All types - Birds", ui::WindowTitleBar | ui::WindowCentered);
        ui::WaitEvent(0);
        Settle();
        ui::MoveWindow(12, c.at.x(), c.at.y());
        Settle();
        ui::ResizeWindow(12, c.grown.width(), c.grown.height());
        Settle();
        const QRect frame = WindowWidget(12)->frameGeometry();
        EXPECT_EQ(WindowWidget(12)->size(), c.grown);
        ExpectOnTheArea(frame);
        if (area.contains(QRect(c.at, frame.size()))) {
            EXPECT_EQ(frame.topLeft(), c.at);
        }
        ui::CloseWindow(12);
    }
}

}  // namespace
