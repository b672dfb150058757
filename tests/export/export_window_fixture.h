// Common base of the export window tests: the real main window over a fresh
// program folder with every handler of the shell and of the export window,
// studies written by the program's own writer, and scripted requesters.
#pragma once

#include "app/app_window_fixture.h"
#include "app/study_io.h"
#include "export/export_window.h"
#include "quiz/quiz_fixtures.h"
#include "studyfile/open_study.h"
#include "studyfile/study_file.h"
#include "ui/files.h"

#include <string>

class ExportWindowTest : public CommandWindowTest<ui::ScriptedRequesters> {
protected:
    ExportWindowTest() : CommandWindowTest("export") {}

    void SetUp() override
    {
        CommandWindowTest::SetUp();
        exporting::RegisterExportHandlers();
        outside_ = outsideFolder_.path();
    }

    void TearDown() override
    {
        FreeStudy();
        CommandWindowTest::TearDown();
    }

    // Writes `table` as the study `name` with the program's own writer, then lists it.
    static void SaveTable(const std::string& name, const TextTable& table)
    {
        StudyTable = table;
        ASSERT_TRUE(app::SaveStudy(name, SaveAs::Study, app::Progress::Hidden, 0)) << name;
        FreeStudy();
    }

    // Lists the studies, selects `name` and clicks Export.
    void OpenOn(const std::string& name)
    {
        BuildWindow();
        Select({name});
        Send(Click(app::ExportToolButton));
    }

    // A click on a control of the export window, through the main loop.
    static void Press(int control) { Send(Click(app::ExportWindow, control)); }

    TempFolder outsideFolder_{"export-out"};
    std::string outside_;  // outsideFolder_'s path, ending in "/"
};
