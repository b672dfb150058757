// The study window on screen: its controls by the study's options, the pages
// drawn with and without stored answers, resizing, the picture viewer and the
// ways out of the window.
#include "studying_fixture.h"

#include "studying/image_viewer.h"
#include "studying/question_display.h"
#include "studying/start_study.h"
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
        gStudyName = "Shown";
        gLoadSavedAnswers = loadSavedAnswers;
        OpenStudyWindow();
        gCurrentQuestion = position;
        DrawQuestion();
        ui::ShowWindow(app::StudyWindow);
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
        EXPECT_EQ(gRow, 2);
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

    gCurrentQuestion = 2;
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
        ui::PaintPendingWindows();
        ASSERT_GT(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), ui::ControlHeight(QuestionArea));
        const int inner = ui::GetAttribute(QuestionArea, ui::Attribute::InnerWidth);
        EXPECT_EQ(inner, ui::ControlWidth(QuestionArea) - ui::ScrollBarWidth());
        EXPECT_EQ(ui::VisibleCanvasRect(QuestionArea).width, inner);
        EXPECT_LE(ui::ControlX(QuestionLabel) + ui::ControlWidth(QuestionLabel), inner);
    }
}

TEST_F(StudyWindowTest, ACardShowsItsFrontThenItsBackWithThePictureButtonOnlyWhereThereIsOne)
{
    OpenRun(PlainStudy("sample_cards.qzm"), 0);
    EXPECT_EQ(ui::GetText(CardTextLabel), "Front");
    EXPECT_EQ(ui::GetText(FlipButton), "Back");
    EXPECT_TRUE(ui::ControlVisible(ShowImageButton));
    EXPECT_TRUE(ui::ControlExists(QuitButton));  // cards can always be left
    gShowingBack = 1;
    DrawQuestion();
    EXPECT_EQ(ui::GetText(CardTextLabel), "Back");
    EXPECT_EQ(ui::GetText(FlipButton), "Front");
    gShowingBack = 0;
    gCurrentQuestion = 2;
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
    EXPECT_TRUE(ui::ControlExists(ImageCloseButton));

    gCurrentQuestion = 2;  // no picture: the drawing closes the viewer, Ctrl+F does nothing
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
    EXPECT_EQ(gRunFinished, 0);
    EXPECT_FALSE(ui::WindowExists(app::ImageWindow));
    EXPECT_FALSE(ui::WindowExists(app::StudyWindow));
    std::ifstream after(DataFile("Quit.qzm"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), {}), before);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

}  // namespace
