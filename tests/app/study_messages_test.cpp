// The messages about one study that several windows share: their boxes and
// texts in both languages.
#include "app/study_messages.h"

#include "ui/language.h"
#include "ui/requesters.h"

#include <gtest/gtest.h>

namespace {

// Each test installs scripted requesters so that message boxes are recorded rather than shown, and
// it restores the global language afterwards so that a language set in one test does not carry
// into the next.
class StudyMessagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The language is saved before any test changes it, so that TearDown can put it back.
        savedLanguage_ = ui::gLanguage;
        ui::SetRequesters(&requesters_);
    }
    void TearDown() override
    {
        // The requesters are unhooked before the member they point to is destroyed with the
        // fixture.
        ui::SetRequesters(nullptr);
        ui::gLanguage = savedLanguage_;
    }

    ui::ScriptedRequesters requesters_;
    int savedLanguage_ = 0;
};

TEST_F(StudyMessagesTest, UnableToLoadNamesTheStudy)
{
    ui::gLanguage = 0;
    // The answer is queued before the call that raises the box.
    requesters_.AnswerMessage(ui::MessageOk);
    app::ShowUnableToLoad("Biology");
    ASSERT_EQ(requesters_.Requests().size(), 1u);
    EXPECT_EQ(requesters_.Requests()[0].title, "Unable to load");
    EXPECT_EQ(requesters_.Requests()[0].text, "Unable to load - Biology");
    EXPECT_EQ(requesters_.Requests()[0].buttons, ui::MessageButtons::Ok);
}

TEST_F(StudyMessagesTest, NotSavedNamesTheStudyInEitherLanguage)
{
    ui::gLanguage = 0;
    // The name is put into the text as it stands: the %1 and the inner quotes stay literal, so the
    // name is not read as a pattern.
    EXPECT_EQ(app::StudyNotSavedMessage("Math %1 \"x\""), "The study \"Math %1 \"x\"\" could not be saved.");
    ui::gLanguage = 1;
    EXPECT_EQ(app::StudyNotSavedMessage("Matematik"), "Studiet \"Matematik\" kunne ikke gemmes.");

    // With the language still at 1, the box shows the same text that StudyNotSavedMessage builds.
    requesters_.AnswerMessage(ui::MessageOk);
    app::ShowStudyNotSaved("Matematik");
    ASSERT_EQ(requesters_.Requests().size(), 1u);
    EXPECT_EQ(requesters_.Requests()[0].title, "OBS!");
    EXPECT_EQ(requesters_.Requests()[0].text, "Studiet \"Matematik\" kunne ikke gemmes.");
}

}  // namespace
