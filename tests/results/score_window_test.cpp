// The score window driven headless: its boxes, toggles and totals, its menu,
// its owner, resizing, and the rows made as they scroll into view.
#include "score_fixture.h"

#include "results/score_window.h"
#include "ui/dates.h"
#include "ui/menus.h"
#include "ui/scrolling.h"

#include <QTest>
#include <QTimer>

namespace {

using namespace results;
using namespace quiz_test;

// Each kind decides which boxes a row has. Equals gets only the ignore-case box, multiple choice
// only the inside box, fill in the blank both, and true/false neither. A mixed study takes its
// boxes from each section's type, and every row gets its picture.
TEST_F(ScoreTest, RowsHaveTheBoxesOfTheirKind)
{
    struct Case {
        const char* name;
        TextTable table;
        StudyType type;
        int count;
        std::vector<quiz::ResultBoxes> expected;  // rows 1..count
    };
    TextTable mixed = MixedStudy(4);
    SetSection(mixed, 1, QuestionType::MultipleChoice, 1);
    SetSection(mixed, 2, QuestionType::TrueFalse, 1);
    SetSection(mixed, 3, QuestionType::FillInTheBlank, 1, 1);
    SetSection(mixed, 4, QuestionType::Equals, 1);
    TextTable blanks = SingleStudy(StudyType::FillInTheBlank, 1);
    blanks.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 1);
    Case cases[] = {
            {"multiple choice",
             SingleStudy(StudyType::MultipleChoice, 2),
             StudyType::MultipleChoice,
             2,
             {{false, true}, {false, true}}},
            {"true/false", SingleStudy(StudyType::TrueFalse, 2), StudyType::TrueFalse, 2, {{}, {}}},
            {"fill in the blank", std::move(blanks), StudyType::FillInTheBlank, 1, {{true, true}}},
            {"all types",
             std::move(mixed),
             StudyType::AllTypes,
             4,
             {{false, true}, {false, false}, {true, true}, {true, false}}},
    };
    for (Case& c : cases) {
        // ScoreRequest carries the table, the study name, the type and the question order. The
        // view is built and then pumped so that its rows are made.
        const ScoreRequest request{c.table, "S", c.type, NaturalOrder(c.count)};
        ScoreView view(request);
        Pump(view);
        // Every count here fits in the area, so every row from 1 is shown.
        ASSERT_EQ(view.RowsShown(), (RowSpan{1, c.count})) << c.name;
        for (int i = 1; i <= c.count; ++i) {
            const quiz::ResultBoxes& e = c.expected[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(ui::ControlExists(IgnoreCaseBox(i, c.count)), e.ignoreCase) << c.name << " " << i;
            EXPECT_EQ(ui::ControlExists(InsideBox(i, c.count)), e.inside) << c.name << " " << i;
            EXPECT_TRUE(ui::ControlExists(Picture(i, c.count))) << c.name << " " << i;
            if (e.ignoreCase) {
                EXPECT_EQ(ui::ControlX(IgnoreCaseBox(i, c.count)), 14);
                // Rows start 100 pixels apart and the box sits 44 below a row's top, so row 2's
                // box is at y 144.
                EXPECT_EQ(ui::ControlY(IgnoreCaseBox(i, c.count)), (i - 1) * 100 + 44);
            }
            if (e.inside) {
                EXPECT_EQ(ui::ControlX(InsideBox(i, c.count)), 54);
            }
        }
        // Both column labels and both toggles are there for every type.
        EXPECT_TRUE(ui::ControlExists(AllIgnoreCaseButton));
        EXPECT_TRUE(ui::ControlExists(AllInsideButton));
    }
}

// EqualsStudy(4) answers rows 2 and 4 with a capital, which is wrong unless case is ignored. So 2
// of 4 count before any box is checked.
TEST_F(ScoreTest, TotalsFollowEveryBoxAndToggle)
{
    const TextTable table = EqualsStudy(4);
    const ScoreRequest request{table, "E", StudyType::Equals, NaturalOrder(4)};
    ScoreView view(request);
    Pump(view);
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "2/4");
    EXPECT_EQ(ui::GetText(TotalPercentLabel), "50.0%");

    Click(view, IgnoreCaseBox(2, 4));
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "3/4");
    EXPECT_EQ(ui::GetText(TotalPercentLabel), "75.0%");

    Click(view, AllIgnoreCaseButton);
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "4/4");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ui::GetState(IgnoreCaseBox(i, 4)), 1) << i;

    // A box click releases its toggle, even while every box stays checked.
    Click(view, IgnoreCaseBox(4, 4));
    EXPECT_EQ(ui::GetState(AllIgnoreCaseButton), 0);
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "3/4");
    // Checking box 4 again restores 4/4, yet the toggle stays released: only a click on the toggle
    // itself presses it.
    Click(view, IgnoreCaseBox(4, 4));
    EXPECT_EQ(ui::GetState(AllIgnoreCaseButton), 0);
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "4/4");

    Click(view, AllIgnoreCaseButton);  // pressed again: checks them all
    Click(view, AllIgnoreCaseButton);  // released: clears them all
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "2/4");
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(ui::GetState(IgnoreCaseBox(i, 4)), 0) << i;
}

// No Equals row has an inside box, so pressing the toggle changes only its own state. The total
// stays at 2/3, with rows 1 and 3 right.
TEST_F(ScoreTest, AToggleOverAColumnWithoutBoxesChangesNothing)
{
    const TextTable table = EqualsStudy(3);
    const ScoreRequest request{table, "E", StudyType::Equals, NaturalOrder(3)};
    ScoreView view(request);
    Pump(view);
    Click(view, AllInsideButton);
    EXPECT_EQ(ui::GetState(AllInsideButton), 1);
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "2/3");
    for (const quiz::ResultBoxes& boxes : view.Boxes())
        EXPECT_FALSE(boxes.inside);
}

// The request's fifth field is the answer time in minutes. A value of 0 leaves the date label out.
// A time from MakeDate in seconds is divided by 60 and shown as day/month/year and hour:minute.
TEST_F(ScoreTest, AnswerDateOnlyForSavedAnswers)
{
    const TextTable table = EqualsStudy(1);
    {
        const ScoreRequest request{table, "E", StudyType::Equals, NaturalOrder(1), 0};
        ScoreView view(request);
        EXPECT_FALSE(ui::ControlExists(AnswerDateLabel));
    }
    const std::int64_t minutes = ui::MakeDate(2011, 3, 7, 14, 5) / 60;
    const ScoreRequest request{table, "E", StudyType::Equals, NaturalOrder(1), minutes};
    ScoreView view(request);
    EXPECT_EQ(ui::GetText(AnswerDateLabel), "Answer date: 07/03/2011 - 14:05");
    EXPECT_EQ(ui::GetWindowTitle(app::ScoreWindow), "Score - E");
}

// With no questions nothing is divided, and the percent reads 0% without the decimal the other
// totals show.
TEST_F(ScoreTest, NoQuestionsGiveAnEmptyAreaAndNothingScored)
{
    const TextTable table = SingleStudy(StudyType::Equals, 0);
    const ScoreRequest request{table, "E", StudyType::Equals, NaturalOrder(0)};
    ScoreView view(request);
    Pump(view);
    EXPECT_EQ(view.RowsShown().last, 0);
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "0/0");
    EXPECT_EQ(ui::GetText(TotalPercentLabel), "0%");
}

// A Test with one true/false section worth 3 points shows 3/3 points, and its plain totals sit 40
// pixels above the points totals. An Equals study has no points controls at all.
TEST_F(ScoreTest, OnlyATestHasThePointsTotals)
{
    TextTable test = MixedStudy(1, StudyType::Test);
    SetSection(test, 1, QuestionType::TrueFalse, 1);
    test.SetNumber(2, Section::points, 3);
    SetItem(test, 2, 1, ItemRow::secondText, "2");
    SetItem(test, 2, 1, ItemRow::givenAnswer, "1");
    {
        const ScoreRequest request{test, "T", StudyType::Test, NaturalOrder(1)};
        ScoreView view(request);
        EXPECT_EQ(ui::GetText(PointsCaptionLabel), "Total points:");
        EXPECT_EQ(ui::GetText(PointsScoreLabel), "3/3");
        EXPECT_EQ(ui::GetText(PointsPercentLabel), "100.0%");
        EXPECT_EQ(ui::ControlY(TotalScoreLabel), ui::ControlY(PointsScoreLabel) - 40);
    }
    const TextTable equals = EqualsStudy(1);
    const ScoreRequest request{equals, "E", StudyType::Equals, NaturalOrder(1)};
    ScoreView view(request);
    for (int number : {PointsCaptionLabel, PointsScoreLabel, PointsPercentLabel})
        EXPECT_FALSE(ui::ControlExists(number)) << number;
}

// Ctrl+P and Ctrl+S reach the two menu items. Both save requesters are cancelled with empty paths.
// Their presets are the study name with .html and with " - with answers.qzm".
TEST_F(ScoreTest, ShortcutsAndMenuReachTheDocumentAndTheExport)
{
    const TextTable table = EqualsStudy(1);
    const ScoreRequest request{table, "Capitals", StudyType::Equals, NaturalOrder(1)};
    ScoreView view(request);
    EXPECT_EQ(ui::ShortcutNumber(app::ScoreWindow, ui::Ctrl(ui::KeyLetter('P'))), MenuSaveDocument);
    EXPECT_EQ(ui::ShortcutNumber(app::ScoreWindow, ui::KeyCtrlS), MenuExportAnswered);

    requesters_.AnswerSave("").AnswerSave("");
    Menu(view, MenuSaveDocument);
    Menu(view, MenuExportAnswered);
    ASSERT_EQ(requesters_.Requests().size(), 2u);
    EXPECT_EQ(requesters_.Requests()[0].title, "Save document");
    EXPECT_EQ(requesters_.Requests()[0].preset, "Capitals.html");
    EXPECT_EQ(requesters_.Requests()[1].title, "Save file");
    EXPECT_EQ(requesters_.Requests()[1].preset, "Capitals - with answers.qzm");
    // Cancelled: the window goes on as it was.
    EXPECT_FALSE(view.Loop().Ended());
    EXPECT_TRUE(ui::WindowEnabled(app::ScoreWindow));
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "1/1");
}

// ShowScoreWindow runs until the window closes, so each closing event is scripted beforehand. The
// owner window must be disabled while the score window is up and enabled again afterwards.
TEST_F(ScoreTest, TheOwnerIsDisabledUntilTheWindowClosesEveryWay)
{
    const TextTable table = EqualsStudy(1);
    const ui::Event ways[] = {
            {ui::WindowCloseEvent, app::ScoreWindow, -1},
            {ui::MenuEvent, app::ScoreWindow, MenuCloseScore},
            {ui::ControlEvent, app::ScoreWindow, ScoreOkButton, ui::ClickDetail},
    };
    for (const ui::Event& way : ways) {
        ui::OpenWindow(app::StudySettingsWindow, 0, 0, 300, 300, "Settings", ui::WindowTitleBar);
        bool ownerEnabledMeanwhile = true;
        ui::ScriptEvents({way});
        // The timer fires only once ShowScoreWindow runs its events, so it samples the owner while
        // the score window is open.
        QTimer::singleShot(0, [&] { ownerEnabledMeanwhile = ui::WindowEnabled(app::StudySettingsWindow); });
        ShowScoreWindow({table, "E", StudyType::Equals, NaturalOrder(1), 0, app::StudySettingsWindow});
        EXPECT_FALSE(ownerEnabledMeanwhile) << way.code;
        EXPECT_TRUE(ui::WindowEnabled(app::StudySettingsWindow)) << way.code;
        EXPECT_FALSE(ui::WindowExists(app::ScoreWindow)) << way.code;
        // The scripted closing event must have been used up, so the window closed through it.
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        ui::CloseWindow(app::StudySettingsWindow);
    }
}

// Return on the focused check box must act as OK. ShowScoreWindow returns only once the window
// closes, so the test finishes only if Return does close it.
TEST_F(ScoreTest, ReturnPressesOkFromACheckBox)
{
    const TextTable table = EqualsStudy(1);
    QTimer::singleShot(0, [] {
        const int box = IgnoreCaseBox(1, 1);
        ui::SetActiveWindowForTest(app::ScoreWindow);
        ui::SetFocus(box);
        QTest::keyClick(static_cast<QWidget*>(ui::ControlWidgetForTest(box)), Qt::Key_Return);
    });
    ShowScoreWindow({table, "E", StudyType::Equals, NaturalOrder(1), 0, -1});  // returns on OK
    EXPECT_FALSE(ui::WindowExists(app::ScoreWindow));
}

// Checking row 2's box gives 3/3 before the resize, so the resize must keep that total.
TEST_F(ScoreTest, AResizeRedrawsThePicturesAndMovesTheControls)
{
    const TextTable table = EqualsStudy(3);
    const ScoreRequest request{table, "E", StudyType::Equals, NaturalOrder(3)};
    ScoreView view(request);
    Pump(view);
    Click(view, IgnoreCaseBox(2, 3));
    // At the default width of 400, a picture is 310 wide, which is the width less 90.
    EXPECT_EQ(ui::ControlWidth(Picture(1, 3)), 310);

    ui::ResizeWindow(app::ScoreWindow, 640, 560);
    Pump(view);
    const int width = ui::WindowWidth(app::ScoreWindow);
    // The client height less 18 matches the layout height, in the same way that LayoutHeight(500)
    // gives 482.
    const int height = ui::WindowHeight(app::ScoreWindow, true) - 18;
    ASSERT_EQ(width, 640);
    // At 640 wide, the pictures become 550 and OK moves to x 585.
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(ui::ControlWidth(Picture(i, 3)), width - 90) << i;
    EXPECT_EQ(ui::ControlX(ScoreOkButton), width - 55);
    EXPECT_EQ(ui::ControlY(ScoreOkButton), height - 25);
    EXPECT_EQ(ui::ControlWidth(ScoreSeparatorLine), width);
    EXPECT_EQ(ui::ControlHeight(ScoreArea), height - 116);
    EXPECT_EQ(ui::GetAttribute(ScoreArea, ui::Attribute::InnerWidth), width - 10);
    // The boxes and the totals stay as they were.
    EXPECT_EQ(ui::GetState(IgnoreCaseBox(2, 3)), 1);
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "3/3");
}

// Fifty rows of 100 pixels make the inner area 5000 high, but only rows 1 to 4 are made at first.
TEST_F(ScoreTest, RowsAreMadeAsTheyScrollIntoViewAndFreedAfter)
{
    const int n = 50;
    const TextTable table = EqualsStudy(n);
    const ScoreRequest request{table, "E", StudyType::Equals, NaturalOrder(n)};
    ScoreView view(request);
    Pump(view);
    EXPECT_EQ(view.RowsShown(), (RowSpan{1, 4}));
    EXPECT_EQ(ui::GetAttribute(ScoreArea, ui::Attribute::InnerHeight), n * 100);
    // Rows taller than the area are laid out beside its scroll bar, whole in view.
    const int beside = ui::WindowWidth(app::ScoreWindow) - ui::ScrollBarWidth();
    // The rows overflow the area, so the scroll bar takes width. The inner area, the pictures and
    // the visible canvas are all narrowed by the scroll bar's width.
    EXPECT_EQ(ui::GetAttribute(ScoreArea, ui::Attribute::InnerWidth), beside - 10);
    EXPECT_EQ(ui::ControlWidth(Picture(1, n)), beside - 90);
    EXPECT_EQ(ui::VisibleCanvasRect(ScoreArea).width, beside - 10);
    // The odd rows are right, 25 of 50, and ignoring case on row 2 makes 26.
    Click(view, IgnoreCaseBox(2, n));
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "26/50");

    // Scrolled to 2000, the area shows pixels 2000 to 2366, which is rows 21 to 24. Rows outside
    // that span keep no controls.
    ui::SetAttribute(ScoreArea, ui::Attribute::ScrollY, 2000);
    Pump(view);
    EXPECT_EQ(view.RowsShown(), (RowSpan{21, 24}));
    for (int i = 21; i <= 24; ++i) {
        EXPECT_TRUE(ui::ControlExists(Picture(i, n))) << i;
        EXPECT_TRUE(ui::ControlExists(IgnoreCaseBox(i, n))) << i;
        // A row's picture sits at its row's top, which is 2000 for row 21.
        EXPECT_EQ(ui::ControlY(Picture(i, n)), (i - 1) * 100);
    }
    for (int i : {1, 2, 4, 30, 50}) {
        EXPECT_FALSE(ui::ControlExists(Picture(i, n))) << i;
        EXPECT_FALSE(ui::ControlExists(IgnoreCaseBox(i, n))) << i;
    }
    // A toggle reaches the rows out of view too; back in view they show their state.
    Click(view, AllIgnoreCaseButton);
    // All 50 rows count even though only four have controls, so each row's state is held apart
    // from its controls.
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "50/50");
    ui::SetAttribute(ScoreArea, ui::Attribute::ScrollY, 0);
    Pump(view);
    EXPECT_EQ(view.RowsShown(), (RowSpan{1, 4}));
    // Rows 2 and 3, made again, take the checked state the toggle gave them.
    EXPECT_EQ(ui::GetState(IgnoreCaseBox(2, n)), 1);
    EXPECT_EQ(ui::GetState(IgnoreCaseBox(3, n)), 1);
}

// Cards rows get no picture and nothing is scored, so the total reads 0/0.
TEST_F(ScoreTest, CardsHaveNoPictures)
{
    const TextTable table = SingleStudy(StudyType::Cards, 2);
    const ScoreRequest request{table, "C", StudyType::Cards, NaturalOrder(2)};
    ScoreView view(request);
    Pump(view);
    EXPECT_FALSE(ui::ControlExists(Picture(1, 2)));
    EXPECT_EQ(ui::GetText(TotalScoreLabel), "0/0");
}

}  // namespace
