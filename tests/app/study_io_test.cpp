// Loading and saving as the windows do it: the progress window over a
// disabled parent that LoadStudy and SaveStudy show only when asked, and a
// study held as a value saved with its own pictures.
#include "studyfile/study_file_fixture.h"

#include "app/progress_window.h"
#include "app/study_io.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <QTimer>

#include <utility>
#include <vector>

namespace {

using namespace study_file_test;

namespace H = StudyHeader;

class FileProgressWindow : public StudyFileTest {
protected:
    void SetUp() override
    {
        StudyFileTest::SetUp();
        ui::ResetForTest();
        ui::gLanguage = 0;
        ui::OpenWindow(0, 0, 0, 400, 300, "Main", ui::WindowTitleBar | ui::WindowCloseBox);
        StudyTable.Create(2, MultipleChoiceColumns);
        StoreSampleHead(StudyTable, StudyType::MultipleChoice, 0);
    }
    void TearDown() override
    {
        ui::ResetForTest();
        StudyFileTest::TearDown();
    }
};

TEST_F(FileProgressWindow, ShownOnlyWhenAskedAndTheParentIsEnabledAgain)
{
    ASSERT_TRUE(app::SaveStudy("P", SaveAs::Study, app::Progress::Shown, 0));
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
    EXPECT_TRUE(ui::WindowEnabled(0));
    ASSERT_TRUE(app::LoadStudy(DataPath("P.qzm"), app::Progress::Shown, 0));
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
    EXPECT_TRUE(ui::WindowEnabled(0));

    // Without progress the parent's state is left alone, even a disabled one.
    ui::DisableWindow(0);
    ASSERT_TRUE(app::SaveStudy("P", SaveAs::Study, app::Progress::Hidden, 0));
    ASSERT_TRUE(app::LoadStudy(DataPath("P.qzm"), app::Progress::Hidden, 0));
    EXPECT_FALSE(ui::WindowEnabled(0));
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
}

TEST_F(FileProgressWindow, ARefusedFileOrTableStillEnablesTheParent)
{
    EXPECT_FALSE(app::LoadStudy(dir_.Write("bad.qzm", {250, 0}), app::Progress::Shown, 0));
    EXPECT_TRUE(ui::WindowEnabled(0));
    StudyTable.ResizeRows(3);
    StudyTable.SetText(H::row, H::questionCount, "1");
    StudyTable.SetText(2, QuestionRow::choiceCount, "40");
    EXPECT_FALSE(app::SaveStudy("P", SaveAs::Study, app::Progress::Shown, 0));
    EXPECT_TRUE(ui::WindowEnabled(0));
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
}

TEST_F(FileProgressWindow, AStepWithoutAWindowDoesNothing)
{
    app::UpdateFileProgress(1, 2);
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
}

// The progress window as it stands each time the toolkit runs while a file is
// read or written (the window lets it run after each step).
struct Sighting {
    std::string title;
    bool parentEnabled = true;
    int done = 0;
    int total = 0;
};

class WindowWatch {
public:
    explicit WindowWatch(int parent)
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this, parent] {
            if (!ui::WindowExists(app::ProgressWindowNumber)) return;
            seen.push_back({ui::GetWindowTitle(app::ProgressWindowNumber), ui::WindowEnabled(parent),
                            ui::GetState(app::WorkProgressBar),
                            ui::GetAttribute(app::WorkProgressBar, ui::Attribute::Maximum)});
        });
        timer_.start();
    }
    std::vector<Sighting> seen;

private:
    QTimer timer_;
};

// Cards 1 .. count, the first with a picture.
void FillCards(TextTable& table, int count)
{
    table.Create(3, ColumnsForItems(count));
    StoreSampleHead(table, StudyType::Cards, count);
    for (int k = 1; k <= count; ++k) {
        table.SetText(2, FieldIndex(k, ItemRow::firstText), "front " + std::to_string(k));
        table.SetText(2, FieldIndex(k, ItemRow::hasImage), "0");
    }
}

// The progress window as it stood while a study of `cards` cards, saved under
// name (its file at path), was loaded with progress over the main window.
std::vector<Sighting> SightingsOfLoadingCards(int cards, const std::string& name, const std::string& path)
{
    FillCards(StudyTable, cards);
    EXPECT_TRUE(SaveOpenStudy(name, SaveAs::Study));
    StudyTable.Clear();
    WindowWatch watch(0);
    EXPECT_TRUE(app::LoadStudy(path, app::Progress::Shown, 0));
    return std::move(watch.seen);
}

TEST_F(FileProgressWindow, LoadingALargeStudyShowsTheBarRisingToTheEndThenCloses)
{
    constexpr int kCards = 400;
    const std::vector<Sighting> seen = SightingsOfLoadingCards(kCards, "Large", DataPath("Large.qzm"));
    ASSERT_FALSE(seen.empty());
    int last = 0;
    for (const Sighting& s : seen) {
        EXPECT_EQ(s.title, "Loading");
        EXPECT_FALSE(s.parentEnabled);
        EXPECT_GE(s.done, last);
        last = s.done;
    }
    EXPECT_EQ(seen.back().done, kCards);
    EXPECT_EQ(seen.back().total, kCards);
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
    EXPECT_TRUE(ui::WindowEnabled(0));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(kCards, ItemRow::firstText)), "front 400");
}

TEST_F(FileProgressWindow, ALoadOfManyUnitsPaintsTheBarForAHundredthOfTheWorkAtMost)
{
    // Painting the window after each of thousands of cards would take far
    // longer than reading them.
    constexpr int kCards = 3000;
    const std::vector<Sighting> seen = SightingsOfLoadingCards(kCards, "Many", DataPath("Many.qzm"));
    ASSERT_FALSE(seen.empty());
    std::vector<int> shown;
    for (const Sighting& s : seen)
        if (shown.empty() || shown.back() != s.done) shown.push_back(s.done);
    EXPECT_LE(shown.size(), 102u) << "the bar at its start, a hundredth at a time, and at its end";
    EXPECT_EQ(seen.back().done, kCards);
    EXPECT_EQ(seen.back().total, kCards);
}

// Whether a file would load is judged exactly as LoadStudy judges it, for a
// sound study with a picture and for the same file cut at every length, and
// the open study with its pictures stays as it was.
TEST_F(FileProgressWindow, ALoadableTypeIsFoundAsLoadStudyJudgesAndTheOpenStudyStays)
{
    FillCards(StudyTable, 3);
    StudyTable.SetText(2, FieldIndex(2, ItemRow::hasImage), "1");
    StudyTable.SetText(2, FieldIndex(2, ItemRow::imageSlot), "2");
    MakePicture(QuestionImageBase + 2, 3, 2, 5);
    ASSERT_TRUE(app::SaveStudy("Whole", SaveAs::Study, app::Progress::Hidden, 0));
    const std::vector<std::uint8_t> whole = FileBytes(DataPath("Whole.qzm"));
    // The open study: another table, and another picture under the same slot.
    FillCards(StudyTable, 1);
    StudyTable.SetText(2, FieldIndex(1, ItemRow::firstText), "open");
    const TextTable open = StudyTable;
    MakePicture(QuestionImageBase + 2, 1, 1, 9);
    const auto pixels = Pixels(QuestionImageBase + 2);

    EXPECT_EQ(app::LoadableStudyType(DataPath("Whole.qzm"), app::Progress::Shown, 0), StudyType::Cards);
    EXPECT_EQ(app::LoadableStudyType(DataPath("Missing.qzm"), app::Progress::Shown, 0), std::nullopt);
    int refused = 0;
    for (std::size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        const std::string path =
                dir_.Write("cut.qzm", std::vector<std::uint8_t>(whole.begin(), whole.begin() + length));
        const std::optional<StudyType> type = app::LoadableStudyType(path, app::Progress::Shown, 0);
        EXPECT_EQ(TableDifferences(StudyTable, open), "");
        EXPECT_EQ(Pixels(QuestionImageBase + 2), pixels);
        EXPECT_TRUE(ui::WindowEnabled(0));
        EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
        refused += type ? 0 : 1;
        // LoadStudy replaces the open study, so it is judged last and the open study put back.
        EXPECT_EQ(type.has_value(), app::LoadStudy(path, app::Progress::Hidden, 0));
        StudyTable = open;
        MakePicture(QuestionImageBase + 2, 1, 1, 9);
    }
    EXPECT_GT(refused, 0);
}

TEST_F(FileProgressWindow, AValueIsSavedWithItsOwnPicturesOverTheGivenParent)
{
    ui::OpenWindow(16, 0, 0, 200, 100, "Convert", ui::WindowCentered, 0);
    Study study;
    FillCards(study.table, 2);
    study.table.SetText(2, FieldIndex(2, ItemRow::hasImage), "1");
    study.table.SetText(2, FieldIndex(2, ItemRow::imageSlot), "2");
    MakePicture(study.pictures.Place(2, {2, 2}), 3, 2, 5);
    const auto pixels = Pixels(study.pictures.ImageOf(2));
    // The open study holds another picture under the same slot.
    MakePicture(QuestionImageBase + 2, 1, 1, 9);

    std::vector<Sighting> seen;
    {
        WindowWatch watch(16);
        ASSERT_TRUE(app::SaveStudy(study, "Value", SaveAs::Study, app::Progress::Shown, 16));
        seen = std::move(watch.seen);
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().title, "Saving - Value");
    EXPECT_FALSE(seen.front().parentEnabled);
    EXPECT_TRUE(ui::WindowEnabled(16));
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));

    StudyReadResult read = ReadStudy(DataPath("Value.qzm"));
    ASSERT_TRUE(read.study.has_value());
    EXPECT_EQ(TableDifferences(read.study->table, study.table), "");
    EXPECT_EQ(Pixels(read.study->pictures.ImageOf(2)), pixels);
}

}  // namespace
