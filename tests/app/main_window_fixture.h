// Common base of the main window's tests: a fresh program folder with an empty
// "Data" folder as the current folder, the window layer in test mode, and
// study files written with the study file's own head writer.
#pragma once

#include "app/dispatch.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/startup_handover.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "studyfile/study_table.h"
#include "ui/controls.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

struct StudyFileFields {
    std::string name;
    StudyType type = StudyType::MultipleChoice;
    std::int64_t questionCount = 1;
    std::int64_t timesStudied = 0;
    std::int64_t editedDay = 15000;  // 26/01/2011
    bool password = false;
    std::int64_t totalPoints = 0;    // "Test" only
    int marker = 215;
};

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::ResetForTest();
        char pattern[] = "/tmp/quizmora-mainwin-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = std::string(pattern) + "/";
        ASSERT_TRUE(ui::CreateDirectory(root_ + "Data"));
        savedFolder_ = ui::CurrentDirectory();
        ui::SetCurrentDirectory(root_);
        app::gProgramFolder = root_;
        savedLanguage_ = ui::gLanguage;
        ui::gLanguage = 0;
        app::ClearHandlers();
        app::gSearchTick = -1;
        app::gSortDescending = 0;
    }

    void TearDown() override
    {
        ui::ResetForTest();
        app::ClearHandlers();
        ui::gLanguage = savedLanguage_;
        ui::SetCurrentDirectory(savedFolder_);
        ui::DeleteDirectory(root_, true);
    }

    // The head of a study file as the study file writer lays it out; a "Test"
    // also gets the start of its body (section count and total points).
    static std::vector<std::uint8_t> StudyBytes(const StudyFileFields& s)
    {
        FileHeader h;
        h.fileMarker = static_cast<std::uint8_t>(s.marker);
        h.studyType = static_cast<std::uint8_t>(s.type);
        h.questionCount = s.questionCount;
        h.timesStudied = s.timesStudied;
        h.editedDay = s.editedDay;
        h.hasPassword = s.password;
        h.password = s.password ? "secret" : "";
        ByteWriter out;
        WriteFileHeader(out, h);
        WriteOptionsBlock(out, OptionsVariantOf(s.type), OptionsBlock{});
        if (s.type == StudyType::Test || s.type == StudyType::AllTypes) out.Byte(1);
        if (s.type == StudyType::Test) out.CodedNumber(s.totalPoints);
        // Something of a body, as a real study has.
        for (int i = 0; i < 8; ++i) out.Byte(0);
        return out.Take();
    }

    void WriteFile(const std::string& relativePath, const std::vector<std::uint8_t>& bytes) const
    {
        std::ofstream out(root_ + relativePath, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    void WriteStudy(const StudyFileFields& s) const { WriteFile("Data/" + s.name + ".qzm", StudyBytes(s)); }

    static void BuildWindow(const app::MainWindowPreferences& prefs = {})
    {
        app::BuildMainWindow(prefs);
        ui::SetActiveWindowForTest(app::MainWindow);
        QApplication::processEvents();
        RunPendingPasses();
    }

    static std::vector<std::string> Column(int column)
    {
        std::vector<std::string> cells;
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row)
            cells.push_back(ui::GetItemText(app::StudyList, row, column));
        return cells;
    }
    static std::vector<std::string> Names() { return Column(0); }

    // The user's action, then the main loop until it has served everything.
    static void Post(int code, int number, int detail)
    {
        ui::PostEvent(ui::Event{code, app::MainWindow, number, detail});
        RunPendingPasses();
    }

    static std::vector<std::string> SelectedNames()
    {
        std::vector<std::string> names;
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row)
            if (ui::GetItemState(app::StudyList, row) & ui::ItemSelected)
                names.push_back(ui::GetItemText(app::StudyList, row, 0));
        return names;
    }

    // Runs main-loop passes until the queue is empty (each pass takes one event).
    static void RunPendingPasses()
    {
        for (int i = 0; i < 100; ++i) {
            app::RunMainLoopPass(0);
            if (app::gEvent == ui::NoEvent) return;
        }
    }

    std::string root_;
    std::string savedFolder_;
    int savedLanguage_ = 0;
};
