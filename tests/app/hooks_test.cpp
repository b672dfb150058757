// The shell's hooks: the library's buttons and menu entries whose windows
// belong to later modules reach the hook set for them, with the main window's
// own click rules, and do nothing while it is unset; the draft offer runs at
// start-up between the study list and the main loop.
#include "library_fixture.h"

#include "app/hooks.h"

#include <vector>

namespace {

std::vector<int> gCalls;

class HooksTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        gCalls.clear();
    }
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
    static void SetAllHooks()
    {
        static constexpr app::Hook Recorders[] = {
                [] { gCalls.push_back(0); }, [] { gCalls.push_back(1); }, [] { gCalls.push_back(2); },
                [] { gCalls.push_back(3); }, [] { gCalls.push_back(4); }, [] { gCalls.push_back(5); },
                [] { gCalls.push_back(6); },
        };
        const std::vector<app::Hook*> hooks = AllHooks();
        for (std::size_t i = 0; i < hooks.size(); ++i)
            *hooks[i] = Recorders[i];
    }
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
        gCalls.clear();
        Send(c.event);
        EXPECT_EQ(gCalls, std::vector<int>{c.hook}) << "number " << c.event.number;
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
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(HooksTest, ExportPictureNeedsASelectedStudy)
{
    WriteStudy("Math");
    BuildWindow();
    ui::SetState(app::StudyList, -1);
    SetAllHooks();
    Send(Click(app::ExportToolButton));
    EXPECT_TRUE(gCalls.empty());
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
    static int listedRows = -1;
    static std::size_t eventsLeft = 0;
    app::gOfferUnfinishedDrafts = [] {
        gCalls.push_back(Offer);
        listedRows = ui::CountItems(app::StudyList);
        eventsLeft = ui::ScriptedEventsLeft();
    };
    ui::ScriptEvents({ui::Event(ui::WindowCloseEvent, app::MainWindow, -1)});
    app::RunStartedProgram(root_, "");
    EXPECT_EQ(gCalls, std::vector<int>{Offer});
    EXPECT_EQ(listedRows, 1);
    EXPECT_EQ(eventsLeft, 1u);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
}

}  // namespace
