// Requesters: the scripted double that tests use, and the filter text the
// real file dialogs are given.
#include "window_fixture.h"

#include "ui/requesters.h"

#include <stdexcept>

namespace {

class WindowRequesters : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::SetRequesters(&scripted_);
    }
    ui::ScriptedRequesters scripted_;
};

TEST_F(WindowRequesters, MessageBoxIsRecordedAndAnsweredFromTheScript)
{
    scripted_.AnswerMessage(ui::MessageNo).AnswerMessage(ui::MessageYes);
    EXPECT_EQ(ui::AskMessage("Cancel study?", "Are you sure you want to cancel this study?",
                             ui::MessageButtons::YesNoCancel),
              ui::MessageNo);
    EXPECT_EQ(
            ui::AskMessage("OBS!", "The following observations has occured:\n\n  - No term", ui::MessageButtons::YesNo),
            ui::MessageYes);
    const auto boxes = scripted_.Messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "Cancel study?");
    EXPECT_EQ(boxes[0].buttons, ui::MessageButtons::YesNoCancel);
    EXPECT_EQ(boxes[1].text, "The following observations has occured:\n\n  - No term");
    EXPECT_EQ(boxes[1].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(scripted_.AnswersLeft(), 0u);
}

TEST_F(WindowRequesters, UnexpectedBoxFailsInsteadOfBlocking)
{
    EXPECT_THROW(ui::AskMessage("OBS!", "Access denied", ui::MessageButtons::Ok), std::logic_error);
    ASSERT_EQ(scripted_.Requests().size(), 1u);  // still recorded, for the failure message
    scripted_.AnswerColour(255);
    try {
        ui::AskMessage("OBS!", "Access denied", ui::MessageButtons::Ok);
        FAIL() << "a message box must not take a colour answer";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Access denied"), std::string::npos);
    }
    EXPECT_EQ(scripted_.AnswersLeft(), 1u);  // the colour answer waits for its own requester
    EXPECT_EQ(ui::ColourRequester(0), 255);
}

TEST_F(WindowRequesters, FileRequestersRecordTheirPresetsAndFilter)
{
    scripted_.AnswerOpen({"/in/a.qzm", "/in/b.qzm"}, 0).AnswerSave("/out/Birds.txt", 1).AnswerSave("");
    const auto opened = ui::OpenFilesRequester("Import", "/home/u/", "Quizmora file|*.qzm|All files|*.*");
    EXPECT_EQ(opened, (std::vector<std::string>{"/in/a.qzm", "/in/b.qzm"}));
    EXPECT_EQ(ui::SaveFileRequester("Save file", "Birds.qzm", "Quizmora file|*.qzm"), "/out/Birds.txt");
    EXPECT_EQ(ui::SelectedFilePattern(), 1);
    EXPECT_EQ(ui::SaveFileRequester("Save file", "Birds.qzm", "Quizmora file|*.qzm"), "");  // cancelled
    const auto& requests = scripted_.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, ui::RequestKind::OpenFiles);
    EXPECT_TRUE(requests[0].multiple);
    EXPECT_EQ(requests[0].preset, "/home/u/");
    EXPECT_EQ(requests[0].filter, "Quizmora file|*.qzm|All files|*.*");
    EXPECT_EQ(requests[1].kind, ui::RequestKind::SaveFile);
    EXPECT_EQ(requests[1].preset, "Birds.qzm");
}

TEST_F(WindowRequesters, FolderFontAndColourAnswers)
{
    ui::FontChoice chosen{"Times New Roman", 26, ui::FontBold | ui::FontUnderline, 255};
    scripted_.AnswerFolder("/home/u/cards/").AnswerFont(chosen).CancelFont().AnswerColour(-1);
    EXPECT_EQ(ui::PathRequester("Choose a folder", ""), "/home/u/cards/");

    ui::FontChoice font{"Times New Roman", 12, 0, 0};
    ASSERT_TRUE(ui::FontRequester(font));
    EXPECT_EQ(font.size, 26);
    EXPECT_EQ(font.style, ui::FontBold | ui::FontUnderline);
    EXPECT_EQ(font.colour, 255);
    EXPECT_EQ(scripted_.Requests()[1].font.size, 12);  // the preset is recorded

    ui::FontChoice untouched{"Arial", 9, ui::FontItalic, 0xFF00};
    EXPECT_FALSE(ui::FontRequester(untouched));
    EXPECT_EQ(untouched.face, "Arial");
    EXPECT_EQ(untouched.colour, 0xFF00);

    EXPECT_EQ(ui::ColourRequester(0xFFFFFF), -1);
    EXPECT_EQ(scripted_.Requests()[3].colour, 0xFFFFFF);
}

TEST(WindowRequesterFilter, PatternsBecomeQtFiltersWithUpperCaseForms)
{
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
            {"Quizmora file|*.qzm", "Quizmora file (*.qzm *.QZM)"},
            {"Pictures|*.bmp;*.png|All files|*.*", "Pictures (*.bmp *.BMP *.png *.PNG);;All files (*)"},
            {"Document|*.HTML", "Document (*.HTML)"},
            {"HTML document (*.html)|*.html", "HTML document (*.html *.HTML)"},
            {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::QtFilterFromPattern(c.in), c.out) << c.in;
}

}  // namespace
