// Pages of thousands of items: only the rows near the view have controls,
// while every row's choice is kept, stored, hinted, judged and shown again as
// on a page whose every row had its controls.
#include "common/shown_places.h"
#include "mixed_studies.h"
#include "studying_fixture.h"

#include "feedback/answer_status.h"
#include "studying/answer_store.h"
#include "studying/page_rows.h"
#include "studying/study_loop.h"
#include "studying/study_tools.h"
#include "ui/desktop.h"
#include "ui/fonts.h"
#include "ui/test_seams.h"

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

namespace {

using namespace studying;
using mixed_studies::OpenMixedRun;

constexpr int Items = 4000;

class LongPageTest : public StudyingTest {
protected:
    void TearDown() override
    {
        gShowAnswerStatus = nullptr;
        StudyingTest::TearDown();
    }

    // A "List - Order" study of `count` items, "Item k" each, taken with `options`.
    static TextTable ListToOrder(int count, std::initializer_list<int> options)
    {
        TextTable t(3, ColumnsForItems(count));
        t.SetText(StudyHeader::row, StudyHeader::studyType, "List - Order");
        t.SetNumber(StudyHeader::row, StudyHeader::questionCount, count);
        t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 1);
        for (int k = 1; k <= count; ++k)
            t.SetText(ItemRow::row, FieldIndex(k, ItemRow::listItemText), "Item " + std::to_string(k));
        for (const int option : options)
            t.SetText(StudyOptions::row, option, "1");
        return t;
    }

    // Every row of these pages is one line high, and 5 apart.
    static int RowStep() { return ui::LineHeight(ItemFont) + 5; }

    // Scrolls row i to the top of the pane and lets the page follow, as the
    // study window's loop does after the scroll.
    static void ScrollToRow(int i)
    {
        ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, (i - 1) * RowStep());
        FollowItemRows();
    }

    static std::string Given(int item)
    {
        return std::string{StudyTable.Text(ItemRow::row, FieldIndex(item, ItemRow::givenAnswer))};
    }

    // A "List - Order" study of `count` items whose texts are mostly one
    // line, and every few a text of many words, of several paragraphs, or
    // one word wider than its row.
    static TextTable ListOfMixedTexts(int count)
    {
        TextTable t = ListToOrder(count, {});
        std::string words;
        for (int w = 0; w < 30; ++w)
            words += "several words ";
        for (int k = 1; k <= count; ++k) {
            std::string text = "Item " + std::to_string(k);
            if (k % 5 == 0) text = words + std::to_string(k);
            if (k % 7 == 0) text += "\nand a paragraph\n\nand one more";
            if (k % 11 == 0) text = std::string(150, 'W') + std::to_string(k);
            t.SetText(ItemRow::row, FieldIndex(k, ItemRow::listItemText), text);
        }
        return t;
    }

    // The page on display laid out whole, every row measured, for the width
    // its rows were laid out for.
    static PageGeometry WholePage()
    {
        const MeasureOf measures = [](int font) -> const ui::TextMeasure& { return MeasureOfFont(font); };
        return LayOutPage(PageOnDisplay(), ui::GetAttribute(QuestionArea, ui::Attribute::InnerWidth) + 10,
                          ui::WindowHeight(app::StudyWindow), measures);
    }

    // Every row with controls as high as on the page laid out whole, with
    // its text, and `shift` pixels below its place there (0 when every row
    // above it was measured).
    static void ExpectRowsAsMeasured(const PageGeometry& whole, int shift)
    {
        const ui::RowSpan made = ItemRowsNearView();
        ASSERT_LE(made.first, made.last);
        for (int i = made.first; i <= made.last; ++i) {
            SCOPED_TRACE(i);
            const auto r = static_cast<size_t>(i - 1);
            ASSERT_TRUE(ui::ControlExists(ItemTextLabel(i)));
            EXPECT_EQ(ui::ControlY(ItemChoiceCombo(i)), whole.rowTops[r] + shift);
            EXPECT_EQ(ui::ControlY(ItemTextLabel(i)), whole.rowTops[r] + shift);
            EXPECT_EQ(ui::ControlHeight(ItemTextLabel(i)), whole.rowTops[r + 1] - whole.rowTops[r] - 5);
            EXPECT_EQ(ui::GetText(ItemTextLabel(i)),
                      ItemRowControls(PageOnDisplay(), whole, i, -1, MeasureOfFont(ItemFont))[1].text.Resolve());
        }
    }

    static int ViewTop() { return ui::VisibleCanvasRect(QuestionArea).y; }
    static int ViewHeight() { return ui::VisibleCanvasRect(QuestionArea).height; }
};

TEST_F(LongPageTest, ChoicesAnywhereOnAPageOfFourThousandItemsAreStoredAndShownAgain)
{
    OpenMixedRun(ListToOrder(Items, {StudyOptions::saveLatestAnswers}));
    // The whole page scrolls, but only the rows near the view have controls.
    EXPECT_EQ(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), Items * RowStep());
    EXPECT_EQ(ItemRowsNearView().first, 1);
    EXPECT_LT(ItemRowsNearView().last, 100);
    EXPECT_FALSE(ui::ControlExists(ItemChoiceCombo(3999)));
    EXPECT_EQ(ui::CountItems(ItemChoiceCombo(1)), Items);
    ui::SetState(ItemChoiceCombo(1), 3998);

    ScrollToRow(3999);
    ASSERT_TRUE(ui::ControlExists(ItemChoiceCombo(3999)));
    EXPECT_EQ(ui::ControlY(ItemChoiceCombo(3999)), 3998 * RowStep());
    EXPECT_EQ(ui::GetText(ItemTextLabel(3999)), "Item 3999");
    EXPECT_FALSE(ui::ControlExists(ItemChoiceCombo(5)));
    EXPECT_FALSE(ui::ControlExists(ItemTextLabel(5)));
    EXPECT_TRUE(ui::ControlExists(ItemChoiceCombo(1)));  // it has the focus
    ui::SetState(ItemChoiceCombo(3999), 0);
    ui::SetFocus(ItemChoiceCombo(3999));
    FollowItemRows();
    EXPECT_FALSE(ui::ControlExists(ItemChoiceCombo(1)));
    EXPECT_FALSE(ui::ControlExists(ItemTextLabel(1)));

    SaveAnswers();  // stores the page and writes the study
    EXPECT_EQ(Given(1), "3998");
    EXPECT_EQ(Given(3999), "0");
    EXPECT_EQ(Given(2), "-1");
    EXPECT_EQ(Given(Items), "-1");

    const StudyReadResult read = ReadBack(gRun.studyName);
    ASSERT_TRUE(read.study.has_value());
    const TextTable& file = read.study->table;
    EXPECT_EQ(file.Text(ItemRow::row, FieldIndex(1, ItemRow::givenAnswer)), "3998");
    EXPECT_EQ(file.Text(ItemRow::row, FieldIndex(3999, ItemRow::givenAnswer)), "0");
    EXPECT_EQ(file.Text(ItemRow::row, FieldIndex(3998, ItemRow::givenAnswer)), "-1");

    // The study taken again with its saved answers shows both.
    OpenMixedRun(read.study->table, 1, 1);
    EXPECT_EQ(ui::GetText(ItemChoiceCombo(1)), "3999.");
    ScrollToRow(3999);
    EXPECT_EQ(ui::GetText(ItemChoiceCombo(3999)), "1.");
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(3998)), -1);
}

// A row that the view and the focus leave in one step (the focus gone to the
// window's buttons as the page scrolled away) keeps the entry chosen in it.
TEST_F(LongPageTest, ARowLeftByTheViewAndTheFocusAtOnceKeepsItsChoice)
{
    OpenMixedRun(ListToOrder(Items, {}));
    ASSERT_EQ(ui::FocusedControlIn(app::StudyWindow), ItemChoiceCombo(1));
    ui::SetState(ItemChoiceCombo(2), 5);  // near the view, and beside the focused row
    ui::SetFocus(FinishButton);
    ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, Items * RowStep());
    FollowItemRows();
    EXPECT_FALSE(ui::ControlExists(ItemChoiceCombo(2)));
    ASSERT_GE(ChosenEntries().size(), 2u);
    EXPECT_EQ(ChosenEntries()[1], 5);
    ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, 0);
    FollowItemRows();
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(2)), 5);
}

// Rows far below the view are placed by an estimate; scrolled down a view at
// a time, every row is measured before it comes into view, so that each one
// shows at its place on the page measured whole, and the page ends up as
// high as that page.
TEST_F(LongPageTest, RowsScrolledIntoViewStandWhereThePageMeasuredWholePutsThem)
{
    OpenMixedRun(ListOfMixedTexts(600));
    ui::PaintPendingWindows();
    const PageGeometry whole = WholePage();
    ASSERT_NE(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), whole.innerHeight);
    ExpectRowsAsMeasured(whole, 0);
    while (ViewTop() + ViewHeight() < ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight)) {
        ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, ViewTop() + ViewHeight());
        FollowItemRows();
        ExpectRowsAsMeasured(whole, 0);
        if (HasFailure()) return;
    }
    EXPECT_EQ(ItemRowsNearView().last, 600);
    EXPECT_EQ(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), whole.innerHeight);
}

// A jump far down shows the rows there measured, one after the other as on
// the page measured whole, and the row at the top of the view stays where
// the user sees it while the rows around it are measured.
TEST_F(LongPageTest, AJumpFarDownShowsTheRowsThereMeasuredAndKeepsTheRowAtTheTop)
{
    OpenMixedRun(ListOfMixedTexts(Items));
    const PageGeometry whole = WholePage();
    // The page as drawn: measured down to a view's height below the pane.
    const PageGeometry drawn = LayOutPage(
            PageOnDisplay(), whole.rowWidth, ui::WindowHeight(app::StudyWindow),
            [](int font) -> const ui::TextMeasure& { return MeasureOfFont(font); },
            2 * ui::ControlHeight(QuestionArea));
    ASSERT_EQ(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), drawn.innerHeight);
    ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, drawn.innerHeight * 3 / 5);
    const int jumpedTo = ViewTop();
    const int atTop = ItemRowsIn(drawn, jumpedTo, 1).first;
    const int offset = jumpedTo - drawn.rowTops[static_cast<size_t>(atTop - 1)];
    FollowItemRows();
    const ui::RowSpan made = ItemRowsNearView();
    ASSERT_TRUE(made.Holds(atTop));
    const int shift = ui::ControlY(ItemTextLabel(made.first)) - whole.rowTops[static_cast<size_t>(made.first - 1)];
    ExpectRowsAsMeasured(whole, shift);
    // The rows above the view's top row were measured, and that row kept its
    // place in the view: the view moved with it.
    EXPECT_NE(ViewTop(), jumpedTo);
    EXPECT_EQ(ViewTop() - ui::ControlY(ItemTextLabel(atTop)), offset);

    // Scrolled up from there, the rows above are measured, and those that
    // had controls move down with the view.
    for (int step = 0; step < 3; ++step) {
        int row = ItemRowsNearView().first;  // the row at the top of the view
        while (ui::ControlY(ItemTextLabel(row + 1)) <= ViewTop())
            ++row;
        const int seen = ui::ControlY(ItemTextLabel(row)) - ViewTop();
        ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, ViewTop() - ViewHeight());
        FollowItemRows();
        ASSERT_TRUE(ItemRowsNearView().Holds(row));
        EXPECT_EQ(ui::ControlY(ItemTextLabel(row)) - ViewTop(), seen + ViewHeight());
        const int first = ItemRowsNearView().first;
        ExpectRowsAsMeasured(whole, ui::ControlY(ItemTextLabel(first)) - whole.rowTops[static_cast<size_t>(first - 1)]);
    }

    // At the bottom the last row ends the page.
    ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, 1 << 30);
    FollowItemRows();
    ASSERT_EQ(ItemRowsNearView().last, Items);
    EXPECT_EQ(ui::ControlY(ItemTextLabel(Items)) + ui::ControlHeight(ItemTextLabel(Items)) + 5,
              ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight));
    const int bottomShift = ui::ControlY(ItemTextLabel(Items)) - whole.rowTops[Items - 1];
    ExpectRowsAsMeasured(whole, bottomShift);

    // Back at the top every row is where it was.
    ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, 0);
    FollowItemRows();
    EXPECT_EQ(ItemRowsNearView().first, 1);
    ExpectRowsAsMeasured(whole, 0);
}

// A list of words has a field a row, and only the rows near the view have
// theirs; every row's text is kept, stored and shown again all the same.
TEST_F(LongPageTest, WordsTypedAnywhereOnAPageOfFourThousandFieldsAreStoredAndShownAgain)
{
    TextTable t = ListToOrder(Items, {StudyOptions::saveLatestAnswers});
    t.SetText(StudyHeader::row, StudyHeader::studyType, "List - Words");
    OpenMixedRun(std::move(t));
    const int h = ui::LineHeight(ItemFont);
    EXPECT_EQ(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), (2 * Items - 1) * h + 6);
    EXPECT_EQ(ui::FocusedControlIn(app::StudyWindow), ItemAnswerField(1));
    EXPECT_LT(ItemRowsNearView().last, 100);
    EXPECT_FALSE(ui::ControlExists(ItemAnswerField(3999)));
    ui::SetText(ItemAnswerField(1), "first");

    ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, 2 * 3998 * h);
    FollowItemRows();
    ASSERT_TRUE(ui::ControlExists(ItemAnswerField(3999)));
    EXPECT_EQ(ui::ControlY(ItemAnswerField(3999)), 2 * 3998 * h);
    EXPECT_EQ(ui::ControlX(ItemAnswerField(3999)), ui::ControlWidth(QuestionLabel) + 5);
    EXPECT_EQ(ui::ControlHeight(ItemAnswerField(3999)), h + 6);
    EXPECT_FALSE(ui::ControlExists(ItemAnswerField(5)));
    ui::SetText(ItemAnswerField(3999), "next to last");
    ui::SetFocus(ItemAnswerField(3999));
    FollowItemRows();
    EXPECT_FALSE(ui::ControlExists(ItemAnswerField(1)));
    QTest::keyClick(static_cast<QWidget*>(ui::ControlWidgetForTest(ItemAnswerField(3999))), Qt::Key_Tab);
    EXPECT_EQ(ui::FocusedControlIn(app::StudyWindow), ItemAnswerField(Items));

    SaveAnswers();
    EXPECT_EQ(Given(1), "first");
    EXPECT_EQ(Given(3999), "next to last");
    EXPECT_EQ(Given(2), "");

    const StudyReadResult read = ReadBack(gRun.studyName);
    ASSERT_TRUE(read.study.has_value());
    OpenMixedRun(read.study->table, 1, 1);
    EXPECT_EQ(ui::GetText(ItemAnswerField(1)), "first");
    ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, 2 * 3998 * h);
    FollowItemRows();
    EXPECT_EQ(ui::GetText(ItemAnswerField(3999)), "next to last");
    EXPECT_EQ(ui::GetText(ItemAnswerField(3998)), "");
}

TEST_F(LongPageTest, AResizeAndScrollingKeepTheChosenEntries)
{
    OpenMixedRun(ListToOrder(Items, {}));
    ui::SetState(ItemChoiceCombo(1), 5);
    ui::SetState(ItemChoiceCombo(2), 7);
    ScrollToRow(2000);
    ui::SetState(ItemChoiceCombo(2001), 9);

    // A size already laid out moves nothing.
    ui::ResizeControl(ItemTextLabel(2001), 1, 1, 1, 1);
    RelayoutStudyWindow();
    EXPECT_EQ(ui::ControlX(ItemTextLabel(2001)), 1);

    ui::ResizeWindow(app::StudyWindow, 700, 400);
    RelayoutStudyWindow();
    const int inner = ui::GetAttribute(QuestionArea, ui::Attribute::InnerWidth);
    EXPECT_EQ(inner, 690 - ui::ScrollBarWidth());
    EXPECT_EQ(ui::ControlWidth(ItemTextLabel(2001)), inner + 10 - 65);
    EXPECT_EQ(ui::ControlX(ItemTextLabel(2001)), 55);
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(2001)), 9);

    ScrollToRow(1);
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(1)), 5);
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(2)), 7);
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(3)), -1);
    EXPECT_EQ(ui::ControlWidth(ItemTextLabel(1)), inner + 10 - 65);
    const std::vector<int>& chosen = ChosenEntries();
    ASSERT_EQ(chosen.size(), static_cast<size_t>(Items));
    EXPECT_EQ(chosen[2000], 9);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), -1), Items - 3);
}

TEST_F(LongPageTest, HintShowsTheRightPlaceInARowScrolledIntoView)
{
    OpenMixedRun(ListToOrder(Items, {StudyOptions::ableToShowAnswer}));
    ui::SetState(ItemChoiceCombo(1), 3);
    ui::SetState(HintButton, 1);
    ToggleHint();
    EXPECT_EQ(ui::GetText(ItemChoiceCombo(1)), "1.");
    ScrollToRow(3000);
    EXPECT_EQ(ui::GetText(ItemChoiceCombo(3000)), "3000.");
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(3001)), 3000);

    ui::SetState(HintButton, 0);
    ToggleHint();
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(3000)), -1);
    ScrollToRow(1);
    EXPECT_EQ(ui::GetState(ItemChoiceCombo(1)), -1);
}

// The answer status judges every row of a section, those out of view included.
AnswerCounts RecordStatus(const AnswerStatusCall& call)
{
    const feedback::JudgedAnswer judged =
            feedback::JudgeShownAnswer(RunPositionsOfRun(), call.position, call.snapshot, "True");
    AnswerCounts counts = call.counts;
    if (!judged.items) return counts;
    for (const quiz::ItemJudgement& row : judged.items->rows)
        ++(row.right ? counts.right : counts.wrong);
    return counts;
}

TEST_F(LongPageTest, TheAnswerStatusCountsEveryRowOfASectionTallerThanItsView)
{
    constexpr int n = MaxSectionItems;
    TextTable t = mixed_studies::MixedTable(StudyType::AllTypes, {{"List - Know order", n, "Order"}});
    t.SetText(StudyOptions::row, StudyOptions::showCorrectAfterAnswer, "1");
    OpenMixedRun(std::move(t));
    ASSERT_LT(ItemRowsNearView().last, n);
    // The right place of the item on row i is its number.
    const auto place = [](int i) { return RunPositionsOfRun().QuestionAt(i) - 1; };
    ui::SetState(ItemChoiceCombo(1), place(1));      // right
    ui::SetState(ItemChoiceCombo(2), place(2) ^ 1);  // wrong
    ScrollToRow(n);
    ui::SetState(ItemChoiceCombo(n), place(n));  // right
    gShowAnswerStatus = RecordStatus;
    FinishRun();
    EXPECT_EQ(gRun.correctCount, 2);
    EXPECT_EQ(gRun.incorrectCount, n - 2);
}

TEST_F(LongPageTest, TabGoesFromRowToRowAfterTheRowsAboveWereMadeAgain)
{
    OpenMixedRun(ListToOrder(Items, {}));
    ScrollToRow(200);
    ScrollToRow(195);  // the rows above are made after those below them
    const ui::RowSpan made = ItemRowsNearView();
    ASSERT_LT(made.first, 195);
    ASSERT_GT(made.last, 200);
    for (int i = made.first; i < made.last; ++i) {
        ui::SetFocus(ItemChoiceCombo(i));
        QTest::keyClick(static_cast<QWidget*>(ui::ControlWidgetForTest(ItemChoiceCombo(i))), Qt::Key_Tab);
        ASSERT_EQ(ui::FocusedControlIn(app::StudyWindow), ItemChoiceCombo(i + 1)) << i;
    }
    QTest::keyClick(static_cast<QWidget*>(ui::ControlWidgetForTest(ItemChoiceCombo(made.last))), Qt::Key_Backtab);
    EXPECT_EQ(ui::FocusedControlIn(app::StudyWindow), ItemChoiceCombo(made.last - 1));
}

// The first row has the focus when the page is drawn, however far below the
// view its row lies, and Tab goes on from it to the second.
TEST_F(LongPageTest, AMatchingPageFocusesItsFirstRowBelowLongColumns)
{
    constexpr int items = 50;
    constexpr int choices = 600;
    TextTable t(3, ColumnsForItems(choices));
    t.SetText(StudyHeader::row, StudyHeader::studyType, "Matching");
    t.SetNumber(StudyHeader::row, StudyHeader::questionCount, items);
    t.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, choices);
    for (int k = 1; k <= choices; ++k)
        t.SetText(ItemRow::row, FieldIndex(k, ItemRow::matchChoiceText), "choice");
    OpenMixedRun(std::move(t));
    EXPECT_GT(ItemRowsNearView().first, ItemRowsNearView().last);  // the choices fill the view
    ASSERT_TRUE(ui::ControlExists(ItemChoiceCombo(1)));
    EXPECT_TRUE(ui::ControlExists(ItemChoiceCombo(2)));
    EXPECT_FALSE(ui::ControlExists(ItemChoiceCombo(3)));
    EXPECT_EQ(ui::FocusedControlIn(app::StudyWindow), ItemChoiceCombo(1));
    EXPECT_EQ(ui::CountItems(ItemChoiceCombo(1)), choices);
    QTest::keyClick(static_cast<QWidget*>(ui::ControlWidgetForTest(ItemChoiceCombo(1))), Qt::Key_Tab);
    EXPECT_EQ(ui::FocusedControlIn(app::StudyWindow), ItemChoiceCombo(2));
    FollowItemRows();  // Tab scrolled the row into view
    EXPECT_TRUE(ItemRowsNearView().Holds(2));
    EXPECT_TRUE(ui::ControlExists(ItemChoiceCombo(3)));
}

TEST_F(LongPageTest, TheStudyLoopGivesTheRowsScrolledIntoViewTheirControls)
{
    OpenMixedRun(ListToOrder(Items, {StudyOptions::ableToQuit}));
    ui::PaintPendingWindows();
    ui::DiscardEvents();
    ui::SetAttribute(QuestionArea, ui::Attribute::ScrollY, Items * RowStep());
    ui::ScriptEvents({CloseBox(app::StudyWindow)});
    RunStudyLoop();
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(ItemRowsNearView().last, Items);
    EXPECT_GT(ItemRowsNearView().first, Items - 100);
}

// Notes what the study window holds when it is first shown.
class FirstShow : public QObject {
public:
    bool shown = false;
    bool rowsMade = false;
    bool textShown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown && watched->objectName() == "w27") {
            shown = true;
            rowsMade = ui::ControlExists(ItemChoiceCombo(1));
            textShown = !ui::GetText(ItemTextLabel(1)).empty();
        }
        return false;
    }
};

TEST_F(LongPageTest, TheStudyWindowIsFirstShownWithItsPageDrawn)
{
    Prepare("sample_list_order.qzm", "Order", {StudyOptions::ableToQuit});
    FirstShow watch;
    qApp->installEventFilter(&watch);
    PressStudy({CloseBox(app::StudyWindow)});
    qApp->removeEventFilter(&watch);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_TRUE(watch.shown);
    EXPECT_TRUE(watch.rowsMade);
    EXPECT_TRUE(watch.textShown);
}

// Notes, as the study window takes the main window's place, whether there
// was a moment without either on the screen, and whether the busy cursor
// showed until the study window, its page drawn, came.
class Swap : public QObject {
public:
    bool studyShown = false;
    bool mainVisibleAtShow = false;
    bool busyAtShow = false;
    bool mainHidden = false;
    bool studyVisibleAtHide = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QString name = watched->objectName();
        if (event->type() == QEvent::Show && !studyShown && name == ui::WindowName(app::StudyWindow).c_str()) {
            studyShown = true;
            mainVisibleAtShow = ui::WindowVisible(app::MainWindow);
            busyAtShow = ui::BusyCursorShown();
        }
        if (event->type() == QEvent::Hide && !mainHidden && name == ui::WindowName(app::MainWindow).c_str()) {
            mainHidden = true;
            studyVisibleAtHide = ui::WindowVisible(app::StudyWindow);
        }
        return false;
    }
};

TEST_F(LongPageTest, TheMainWindowStaysUntilTheStudyWindowTakesItsPlace)
{
    Prepare("sample_list_order.qzm", "Order", {StudyOptions::ableToQuit});
    Swap swap;
    qApp->installEventFilter(&swap);
    PressStudy({CloseBox(app::StudyWindow)});
    qApp->removeEventFilter(&swap);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    ASSERT_TRUE(swap.studyShown);
    EXPECT_TRUE(swap.mainVisibleAtShow);
    ASSERT_TRUE(swap.mainHidden);
    EXPECT_TRUE(swap.studyVisibleAtHide);
    EXPECT_TRUE(swap.busyAtShow);  // from before the page was laid out
    EXPECT_FALSE(ui::BusyCursorShown());
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));  // back after the run
}

// Placed before it is shown, the study window never moves on the screen. The
// main window hides as the study starts, and its frame, seen before, is
// allowed for in centring.
TEST_F(LongPageTest, TheStudyWindowIsFirstShownWhereItStays)
{
    Prepare("sample_list_order.qzm", "Order", {StudyOptions::ableToQuit});
    ShownPlaces places(app::StudyWindow);
    PressStudy({CloseBox(app::StudyWindow)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    ASSERT_FALSE(places.frames.empty());
    for (const QRect& seen : places.frames)
        EXPECT_EQ(seen, places.frames.front());
    EXPECT_LE(OffCentre(places.frames.front()), 1);
}

}  // namespace
