// Every document the program offers to open (the test sheet, its preview and
// the results document) handed to the desktop's opener, which ends in each of
// the ways a real one does: whatever keeps the document from showing is told
// in a box naming the document, and an opener that opened it is not.
#include "../export/export_window_fixture.h"

#include "app/builtin_pictures.h"
#include "common/fake_opener.h"
#include "results/results_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace exporting;

enum class Document { Sheet, Preview, Results };

class DocumentOpeners : public ExportWindowTest {
protected:
    void SetUp() override
    {
        ExportWindowTest::SetUp();
        ASSERT_TRUE(app::DecodeBuiltInPictures());
        TextTable study = quiz_test::SingleStudy(StudyType::QuestionAnswer, 2);
        for (int k = 1; k <= 2; ++k) {
            quiz_test::SetItem(study, ItemRow::row, k, ItemRow::firstText, "Question " + std::to_string(k));
            quiz_test::SetItem(study, ItemRow::row, k, ItemRow::secondText, "Answer " + std::to_string(k));
        }
        SaveTable("Geo", study);
        OpenOn("Geo");
        ASSERT_TRUE(ui::WindowExists(app::ExportWindow));
    }

    // Opens `document` as the user does, saying Yes where the program offers
    // to open it and OK to one box after that when `told`, and returns the
    // document's path.
    std::string Open(Document document, bool told)
    {
        const auto answer = [this, told](std::vector<std::string> saveAs) {
            for (const std::string& path : saveAs)
                requesters_.AnswerSave(path).AnswerMessage(ui::MessageYes);
            if (told) requesters_.AnswerMessage(ui::MessageOk);
        };
        switch (document) {
        case Document::Preview:
            answer({});
            Press(DocumentPreviewButton);
            return root_ + "Preview.html";
        case Document::Sheet:
            answer({outside_ + "sheet"});
            Press(DocumentExportButton);
            return outside_ + "sheet.html";
        case Document::Results: {
            answer({outside_ + "results.html"});
            const TextTable table = quiz_test::SingleStudy(StudyType::Equals, 2);
            const quiz::QuestionOrder order{0, 1, 2};
            const std::vector<quiz::ResultBoxes> boxes(3);
            const std::string name = "Geo";
            results::SaveResultsDocument({table, StudyType::Equals, name, order, boxes, -1});
            return outside_ + "results.html";
        }
        }
        return {};
    }

    // The boxes shown since the `from`th one, but the offers to open.
    std::vector<ui::Request> ToldSince(size_t from) const
    {
        std::vector<ui::Request> told;
        const std::vector<ui::Request> messages = requesters_.Messages();
        for (size_t i = from; i < messages.size(); ++i)
            if (messages[i].title != "Open document?") told.push_back(messages[i]);
        return told;
    }

    TempFolder openers_{"openers"};
};

TEST_F(DocumentOpeners, EachDocumentWhoseOpenerFailsIsToldByItsPath)
{
    struct Opener {
        const char* name;
        std::string body;  // empty: no such program
        bool fails;
    };
    const Opener openers[] = {
            {"missing", "", true},
            {"opened", "exit 0", false},
            {"no program for HTML", "exit 3", true},
            {"browser would not start", "exit 4", true},
            {"killed", "kill -KILL $$", true},
    };
    const std::pair<Document, const char*> documents[] = {
            {Document::Sheet, "test sheet"}, {Document::Preview, "preview"}, {Document::Results, "results"}};
    for (const Opener& opener : openers) {
        if (!opener.body.empty()) WriteOpener(openers_, opener.name, opener.body);
        ui::SetDocumentOpenerForTest(openers_ / opener.name);
        for (const auto& [document, documentName] : documents) {
            SCOPED_TRACE(std::string(opener.name) + ", " + documentName);
            const size_t before = requesters_.Messages().size();
            const std::string path = Open(document, opener.fails);
            ASSERT_TRUE(WaitForOpeners());
            EXPECT_EQ(requesters_.AnswersLeft(), 0u);
            const std::vector<ui::Request> told = ToldSince(before);
            if (!opener.fails) {
                EXPECT_EQ(told.size(), 0u);
                continue;
            }
            ASSERT_EQ(told.size(), 1u);
            EXPECT_EQ(told[0].title, "OBS!");
            EXPECT_EQ(told[0].text, "The document \"" + path + "\" could not be opened: no program could show it.");
            EXPECT_TRUE(ui::WindowEnabled(app::ExportWindow));
        }
    }
}

// The opener fails only after the window that asked has closed: the box is
// still shown, over the window in front then.
TEST_F(DocumentOpeners, AFailureAfterTheWindowClosedIsToldOverTheWindowInFront)
{
    const std::string release = openers_ / "release";
    ui::SetDocumentOpenerForTest(
            WriteOpener(openers_, "slow", "while [ ! -e '" + release + "' ]; do sleep 0.01; done\nexit 4"));
    const std::string path = Open(Document::Preview, true);
    Press(DocumentCancelButton);
    ASSERT_FALSE(ui::WindowExists(app::ExportWindow));
    EXPECT_TRUE(requesters_.Messages().empty());

    WriteFileText(release, "");
    ASSERT_TRUE(WaitForOpeners());
    const std::vector<ui::Request> told = requesters_.Messages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].text, "The document \"" + path + "\" could not be opened: no program could show it.");
    EXPECT_EQ(told[0].owner, app::MainWindow);
}

}  // namespace
