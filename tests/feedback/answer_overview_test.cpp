// The overview of answers driven headless: events are scripted before the
// window's loop reads them; the mouse is placed with the toolkit's cursor.
#include "feedback/answer_overview.h"

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWindow>

#include "feedback/overview_layout.h"
#include "feedback_fixture.h"
#include "quiz/quiz_fixtures.h"
#include "ui/colour.h"
#include "ui/scrolling.h"

namespace {

using app::OverviewWindow;
using app::StudyWindow;
using namespace quiz_test;

// The colours ExpectHighlighted reads from a highlighted row's picture: Border at its top-left
// corner and Fill at (2, 97), just inside the bottom of a 100-pixel row.
const QColor Border(26, 84, 225);
const QColor Fill(186, 211, 234);

// A "Question - Answer" study of n questions, the even ones answered.
TextTable AnswersStudy(int n)
{
    // Only even k get a given answer. With n = 6, questions 1, 3 and 5 stay unanswered, and the
    // single-column tests depend on that split.
    TextTable table = SingleStudy(StudyType::QuestionAnswer, n);
    for (int k = 1; k <= n; ++k) {
        SetItem(table, 2, k, ItemRow::firstText, "Question number " + std::to_string(k) + "?");
        if (k % 2 == 0) SetItem(table, 2, k, ItemRow::givenAnswer, "answer " + std::to_string(k));
    }
    return table;
}

quiz::QuestionOrder NaturalOrder(int n)
{
    // Index 0 is left as constructed and entries 1..n map position p to question p. For n = 3 the
    // entries 1 to 3 hold 1, 2, 3.
    quiz::QuestionOrder order(static_cast<size_t>(n) + 1);
    for (int p = 1; p <= n; ++p)
        order[static_cast<size_t>(p)] = p;
    return order;
}

class AnswerOverviewTest : public FeedbackWindowTest {
protected:
    void SetUp() override
    {
        FeedbackWindowTest::SetUp();
        // Both the table and the run are rebuilt for every test, so nothing one test changes
        // reaches the next.
        table_ = AnswersStudy(6);
        run_ = std::make_unique<quiz::RunPositions>(table_, NaturalOrder(6));
    }

    // No owner is set, so the overview opens without an owning window. Only the ownership test
    // passes one, and it builds its own request.
    feedback::OverviewRequest Request(bool singleColumn) const { return {.run = *run_, .singleColumn = singleColumn}; }

    // The default n of 6 matches SetUp's study. The large-study test passes 5000, because the
    // control number depends on the row count too.
    static int Row(int i, int n = 6) { return feedback::OverviewRowImage(i, n); }

    // Puts the mouse at (x, y) of the window and lets the loop see it.
    static void MouseAt(feedback::AnswerOverviewSession& session, int x, int y)
    {
        // The cursor is moved in global coordinates. The scripted OtherEvent gives the session's
        // next Pass an event to read, and the highlight is worked out from where the cursor now
        // stands.
        QCursor::setPos(WindowWidget(OverviewWindow)->mapToGlobal(QPoint(x, y)));
        ui::ScriptEvents({{ui::OtherEvent, OverviewWindow, -1}});
        // ASSERT_TRUE inside a helper only returns from the helper. Callers that must stop on
        // failure have to check again.
        ASSERT_TRUE(session.Pass());
    }

    static void ExpectHighlighted(int row)
    {
        // The row number is streamed into each expectation so a failing loop names the row.
        EXPECT_EQ(PicturePixel(Row(row), 0, 0), Border) << row;
        EXPECT_EQ(PicturePixel(Row(row), 2, 97), Fill) << row;
    }

    // Plain: odd rows shaded grey, even rows transparent.
    static void ExpectPlain(int row)
    {
        // Only the corner pixel is sampled; odd and even rows differ there in alpha alone.
        const QColor corner = PicturePixel(Row(row), 0, 0);
        if (row % 2 == 1) {
            // The control keeps the picture premultiplied: at alpha 75 a channel is only good to 255 / 75 steps.
            EXPECT_EQ(corner.alpha(), 75) << row;
            EXPECT_NEAR(corner.red(), 175, 4) << row;
            EXPECT_NEAR(corner.blue(), 175, 4) << row;
        } else {
            EXPECT_EQ(corner.alpha(), 0) << row;
        }
    }

    TextTable table_;
    std::unique_ptr<quiz::RunPositions> run_;
};

TEST_F(AnswerOverviewTest, OpensWithEveryRowPlainAndTheListAsTallAsTheRows)
{
    feedback::AnswerOverviewSession session(Request(false));
    // InnerHeight 600 is 6 rows of 100 pixels. The Continue button sits 75 pixels in from the
    // window's right edge.
    EXPECT_EQ(ui::GetWindowTitle(OverviewWindow), "Overview of answers");
    EXPECT_EQ(ui::GetAttribute(feedback::OverviewArea, ui::Attribute::InnerHeight), 600);
    EXPECT_EQ(ui::GetText(feedback::OverviewContinueButton), "Continue");
    EXPECT_EQ(ui::ControlX(feedback::OverviewContinueButton), ui::WindowWidth(OverviewWindow) - 75);
    // Focus starts on the list area and no row is highlighted, shown by HighlightedRow() being 0.
    EXPECT_EQ(ui::FocusedControlIn(OverviewWindow), feedback::OverviewArea);
    EXPECT_EQ(session.HighlightedRow(), 0);
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(ui::ControlExists(Row(i))) << i;
        // Rows are stacked 100 pixels apart from the top of the list, so row 3 starts at y = 200.
        EXPECT_EQ(ui::ControlY(Row(i)), (i - 1) * 100);
        // The rows are taller than the area: laid out beside its scroll bar.
        EXPECT_EQ(ui::ControlWidth(Row(i)), ui::WindowWidth(OverviewWindow) - 10 - ui::ScrollBarWidth());
        ExpectPlain(i);
    }
    ui::ScriptEvents({Key(OverviewWindow, feedback::OverviewContinueButton)});  // Escape
    // std::nullopt from Run means the window was left without choosing a question to go back to.
    EXPECT_EQ(session.Run(), std::nullopt);
    EXPECT_FALSE(ui::WindowExists(OverviewWindow));
    // After closing, the session must leave neither font 7 nor font 8 in place.
    EXPECT_FALSE(ui::IsFont(7));
    EXPECT_FALSE(ui::IsFont(8));
}

TEST_F(AnswerOverviewTest, ReturnContinuesAndTheWindowManagersCloseBoxDoesNothing)
{
    feedback::AnswerOverviewSession session(Request(true));
    // The only ways out are Continue, Escape and a row: the close box that
    // the window manager draws all the same sends nothing.
    WindowWidget(OverviewWindow)->close();
    // WaitEvent(0) drains what is already queued without waiting. Every event found must be
    // OtherEvent or WindowResizeEvent, so the close request produced no event of its own.
    while (ui::WaitEvent(0) != ui::NoEvent)
        EXPECT_TRUE(ui::CurrentEvent().code == ui::OtherEvent || ui::CurrentEvent().code == ui::WindowResizeEvent)
                << ui::CurrentEvent().code;
    EXPECT_TRUE(ui::WindowVisible(OverviewWindow));

    ui::SetActiveWindowForTest(OverviewWindow);
    // Return goes to the list area, which has the focus, and leaves the same way Continue does.
    QTest::keyClick(Widget(feedback::OverviewArea), Qt::Key_Return);  // the focus is on the rows
    EXPECT_EQ(session.Run(), std::nullopt);
    EXPECT_FALSE(ui::WindowExists(OverviewWindow));
}

TEST_F(AnswerOverviewTest, SingleColumnModeGoesBackOnlyToAnUnansweredQuestion)
{
    // Row 2 is answered, so in single-column mode its click is consumed and ignored. The double
    // click on unanswered row 3 ends the session with 3.
    ui::ScriptEvents({Click(OverviewWindow, Row(2)), Click(OverviewWindow, Row(3), ui::DoubleClickDetail)});
    EXPECT_EQ(feedback::ShowAnswerOverview(Request(true)), 3);
    // Zero events left shows both scripted clicks were read, not just the one that ended the
    // session.
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);

    // Row 4 is answered, so its click does nothing and the Continue key leaves with no question.
    ui::ScriptEvents({Click(OverviewWindow, Row(4)), Key(OverviewWindow, feedback::OverviewContinueButton)});
    EXPECT_EQ(feedback::ShowAnswerOverview(Request(true)), std::nullopt);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
}

TEST_F(AnswerOverviewTest, TwoColumnModeGoesBackToAnyQuestion)
{
    // The click on control 330 is read without ending the session. Row 4 is answered, yet in
    // two-column mode its click still returns 4.
    ui::ScriptEvents({Click(OverviewWindow, 330), Click(OverviewWindow, Row(4))});
    EXPECT_EQ(feedback::ShowAnswerOverview(Request(false)), 4);
    ui::ScriptEvents({Click(OverviewWindow, feedback::OverviewContinueButton)});
    EXPECT_EQ(feedback::ShowAnswerOverview(Request(false)), std::nullopt);
}

TEST_F(AnswerOverviewTest, SingleColumnRowsShowOnlyWhatIsLeftToAnswer)
{
    feedback::AnswerOverviewSession session(Request(true));
    // Row 2 (answered) holds its number and mark alone; row 1 its question too.
    const auto darkIn = [](int row, int fromX) {
        const QImage image = static_cast<QLabel*>(Widget(Row(row)))->pixmap().toImage();
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < image.width(); ++x)
                dark += image.pixelColor(x, y).alpha() == 255 && image.pixelColor(x, y).lightness() < 80;
        return dark;
    };
    // From x = 70 on, answered row 2 has no dark pixels, while unanswered row 1 still draws its
    // question text there.
    EXPECT_EQ(darkIn(2, 70), 0);
    EXPECT_GT(darkIn(1, 70), 50);
    EXPECT_GT(darkIn(2, 0), 10);  // "2."
    ui::ScriptEvents({Key(OverviewWindow, feedback::OverviewContinueButton)});
    // The result is not checked; the call only closes the window so the session ends cleanly.
    session.Run();
}

TEST_F(AnswerOverviewTest, TheRowUnderTheMouseIsHighlighted)
{
    feedback::AnswerOverviewSession session(Request(false));
    Quiet();
    // Each y adds 25 to the list coordinate. 150 lies in row 2's band of 100 to 199, and 250 in
    // row 3's band of 200 to 299.
    MouseAt(session, 200, 25 + 150);  // row 2
    EXPECT_EQ(session.HighlightedRow(), 2);
    ExpectHighlighted(2);
    ExpectPlain(3);

    MouseAt(session, 200, 25 + 250);  // row 3
    EXPECT_EQ(session.HighlightedRow(), 3);
    ExpectPlain(2);
    ExpectHighlighted(3);

    // At x = 2 the point is left of the list, so no row is highlighted even though y is inside row
    // 3's band.
    MouseAt(session, 2, 25 + 250);  // left of the list
    EXPECT_EQ(session.HighlightedRow(), 0);
    ExpectPlain(3);

    // Row 3 is highlighted again first, so the next step proves that leaving the window is what
    // clears it.
    MouseAt(session, 200, 25 + 250);
    MouseAt(session, 200, -40);  // out of the window
    EXPECT_EQ(session.HighlightedRow(), 0);
    ExpectPlain(3);
}

TEST_F(AnswerOverviewTest, AResizeDrawsEveryRowPlainAtTheNewWidth)
{
    feedback::AnswerOverviewSession session(Request(false));
    Quiet();
    MouseAt(session, 200, 25 + 150);
    ExpectHighlighted(2);

    // After the resize to 500 × 600, the list is 10 pixels narrower than the window. It is 61
    // pixels shorter, with the separator 31 pixels above the bottom and Continue again 75 pixels
    // in from the right.
    ui::ResizeWindow(OverviewWindow, 500, 600);
    ASSERT_TRUE(session.Pass());  // the resize event
    EXPECT_EQ(ui::ControlWidth(feedback::OverviewArea), 490);
    EXPECT_EQ(ui::ControlHeight(feedback::OverviewArea), 600 - 61);
    EXPECT_EQ(ui::ControlY(feedback::OverviewSeparatorLine), 600 - 31);
    EXPECT_EQ(ui::ControlX(feedback::OverviewContinueButton), 500 - 75);
    const int bar = ui::ScrollBarWidth();
    // The rows are still taller than the list, so both the row control and its repainted picture
    // are narrower than the list by the scroll bar's width.
    EXPECT_EQ(ui::ControlWidth(Row(2)), 490 - bar);
    EXPECT_EQ(static_cast<QLabel*>(Widget(Row(2)))->pixmap().width(), 490 - bar);
    // A visible canvas exactly as wide as the rows means no horizontal scroll bar appeared.
    EXPECT_EQ(ui::VisibleCanvasRect(feedback::OverviewArea).width, 490 - bar);  // no horizontal bar
    ExpectPlain(2);
    EXPECT_EQ(session.HighlightedRow(), 2);  // kept until the mouse moves to another row
    ui::ScriptEvents({Key(OverviewWindow, feedback::OverviewContinueButton)});
    session.Run();
}

TEST_F(AnswerOverviewTest, OpensAfreshAfterGoingBack)
{
    {
        feedback::AnswerOverviewSession session(Request(false));
        Quiet();
        MouseAt(session, 200, 25 + 150);
        ui::ScriptEvents({Click(OverviewWindow, Row(2))});
        EXPECT_EQ(session.Run(), 2);
    }
    feedback::AnswerOverviewSession again(Request(false));
    EXPECT_EQ(again.HighlightedRow(), 0);
    ExpectPlain(2);
    ui::ScriptEvents({Key(OverviewWindow, feedback::OverviewContinueButton)});
    again.Run();
}

TEST_F(AnswerOverviewTest, TheStudyWindowBehindKeepsItsFieldsAndTakesInputAfterwards)
{
    ASSERT_TRUE(ui::OpenWindow(StudyWindow, 0, 0, 640, 480, "Study", ui::WindowTitleBar));
    // The study window gets two answer fields, one holding text to check it survives and one left
    // empty for typing afterwards.
    const int first = app::ItemAnswerFieldNumbers.Number(1, 2);
    const int second = app::ItemAnswerFieldNumbers.Number(2, 2);
    ui::MakeTextField(StudyWindow, first, 10, 10, 100, 20, "cat");
    ui::MakeTextField(StudyWindow, second, 10, 40, 100, 20, "");

    // The click on the field, the click addressed to Row(1) in the study window and the study
    // window's close event are all read without effect. Only the click on row 1 of the overview
    // returns 1.
    ui::ScriptEvents({Click(StudyWindow, first),
                      Click(StudyWindow, Row(1)),
                      {ui::WindowCloseEvent, StudyWindow, -1},
                      Click(OverviewWindow, Row(1))});
    EXPECT_EQ(feedback::ShowAnswerOverview(Request(false)), 1);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(ui::ControlWindow(first), StudyWindow);
    EXPECT_EQ(ui::GetText(first), "cat");
    // The study window is enabled again once ShowAnswerStatus has returned, and typing into its
    // empty field then works.
    EXPECT_TRUE(ui::WindowEnabled(StudyWindow));

    ui::SetActiveWindowForTest(StudyWindow);
    QTest::keyClicks(Widget(second), "mat");
    EXPECT_EQ(ui::GetText(second), "mat");
}

// Over the study window the overview is the study window's dialog: the study
// window is greyed and takes no keys until the overview has closed, so
// nothing typed there can change an answer the run does not score.
TEST_F(AnswerOverviewTest, OwnedByTheStudyWindowWhichTakesNoInputMeanwhile)
{
    ASSERT_TRUE(ui::OpenWindow(StudyWindow, 0, 0, 640, 480, "Study", ui::WindowTitleBar));
    const int field = app::ItemAnswerFieldNumbers.Number(1, 2);
    ui::MakeTextField(StudyWindow, field, 10, 10, 100, 20, "cat");
    ui::SetFocus(field);
    {
        // With an owner, the overview becomes the study window's transient child.
        feedback::AnswerOverviewSession session({.run = *run_, .singleColumn = false, .owner = StudyWindow});
        // Pending window-system events are processed so the owner's disabling and the overview's
        // activation have taken effect before they are checked.
        QApplication::processEvents();
        EXPECT_EQ(ui::WindowOwner(OverviewWindow), StudyWindow);
        EXPECT_EQ(WindowWidget(OverviewWindow)->windowHandle()->transientParent(),
                  WindowWidget(StudyWindow)->windowHandle());
        EXPECT_FALSE(ui::WindowEnabled(StudyWindow));
        EXPECT_EQ(QApplication::activeWindow(), WindowWidget(OverviewWindow));
        // The key goes to a disabled window, so the field keeps "cat".
        QTest::keyClicks(Widget(field), "s");
        EXPECT_EQ(ui::GetText(field), "cat");
        ui::ScriptEvents({Key(OverviewWindow, feedback::OverviewContinueButton)});
        EXPECT_EQ(session.Run(), std::nullopt);
    }
    // Leaving the scope closes the overview. The study window is enabled again and the focus is
    // back on the field that had it.
    EXPECT_TRUE(ui::WindowEnabled(StudyWindow));
    EXPECT_EQ(ui::FocusedControlIn(StudyWindow), field);
}

TEST_F(AnswerOverviewTest, OnlyTheRowsInViewHavePictures)
{
    const TextTable big = AnswersStudy(5000);
    const quiz::RunPositions run(big, NaturalOrder(5000));
    feedback::AnswerOverviewSession session({.run = run, .singleColumn = false});
    // 5000 rows of 100 pixels make an inner height of 500000, but at most 6 row pictures exist at
    // once. Row 7 has no control at all.
    EXPECT_EQ(ui::GetAttribute(feedback::OverviewArea, ui::Attribute::InnerHeight), 500000);
    EXPECT_LE(session.RowsWithPictures(), 6);
    EXPECT_TRUE(ui::ControlExists(Row(1, 5000)));
    EXPECT_FALSE(ui::ControlExists(Row(7, 5000)));

    // 250000 is the top of row 2501, since 2500 rows of 100 pixels lie above it.
    ui::SetAttribute(feedback::OverviewArea, ui::Attribute::ScrollY, 250000);
    // The scroll is only acted on when Pass reads its event. After that, row 1's control is gone
    // and row 2501's is placed at its list position.
    ASSERT_TRUE(session.Pass());  // the scroll event
    EXPECT_LE(session.RowsWithPictures(), 6);
    EXPECT_FALSE(ui::ControlExists(Row(1, 5000)));
    ASSERT_TRUE(ui::ControlExists(Row(2501, 5000)));
    EXPECT_EQ(ui::ControlY(Row(2501, 5000)), 250000);
    ExpectPlain(2501);

    // A row that came into view answers a click like any other.
    ui::ScriptEvents({Click(OverviewWindow, Row(2502, 5000))});
    EXPECT_EQ(session.Run(), 2502);
}

TEST_F(AnswerOverviewTest, AStudyWithoutResultsListsNoRows)
{
    // A Cards study has no results to show, so the session creates no row controls and Continue
    // still leaves with no question.
    const TextTable cards = SingleStudy(StudyType::Cards, 3);
    const quiz::RunPositions run(cards, NaturalOrder(3));
    feedback::AnswerOverviewSession session({.run = run, .singleColumn = false});
    EXPECT_EQ(session.RowsWithPictures(), 0);
    EXPECT_FALSE(ui::ControlExists(Row(1, 3)));
    ui::ScriptEvents({Key(OverviewWindow, feedback::OverviewContinueButton)});
    EXPECT_EQ(session.Run(), std::nullopt);
}

}  // namespace
