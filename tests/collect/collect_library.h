// A library of studies for the collect tests: a fresh program folder with a
// "Data" folder, into which the tests copy fixture studies or write studies
// laid out cell by cell, and the rows of a study list naming them.
#pragma once

#include "app/list_rows.h"
#include "common/temp_folder.h"
#include "studyfile/study_file.h"
#include "studyfile/study_table.h"
#include "ui/filesystem.h"
#include "ui/language.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class CollectLibraryTest : public testing::Test {
protected:
    void SetUp() override
    {
        root_ = folder_.path();
        ASSERT_FALSE(root_.empty());
        std::filesystem::create_directories(root_ + "Data");
        savedProgramFolder_ = ui::ProgramFolder();
        ui::SetProgramFolder(root_);
        savedLanguage_ = ui::gLanguage;
        ui::gLanguage = 0;
    }

    void TearDown() override
    {
        ui::gLanguage = savedLanguage_;
        ui::SetProgramFolder(savedProgramFolder_);
    }

    static std::string FixturePath(const std::string& sample)
    {
        return std::string(QUIZMORA_FIXTURES) + "/study_files/sample_" + sample + ".qzm";
    }

    std::string DataFile(const std::string& name) const { return root_ + "Data/" + name + ".qzm"; }

    // Copies the fixture study sample_<sample>.qzm in as `name`.
    void CopySample(const std::string& sample, const std::string& name) const
    {
        std::filesystem::copy_file(FixturePath(sample), DataFile(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }

    // Writes `table` (no pictures) as the study `name`.
    static void WriteTable(const TextTable& table, const std::string& name)
    {
        Study study;
        study.table = table;
        ASSERT_TRUE(WriteStudy(study, name, SaveAs::Study)) << name;
    }

    void WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        WriteFileBytes(DataFile(name), bytes);
    }

    // The study list's row of a study: its name and Type cell.
    static app::StudyRow Row(std::string name, std::string typeName)
    {
        return {std::move(name), std::move(typeName), false};
    }

    TempFolder folder_{"collect"};
    std::string root_;

private:
    std::string savedProgramFolder_;
    int savedLanguage_ = 0;
};
