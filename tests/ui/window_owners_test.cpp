// Windows and the window manager: an owned window stays above its owner, a
// click on a greyed owner goes to its dialog, close requests on windows
// without a close box, and windows larger than the screen.
#include "common/shown_places.h"
#include "window_fixture.h"

#include "ui/menus.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

namespace {

using ui::CloseRequest;
using ui::Event;

class WindowOwners : public WindowTest {};

struct OwnerCase {
    const char* name;
    unsigned flags;
    bool owned;
};

class WindowOwnerKinds : public WindowOwners, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(WindowOwnerKinds, OwnedWindowIsADialogOfItsOwnerForTheWindowSystem)
{
    const OwnerCase c = GetParam();
    ui::OpenWindow(0, 0, 0, 500, 300, "Quizmora", ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowSizable);
    ui::OpenWindow(17, 0, 0, 160, 70, "Window", c.flags, c.owned ? 0 : -1);
    Settle();
    QWidget* w = WindowWidget(17);
    ASSERT_NE(w->windowHandle(), nullptr);
    // Only a dialog-type window gets WM_TRANSIENT_FOR on X11.
    EXPECT_EQ(w->windowType(), c.owned ? Qt::Dialog : Qt::Window);
    EXPECT_EQ(w->windowHandle()->transientParent(), c.owned ? WindowWidget(0)->windowHandle() : nullptr);
    // The look asked for stays.
    EXPECT_EQ(bool(w->windowFlags() & Qt::FramelessWindowHint), bool(c.flags & ui::WindowBorderless));
    EXPECT_EQ(bool(w->windowFlags() & Qt::WindowCloseButtonHint), bool(c.flags & ui::WindowCloseBox));
    // Not a Qt child: disabling the owner leaves its dialog usable.
    ui::DisableWindow(0);
    EXPECT_TRUE(ui::WindowEnabled(17));
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowOwnerKinds,
                         ::testing::Values(OwnerCase{"CentredDialog", ui::WindowCentered, true},
                                           OwnerCase{"BorderlessAnswerStatus",
                                                     ui::WindowBorderless | ui::WindowCentered, true},
                                           OwnerCase{"ScoreWithItsBoxes",
                                                     ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowMinimizeBox |
                                                             ui::WindowMaximizeBox | ui::WindowSizable,
                                                     true},
                                           OwnerCase{"UnownedTask", ui::WindowCentered, false},
                                           OwnerCase{"UnownedBorderless", ui::WindowBorderless, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowOwners, ActivatingAGreyedOwnerActivatesTheDialogInFrontOfIt)
{
    ui::OpenWindow(0, 0, 0, 500, 300, "Quizmora", ui::WindowTitleBar | ui::WindowCloseBox);
    ui::OpenWindow(21, 0, 0, 290, 400, "Settings", ui::WindowCentered, 0);
    ui::OpenWindow(14, 0, 0, 400, 500, "Score", ui::WindowTitleBar | ui::WindowCloseBox, 21);
    ui::DisableWindow(0);
    ui::DisableWindow(21);
    ui::ActivateWindow(0);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), WindowWidget(14));

    // Once the dialogs are gone, the owner takes the keys itself.
    ui::CloseWindow(14);
    ui::CloseWindow(21);
    ui::EnableWindow(0);
    ui::ActivateWindow(0);
    Settle();
    EXPECT_EQ(QApplication::activeWindow(), WindowWidget(0));
}

TEST_F(WindowOwners, WindowLargerThanTheScreenKeepsItsTopLeftCornerOnIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ui::OpenWindow(0, 0, 0, 300, 200, "Quizmora", ui::WindowTitleBar);
    Settle();
    // The largest window: the screen's area less the frame our shown windows have.
    const QWidget* main = WindowWidget(0);
    const QSize frame = main->frameGeometry().size() - main->size();
    EXPECT_EQ(ui::LargestInnerWidth(), area.width() - frame.width());
    EXPECT_EQ(ui::LargestInnerHeight(), area.height() - frame.height());

    ShownPlaces places(25);
    ui::OpenWindow(25, 0, 0, area.width() + 400, area.height() + 300, "Image", ui::WindowCentered);
    Settle();
    EXPECT_EQ(WindowWidget(25)->frameGeometry().topLeft(), area.topLeft());
    ASSERT_FALSE(places.frames.empty());
    for (const QRect& seen : places.frames)
        EXPECT_EQ(seen.topLeft(), area.topLeft());  // there from its show on

    ui::OpenWindow(26, 0, 0, ui::LargestInnerWidth(), ui::LargestInnerHeight(), "Image", ui::WindowCentered);
    Settle();
    EXPECT_EQ(WindowWidget(26)->frameGeometry(), area);
}

// A centred window is placed before it is shown: from its show on it stays
// where it is, never moved there as a window already on the screen. (The
// offscreen platform tells a window's frame as soon as the window is made, so
// the centring is exact here.)
struct PlaceCase {
    const char* name;
    void (*open)();  // opens what comes before, then opens and shows window 17
};

constexpr unsigned MainFlags = ui::WindowTitleBar | ui::WindowCloseBox | ui::WindowSizable;

void OpenShownMainWindow()
{
    ui::OpenWindow(0, 20, 20, 500, 300, "Quizmora", MainFlags);
    QApplication::processEvents();
}

class WindowPlaces : public WindowOwners, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WindowPlaces, CentredWindowIsInPlaceWhenShown)
{
    ShownPlaces places(17);
    GetParam().open();
    Settle();
    ASSERT_TRUE(ui::WindowVisible(17));
    ASSERT_FALSE(places.frames.empty());
    const QWidget* w = WindowWidget(17);
    const QRect frame = w->frameGeometry();
    for (const QRect& seen : places.frames)
        EXPECT_EQ(seen, frame);
    EXPECT_LE(OffCentre(frame), 1);
    if (ui::WindowExists(0) && w->windowType() == Qt::Dialog) {
        EXPECT_EQ(w->windowHandle()->transientParent(), WindowWidget(0)->windowHandle());
    }
}

INSTANTIATE_TEST_SUITE_P(
        Cases, WindowPlaces,
        ::testing::Values(PlaceCase{"DialogOverItsOwner",
                                    [] {
                                        OpenShownMainWindow();
                                        ui::OpenWindow(17, 0, 0, 160, 70, "Rename study", ui::WindowCentered, 0);
                                    }},
                          // The main window at start: built hidden, its menu bar
                          // attached and its size set, then shown.
                          PlaceCase{"FirstWindowBuiltHidden",
                                    [] {
                                        ui::OpenWindow(17, 0, 0, 300, 200, "Quizmora",
                                                       MainFlags | ui::WindowCentered | ui::WindowHidden);
                                        ui::MakeMenuBar(1, 17);
                                        ui::AddMenuTitle(1, "File");
                                        ui::ResizeWindow(17, 609, 280);
                                        ui::ShowWindow(17);
                                    }},
                          // A study: the main window hides, the study window is
                          // built hidden and shown once its page is drawn.
                          PlaceCase{"ShownAfterTheMainWindowHid",
                                    [] {
                                        OpenShownMainWindow();
                                        ui::HideWindow(0);
                                        ui::OpenWindow(17, 0, 0, 500, 300, "Study",
                                                       MainFlags | ui::WindowCentered | ui::WindowHidden);
                                        ui::ResizeWindow(17, 520, 340);
                                        ui::ShowWindow(17);
                                    }},
                          PlaceCase{"DialogOpenedHidden",
                                    [] {
                                        OpenShownMainWindow();
                                        ui::OpenWindow(17, 0, 0, 290, 400, "Settings",
                                                       ui::WindowCentered | ui::WindowHidden, 0);
                                        ui::ShowWindow(17);
                                    }},
                          PlaceCase{"BorderlessOverItsOwner",
                                    [] {
                                        OpenShownMainWindow();
                                        ui::OpenWindow(17, 0, 0, 400, 200, "Answer status",
                                                       ui::WindowBorderless | ui::WindowCentered, 0);
                                    }}),
        [](const auto& info) { return std::string(info.param.name); });

// The frame the window system draws is still allowed for when our windows
// are hidden or closed: the next window gets the same frame.
TEST_F(WindowOwners, FrameOfAWindowGoneStillCounts)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ui::OpenWindow(0, 0, 0, 300, 200, "Quizmora", MainFlags);
    Settle();
    const QSize frame = WindowWidget(0)->frameGeometry().size() - WindowWidget(0)->size();
    ASSERT_FALSE(frame.isEmpty());
    ui::HideWindow(0);
    EXPECT_EQ(ui::LargestInnerWidth(), area.width() - frame.width());
    EXPECT_EQ(ui::LargestInnerHeight(), area.height() - frame.height());
    ui::CloseWindow(0);
    EXPECT_EQ(ui::LargestInnerWidth(), area.width() - frame.width());
    EXPECT_EQ(ui::LargestInnerHeight(), area.height() - frame.height());
}

// A close request from the window system, on window 17: Cancel (185) is
// bound to Escape, 186 is a disabled button, 300 a button of window 0.
struct RequestCase {
    const char* name;
    unsigned flags;
    CloseRequest how;
    int what;
    bool windowDisabled;
    Event expected;  // code NoEvent: nothing is sent
};

class WindowCloseRequests : public WindowOwners, public ::testing::WithParamInterface<RequestCase> {};

TEST_P(WindowCloseRequests, RequestDoesWhatTheWindowsWayOutDoesOrNothing)
{
    const RequestCase c = GetParam();
    ui::OpenWindow(0, 0, 0, 500, 300, "Quizmora", ui::WindowTitleBar);
    ui::MakeButton(0, 300, 5, 5, 50, 20, "Elsewhere");
    ui::OpenWindow(17, 0, 0, 160, 70, "Rename study", c.flags, 0);
    ui::MakeButton(17, 184, 54, 45, 50, 20, "Rename", ui::ButtonDefault);
    ui::MakeButton(17, 185, 105, 45, 50, 20, "Cancel");
    ui::MakeButton(17, 186, 5, 45, 45, 20, "Off");
    ui::DisableControl(186);
    ui::AddShortcut(17, ui::KeyEscape, 185);
    ui::SetCloseRequest(17, c.how, c.what);
    if (c.windowDisabled) ui::DisableWindow(17);
    Settle();
    Drain();

    WindowWidget(17)->close();  // the window manager's close box, Alt+F4
    Settle();
    const auto events = Drain();
    if (c.expected.code == ui::NoEvent) {
        for (const Event& e : events)
            EXPECT_TRUE(e.code == ui::OtherEvent || e.code == ui::WindowResizeEvent) << e.code << " " << e.number;
    } else {
        const auto sent = OfCode(events, c.expected.code);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].window, 17);
        EXPECT_EQ(sent[0].number, c.expected.number);
        EXPECT_EQ(sent[0].detail, c.expected.detail);
    }
    // Only the program closes a window.
    EXPECT_TRUE(ui::WindowVisible(17));
}

INSTANTIATE_TEST_SUITE_P(
        Cases, WindowCloseRequests,
        ::testing::Values(RequestCase{"EscapeKey", ui::WindowCentered, CloseRequest::Key, ui::KeyEscape, false,
                                      Event{ui::MenuEvent, 17, 185, ui::NoDetail}},
                          RequestCase{"UnboundKey", ui::WindowCentered, CloseRequest::Key, ui::KeyF1, false, Event{}},
                          RequestCase{"CancelButton", ui::WindowCentered, CloseRequest::Click, 185, false,
                                      Event{ui::ControlEvent, 17, 185, ui::ClickDetail}},
                          RequestCase{"DisabledButton", ui::WindowCentered, CloseRequest::Click, 186, false, Event{}},
                          RequestCase{"ButtonOfAnotherWindow", ui::WindowCentered, CloseRequest::Click, 300, false,
                                      Event{}},
                          RequestCase{"NoWayOut", ui::WindowCentered, CloseRequest::Ignore, -1, false, Event{}},
                          RequestCase{"GreyedBehindItsDialog", ui::WindowCentered, CloseRequest::Key, ui::KeyEscape,
                                      true, Event{}},
                          RequestCase{"OwnCloseBox", ui::WindowTitleBar | ui::WindowCloseBox, CloseRequest::Key,
                                      ui::KeyEscape, false, Event{ui::WindowCloseEvent, 17, -1, ui::NoDetail}}),
        [](const auto& info) { return std::string(info.param.name); });

}  // namespace
