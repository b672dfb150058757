// The library commands: import from the requester and by dropping files, copy,
// delete and the two refreshes, driven through the main loop with scripted
// requesters.
#include "library_fixture.h"

#include "app/library_commands.h"
#include "app/rename_window.h"
#include "app/study_search.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

namespace {

using app::MainWindow;
using app::StudyList;

// The URL a file manager gives a dropped file: its path's bytes, percent-encoded.
QUrl FileUrl(const std::string& path)
{
    // toPercentEncoding("/") keeps the slashes and escapes every other byte outside the unreserved
    // set, so a name that is not UTF-8 reaches the URL as its exact bytes and is not turned into
    // U+FFFD.
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(path).toPercentEncoding("/"), QUrl::StrictMode);
}

// --- Import from the requester.

TEST_F(LibraryTest, ImportOfAMixedSelectionReportsEveryFileNotImported)
{
    WriteStudy("Math");
    // A file in "Data" that is not a listed study is never replaced either.
    WriteFileBytes(DataFile("Zoo.qzm"), {1, 2, 3});
    BuildWindow();

    // Traced through the import: Botany and Old come in under their own names; Math and Zoo take
    // "Copy 1"; Plan, notes, ".qzm" and Gone are reported. The report follows the order the files
    // were chosen in.
    const std::vector<std::string> chosen = {
            Outside("Botany.qzm", StudyBytes(5)),
            Outside("Plan.mzq", StudyBytes(2, 7)),  // an editor draft
            Outside("notes.txt", {'h', 'i'}),       // not a study at all
            Outside("Math.qzm", StudyBytes(9)),     // a name already listed
            Outside("Zoo.qzm", StudyBytes(4)),      // a name taken by a file that is not listed
            Outside(".qzm", StudyBytes(1)),         // a study without a name
            outside_ + "Gone.qzm",                  // cannot be read
            Outside("Old.QZM", StudyBytes(6)),      // the extension of a chosen file is not tested
    };
    // Answers are used in the order the requesters appear: first the file list for the open
    // requester, then OK for the report box.
    requesters_.AnswerOpen(chosen).AnswerMessage(ui::MessageOk);
    Send(Click(app::ImportToolButton));

    const auto& shown = requesters_.Requests();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, ui::RequestKind::OpenFiles);
    EXPECT_EQ(shown[0].title, "Import studies");
    // The filter string carries a description and a pattern separated by "|", which the ui layer
    // passes to the open requester.
    EXPECT_EQ(shown[0].filter, "Quizmora files (*.qzm)|*.qzm");
    EXPECT_TRUE(shown[0].multiple);
    EXPECT_EQ(shown[1].title, "OBS!");
    EXPECT_EQ(shown[1].text,
              "The following observations has occured:\n"
              "\n  - The file 'Plan.mzq' is not a Quizmora file"
              "\n  - The file 'notes.txt' is not a Quizmora file"
              "\n  - The file '.qzm' has no name to give the study"
              "\n  - The file 'Gone.qzm' could not be imported");
    EXPECT_EQ(shown[1].buttons, ui::MessageButtons::Ok);
    // The box comes once the progress window has gone.
    ASSERT_EQ(requesters_.moments.size(), 1u);
    EXPECT_FALSE(requesters_.moments[0].progressOpen);
    EXPECT_TRUE(requesters_.moments[0].mainEnabled);

    EXPECT_EQ(Names(), (std::vector<std::string>{"Botany", "Math", "Math Copy 1", "Old", "Zoo Copy 1"}));
    // The study already listed keeps its bytes; the incoming file goes to the copy name instead.
    EXPECT_EQ(ReadAllBytes(DataFile("Math.qzm")), StudyBytes(3));
    EXPECT_EQ(ReadAllBytes(DataFile("Math Copy 1.qzm")), StudyBytes(9));
    // The unlisted file is neither replaced nor listed, yet its name still counts as taken.
    EXPECT_EQ(ReadAllBytes(DataFile("Zoo.qzm")), (std::vector<std::uint8_t>{1, 2, 3}));
    // A file named only by its extension is reported and no file is created for it.
    EXPECT_FALSE(ui::FileExists(DataFile(".qzm")));
    ExpectBackToMainWindow();
}

TEST_F(LibraryTest, ImportingTheSameStudyAgainTakesTheNextCopyNumber)
{
    WriteStudy("Math");
    BuildWindow();
    // A search that hides "Math" does not hide its name from the import.
    app::FilterStudyList("nothing-matches");
    const std::string path = Outside("Math.qzm", StudyBytes(9));
    // One open answer is queued for each import; no message answer is needed, since nothing is
    // reported.
    requesters_.AnswerOpen({path}).AnswerOpen({path});
    Send(Menu(app::MenuImport));
    Send(Menu(app::MenuImport));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Math", "Math Copy 1", "Math Copy 2"}));
    EXPECT_EQ(requesters_.Messages().size(), 0u);
    ExpectBackToMainWindow();
}

TEST_F(LibraryTest, ImportCancelledOrRightClickedDoesNothing)
{
    BuildWindow();
    // An empty answer stands for Cancel. The right click that follows opens no requester, so only
    // one request is seen in all.
    requesters_.AnswerOpen({});
    Send(Click(app::ImportToolButton));
    Send({ui::ControlEvent, MainWindow, app::ImportToolButton, ui::RightClickDetail});
    EXPECT_EQ(requesters_.Requests().size(), 1u);
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
    EXPECT_TRUE(Names().empty());
}

TEST_F(LibraryTest, ImportIntoAMissingDataFolderCreatesIt)
{
    // Removing the Data folder with its contents makes the import create it first.
    ui::DeleteDirectory(root_ + "Data", true);
    BuildWindow();
    requesters_.AnswerOpen({Outside("Botany.qzm", StudyBytes(5))});
    Send(Menu(app::MenuImport));
    EXPECT_EQ(Names(), std::vector<std::string>{"Botany"});
}

// --- Import by dropping files.

ui::Event Drop(const std::string& paths)
{
    // Drop events carry the paths as one string, one path per line, with the kind that marks them
    // as files.
    return {ui::ControlDropEvent, MainWindow, StudyList, ui::NoDetail, ui::DropFilesKind, paths};
}

// Dropping checks the extension and never reads a file with another one, so a picture named after
// a listed study leaves the Data folder unchanged.
TEST_F(LibraryTest, DroppedPictureNamedLikeAStudyImportsNothing)
{
    WriteStudy("Math");
    BuildWindow();
    const std::vector<std::string> before = {"Math.qzm"};
    requesters_.AnswerMessage(ui::MessageOk);
    Send(Drop(Outside("Math.png", {0x89, 'P', 'N', 'G'})));

    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].text,
              "The following observations has occured:\n\n  - The file 'Math.png' is not a .qzm file");
    std::vector<std::string> files;
    ui::ListDirectory(root_ + "Data", "*", files);
    EXPECT_EQ(files, before);
    ExpectBackToMainWindow();
}

TEST_F(LibraryTest, DroppedFilesAreTestedOneByOneAndSeeEachOther)
{
    BuildWindow();
    // The two Bio files come from different folders. The second sees the first already imported
    // and becomes "Bio Copy 1". The trailing newline yields no extra entry and no report.
    const std::string paths = Outside("a/Bio.qzm", StudyBytes(1)) + "\n" + Outside("b/Bio.qzm", StudyBytes(2)) + "\n" +
                              Outside("Fake.qzm", {'x'}) + "\n" + Outside("Shot.jpg", {0xFF, 0xD8}) + "\n" +
                              Outside("Upper.QZM", StudyBytes(3)) + "\n";
    requesters_.AnswerMessage(ui::MessageOk);
    Send(Drop(paths));

    EXPECT_EQ(Names(), (std::vector<std::string>{"Bio", "Bio Copy 1"}));
    EXPECT_EQ(ReadAllBytes(DataFile("Bio.qzm")), StudyBytes(1));
    EXPECT_EQ(ReadAllBytes(DataFile("Bio Copy 1.qzm")), StudyBytes(2));
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    // Dropped files must end in ".qzm" exactly, so "Upper.QZM" is refused here, while the
    // requester took "Old.QZM" in the first import test.
    EXPECT_EQ(requesters_.Messages()[0].text,
              "The following observations has occured:\n"
              "\n  - The file 'Fake.qzm' is not a Quizmora file"
              "\n  - The file 'Shot.jpg' is not a .qzm file"
              "\n  - The file 'Upper.QZM' is not a .qzm file");
    ExpectBackToMainWindow();
}

// A file is a study by its first byte alone, for the imports as for the list:
// a study whose head is lost or cut is imported without a word, listed, takes
// its name like any other, and can be renamed and deleted.
TEST_F(LibraryTest, StudiesWithADamagedHeadAreImportedListedRenamedAndDeleted)
{
    BuildWindow();
    // A one-byte file and a study cut to nine bytes pass the first-byte test, so both are imported
    // and listed without any report.
    const std::vector<std::uint8_t> lone = {0xD7};
    std::vector<std::uint8_t> cut = StudyBytes(4);
    cut.resize(9);
    requesters_.AnswerOpen({Outside("Hidden.qzm", lone)});
    Send(Click(app::ImportToolButton));
    Send(Drop(Outside("Cut.qzm", cut) + "\n" + Outside("again/Hidden.qzm", lone)));
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cut", "Hidden", "Hidden Copy 1"}));
    EXPECT_EQ(ReadAllBytes(DataFile("Hidden.qzm")), lone);
    EXPECT_EQ(ReadAllBytes(DataFile("Cut.qzm")), cut);

    Select({"Hidden"});
    Send(Menu(app::MenuRename));
    ASSERT_TRUE(ui::WindowExists(app::RenameWindow));
    ui::SetText(app::RenameField, "Found");
    // A menu event on the rename window with the Rename button's number acts like the button and
    // closes the window.
    Send(Menu(app::RenameWindow, app::RenameButton));
    EXPECT_FALSE(ui::WindowExists(app::RenameWindow));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Cut", "Found", "Hidden Copy 1"}));
    EXPECT_EQ(ReadAllBytes(DataFile("Found.qzm")), lone);

    Select({"Found", "Cut"});
    requesters_.AnswerMessage(ui::MessageYes);
    Send(Click(app::DeleteStudyButton));
    EXPECT_EQ(Names(), std::vector<std::string>{"Hidden Copy 1"});
    std::vector<std::string> files;
    ui::ListDirectory(root_ + "Data", "*", files);
    EXPECT_EQ(files, std::vector<std::string>{"Hidden Copy 1.qzm"});
    // The only box is the delete question; the damaged files bring no report.
    EXPECT_EQ(requesters_.Messages().size(), 1u);  // the question before deleting
    ExpectBackToMainWindow();
}

// On this system only "/" separates the parts of a path: a file whose name
// holds a "\" comes in under its whole name, whether dropped or chosen.
TEST_F(LibraryTest, AFileNamedWithABackslashKeepsItsWholeName)
{
    BuildWindow();
    const std::string dropped = Outside("x\\y.qzm", StudyBytes(1));
    Send(Drop(dropped));
    requesters_.AnswerOpen({Outside("in/Unit 1\\2.qzm", StudyBytes(2))});
    Send(Menu(app::MenuImport));
    EXPECT_TRUE(requesters_.Messages().empty());
    // Names are split only at "/", so the part after a backslash never becomes a name of its own,
    // as the two checks below confirm.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Unit 1\\2", "x\\y"}));
    EXPECT_EQ(ReadAllBytes(DataFile("x\\y.qzm")), StudyBytes(1));
    EXPECT_EQ(ReadAllBytes(DataFile("Unit 1\\2.qzm")), StudyBytes(2));
    EXPECT_FALSE(ui::FileExists(DataFile("y.qzm")));
    EXPECT_FALSE(ui::FileExists(DataFile("2.qzm")));

    // Dropped once more, its whole name is the one taken.
    Send(Drop(dropped));
    EXPECT_TRUE(ui::FileExists(DataFile("x\\y Copy 1.qzm")));
    ExpectBackToMainWindow();
}

// Kind 1 is not the kind for files, so the dropped path is ignored without any request.
TEST_F(LibraryTest, DroppedDataOfAnotherKindIsIgnored)
{
    BuildWindow();
    Send({ui::ControlDropEvent, MainWindow, StudyList, ui::NoDetail, 1, Outside("X.qzm", StudyBytes(1))});
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(requesters_.Requests().empty());
}

// --- Copy.

TEST_F(LibraryTest, CopyNamesCountUpAndCopyTheWholeFile)
{
    WriteStudy("Math", 4);
    WriteStudy("Art", 2);
    BuildWindow();

    Select({"Math"});
    Send(Click(app::CopyToolButton));
    Select({"Math"});
    // A menu event with the Copy button's number is what Ctrl+C sends, and it copies as the click
    // does.
    Send(Menu(app::CopyToolButton));  // Ctrl+C
    Select({"Math Copy 1"});
    // A copy appends " Copy N" to the whole name, so copying "Math Copy 1" gives "Math Copy 1 Copy
    // 1", not "Math Copy 2". The second copy of Math took 2 because 1 was taken.
    Send(Menu(app::MenuCopy));

    EXPECT_EQ(Names(), (std::vector<std::string>{"Art", "Math", "Math Copy 1", "Math Copy 1 Copy 1", "Math Copy 2"}));
    EXPECT_EQ(ReadAllBytes(DataFile("Math Copy 2.qzm")), StudyBytes(4));
    EXPECT_EQ(ReadAllBytes(DataFile("Math Copy 1 Copy 1.qzm")), StudyBytes(4));
    EXPECT_TRUE(requesters_.Requests().empty());
    ExpectBackToMainWindow();
}

TEST_F(LibraryTest, CopyInDanishAndOfSeveralStudies)
{
    // In Danish the copy word is "Kopi".
    ui::gLanguage = 1;
    WriteStudy("Math");
    WriteStudy("Art");
    // Not a listed study, but a file all the same: never replaced.
    WriteFileBytes(DataFile("Art Kopi 1.qzm"), {9});
    BuildWindow();
    Select({"Math", "Art"});
    Send(Click(app::CopyToolButton));
    // "Art Kopi 1" exists only as a file, so Art's copy takes 2, while Math takes 1.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Art", "Art Kopi 2", "Math", "Math Kopi 1"}));
    EXPECT_EQ(ReadAllBytes(DataFile("Art Kopi 1.qzm")), std::vector<std::uint8_t>{9});
}

TEST_F(LibraryTest, CopyWithoutSelectionOrByRightClickDoesNothing)
{
    WriteStudy("Math");
    BuildWindow();
    // The first click has no selection. The right click that follows has a selection but is
    // ignored too.
    Send(Click(app::CopyToolButton));
    Select({"Math"});
    Send({ui::ControlEvent, MainWindow, app::CopyToolButton, ui::RightClickDetail});
    EXPECT_EQ(Names(), std::vector<std::string>{"Math"});
}

TEST_F(LibraryTest, CopyThatFailsIsReported)
{
    WriteStudy("Math");
    WriteStudy("Art");
    BuildWindow();
    Select({"Math", "Art"});
    // The file goes missing after the list was read. Its copy fails and is reported, while Art is
    // still copied.
    ui::DeleteFile(DataFile("Math.qzm"));  // gone since the list was read
    requesters_.AnswerMessage(ui::MessageOk);
    Send(Click(app::CopyToolButton));
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    EXPECT_EQ(requesters_.Messages()[0].text,
              "The following observations has occured:\n\n  - The study 'Math' could not be copied");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Art", "Art Copy 1"}));
    ExpectBackToMainWindow();
}

// --- Names that are not UTF-8.

// A study file may be named by any bytes. One that is not UTF-8 shows with
// U+FFFD, like a study really spelled so; the commands act on the file the
// user chose, never on the other.
class TwoNamesShownAlike : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // The two studies hold different contents (3 and 5), so each check can tell which file a
        // command touched.
        WriteStudy(invalid_, 3);
        WriteStudy(spelled_, 5);
        BuildWindow();
    }
    void ExpectSpelledUntouched() const { EXPECT_EQ(ReadAllBytes(DataFile(spelled_ + ".qzm")), StudyBytes(5)); }

    const std::string invalid_ = "\xFF\xFE";
    // These are the UTF-8 bytes of U+FFFD twice, the same text the invalid name is shown as.
    const std::string spelled_ = "\xEF\xBF\xBD\xEF\xBF\xBD";  // U+FFFD twice
};

TEST_F(TwoNamesShownAlike, BothAreListedByTheirOwnNames)
{
    EXPECT_EQ(Names(), (std::vector<std::string>{spelled_, invalid_}));
    // Both rows look the same, so the question column is sorted and only its values are compared,
    // not the rows' order.
    std::vector<std::string> questions = Column(2);
    std::sort(questions.begin(), questions.end());
    EXPECT_EQ(questions, (std::vector<std::string>{"3", "5"}));
}

TEST_F(TwoNamesShownAlike, DeleteRemovesTheChosenFileOnly)
{
    Select({invalid_});
    requesters_.AnswerMessage(ui::MessageYes);
    Send(Click(app::DeleteStudyButton));
    EXPECT_FALSE(ui::FileExists(DataFile(invalid_ + ".qzm")));
    ExpectSpelledUntouched();
    EXPECT_EQ(Names(), std::vector<std::string>{spelled_});
}

TEST_F(TwoNamesShownAlike, CopyAndDragTakeTheChosenFile)
{
    Select({invalid_});
    Send(Click(app::CopyToolButton));
    EXPECT_EQ(ReadAllBytes(DataFile(invalid_ + " Copy 1.qzm")), StudyBytes(3));
    EXPECT_FALSE(ui::FileExists(DataFile(spelled_ + " Copy 1.qzm")));
    EXPECT_TRUE(requesters_.Requests().empty());

    Select({invalid_});
    Send({ui::ControlEvent, MainWindow, app::StudyList, ui::DragStartDetail});
    ASSERT_EQ(ui::DraggedFiles().size(), 1u);
    // The dragged path is the file's own bytes under "Data/", ended by a newline.
    EXPECT_EQ(ui::DraggedFiles()[0], root_ + "Data/" + invalid_ + ".qzm\n");
    ExpectSpelledUntouched();
}

// Dropped by another program, which names each file by its bytes in the URL:
// two files whose names both show as U+FFFD twice are each imported from
// themselves.
TEST_F(LibraryTest, DroppedFilesNamedAlikeAreEachImportedFromThemselves)
{
    BuildWindow();
    const std::string invalid = "\xFF\xFE";
    const std::string spelled = "\xEF\xBF\xBD\xEF\xBF\xBD";
    QMimeData data;
    data.setUrls(
            {FileUrl(Outside(invalid + ".qzm", StudyBytes(3))), FileUrl(Outside(spelled + ".qzm", StudyBytes(5)))});
    // Drops on a tree widget are delivered to its viewport, so both events are sent there, the
    // enter first as in a real drag.
    QWidget* list = static_cast<QTreeWidget*>(ui::ControlWidgetForTest(StudyList))->viewport();
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &drop);
    ASSERT_TRUE(drop.isAccepted());
    // The accepted drop only queues the import; the pending passes run it before the checks.
    RunPendingPasses();

    EXPECT_EQ(Names(), (std::vector<std::string>{spelled, invalid}));
    EXPECT_EQ(ReadAllBytes(DataFile(invalid + ".qzm")), StudyBytes(3));
    EXPECT_EQ(ReadAllBytes(DataFile(spelled + ".qzm")), StudyBytes(5));
    EXPECT_TRUE(requesters_.Requests().empty());
    ExpectBackToMainWindow();
}

// --- Delete.

TEST_F(LibraryTest, DeleteOneStudyAsksAndOnlyYesDeletes)
{
    WriteStudy("Math");
    WriteStudy("Art");
    // Deleting a study leaves its draft file in place.
    WriteFileBytes(DataFile("Math.mzq"), StudyBytes(1, 3));  // its draft stays
    BuildWindow();

    // No and Cancel both keep the study; only Yes deletes.
    for (int answer : {ui::MessageNo, ui::MessageCancel}) {
        Select({"Math"});
        requesters_.AnswerMessage(answer);
        Send(Click(app::DeleteStudyButton));
        EXPECT_TRUE(ui::FileExists(DataFile("Math.qzm")));
    }
    Select({"Math"});
    requesters_.AnswerMessage(ui::MessageYes);
    // A menu event with the Delete button's number is Ctrl+Del.
    Send(Menu(app::DeleteStudyButton));  // Ctrl+Del

    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 3u);
    for (const ui::Request& box : shown) {
        EXPECT_EQ(box.title, "OBS!");
        EXPECT_EQ(box.text, "Are you sure you wanna delete the selected study?");
        EXPECT_EQ(box.buttons, ui::MessageButtons::YesNoCancel);
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"Art"});
    EXPECT_FALSE(ui::FileExists(DataFile("Math.qzm")));
    EXPECT_TRUE(ui::FileExists(DataFile("Math.mzq")));
    ExpectBackToMainWindow();
}

TEST_F(LibraryTest, DeleteSeveralStudies)
{
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"})
        WriteStudy(name);
    BuildWindow();
    Select({"B", "E", "J"});
    requesters_.AnswerMessage(ui::MessageNo);
    Send(Menu(app::MenuDelete));
    EXPECT_EQ(Names().size(), 10u);

    Select({"B", "E", "J"});
    requesters_.AnswerMessage(ui::MessageYes);
    Send(Click(app::DeleteStudyButton));
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 2u);
    // With more than one study selected, the question uses the plural wording; with one, the
    // singular wording of the test above.
    EXPECT_EQ(shown[0].text, "Are you sure you wanna delete the selected studies?");
    EXPECT_EQ(shown[1].text, "Are you sure you wanna delete the selected studies?");
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "C", "D", "F", "G", "H", "I"}));
    ExpectBackToMainWindow();
}

TEST_F(LibraryTest, DeleteThatFailsIsReportedAndTheOthersGoOn)
{
    WriteStudy("Math");
    WriteStudy("Art");
    BuildWindow();
    Select({"Math", "Art"});
    ui::DeleteFile(DataFile("Math.qzm"));
    // Yes answers the question; OK closes the error box that follows.
    requesters_.AnswerMessage(ui::MessageYes).AnswerMessage(ui::MessageOk);
    Send(Click(app::DeleteStudyButton));
    const auto shown = requesters_.Messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].title, "ERROR!");
    EXPECT_EQ(shown[1].text, "Could not delete: 'Math'!");
    // The failed study leaves the list as well, since its file is gone.
    EXPECT_TRUE(Names().empty());
    ExpectBackToMainWindow();
}

TEST_F(LibraryTest, DeleteWithoutSelectionAsksNothing)
{
    WriteStudy("Math");
    BuildWindow();
    Send(Click(app::DeleteStudyButton));
    EXPECT_TRUE(requesters_.Requests().empty());
    EXPECT_EQ(Names(), std::vector<std::string>{"Math"});
}

// --- Refresh.

TEST_F(LibraryTest, RefreshOnlyKeepsTheSearchTextTheOtherClearsIt)
{
    WriteStudy("Math");
    WriteStudy("Art");
    BuildWindow();
    // The field is given the text colour and text, then filtered, as if the user had typed a
    // search.
    ui::SetFrontColor(app::SearchField, app::SearchTextColor);
    ui::SetText(app::SearchField, "Ma");
    app::FilterStudyList("Ma");
    ASSERT_EQ(Names(), std::vector<std::string>{"Math"});

    WriteStudy("Bio");
    // F5 lists every study again, Bio among them, while the typed text and the search state are
    // kept.
    Send(Menu(app::MenuRefresh));  // F5
    EXPECT_EQ(Names(), (std::vector<std::string>{"Art", "Bio", "Math"}));
    EXPECT_EQ(ui::GetText(app::SearchField), "Ma");
    EXPECT_TRUE(app::SearchInForce());

    app::FilterStudyList("Ma");
    // A right click on Refresh is ignored, so the filtered list stays.
    Send({ui::ControlEvent, MainWindow, app::RefreshToolButton, ui::RightClickDetail});
    EXPECT_EQ(Names(), std::vector<std::string>{"Math"});
    Send(Click(app::RefreshToolButton));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Art", "Bio", "Math"}));
    // The toolbar refresh puts the placeholder back and turns the search off.
    EXPECT_EQ(ui::GetText(app::SearchField), "Search...");
    EXPECT_FALSE(app::SearchInForce());

    ui::SetFrontColor(app::SearchField, app::SearchTextColor);
    ui::SetText(app::SearchField, "Ar");
    app::FilterStudyList("Ar");
    // The refresh menu entry clears the search as well.
    Send(Menu(app::MenuRefreshList));
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_FALSE(app::SearchInForce());
}

}  // namespace
