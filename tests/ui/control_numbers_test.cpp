// A control number held by one open window cannot be taken by another: making
// it there is refused and the holder keeps its control. Within one window a
// number made again replaces the old control.
#include "window_fixture.h"

#include "ui/entry_lists.h"

#include <functional>

namespace {

using Maker = std::function<int(int window, int number)>;

// Pairs a label for SCOPED_TRACE with a maker. The maker returns what the Make call returns: the
// number made, or 0 when the number is refused.
struct KindCase {
    const char* name;
    Maker make;
};

// One maker for each kind of control, all placed at the origin and built once. Both tests loop
// over this list, so a kind added here is checked by both.
const std::vector<KindCase>& Kinds()
{
    static const std::vector<KindCase> kinds = {
            {"label", [](int w, int n) { return ui::MakeLabel(w, n, 0, 0, 100, 100, "row"); }},
            {"separator", [](int w, int n) { return ui::MakeSeparator(w, n, 0, 0, 100, 1); }},
            {"frame", [](int w, int n) { return ui::MakeFrame(w, n, 0, 0, 100, 100, "Fonts"); }},
            {"text field", [](int w, int n) { return ui::MakeTextField(w, n, 0, 0, 100, 20, "answer"); }},
            {"editor", [](int w, int n) { return ui::MakeEditor(w, n, 0, 0, 100, 100); }},
            {"button", [](int w, int n) { return ui::MakeButton(w, n, 0, 0, 50, 20, "Next"); }},
            {"picture button", [](int w, int n) { return ui::MakePictureButton(w, n, 0, 0, 30, 20, -1); }},
            {"picture", [](int w, int n) { return ui::MakePicture(w, n, 0, 0, 100, 100, -1); }},
            {"check box", [](int w, int n) { return ui::MakeCheckBox(w, n, 0, 0, 13, 13, ""); }},
            {"option", [](int w, int n) { return ui::MakeOption(w, n, 0, 0, 100, 20, "True"); }},
            {"combo", [](int w, int n) { return ui::MakeCombo(w, n, 0, 0, 50, 20); }},
            {"shared combo", [](int w, int n) { return ui::MakeSharedCombo(w, n, 0, 0, 50, 20, 1); }},
            {"list", [](int w, int n) { return ui::MakeList(w, n, 0, 0, 100, 100, "Choices", 90); }},
            {"container", [](int w, int n) { return ui::MakeContainer(w, n, 0, 0, 100, 100); }},
            {"scroll area", [](int w, int n) { return ui::MakeScrollArea(w, n, 0, 0, 100, 100, 100, 100, 45); }},
            {"progress bar", [](int w, int n) { return ui::MakeProgressBar(w, n, 0, 0, 100, 10, 0, 10); }},
            {"panel", [](int w, int n) { return ui::MakePanel(w, n, 0, 0, 100, 100); }},
            {"spin", [](int w, int n) { return ui::MakeSpin(w, n, 0, 0, 50, 20, 0, 59); }},
            {"calendar", [](int w, int n) { return ui::MakeCalendar(w, n, 0, 0, 190, 152, 0); }},
    };
    return kinds;
}

// Entry list 1 exists before any control is made because the shared combo maker passes 1. Windows
// 27 and 29 are both open, so a number can be held by one while the other asks for it.
class ControlNumbers : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::MakeEntryList(1, {"A.", "B."});
        ui::OpenWindow(27, 0, 0, 500, 300, "Study - Demo", ui::WindowTitleBar | ui::WindowSizable);
        ui::OpenWindow(29, 0, 0, 400, 550, "Overview of answers", ui::WindowTitleBar | ui::WindowSizable);
    }
};

#ifdef NDEBUG
// In release builds the refusal returns 0. Each kind is checked against the same field: its
// window, its widget, its text and the absence of a child named "w29-c399" in window 29 must all
// be unchanged.
TEST_F(ControlNumbers, AnotherOpenWindowsNumberIsRefusedForEveryKind)
{
    // The study window's answer field holds 399 while the overview is open.
    ASSERT_EQ(ui::MakeTextField(27, 399, 5, 98, 290, 20, "my answer"), 399);
    QWidget* field = Widget(399);
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(kind.make(29, 399), 0);
        EXPECT_EQ(ui::ControlWindow(399), 27);
        EXPECT_EQ(Widget(399), field);
        EXPECT_EQ(ui::GetText(399), "my answer");
        EXPECT_EQ(WindowWidget(29)->findChild<QWidget*>("w29-c399"), nullptr);
    }
}
#else
// In debug builds the same attempt ends the process with a message containing "another open
// window", so a single kind is enough to show it.
TEST_F(ControlNumbers, AnotherOpenWindowsNumberStopsDebugBuilds)
{
    ASSERT_EQ(ui::MakeTextField(27, 399, 5, 98, 290, 20, "my answer"), 399);
    EXPECT_DEATH(ui::MakePicture(29, 399, 0, 0, 390, 100, -1), "another open window");
}
#endif

// Every round first puts a label at 315, so each kind replaces a label. The widget must be a new
// one, and exactly one child of that name must remain in the window.
TEST_F(ControlNumbers, WithinOneWindowANumberMadeAgainReplacesTheControl)
{
    for (const KindCase& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ASSERT_EQ(ui::MakeLabel(27, 315, 0, 0, 100, 15, "old question"), 315);
        QWidget* old = Widget(315);
        EXPECT_EQ(kind.make(27, 315), 315);
        EXPECT_NE(Widget(315), old);
        EXPECT_EQ(ui::ControlWindow(315), 27);
        EXPECT_EQ(WindowWidget(27)->findChildren<QWidget*>("w27-c315").size(), 1);
    }
}

TEST_F(ControlNumbers, NumbersInsideContainersCountAndAreFreedWithTheirWindow)
{
    // The field is made inside scroll area 312, to show that a number inside a container is still
    // held by the window.
    ui::MakeScrollArea(27, 312, 5, 98, 490, 197, 490, 300, 45);
    ui::OpenContainer(312);
    ui::MakeTextField(27, 399, 0, 0, 100, 20, "inside the pane");
    ui::CloseContainer();
#ifdef NDEBUG
    EXPECT_EQ(ui::MakePicture(29, 399, 0, 0, 390, 100, -1), 0);
    EXPECT_EQ(ui::ControlWindow(399), 27);
#endif
    // A hidden window is still open and keeps its numbers; a closed one gives them up.
    ui::HideWindow(27);
    EXPECT_EQ(ui::ControlWindow(399), 27);
    ui::CloseWindow(27);
    // Once window 27 has closed, number 399 is free for window 29.
    EXPECT_EQ(ui::MakePicture(29, 399, 0, 0, 390, 100, -1), 399);
    EXPECT_EQ(ui::ControlWindow(399), 29);

    // Numbers handed out for captions never meet another window's.
    const int a = ui::MakeLabel(29, ui::AnyNumber, 5, 5, 290, 15, "Here is an overview of the questions:");
    ui::OpenWindow(30, 0, 0, 400, 200, "Answer status", ui::WindowBorderless);
    const int b = ui::MakeLabel(30, ui::AnyNumber, 5, 5, 100, 15, "caption");
    EXPECT_NE(a, b);
    // Both automatic numbers lie at or above FirstAutomaticNumber, and each belongs to the window
    // it was made in.
    EXPECT_GE(a, ui::FirstAutomaticNumber);
    EXPECT_GE(b, ui::FirstAutomaticNumber);
    EXPECT_EQ(ui::ControlWindow(a), 29);
    EXPECT_EQ(ui::ControlWindow(b), 30);
}

}  // namespace
