// The results document and the export, from the score window's menu, with
// scripted requesters.
#include "score_fixture.h"

#include "results/results_files.h"
#include "studyfile/study_file.h"
#include "ui/files.h"
#include "ui/test_seams.h"

#include <sys/stat.h>

namespace {

using namespace results;

// Drives the document save and the export through ScoreTest's scripted requesters, so each test
// first queues the answers its run will ask for, in the order they are asked.
class ResultsFilesTest : public ScoreTest {
protected:
    // NaturalOrder(2) gives {0, 1, 2}: a leading 0 and then the two questions. The three default
    // boxes match those three entries.
    void SaveDocument(const TextTable& table, const std::string& name)
    {
        const quiz::QuestionOrder order = NaturalOrder(2);
        const std::vector<quiz::ResultBoxes> boxes(3);
        SaveResultsDocument({table, StudyType::Equals, name, order, boxes, -1});
    }
    // The result of ReadWholeFile is not checked; the vector starts empty, so anything
    // ReadWholeFile leaves unfilled compares as no bytes.
    static std::vector<uint8_t> Bytes(const std::string& path)
    {
        std::vector<uint8_t> bytes;
        ui::ReadWholeFile(path, bytes);
        return bytes;
    }
    // Only message requesters are counted here, so the save requester of each run never adds to
    // these counts.
    std::vector<ui::Request> MessagesAsked() const { return requesters_.Messages(); }
    // The file of an answered study, as the run saved it.
    static std::vector<uint8_t> AnsweredStudyFile() { return *EncodeStudy(EqualsStudy(2), SaveAs::Study); }
};

// An empty path answers the save requester as a cancel. The save requester stays the only request,
// and neither the picture folder nor the progress window is left behind.
TEST_F(ResultsFilesTest, CancelWritesNothing)
{
    requesters_.AnswerSave("");
    SaveDocument(EqualsStudy(2), "Capitals");
    EXPECT_EQ(requesters_.Requests().size(), 1u);
    EXPECT_FALSE(ui::DirectoryExists(root_ + "Capitals"));
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
}

// Each run writes to a path without an extension and reads it back exactly there, so the chosen
// path is used as given.
TEST_F(ResultsFilesTest, TheDocumentAndItsPicturesAreWrittenAndOfferedToOpen)
{
    for (const int answer : {ui::MessageYes, ui::MessageNo}) {
        const std::string path = root_ + (answer == ui::MessageYes ? "yes" : "no");  // no extension added
        requesters_.AnswerSave(path).AnswerMessage(answer);
        SaveDocument(EqualsStudy(2), "Capitals");
        const std::vector<uint8_t> html = Bytes(path);
        const std::string text(html.begin(), html.end());
        // rfind from position 0 only matches at the start, so this checks that the file begins
        // with the HTML head.
        EXPECT_EQ(text.rfind("<html><head>", 0), 0u);
        EXPECT_NE(text.find("<td>2.</td>"), std::string::npos);
        ASSERT_FALSE(MessagesAsked().empty());
        EXPECT_EQ(MessagesAsked().back().title, "Open document?");
        EXPECT_EQ(MessagesAsked().back().text, "Would you like to open the document?");
        // OpenedDocuments gathers entries across both runs. The No run writes a different file, so
        // its path must still be absent.
        const auto& opened = ui::OpenedDocuments();
        EXPECT_EQ(std::find(opened.begin(), opened.end(), path) != opened.end(), answer == ui::MessageYes);
    }
    // The pictures, 24 x 23 and 24 bits, in the folder named after the study.
    const std::pair<const char*, uint32_t> pictures[] = {
            {"W.bmp", ui::Rgb(255, 0, 0)}, {"C.bmp", ui::Rgb(0, 153, 0)}, {"H.bmp", ui::Rgb(255, 255, 0)}};
    // Both runs wrote into the same folder named after the study. Each picture must be 24 by 23
    // pixels at 24 bits, be white at its top-left corner, and hold its colour somewhere among its
    // 552 pixels.
    for (const auto& [file, colour] : pictures) {
        ASSERT_TRUE(ui::LoadImage(50, root_ + "Capitals/" + file)) << file;
        EXPECT_EQ(ui::ImageWidth(50), 24);
        EXPECT_EQ(ui::ImageHeight(50), 23);
        EXPECT_EQ(ui::ImageDepth(50), 24);
        // The mask keeps the low 24 bits, so any top byte an image pixel carries does not affect
        // the comparison.
        const auto rgb = [](int x, int y) { return ui::ImagePixel(50, x, y) & 0xFFFFFFu; };
        EXPECT_EQ(rgb(0, 0), ui::Rgb(255, 255, 255)) << file;
        bool drawn = false;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 24; ++x)
                drawn = drawn || rgb(x, y) == (colour & 0xFFFFFFu);
        EXPECT_TRUE(drawn) << file;
    }
    EXPECT_FALSE(ui::IsImage(app::DocumentRightImage));  // freed again
    EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
}

// FailDocumentsForTest makes opening fail. After Yes to the open question, an error message
// follows and is answered Ok. Every queued answer must be used up, and the path is still recorded
// as tried.
TEST_F(ResultsFilesTest, ADocumentNoProgramOpensIsReportedWithItsPath)
{
    ui::FailDocumentsForTest(true);
    const std::string path = root_ + "out.html";
    requesters_.AnswerSave(path).AnswerMessage(ui::MessageYes).AnswerMessage(ui::MessageOk);
    SaveDocument(EqualsStudy(2), "Capitals");
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    ASSERT_EQ(MessagesAsked().size(), 2u);
    EXPECT_EQ(MessagesAsked()[1].title, "OBS!");
    EXPECT_EQ(MessagesAsked()[1].text, "The document \"" + path + "\" could not be opened: no program could show it.");
    EXPECT_EQ(ui::OpenedDocuments(), std::vector<std::string>{path});
}

// A study named ".." gets its pictures in a folder named "__" beside the document, never in the
// folder above it.
TEST_F(ResultsFilesTest, TheFolderOfAStudyNamedDotsStaysBesideTheDocument)
{
    requesters_.AnswerSave(root_ + "out.html").AnswerMessage(ui::MessageNo);
    SaveDocument(EqualsStudy(2), "..");
    EXPECT_TRUE(ui::FileExists(root_ + "__/C.bmp"));
    EXPECT_FALSE(ui::FileExists(root_ + "../C.bmp"));
}

// The chosen folder does not exist, so writing fails: only the error is shown, nothing is offered
// to open, and no file appears.
TEST_F(ResultsFilesTest, AnUnwritableDocumentIsReportedAndNotOffered)
{
    const std::string path = root_ + "missing/out.html";
    requesters_.AnswerSave(path).AnswerMessage(ui::MessageOk);
    SaveDocument(EqualsStudy(2), "Capitals");
    ASSERT_EQ(MessagesAsked().size(), 1u);
    EXPECT_EQ(MessagesAsked()[0].title, "OBS!");
    EXPECT_EQ(MessagesAsked()[0].text, "The document \"" + path + "\" could not be written.");
    EXPECT_TRUE(ui::OpenedDocuments().empty());
    EXPECT_FALSE(ui::FileExists(path));
}

// All three pictures fail to be written, yet one message reports the folder. The document is still
// written and offered, and the offer is declined here with No.
TEST_F(ResultsFilesTest, UnwritablePicturesAreReportedOnce)
{
    // A file where the picture folder should be.
    WriteFileText(root_ + "Capitals", "not a folder");
    requesters_.AnswerSave(root_ + "out.html").AnswerMessage(ui::MessageOk).AnswerMessage(ui::MessageNo);
    SaveDocument(EqualsStudy(2), "Capitals");
    ASSERT_EQ(MessagesAsked().size(), 2u);
    EXPECT_EQ(MessagesAsked()[0].text,
              "The pictures of the document could not be written into \"" + root_ + "Capitals\".");
    EXPECT_EQ(MessagesAsked()[1].title, "Open document?");
    EXPECT_TRUE(ui::FileExists(root_ + "out.html"));
}

// A chosen name ending in .qzm keeps it in any letter case. Any other ending is replaced, and a
// missing one is added. A dot inside a folder name, as in old.files, is not taken as an ending.
TEST_F(ResultsFilesTest, TheExportCopiesTheStudyFileUnderTheStudyExtension)
{
    const std::vector<uint8_t> study = AnsweredStudyFile();
    WriteFile("Data/Capitals.qzm", study);
    struct Case {
        const char* chosen;
        const char* written;
    };
    const Case cases[] = {
            {"Capitals - with answers.qzm", "Capitals - with answers.qzm"},
            {"results.txt", "results.qzm"},
            {"results", "results.qzm"},
            {"results.QZM", "results.QZM"},
            {"old.files/results", "old.files/results.qzm"},
    };
    ASSERT_TRUE(ui::CreateDirectory(root_ + "old.files"));
    for (const Case& c : cases) {
        requesters_.AnswerSave(root_ + c.chosen);
        ExportAnsweredStudy("Capitals");
        EXPECT_EQ(Bytes(root_ + c.written), study) << c.chosen;
    }
    // None of the five exports raised a message.
    EXPECT_TRUE(MessagesAsked().empty());
}

// Choosing the study's own file as the target must leave its bytes as they were, with no message.
TEST_F(ResultsFilesTest, ExportingOntoTheStudyItselfLeavesItIntact)
{
    const std::vector<uint8_t> study = AnsweredStudyFile();
    WriteFile("Data/Capitals.qzm", study);
    requesters_.AnswerSave(DataFile("Capitals.qzm"));
    ExportAnsweredStudy("Capitals");
    EXPECT_EQ(Bytes(DataFile("Capitals.qzm")), study);
    EXPECT_TRUE(MessagesAsked().empty());
}

// Each failure shows one message naming the chosen target and leaves no copy, while a cancel shows
// nothing.
TEST_F(ResultsFilesTest, AFailedExportIsReported)
{
    // The study's file is missing.
    requesters_.AnswerSave(root_ + "copy.qzm").AnswerMessage(ui::MessageOk);
    ExportAnsweredStudy("Gone");
    ASSERT_EQ(MessagesAsked().size(), 1u);
    EXPECT_EQ(MessagesAsked()[0].text, "The study could not be exported to \"" + root_ + "copy.qzm\".");
    EXPECT_FALSE(ui::FileExists(root_ + "copy.qzm"));
    // The target's folder is missing.
    WriteFile("Data/Capitals.qzm", AnsweredStudyFile());
    requesters_.AnswerSave(root_ + "nowhere/copy.qzm").AnswerMessage(ui::MessageOk);
    ExportAnsweredStudy("Capitals");
    // Only the count is checked here: the missing folder gives the second message.
    EXPECT_EQ(MessagesAsked().size(), 2u);
    // The study's file no longer holds a study.
    WriteFile("Data/Capitals.qzm", {'Q', 'Z', 'M', 7, 8, 9});
    requesters_.AnswerSave(root_ + "copy.qzm").AnswerMessage(ui::MessageOk);
    // The six bytes written above hold no study, so the export fails and copy.qzm is not made.
    ExportAnsweredStudy("Capitals");
    EXPECT_EQ(MessagesAsked().size(), 3u);
    EXPECT_FALSE(ui::FileExists(root_ + "copy.qzm"));
    // Cancelled: nothing asked after the requester.
    requesters_.AnswerSave("");
    ExportAnsweredStudy("Capitals");
    EXPECT_EQ(MessagesAsked().size(), 3u);
}

}  // namespace
