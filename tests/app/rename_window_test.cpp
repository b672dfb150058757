// The rename window, driven through the main loop: the popup entry opens it,
// the typed name is tested, and the study file is renamed in "Data".
#include "convert_window_fixture.h"

#include "common/whole_texts.h"

#include "app/rename_window.h"
#include "app/study_name_check.h"
#include "app/study_search.h"
#include "quiz/convert_study_tables.h"
#include "ui/menus.h"

namespace {

using app::MainWindow;
using app::RenameButton;
using app::RenameCancelButton;
using app::RenameField;
using app::RenameWindow;

class RenameWindowTest : public ConvertWindowTest {
protected:
    void SetUp() override
    {
        ConvertWindowTest::SetUp();
        // Two studies of different types are saved before each test.
        SaveTable("Math", convert_tables::TwoTexts(StudyType::QuestionAnswer));
        SaveTable("Physics", convert_tables::TwoTexts(StudyType::Cards));
        // Math's bytes are kept so later checks can show that a refused or cancelled rename left
        // its file as it was.
        mathBytes_ = ReadAllBytes(DataFile("Math.qzm"));
    }

    void OpenFor(const std::string& name)
    {
        // Builds the main window, selects exactly the one named row and sends the rename menu
        // entry. The ASSERT ends only this helper, so on failure the calling test goes on.
        BuildWindow();
        Select({name});
        Send(Menu(MainWindow, app::MenuRename));
        ASSERT_TRUE(ui::WindowExists(RenameWindow));
    }

    // Types `name` and presses Return.
    static void TypeAndRename(const std::string& name)
    {
        ui::SetText(RenameField, name);
        Send(Menu(RenameWindow, RenameButton));
    }

    // The window is still open with the name as typed and nothing renamed.
    void ExpectRefused(const std::string& typed) const
    {
        // A refusal leaves the window open over the disabled main window, keeps the typed text as
        // typed (untrimmed), puts focus back in the field, and leaves both studies as they were.
        EXPECT_TRUE(ui::WindowExists(RenameWindow));
        EXPECT_FALSE(ui::WindowEnabled(MainWindow));
        EXPECT_EQ(ui::GetText(RenameField), typed);
        EXPECT_EQ(ui::FocusedControlIn(RenameWindow), RenameField);
        EXPECT_EQ(ReadAllBytes(DataFile("Math.qzm")), mathBytes_);
        EXPECT_EQ(Names(), (std::vector<std::string>{"Math", "Physics"}));
    }

    std::vector<std::uint8_t> mathBytes_;
};

TEST_F(RenameWindowTest, OpensOverTheDisabledMainWindow)
{
    OpenFor("Math");
    EXPECT_EQ(ui::GetWindowTitle(RenameWindow), "Rename study");
    EXPECT_EQ(ui::WindowWidth(RenameWindow), 160);
    EXPECT_EQ(ui::WindowHeight(RenameWindow), 70);
    EXPECT_FALSE(ui::WindowEnabled(MainWindow));
    EXPECT_EQ(ui::GetText(RenameField), "");
    EXPECT_EQ(ui::FocusedControlIn(RenameWindow), RenameField);
    EXPECT_EQ(ui::GetText(RenameButton), "Rename");
    EXPECT_EQ(ui::GetText(RenameCancelButton), "Cancel");
    // Return is bound to Rename and Escape to Cancel.
    EXPECT_EQ(ui::ShortcutNumber(RenameWindow, ui::KeyReturn), RenameButton);
    EXPECT_EQ(ui::ShortcutNumber(RenameWindow, ui::KeyEscape), RenameCancelButton);
}

TEST_F(RenameWindowTest, EveryTextShowsWholeInBothLanguages)
{
    for (int language : {0, 1}) {
        ui::gLanguage = language;
        OpenFor("Math");
        ASSERT_TRUE(ui::WindowExists(RenameWindow));
        // The list of texts that do not fit their controls must be empty in both languages.
        EXPECT_EQ(CutTexts(RenameWindow), std::vector<std::string>{}) << "language " << language;
        // Cancel closes the window, so that OpenFor can open it again in the next language.
        Send(Click(RenameWindow, RenameCancelButton));
        ASSERT_FALSE(ui::WindowExists(RenameWindow));
    }
}

TEST_F(RenameWindowTest, RenamesTheFileWithoutTheBlanksAroundTheName)
{
    // The unfinished editor file keeps its old name.
    WriteFileBytes(DataFile("Math.mzq"), {5, 0, 0});
    OpenFor("Math");
    // The blanks at both ends are trimmed; the blank and the dots inside are kept.
    ui::SetText(RenameField, "  Algebra v1.2 ");
    Send(Click(RenameWindow, RenameButton));

    EXPECT_FALSE(ui::WindowExists(RenameWindow));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Algebra v1.2", "Physics"}));
    EXPECT_FALSE(ui::FileExists(DataFile("Math.qzm")));
    EXPECT_EQ(ReadAllBytes(DataFile("Algebra v1.2.qzm")), mathBytes_);
    EXPECT_TRUE(ui::FileExists(DataFile("Math.mzq")));
    // A successful rename shows no message at all.
    EXPECT_TRUE(requesters_.Messages().empty());
    ExpectBackToMainWindow();
}

struct Refusal {
    const char* typed;
    const char* message;
};

TEST_F(RenameWindowTest, RefusesATakenInvalidOrEmptyNameWithTheFirstFailingCheck)
{
    // The one message given for each character or form a study name cannot hold; an empty message
    // in the table stands for it.
    const std::string cannotContain = "A study name can't contain:\n\\ / : * ? < > | \"";
    // A taken name is compared after trimming and regardless of case, as ' physics ' shows.
    // Slashes, '?', quotes, '|', a leading dot and control characters all give the cannot-contain
    // message. A name blank after trimming gives the naming message.
    const std::vector<Refusal> refusals = {
            // Its own name in other letters is taken, as is any listed name.
            {"MATH", "There is already a study with the name 'MATH'!"},
            {" physics ", "There is already a study with the name 'physics'!"},
            {"a/b", ""},
            {"a\\b", ""},
            {"why?", ""},
            {"say \"hi\"", ""},
            {"x|y", ""},
            {".hidden", ""},
            {"tab\there", ""},
            {"bell\x07", ""},
            {"   ", "You have to name the study!"},
            {"", "You have to name the study!"},
    };
    OpenFor("Math");
    for (const Refusal& r : refusals) {
        // Each refusal's message box is answered in advance with OK.
        requesters_.AnswerMessage(ui::MessageOk);
        TypeAndRename(r.typed);
        ASSERT_FALSE(requesters_.Messages().empty()) << r.typed;
        const ui::Request shown = requesters_.Messages().back();
        EXPECT_EQ(shown.title, "OBS!") << r.typed;
        EXPECT_EQ(shown.text, *r.message != '\0' ? std::string(r.message) : cannotContain) << r.typed;
        ExpectRefused(r.typed);
    }
    // Exactly one message per refusal, so no check showed a second box.
    EXPECT_EQ(requesters_.Messages().size(), refusals.size());
}

// The longest names a study file can have are renamed to and saved under
// alike; one byte more is refused, never taken and then never saved.
TEST_F(RenameWindowTest, ANameIsRefusedOrSavedNeverTakenThenUnsaveable)
{
    const TextTable math = Load("Math");
    ASSERT_GT(math.RowCount(), 0);
    std::string current = "Math";
    // Lengths are of the name without its file ending. Each name is length minus 3 'n's followed
    // by the length's three digits, so 243 gives 240 'n's then '243'. Up to 251 the name is
    // renamed to and saved under; 252 is refused.
    for (const std::size_t length : {243u, 244u, 245u, 251u, 252u}) {
        const std::string name = std::string(length - 3, 'n') + std::to_string(length);
        OpenFor(current);
        // A message answer is queued only for the length that expects a refusal.
        if (length > 251) requesters_.AnswerMessage(ui::MessageOk);
        TypeAndRename(name);
        if (length > 251) {
            ASSERT_EQ(requesters_.Messages().size(), 1u);
            EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
            EXPECT_EQ(requesters_.Messages()[0].text, "The name is too long to be the name of a study!");
            EXPECT_TRUE(ui::WindowExists(RenameWindow));
            EXPECT_TRUE(ui::FileExists(DataFile(current + ".qzm")));
            // The loop ends at the first refused length, with the study still under its last
            // accepted name.
            break;
        }
        ASSERT_TRUE(requesters_.Messages().empty()) << length;
        ASSERT_FALSE(ui::WindowExists(RenameWindow)) << length;
        // Each later round renames the file from the previous round.
        current = name;
        // Saved again under its new name, as studying or editing it would.
        StudyTable = math;
        StudyTable.SetText(StudyHeader::row, StudyHeader::timesStudied, std::to_string(length));
        // Saving both as a study and as a draft shows that both file names of this length can be
        // made, not just the renamed one.
        ASSERT_TRUE(app::SaveStudy(current, SaveAs::Study, app::Progress::Hidden, 0)) << length;
        ASSERT_TRUE(app::SaveStudy(current, SaveAs::Draft, app::Progress::Hidden, 0)) << length;  // and its draft
        StudyTable.Clear();
        EXPECT_EQ(Load(current).Text(StudyHeader::row, StudyHeader::timesStudied), std::to_string(length));
        std::vector<std::string> files;
        ASSERT_TRUE(ui::ListDirectory(root_ + "Data/", "*", files, ui::EntryKind::Both));
        // Only Physics, the draft and the study remain; no file is left under the old name.
        EXPECT_EQ(files, (std::vector<std::string>{"Physics.qzm", current + ".mzq", current + ".qzm"})) << length;
        // The draft is deleted so the next round's listing starts with only the two studies.
        ASSERT_TRUE(ui::DeleteFile(DataFile(current + ".mzq")));
    }
}

// A study whose file name is not UTF-8 is renamed itself, not the study whose
// name is spelled the way it shows.
TEST_F(RenameWindowTest, RenamesTheChosenFileWhateverItsName)
{
    const std::string invalid = "\xFF\xFE";
    const std::string spelled = "\xEF\xBF\xBD\xEF\xBF\xBD";  // U+FFFD twice
    // On disk, Math gets a name that is not UTF-8, and Physics a name spelled the way that name is
    // shown.
    ASSERT_TRUE(ui::RenameFile(DataFile("Math.qzm"), DataFile(invalid + ".qzm")));
    ASSERT_TRUE(ui::RenameFile(DataFile("Physics.qzm"), DataFile(spelled + ".qzm")));
    const std::vector<std::uint8_t> physics = ReadAllBytes(DataFile(spelled + ".qzm"));
    OpenFor(invalid);
    TypeAndRename("Algebra");
    EXPECT_FALSE(ui::WindowExists(RenameWindow));
    EXPECT_EQ(ReadAllBytes(DataFile("Algebra.qzm")), mathBytes_);
    EXPECT_EQ(ReadAllBytes(DataFile(spelled + ".qzm")), physics);
    // The study picked by its raw bytes was renamed, and the one spelled alike is untouched.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Algebra", spelled}));
}

TEST_F(RenameWindowTest, ANameHiddenBySearchIsStillTaken)
{
    // Files of "Data" that no row shows: a study a search hides, and a file
    // that is not a study at all.
    WriteFileBytes(DataFile("Zoo.qzm"), {1, 2, 3});
    BuildWindow();
    // The search leaves only Physics listed, yet the taken-name check still sees Math and Zoo.
    app::FilterStudyList("Phys");
    ASSERT_EQ(Names(), (std::vector<std::string>{"Physics"}));
    Select({"Physics"});
    Send(Menu(MainWindow, app::MenuRename));

    // Two answers are queued, one for each refusal that follows.
    requesters_.AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageOk);
    TypeAndRename("math");
    TypeAndRename("ZOO");
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "There is already a study with the name 'math'!");
    EXPECT_EQ(shown[1].text, "There is already a study with the name 'ZOO'!");
    EXPECT_TRUE(ui::WindowExists(RenameWindow));
    EXPECT_EQ(ReadAllBytes(DataFile("Math.qzm")), mathBytes_);
    EXPECT_EQ(ReadAllBytes(DataFile("Zoo.qzm")), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(ui::FileExists(DataFile("Physics.qzm")));
}

TEST_F(RenameWindowTest, ARenameTheFileSystemRefusesKeepsTheWindowOpen)
{
    OpenFor("Math");
    // The study's file went away after the window opened.
    ASSERT_TRUE(ui::DeleteFile(DataFile("Math.qzm")));
    requesters_.AnswerMessage(ui::MessageOk);
    TypeAndRename("Algebra");
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    // The message names both the old and the new name, and the window stays open with the typed
    // name so the rename can be tried again.
    EXPECT_EQ(requesters_.Messages()[0].text, "The study 'Math' could not be renamed to 'Algebra'!");
    EXPECT_TRUE(ui::WindowExists(RenameWindow));
    EXPECT_EQ(ui::GetText(RenameField), "Algebra");
    EXPECT_FALSE(ui::FileExists(DataFile("Algebra.qzm")));
}

TEST_F(RenameWindowTest, CancelAndEscapeCloseWithoutRenaming)
{
    OpenFor("Math");
    ui::SetText(RenameField, "Algebra");
    // Cancel is tried first as a click, then as the menu event for the same button.
    Send(Click(RenameWindow, RenameCancelButton));
    EXPECT_FALSE(ui::WindowExists(RenameWindow));
    ExpectBackToMainWindow();

    // The row is selected again before the rename entry is sent a second time.
    Select({"Math"});
    Send(Menu(MainWindow, app::MenuRename));
    ASSERT_TRUE(ui::WindowExists(RenameWindow));
    ui::SetText(RenameField, "Algebra");
    Send(Menu(RenameWindow, RenameCancelButton));
    EXPECT_FALSE(ui::WindowExists(RenameWindow));
    EXPECT_EQ(ReadAllBytes(DataFile("Math.qzm")), mathBytes_);
    EXPECT_FALSE(ui::FileExists(DataFile("Algebra.qzm")));
    ExpectBackToMainWindow();
}

TEST_F(RenameWindowTest, OpensOnlyForExactlyOneSelectedStudy)
{
    BuildWindow();
    // With no selection, and then with two, the rename entry opens nothing and the main window
    // stays enabled.
    Select({});
    Send(Menu(MainWindow, app::MenuRename));
    EXPECT_FALSE(ui::WindowExists(RenameWindow));
    Select({"Math", "Physics"});
    Send(Menu(MainWindow, app::MenuRename));
    EXPECT_FALSE(ui::WindowExists(RenameWindow));
    EXPECT_TRUE(ui::WindowEnabled(MainWindow));
}

TEST(RenameNameCheck, ValidNames)
{
    EXPECT_TRUE(app::IsValidStudyName("Algebra v1.2"));
    EXPECT_TRUE(app::IsValidStudyName("Æbler og pærer"));
    EXPECT_FALSE(app::IsValidStudyName(""));
    EXPECT_FALSE(app::IsValidStudyName("."));
    EXPECT_FALSE(app::IsValidStudyName(".."));
    EXPECT_FALSE(app::IsValidStudyName("a:b"));
    EXPECT_FALSE(app::IsValidStudyName("a*b"));
    EXPECT_FALSE(app::IsValidStudyName("a<b>"));
    EXPECT_FALSE(app::IsValidStudyName("line\nbreak"));
    EXPECT_FALSE(app::IsValidStudyName("del\x7f"));
    EXPECT_FALSE(app::IsValidStudyName("c1\xc2\x85"));  // U+0085, a control character
    EXPECT_EQ(app::TrimBlanks("  a b  "), "a b");
    // Only blanks are trimmed: the leading tab stays while the trailing blank goes.
    EXPECT_EQ(app::TrimBlanks("\ta "), "\ta");
    // Names are compared regardless of case, letters beyond ASCII included, and only a whole-name
    // match counts, not a prefix.
    EXPECT_TRUE(app::NameAmong("ærø", {"x", "ÆRØ"}));
    EXPECT_FALSE(app::NameAmong("ær", {"ÆRØ"}));
}

}  // namespace
