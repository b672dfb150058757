// The convert window, driven through the main loop with scripted requesters:
// opening it for the selected studies, its layout, and converting studies in
// place or beside the old one.
#include "convert_window_fixture.h"

#include "common/whole_texts.h"

#include "app/convert_window.h"
#include "app/study_access_window.h"
#include "app/study_search.h"
#include "quiz/convert_study_tables.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "ui/menus.h"

#include <filesystem>

namespace {

using app::ConvertButton;
using app::ConvertCloseButton;
using app::ConvertNameField;
using app::ConvertNameLabel;
using app::ConvertSelectedField;
using app::ConvertTargetCombo;
using app::ConvertWindow;
using app::KeepOldStudyCheckBox;
using app::MainWindow;
using convert_tables::Row;

// Reads field `field` of item k from the item row as a string, so it compares directly with
// literals.
std::string ItemText(const TextTable& t, int k, int field) { return std::string{t.Text(Row, FieldIndex(k, field))}; }

// Lists a combo's entries in order, so tests can compare the offered targets and find an entry's
// index.
std::vector<std::string> ComboEntries(int combo)
{
    std::vector<std::string> entries;
    for (int i = 0; i < ui::CountItems(combo); ++i)
        entries.push_back(ui::GetItemText(combo, i));
    return entries;
}

// A study whose head is sound, so that it is listed, but whose body claims far
// more items than the file holds, so that it does not load.
std::vector<std::uint8_t> DamagedStudyBytes(StudyType type)
{
    FileHeader h;
    h.fileMarker = 215;
    h.studyType = static_cast<std::uint8_t>(type);
    // The head claims 5000 items, yet only eight bytes follow the options block, so the list can
    // read the head while loading runs out of data.
    h.questionCount = 5000;
    h.editedDay = 15000;
    ByteWriter out;
    WriteFileHeader(out, h);
    WriteOptionsBlock(out, OptionsVariantOf(type), OptionsBlock{});
    for (int i = 0; i < 8; ++i)
        out.Byte(1);
    return out.Take();
}

class ConvertWindowTests : public ConvertWindowTest {
protected:
    // Builds the main window, selects the studies and opens the convert window by its tool button,
    // or by the Convert menu when byMenu is set.
    void Open(const std::vector<std::string>& names, bool byMenu = false)
    {
        BuildWindow();
        Select(names);
        Send(byMenu ? Menu(MainWindow, app::MenuConvert) : Click(MainWindow, app::ConvertToolButton));
    }

    // The target is found by its shown name, since the combo offers only the targets of the
    // selected type and their order differs by type.
    static void ChooseTarget(StudyType target)
    {
        const std::vector<std::string> entries = ComboEntries(ConvertTargetCombo);
        const auto at = std::find(entries.begin(), entries.end(), StudyTypeName(target));
        ASSERT_NE(at, entries.end()) << StudyTypeName(target);
        ui::SetState(ConvertTargetCombo, static_cast<int>(at - entries.begin()));
    }

    // Saves a study without a password, so that opening the window asks for none.
    static void Save(const std::string& name, TextTable table)
    {
        // Both the flag and the password are cleared; with a password, opening the window would
        // show the prompt, as the Secret study in the access test does.
        table.SetText(StudyOptions::row, StudyOptions::hasPassword, "0");
        table.SetText(StudyOptions::row, StudyOptions::password, "");
        SaveTable(name, table);
    }

    static void TickKeepOldStudy(bool tick)
    {
        // Setting the state alone changes no layout; the click event is what makes the window show
        // or hide the name row.
        ui::SetState(KeepOldStudyCheckBox, tick ? 1 : 0);
        Send(Click(ConvertWindow, KeepOldStudyCheckBox));
    }
};

// --- Opening.

TEST_F(ConvertWindowTests, OneStudyGetsTheKeepOldStudyRow)
{
    Save("Deck", convert_tables::TwoTexts(StudyType::Cards));
    Open({"Deck"});
    ASSERT_TRUE(ui::WindowExists(ConvertWindow));
    EXPECT_FALSE(ui::WindowEnabled(MainWindow));
    EXPECT_EQ(ui::GetWindowTitle(ConvertWindow), "Convert");
    // With one study the window is 173 by 130 and both buttons sit at y 105.
    EXPECT_EQ(ui::WindowWidth(ConvertWindow), 173);
    EXPECT_EQ(ui::WindowHeight(ConvertWindow), 130);
    EXPECT_EQ(ui::GetText(ConvertSelectedField), "Deck");
    // Cards offers three targets in alphabetical order, and the first is selected.
    EXPECT_EQ(ComboEntries(ConvertTargetCombo), (std::vector<std::string>{"Equals", "Matching", "Question - Answer"}));
    EXPECT_EQ(ui::GetState(ConvertTargetCombo), 0);
    EXPECT_EQ(ui::FocusedControlIn(ConvertWindow), ConvertTargetCombo);
    EXPECT_EQ(ui::GetText(KeepOldStudyCheckBox), "Keep old study");
    EXPECT_FALSE(ui::ControlVisible(ConvertNameLabel));
    EXPECT_FALSE(ui::ControlVisible(ConvertNameField));
    EXPECT_EQ(ui::ControlY(ConvertButton), 105);
    EXPECT_EQ(ui::ControlY(ConvertCloseButton), 105);
    // Return is bound to Convert and Escape to Close.
    EXPECT_EQ(ui::ShortcutNumber(ConvertWindow, ui::KeyReturn), ConvertButton);
    EXPECT_EQ(ui::ShortcutNumber(ConvertWindow, ui::KeyEscape), ConvertCloseButton);

    // Ticking shows the name row, which adds 40 both to the height (130 to 170) and to the
    // buttons' y (105 to 145); unticking takes it back.
    TickKeepOldStudy(true);
    EXPECT_EQ(ui::WindowHeight(ConvertWindow), 170);
    EXPECT_TRUE(ui::ControlVisible(ConvertNameLabel));
    EXPECT_TRUE(ui::ControlVisible(ConvertNameField));
    EXPECT_EQ(ui::ControlY(ConvertButton), 145);
    EXPECT_EQ(ui::ControlY(ConvertCloseButton), 145);
    TickKeepOldStudy(false);
    EXPECT_EQ(ui::WindowHeight(ConvertWindow), 130);
    EXPECT_FALSE(ui::ControlVisible(ConvertNameField));
    EXPECT_EQ(ui::ControlY(ConvertButton), 105);

    // Closing without converting must re-enable the main window.
    Send(Menu(ConvertWindow, ConvertCloseButton));
    EXPECT_FALSE(ui::WindowExists(ConvertWindow));
    ExpectBackToMainWindow();
}

TEST_F(ConvertWindowTests, EveryTextShowsWholeInBothLanguages)
{
    Save("Deck", convert_tables::TwoTexts(StudyType::Cards));
    for (int language : {0, 1}) {
        ui::gLanguage = language;
        Open({"Deck"});
        ASSERT_TRUE(ui::WindowExists(ConvertWindow));
        // CutTexts lists texts that do not fit their controls; an empty list in both English (0)
        // and Danish (1) means no label is clipped.
        EXPECT_EQ(CutTexts(ConvertWindow), std::vector<std::string>{}) << "language " << language;
        // Each pass closes the window so that the next Open can build it again.
        Send(Click(ConvertWindow, ConvertCloseButton));
        ASSERT_FALSE(ui::WindowExists(ConvertWindow));
    }
}

TEST_F(ConvertWindowTests, SeveralStudiesHaveNoNameRow)
{
    Save("One", convert_tables::List(StudyType::ListOrder));
    Save("Two", convert_tables::List(StudyType::ListOrder));
    Open({"One", "Two"}, true);
    ASSERT_TRUE(ui::WindowExists(ConvertWindow));
    // With two studies no keep-old row exists at all: the window is 110 high and the buttons sit
    // at 85.
    EXPECT_EQ(ui::WindowHeight(ConvertWindow), 110);
    EXPECT_FALSE(ui::ControlExists(KeepOldStudyCheckBox));
    EXPECT_FALSE(ui::ControlExists(ConvertNameField));
    EXPECT_EQ(ui::ControlY(ConvertButton), 85);
    const std::string shown = ui::GetText(ConvertSelectedField);
    // The names are joined with " | ", and either order is accepted.
    EXPECT_TRUE(shown == "One | Two" || shown == "Two | One") << shown;
    EXPECT_EQ(ComboEntries(ConvertTargetCombo),
              (std::vector<std::string>{"Cards", "Equals", "List - Words", "Matching", "Question - Answer"}));
    Send(Click(ConvertWindow, ConvertCloseButton));
    ExpectBackToMainWindow();
}

TEST_F(ConvertWindowTests, StudiesOfDifferentTypesOpenNothing)
{
    Save("Deck", convert_tables::TwoTexts(StudyType::Cards));
    Save("Quiz", convert_tables::TwoTexts(StudyType::QuestionAnswer));
    requesters_.AnswerMessage(ui::MessageOk);
    Open({"Deck", "Quiz"});
    // Mixed types are refused with one message before any window is built.
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Different types");
    EXPECT_EQ(requesters_.Messages()[0].text, "All selected studies must be of the same type!");
    EXPECT_FALSE(ui::WindowExists(ConvertWindow));
    ExpectBackToMainWindow();

    // Nothing selected, or a right click on the picture: nothing either.
    Select({});
    // Neither an empty selection nor a right click on the tool button opens the window.
    Send(Click(MainWindow, app::ConvertToolButton));
    Select({"Deck"});
    Send(ui::Event{ui::ControlEvent, MainWindow, app::ConvertToolButton, ui::RightClickDetail});
    EXPECT_FALSE(ui::WindowExists(ConvertWindow));
}

TEST_F(ConvertWindowTests, StudiesRefusedByTheAccessCheckAreLeftOut)
{
    TextTable locked = convert_tables::TwoTexts(StudyType::Equals);
    locked.SetText(StudyOptions::row, StudyOptions::isLocked, "1");
    // Locked with a lockedUntil value the access check still treats as in force, so the study is
    // refused with a message.
    locked.SetText(StudyOptions::row, StudyOptions::lockedUntil, "99999999");
    Save("Locked", locked);
    Save("Open", convert_tables::TwoTexts(StudyType::Equals));
    // A study with a password whose window is cancelled.
    SaveTable("Secret", convert_tables::TwoTexts(StudyType::Equals));
    requesters_.AnswerMessage(ui::MessageOk);
    // The cancel click is queued before opening so that it answers the password prompt when the
    // check shows it; no scripted events left afterwards proves the prompt appeared.
    ui::ScriptEvents({{ui::ControlEvent, app::PasswordPromptWindowNumber, app::PasswordCancelButton, ui::ClickDetail}});
    Open({"Locked", "Open", "Secret"});

    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    // Only the locked study shows a message; cancelling the prompt shows none.
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Study locked - Locked");
    ASSERT_TRUE(ui::WindowExists(ConvertWindow));
    // One study is left, so it may be kept beside its converted copy.
    EXPECT_EQ(ui::GetText(ConvertSelectedField), "Open");
    EXPECT_TRUE(ui::ControlExists(KeepOldStudyCheckBox));
    EXPECT_EQ(app::StudiesToConvert(), (std::vector<std::string>{"Open"}));
}

// --- Converting.

TEST_F(ConvertWindowTests, ConvertingInPlaceReplacesTheStudyUnderItsName)
{
    Save("Quiz", convert_tables::TwoTexts(StudyType::QuestionAnswer));
    Open({"Quiz"});
    ChooseTarget(StudyType::Equals);
    Send(Menu(ConvertWindow, ConvertButton));

    EXPECT_FALSE(ui::WindowExists(ConvertWindow));
    ExpectBackToMainWindow();
    // Converting in place keeps a single study under the old name, now listed as Equals.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Quiz"}));
    EXPECT_EQ(ListedType("Quiz"), "Equals");
    const TextTable loaded = Load("Quiz");
    EXPECT_EQ(loaded.Text(StudyHeader::row, StudyHeader::studyType), "Equals");
    // These values come from the loaded file, so the converted item, not the open table, reached
    // the disk.
    EXPECT_EQ(ItemText(loaded, 3, ItemRow::firstText), "F3");
    EXPECT_EQ(ItemText(loaded, 3, ItemRow::expression1), "Question");
    EXPECT_EQ(ItemText(loaded, 3, ItemRow::expression2), "Answer");
    EXPECT_EQ(ItemText(loaded, 3, ItemRow::givenAnswer), "a3");
}

TEST_F(ConvertWindowTests, KeepingTheOldStudySavesTheConvertedOneUnderTheNewName)
{
    Save("Deck", convert_tables::TwoTexts(StudyType::Cards));
    // The old file's bytes are taken before converting, so the test can show that keeping the old
    // study leaves its file byte for byte unchanged.
    const std::vector<std::uint8_t> deck = ReadAllBytes(DataFile("Deck.qzm"));
    Open({"Deck"});
    ChooseTarget(StudyType::QuestionAnswer);
    TickKeepOldStudy(true);
    ui::SetText(ConvertNameField, "Deck as questions");
    Send(Click(ConvertWindow, ConvertButton));

    EXPECT_FALSE(ui::WindowExists(ConvertWindow));
    ExpectBackToMainWindow();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Deck", "Deck as questions"}));
    EXPECT_EQ(ListedType("Deck"), "Cards");
    EXPECT_EQ(ListedType("Deck as questions"), "Question - Answer");
    EXPECT_EQ(ReadAllBytes(DataFile("Deck.qzm")), deck);
    EXPECT_EQ(ItemText(Load("Deck as questions"), 2, ItemRow::secondText), "S2");
}

TEST_F(ConvertWindowTests, ANewNameMustBeValidAndFree)
{
    Save("Deck", convert_tables::TwoTexts(StudyType::Cards));
    Save("Physics", convert_tables::TwoTexts(StudyType::Cards));
    BuildWindow();
    // "Physics" is hidden by the search, yet its name is taken.
    app::FilterStudyList("Deck");
    Select({"Deck"});
    Send(Click(MainWindow, app::ConvertToolButton));
    TickKeepOldStudy(true);

    const std::string invalid = "The given name is invalid. A study name cannot contain:\n\\ / : * ? < > | \"";
    const std::string tooLong = "The name is too long to be the name of a study!";
    // Each bad name is refused with one message while the window stays open with focus back on the
    // name field; a leading dot and a newline count as invalid, 252 characters as too long, and a
    // taken name clashes whatever its case and whether the search hides it.
    const std::vector<std::pair<std::string, std::string>> cases = {
            {"", invalid},
            {"a/b", invalid},
            {"a\\b", invalid},  // typed, a "\" stays refused
            {"what?", invalid},
            {".hidden", invalid},
            {"new\nline", invalid},
            {std::string(252, 'n'), tooLong},
            {"DECK", "There is already a study with the name 'DECK'!"},
            {"physics", "There is already a study with the name 'physics'!"},
    };
    for (const auto& [typed, message] : cases) {
        requesters_.AnswerMessage(ui::MessageOk);
        ui::SetText(ConvertNameField, typed);
        Send(Click(ConvertWindow, ConvertButton));
        ASSERT_FALSE(requesters_.Messages().empty());
        const ui::Request shown = requesters_.Messages().back();
        // Rule failures use the title "Invalid name", a clash "OBS!".
        EXPECT_EQ(shown.title, message == invalid || message == tooLong ? "Invalid name" : "OBS!") << typed;
        EXPECT_EQ(shown.text, message) << typed;
        EXPECT_TRUE(ui::WindowExists(ConvertWindow)) << typed;
        EXPECT_EQ(ui::FocusedControlIn(ConvertWindow), ConvertNameField) << typed;
    }
    std::vector<std::string> files;
    ui::ListDirectory(root_ + "Data/", "*", files);
    // After every refusal only the two original files exist.
    EXPECT_EQ(files, (std::vector<std::string>{"Deck.qzm", "Physics.qzm"}));
}

// A study whose file is damaged or cut is listed with its type but does not
// load: opening the window says so at once and leaves it out, and the window
// opens only for the studies that load.
TEST_F(ConvertWindowTests, AStudyThatDoesNotLoadIsRefusedBeforeTheWindowOpens)
{
    Save("Good", convert_tables::TwoTexts(StudyType::KnowTerm));
    std::vector<std::uint8_t> cut = ReadAllBytes(DataFile("Good.qzm"));
    // The copy ends at HeaderFieldEnd::passwordFlag, inside the head.
    cut.resize(HeaderFieldEnd::passwordFlag);
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } files[] = {
            {"a body claiming more items than the file holds", DamagedStudyBytes(StudyType::KnowTerm)},
            {"a file cut within its head", cut},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        WriteFileBytes(DataFile("Bad.qzm"), file.bytes);
        // Both kinds of bad file must fail to load before the window is tried with them.
        ASSERT_EQ(Load("Bad").RowCount(), 0);
        // Each bad file is tried alone, where nothing opens, and beside Good, where the window
        // opens for Good only.
        for (const std::vector<std::string>& chosen : {std::vector<std::string>{"Bad"}, {"Bad", "Good"}}) {
            // Messages pile up across passes, so the count before opening is the baseline for this
            // pass.
            const size_t before = requesters_.Messages().size();
            requesters_.AnswerMessage(ui::MessageOk);
            Open(chosen);
            ASSERT_EQ(requesters_.Messages().size(), before + 1);
            EXPECT_EQ(requesters_.Messages().back().title, "Unable to load");
            EXPECT_EQ(requesters_.Messages().back().text, "Unable to load - Bad");
            if (chosen.size() == 1) {
                EXPECT_FALSE(ui::WindowExists(ConvertWindow));
                ExpectBackToMainWindow();
                continue;
            }
            ASSERT_TRUE(ui::WindowExists(ConvertWindow));
            EXPECT_EQ(app::StudiesToConvert(), (std::vector<std::string>{"Good"}));
            EXPECT_EQ(ui::GetText(ConvertSelectedField), "Good");
            Send(Click(ConvertWindow, ConvertCloseButton));
        }
        // Judging the study must not rewrite the damaged file, and the list still shows the type
        // read from its head.
        EXPECT_EQ(ReadAllBytes(DataFile("Bad.qzm")), file.bytes);
        EXPECT_EQ(ListedType("Bad"), "Know term");
    }
    // Nothing read to judge the studies became the open study.
    EXPECT_EQ(StudyTable.RowCount(), 0);
}

// A study damaged after the window opened is left out when converting and
// named in the observations; the others are converted.
TEST_F(ConvertWindowTests, AStudyDamagedWhileTheWindowIsOpenIsNamedInTheObservations)
{
    Save("Good", convert_tables::TwoTexts(StudyType::KnowTerm));
    Save("Bad", convert_tables::TwoTexts(StudyType::KnowTerm));
    Open({"Bad", "Good"});
    ASSERT_TRUE(ui::WindowExists(ConvertWindow));
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_EQ(app::StudiesToConvert(), (std::vector<std::string>{"Bad", "Good"}));

    // The file is damaged after StudiesToConvert already holds both names, so the failure can only
    // show up while converting.
    WriteFileBytes(DataFile("Bad.qzm"), DamagedStudyBytes(StudyType::KnowTerm));
    const std::vector<std::uint8_t> bad = ReadAllBytes(DataFile("Bad.qzm"));
    ChooseTarget(StudyType::KnowDefinition);
    requesters_.AnswerMessage(ui::MessageOk);
    Send(Click(ConvertWindow, ConvertButton));

    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    // Failures are gathered into one observations message after converting, not one message per
    // study.
    EXPECT_EQ(requesters_.Messages()[0].text,
              "The following observations has occured:\n"
              "\n  - The study 'Bad' could not be loaded and was not converted");
    EXPECT_EQ(ReadAllBytes(DataFile("Bad.qzm")), bad);
    EXPECT_EQ(ListedType("Good"), "Know definition");
    EXPECT_EQ(ListedType("Bad"), "Know term");
    // The window closes even though one study failed, unlike after a failed save.
    EXPECT_FALSE(ui::WindowExists(ConvertWindow));
    ExpectBackToMainWindow();
}

TEST_F(ConvertWindowTests, ASaveThatFailsKeepsTheWindowOpen)
{
    Save("Deck", convert_tables::TwoTexts(StudyType::Cards));
    // A folder where the new study file would go: nothing can be written there.
    ASSERT_TRUE(ui::CreateDirectory(DataFile("Blocked.qzm")));
    Open({"Deck"});
    TickKeepOldStudy(true);
    ui::SetText(ConvertNameField, "Blocked");
    requesters_.AnswerMessage(ui::MessageOk);
    Send(Click(ConvertWindow, ConvertButton));

    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].text,
              "The following observations has occured:\n\n  - The study 'Blocked' could not be saved");
    ASSERT_TRUE(ui::WindowExists(ConvertWindow));
    EXPECT_TRUE(ui::WindowEnabled(ConvertWindow));
    // No progress window is left behind, and the convert window stays enabled so another name can
    // be typed.
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
    EXPECT_EQ(ListedType("Deck"), "Cards");

    // Another name then works.
    ui::SetText(ConvertNameField, "Unblocked");
    Send(Click(ConvertWindow, ConvertButton));
    EXPECT_FALSE(ui::WindowExists(ConvertWindow));
    // No target was chosen, so the first target offered for Cards, Equals, is used.
    EXPECT_EQ(ListedType("Unblocked"), "Equals");
    ExpectBackToMainWindow();
}

TEST_F(ConvertWindowTests, ANameHoldingTheSeparatorStaysOneStudy)
{
    // The name holds " | ", the text that joins several names; a study named "Units" exists so
    // that splitting the name would wrongly pick it up.
    Save("Units | Metric", convert_tables::TwoTexts(StudyType::Equals));
    Save("Units", convert_tables::TwoTexts(StudyType::Equals));
    Open({"Units | Metric"});
    ASSERT_TRUE(ui::WindowExists(ConvertWindow));
    // The keep-old checkbox shows that the selection was counted as one study.
    EXPECT_TRUE(ui::ControlExists(KeepOldStudyCheckBox));
    EXPECT_EQ(app::StudiesToConvert(), (std::vector<std::string>{"Units | Metric"}));
    Send(Click(ConvertWindow, ConvertButton));  // the first target, "Cards"
    EXPECT_EQ(ListedType("Units | Metric"), "Cards");
    EXPECT_EQ(ListedType("Units"), "Equals");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Units", "Units | Metric"}));
    ExpectBackToMainWindow();
}

// A study file of "Data" whose name holds a "\" is converted and saved
// under that very name.
TEST_F(ConvertWindowTests, AStudyNamedWithABackslashIsConvertedUnderItsOwnName)
{
    // The name holds a backslash, which a typed name may not, so the study is saved as "Plain" and
    // its file renamed.
    const std::string name = "Unit 1\\2";
    Save("Plain", convert_tables::TwoTexts(StudyType::QuestionAnswer));
    std::filesystem::rename(DataFile("Plain.qzm"), DataFile(name + ".qzm"));
    Open({name});
    ASSERT_TRUE(ui::WindowExists(ConvertWindow));
    ChooseTarget(StudyType::Equals);
    Send(Click(ConvertWindow, ConvertButton));

    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_FALSE(ui::WindowExists(ConvertWindow));
    EXPECT_EQ(Names(), std::vector<std::string>{name});
    EXPECT_EQ(ListedType(name), "Equals");
    EXPECT_EQ(ItemText(Load(name), 3, ItemRow::expression1), "Question");
    std::vector<std::string> files;
    ui::ListDirectory(root_ + "Data/", "*", files);
    // Only one file remains, so converting wrote back to the same file under the same name.
    EXPECT_EQ(files, std::vector<std::string>{name + ".qzm"});
    ExpectBackToMainWindow();
}

// A study listed without its type (its head lost) cannot be read: Convert
// says so and opens nothing.
TEST_F(ConvertWindowTests, AStudyListedWithoutItsTypeCannotBeLoaded)
{
    Save("Good", convert_tables::TwoTexts(StudyType::Cards));
    // A one-byte file, which the list shows without a type.
    WriteFileBytes(DataFile("Lost.qzm"), {0xD7});
    // Unlike a study that lists its type but fails to load, a study without a type stops the whole
    // opening: even beside Good, no window opens.
    for (const std::vector<std::string>& chosen : {std::vector<std::string>{"Lost"}, {"Good", "Lost"}}) {
        requesters_.AnswerMessage(ui::MessageOk);
        Open(chosen);
        ASSERT_FALSE(requesters_.Messages().empty());
        EXPECT_EQ(requesters_.Messages().back().title, "Unable to load");
        EXPECT_EQ(requesters_.Messages().back().text, "Unable to load - Lost");
        EXPECT_FALSE(ui::WindowExists(ConvertWindow));
        ExpectBackToMainWindow();
    }
    // Trying to convert leaves the one-byte file as it was.
    EXPECT_EQ(ReadAllBytes(DataFile("Lost.qzm")), (std::vector<std::uint8_t>{0xD7}));
}

TEST_F(ConvertWindowTests, AllTypesIntoTestRemindsOfThePointsOncePerStudy)
{
    Save("First", convert_tables::Mixed(StudyType::AllTypes));
    Save("Second", convert_tables::Mixed(StudyType::AllTypes));
    Open({"First", "Second"});
    // Converting AllTypes to Test shows the points reminder once per study, so two studies need
    // two queued answers.
    requesters_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageOk);
    Send(Click(ConvertWindow, ConvertButton));

    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 2u);
    for (const ui::Request& r : shown) {
        EXPECT_EQ(r.title, "Points");
        EXPECT_EQ(r.text, "Remember to indicate the points to each question. All the questions has the point value 0.");
    }
    EXPECT_EQ(ListedType("First"), "Test");
    EXPECT_EQ(ListedType("Second"), "Test");
    // Section 2's first item text survives into the Test study.
    EXPECT_EQ(Load("First").Text(2, FieldIndex(1, ItemRow::firstText)), "e");
    ExpectBackToMainWindow();
}

}  // namespace
