// Common base of the tests that drive the real main window: a fresh program
// folder with an empty "Data" folder, which is also the current folder, the
// window layer in test mode, no handlers, English texts; and the ways those
// tests look at the study list and run the main loop.
#pragma once

#include "app/dispatch.h"
#include "app/handlers.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/progress_window.h"
#include "app/startup.h"
#include "app/startup_handover.h"
#include "app/study_list.h"
#include "common/temp_folder.h"
#include "studyfile/study_table.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/requesters.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <QApplication>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

class AppWindowTest : public testing::Test {
protected:
    // `label` names the temporary program folder.
    explicit AppWindowTest(const char* label) : folder_(label) {}

    void SetUp() override
    {
        ui::ResetForTest();
        root_ = folder_.path();
        ASSERT_FALSE(root_.empty());
        ASSERT_TRUE(ui::CreateDirectory(root_ + "Data"));
        savedFolder_ = ui::CurrentDirectory();
        savedProgramFolder_ = ui::ProgramFolder();
        ui::SetCurrentDirectory(root_);
        ui::SetProgramFolder(root_);
        savedLanguage_ = ui::gLanguage;
        ui::gLanguage = 0;
        app::ClearHandlers();
        app::gSearchTick = -1;
    }

    void TearDown() override
    {
        ui::ResetForTest();
        app::ClearHandlers();
        StudyTable.Clear();
        ui::FreeAllImages();
        ui::gLanguage = savedLanguage_;
        ui::SetCurrentDirectory(savedFolder_);
        ui::SetProgramFolder(savedProgramFolder_);
    }

    std::string DataFile(const std::string& fileName) const { return root_ + "Data/" + fileName; }
    void WriteFile(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const
    {
        WriteFileBytes(root_ + relativePath, bytes);
    }

    // Builds the main window with `prefs` and makes it the active one.
    static void ShowMainWindow(const app::MainWindowPreferences& prefs)
    {
        app::BuildMainWindow(prefs);
        ui::SetActiveWindowForTest(app::MainWindow);
        QApplication::processEvents();
    }

    static std::vector<std::string> Column(int column)
    {
        std::vector<std::string> cells;
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row)
            cells.push_back(ui::GetItemText(app::StudyList, row, column));
        return cells;
    }

    // Selects exactly the listed studies named in `names`.
    static void Select(const std::vector<std::string>& names)
    {
        ui::SetState(app::StudyList, -1);
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row) {
            const std::string name = ui::GetItemText(app::StudyList, row, 0);
            if (std::find(names.begin(), names.end(), name) != names.end())
                ui::SetItemState(app::StudyList, row, ui::ItemSelected);
        }
    }

    // Runs main-loop passes until the queue is empty (each pass takes one event).
    static void RunPendingPasses()
    {
        for (int i = 0; i < 100; ++i) {
            app::RunMainLoopPass(0);
            if (app::gEvent == ui::NoEvent) return;
        }
    }
    // Sends an event through the main loop, as the user's action would.
    static void Send(const ui::Event& event)
    {
        ui::PostEvent(event);
        RunPendingPasses();
    }

    TempFolder folder_;
    std::string root_;  // folder_'s path, ending in "/"

private:
    std::string savedFolder_;
    std::string savedProgramFolder_;
    int savedLanguage_ = 0;
};

// The main window as the running program has it: every handler registered,
// the study list filled as at start-up, and message boxes answered by
// `Requesters` (ui::ScriptedRequesters or one built on it).
template <class Requesters>
class CommandWindowTest : public AppWindowTest {
protected:
    using AppWindowTest::AppWindowTest;

    void SetUp() override
    {
        AppWindowTest::SetUp();
        app::RegisterAppHandlers();
        ui::SetRequesters(&requesters_);
    }

    void TearDown() override
    {
        ui::SetRequesters(nullptr);
        AppWindowTest::TearDown();
    }

    static void BuildWindow()
    {
        ShowMainWindow(app::MainWindowPreferences{});
        app::RefreshStudyList();
    }

    // The listed names in sorted order.
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names = Column(0);
        std::sort(names.begin(), names.end());
        return names;
    }

    static ui::Event Click(int window, int control) { return {ui::ControlEvent, window, control, ui::ClickDetail}; }
    static ui::Event Click(int control) { return Click(app::MainWindow, control); }
    static ui::Event Menu(int window, int number) { return {ui::MenuEvent, window, number, ui::NoDetail}; }
    static ui::Event Menu(int number) { return Menu(app::MainWindow, number); }

    void ExpectBackToMainWindow() const
    {
        EXPECT_FALSE(ui::WindowExists(app::ProgressWindowNumber));
        EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    }

    Requesters requesters_;
};
