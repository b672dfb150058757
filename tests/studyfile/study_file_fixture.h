// Shared pieces of the study file reader and writer tests: a program folder of
// their own, the head rows of a study as the reader stores them, held
// pictures, and a readable list of the cells in which two tables differ.
#pragma once

#include "common/temp_folder.h"
#include "studyfile/file_header.h"
#include "studyfile/image_block.h"
#include "studyfile/open_study.h"
#include "studyfile/study_file.h"
#include "studyfile/study_table.h"
#include "ui/colour.h"
#include "ui/filesystem.h"
#include "ui/images.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace study_file_test {

// The open study's pictures and those a test placed itself under any number.
inline void FreeHeldPictures()
{
    FreeStudy();
    ui::FreeAllImages();
}

// Each test gets an empty program folder, an empty StudyTable and no pictures.
class StudyFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        savedFolder_ = ui::ProgramFolder();
        ui::SetProgramFolder(dir_.path());
        StudyTable.Clear();
        FreeHeldPictures();
    }
    void TearDown() override
    {
        ui::SetProgramFolder(savedFolder_);
        StudyTable.Clear();
        FreeHeldPictures();
    }

    std::string DataPath(const std::string& name) const { return dir_.path() + "Data/" + name; }

    TempFolder dir_{"studyfile"};

private:
    std::string savedFolder_;
};

// Rows 0 and 1 as the reader stores them for a study of `type` with a
// password, a lock and a few options set.
inline void StoreSampleHead(TextTable& table, StudyType type, std::int64_t questionCount, int marker = 215)
{
    StudyHead head;
    head.loaded = head.complete = true;
    head.header.fileMarker = static_cast<std::uint8_t>(marker);
    head.header.studyType = static_cast<std::uint8_t>(type);
    head.header.questionCount = questionCount;
    head.header.timesStudied = 4;
    head.header.editedDay = 19500;
    head.header.hasPassword = true;
    head.header.password = "secret";
    head.header.isLocked = true;
    head.header.lockByte = 1;
    head.header.lockedUntil = 28000000;
    head.header.showTips = 1;
    head.header.shuffleQuestions = 1;
    head.variant = OptionsVariantOf(type);
    head.options.ableToQuit = 1;
    head.options.showUnanswered = 1;
    head.options.showScore = 1;
    head.options.saveLatestAnswers = true;
    head.options.answersSavedAt = 27999000;
    head.options.askStudentName = true;
    head.options.studentName = "Ann";
    StoreStudyHead(head, table);
}

// "(row, column): 'a' != 'b'" for every cell in which the tables differ, and
// their shapes when those differ; empty when they are the same.
inline std::string TableDifferences(const TextTable& actual, const TextTable& expected)
{
    std::ostringstream out;
    if (actual.RowCount() != expected.RowCount() || actual.ColumnCount() != expected.ColumnCount())
        out << "shape " << actual.RowCount() << "x" << actual.ColumnCount() << " != " << expected.RowCount() << "x"
            << expected.ColumnCount() << "\n";
    const int rows = std::max(actual.RowCount(), expected.RowCount());
    const int columns = std::max(actual.ColumnCount(), expected.ColumnCount());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (actual.Text(r, c) != expected.Text(r, c))
                out << "(" << r << ", " << c << "): '" << actual.Text(r, c) << "' != '" << expected.Text(r, c) << "'\n";
    return out.str();
}

// An opaque picture whose pixels depend on the seed, held as image `number`.
inline void MakePicture(int number, int width, int height, int seed)
{
    ASSERT_TRUE(ui::CreateImage(number, width, height, 32, ui::Rgba(0, 0, 0, 255)));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ui::SetImagePixel(
                    number, x, y,
                    ui::Rgba((seed * 37 + x * 11) & 255, (seed * 5 + y * 29) & 255, (x * y + seed) & 255, 255));
}

// The pixels of an image, with their alpha, row by row.
inline std::vector<std::uint32_t> Pixels(int number)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < ui::ImageHeight(number); ++y)
        for (int x = 0; x < ui::ImageWidth(number); ++x)
            pixels.push_back(ui::ImagePixel(number, x, y, ui::DrawAlphaBlend));
    return pixels;
}

inline std::vector<std::uint8_t> FileBytes(const std::string& path)
{
    auto bytes = ReadFileBytes(path);
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

}  // namespace study_file_test
