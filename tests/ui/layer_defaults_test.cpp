// What a case leaves in the window layer is put back before the next case:
// the test main calls RestoreDefaultsForTest() before each, so a case that
// fails half-way (before its own clean-up) changes nothing for the others.
#include "common/temp_folder.h"
#include "ui/application.h"
#include "ui/desktop.h"
#include "ui/events.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/fonts.h"
#include "ui/images.h"
#include "ui/instance.h"
#include "ui/language.h"
#include "ui/requesters.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

TEST(LayerDefaults, EveryGlobalACaseChangesIsPutBack)
{
    const TempFolder folder("layer-defaults");
    ASSERT_FALSE(folder.path().empty());
    const std::string executableFolder = ui::GetPathPart(ui::ProgramFile());
    const std::string lockName = "quizmora-test-" + std::to_string(getpid()) + "-defaults";

    // A case that changes everything and never puts it back.
    ui::UseLanguage(1);
    ui::SetProgramFolder(folder.path());
    ui::SetCommandLine(std::vector<std::string>{"--import", "a.qzm"});
    ASSERT_TRUE(ui::CreateFile(3, folder / "half-written.bin"));
    ASSERT_TRUE(ui::WriteByte(3, 7));
    ASSERT_TRUE(ui::CreateImage(4, 8, 8));
    ASSERT_TRUE(ui::LoadFont(5, "Arial", 10));
    ASSERT_TRUE(ui::OpenWindow(6, 0, 0, 200, 100, "Left open", ui::WindowTitleBar));
    ui::SetClipboardText("left on the clipboard");
    ASSERT_TRUE(ui::AcquireSingleInstance(lockName));
    ui::ScriptedRequesters scripted;
    scripted.AnswerSave(folder / "out.html", 2);
    ui::SetRequesters(&scripted);
    ASSERT_EQ(ui::SaveFileRequester("Save", "", "A|*.a|B|*.b|C|*.c"), folder / "out.html");
    ASSERT_EQ(ui::SelectedFilePattern(), 2);
    ui::ScriptEvents({{ui::ControlEvent, 6, 1, ui::ClickDetail}});
    ui::SetTestMode(false);

    ui::RestoreDefaultsForTest();

    EXPECT_EQ(ui::gLanguage, 0);
    EXPECT_EQ(ui::ProgramFolder(), executableFolder);
    EXPECT_EQ(ui::CountProgramParameters(), 0);
    EXPECT_FALSE(ui::IsFileOpen(3));
    EXPECT_EQ(ReadAllBytes(folder / "half-written.bin"), BytesOf("\x07"));  // closed, so written out
    EXPECT_FALSE(ui::IsImage(4));
    EXPECT_FALSE(ui::IsFont(5));
    EXPECT_FALSE(ui::WindowExists(6));
    EXPECT_EQ(ui::GetClipboardText(), "");
    EXPECT_NE(&ui::CurrentRequesters(), &scripted);
    EXPECT_EQ(ui::SelectedFilePattern(), 0);
    EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
    EXPECT_TRUE(ui::TestMode());
    // The lock was let go: taking it again succeeds, as a first instance.
    EXPECT_TRUE(ui::AcquireSingleInstance(lockName));
    ui::ReleaseSingleInstance();
    std::remove(ui::SingleInstanceLockPath(lockName).c_str());
}

// The test main's own reset between cases: the first of these two leaves the
// layer changed as a case stopped half-way would, the second finds it as a
// fresh program has it. ctest runs the two in order in one process
// (ui.cases_start_fresh) besides the shards.
TEST(LayerDefaults, ACaseLeavesTheLayerChanged)
{
    ui::UseLanguage(1);
    ui::SetProgramFolder("/");
    ui::SetCommandLine(std::vector<std::string>{"left", "behind"});
    ASSERT_TRUE(ui::OpenWindow(7, 0, 0, 200, 100, "Left open", ui::WindowTitleBar));
    ASSERT_TRUE(ui::SetCurrentDirectory("/"));
    ui::SetTestMode(false);
    EXPECT_EQ(ui::gLanguage, 1);
}

TEST(LayerDefaults, TheNextCaseStartsFromTheDefaults)
{
    EXPECT_EQ(ui::gLanguage, 0);
    EXPECT_EQ(ui::ProgramFolder(), ui::GetPathPart(ui::ProgramFile()));
    EXPECT_EQ(ui::CountProgramParameters(), 0);
    EXPECT_FALSE(ui::WindowExists(7));
    EXPECT_NE(ui::CurrentDirectory(), "/");
    EXPECT_TRUE(ui::TestMode());
}

}  // namespace
