// The study window on screen: its controls by the study's options, the pages
// drawn with and without stored answers, resizing, the picture viewer and the
// ways out of the window.
#include "studying_fixture.h"

#include "app/image_viewer.h"
#include "studying/question_display.h"
#include "studying/start_study.h"
#include "studying/study_tools.h"
#include "ui/entry_lists.h"
#include "ui/menus.h"
#include "ui/scrolling.h"

#include <fstream>

namespace {

using namespace studying;

class StudyWindowTest : public StudyingTest {
protected:
    // Opens a run of `study` as a start of a run does, up to the first drawing.
    static void OpenRun(Study study, int loadSavedAnswers, int position = 1)
    {
        ResetRunState();
        InstallStudy(std::move(study));
        gRun.studyName = "Shown";
        gRun.loadSavedAnswers = loadSavedAnswers;
        OpenStudyWindow();
        gRun.currentQuestion = position;
        DrawQuestion();
        ui::ShowWindow(app::StudyWindow);
    }

    // The question pane is taller than its view and laid out beside its
    // vertical scroll bar: the canvas is as wide as the view left beside the
    // bar (so no horizontal bar is needed) and `control` ends inside it.
    static void ExpectLaidOutBesideTheScrollBar(int control)
    {
        ui::PaintPendingWindows();
        ASSERT_GT(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), ui::ControlHeight(QuestionArea));
        const int inner = ui::GetAttribute(QuestionArea, ui::Attribute::InnerWidth);
        EXPECT_EQ(inner, ui::ControlWidth(QuestionArea) - ui::ScrollBarWidth());
        EXPECT_EQ(ui::VisibleCanvasRect(QuestionArea).width, inner);
        EXPECT_LE(ui::ControlX(control) + ui::ControlWidth(control), inner);
    }
};

TEST_F(StudyWindowTest, StoredAnswersAreShownOnlyWhenTheUserAskedForThem)
{
    for (const int load : {1, 0}) {
        SCOPED_TRACE(load);
        Study study = PlainStudy("sample_multiple_choice.qzm");
        study.table.SetText(QuestionRow::firstRow, QuestionRow::givenAnswer, "5");
        OpenRun(std::move(study), load);
        ASSERT_EQ(ui::CountItems(AnswerChoiceList), 3);
        EXPECT_EQ(ui::GetItemState(AnswerChoiceList, 0) & ui::ItemChecked, load == 1 ? ui::ItemChecked : 0);
        EXPECT_EQ(ui::GetItemState(AnswerChoiceList, 1) & ui::ItemChecked, 0);
        EXPECT_EQ(ui::GetItemState(AnswerChoiceList, 2) & ui::ItemChecked, load == 1 ? ui::ItemChecked : 0);
        EXPECT_EQ(ui::GetText(QuestionLabel), "2 + 2?");
        EXPECT_EQ(ui::GetText(TaskField), "Choose well");
        EXPECT_EQ(PageOnDisplay().place.row, 2);
    }
}

TEST_F(StudyWindowTest, PreviousAndNextFollowThePositionAndTheOptionsDecideTheControls)
{
    Study study = PlainStudy("sample_question_answer.qzm");
    study.table.SetText(StudyOptions::row, StudyOptions::saveLatestAnswers, "1");
    OpenRun(std::move(study), 0);
    EXPECT_EQ(ui::GetWindowTitle(app::StudyWindow), "Study - Shown");
    EXPECT_FALSE(ui::ControlEnabled(PreviousButton));
    EXPECT_TRUE(ui::ControlEnabled(NextButton));
    EXPECT_TRUE(ui::ControlExists(SaveAnswerButton));
    EXPECT_FALSE(ui::ControlExists(HintButton));
    EXPECT_FALSE(ui::ControlExists(QuitButton));
    EXPECT_EQ(ui::GetText(GotoCountLabel), "/2");
    EXPECT_EQ(ui::ShortcutNumber(app::StudyWindow, ui::Ctrl(ui::KeyLetter('S'))), SaveAnswerButton);
    EXPECT_FALSE(ui::WindowVisible(app::MainWindow));

    gRun.currentQuestion = 2;
    DrawQuestion();
    EXPECT_TRUE(ui::ControlEnabled(PreviousButton));
    EXPECT_FALSE(ui::ControlEnabled(NextButton));
    EXPECT_EQ(ui::GetText(GotoField), "2");
}

TEST_F(StudyWindowTest, OnePageStudiesHaveNoGotoFieldAndShareOneEntryListAmongTheirCombos)
{
    OpenRun(PlainStudy("sample_matching.qzm"), 0);
    EXPECT_FALSE(ui::ControlExists(GotoField));
    EXPECT_FALSE(ui::ControlExists(PreviousButton));
    EXPECT_EQ(ui::ShortcutNumber(app::StudyWindow, ui::Ctrl(ui::KeyLeft)), -1);
    ASSERT_TRUE(ui::ControlExists(ItemChoiceCombo(2)));
    EXPECT_EQ(ui::ComboEntryList(ItemChoiceCombo(1)), ui::ComboEntryList(ItemChoiceCombo(2)));
    EXPECT_EQ(ui::CountItems(ItemChoiceCombo(1)), 3);
    EXPECT_EQ(ui::GetText(ItemTextLabel(1)), "Cat");
    EXPECT_TRUE(ui::ControlExists(ShowImageButton));  // the study's own picture
}

TEST_F(StudyWindowTest, AResizeKeepsWhatWasTypedIntoTheBlanks)
{
    OpenRun(PlainStudy("sample_fill_in_the_blank.qzm"), 0);
    ASSERT_TRUE(ui::ControlExists(ItemAnswerField(2)));
    ui::SetText(ItemAnswerField(1), "red");
    ui::SetText(ItemAnswerField(2), "blue");
    const int narrowY = ui::ControlY(ItemAnswerField(2));
    ui::ResizeWindow(app::StudyWindow, 300, 300);
    RelayoutStudyWindow();
    EXPECT_EQ(ui::GetText(ItemAnswerField(1)), "red");
    EXPECT_EQ(ui::GetText(ItemAnswerField(2)), "blue");
    EXPECT_GT(ui::ControlY(ItemAnswerField(2)), narrowY);  // the second blank moved to a line of its own
    EXPECT_EQ(ui::ControlWidth(QuestionArea), 290);
    EXPECT_EQ(ui::ControlX(FinishButton), 245);
}

// A page taller than its pane is laid out beside the vertical scroll bar: the
// whole width of the page stays in view, with no horizontal bar, before and
// after a resize.
TEST_F(StudyWindowTest, APageTallerThanItsPaneFitsBesideTheScrollBar)
{
    Study study = PlainStudy("sample_multiple_choice.qzm");
    const int row = QuestionRow::firstRow;
    study.table.SetNumber(row, QuestionRow::choiceCount, MaxChoices);
    for (int k = 1; k <= MaxChoices; ++k)
        study.table.SetText(row, FieldIndex(k, QuestionRow::choiceText), "Choice " + std::to_string(k));
    OpenRun(std::move(study), 0);
    ASSERT_EQ(ui::CountItems(AnswerChoiceList), MaxChoices);
    for (const int width : {0, 300, 500}) {
        SCOPED_TRACE(width);
        if (width > 0) {
            ui::ResizeWindow(app::StudyWindow, width, 300);
            RelayoutStudyWindow();
        }
        ExpectLaidOutBesideTheScrollBar(QuestionLabel);
    }
}

// A card side taller than its pane is wrapped beside the vertical scroll bar
// in a narrow window, drawn there and after a resize to the least width: no
// line ends under the bar and no horizontal bar is needed.
TEST_F(StudyWindowTest, ACardTallerThanItsPaneIsWrappedBesideTheScrollBar)
{
    Study study = PlainStudy("sample_cards.qzm");
    std::string side;
    for (int i = 0; i < 40; ++i)
        side += "many words on a card ";
    study.table.SetText(ItemRow::row, FieldIndex(1, ItemRow::firstText), side);
    OpenRun(std::move(study), 0);
    const auto expectBesideTheBar = [] {
        ExpectLaidOutBesideTheScrollBar(CardTextLabel);
        const int inner = ui::GetAttribute(QuestionArea, ui::Attribute::InnerWidth);
        const std::string text = ui::GetText(CardTextLabel);
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            EXPECT_LE(ui::TextWidth(CardFont, text.substr(start, end - start)), inner);
            start = end + 1;
        }
    };
    ui::ResizeWindow(app::StudyWindow, 250, 300);
    RelayoutStudyWindow();
    DrawQuestion();
    {
        SCOPED_TRACE("drawn 250 wide");
        expectBesideTheBar();
    }
    ui::ResizeWindow(app::StudyWindow, 191, 200);
    RelayoutStudyWindow();
    {
        SCOPED_TRACE("resized to the least size");
        expectBesideTheBar();
    }
}

TEST_F(StudyWindowTest, ACardShowsItsFrontThenItsBackWithThePictureButtonOnlyWhereThereIsOne)
{
    OpenRun(PlainStudy("sample_cards.qzm"), 0);
    EXPECT_EQ(ui::GetText(CardTextLabel), "Front");
    EXPECT_EQ(ui::GetText(FlipButton), "Back");
    EXPECT_TRUE(ui::ControlVisible(ShowImageButton));
    EXPECT_TRUE(ui::ControlExists(QuitButton));  // cards can always be left
    gRun.showingBack = true;
    DrawQuestion();
    EXPECT_EQ(ui::GetText(CardTextLabel), "Back");
    EXPECT_EQ(ui::GetText(FlipButton), "Front");
    gRun.showingBack = false;
    gRun.currentQuestion = 2;
    DrawQuestion();
    EXPECT_FALSE(ui::ControlVisible(ShowImageButton));
}

TEST_F(StudyWindowTest, TheViewerShowsTheQuestionsPictureAndOpensAgainInItsOwnPlace)
{
    OpenRun(PlainStudy("sample_question_answer.qzm"), 0);
    ASSERT_TRUE(ui::ControlExists(ShowImageButton));
    EXPECT_EQ(ui::ShortcutNumber(app::StudyWindow, ui::Ctrl(ui::KeyLetter('F'))), ShowImageButton);
    OpenImageViewer();
    ASSERT_TRUE(ui::WindowExists(app::ImageWindow));
    EXPECT_EQ(ui::WindowWidth(app::ImageWindow), 110);  // a picture 32 x 16
    EXPECT_EQ(ui::WindowHeight(app::ImageWindow), 57);
    OpenImageViewer();  // Ctrl+F again while it is open
    EXPECT_TRUE(ui::WindowExists(app::ImageWindow));
    EXPECT_TRUE(ui::ControlExists(app::ImageCloseButton));

    gRun.currentQuestion = 2;  // no picture: the drawing closes the viewer, Ctrl+F does nothing
    DrawQuestion();
    EXPECT_FALSE(ui::WindowExists(app::ImageWindow));
    EXPECT_FALSE(ui::ControlExists(ShowImageButton));
    OpenImageViewer();
    EXPECT_FALSE(ui::WindowExists(app::ImageWindow));
}

TEST_F(StudyWindowTest, TheCloseBoxCancelsWhereCancelExistsAndClosesTheViewerToo)
{
    Prepare("sample_question_answer.qzm", "Quit", {StudyOptions::ableToQuit, StudyOptions::saveLatestAnswers});
    requesters_.AnswerMessage(ui::MessageNo);
    std::ifstream in(DataFile("Quit.qzm"), std::ios::binary);
    const std::string before{std::istreambuf_iterator<char>(in), {}};
    PressStudy({ClickIn(app::StudyWindow, ShowImageButton), KeyIn(app::ImageWindow, ShowImageButton),
                CloseBox(app::StudyWindow)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_FALSE(gRun.runFinished);
    EXPECT_FALSE(ui::WindowExists(app::ImageWindow));
    EXPECT_FALSE(ui::WindowExists(app::StudyWindow));
    std::ifstream after(DataFile("Quit.qzm"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

}  // namespace
