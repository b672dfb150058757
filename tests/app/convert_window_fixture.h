// Common base of the convert and rename window tests: a fresh program folder
// (also the current folder) with "Data", studies written by the study file
// writer, the real main window with every handler registered, and scripted
// requesters.
#pragma once

#include "app/dispatch.h"
#include "app/handlers.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/startup_handover.h"
#include "studyfile/progress_window.h"
#include "studyfile/study_file.h"
#include "studyfile/study_table.h"
#include "ui/controls.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/images.h"
#include "ui/language.h"
#include "ui/requesters.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

class ConvertWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::ResetForTest();
        char pattern[] = "/tmp/quizmora-convert-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = std::string(pattern) + "/";
        ASSERT_TRUE(ui::CreateDirectory(root_ + "Data"));
        savedFolder_ = ui::CurrentDirectory();
        savedProgramFolder_ = ui::ProgramFolder();
        ui::SetCurrentDirectory(root_);
        ui::SetProgramFolder(root_);
        app::gProgramFolder = root_;
        savedLanguage_ = ui::gLanguage;
        ui::gLanguage = 0;
        app::ClearHandlers();
        app::RegisterAllHandlers();
        app::gSearchTick = -1;
        ui::SetRequesters(&requesters_);
    }

    void TearDown() override
    {
        ui::SetRequesters(nullptr);
        ui::ResetForTest();
        app::ClearHandlers();
        StudyTable.Clear();
        ui::FreeAllImages();
        ui::gLanguage = savedLanguage_;
        ui::SetCurrentDirectory(savedFolder_);
        ui::SetProgramFolder(savedProgramFolder_);
        ui::DeleteDirectory(root_, true);
    }

    // Writes `table` as the study `name` with the program's own writer.
    static void SaveTable(const std::string& name, const TextTable& table)
    {
        StudyTable = table;
        ASSERT_TRUE(SaveStudy(name, 0, 0, 0)) << name;
        StudyTable.Clear();
    }

    // The study `name` as the reader gives it back (an empty table when it does not load).
    static TextTable Load(const std::string& name)
    {
        TextTable loaded;
        if (LoadStudy(StudySavePath(name, 0), 0, 0)) loaded = StudyTable;
        StudyTable.Clear();
        return loaded;
    }

    std::string DataFile(const std::string& fileName) const { return root_ + "Data/" + fileName; }

    static std::vector<std::uint8_t> Bytes(const std::string& path)
    {
        std::vector<std::uint8_t> bytes;
        ui::ReadWholeFile(path, bytes);
        return bytes;
    }
    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static void BuildWindow()
    {
        app::BuildMainWindow(app::MainWindowPreferences{});
        ui::SetActiveWindowForTest(app::MainWindow);
        QApplication::processEvents();
        app::RefreshStudyListAtStartUp();
    }

    static std::vector<std::string> Column(int column)
    {
        std::vector<std::string> cells;
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row)
            cells.push_back(ui::GetItemText(app::StudyList, row, column));
        return cells;
    }
    static std::vector<std::string> Names()
    {
        std::vector<std::string> names = Column(0);
        std::sort(names.begin(), names.end());
        return names;
    }
    // The Type column of the row of `name`, "" when it is not listed.
    static std::string ListedType(const std::string& name)
    {
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row)
            if (ui::GetItemText(app::StudyList, row, 0) == name) return ui::GetItemText(app::StudyList, row, 1);
        return {};
    }

    static void Select(const std::vector<std::string>& names)
    {
        ui::SetState(app::StudyList, -1);
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row) {
            const std::string name = ui::GetItemText(app::StudyList, row, 0);
            if (std::find(names.begin(), names.end(), name) != names.end())
                ui::SetItemState(app::StudyList, row, ui::ItemSelected);
        }
    }

    // Sends an event through the main loop, as the user's action would.
    static void Send(const ui::Event& event)
    {
        ui::PostEvent(event);
        for (int i = 0; i < 100; ++i) {
            app::RunMainLoopPass(0);
            if (app::gEvent == ui::NoEvent) return;
        }
    }
    static ui::Event Click(int window, int control) { return {ui::ControlEvent, window, control, ui::ClickDetail}; }
    static ui::Event Menu(int window, int number) { return {ui::MenuEvent, window, number, ui::NoDetail}; }

    void ExpectBackToMainWindow() const
    {
        EXPECT_FALSE(ui::WindowExists(ProgressWindowNumber));
        EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    }

    std::string root_;
    std::string savedFolder_;
    std::string savedProgramFolder_;
    int savedLanguage_ = 0;
    ui::ScriptedRequesters requesters_;
};
