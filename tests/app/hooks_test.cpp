// The shell's hooks: the library's buttons and menu entries whose windows
// belong to later modules reach the hook set for them, with the main window's
// own click rules, and do nothing while it is unset; the draft offer runs at
// start-up between the study list and the main loop.
#include "library_fixture.h"

#include "app/hooks.h"

#include <vector>

namespace {

class HooksTest : public LibraryTest {
protected:
    void TearDown() override
    {
        for (app::Hook* hook : AllHooks())
            *hook = nullptr;
        LibraryTest::TearDown();
    }

    static std::vector<app::Hook*> AllHooks()
    {
        return {&app::gOfferUnfinishedDrafts, &app::gStartStudy,       &app::gOpenStudySettings, &app::gStartNewStudy,
                &app::gEditSelectedStudy,     &app::gOpenExportWindow, &app::gOpenCollectWindow};
    }

    // Each hook records its own position in AllHooks().
    void SetAllHooks()
    {
        const std::vector<app::Hook*> hooks = AllHooks();
        for (std::size_t i = 0; i < hooks.size(); ++i)
            *hooks[i] = [this, i] { calls_.push_back(static_cast<int>(i)); };
    }

    std::vector<int> calls_;  // the positions of the hooks reached, in order
};

constexpr int Offer = 0, Study = 1, Settings = 2, NewStudy = 3, Edit = 4, Export = 5, Collect = 6;

TEST_F(HooksTest, EachButtonAndMenuEntryReachesItsHook)
{
    WriteStudy("Math");
    BuildWindow();
    ui::SetState(app::StudyList, 0);
    SetAllHooks();

    struct Case {
        ui::Event event;
        int hook;
    };
    const Case cases[] = {
            {Click(app::StudyToolButton), Study},     {Menu(app::MenuStudy), Study},
            {Menu(app::MenuStudySettings), Settings}, {Click(app::NewStudyButton), NewStudy},
            {Menu(app::MenuNewStudy), NewStudy},      {Menu(app::MenuEdit), Edit},
            {Click(app::ExportToolButton), Export},   {Menu(app::MenuExport), Export},
            {Click(app::CollectToolButton), Collect}, {Menu(app::MenuCollect), Collect},
    };
    for (const Case& c : cases) {
        calls_.clear();
        Send(c.event);
        EXPECT_EQ(calls_, std::vector<int>{c.hook}) << "number " << c.event.number;
    }
}

TEST_F(HooksTest, ToolbarPicturesActOnALeftClickOnly)
{
    WriteStudy("Math");
    BuildWindow();
    ui::SetState(app::StudyList, 0);
    SetAllHooks();
    for (int picture : {app::StudyToolButton, app::ExportToolButton, app::CollectToolButton}) {
        Send({ui::ControlEvent, app::MainWindow, picture, ui::RightClickDetail});
        Send({ui::MenuEvent, app::MainWindow, picture, ui::NoDetail});  // a shortcut sending its number
    }
    EXPECT_TRUE(calls_.empty());
}

TEST_F(HooksTest, ExportPictureNeedsASelectedStudy)
{
    WriteStudy("Math");
    BuildWindow();
    ui::SetState(app::StudyList, -1);
    SetAllHooks();
    Send(Click(app::ExportToolButton));
    EXPECT_TRUE(calls_.empty());
}

TEST_F(HooksTest, UnsetHooksDoNothing)
{
    WriteStudy("Math");
    BuildWindow();
    ui::SetState(app::StudyList, 0);
    for (int number : {app::StudyToolButton, app::NewStudyButton, app::ExportToolButton, app::CollectToolButton})
        Send(Click(number));
    for (int number :
         {app::MenuStudy, app::MenuStudySettings, app::MenuNewStudy, app::MenuEdit, app::MenuExport, app::MenuCollect})
        Send(Menu(number));
    app::OfferUnfinishedDrafts();
    EXPECT_TRUE(requesters_.Requests().empty());
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    EXPECT_EQ(Names(), std::vector<std::string>{"Math"});
}

// Start-up offers the drafts once the study list is filled and before the
// main loop takes its first event.
TEST_F(HooksTest, StartUpOffersTheDraftsBetweenTheStudyListAndTheMainLoop)
{
    WriteStudy("Math");
    int listedRows = -1;
    std::size_t eventsLeft = 0;
    app::gOfferUnfinishedDrafts = [&] {
        calls_.push_back(Offer);
        listedRows = ui::CountItems(app::StudyList);
        eventsLeft = ui::ScriptedEventsLeft();
    };
    ui::ScriptEvents({ui::Event(ui::WindowCloseEvent, app::MainWindow, -1)});
    app::RunStartedProgram(root_, "");
    EXPECT_EQ(calls_, std::vector<int>{Offer});
    EXPECT_EQ(listedRows, 1);
    EXPECT_EQ(eventsLeft, 1u);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
}

}  // namespace
