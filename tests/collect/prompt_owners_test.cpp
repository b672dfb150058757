// Every message and password prompt that a task asks while its progress
// window shows stands over the progress window and takes the keys, also
// before the window system has made the progress window the active one (as
// on X11, where the window under it is still active then; here the test keeps
// the window under it active).
#include "collect_window_fixture.h"

#include "app/convert_window.h"
#include "app/study_access_window.h"
#include "quiz/convert_study_tables.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

// What the password prompt looked like when it came up.
struct PromptSeen {
    int owner = -2;
    bool hadTheKeys = false;
};

class PromptOwners : public CollectWindowTest<> {
public:
    // What the cases of the table use.
    using CollectWindowTest::BuildWindow;
    using CollectWindowTest::Click;
    using CollectWindowTest::DataFile;
    using CollectWindowTest::Open;
    using CollectWindowTest::PairStudy;
    using CollectWindowTest::requesters_;
    using CollectWindowTest::Save;
    using CollectWindowTest::Select;
    using CollectWindowTest::Send;

    // Watches for the password prompt; types `password` into it once seen.
    void WatchPrompt(const std::string& password)
    {
        auto* watch = new QTimer;
        watch->setInterval(0);
        QObject::connect(watch, &QTimer::timeout, [this, watch, password] {
            if (!ui::ControlExists(app::PasswordField)) return;
            QApplication::processEvents();
            prompt_.owner = ui::WindowOwner(app::PasswordPromptWindowNumber);
            prompt_.hadTheKeys = QApplication::activeWindow() ==
                                 static_cast<QWidget*>(ui::WindowWidgetForTest(app::PasswordPromptWindowNumber));
            ui::SetText(app::PasswordField, password);
            watch->stop();
            watch->deleteLater();
        });
        watch->start();
    }

    static TextTable Protected(const std::string& password)
    {
        TextTable t = PairStudy(StudyType::QuestionAnswer, {{"secret", "1"}});
        t.SetText(StudyOptions::row, StudyOptions::hasPassword, "1");
        t.SetText(StudyOptions::row, StudyOptions::password, password);
        return t;
    }

protected:
    PromptSeen prompt_;
};

struct AskCase {
    const char* name;
    std::function<void(PromptOwners&)> run;  // prepares, answers and acts
    std::vector<int> messageOwners;          // each message box, in order
    int promptOwner;                         // -2: no prompt
};

class PromptOwnerCases : public PromptOwners, public ::testing::WithParamInterface<AskCase> {};

constexpr int Progress = app::ProgressWindowNumber;
constexpr int Prompt = app::PasswordPromptWindowNumber;
constexpr int Main = app::MainWindow;

TEST_P(PromptOwnerCases, EveryQuestionStandsOverTheProgressWindow)
{
    const AskCase& c = GetParam();
    c.run(*this);
    std::vector<int> owners;
    for (const ui::Request& r : requesters_.Messages())
        owners.push_back(r.owner);
    EXPECT_EQ(owners, c.messageOwners);
    EXPECT_EQ(prompt_.owner, c.promptOwner);
    if (c.promptOwner != -2) {
        EXPECT_TRUE(prompt_.hadTheKeys);
    }
    EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_FALSE(ui::WindowExists(Progress));
    EXPECT_FALSE(ui::WindowExists(Prompt));
}

INSTANTIATE_TEST_SUITE_P(
        Cases, PromptOwnerCases,
        ::testing::Values(
                // The collect window reads every study: a locked one is refused in a message.
                AskCase{"CollectReadsALockedStudy",
                        [](PromptOwners& t) {
                            TextTable locked = t.PairStudy(StudyType::QuestionAnswer, {{"locked", "1"}});
                            locked.SetText(StudyOptions::row, StudyOptions::isLocked, "1");
                            locked.SetNumber(StudyOptions::row, StudyOptions::lockedUntil, 90000000);
                            t.Save(locked, "Locked");
                            t.BuildWindow();
                            t.requesters_.AnswerMessage(ui::MessageOk);
                            t.Open();
                        },
                        {Progress},
                        -2},
                // A protected study asks its password; a wrong one is told over the prompt.
                AskCase{"CollectAsksThePassword",
                        [](PromptOwners& t) {
                            t.Save(t.Protected("pw"), "Secret");
                            t.BuildWindow();
                            t.requesters_.AnswerMessage(ui::MessageOk);
                            t.WatchPrompt("wrong");
                            ui::ScriptEvents({{ui::ControlEvent, Prompt, app::PasswordEnterButton, 0},
                                              {ui::ControlEvent, Prompt, app::PasswordCancelButton, 0}});
                            t.Open();
                        },
                        {Prompt},
                        Progress},
                // A study file that cannot be deleted is reported while the others go.
                AskCase{"DeleteThatFails",
                        [](PromptOwners& t) {
                            t.Save(t.PairStudy(StudyType::QuestionAnswer, {{"a", "1"}}), "Math");
                            t.BuildWindow();
                            t.Select({"Math"});
                            ui::DeleteFile(t.DataFile("Math.qzm"));
                            t.requesters_.AnswerMessage(ui::MessageYes).AnswerMessage(ui::MessageOk);
                            t.Send(t.Click(app::DeleteStudyButton));
                        },
                        {Main, Progress},
                        -2},
                // Converting into "Test" reminds of the points, study by study.
                AskCase{"ConvertIntoTest",
                        [](PromptOwners& t) {
                            TextTable mixed = convert_tables::Mixed(StudyType::AllTypes);
                            mixed.SetText(StudyOptions::row, StudyOptions::hasPassword, "0");
                            t.Save(mixed, "Mixed");
                            t.BuildWindow();
                            t.Select({"Mixed"});
                            t.Send(t.Click(app::ConvertToolButton));
                            t.requesters_.AnswerMessage(ui::MessageOk);
                            t.Send(t.Click(app::ConvertWindow, app::ConvertButton));
                        },
                        {Progress},
                        -2}),
        [](const auto& info) { return std::string(info.param.name); });

}  // namespace
