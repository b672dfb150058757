// Starting a run from the main window: the option windows in their order, the
// refusals, and the end of a run that was finished at once.
#include "studying_fixture.h"

#include "common/window_sequence.h"
#include "results/score_layout.h"
#include "studying/run_windows.h"

#include "studyfile/study_lock.h"
#include "studying/language_texts.h"
#include "studying/option_windows.h"
#include "ui/language.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace studying;

// Reads the whole file as raw bytes so that tests can compare a study file before and after a run
// byte for byte; a file that cannot be opened reads as no bytes.
std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // The stream-buffer iterators copy every char unformatted, so line breaks and blanks are kept,
    // and each char becomes one uint8_t.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every question of a "Question - Answer" study answered.
void AnswerAll(TextTable& table)
{
    // Questions are counted from 1 and the bound is inclusive: for a question count of 2, the
    // given-answer fields of items 1 and 2 are filled, which leaves nothing for a run to ask.
    for (int q = 1; q <= table.Number(StudyHeader::row, StudyHeader::questionCount); ++q)
        table.SetText(ItemRow::row, FieldIndex(q, ItemRow::givenAnswer), "answer");
}

TEST_F(StudyingTest, OptionWindowsComeInTheirOrderAndARunCancelledSavesNothing)
{
    // The last argument edits the study table before the run; here it gives the description text
    // that the description window shows.
    Prepare("sample_question_answer.qzm", "Geo",
            {StudyOptions::askStudentName, StudyOptions::showDescription, StudyOptions::hasDescription,
             StudyOptions::saveLatestAnswers, StudyOptions::showTips, StudyOptions::ableToQuit},
            [](TextTable& t) { t.SetText(StudyOptions::row, StudyOptions::description, "Read <b>me</b>"); });
    // Taken before the run, so that the last byte comparison proves a run ended by Quit wrote
    // nothing to the file.
    const std::vector<std::uint8_t> before = FileBytes(DataFile("Geo.qzm"));
    bool otherWindowsAtLoadQuestion = true;
    std::string description;
    // Handlers in onTitle run when a message of that title is shown. After the "Empty" refusal,
    // the name field is set to three blanks, which the second OK click accepts.
    requesters_.onTitle["Empty"] = [] { ui::SetText(StudentNameField, "   "); };
    // Records whether any option window still exists when "Load answers" is asked; the test
    // expects none.
    requesters_.onTitle["Load answers"] = [&] {
        otherWindowsAtLoadQuestion = ui::WindowExists(app::StudentNameWindow) ||
                                     ui::WindowExists(app::DescriptionWindow) || ui::WindowExists(app::TipsWindow);
    };
    // Queued answers are used in the order the messages come: OK closes the "Empty" refusal, and
    // No declines loading saved answers.
    requesters_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageNo);
    // Every scripted event must be used in order, so this list also fixes the order of the
    // windows: name, description, tips (one Next, then Close), and then the study window.
    PressStudy({ClickIn(app::StudentNameWindow, StudentNameOkButton),  // empty: refused
                ClickIn(app::StudentNameWindow, StudentNameOkButton),  // blanks: taken
                ClickIn(app::DescriptionWindow, 174), ClickIn(app::TipsWindow, TipsNextButton),
                ClickIn(app::TipsWindow, TipsCloseButton), ClickIn(app::StudyWindow, QuitButton)});

    // Zero left means each window in the script appeared and took its event.
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Empty", "Load answers"}));
    EXPECT_FALSE(otherWindowsAtLoadQuestion);
    EXPECT_FALSE(ui::WindowExists(app::StudyWindow));
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
    // The cancelled run leaves the study file exactly as it was before the study button was
    // pressed.
    EXPECT_EQ(FileBytes(DataFile("Geo.qzm")), before);
    EXPECT_EQ(StudyTable.RowCount(), 0);  // the open study was freed
    ExpectBackToMainWindow();
}

TEST_F(StudyingTest, WithoutOptionsTheStudyWindowComesAtOnceAndAFinishedRunIsCounted)
{
    // With no options, no name, description or tips window and no message comes before the study
    // window.
    Prepare("sample_question_answer.qzm", "Geo", {});
    // No Cancel: the close box does nothing and Finish is the way out.
    PressStudy({CloseBox(app::StudyWindow), ClickIn(app::StudyWindow, FinishButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_TRUE(MessageTitles().empty());
    // Reads the study file from disk again, so the checks below see what the run saved.
    const StudyReadResult read = ReadBack("Geo");
    ASSERT_TRUE(read.study);
    // Finish counts the run once, starting from the sample's stored count.
    EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
    // Without saveLatestAnswers, the saved-answers time is left empty and is not set to a time.
    EXPECT_EQ(read.study->table.Text(StudyOptions::row, StudyOptions::answersSavedAt), "");
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

// A study whose file name is not UTF-8 shows as the study spelled with U+FFFD
// does; the run takes and counts the file the user chose, never the other.
TEST_F(StudyingTest, ARunTakesTheChosenFileWhateverItsName)
{
    // The two bytes are not valid UTF-8, so a name built from them can only match the other study
    // if it is shown with replacement characters.
    const std::string invalid = "\xFF\xFE";
    const std::string spelled = "\xEF\xBF\xBD\xEF\xBF\xBD";  // U+FFFD twice
    // A second study under the replacement-character name gives the run a file it could wrongly
    // open or count.
    Write(PlainStudy("sample_question_answer.qzm"), spelled);
    // Taken before the run, so the last check shows this other file was neither saved nor counted.
    const std::vector<std::uint8_t> other = FileBytes(DataFile(spelled + ".qzm"));
    Prepare("sample_question_answer.qzm", invalid, {});
    PressStudy({ClickIn(app::StudyWindow, FinishButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_TRUE(MessageTitles().empty());
    // The count is read from the file under the invalid name, which is the study the run was
    // started on.
    const StudyReadResult read = ReadBack(invalid);
    ASSERT_TRUE(read.study);
    EXPECT_EQ(read.study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
    EXPECT_EQ(FileBytes(DataFile(spelled + ".qzm")), other);
}

TEST_F(StudyingTest, OnlyOnceRefusesASecondRunAndLeavesTheFileAsItWas)
{
    // One OK is queued for both passes of the loop, because only the second pass is expected to
    // show a message.
    requesters_.AnswerMessage(ui::MessageOk);  // the refusal's box
    // The stored count before the run: with 0 the only-once study may still be taken, and with 1
    // it is refused.
    for (const int times : {0, 1}) {
        SCOPED_TRACE(times);
        const std::string name = "Once" + std::to_string(times);
        // Each pass gets its own study name and file, so the first pass cannot change what the
        // second pass reads.
        Prepare("sample_question_answer.qzm", name, {StudyOptions::onlyOnce, StudyOptions::ableToQuit},
                [times](TextTable& t) { t.SetNumber(StudyHeader::row, StudyHeader::timesStudied, times); });
        const std::vector<std::uint8_t> before = FileBytes(DataFile(name + ".qzm"));
        // The first run gets as far as the study window; a second is refused before it.
        PressStudy(times == 0 ? std::vector<ui::Event>{ClickIn(app::StudyWindow, QuitButton)}
                              : std::vector<ui::Event>{});
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        // In both passes the file is unchanged: the first run ends by Quit, and the second never
        // starts.
        EXPECT_EQ(FileBytes(DataFile(name + ".qzm")), before);
        EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    }
    // One title across both passes proves the first pass showed no message at all.
    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Access denied"}));
    EXPECT_EQ(requesters_.Messages().front().text, ui::Text(studying::Txt::TakenBefore));
}

TEST_F(StudyingTest, ALockedStudyAndNoSelectedRowTakeNothing)
{
    // The lock ends 100000 minutes after now, so it is still in force when the button is pressed.
    Prepare("sample_question_answer.qzm", "Locked", {StudyOptions::isLocked},
            [](TextTable& t) { t.SetNumber(StudyOptions::row, StudyOptions::lockedUntil, CurrentMinutes() + 100000); });
    requesters_.AnswerMessage(ui::MessageOk);
    PressStudy({});
    // The lock message's title carries the study's name after the dash.
    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Study locked - Locked"}));
    EXPECT_FALSE(ui::WindowExists(app::StudyWindow));

    // With no row selected, pressing the study button shows nothing: the message count stays at
    // the one from the locked study.
    Select({});
    PressStudy({});
    EXPECT_EQ(MessageTitles().size(), 1u);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    // Neither refused attempt counted a run.
    EXPECT_EQ(ReadBack("Locked").study->table.Number(StudyHeader::row, StudyHeader::timesStudied), 0);
}

TEST_F(StudyingTest, AllAnsweredWithCantGoBackFinishesAtOnceAndKeepsTheName)
{
    // When the empty name is refused, the field is set to "Ann", so the second OK takes that name.
    requesters_.onTitle["Empty"] = [] { ui::SetText(StudentNameField, "Ann"); };
    Prepare("sample_question_answer.qzm", "Done",
            {StudyOptions::cantGoBack, StudyOptions::saveLatestAnswers, StudyOptions::askStudentName}, AnswerAll);
    // In order: OK for the "Empty" refusal, No to loading saved answers, and OK for the "Finish"
    // message.
    requesters_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageNo).AnswerMessage(ui::MessageOk);
    // The two readings of the clock around the run bound the saved-answers time that Finish
    // writes.
    const std::int64_t from = CurrentMinutes();
    // Only the two name-window clicks are scripted: with every question answered and no going
    // back, the run ends without a study window.
    PressStudy({ClickIn(app::StudentNameWindow, StudentNameOkButton),
                ClickIn(app::StudentNameWindow, StudentNameOkButton)});
    const std::int64_t to = CurrentMinutes();

    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Empty", "Load answers", "Finish"}));
    // The last message, the "Finish" one, gives the all-answered text as its reason.
    EXPECT_EQ(requesters_.Messages().back().text, ui::Text(studying::Txt::AllAnswered));
    const StudyReadResult read = ReadBack("Done");
    ASSERT_TRUE(read.study);
    const TextTable& t = read.study->table;
    EXPECT_EQ(t.Number(StudyHeader::row, StudyHeader::timesStudied), 1);
    // The saved-answers time is in minutes, and it must lie between the readings taken before and
    // after the run.
    EXPECT_GE(t.Number(StudyOptions::row, StudyOptions::answersSavedAt), from);
    EXPECT_LE(t.Number(StudyOptions::row, StudyOptions::answersSavedAt), to);
    // The name typed in the name window is written to the study file by the run that finished at
    // once.
    EXPECT_EQ(t.Text(StudyOptions::row, StudyOptions::studentName), "Ann");
    EXPECT_FALSE(ui::WindowExists(app::StudyWindow));
    ExpectBackToMainWindow();
}

TEST_F(StudyingTest, TheScoreWindowFollowsAFinishedRunWithTheRunsOrder)
{
    ScoreRun seen;
    // The hook replaces the score window and keeps a copy of the run it was given.
    gShowScoreWindow = [&](const ScoreRun& run) { seen = run; };
    Prepare("sample_question_answer.qzm", "Scored", {StudyOptions::cantGoBack, StudyOptions::showScore}, AnswerAll);
    requesters_.AnswerMessage(ui::MessageOk);
    // No events are needed: every question is answered, so the run is scored without a study
    // window.
    PressStudy({});
    EXPECT_EQ(seen.studyName, "Scored");
    EXPECT_EQ(seen.studyType, StudyType::QuestionAnswer);
    EXPECT_EQ(seen.order.size(), 3U);  // two positions, index 0 unused
    // Left unshuffled, the order lists positions 1 and 2 in turn after the unused 0.
    EXPECT_EQ(seen.order, (quiz::QuestionOrder{0, 1, 2}));
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

// A window that takes another's place is on the screen before the other hides: the
// main window, the study window and the score window hand the screen on to
// one another, and the score window shows already scored.
TEST_F(StudyingTest, EachWindowOfARunTakesThePlaceOfTheOneBeforeIt)
{
    // Wires in the program's own run windows, so the sequence sees real window changes and the
    // score window can be clicked.
    RegisterRunWindows();
    // Each case pairs a run's options and script with the steps expected for the main, study and
    // score windows.
    const struct {
        const char* name;
        std::initializer_list<int> options;
        std::vector<ui::Event> script;
        std::vector<std::string> steps;
        std::string totalAtShow;  // what the score window showed as it was shown
    } cases[] = {
            {"Cancelled",
             {StudyOptions::ableToQuit},
             {CloseBox(app::StudyWindow)},
             {"+27", "*27", "-0", "+0", "*0", "-27"},
             ""},
            {"Scored",
             {StudyOptions::showScore},
             {ClickIn(app::StudyWindow, FinishButton), ClickIn(app::ScoreWindow, results::ScoreOkButton)},
             {"+27", "*27", "-0", "+14", "*14", "-27", "+0", "*0", "-14"},
             "0/2"},
    };
    // Each case prepares its own study under its own name before its run.
    for (const auto& c : cases) {
        Prepare("sample_question_answer.qzm", c.name, c.options);
        WindowSequence sequence;
        std::string totalAtShow;
        // Reads the total label when the score window is shown. The "Scored" case, with nothing
        // typed, expects "0/2", meaning the label is filled before the window appears.
        sequence.onShow = [&totalAtShow](int window) {
            if (window == app::ScoreWindow) totalAtShow = ui::GetText(results::TotalScoreLabel);
        };
        PressStudy(c.script);
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u) << c.name;
        // The steps hold only changes of the three windows listed, in the order they happened.
        EXPECT_EQ(sequence.Of({app::MainWindow, app::StudyWindow, app::ScoreWindow}), c.steps) << c.name;
        EXPECT_EQ(totalAtShow, c.totalAtShow) << c.name;
        // In both cases the study window is destroyed and not only hidden.
        EXPECT_FALSE(ui::WindowExists(app::StudyWindow)) << c.name;
        EXPECT_TRUE(ui::WindowVisible(app::MainWindow)) << c.name;
    }
}

// A run that finds every question answered shows its score at once: the
// score window takes the main window's place and gives it back.
TEST_F(StudyingTest, AScoreWithoutAStudyWindowTakesTheMainWindowsPlace)
{
    RegisterRunWindows();
    // With every question answered and no going back, the run ends straight into scoring.
    Prepare("sample_question_answer.qzm", "Done", {StudyOptions::cantGoBack, StudyOptions::showScore}, AnswerAll);
    // OK closes the message shown before the score.
    requesters_.AnswerMessage(ui::MessageOk);
    const WindowSequence sequence;
    // The only event is the score window's OK, so no study window ever opened to take a click.
    PressStudy({ClickIn(app::ScoreWindow, results::ScoreOkButton)});
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    // No steps of the study window appear: the score window takes the place of the main window
    // directly and then gives it back.
    EXPECT_EQ(sequence.Of({app::MainWindow, app::StudyWindow, app::ScoreWindow}),
              (std::vector<std::string>{"+14", "*14", "-0", "+0", "*0", "-14"}));
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

TEST_F(StudyingTest, AStudyWhoseBodyIsRefusedIsLeftByteForByte)
{
    Prepare("sample_question_answer.qzm", "Cut", {});
    std::vector<std::uint8_t> bytes = FileBytes(DataFile("Cut.qzm"));
    // The file must be long enough that cutting 100 bytes still leaves more than 100.
    ASSERT_GT(bytes.size(), 200u);
    bytes.resize(bytes.size() - 100);  // the picture now runs past the end
    // The cut bytes are written over the study the run will open.
    WriteFile("Data/Cut.qzm", bytes);
    requesters_.AnswerMessage(ui::MessageOk);
    PressStudy({});
    // The refused body gives one "Unable to load" message, and no study window opens.
    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Unable to load"}));
    EXPECT_FALSE(ui::WindowExists(app::StudyWindow));
    // The file still holds the cut bytes: a refused load writes nothing back.
    EXPECT_EQ(FileBytes(DataFile("Cut.qzm")), bytes);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

TEST_F(StudyingTest, AFailedSaveAtTheEndIsReportedAndLosesNothing)
{
    // With every question answered and no going back, the run ends at once with the "Finish"
    // message and the save after it.
    Prepare("sample_question_answer.qzm", "Stuck", {StudyOptions::cantGoBack}, AnswerAll);
    // While the run ends, something else takes the file's place: the save cannot replace it.
    requesters_.onTitle["Finish"] = [this] {
        // The file is removed and a folder is made in its place. This runs inside the "Finish"
        // handler, so it happens before the end-of-run save.
        std::filesystem::remove(DataFile("Stuck.qzm"));
        std::filesystem::create_directory(DataFile("Stuck.qzm"));
    };
    // OK closes "Finish", and OK closes the "OBS!" message that reports the failed save.
    requesters_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageOk);
    PressStudy({});
    EXPECT_EQ(MessageTitles(), (std::vector<std::string>{"Finish", "OBS!"}));
    // The folder is still there, so the failed save neither removed nor replaced it.
    EXPECT_TRUE(std::filesystem::is_directory(DataFile("Stuck.qzm")));
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

TEST_F(StudyingTest, TipsPagesJoinTheirTextsAndTheLastEndsWithALineBreak)
{
    // The tips window has seven pages, built from texts in the current language.
    const std::vector<std::string> pages = TipsPages();
    ASSERT_EQ(pages.size(), 7u);
    // A page joins its heading and its text with one line break.
    EXPECT_EQ(pages[1], ui::Text(studying::Txt::TipAbleToQuit) + "\n" + ui::Text(studying::Txt::TipAbleToQuitText));
    EXPECT_EQ(pages[0].substr(0, ui::Text(studying::Txt::TipShortcuts).size() + 1),
              ui::Text(studying::Txt::TipShortcuts) + "\n");
    // Only the last page is checked for a trailing line break.
    EXPECT_EQ(pages[6].back(), '\n');
}

}  // namespace
