// The answer status window driven headless: events are scripted before the
// window's loop reads them.
#include "feedback/answer_status.h"

#include <QCursor>
#include <QTest>

#include "common/shown_places.h"
#include "feedback_fixture.h"
#include "quiz/quiz_fixtures.h"
#include "ui/colour.h"
#include "ui/control_text.h"

namespace {

using app::AnswerStatusWindow;
using app::StudyWindow;
using feedback::RunCounts;
using namespace quiz_test;

// The expected colour of the one-pixel border drawn around the answer status window.
const QColor Black(0, 0, 0);

class AnswerStatusTest : public FeedbackWindowTest {
protected:
    // The counts {4, 2} are right and wrong answers before this one. The session adds this answer,
    // giving {5, 2} when it is right and {4, 3} when it is wrong. The position reads 7 of 12.
    static feedback::AnswerStatusRequest Single(bool right, const std::string& given, const std::string& correct)
    {
        feedback::AnswerStatusRequest request;
        request.judged.single = quiz::AnswerJudgement{right, given, correct};
        request.position = 7;
        request.questionCount = 12;
        request.counts = {4, 2};
        return request;
    }

    static int Height() { return ui::WindowHeight(AnswerStatusWindow); }

    static void ExpectBorder()
    {
        // Eight points are sampled: the corners and midpoints of the top, left, right and bottom
        // edges of a window 400 pixels wide. The last check shows the left border is one pixel
        // thick.
        const int h = Height();
        for (const auto& [x, y] :
             {std::pair{0, 0}, {200, 0}, {399, 0}, {0, h / 2}, {399, h / 2}, {0, h - 1}, {200, h - 1}, {399, h - 1}})
            EXPECT_EQ(WindowPixel(AnswerStatusWindow, x, y), Black) << x << "," << y;
        EXPECT_NE(WindowPixel(AnswerStatusWindow, 1, h / 2), Black);
    }

    // Closes the window with Return and checks that the study window is back.
    static void CloseWithReturn(feedback::AnswerStatusSession& session)
    {
        // The Key event on the close picture stands for Return. The helper then checks the script
        // was used up, the window is gone and the study window is enabled again.
        ui::ScriptEvents({Key(AnswerStatusWindow, feedback::StatusCloseImage)});
        session.Run();
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        EXPECT_FALSE(ui::WindowExists(AnswerStatusWindow));
        EXPECT_TRUE(ui::WindowEnabled(StudyWindow));
    }
};

TEST_F(AnswerStatusTest, RightAnswerShowsOnePaneWithTheAnswerGivenAndCountsIt)
{
    OpenStudyWindow();
    feedback::AnswerStatusSession session(Single(true, "Paris", "Paris"));
    ASSERT_TRUE(session.IsOpen());
    // The study window is disabled as soon as the session opens, before Run is called.
    EXPECT_FALSE(ui::WindowEnabled(StudyWindow));
    // Counts are updated when the session opens, not when it closes: both before and after closing
    // they read {5, 2}.
    EXPECT_EQ(session.Counts(), (RunCounts{5, 2}));

    EXPECT_EQ(ui::GetText(feedback::VerdictLabel), "Correct");
    EXPECT_EQ(ui::GetFrontColor(feedback::VerdictLabel), static_cast<int>(ui::Rgb(0, 255, 0)));
    EXPECT_EQ(ui::GetText(feedback::GivenAnswerCaptionLabel), "Correct answer:");
    EXPECT_EQ(ui::GetText(feedback::GivenAnswerLabel), "Paris");
    // A right answer shows one pane, so the correct-answer area is never created.
    EXPECT_FALSE(ui::ControlExists(feedback::CorrectAnswerArea));
    // The counts include this answer; the position is "n/N".
    EXPECT_EQ(ui::GetText(feedback::RightCountLabel), "5");
    EXPECT_EQ(ui::GetText(feedback::WrongCountLabel), "2");
    EXPECT_EQ(ui::GetText(feedback::StatusPositionLabel), "7/12");
    EXPECT_EQ(ui::WindowWidth(AnswerStatusWindow), 400);
    // The window is 400 wide and ends 41 pixels below the top of the close picture.
    EXPECT_EQ(Height(), ui::ControlY(feedback::StatusCloseImage) + 41);
    EXPECT_EQ(ui::FocusedControlIn(AnswerStatusWindow), feedback::GivenAnswerArea);
    ExpectBorder();

    CloseWithReturn(session);
    EXPECT_EQ(session.Counts(), (RunCounts{5, 2}));
}

TEST_F(AnswerStatusTest, ShowsFirstAtItsFinalHeightCentredOnTheScreen)
{
    OpenStudyWindow();
    // ShownPlaces records every frame the window is shown at. Exactly one frame means the window
    // was never shown at a provisional size and then resized.
    const ShownPlaces places(AnswerStatusWindow);
    feedback::AnswerStatusSession session(Single(false, "Lyon", "Paris"));
    ASSERT_TRUE(session.IsOpen());
    ASSERT_EQ(places.frames.size(), 1u);
    EXPECT_EQ(places.frames.front().height(), Height());
    // Up to one pixel off centre is allowed, which leaves room for an odd difference between
    // window and screen size.
    EXPECT_LE(OffCentre(places.frames.front()), 1);
    CloseWithReturn(session);
}

TEST_F(AnswerStatusTest, WrongAnswerShowsTwoPanesFivePixelsApart)
{
    OpenStudyWindow();
    feedback::AnswerStatusSession session(Single(false, "paris", "Paris"));
    // The request marks the answer wrong, so the wrong count rises from 2 to 3 and the right count
    // stays at 4.
    EXPECT_EQ(session.Counts(), (RunCounts{4, 3}));
    EXPECT_EQ(ui::GetText(feedback::VerdictLabel), "Incorrect");
    EXPECT_EQ(ui::GetFrontColor(feedback::VerdictLabel), static_cast<int>(ui::Rgb(255, 0, 0)));
    EXPECT_EQ(ui::GetText(feedback::GivenAnswerCaptionLabel), "Your answer:");
    EXPECT_EQ(ui::GetText(feedback::GivenAnswerLabel), "paris");
    EXPECT_EQ(ui::GetText(feedback::CorrectAnswerCaptionLabel), "Correct answer:");
    EXPECT_EQ(ui::GetText(feedback::CorrectAnswerLabel), "Paris");
    // The panes and the right mark below them are each placed 5 pixels under the control above.
    EXPECT_EQ(ui::ControlY(feedback::CorrectAnswerArea),
              ui::ControlY(feedback::GivenAnswerArea) + ui::ControlHeight(feedback::GivenAnswerArea) + 5);
    EXPECT_EQ(ui::ControlY(feedback::RightMarkImage),
              ui::ControlY(feedback::CorrectAnswerArea) + ui::ControlHeight(feedback::CorrectAnswerArea) + 5);
    CloseWithReturn(session);
}

TEST_F(AnswerStatusTest, ABorderDrawnAtAnEarlierSizeLeavesNoLineBehind)
{
    // A window system reports the opening height (200) before the laid-out
    // one; the border drawn for it must not stay inside the taller window.
    OpenStudyWindow();
    // A four-line given answer makes the window taller than 210, so the bottom line drawn at 200
    // falls well inside it.
    feedback::AnswerStatusSession session(Single(false, "a long answer\nover\nseveral\nlines", "Paris"));
    ASSERT_GT(Height(), 210);
    feedback::DrawStatusBorder(200);
    feedback::DrawStatusBorder(Height());
    // (2, 199) lies on the old bottom line and must not be black after the redraw at full height.
    EXPECT_NE(WindowPixel(AnswerStatusWindow, 2, 199), Black);
    ExpectBorder();
    CloseWithReturn(session);
}

TEST_F(AnswerStatusTest, ShowAnswerStatusReturnsTheNewCountsOnceClosed)
{
    OpenStudyWindow();
    ui::ScriptEvents({Click(AnswerStatusWindow, feedback::StatusCloseImage)});
    // ShowAnswerStatus runs until the close picture is clicked and returns the updated counts,
    // here {4, 3} for a wrong answer.
    EXPECT_EQ(feedback::ShowAnswerStatus(Single(false, "-", "cat, dog")), (RunCounts{4, 3}));
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_FALSE(ui::WindowExists(AnswerStatusWindow));
    EXPECT_TRUE(ui::WindowEnabled(StudyWindow));

    // The study window takes input again.
    ui::SetActiveWindowForTest(StudyWindow);
    // Control 311 is a field on the study window. Clearing it and typing shows the window takes
    // keys once the status window is gone.
    ui::SetText(311, "");
    QTest::keyClicks(Widget(311), "Rome");
    EXPECT_EQ(ui::GetText(311), "Rome");
}

TEST_F(AnswerStatusTest, EscapeAndOtherClicksLeaveItOpen)
{
    OpenStudyWindow();
    feedback::AnswerStatusSession session(Single(true, "Paris", "Paris"));
    ui::SetActiveWindowForTest(AnswerStatusWindow);
    // Escape goes straight to the window and does not close it.
    QTest::keyClick(WindowWidget(AnswerStatusWindow), Qt::Key_Escape);
    Quiet();
    // None of these closes the window: clicks on other controls, right and double clicks on the
    // close picture, a key on the move handle, events addressed to the study window, and the
    // window-manager close.
    ui::ScriptEvents({
            Click(AnswerStatusWindow, feedback::VerdictLabel),
            Click(AnswerStatusWindow, feedback::GivenAnswerArea),
            Click(AnswerStatusWindow, feedback::StatusCloseImage, ui::RightClickDetail),
            Click(AnswerStatusWindow, feedback::StatusCloseImage, ui::DoubleClickDetail),
            Key(AnswerStatusWindow, feedback::MoveHandleImage),
            Click(StudyWindow, feedback::StatusCloseImage),
            Key(StudyWindow, feedback::StatusCloseImage),
            {ui::WindowCloseEvent, AnswerStatusWindow, -1},
    });
    // Pass is called once per scripted event so each is read on its own.
    while (ui::ScriptedEventsLeft() > 0)
        ASSERT_TRUE(session.Pass());
    EXPECT_TRUE(session.IsOpen());
    // A key on the move handle does not start a move; only a click does.
    EXPECT_FALSE(session.Moving());
    EXPECT_FALSE(ui::WindowEnabled(StudyWindow));
    CloseWithReturn(session);
}

TEST_F(AnswerStatusTest, TheHandleMovesTheWindowWithTheMouseAndTheBorderStays)
{
    OpenStudyWindow();
    feedback::AnswerStatusSession session(Single(false, "paris", "Paris"));
    // (388, 11) is the grab point on the move handle. The later cursor move is measured from it.
    const QPoint grab = WindowWidget(AnswerStatusWindow)->mapToGlobal(QPoint(388, 11));
    QCursor::setPos(grab);
    const int x = ui::WindowX(AnswerStatusWindow);
    const int y = ui::WindowY(AnswerStatusWindow);
    Quiet();

    // A click on the handle puts the session into moving mode. While it lasts, Pass moves the
    // window by the cursor's offset from the grab point: -60, +40 here.
    ui::ScriptEvents({Click(AnswerStatusWindow, feedback::MoveHandleImage)});
    ASSERT_TRUE(session.Pass());
    ASSERT_TRUE(session.Moving());
    QCursor::setPos(grab + QPoint(-60, 40));
    ASSERT_TRUE(session.Pass());  // no event within 100 ms: the window follows the mouse
    EXPECT_EQ(ui::WindowX(AnswerStatusWindow), x - 60);
    EXPECT_EQ(ui::WindowY(AnswerStatusWindow), y + 40);
    EXPECT_TRUE(session.IsOpen());

    // The handle's next event ends the move; the event after it is taken and
    // ignored, even a click on the close picture.
    ui::ScriptEvents({Click(AnswerStatusWindow, feedback::MoveHandleImage),
                      Click(AnswerStatusWindow, feedback::StatusCloseImage)});
    ASSERT_TRUE(session.Pass());
    EXPECT_FALSE(session.Moving());
    ASSERT_TRUE(session.Pass());
    EXPECT_TRUE(session.IsOpen());
    // Ending the move keeps the window where it was dragged to, and the border is still drawn in
    // full.
    EXPECT_EQ(ui::WindowX(AnswerStatusWindow), x - 60);
    ExpectBorder();
    CloseWithReturn(session);
}

TEST_F(AnswerStatusTest, EssayAndUntypedSectionsOpenNothingAndCountNothing)
{
    OpenStudyWindow();
    // Section 1 is an essay and section 2 has no question type. Neither has an answer to judge, so
    // no status window opens for either position.
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::Essay, 1);
    SetSection(table, 2, QuestionType::None, 1);
    const quiz::RunPositions run(table, quiz::QuestionOrder{0, 1, 2});
    for (const int p : {1, 2}) {
        feedback::AnswerStatusRequest request;
        // An empty snapshot is passed; these sections read nothing from it.
        request.judged = feedback::JudgeShownAnswer(run, p, {}, "True");
        request.counts = {3, 1};
        EXPECT_FALSE(request.judged.Judged()) << p;
        EXPECT_EQ(feedback::ShowAnswerStatus(request), (RunCounts{3, 1})) << p;  // no wait: the script is empty
        EXPECT_FALSE(ui::WindowExists(AnswerStatusWindow));
        EXPECT_TRUE(ui::WindowEnabled(StudyWindow));
    }
}

TEST_F(AnswerStatusTest, MatchingPageOfFourWithThreeRightShowsMarksAndCountsEachRow)
{
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::TrueFalse, 1);
    SetSection(table, 2, QuestionType::Matching, 4);
    table.SetNumber(3, Section::numberingStyle, 1);
    table.SetNumber(3, Section::matchChoiceCount, 4);
    const char* choices[] = {"Paris", "Berlin", "Rome", "Oslo"};
    for (int c = 1; c <= 4; ++c) {
        SetItem(table, 3, c, ItemRow::matchChoiceText, choices[c - 1]);
        SetItem(table, 3, c, ItemRow::matchLabel, std::to_string(c) + ".");
    }
    quiz::AnswerSnapshot snapshot;
    // Each snapshot item pairs a label with a choice index. The first three pick their own
    // choices, 0 to 2. The fourth picks "1.", index 0, instead of Oslo, so three rows are right
    // and one is wrong.
    snapshot.items = {{"1.", 0}, {"2.", 1}, {"3.", 2}, {"1.", 0}};
    // Position 1 is the True/False question and positions 2 to 5 are the four matching items.
    const quiz::RunPositions run(table, quiz::QuestionOrder{0, 1, 2, 3, 4, 5});

    OpenStudyWindow(4);  // the page's own controls 399 to 406 stay in place
    feedback::AnswerStatusRequest request;
    // Position 2 is the page's first position, so the whole four-row page is judged. The counts
    // start at zero because the request's counts are left as constructed.
    request.judged = feedback::JudgeShownAnswer(run, 2, snapshot, "True");
    request.position = 2;
    request.questionCount = 5;
    ASSERT_TRUE(request.judged.items);
    feedback::AnswerStatusSession session(request);
    EXPECT_EQ(session.Counts(), (RunCounts{3, 1}));

    // A page of items shows a mark and a line per row instead of the single verdict and
    // given-answer labels.
    EXPECT_FALSE(ui::ControlExists(feedback::VerdictLabel));
    EXPECT_FALSE(ui::ControlExists(feedback::GivenAnswerLabel));
    EXPECT_EQ(ui::GetText(feedback::GivenAnswerCaptionLabel), "Your answers:");
    EXPECT_EQ(ui::ControlY(feedback::GivenAnswerArea), 17);
    for (int i = 1; i <= 4; ++i) {
        // Marks come after the page's 2 × 4 controls. For i = 1 the mark is 397 + 8 + 2 = 407 with
        // its line at 408, and for i = 4 they are 413 and 414.
        const int mark = 397 + 2 * 4 + 2 * i;
        ASSERT_EQ(feedback::ItemMarkImageNumber(quiz::QuestionKind::Matching, i, 4), mark);
        ASSERT_EQ(ui::ControlWindow(mark), AnswerStatusWindow) << i;
        // The study window's combo boxes stay where they are; only the marks and lines are created
        // in the status window.
        EXPECT_EQ(ui::ControlWindow(app::ItemChoiceComboNumbers.Number(i, 4)), StudyWindow) << i;
        const int image = i < 4 ? app::CheckImage : app::CrossImage;
        EXPECT_EQ(PicturePixel(mark, 8, 8), ImageColour(image, 8, 8)) << i;
        // The wrong fourth row shows the choice it picked, "4. - Paris".
        EXPECT_EQ(ui::GetText(mark + 1), std::to_string(i) + ". - " + choices[i < 4 ? i - 1 : 0]);
    }
    EXPECT_EQ(ui::GetText(feedback::CorrectAnswerCaptionLabel), "Correct answers:");
    EXPECT_EQ(ui::GetText(feedback::CorrectAnswerLabel), "1. Paris\n2. Berlin\n3. Rome\n4. Oslo");
    EXPECT_EQ(ui::GetText(feedback::RightCountLabel), "3");
    EXPECT_EQ(ui::GetText(feedback::WrongCountLabel), "1");
    EXPECT_EQ(ui::GetText(feedback::StatusPositionLabel), "2/5");
    CloseWithReturn(session);
}

TEST_F(AnswerStatusTest, JudgeShownAnswerTakesTheWholePageOfAListSection)
{
    // A True/False question, then a "List - Know words" section of 3 under
    // letters, shown as one page from its first position.
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::TrueFalse, 1);
    // Section 1 is the True/False question at position 1; the List section fills positions 2 to 4.
    SetItem(table, 2, 1, ItemRow::secondText, "2");
    SetSection(table, 2, QuestionType::ListKnowWords, 3);
    for (int k = 1; k <= 3; ++k)
        SetItem(table, 3, k, ItemRow::listItemText, "w" + std::to_string(k));
    const quiz::RunPositions run(table, quiz::QuestionOrder{0, 1, 2, 3, 4});

    quiz::AnswerSnapshot snapshot;
    snapshot.trueChosen = true;
    snapshot.items = {{"w1", -1}, {"x", -1}, {"w3", -1}};
    // Only the True/False answer is judged here. The given text reported is the fourth argument as
    // passed, "Sandt", because trueChosen is set.
    const feedback::JudgedAnswer single = feedback::JudgeShownAnswer(run, 1, snapshot, "Sandt");
    ASSERT_TRUE(single.single);
    EXPECT_FALSE(single.items);
    EXPECT_TRUE(single.single->right);
    EXPECT_EQ(single.single->given, "Sandt");

    // Positions 2 and 4 are on the same page, so judging either returns all three rows of the List
    // section.
    for (const int p : {2, 4}) {
        const feedback::JudgedAnswer page = feedback::JudgeShownAnswer(run, p, snapshot, "True");
        ASSERT_TRUE(page.items) << p;
        EXPECT_FALSE(page.single);
        EXPECT_EQ(page.items->kind, quiz::QuestionKind::ListWords);
        ASSERT_EQ(page.items->rows.size(), 3u);
        EXPECT_EQ(page.items->rows[0].givenLine, "A. - w1");
        // The given "x" does not match "w2", so row 2 is wrong.
        EXPECT_FALSE(page.items->rows[1].right);
        EXPECT_EQ(page.items->rows[2].correctLine, "C. w3");
    }
    // A page of fields: one control per row on the study window, the marks right above them.
    EXPECT_EQ(feedback::ItemMarkImageNumber(quiz::QuestionKind::ListWords, 1, 5), 404);
    // Each status line takes the number after its mark. Matching and ordering pages use two
    // study-window controls per row: for 5 rows, row 1's mark is 397 + 10 + 2 = 409 and its line
    // is 410.
    EXPECT_EQ(feedback::ItemStatusLabelNumber(quiz::QuestionKind::ListWords, 1, 5), 405);
    EXPECT_EQ(feedback::ItemMarkImageNumber(quiz::QuestionKind::Matching, 1, 5), 409);
    EXPECT_EQ(feedback::ItemStatusLabelNumber(quiz::QuestionKind::ListOrder, 1, 5), 410);
    // Position 9 is past the end of the run, so nothing is judged.
    EXPECT_FALSE(feedback::JudgeShownAnswer(run, 9, snapshot, "True").Judged());
}

}  // namespace
