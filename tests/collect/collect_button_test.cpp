// The Collect button: the checks of the name and of the collected list, the
// new study saved and listed, and the failures that write nothing.
#include "collect_window_fixture.h"

#include "app/main_window.h"
#include "ui/controls.h"
#include "ui/windows.h"

#include "common/resource_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace collect;

class CollectButton : public CollectWindowTest<> {
protected:
    // SetUp saves QA1 with two question-answer pairs before the window is built and opened. Every
    // test here can then rely on a study of that name with those two pairs, and the assert stops a
    // test before any step that needs the window.
    void SetUp() override
    {
        CollectWindowTest::SetUp();
        Save(PairStudy(StudyType::QuestionAnswer, {{"Capital of France?", "Paris"}, {"2 + 2", "4"}}), "QA1");
        BuildWindow();
        Open();
        ASSERT_TRUE(ui::WindowExists(W));
    }

    void AddAll()
    {
        // Every row index from 0 to the current count is selected. An empty source list gives an
        // empty selection, and the double-click then has nothing to move.
        std::vector<int> rows;
        for (int row = 0; row < ui::CountItems(SourceQuestionList); ++row)
            rows.push_back(row);
        SelectRows(SourceQuestionList, rows);
        // The tests rely on this double-click on the selection to move the selected questions into
        // the collected list.
        Act(SourceQuestionList, ui::DoubleClickDetail);
    }

    // Presses Collect with `name` and gives the one message box it shows, if any.
    std::string CollectAs(const std::string& name, bool expectBox = true)
    {
        ui::SetText(CollectNameField, name);
        // The count before the press is kept so that only the boxes shown by this press are
        // counted.
        const std::size_t before = requesters_.Messages().size();
        // The reply is registered before Act, so it is already in place when the box appears
        // during the press.
        if (expectBox) requesters_.AnswerMessage(ui::MessageOk);
        Act(collect::CollectButton);
        const auto shown = requesters_.Messages();
        // When a box is expected, exactly one new message must appear, and none otherwise. The
        // name is streamed so a failing call can be identified.
        EXPECT_EQ(shown.size(), before + (expectBox ? 1 : 0)) << name;
        // This returns the text of the newest box, or an empty string when the press showed none.
        return shown.size() > before ? shown.back().text : std::string();
    }

    // This builds the text a check box is expected to show: the fixed header line, then each
    // observation on its own line. For example, {"a", "b"} gives the header followed by "\na\nb".
    static std::string Observations(std::initializer_list<const char*> lines)
    {
        std::string text = "The following observations has occured:\n";
        for (const char* line : lines)
            text += std::string("\n") + line;
        return text;
    }
};

TEST_F(CollectButton, TheChecksListEveryProblemNameFirstAndWriteNothing)
{
    // The file list is taken first so the end of the test can prove that no failing check wrote a
    // study.
    const std::vector<std::string> before = DataFiles();
    // An empty name and an empty collected list are both reported in one box, with the name's
    // problem listed first.
    EXPECT_EQ(CollectAs(""),
              Observations({"  - The Name box is empty", "  - There is no questions in the collected study"}));
    AddAll();
    // A name of only spaces counts as empty once questions are present.
    EXPECT_EQ(CollectAs("   "), Observations({"  - The Name box is empty"}));
    EXPECT_EQ(CollectAs("a?b"), Observations({"  - A study name can't contain:  \\ / : * ? < > | .\""}));
    // A name of 252 characters is refused as too long.
    EXPECT_EQ(CollectAs(std::string(252, 'x')), Observations({"  - The name is too long to be the name of a study!"}));
    // "qa1" collides with the saved "QA1", so the name comparison ignores case.
    EXPECT_EQ(CollectAs("qa1"), Observations({"  - There is already a study with the name 'qa1'"}));
    // A study file that the list does not show (a draft's marker) still takes its name.
    WriteFileBytes(DataFile("Hidden.qzm"), {5, 3, 0, 0, 0, 0});
    EXPECT_EQ(CollectAs("hidden"), Observations({"  - There is already a study with the name 'hidden'"}));
    // Every check box in this test carries the title "OBS!", and this checks it on the last one.
    EXPECT_EQ(requesters_.Messages().back().title, "OBS!");
    std::vector<std::string> expected = before;
    expected.push_back("Hidden.qzm");
    std::sort(expected.begin(), expected.end());
    // Only the file this test wrote by hand has been added, so none of the refused presses left a
    // study behind.
    EXPECT_EQ(DataFiles(), expected);
}

TEST_F(CollectButton, MoreThanTwoHundredFiftyGroupsAreRefused)
{
    // The table has 253 rows and announces 251 Multiple Choice questions.
    TextTable mc(253, MultipleChoiceColumns);
    mc.SetText(0, StudyHeader::studyType, "Multiple Choice");
    mc.SetNumber(0, StudyHeader::questionCount, 251);
    Save(mc, "Many");
    // Cancelling and opening again lets the study saved after SetUp be offered in the source
    // combo.
    Act(CollectCancelButton);
    Open();
    const std::vector<std::string> offered = ComboTexts(SourceStudyCombo);
    // The combo index of "Many" is taken from its position in the offered texts.
    ChooseSource(static_cast<int>(std::find(offered.begin(), offered.end(), "Many") - offered.begin()));
    ASSERT_EQ(ui::CountItems(SourceQuestionList), 251);
    AddAll();
    // 251 questions exceed the limit of 250 groups, so the press is refused and Big.qzm is never
    // created.
    EXPECT_EQ(CollectAs("Big"), Observations({"  - The maximum amount of groups is 250"}));
    EXPECT_FALSE(std::filesystem::exists(DataFile("Big.qzm")));
}

TEST_F(CollectButton, TheNewStudyIsSavedListedAndTheWindowKeepsItsLists)
{
    AddAll();
    ChooseTarget("Cards");
    // A successful collect shows no box.
    EXPECT_EQ(CollectAs("Mine", false), "");
    EXPECT_TRUE(ui::WindowExists(W));
    // The window stays open and still shows the two collected questions.
    EXPECT_EQ(ui::CountItems(CollectedList), 2);
    // The new name appears in the first column of the study list.
    const std::vector<std::string> listed = Column(0);
    EXPECT_NE(std::find(listed.begin(), listed.end(), "Mine"), listed.end());
    StudyReadResult read = ReadStudy(DataFile("Mine.qzm"));
    ASSERT_TRUE(read.study);
    EXPECT_EQ(read.study->table.Text(0, StudyHeader::studyType), "Cards");
    // Row 2, item 2, second text holds the answer of the second pair, "4", so the copied content
    // survives the change of type to Cards.
    EXPECT_EQ(read.study->table.Text(2, FieldIndex(2, ItemRow::secondText)), "4");
    const std::int64_t marker = read.study->table.Number(0, StudyHeader::fileMarker);
    // The file marker written must lie between 210 and 230 inclusive.
    EXPECT_GE(marker, 210);
    EXPECT_LE(marker, 230);
    // The edited day is the current time divided by the seconds in a day. For example, Now() =
    // 172800 gives day 2.
    EXPECT_EQ(read.study->table.Number(0, StudyHeader::editedDay), ui::Now() / 86400);
}

TEST_F(CollectButton, ASourceGoneOrAStudyThatCannotBeSavedWritesNothingAndKeepsTheLists)
{
    AddAll();
    // The source file is removed after its questions were collected, so the collect must reread it
    // and fail.
    std::filesystem::remove(DataFile("QA1.qzm"));
    const std::vector<std::string> before = DataFiles();
    const std::string lost = CollectAs("New");
    // The failure message names the missing source in double quotes.
    EXPECT_NE(lost.find("\"QA1\""), std::string::npos) << lost;
    // The folder is unchanged, so nothing was written.
    EXPECT_EQ(DataFiles(), before);

    // QA1 is saved again so the second half fails only on the full disk.
    Save(PairStudy(StudyType::QuestionAnswer, {{"Capital of France?", "Paris"}, {"2 + 2", "4"}}), "QA1");
    // A disk that is full: every write beyond a file's first bytes fails.
    const std::vector<std::string> sources = DataFiles();
    std::string failed;
    {
        // The DiskFull object lives only inside this block, so the disk is normal again before the
        // checks below run.
        const DiskFull full(16);
        ASSERT_TRUE(full.active());
        failed = CollectAs("Full");
    }

    // The full disk is reported as a study that could not be saved.
    EXPECT_NE(failed.find("could not be saved"), std::string::npos) << failed;
    EXPECT_EQ(ui::CountItems(CollectedList), 2);
    EXPECT_TRUE(ui::WindowExists(W));
    // No partial Full.qzm is left, and no source file was touched.
    EXPECT_EQ(DataFiles(), sources);
}

}  // namespace
