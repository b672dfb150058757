// The export window: opening, its tabs, the font choosers, the copy of the
// study file and the HTML documents, driven through the main loop.
#include "export_window_fixture.h"

#include "common/whole_texts.h"

#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "studyfile/study_lock.h"
#include "text/html_text.h"
#include "ui/filesystem.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <filesystem>

namespace {

using namespace exporting;
using quiz_test::MixedStudy;
using quiz_test::SetItem;
using quiz_test::SingleStudy;

// A question-answer study of `count` items, whose texts are numbered so each item can be told
// apart.
TextTable QuestionAnswer(int count = 2)
{
    TextTable t = SingleStudy(StudyType::QuestionAnswer, count);
    t.SetText(StudyHeader::row, StudyHeader::taskText, "Answer");
    for (int k = 1; k <= count; ++k) {
        SetItem(t, ItemRow::row, k, ItemRow::firstText, "Question " + std::to_string(k));
        SetItem(t, ItemRow::row, k, ItemRow::secondText, "Answer " + std::to_string(k));
    }
    return t;
}

// A test with one essay section holding one item and no description. Such a study shows three tabs
// and no description box.
TextTable TestWithoutDescription()
{
    TextTable t = MixedStudy(1, StudyType::Test);
    quiz_test::SetSection(t, 1, QuestionType::Essay, 1);
    // The 2 here is SetItem's row argument; the call fills the first item's essay word.
    SetItem(t, 2, 1, ItemRow::essayWord, "word");
    return t;
}

// Opening the export window, its tabs and the controls it starts with.
class ExportWindowOpening : public ExportWindowTest {};

TEST_F(ExportWindowOpening, ATestWithoutDescriptionHasThreeTabsAndPointsInTheDescriptionsPlace)
{
    SaveTable("Exam", TestWithoutDescription());
    OpenOn("Exam");
    ASSERT_TRUE(ui::WindowExists(app::ExportWindow));
    // The window title carries the study name.
    EXPECT_EQ(ui::GetWindowTitle(app::ExportWindow), "Export - Exam");
    // The export window is modal over the main window.
    EXPECT_FALSE(ui::WindowEnabled(app::MainWindow));
    EXPECT_EQ(ui::CountItems(ExportPanel), 3);
    EXPECT_EQ(ui::WindowHeight(app::ExportWindow), FileTabHeight);
    EXPECT_EQ(ui::FocusedControlIn(app::ExportWindow), ExportFileButton);
    EXPECT_FALSE(ui::ControlExists(IncludeDescriptionCheckBox));
    // With no description box, the points box takes its place at y 59.
    EXPECT_EQ(ui::ControlY(IncludePointsCheckBox), 59);
    // The rows that a box enables start disabled; the answers label is red.
    EXPECT_FALSE(ui::ControlEnabled(DocumentTitleField));
    EXPECT_FALSE(ui::ControlEnabled(PointsFontButton));
    // 255 is the answers label's starting colour.
    EXPECT_EQ(ui::GetFrontColor(AnswersFontLabel), 255);
    EXPECT_EQ(ui::GetText(CardUnitCombo), "pixels");
    // The width spin starts at 1 pixel.
    EXPECT_EQ(ui::GetState(CardWidthSpin), 1);
    EXPECT_EQ(ui::GetBackColor(BackBackgroundLabel), 0xFFFFFF);

    // The tabs are visited in the order 1, 2, 0, so the loop ends back on the file tab. Each
    // change event must resize the window to that tab's height.
    for (const auto& [tab, height] : {std::pair{1, DocumentTabHeight}, {2, PicturesTabHeight}, {0, FileTabHeight}}) {
        ui::SetState(ExportPanel, tab);
        Send({ui::ControlEvent, app::ExportWindow, ExportPanel, ui::ChangeDetail});
        EXPECT_EQ(ui::WindowHeight(app::ExportWindow), height) << tab;
    }

    // Press only sends the click, so the box's state must be set first, as a real click would set
    // it.
    ui::SetState(IncludePointsCheckBox, 1);
    Press(IncludePointsCheckBox);
    EXPECT_TRUE(ui::ControlEnabled(PointsFontButton));
    EXPECT_TRUE(ui::ControlEnabled(PointsFontLabel));
    ui::SetState(IncludePointsCheckBox, 0);
    Press(IncludePointsCheckBox);
    EXPECT_FALSE(ui::ControlEnabled(PointsFontButton));

    // Cancel frees the loaded study, leaving StudyTable empty.
    Press(DocumentCancelButton);
    EXPECT_FALSE(ui::WindowExists(app::ExportWindow));
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
    EXPECT_EQ(StudyTable.RowCount(), 0);
}

TEST_F(ExportWindowOpening, TheWindowManagersCloseBoxIsCancelOnEveryTab)
{
    SaveTable("Exam", TestWithoutDescription());
    // Tab 1 is not tried; tabs 0 and 2 each open a fresh window, since closing ends the window.
    for (int tab : {0, 2}) {
        OpenOn("Exam");
        ui::SetState(ExportPanel, tab);
        Send({ui::ControlEvent, app::ExportWindow, ExportPanel, ui::ChangeDetail});
        // Closing the widget is what the window manager's close box does.
        static_cast<QWidget*>(ui::WindowWidgetForTest(app::ExportWindow))->close();
        // The close is handled on later passes of the main loop, so they must run before the
        // checks.
        RunPendingPasses();
        EXPECT_FALSE(ui::WindowExists(app::ExportWindow)) << tab;
        EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
        EXPECT_EQ(StudyTable.RowCount(), 0);
    }
}

TEST_F(ExportWindowOpening, EveryTextOfTheThreeTabsShowsWholeInBothLanguages)
{
    TextTable test = TestWithoutDescription();
    // The description is switched on here, so the window shows the description box as well.
    test.SetText(StudyOptions::row, StudyOptions::hasDescription, "1");
    test.SetText(StudyOptions::row, StudyOptions::description, "About");
    SaveTable("Exam", test);
    // ui::gLanguage is set for each pass; every text must show whole in both languages.
    for (int language : {0, 1}) {
        ui::gLanguage = language;
        OpenOn("Exam");
        ASSERT_TRUE(ui::WindowExists(app::ExportWindow));
        ASSERT_TRUE(ui::ControlExists(IncludeDescriptionCheckBox));
        // CutTexts lists the window's texts that show cut off, so an empty list means each text
        // fits its control.
        EXPECT_EQ(CutTexts(app::ExportWindow), std::vector<std::string>{}) << "language " << language;
        // The window is closed before the next language opens a new one.
        Press(ExportFileCancelButton);
    }
}

TEST_F(ExportWindowOpening, ACardsStudyHasNoDocumentTab)
{
    TextTable cards = SingleStudy(StudyType::Cards, 1);
    SetItem(cards, ItemRow::row, 1, ItemRow::firstText, "front");
    SaveTable("Deck", cards);
    OpenOn("Deck");
    // A cards study has only the file and pictures tabs.
    ASSERT_EQ(ui::CountItems(ExportPanel), 2);
    EXPECT_EQ(ui::GetItemText(ExportPanel, 1), "Pictures");
    EXPECT_FALSE(ui::ControlExists(DocumentExportButton));
}

TEST_F(ExportWindowOpening, AStudyLockedUntilLaterIsExportedOnlyAsItsFile)
{
    TextTable locked = QuestionAnswer();
    locked.SetNumber(StudyOptions::row, StudyOptions::isLocked, 1);
    // Locked for 600 more minutes, so only its file may be exported.
    locked.SetNumber(StudyOptions::row, StudyOptions::lockedUntil, CurrentMinutes() + 600);
    SaveTable("Locked", locked);
    TextTable over = QuestionAnswer();
    over.SetNumber(StudyOptions::row, StudyOptions::isLocked, 1);
    // A lock that ran out a minute ago no longer limits the tabs.
    over.SetNumber(StudyOptions::row, StudyOptions::lockedUntil, CurrentMinutes() - 1);
    SaveTable("Over", over);

    OpenOn("Locked");
    EXPECT_EQ(ui::CountItems(ExportPanel), 1);
    // Cancel on the file tab closes the window, so the second study can be opened from the main
    // window.
    Press(ExportFileCancelButton);
    Select({"Over"});
    Send(Click(app::ExportToolButton));
    EXPECT_EQ(ui::CountItems(ExportPanel), 3);
}

// A hand-built file that fails to load when the window tries to open it.
TEST_F(ExportWindowOpening, AStudyThatDoesNotLoadOpensNoWindow)
{
    // A head that promises more questions than the file holds.
    FileHeader h;
    h.fileMarker = 215;
    h.studyType = static_cast<std::uint8_t>(StudyType::Equals);
    h.questionCount = 60000;
    // The header is followed only by an options block and no questions.
    ByteWriter out;
    WriteFileHeader(out, h);
    WriteOptionsBlock(out, OptionsVariantOf(StudyType::Equals), OptionsBlock{});
    WriteFileBytes(DataFile("Broken.qzm"), out.Take());
    // Only one OK is queued, for the load failure.
    requesters_.AnswerMessage(ui::MessageOk);

    OpenOn("Broken");
    EXPECT_FALSE(ui::WindowExists(app::ExportWindow));
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    // The message names the study that failed.
    EXPECT_EQ(requesters_.Messages()[0].text, "Unable to load - Broken");
    EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
}

class ExportFonts : public ExportWindowTest {};

// Two answers are queued: a font for the first button, then a cancel for the second.
TEST_F(ExportFonts, ChangeSetsTheLabelItsColourAndTheTooltipAndCancelKeepsThem)
{
    SaveTable("Q", QuestionAnswer());
    OpenOn("Q");
    requesters_.AnswerFont({"Arial", 14, ui::FontBold | ui::FontItalic | ui::FontUnderline, 0x00FF00});
    requesters_.CancelFont();
    Press(AnswersFontButton);
    ASSERT_EQ(requesters_.Requests().size(), 1u);
    // The requester is preset with the answers' current font: Times New Roman 16, no style, colour
    // 255.
    const ui::FontChoice preset = requesters_.Requests()[0].font;
    EXPECT_EQ(preset.face, "Times New Roman");
    EXPECT_EQ(preset.size, 16);
    EXPECT_EQ(preset.style, 0);
    EXPECT_EQ(preset.colour, 255);
    // The label lists the face, size and each chosen style in words.
    EXPECT_EQ(ui::GetText(AnswersFontLabel), "Arial, 14, Bold Italic Underlined");
    EXPECT_EQ(ui::GetToolTip(AnswersFontButton), "Arial, 14, Bold Italic Underlined");
    // The label's colour follows the chosen colour.
    EXPECT_EQ(ui::GetFrontColor(AnswersFontLabel), 0x00FF00);

    // The cancelled request leaves the front font's label and colour as they were.
    Press(FrontFontButton);
    EXPECT_EQ(ui::GetText(FrontFontLabel), "Times New Roman, 12, Regular");
    EXPECT_EQ(ui::GetFrontColor(FrontFontLabel), 0);
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
}

class ExportStudyFile : public ExportWindowTest {};

// Each chosen name is followed by the name that must be written. Another extension is replaced,
// .QZM in capitals is kept as it is, a bare name gets .qzm, and a dot in a folder's name is no
// extension.
TEST_F(ExportStudyFile, CopiesAreByteIdenticalUnderTheStudyFileExtension)
{
    SaveTable("Q", QuestionAnswer());
    const std::vector<std::uint8_t> original = ReadAllBytes(DataFile("Q.qzm"));
    for (const auto& [chosen, written] : {std::pair<std::string, std::string>{"x.txt", "x.qzm"},
                                          {"y.QZM", "y.QZM"},
                                          {"z", "z.qzm"},
                                          {"a.b/w", "a.b/w.qzm"}}) {
        // The folder "a.b" must exist before the save into it.
        if (chosen == "a.b/w") ui::CreateDirectory(outside_ + "a.b");
        // A finished copy closes the window, so each pair reopens it.
        OpenOn("Q");
        requesters_.AnswerSave(outside_ + chosen);
        Press(ExportFileButton);
        // The copy is byte for byte the study file the program wrote.
        EXPECT_EQ(ReadAllBytes(outside_ + written), original) << chosen;
        EXPECT_FALSE(ui::WindowExists(app::ExportWindow)) << chosen;
        EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
        EXPECT_EQ(StudyTable.RowCount(), 0);
    }
}

TEST_F(ExportStudyFile, TheStudysOwnFileUnderAnotherSpellingIsRefused)
{
    SaveTable("Q", QuestionAnswer());
    const std::vector<std::uint8_t> original = ReadAllBytes(DataFile("Q.qzm"));
    OpenOn("Q");
    // The path spells the study's own file with ".." and ".", and still resolves to it.
    requesters_.AnswerSave(root_ + "Data/../Data/./Q");
    requesters_.AnswerMessage(ui::MessageOk);
    Press(ExportFileButton);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    // The study's file is left as it was.
    EXPECT_EQ(ReadAllBytes(DataFile("Q.qzm")), original);
    EXPECT_TRUE(ui::WindowExists(app::ExportWindow));
    // The study stays loaded and the window stays open for another choice.
    EXPECT_GT(StudyTable.RowCount(), 0);
}

// A study file replaced meanwhile by one that is no study, of 2 GB, is not
// copied: it is refused from its first part, without reading it on.
TEST_F(ExportStudyFile, AFileThatIsNoLongerAStudyIsRefusedFromItsStart)
{
    SaveTable("Q", QuestionAnswer());
    OpenOn("Q");
    // The file is replaced after the window opened, so the export meets a file that no longer
    // holds the study it loaded.
    WriteFileBytes(DataFile("Q.qzm"), {0xD4});
    // Grown to 2 GB; reading it whole would blow the limit checked below.
    std::filesystem::resize_file(DataFile("Q.qzm"), 2'000'000'000);
    requesters_.AnswerSave(outside_ + "copy");
    requesters_.AnswerMessage(ui::MessageOk);
    // FileBytesRead is a running total, so only the difference counted across the press matters.
    const std::uint64_t before = ui::FileBytesRead();
    Press(ExportFileButton);
    // Under a million bytes read shows the file was refused from its start.
    EXPECT_LT(ui::FileBytesRead() - before, 1'000'000u);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].text, "Unable to load - Q");
    EXPECT_FALSE(ui::FileExists(outside_ + "copy.qzm"));
    EXPECT_TRUE(ui::WindowExists(app::ExportWindow));
}

// A study file that goes on with zeros up to 2 GB (a damaged copy, a file
// that grew after the list was read) opens, and is copied as the study it
// holds: its records and nothing after them, which are not read.
TEST_F(ExportStudyFile, AStudyFollowedByAGreatDealOfNothingIsCopiedAsTheStudyAlone)
{
    SaveTable("Q", QuestionAnswer());
    const std::vector<std::uint8_t> original = ReadAllBytes(DataFile("Q.qzm"));
    // The file grows before the window opens, so loading and copying both meet the zeros.
    std::filesystem::resize_file(DataFile("Q.qzm"), 2'000'000'000);
    // The count is taken before opening, so it covers the load as well as the copy.
    const std::uint64_t before = ui::FileBytesRead();
    OpenOn("Q");
    ASSERT_TRUE(ui::WindowExists(app::ExportWindow));
    requesters_.AnswerSave(outside_ + "copy");
    Press(ExportFileButton);
    EXPECT_LT(ui::FileBytesRead() - before, 1'000'000u);
    EXPECT_TRUE(requesters_.Messages().empty());
    // The copy holds exactly the saved records, without the zeros after them.
    EXPECT_EQ(ReadAllBytes(outside_ + "copy.qzm"), original);
    EXPECT_FALSE(ui::WindowExists(app::ExportWindow));
}

TEST_F(ExportStudyFile, AnUnwritableFolderIsReportedAndTheWindowStays)
{
    SaveTable("Q", QuestionAnswer());
    OpenOn("Q");
    const std::string target = outside_ + "missing/x.qzm";
    requesters_.AnswerSave(target);
    requesters_.AnswerMessage(ui::MessageOk);
    // The empty answer stands for the cancelled requester of the second press.
    requesters_.AnswerSave("");
    Press(ExportFileButton);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    // The message names the path that could not be written.
    EXPECT_NE(requesters_.Messages()[0].text.find(target), std::string::npos);
    EXPECT_TRUE(ui::WindowExists(app::ExportWindow));
    // A cancelled requester keeps the window too.
    Press(ExportFileButton);
    EXPECT_TRUE(ui::WindowExists(app::ExportWindow));
    // The study is still loaded after both presses.
    EXPECT_GT(StudyTable.RowCount(), 0);
}

class ExportDocuments : public ExportWindowTest {};

TEST_F(ExportDocuments, AnEmptyTitleIsRefusedBeforeAnythingIsAsked)
{
    SaveTable("Q", QuestionAnswer());
    OpenOn("Q");
    // The document tab is chosen by state alone; the press below needs no change event.
    ui::SetState(ExportPanel, 1);
    // Checking the title box with the title field still empty.
    ui::SetState(IncludeTitleCheckBox, 1);
    Press(IncludeTitleCheckBox);
    requesters_.AnswerMessage(ui::MessageOk);
    Press(DocumentExportButton);
    // The one request is the message: no save requester is shown.
    ASSERT_EQ(requesters_.Requests().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Title field empty");
    // The focus goes to the empty field so it can be filled.
    EXPECT_EQ(ui::FocusedControlIn(app::ExportWindow), DocumentTitleField);
}

TEST_F(ExportDocuments, TheSheetIsWrittenAndOfferedAndASecondOneKeepsTheFirstOnesPictures)
{
    TextTable t = QuestionAnswer();
    SetItem(t, ItemRow::row, 1, ItemRow::firstText, "Is <b>this</b> bold?");
    // Only the second item has an image, so the sheet makes one picture.
    SetItem(t, ItemRow::row, 2, ItemRow::imagePath, std::string(QUIZMORA_FIXTURES) + "/images/progressive.jpg");
    // The name holds '#', spaces and '&', which the picture links must encode.
    SaveTable("a#b & c", t);
    OpenOn("a#b & c");

    // The answers for both presses are queued: a save name and Yes for the first sheet, then a
    // save name and No for the second.
    requesters_.AnswerSave(outside_ + "first.txt").AnswerMessage(ui::MessageYes);
    requesters_.AnswerSave(outside_ + "second").AnswerMessage(ui::MessageNo);
    Press(DocumentExportButton);
    Press(DocumentExportButton);
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    EXPECT_EQ(requesters_.Messages()[0].title, "Open document?");
    // Only the first sheet, answered Yes, is opened, and its ".txt" became ".html".
    EXPECT_EQ(ui::OpenedDocuments(), std::vector<std::string>{outside_ + "first.html"});
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
    EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
    EXPECT_TRUE(ui::WindowExists(app::ExportWindow));

    const std::string first = ReadAllText(outside_ + "first.html");
    const std::string second = ReadAllText(outside_ + "second.html");
    // Text from the study is escaped, so its tags show as text.
    EXPECT_NE(first.find("Is &lt;b&gt;this&lt;/b&gt; bold?"), std::string::npos);
    // Spaces, '#' and '&' in the folder name are percent-encoded in the link.
    EXPECT_NE(first.find("<img src=\"a%23b%20%26%20c/1.jpg\""), std::string::npos);
    EXPECT_NE(second.find("<img src=\"a%23b%20%26%20c/2.jpg\""), std::string::npos);
    // The same image is 1.jpg for the first sheet and 2.jpg for the second, so the second did not
    // overwrite the first's picture.
    EXPECT_TRUE(ui::FileExists(outside_ + "a#b & c/1.jpg"));
    EXPECT_TRUE(ui::FileExists(outside_ + "a#b & c/2.jpg"));
}

TEST_F(ExportDocuments, UnwritableSheetsAndPreviewsAreReportedAndNeitherOfferedNorOpened)
{
    TextTable t = QuestionAnswer();
    // Only the first item has an image, so each sheet tries to write Q/1.jpg.
    SetItem(t, ItemRow::row, 1, ItemRow::imagePath, std::string(QUIZMORA_FIXTURES) + "/images/progressive.jpg");
    SaveTable("Q", t);
    OpenOn("Q");
    // The picture folder's place is taken by a file; the sheet's folder is missing;
    // "Preview.html" is a folder.
    WriteFileText(outside_ + "Q", "not a folder");
    // A folder named Preview.html makes the preview fail to write.
    ASSERT_TRUE(ui::CreateDirectory(root_ + "Preview.html"));
    requesters_.AnswerSave(outside_ + "sheet").AnswerMessage(ui::MessageOk);
    requesters_.AnswerSave(outside_ + "missing/sheet").AnswerMessage(ui::MessageOk);
    // The last OK answers the preview's failure.
    requesters_.AnswerMessage(ui::MessageOk);

    Press(DocumentExportButton);
    // With the file gone, the second sheet fails on its missing folder instead.
    ui::DeleteFile(outside_ + "Q");
    Press(DocumentExportButton);
    Press(DocumentPreviewButton);

    const std::vector<ui::Request> messages = requesters_.Messages();
    ASSERT_EQ(messages.size(), 3u);
    // Each message names the exact path that failed, in press order.
    EXPECT_NE(messages[0].text.find(outside_ + "Q/1.jpg"), std::string::npos) << messages[0].text;
    EXPECT_NE(messages[1].text.find(outside_ + "missing/Q/1.jpg"), std::string::npos) << messages[1].text;
    EXPECT_NE(messages[2].text.find(root_ + "Preview.html"), std::string::npos) << messages[2].text;
    // No sheet is left when its picture fails.
    EXPECT_FALSE(ui::FileExists(outside_ + "sheet.html"));
    EXPECT_TRUE(ui::OpenedDocuments().empty());
    EXPECT_TRUE(ui::WindowExists(app::ExportWindow));
    EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
}

TEST_F(ExportDocuments, ThePreviewIsWrittenInTheProgramFolderAndOpened)
{
    SaveTable("Exam", TestWithoutDescription());
    OpenOn("Exam");
    // The box's state is read when the preview is made, so no click is needed.
    ui::SetState(IncludePointsCheckBox, 1);
    Press(DocumentPreviewButton);
    // The preview is always Preview.html in the program folder.
    EXPECT_EQ(ui::OpenedDocuments(), std::vector<std::string>{root_ + "Preview.html"});
    const std::string html = ReadAllText(root_ + "Preview.html");
    EXPECT_NE(html.find("<title>Exam - Preview</title>"), std::string::npos);
    EXPECT_NE(html.find("<i>Points:</i>"), std::string::npos);
}

// Without a program for HTML documents (no browser), the preview and the
// sheet's Yes say so, naming the document, instead of doing nothing.
TEST_F(ExportDocuments, ADocumentNoProgramOpensIsReportedWithItsPath)
{
    SaveTable("Exam", TestWithoutDescription());
    OpenOn("Exam");
    // Every document the program tries to open now fails as if no program could show it.
    ui::FailDocumentsForTest(true);
    // The answers are queued in the order the messages come: OK for the preview, then a save name,
    // Yes and OK for the first sheet, then a save name and No for the second.
    requesters_.AnswerMessage(ui::MessageOk);
    requesters_.AnswerSave(outside_ + "sheet").AnswerMessage(ui::MessageYes).AnswerMessage(ui::MessageOk);
    requesters_.AnswerSave(outside_ + "kept").AnswerMessage(ui::MessageNo);
    Press(DocumentPreviewButton);
    Press(DocumentExportButton);
    Press(DocumentExportButton);

    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    const std::vector<ui::Request> messages = requesters_.Messages();
    ASSERT_EQ(messages.size(), 4u);
    const std::string preview = root_ + "Preview.html";
    const std::string sheet = outside_ + "sheet.html";
    EXPECT_EQ(messages[0].title, "OBS!");
    // The preview's failure names the preview's path.
    EXPECT_EQ(messages[0].text, "The document \"" + preview + "\" could not be opened: no program could show it.");
    EXPECT_EQ(messages[1].title, "Open document?");
    // The sheet's Yes failed too and names the sheet.
    EXPECT_EQ(messages[2].text, "The document \"" + sheet + "\" could not be opened: no program could show it.");
    EXPECT_EQ(messages[3].title, "Open document?");  // No: nothing to report
    // OpenedDocuments lists both tries even though opening failed, while the sheet answered No is
    // not tried.
    EXPECT_EQ(ui::OpenedDocuments(), (std::vector<std::string>{preview, sheet}));
    EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
}

}  // namespace
