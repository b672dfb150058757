// The close box that the window manager draws on the shell's windows, which
// ask for none: the window leaves as its Escape or Cancel would.
#include "convert_window_fixture.h"

#include "app/about_window.h"
#include "app/close_requests.h"
#include "app/convert_window.h"
#include "app/language_window.h"
#include "app/rename_window.h"
#include "app/study_access_window.h"
#include "app/window_numbers.h"
#include "quiz/convert_study_tables.h"
#include "studyfile/hand_laid_head.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <set>

namespace {

using app::MainWindow;

// What the window manager does when its close box is clicked (or Alt+F4).
void CloseBoxOf(int window)
{
    if (auto* widget = static_cast<QWidget*>(ui::WindowWidgetForTest(window))) widget->close();
}

// Clicks the close box of `window` once its loop waits.
void CloseBoxSoon(int window)
{
    QTimer::singleShot(0, [window] { CloseBoxOf(window); });
}

class CloseRequestTest : public ConvertWindowTest {
protected:
    void SetUp() override
    {
        ConvertWindowTest::SetUp();
        TextTable table = convert_tables::TwoTexts(StudyType::QuestionAnswer);
        table.SetText(StudyOptions::row, StudyOptions::hasPassword, "0");
        SaveTable("Math", table);
        mathBytes_ = ReadAllBytes(DataFile("Math.qzm"));
        BuildWindow();
    }

    std::vector<std::uint8_t> mathBytes_;
};

TEST_F(CloseRequestTest, DialogsOfTheMainLoopLeaveAsTheirCancel)
{
    for (const auto& [window, opener] :
         {std::pair{app::RenameWindow, app::MenuRename}, std::pair{app::ConvertWindow, app::MenuConvert}}) {
        Select({"Math"});
        Send(Menu(opener));
        ASSERT_TRUE(ui::WindowExists(window));
        CloseBoxOf(window);
        RunPendingPasses();
        EXPECT_FALSE(ui::WindowExists(window)) << window;
        ExpectBackToMainWindow();
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"Math"}));
    EXPECT_EQ(ReadAllBytes(DataFile("Math.qzm")), mathBytes_);
}

TEST_F(CloseRequestTest, WindowsWithALoopOfTheirOwnLeaveAsTheirEscape)
{
    for (const auto& [window, opener] :
         {std::pair{app::AboutWindow, app::MenuAbout}, std::pair{app::LanguageWindow, app::MenuChangeLanguage}}) {
        CloseBoxSoon(window);
        Send(Menu(opener));  // returns once the window's loop has ended
        EXPECT_FALSE(ui::WindowExists(window)) << window;
        ExpectBackToMainWindow();
    }
    // Leaving the language window as Close does stores nothing.
    EXPECT_TRUE(requesters_.Requests().empty());
    EXPECT_FALSE(ui::FileExists(root_ + "Settings.dat"));
}

TEST_F(CloseRequestTest, PasswordPromptLeavesAsCancelRefusingTheStudy)
{
    WriteFile("Data/Geo.qzm", AccessHeadBytes(true, "Tulip7", 0, 0));
    CloseBoxSoon(app::PasswordPromptWindowNumber);
    EXPECT_EQ(app::CheckStudyAccess("Geo", app::LockTest::Skipped), 0);
    EXPECT_FALSE(ui::WindowExists(app::PasswordPromptWindowNumber));
    EXPECT_TRUE(ui::WindowEnabled(MainWindow));
}

TEST(CloseRequestRules, EachWindowHasOneRuleAndEachButtonIsItsWindowsOwn)
{
    std::set<int> windows;
    for (const app::CloseRequestRule& rule : app::CloseRequestRules()) {
        EXPECT_TRUE(windows.insert(rule.window).second) << "window " << rule.window << " twice";
        if (rule.how != ui::CloseRequest::Click) continue;
        const auto all = app::AllWindowNumbers();
        const auto numbers = std::find_if(all.begin(), all.end(),
                                          [&rule](const app::WindowNumbers& n) { return n.window == rule.window; });
        ASSERT_NE(numbers, all.end()) << "window " << rule.window;
        EXPECT_TRUE(app::WindowHoldsNumber(*numbers, rule.what, 0, 0))
                << "button " << rule.what << " is not one of " << numbers->name;
    }
    // Windows with a close box of their own need no rule.
    for (int window : {app::MainWindow, app::StudyWindow, app::ScoreWindow})
        EXPECT_FALSE(windows.contains(window)) << window;
}

}  // namespace
