// The collect window driven as a user would: opened from the toolbar or the
// File menu over small libraries, its target and source combos, its search,
// adding, ordering and removing questions, and Cancel.
#include "collect_window_fixture.h"

#include "common/whole_texts.h"

#include "app/main_window.h"
#include "app/progress_window.h"
#include "app/study_access_window.h"
#include "app/study_search.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "ui/controls.h"
#include "ui/language.h"
#include "ui/menus.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace collect;

// Requesters that note, at each message box, whether the collect window was
// enabled and where the progress bar stood.
class NotingRequesters : public ui::ScriptedRequesters {
public:
    struct Moment {
        bool collectEnabled = true;
        int bar = -1;
        int barMaximum = -1;
    };
    std::vector<Moment> moments;
    int Message(const std::string& title, const std::string& text, ui::MessageButtons buttons) override
    {
        moments.push_back({ui::WindowEnabled(app::CollectWindow), ui::GetState(app::WorkProgressBar),
                           ui::GetAttribute(app::WorkProgressBar, ui::Attribute::Maximum)});
        return ui::ScriptedRequesters::Message(title, text, buttons);
    }
};

class CollectWindow : public CollectWindowTest<NotingRequesters> {
protected:
    // Types `password` into the password window as soon as it is open.
    static void TypeWhenAsked(const std::string& password)
    {
        auto* typer = new QTimer;
        typer->setInterval(0);
        QObject::connect(typer, &QTimer::timeout, [typer, password] {
            if (!ui::ControlExists(app::PasswordField)) return;
            ui::SetText(app::PasswordField, password);
            typer->stop();
            typer->deleteLater();
        });
        typer->start();
    }

    // "QA1" (two questions, the first holding a line feed) and "Deck" (Cards).
    void TwoStudies()
    {
        Save(PairStudy(StudyType::QuestionAnswer, {{"Capital of France?\nIn Europe", "Paris"}, {"2 + 2", "4"}}), "QA1");
        Save(PairStudy(StudyType::Cards, {{"Front", "Back"}}), "Deck");
    }

    // An "All types" study: Multiple Choice, True/False, Equals, Essay.
    void MixedStudy()
    {
        TextTable t(6, SectionColumns);
        t.SetText(0, StudyHeader::studyType, "All types");
        t.SetNumber(0, StudyHeader::sectionCount, 4);
        const char* types[] = {"Multiple Choice", "True/False", "Equals", "Essay"};
        for (int s = 0; s < 4; ++s) {
            t.SetText(2 + s, Section::questionType, types[s]);
            t.SetNumber(2 + s, Section::questionCount, 1);
        }
        t.SetText(2, Section::questionText, "Pick one");
        t.SetText(3, FieldIndex(1, ItemRow::firstText), "Sky is blue");
        t.SetText(3, FieldIndex(1, ItemRow::secondText), "2");
        t.SetText(4, FieldIndex(1, ItemRow::firstText), "x");
        t.SetText(5, FieldIndex(1, ItemRow::essayWord), "autumn");
        Save(t, "Mixed");
    }
};

TEST_F(CollectWindow, AnEmptyLibraryShowsOneBoxAndNoWindowAndResetsTheMainSearch)
{
    BuildWindow();
    // A search typed into the main window.
    ui::SetFrontColor(app::SearchField, app::SearchTextColor);
    ui::SetText(app::SearchField, "geo");
    app::gSearchTick = ui::ElapsedMilliseconds();
    requesters_.AnswerMessage(ui::MessageOk);
    Open();
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "OBS!");
    EXPECT_EQ(shown[0].text, "There has to be at least one study to use this feature!");
    EXPECT_FALSE(ui::WindowExists(W));
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
    EXPECT_FALSE(app::SearchInForce());
    EXPECT_EQ(app::gSearchTick, -1);
}

TEST_F(CollectWindow, OpensOverTheLibraryAndStartsAfreshEachTime)
{
    TwoStudies();
    // A damaged file beside them does not keep the window from opening.
    FileHeader h;
    h.fileMarker = 215;
    h.studyType = 3;
    h.questionCount = std::int64_t{1} << 20;
    ByteWriter out;
    WriteFileHeader(out, h);
    std::vector<std::uint8_t> bytes = out.Take();
    bytes.resize(45, 0);
    WriteFileBytes(DataFile("Broken.qzm"), bytes);
    BuildWindow();

    AppWindowTest::Send(Menu(app::MenuCollect));
    ASSERT_TRUE(ui::WindowExists(W));
    ui::SetActiveWindowForTest(W);
    EXPECT_EQ(ui::GetWindowTitle(W), "Collect studies");
    EXPECT_FALSE(ui::WindowEnabled(app::MainWindow));
    EXPECT_TRUE(ui::WindowEnabled(W));
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
    EXPECT_EQ(ui::GetText(CollectTypeCombo), "All types");
    // Every study type is a target, by its name.
    EXPECT_EQ(ComboTexts(CollectTypeCombo),
              (std::vector<std::string>{"All types", "Cards", "Equals", "Fill in the blank", "List - Order",
                                        "List - Words", "Matching", "Multiple Choice", "Question - Answer",
                                        "Know definition", "Know term", "Test", "True/False"}));
    EXPECT_EQ(ComboTexts(SourceStudyCombo), (std::vector<std::string>{"<All>", "QA1"}));
    EXPECT_EQ(ui::GetState(SourceStudyCombo), 0);
    // The studies in the order of the study list.
    const std::vector<std::string> order = Column(0);
    EXPECT_EQ(Cells(SourceQuestionList, 2), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ui::GetText(CollectSearchField), "Search...");
    EXPECT_FALSE(ui::ControlEnabled(CollectClearSearchButton));
    EXPECT_EQ(ui::FocusedControlIn(W), CollectNameField);
    EXPECT_EQ(ui::ShortcutNumber(W, ui::KeyReturn), CollectAddLabel);
    EXPECT_EQ(ui::ShortcutNumber(W, ui::KeyCtrlDelete), CollectRemoveLabel);

    // A cell holding a line feed stays whole, and the next cell keeps its own text.
    EXPECT_EQ(ui::GetItemText(SourceQuestionList, 0, 3), "Capital of France?\nIn Europe");
    EXPECT_EQ(ui::GetItemText(SourceQuestionList, 0, 4), "Paris");
    const std::vector<CollectRecord> records = ListRecords(SourceQuestionList);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].first, "Capital of France?\nIn Europe");
    EXPECT_EQ(records[0].second, "Paris");
    // A second fill gives the same rows.
    const std::vector<std::string> firstTexts = Cells(SourceQuestionList, 3);
    FillSourceQuestionList();
    EXPECT_EQ(Cells(SourceQuestionList, 3), firstTexts);
    EXPECT_EQ(ListRecords(SourceQuestionList), records);

    ChooseTarget("Cards");
    std::vector<std::string> offered = {"<All>"};
    std::vector<std::string> rows;
    for (const std::string& name : order) {
        if (name == "Broken") continue;
        offered.push_back(name);
        rows.insert(rows.end(), name == "QA1" ? 2 : 1, name);
    }
    EXPECT_EQ(ComboTexts(SourceStudyCombo), offered);
    EXPECT_EQ(Cells(SourceQuestionList, 0), rows);
    ChooseSource(static_cast<int>(std::find(offered.begin(), offered.end(), "Deck") - offered.begin()));
    EXPECT_EQ(Cells(SourceQuestionList, 1), (std::vector<std::string>{"Cards"}));
    EXPECT_EQ(Cells(SourceQuestionList, 3), (std::vector<std::string>{"Front"}));

    SelectRows(SourceQuestionList, {0});
    Act(SourceQuestionList, ui::DoubleClickDetail);
    ASSERT_EQ(ui::CountItems(CollectedList), 1);
    ui::SetText(CollectNameField, "New");

    Act(CollectCancelButton);
    EXPECT_FALSE(ui::WindowExists(W));
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
    EXPECT_TRUE(OpenedCollectModel().studies.empty());

    Open();
    ASSERT_TRUE(ui::WindowExists(W));
    EXPECT_EQ(ui::GetText(CollectTypeCombo), "All types");
    EXPECT_EQ(ui::GetText(CollectNameField), "");
    EXPECT_EQ(ui::CountItems(CollectedList), 0);
    EXPECT_EQ(ui::CountItems(SourceQuestionList), 2);
    // The first opening's target is not remembered: "Cards" acts again.
    ChooseTarget("Cards");
    EXPECT_EQ(ComboTexts(SourceStudyCombo).size(), 3u);
}

TEST_F(CollectWindow, OpeningOverManyStudiesPaintsTheBarAHundredthOfTheWorkAtATimeAtMost)
{
    // Painting the progress window after each of the two readings of every
    // study would take longer than reading them.
    constexpr int kStudies = 200;
    Save(PairStudy(StudyType::QuestionAnswer, {{"Question", "Answer"}}), "S0");
    for (int i = 1; i < kStudies; ++i)
        std::filesystem::copy_file(DataFile("S0.qzm"), DataFile("S" + std::to_string(i) + ".qzm"));
    BuildWindow();

    // The bar as it stands each time the toolkit runs while the window opens.
    std::vector<int> shown;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&shown] {
        if (!ui::WindowExists(app::ProgressWindowNumber)) return;
        const int bar = ui::GetState(app::WorkProgressBar);
        if (shown.empty() || shown.back() != bar) shown.push_back(bar);
    });
    watch.start();
    Open();
    watch.stop();

    ASSERT_TRUE(ui::WindowExists(W));
    EXPECT_EQ(ui::CountItems(SourceQuestionList), kStudies);
    ASSERT_FALSE(shown.empty());
    EXPECT_LE(shown.size(), 102u) << "the bar at its start, a hundredth at a time, and at its end";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(CollectWindow, EveryTextShowsWholeInBothLanguages)
{
    TwoStudies();
    BuildWindow();
    for (int language : {0, 1}) {
        ui::gLanguage = language;
        AppWindowTest::Send(Menu(app::MenuCollect));
        ASSERT_TRUE(ui::WindowExists(W));
        EXPECT_EQ(CutTexts(W), std::vector<std::string>{}) << "language " << language;
        AppWindowTest::Send(Click(W, CollectCancelButton));
        ASSERT_FALSE(ui::WindowExists(W));
    }
}

TEST_F(CollectWindow, ALockedStudyIsRefusedAndAProtectedOneAsksOnceInTheFirstPass)
{
    Save(PairStudy(StudyType::QuestionAnswer, {{"open", "1"}}), "Open");
    TextTable locked = PairStudy(StudyType::QuestionAnswer, {{"locked", "1"}});
    locked.SetText(StudyOptions::row, StudyOptions::isLocked, "1");
    locked.SetNumber(StudyOptions::row, StudyOptions::lockedUntil, 90000000);  // far ahead
    Save(locked, "Locked");
    TextTable secret = PairStudy(StudyType::QuestionAnswer, {{"secret", "1"}});
    secret.SetText(StudyOptions::row, StudyOptions::hasPassword, "1");
    secret.SetText(StudyOptions::row, StudyOptions::password, "pw");
    Save(secret, "Secret");
    BuildWindow();
    const std::vector<std::string> order = Column(0);

    // Cancel the prompt: the protected study is left out.
    requesters_.AnswerMessage(ui::MessageOk);
    ui::ScriptEvents({{ui::ControlEvent, app::PasswordPromptWindowNumber, app::PasswordCancelButton, 0}});
    Open();
    ASSERT_TRUE(ui::WindowExists(W));
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(ComboTexts(SourceStudyCombo), (std::vector<std::string>{"<All>", "Open"}));
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Study locked - Locked");
    // The box came while the passes ran: the collect window was disabled and
    // the bar counted the studies read before it, of two readings a study.
    ASSERT_EQ(requesters_.moments.size(), 1u);
    EXPECT_FALSE(requesters_.moments[0].collectEnabled);
    const int before = static_cast<int>(std::find(order.begin(), order.end(), "Locked") - order.begin());
    EXPECT_EQ(requesters_.moments[0].bar, before);
    if (before > 0) {
        EXPECT_EQ(requesters_.moments[0].barMaximum, 2 * static_cast<int>(order.size()));
    }
    Act(CollectCancelButton);

    // The right password lists it; it is asked once, not again in pass 2.
    requesters_.AnswerMessage(ui::MessageOk);
    TypeWhenAsked("pw");
    ui::ScriptEvents({{ui::ControlEvent, app::PasswordPromptWindowNumber, app::PasswordEnterButton, 0}});
    Open();
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    std::vector<std::string> expected = {"<All>"};
    for (const std::string& name : order)
        if (name != "Locked") expected.push_back(name);
    EXPECT_EQ(ComboTexts(SourceStudyCombo), expected);
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    // The prompt gave back no window it found disabled.
    EXPECT_FALSE(ui::WindowEnabled(app::MainWindow));
    EXPECT_TRUE(ui::WindowEnabled(W));
}

TEST_F(CollectWindow, TheSearchNarrowsTheSourceListAfterItsDelay)
{
    Save(PairStudy(StudyType::QuestionAnswer, {{"Capital of France?", "Paris"}, {"2 + 2", "4"}, {"Sea", "Baltic"}}),
         "Geo");
    BuildWindow();
    Open();
    Search("paris");
    EXPECT_EQ(Cells(SourceQuestionList, 4), (std::vector<std::string>{"Paris"}));
    EXPECT_TRUE(ui::ControlEnabled(CollectClearSearchButton));
    EXPECT_EQ(app::gSearchTick, -1);
    Search("PARIS 4");
    EXPECT_EQ(Cells(SourceQuestionList, 4), (std::vector<std::string>{"Paris", "4"}));

    // Clearing: the grey hint, the button disabled, every row back.
    Act(CollectClearSearchButton);
    EXPECT_EQ(ui::GetText(CollectSearchField), "Search...");
    EXPECT_EQ(ui::GetFrontColor(CollectSearchField), app::SearchHintColor);
    EXPECT_FALSE(ui::ControlEnabled(CollectClearSearchButton));
    EXPECT_EQ(ui::CountItems(SourceQuestionList), 3);

    // Leaving the field empty brings the hint and every row back.
    Search("baltic");
    EXPECT_EQ(ui::CountItems(SourceQuestionList), 1);
    ui::SetText(CollectSearchField, "");
    Act(CollectSearchField, ui::FocusLostDetail);
    EXPECT_EQ(ui::GetText(CollectSearchField), "Search...");
    EXPECT_EQ(ui::CountItems(SourceQuestionList), 3);

    // With no window of the program in front the collect search waits.
    Act(CollectSearchField, ui::FocusDetail);
    ui::SetText(CollectSearchField, "sea");
    Act(CollectSearchField, ui::ChangeDetail);
    app::gSearchTick = ui::ElapsedMilliseconds() - 700;
    ui::SetActiveWindowForTest(-1);
    app::RunMainLoopPass(0);
    EXPECT_EQ(ui::CountItems(SourceQuestionList), 3);
    ui::SetActiveWindowForTest(W);
    app::RunMainLoopPass(0);
    EXPECT_EQ(ui::CountItems(SourceQuestionList), 1);
}

TEST_F(CollectWindow, AddingOrderingAndRemovingActOnlyWhereTheFocusIs)
{
    Save(PairStudy(StudyType::QuestionAnswer, {{"a", "1"}, {"b", "2"}, {"c", "3"}}), "Three");
    BuildWindow();
    const std::vector<std::string> before = DataFiles();
    Open();

    // Return in the name field adds nothing and writes nothing.
    SelectRows(SourceQuestionList, {0, 2});
    ui::SetFocus(CollectNameField);
    Key(CollectAddLabel);
    EXPECT_EQ(ui::CountItems(CollectedList), 0);
    EXPECT_EQ(DataFiles(), before);

    // Return in the source list adds the selected rows in list order.
    SelectRows(SourceQuestionList, {2, 0});
    ui::SetFocus(SourceQuestionList);
    Key(CollectAddLabel);
    EXPECT_EQ(Cells(CollectedList, 3), (std::vector<std::string>{"a", "c"}));
    // A question may be added twice.
    SelectRows(SourceQuestionList, {0});
    Act(SourceQuestionList, ui::DoubleClickDetail);
    EXPECT_EQ(Cells(CollectedList, 3), (std::vector<std::string>{"a", "c", "a"}));

    // Up on the first row and Down on the last only give the list the focus.
    ui::SetFocus(CollectNameField);
    SelectRows(CollectedList, {0});
    Act(CollectUpButton);
    EXPECT_EQ(Cells(CollectedList, 3), (std::vector<std::string>{"a", "c", "a"}));
    EXPECT_EQ(ui::FocusedControlIn(W), CollectedList);
    SelectRows(CollectedList, {2});
    Act(CollectDownButton);
    EXPECT_EQ(Cells(CollectedList, 3), (std::vector<std::string>{"a", "c", "a"}));
    // Down on the first row moves it, and only the moved row stays selected.
    SelectRows(CollectedList, {0, 2});
    Act(CollectDownButton);
    EXPECT_EQ(Cells(CollectedList, 3), (std::vector<std::string>{"c", "a", "a"}));
    EXPECT_EQ(app::SelectedRows(CollectedList), (std::vector<int>{1}));
    Act(CollectUpButton);
    EXPECT_EQ(Cells(CollectedList, 3), (std::vector<std::string>{"a", "c", "a"}));
    // The records travel with their rows.
    EXPECT_EQ(ListRecords(CollectedList)[1].second, "3");

    // Ctrl+Del removes the selected rows only while the collected list has the focus.
    SelectRows(CollectedList, {0, 1});
    ui::SetFocus(SourceQuestionList);
    Key(CollectRemoveLabel);
    EXPECT_EQ(ui::CountItems(CollectedList), 3);
    ui::SetFocus(CollectedList);
    Key(CollectRemoveLabel);
    EXPECT_EQ(Cells(CollectedList, 3), (std::vector<std::string>{"a"}));
    EXPECT_EQ(DataFiles(), before);
}

TEST_F(CollectWindow, AnotherTargetKeepsOnlyTheCollectedRowsThatFitIt)
{
    MixedStudy();
    Save(PairStudy(StudyType::QuestionAnswer, {{"q", "a"}}), "QA");
    BuildWindow();
    Open();
    // Every question of both studies, into the collected list.
    SelectRows(SourceQuestionList, {0, 1, 2, 3, 4});
    ui::SetFocus(SourceQuestionList);
    Key(CollectAddLabel);
    ASSERT_EQ(ui::CountItems(CollectedList), 5);

    // Choosing the target in effect changes nothing, not even the search.
    Search("sky");
    ChooseTarget("All types");
    EXPECT_EQ(ui::GetText(CollectSearchField), "sky");
    EXPECT_EQ(ui::CountItems(SourceQuestionList), 1);

    ChooseTarget("Cards");
    EXPECT_EQ(Cells(CollectedList, 1).size(), 4u);  // the Essay goes
    for (const std::string& label : Cells(CollectedList, 1))
        EXPECT_NE(label, "All types - Essay");
    EXPECT_EQ(ui::GetText(CollectSearchField), "Search...");

    ChooseTarget("Multiple Choice");
    EXPECT_EQ(Cells(CollectedList, 1),
              (std::vector<std::string>{"All types - Multiple Choice", "All types - True/False"}));
    EXPECT_EQ(ComboTexts(SourceStudyCombo), (std::vector<std::string>{"<All>", "Mixed"}));
    EXPECT_EQ(Cells(SourceQuestionList, 2), (std::vector<std::string>{"1", "2"}));
}

TEST_F(CollectWindow, CancelWritesNothingAndLeavesNoSearchPending)
{
    Save(PairStudy(StudyType::QuestionAnswer, {{"q", "a"}}), "One");
    Save(PairStudy(StudyType::QuestionAnswer, {{"q", "a"}}), "Two");
    BuildWindow();
    const std::vector<std::string> before = DataFiles();
    Open();
    // A search typed just before Cancel.
    Act(CollectSearchField, ui::FocusDetail);
    ui::SetText(CollectSearchField, "zzz");
    Act(CollectSearchField, ui::ChangeDetail);
    Act(CollectCancelButton);
    EXPECT_EQ(app::gSearchTick, -1);
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
    ui::SetActiveWindowForTest(app::MainWindow);
    app::RunMainLoopPass(0);
    EXPECT_EQ(ui::CountItems(app::StudyList), 2);
    EXPECT_EQ(DataFiles(), before);

    // The main window's side: a tick left pending while its hint shows
    // never filters the list by the hint.
    app::gSearchTick = ui::ElapsedMilliseconds() - 2000;
    app::RunMainLoopPass(0);
    EXPECT_EQ(ui::CountItems(app::StudyList), 2);
    EXPECT_EQ(app::gSearchTick, -1);
}

TEST_F(CollectWindow, ACloseRequestIsDropped)
{
    Save(PairStudy(StudyType::QuestionAnswer, {{"q", "a"}}), "One");
    BuildWindow();
    Open();
    AppWindowTest::Send({ui::WindowCloseEvent, W, -1, ui::NoDetail});
    EXPECT_TRUE(ui::WindowExists(W));
    EXPECT_FALSE(ui::WindowEnabled(app::MainWindow));
}

TEST_F(CollectWindow, TheWindowManagersCloseBoxIsCancel)
{
    Save(PairStudy(StudyType::QuestionAnswer, {{"q", "a"}}), "One");
    BuildWindow();
    const std::vector<std::string> before = DataFiles();
    Open();
    ui::SetText(CollectNameField, "Mixed");
    static_cast<QWidget*>(ui::WindowWidgetForTest(W))->close();
    RunPendingPasses();
    EXPECT_FALSE(ui::WindowExists(W));
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
    EXPECT_EQ(DataFiles(), before);
}

}  // namespace
