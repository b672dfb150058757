// The desktop around the windows: drawing on a window, the mouse, focus that
// leaves with a freed control, centring, clipboard, documents, and the real
// message box with its Escape rules.
#include "window_fixture.h"

#include "common/fake_opener.h"
#include "ui/desktop.h"
#include "ui/drawing.h"
#include "ui/requesters.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

class WindowDesktop : public WindowTest {};

TEST_F(WindowDesktop, DrawingOnAWindowShowsUnderItsControls)
{
    ui::OpenWindow(30, 0, 0, 200, 100, "Answer status", ui::WindowBorderless);
    ui::SetWindowColor(30, 0xFFFFFF);
    ui::MakeLabel(30, 334, 150, 0, 50, 20, "label");
    ui::DrawBox(ui::WindowTarget(30), 0, 0, 200, 1, ui::Rgb(0, 0, 255));  // a blue top border
    Settle();
    const QImage shot = WindowWidget(30)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 0), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(10, 50), QColor(255, 255, 255));
    // A window that does not exist is left alone.
    ui::DrawBox(ui::WindowTarget(99), 0, 0, 10, 10, 0);
}

TEST_F(WindowDesktop, TrackedWindowWakesTheLoopWhenTheMouseMoves)
{
    ui::OpenWindow(29, 0, 0, 300, 300, "Overview", ui::WindowTitleBar);
    ui::MakePicture(29, 399, 5, 25, 290, 100, -1);
    Settle();
    Drain();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Widget(399), &move);
    EXPECT_TRUE(OfCode(Drain(), ui::OtherEvent).empty());  // not tracked: nothing

    ui::TrackMouse(29);
    QApplication::sendEvent(Widget(399), &move);
    QApplication::sendEvent(Widget(399), &move);
    const auto others = OfCode(Drain(), ui::OtherEvent);
    ASSERT_EQ(others.size(), 1u);  // one while it waits
    EXPECT_EQ(others[0].window, 29);
}

TEST_F(WindowDesktop, FreeingTheFocusedFieldLeavesTheFocusWithTheWindow)
{
    ui::OpenWindow(27, 0, 0, 400, 300, "Study", ui::WindowTitleBar);
    ui::MakeTextField(27, 297, 300, 5, 40, 20, "1", ui::FieldDigits);
    ui::MakeScrollArea(27, 312, 5, 98, 390, 197, 390, 1, 45);
    ui::OpenContainer(312);
    ui::MakeTextField(27, 313, 5, 5, 200, 20, "");
    ui::CloseContainer();
    ui::SetActiveWindowForTest(27);
    ui::SetFocus(313);
    Settle();
    Drain();
    ui::FreeControl(312);  // the next question replaces the area
    Settle();
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());  // in particular no focus for the go-to field
    EXPECT_EQ(ui::FocusedControl(), -1);
    ui::SetFocus(297);
    ui::HideControl(297);
    EXPECT_EQ(ui::FocusedControl(), -1);
}

TEST_F(WindowDesktop, CentredWindowSitsInTheMiddleOfTheScreen)
{
    ui::OpenWindow(2, 0, 0, 300, 200, "New study", ui::WindowCentered);
    Settle();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = WindowWidget(2)->frameGeometry();
    EXPECT_NEAR(frame.center().x(), screen.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), screen.center().y(), 1);
    EXPECT_EQ(ui::PrimaryScreenWidth(), QGuiApplication::primaryScreen()->geometry().width());
    EXPECT_GT(ui::PrimaryScreenHeight(), 0);

    ui::OpenWindow(26, 120, 140, 190, 152, "", ui::WindowBorderless);
    EXPECT_EQ(ui::WindowX(26), 120);
    EXPECT_EQ(ui::WindowY(26), 140);
    ui::MoveWindow(26, ui::Keep, 150);
    EXPECT_EQ(ui::WindowX(26), 120);
    EXPECT_EQ(ui::WindowY(26), 150);
}

TEST_F(WindowDesktop, ClipboardAndDocuments)
{
    ui::SetClipboardText("copied");
    EXPECT_EQ(ui::GetClipboardText(), "copied");
    ui::ClearClipboard();
    EXPECT_EQ(ui::GetClipboardText(), "");
    EXPECT_TRUE(ui::OpenDocument("/tmp/Preview.html"));  // recorded in tests, never launched
    EXPECT_EQ(ui::OpenedDocuments(), (std::vector<std::string>{"/tmp/Preview.html"}));
    EXPECT_FALSE(ui::OpenDocument(""));
}

// The opener gets the document's path, made absolute, as its one argument:
// no shell reads it, so quotes, semicolons and substitutions stay text.
TEST_F(WindowDesktop, TheOpenerGetsThePathAsItsOneArgument)
{
    TempFolder folder("opener");
    const std::string said = folder / "said";
    ui::SetDocumentOpenerForTest(WriteOpener(folder, "opener", "printf '%s|' \"$#\" \"$@\" > '" + said + "'"));
    const std::string path = folder / "a b; $(touch made) 'q' \"d\" `touch made`.html";
    ASSERT_TRUE(ui::OpenDocument(path));
    ASSERT_TRUE(WaitForOpeners());
    EXPECT_EQ(ReadAllText(said), "1|" + path + "|");
    EXPECT_FALSE(std::filesystem::exists(folder / "made"));

    const std::string here = std::filesystem::current_path().string();
    ASSERT_TRUE(ui::OpenDocument("Preview.html"));
    ASSERT_TRUE(WaitForOpeners());
    EXPECT_EQ(ReadAllText(said), "1|" + here + "/Preview.html|");
}

// How an opener ends decides whether the program hears of it: an error status
// or a kill is told with the document's path by a later wait, once; a missing
// opener is refused at once and told nothing later.
TEST_F(WindowDesktop, AnOpenerThatFailsIsToldByALaterWait)
{
    TempFolder folder("opener");
    struct Case {
        const char* opener;
        std::string body;  // empty: no such program
        bool started;
        bool told;
    };
    const Case cases[] = {
            {"missing", "", false, false},
            {"opened", "exit 0", true, false},
            {"no program for the document", "exit 3", true, true},
            {"the program would not start", "exit 4", true, true},
            {"killed", "kill -KILL $$", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        const std::string program = folder / c.opener;
        if (!c.body.empty()) WriteOpener(folder, c.opener, c.body);
        ui::SetDocumentOpenerForTest(program);
        std::vector<std::string> told;
        EXPECT_EQ(ui::OpenDocument("/tmp/Results.html", [&told](const std::string& path) { told.push_back(path); }),
                  c.started);
        EXPECT_TRUE(told.empty());  // never from inside the call
        ASSERT_TRUE(WaitForOpeners());
        EXPECT_EQ(told, c.told ? std::vector<std::string>{"/tmp/Results.html"} : std::vector<std::string>{});
    }
}

// The program goes on while an opener runs: the wait hands out the user's
// events, and the opener's failure comes in the wait that follows its end.
TEST_F(WindowDesktop, TheProgramGoesOnWhileAnOpenerRuns)
{
    TempFolder folder("opener");
    const std::string release = folder / "release";
    ui::SetDocumentOpenerForTest(
            WriteOpener(folder, "slow", "while [ ! -e '" + release + "' ]; do sleep 0.01; done\nexit 4"));
    int told = 0;
    ASSERT_TRUE(ui::OpenDocument("/tmp/Sheet.html", [&told](const std::string&) { ++told; }));
    ui::PostEvent({ui::ControlEvent, 0, 7, ui::ClickDetail});
    EXPECT_EQ(ui::WaitEvent(0), ui::ControlEvent);
    EXPECT_EQ(ui::WaitEvent(50), ui::NoEvent);
    EXPECT_EQ(ui::DocumentOpenersRunning(), 1u);
    EXPECT_EQ(told, 0);

    WriteFileText(release, "");
    ASSERT_TRUE(WaitForOpeners());
    EXPECT_EQ(told, 1);
    ui::WaitEvent(0);
    EXPECT_EQ(told, 1);
}

// Acts on the message box as soon as it is up, while AskMessage waits in it.
void OnMessageBox(std::function<void(QMessageBox*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            ADD_FAILURE() << "no message box";
            return;
        }
        act(box);
    });
}

TEST_F(WindowDesktop, RealYesNoBoxShowsPlainTextAndEscapeMeansNo)
{
    ui::OpenWindow(0, 0, 0, 300, 200, "Quizmora", ui::WindowTitleBar);
    Qt::TextFormat format = Qt::RichText;
    OnMessageBox([&format](QMessageBox* box) {
        format = box->textFormat();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(ui::AskMessage("Delete?", "<b>Birds</b>", ui::MessageButtons::YesNo), ui::MessageNo);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST_F(WindowDesktop, RealBoxEscapeMeansCancelOrOk)
{
    OnMessageBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(ui::AskMessage("Cancel study?", "Sure?", ui::MessageButtons::YesNoCancel), ui::MessageCancel);
    OnMessageBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
    EXPECT_EQ(ui::AskMessage("Cancel study?", "Sure?", ui::MessageButtons::YesNoCancel), ui::MessageYes);
    OnMessageBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_EQ(ui::AskMessage("OBS!", "Access denied", ui::MessageButtons::Ok), ui::MessageOk);
}

TEST_F(WindowDesktop, RealFontRequesterGivesBackThePresetWhenAccepted)
{
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) QTest::keyClick(dialog, Qt::Key_Return);
    });
    ui::FontChoice font{"Times New Roman", 16, ui::FontItalic | ui::FontStrikeOut, 255};
    ASSERT_TRUE(ui::FontRequester(font));
    EXPECT_EQ(font.size, 16);
    EXPECT_EQ(font.style, ui::FontItalic | ui::FontStrikeOut);
    EXPECT_EQ(font.colour, 255);
    EXPECT_EQ(font.face, "Times New Roman");  // not the face drawn in its place

    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    ui::FontChoice kept{"Arial", 9, 0, 0};
    EXPECT_FALSE(ui::FontRequester(kept));
    EXPECT_EQ(kept.size, 9);
}

}  // namespace

namespace {

class WindowDialogFocus : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::OpenWindow(21, 0, 0, 300, 200, "Settings", ui::WindowTitleBar);
        ui::MakeTextField(21, 218, 14, 113, 65, 20, "", ui::FieldReadOnly);  // first in tab order
        ui::MakeButton(21, 197, 14, 150, 50, 20, "Edit");
        ui::SetActiveWindowForTest(21);
        Settle();
    }

    // A dialog over window 21 in the program's way: disable the owner, and
    // enable it again before the dialog closes.
    void RunDialog()
    {
        ui::OpenWindow(20, 0, 0, 200, 100, "Password", ui::WindowCentered, 21);
        ui::DisableWindow(21);
        ui::SetActiveWindowForTest(20);
        Settle();
        ui::EnableWindow(21);
        ui::CloseWindow(20);
        ui::SetActiveWindowForTest(21);
        Settle();
    }
};

TEST_F(WindowDialogFocus, FocusComesBackToTheControlThatHadIt)
{
    ui::SetFocus(197);
    Settle();
    Drain();
    RunDialog();
    EXPECT_EQ(ui::FocusedControl(), 197);
    for (const auto& e : OfCode(Drain(), ui::ControlEvent))
        EXPECT_NE(e.number, 218) << "detail " << e.detail;
}

TEST_F(WindowDialogFocus, NoControlIsGivenTheFocusThatHadNone)
{
    Drain();
    RunDialog();
    EXPECT_EQ(ui::FocusedControl(), -1);
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());
}

TEST_F(WindowDialogFocus, FieldLosesTheFocusWhileTheDialogIsOpenAndGetsItBack)
{
    ui::SetFocus(218);
    Settle();
    Drain();
    RunDialog();
    std::vector<int> details;
    for (const auto& e : OfCode(Drain(), ui::ControlEvent)) {
        EXPECT_EQ(e.number, 218);
        details.push_back(e.detail);
    }
    EXPECT_EQ(details, (std::vector<int>{ui::FocusLostDetail, ui::FocusDetail}));
    EXPECT_EQ(ui::FocusedControl(), 218);
}

// The program may move the focus while its window is disabled (a command that
// ends with the list focused while the progress window is still up): enabling
// the window then gives the focus to that control, not to the earlier one.
TEST_F(WindowDialogFocus, FocusSetWhileDisabledIsWhereItComesBack)
{
    ui::SetFocus(218);
    Settle();
    ui::DisableWindow(21);
    ui::SetFocus(197);
    ui::EnableWindow(21);
    Settle();
    EXPECT_EQ(ui::FocusedControl(), 197);
}

TEST_F(WindowDialogFocus, HiddenWindowKeepsItsFocusForWhenItShowsAgain)
{
    ui::SetFocus(197);
    Settle();
    ui::HideWindow(21);  // as while an editor is open
    ui::OpenWindow(3, 0, 0, 300, 200, "Editor", ui::WindowTitleBar | ui::WindowCloseBox);
    ui::SetActiveWindowForTest(3);
    Settle();
    ui::CloseWindow(3);
    ui::ShowWindow(21);
    ui::SetActiveWindowForTest(21);
    Settle();
    EXPECT_EQ(ui::FocusedControl(), 197);
}

}  // namespace
