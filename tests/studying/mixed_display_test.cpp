// "All types" and "Test" studies in the study window: the page of each
// section, the count and points beside it, Next by page, resizing and the
// picture of what is on display.
#include "mixed_studies.h"
#include "studying_fixture.h"

#include "app/image_viewer.h"
#include "studying/study_tools.h"
#include "ui/control_text.h"
#include "ui/images.h"
#include "ui/language_texts.h"
#include "ui/scrolling.h"

namespace {

using namespace studying;
using mixed_studies::MixedTable;
using mixed_studies::OpenMixedRun;
using mixed_studies::SectionOutline;

// Adds nothing to StudyingTest; each test opens its own run through OpenMixedRun, which draws the
// starting position before the checks begin.
class MixedDisplayTest : public StudyingTest {};

// Question - Answer 4, Matching 4, Question - Answer 4: twelve positions.
TextTable ThreeSections(StudyType type = StudyType::AllTypes)
{
    // MixedTable puts section s in row s + 2, so these sections fill rows 2, 3 and 4 and take
    // positions 1-4, 5-8 and 9-12; the Matching section in row 3 is the one drawn as a single
    // page.
    return MixedTable(type, {{"Question - Answer", 4, "First four"},
                             {"Matching", 4, "Match them"},
                             {"Question - Answer", 4, "Last four"}});
}

TEST_F(MixedDisplayTest, EveryPositionOfAOnePageSectionDrawsThePageFromItsFirstPosition)
{
    // position is set before drawing and drawnAt is where the drawing leaves gRun.currentQuestion;
    // count is the go-to label's text, "- 8/12" for the Matching page spanning 5 to 8 and "/12"
    // for a one-question page; next is whether Next stays enabled, which is false only at 12.
    struct Case {
        int position;
        int drawnAt;
        std::string count;
        std::string task;
        bool next;
    };
    const std::vector<Case> cases = {
            {4, 4, "/12", "First four", true},    {5, 5, "- 8/12", "Match them", true},
            {6, 5, "- 8/12", "Match them", true}, {7, 5, "- 8/12", "Match them", true},
            {8, 5, "- 8/12", "Match them", true}, {9, 9, "/12", "Last four", true},
            {12, 12, "/12", "Last four", false},
    };
    OpenMixedRun(ThreeSections());
    // Each case runs with Previous both disabled and enabled, to show that drawing never touches
    // that button's state.
    for (const bool previousEnabled : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.position);
            ui::EnableControl(PreviousButton, previousEnabled);
            // The position is set directly, with no move, so DrawQuestion itself must pull 6, 7 or
            // 8 back to 5, the first position of the Matching page.
            gRun.currentQuestion = c.position;
            DrawQuestion();
            EXPECT_EQ(gRun.currentQuestion, c.drawnAt);
            EXPECT_EQ(ui::GetText(GotoField), std::to_string(c.drawnAt));
            EXPECT_EQ(ui::GetText(GotoCountLabel), c.count);
            EXPECT_EQ(ui::GetText(TaskField), c.task);
            EXPECT_EQ(ui::ControlEnabled(NextButton), c.next);
            EXPECT_EQ(ui::ControlEnabled(PreviousButton), previousEnabled);  // the drawing leaves it
            // The go-to trio stands at the right edge, as wide as the count.
            const int W = ui::WindowWidth(app::StudyWindow);
            EXPECT_EQ(ui::ControlWidth(GotoCountLabel), ui::ControlTextWidth(GotoCountLabel));
            EXPECT_EQ(ui::ControlX(GotoCountLabel), W - ui::ControlWidth(GotoCountLabel) - 5);
            EXPECT_EQ(ui::ControlX(GotoField), W - ui::ControlWidth(GotoCountLabel) - 50);
        }
    }
    // Position 6 lands on the Matching page: four combos, one per item, and four choices each,
    // because MixedTable sets matchChoiceCount to the question count.
    gRun.currentQuestion = 6;
    DrawQuestion();
    ASSERT_TRUE(ui::ControlExists(ItemChoiceCombo(4)));
    EXPECT_FALSE(ui::ControlExists(ItemChoiceCombo(5)));
    EXPECT_EQ(ui::GetText(ItemTextLabel(3)), "Matching item 3");
    EXPECT_EQ(ui::CountItems(ItemChoiceCombo(1)), 4);
    EXPECT_EQ(ui::GetText(MatchColumn1Label), "1. choice 1\n4. choice 4");
    // The page's place is row 3, and its offset 4 is the four positions of the first section
    // before it.
    EXPECT_EQ(PageOnDisplay().place.row, 3);
    EXPECT_EQ(PageOnDisplay().place.offset, 4);
    EXPECT_EQ(PageOnDisplay().place.matchChoiceCount, 4);
}

TEST_F(MixedDisplayTest, AOnePageSectionAtTheEndDisablesNext)
{
    // Two Question - Answer positions, then a list of three at positions 3 to 5; opening at 4
    // draws the list page from 3, and since that page reaches the last position, Next is disabled.
    OpenMixedRun(MixedTable(StudyType::AllTypes, {{"Question - Answer", 2, "Two"}, {"List - Know words", 3, "Words"}}),
                 4);
    EXPECT_EQ(gRun.currentQuestion, 3);
    EXPECT_EQ(ui::GetText(GotoCountLabel), "- 5/5");
    EXPECT_FALSE(ui::ControlEnabled(NextButton));
    // The fields are labelled by their place on the page, not by the items' numbers.
    EXPECT_EQ(ui::GetText(QuestionLabel), "1.\n\n2.\n\n3.");
    EXPECT_TRUE(ui::ControlExists(ItemAnswerField(3)));
}

TEST_F(MixedDisplayTest, ATestShowsItsSectionsPointsAndNarrowsTheTaskForThem)
{
    // The points "0" and "" both read "Doesn't count in grade"; only "2" is shown as a value.
    TextTable t = MixedTable(StudyType::Test, {{"Question - Answer", 1, "Nothing", "0"},
                                               {"Question - Answer", 1, "Empty", ""},
                                               {"Question - Answer", 1, "Two", "2"}});
    OpenMixedRun(std::move(t));
    const std::vector<std::string> expected = {"Doesn't count in grade", "Doesn't count in grade", "Point: 2"};
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        gRun.currentQuestion = p;
        DrawQuestion();
        EXPECT_EQ(ui::GetText(QuestionPointsLabel), expected[static_cast<size_t>(p - 1)]);
        // The points label sits 5 pixels from the right edge, and the task field takes what is
        // left beside the caption less 20; with W = 600, a 100-pixel caption and 60-pixel points,
        // it is 420 wide.
        const int W = ui::WindowWidth(app::StudyWindow);
        const int points = ui::ControlWidth(QuestionPointsLabel);
        EXPECT_EQ(points, ui::ControlTextWidth(QuestionPointsLabel));
        EXPECT_EQ(ui::ControlX(QuestionPointsLabel), W - points - 5);
        EXPECT_EQ(ui::ControlWidth(TaskField), W - ui::ControlWidth(TaskCaptionLabel) - points - 20);
    }
    // After a resize, only RelayoutStudyWindow moves the points label back to the new right edge.
    ui::ResizeWindow(app::StudyWindow, 640, 400);
    RelayoutStudyWindow();
    EXPECT_EQ(ui::ControlX(QuestionPointsLabel), 640 - ui::ControlWidth(QuestionPointsLabel) - 5);
}

TEST_F(MixedDisplayTest, AnAllTypesTaskTakesTheWidthBesideItsCaption)
{
    OpenMixedRun(ThreeSections());
    EXPECT_FALSE(ui::ControlExists(QuestionPointsLabel));
    // An "All types" study has no points label, so the task field spans all but the caption and 15
    // pixels.
    EXPECT_EQ(ui::ControlWidth(TaskField), ui::WindowWidth(app::StudyWindow) - ui::ControlWidth(TaskCaptionLabel) - 15);
}

// A section without a type (5 question numbers), a "Fill in the blank" section
// of 2 sentences and 5 blanks, and an "Essay" section.
TextTable NoneBlanksEssay()
{
    // The rows are 2 (no type, one question), 3 (Fill in the blank) and 4 (Essay); the run counts
    // 4 positions because the blank section is counted by its 2 sentences, not by the 5 given in
    // its outline.
    TextTable t = MixedTable(
            StudyType::AllTypes,
            {{ui::Text(ui::TextNone), 1, "Read first"}, {"Fill in the blank", 5, "Fill in"}, {"Essay", 2, "Write"}});
    t.SetNumber(3, Section::sentenceCount, 2);
    // The first sentence holds three marked blanks and the second holds two, which gives the
    // per-page blank counts 3 and 2 checked below.
    mixed_tables::Put(t, 3, 1, ItemRow::firstText, "A /[\\\"b\"/]\\ c /[\\\"d\"/]\\ e /[\\\"f\"/]\\.");
    mixed_tables::Put(t, 3, 2, ItemRow::firstText, "/[\\\"g\"/]\\ and /[\\\"h\"/]\\");
    // Item 0 stands for the section itself, so the essay's saved text is kept in the Essay row's
    // section field.
    mixed_tables::Put(t, 4, 0, Section::givenAnswer, "My essay");
    return t;
}

TEST_F(MixedDisplayTest, ASectionWithoutATypeCountsAndShowsItsTaskOverAnEmptyPane)
{
    // loadSavedAnswers is 1 here, so the essay later shows "My essay"; the section with no type
    // draws an empty pane with an inner height of 1.
    OpenMixedRun(NoneBlanksEssay(), 1, 1);
    EXPECT_EQ(gRun.questionCount, 4);
    EXPECT_EQ(ui::GetText(GotoCountLabel), "/4");
    EXPECT_EQ(ui::GetText(TaskField), "Read first");
    EXPECT_EQ(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), 1);
    EXPECT_FALSE(ui::ControlExists(QuestionLabel));
    EXPECT_FALSE(ui::ControlExists(AnswerField));

    const std::vector<int> blanks = {3, 2};
    for (int p = 2; p <= 3; ++p) {
        SCOPED_TRACE(p);
        gRun.currentQuestion = p;
        DrawQuestion();
        EXPECT_EQ(gRun.currentQuestion, p);
        EXPECT_EQ(ui::GetText(TaskField), "Fill in");
        EXPECT_TRUE(ui::ControlExists(ItemAnswerField(blanks[static_cast<size_t>(p - 2)])));
        EXPECT_FALSE(ui::ControlExists(ItemAnswerField(blanks[static_cast<size_t>(p - 2)] + 1)));
        // place.item is the sentence number: position 2 draws sentence 1 and position 3 draws
        // sentence 2.
        EXPECT_EQ(PageOnDisplay().place.item, p - 1);
        EXPECT_EQ(PageOnDisplay().place.offset, 1);  // the section's offset, never the sentence's blanks
        EXPECT_EQ(PageOnDisplay().blanks, blanks[static_cast<size_t>(p - 2)]);
    }

    // Position 4 is the Essay, which is also the last position, so Next is disabled there.
    gRun.currentQuestion = 4;  // the last question stays reachable
    DrawQuestion();
    EXPECT_EQ(ui::GetText(TaskField), "Write");
    ASSERT_TRUE(ui::ControlExists(EssayEditor));
    EXPECT_EQ(ui::GetText(EssayEditor), "My essay");
    EXPECT_FALSE(ui::ControlEnabled(NextButton));
}

TEST_F(MixedDisplayTest, AnEssayFillsThePaneBeforeAndAfterAResizeWithItsPictureBelow)
{
    // Each pass builds a fresh table and run, and FreeStudy closes the run at the end of the pass.
    for (const bool picture : {false, true}) {
        SCOPED_TRACE(picture);
        TextTable t = NoneBlanksEssay();
        // The option to show answers is on, so a disabled Hint can only come from the page being
        // an essay.
        t.SetText(StudyOptions::row, StudyOptions::ableToShowAnswer, "1");
        if (picture) {
            t.SetText(4, Section::hasImage, "1");
            t.SetNumber(4, Section::imageSlot, 7);
        }
        OpenMixedRun(std::move(t), 4);
        // The picture is given after the run has opened, and the redraw below is what brings up
        // ShowImageButton.
        if (picture) mixed_studies::GivePicture(7, 40, 30);
        DrawQuestion();
        EXPECT_FALSE(ui::ControlEnabled(HintButton));  // an essay has no answer to show
        // With no picture at 500 x 300, the editor is 490 x 197 and the pane's inner height is
        // 197; with the picture, the inner height grows to 222, 25 pixels more than the editor,
        // which makes the page taller than its pane.
        for (const auto& [w, h] : {std::pair{500, 300}, std::pair{700, 450}}) {
            ui::ResizeWindow(app::StudyWindow, w, h);
            RelayoutStudyWindow();
            // The picture below makes the page taller than its pane: it is
            // laid out beside the vertical scroll bar then.
            const int bar = picture ? ui::ScrollBarWidth() : 0;
            EXPECT_EQ(ui::ControlWidth(EssayEditor), w - bar - 10);
            EXPECT_EQ(ui::ControlHeight(EssayEditor), h - 103);
            EXPECT_EQ(ui::ControlExists(ShowImageButton), picture);
            if (picture) {
                EXPECT_EQ(ui::ControlX(ShowImageButton), (w - bar) / 2 - 30);
                EXPECT_EQ(ui::ControlY(ShowImageButton), h - 98);
            }
            EXPECT_EQ(ui::GetAttribute(QuestionArea, ui::Attribute::InnerHeight), picture ? h - 78 : h - 103);
        }
        // Moving to another position draws a page that is not an essay, and Hint is enabled again.
        gRun.currentQuestion = 2;  // a move enables the hint again
        DrawQuestion();
        EXPECT_TRUE(ui::ControlEnabled(HintButton));
        FreeStudy();
    }
}

TEST_F(MixedDisplayTest, TheViewerShowsTheSectionsPictureOrTheQuestionsByTheSectionsType)
{
    // Positions: 1 is Multiple Choice (row 2), 2 and 3 are Matching (row 3), and 4 and 5 are
    // Question - Answer (row 4).
    TextTable t =
            MixedTable(StudyType::AllTypes,
                       {{"Multiple Choice", 1, "Pick"}, {"Matching", 2, "Match"}, {"Question - Answer", 2, "Ask"}});
    t.SetNumber(2, Section::choiceCount, 2);
    // Each picture where its section's type keeps it, under running slots.
    const auto picture = [&t](int row, int item, int slot) {
        mixed_tables::Put(t, row, item, ItemRow::hasImage, "1");
        mixed_tables::Put(t, row, item, ItemRow::imageSlot, std::to_string(slot));
    };
    // Pictures sit on item 0 (the section) for the Multiple Choice and Matching rows, but on
    // question 2 of the Question - Answer row, so position 4 has none.
    picture(2, 0, 1);
    picture(3, 0, 2);
    picture(4, 2, 3);
    OpenMixedRun(std::move(t));
    const std::vector<std::pair<int, int>> sizes = {{60, 20}, {150, 40}, {200, 50}};
    for (int slot = 1; slot <= 3; ++slot)
        mixed_studies::GivePicture(slot, sizes[static_cast<size_t>(slot - 1)].first,
                                   sizes[static_cast<size_t>(slot - 1)].second);
    struct Case {
        int position;
        int width;  // of the viewer, 0 for none
    };
    // Both Matching positions show the section's 150-pixel picture in a 160-wide viewer and
    // position 5 shows the 200-pixel one at 210, while the 60-pixel picture at position 1 gets
    // 110; 0 means no viewer.
    for (const Case& c : std::vector<Case>{{1, 110}, {2, 160}, {3, 160}, {4, 0}, {5, 210}}) {
        SCOPED_TRACE(c.position);
        gRun.currentQuestion = c.position;
        DrawQuestion();
        EXPECT_EQ(ui::ControlExists(ShowImageButton), c.width != 0);
        // The viewer is opened even when no button exists, to check that no window appears.
        OpenImageViewer();
        EXPECT_EQ(ui::WindowExists(app::ImageWindow), c.width != 0);
        if (c.width != 0) {
            EXPECT_EQ(ui::WindowWidth(app::ImageWindow), c.width);
        }
        // It is closed after each case, so that WindowExists in the next case reflects only that
        // case.
        app::CloseImageViewer();
    }
}

}  // namespace
