// Common base of the library command tests: a fresh program folder (the
// current folder) with "Data", a folder of files to import from, the real main
// window with every handler registered, and requesters that also record what
// the screen looked like when each box came up.
#pragma once

#include "app/dispatch.h"
#include "app/handlers.h"
#include "app/main_loop.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/startup_handover.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "studyfile/progress_window.h"
#include "studyfile/study_table.h"
#include "ui/controls.h"
#include "ui/files.h"
#include "ui/filesystem.h"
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

// Remembers, for every message box, whether the progress window was still
// open and the main window enabled at that moment.
class LibraryRequesters : public ui::ScriptedRequesters {
public:
    struct Moment {
        bool progressOpen = false;
        bool mainEnabled = false;
    };
    std::vector<Moment> moments;
    int Message(const std::string& title, const std::string& text, ui::MessageButtons buttons) override
    {
        moments.push_back({ui::WindowExists(ProgressWindowNumber), ui::WindowEnabled(app::MainWindow)});
        return ui::ScriptedRequesters::Message(title, text, buttons);
    }
};

class LibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::ResetForTest();
        root_ = MakeTemp("/tmp/quizmora-library-XXXXXX");
        outside_ = MakeTemp("/tmp/quizmora-library-src-XXXXXX");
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
        ui::gLanguage = savedLanguage_;
        ui::SetCurrentDirectory(savedFolder_);
        ui::SetProgramFolder(savedProgramFolder_);
        ui::DeleteDirectory(root_, true);
        ui::DeleteDirectory(outside_, true);
    }

    static std::string MakeTemp(const char* pattern)
    {
        std::string buffer = pattern;
        const char* made = mkdtemp(buffer.data());
        return made == nullptr ? std::string() : std::string(made) + "/";
    }

    // A small finished study (or, with another marker, a draft or a stranger).
    static std::vector<std::uint8_t> StudyBytes(int questions, int marker = 215)
    {
        FileHeader h;
        h.fileMarker = static_cast<std::uint8_t>(marker);
        h.studyType = static_cast<std::uint8_t>(StudyType::Equals);
        h.questionCount = questions;
        h.editedDay = 15000;
        ByteWriter out;
        WriteFileHeader(out, h);
        WriteOptionsBlock(out, OptionsVariantOf(StudyType::Equals), OptionsBlock{});
        for (int i = 0; i < 8; ++i) out.Byte(questions);
        return out.Take();
    }

    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::uint8_t> ReadBytes(const std::string& path)
    {
        std::vector<std::uint8_t> bytes;
        ui::ReadWholeFile(path, bytes);
        return bytes;
    }

    void WriteStudy(const std::string& name, int questions = 3) const
    {
        WriteBytes(root_ + "Data/" + name + ".qzm", StudyBytes(questions));
    }
    // A file outside the program folder; returns its path.
    std::string Outside(const std::string& relative, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string path = outside_ + relative;
        const std::string folder = ui::GetPathPart(path);
        if (!ui::DirectoryExists(folder)) ui::CreateDirectory(folder);
        WriteBytes(path, bytes);
        return path;
    }
    std::string DataFile(const std::string& fileName) const { return root_ + "Data/" + fileName; }

    static void BuildWindow()
    {
        app::BuildMainWindow(app::MainWindowPreferences{});
        ui::SetActiveWindowForTest(app::MainWindow);
        QApplication::processEvents();
        app::RefreshStudyListAtStartUp();
    }

    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row)
            names.push_back(ui::GetItemText(app::StudyList, row, 0));
        std::sort(names.begin(), names.end());
        return names;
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
    static ui::Event Click(int control) { return {ui::ControlEvent, app::MainWindow, control, ui::ClickDetail}; }
    static ui::Event Menu(int number) { return {ui::MenuEvent, app::MainWindow, number, ui::NoDetail}; }

    void ExpectBackToMainWindow() const
    {
        EXPECT_FALSE(ui::WindowExists(ProgressWindowNumber));
        EXPECT_TRUE(ui::WindowEnabled(app::MainWindow));
        EXPECT_EQ(requesters_.AnswersLeft(), 0u);
    }

    std::string root_;
    std::string outside_;
    std::string savedFolder_;
    std::string savedProgramFolder_;
    int savedLanguage_ = 0;
    LibraryRequesters requesters_;
};
