// The program as main.cpp puts it together: every module registered through
// its own registration, and a study taken through the windows that a run
// opens on the way (the answer status, the overview of answers, the score).
#include "../studying/studying_fixture.h"

#include "app/hooks.h"
#include "feedback/answer_overview.h"
#include "feedback/answer_status.h"
#include "feedback/overview_layout.h"
#include "program.h"
#include "results/score_layout.h"
#include "studying/run_hooks.h"
#include "studying/run_state.h"

#include <string>

namespace {

class ProgramTest : public StudyingTest {
protected:
    void SetUp() override
    {
        StudyingTest::SetUp();
        ForgetHooks();
        RegisterProgramHandlers();
    }
    void TearDown() override
    {
        ForgetHooks();
        StudyingTest::TearDown();
    }

    static void ForgetHooks()
    {
        for (app::Hook* hook :
             {&app::gOfferUnfinishedDrafts, &app::gStartStudy, &app::gOpenStudySettings, &app::gStartNewStudy,
              &app::gEditSelectedStudy, &app::gOpenExportWindow, &app::gOpenCollectWindow})
            *hook = nullptr;
        studying::gShowScoreWindow = nullptr;
        studying::gShowOverview = nullptr;
        studying::gShowAnswerStatus = nullptr;
    }
};

// A hook left unset would make the shell or a run go on without its window.
TEST_F(ProgramTest, EveryHookOfTheShellAndOfARunIsSet)
{
    ForgetHooks();
    RegisterProgramHandlers();
    EXPECT_NE(app::gOfferUnfinishedDrafts, nullptr);
    EXPECT_NE(app::gStartStudy, nullptr);
    EXPECT_NE(app::gOpenStudySettings, nullptr);
    EXPECT_NE(app::gStartNewStudy, nullptr);
    EXPECT_NE(app::gEditSelectedStudy, nullptr);
    EXPECT_NE(app::gOpenExportWindow, nullptr);
    EXPECT_NE(app::gOpenCollectWindow, nullptr);
    EXPECT_NE(studying::gShowScoreWindow, nullptr);
    EXPECT_NE(studying::gShowOverview, nullptr);
    EXPECT_NE(studying::gShowAnswerStatus, nullptr);
}

// A study of two questions left unanswered, taken from the study button with
// every window of a run asked for: each answer left is judged in the answer
// status window, Finish shows the overview, whose first row goes back to the
// first question, and the finished run shows its score.
TEST_F(ProgramTest, AStudyGoesThroughTheAnswerStatusTheOverviewAndTheScore)
{
    using studying::FinishButton;
    using studying::NextButton;
    Prepare("sample_question_answer.qzm", "Geo",
            {StudyOptions::showCorrectAfterAnswer, StudyOptions::showUnanswered, StudyOptions::showScore},
            [](TextTable& t) {
                for (int q = 1; q <= 2; ++q)
                    t.SetText(ItemRow::row, FieldIndex(q, ItemRow::givenAnswer), "");
            });
    std::string total;
    bool studyWindowShown = true;
    requesters_.onSave = [&] {
        total = ui::GetText(results::TotalScoreLabel);
        studyWindowShown = ui::WindowVisible(app::StudyWindow);
    };
    requesters_.AnswerSave("");  // the results document is not written
    const ui::Event closeStatus = ClickIn(app::AnswerStatusWindow, feedback::StatusCloseImage);
    PressStudy({ClickIn(app::StudyWindow, NextButton), closeStatus, ClickIn(app::StudyWindow, FinishButton),
                closeStatus, ClickIn(app::OverviewWindow, feedback::OverviewRowImage(1, 2)),
                ClickIn(app::StudyWindow, FinishButton), closeStatus,
                ClickIn(app::OverviewWindow, feedback::OverviewContinueButton),
                KeyIn(app::ScoreWindow, results::MenuSaveDocument), ClickIn(app::ScoreWindow, results::ScoreOkButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    // Three answers left, all judged wrong: the first question twice, as the
    // overview sent the run back to it.
    EXPECT_EQ(studying::gRun.correctCount, 0);
    EXPECT_EQ(studying::gRun.incorrectCount, 3);
    EXPECT_EQ(studying::gRun.currentQuestion, 1);
    EXPECT_EQ(total, "0/2");
    EXPECT_FALSE(studyWindowShown);
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    for (const int window : {app::StudyWindow, app::AnswerStatusWindow, app::OverviewWindow, app::ScoreWindow})
        EXPECT_FALSE(ui::WindowExists(window)) << window;
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    const StudyReadResult read = ReadBack("Geo");
    ASSERT_TRUE(read.study);
    EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
}

// A file of a study's first byte alone is listed as a study whose head is
// lost; every way of opening it says that it cannot be loaded, opens nothing
// and leaves the file as it is.
TEST_F(ProgramTest, EveryWayOfOpeningAStudyWithoutItsHeadSaysItCannotBeLoaded)
{
    const std::vector<std::uint8_t> lone = {0xD7};
    WriteFile("Data/Hidden.qzm", lone);
    BuildWindow();
    ASSERT_EQ(Column(0), std::vector<std::string>{"Hidden"});
    const struct {
        const char* how;
        ui::Event event;
    } ways[] = {
            {"Study", Click(app::StudyToolButton)},     {"Edit", Menu(app::MenuEdit)},
            {"Settings", Menu(app::MenuStudySettings)}, {"Export", Menu(app::MenuExport)},
            {"Convert", Click(app::ConvertToolButton)},
    };
    for (const auto& way : ways) {
        Select({"Hidden"});
        requesters_.AnswerMessage(ui::MessageOk);
        const size_t before = requesters_.Messages().size();
        Send(way.event);
        ASSERT_EQ(requesters_.Messages().size(), before + 1) << way.how;
        EXPECT_EQ(requesters_.Messages().back().title, "Unable to load") << way.how;
        EXPECT_EQ(requesters_.Messages().back().text, "Unable to load - Hidden") << way.how;
        EXPECT_TRUE(ui::WindowVisible(app::MainWindow)) << way.how;
        EXPECT_TRUE(ui::WindowEnabled(app::MainWindow)) << way.how;
        for (const int window : {app::StudyWindow, app::StudySettingsWindow, app::ExportWindow, app::ConvertWindow})
            EXPECT_FALSE(ui::WindowExists(window)) << way.how << " " << window;
    }
    EXPECT_EQ(ReadAllBytes(DataFile("Hidden.qzm")), lone);
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
}

}  // namespace
