// Common base of the convert and rename window tests: the real main window
// over a fresh program folder, with studies written by the study file writer
// and scripted requesters.
#pragma once

#include "app/study_io.h"
#include "app_window_fixture.h"
#include "studyfile/study_file.h"
#include "ui/files.h"

#include <string>

class ConvertWindowTest : public CommandWindowTest<ui::ScriptedRequesters> {
protected:
    ConvertWindowTest() : CommandWindowTest("convert") {}

    // Writes `table` as the study `name` with the program's own writer.
    static void SaveTable(const std::string& name, const TextTable& table)
    {
        StudyTable = table;
        ASSERT_TRUE(app::SaveStudy(name, SaveAs::Study, app::Progress::Hidden, 0)) << name;
        StudyTable.Clear();
    }

    // The study `name` as the reader gives it back (an empty table when it does not load).
    static TextTable Load(const std::string& name)
    {
        TextTable loaded;
        if (app::LoadStudy(StudySavePath(name, SaveAs::Study), app::Progress::Hidden, 0)) loaded = StudyTable;
        StudyTable.Clear();
        return loaded;
    }

    // The Type column of the row of `name`, "" when it is not listed.
    static std::string ListedType(const std::string& name)
    {
        for (int row = 0; row < ui::CountItems(app::StudyList); ++row)
            if (ui::GetItemText(app::StudyList, row, 0) == name) return ui::GetItemText(app::StudyList, row, 1);
        return {};
    }
};
