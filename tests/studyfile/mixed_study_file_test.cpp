// "All types" and "Test" studies through the study file reader and writer:
// whole files saved and loaded again, a study saved in one language and loaded
// in the other, sections too large to save, and damaged files.
#include "mixed_study_tables.h"
#include "study_file_fixture.h"
#include "studyfile/file_header.h"
#include "studyfile/section_bodies.h"
#include "studyfile/study_file.h"
#include "ui/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace mixed_tables;
using study_file_test::FileBytes;
using study_file_test::StoreSampleHead;
using study_file_test::TableDifferences;

// A mixed study as the reader gives it back: MixedStudy with the sample head
// (password, lock, options) in rows 0 and 1.
TextTable SampleStudy(StudyType type, int firstSlot)
{
    TextTable table = MixedStudy(type, firstSlot);
    const std::string questions{table.Text(0, StudyHeader::questionCount)};
    StoreSampleHead(table, type, std::stoll(questions));
    return table;
}

class MixedStudyFile : public study_file_test::StudyFileTest {
protected:
    void SetUp() override
    {
        StudyFileTest::SetUp();
        ui::gLanguage = 0;
    }
    void TearDown() override
    {
        ui::gLanguage = 0;
        StudyFileTest::TearDown();
    }

    // Saves `table` as the finished study `name` and loads it back into StudyTable.
    void SaveAndLoad(const TextTable& table, const std::string& name)
    {
        StudyTable = table;
        ASSERT_TRUE(SaveOpenStudy(name, SaveAs::Study));
        StudyTable.Clear();
        ASSERT_TRUE(LoadOpenStudy(DataPath(name + ".qzm")));
    }

    // A table that a refused load must leave as it is.
    static TextTable Sentinel()
    {
        TextTable table(3, 40);
        table.SetText(2, 7, "left alone");
        return table;
    }
};

class MixedStudyFileByType : public MixedStudyFile, public testing::WithParamInterface<StudyType> {};

INSTANTIATE_TEST_SUITE_P(BothMixedTypes, MixedStudyFileByType, testing::Values(StudyType::AllTypes, StudyType::Test),
                         [](const auto& info) { return info.param == StudyType::Test ? "Test" : "AllTypes"; });

TEST_P(MixedStudyFileByType, EverySectionTypeRoundTripsCellForCell)
{
    const StudyType type = GetParam();
    MakePictures(200);
    const TextTable original = SampleStudy(type, 200);
    StudyTable = original;
    ASSERT_TRUE(SaveOpenStudy("Original", SaveAs::Study));

    // The header's question count plays no part: the reader derives it.
    TextTable written = original;
    written.SetText(0, StudyHeader::questionCount, "7");
    SaveAndLoad(written, "Every type");

    const TextTable expected = SampleStudy(type, 1);
    EXPECT_EQ(StudyTable, expected) << TableDifferences(StudyTable, expected);
    for (int n = 0; n < kPictureCount; ++n)
        EXPECT_TRUE(SamePixels(QuestionImageBase + 1 + n, QuestionImageBase + 200 + n)) << "picture " << n + 1;

    // Saved again from the pictures now held, the file is the original's.
    ASSERT_TRUE(SaveOpenStudy("Again", SaveAs::Study));
    EXPECT_EQ(FileBytes(DataPath("Again.qzm")), FileBytes(DataPath("Original.qzm")));
}

TEST_P(MixedStudyFileByType, StudyWithoutSectionsRoundTrips)
{
    const StudyType type = GetParam();
    TextTable written(2, SectionColumns);
    StoreSampleHead(written, type, 0);
    written.SetText(0, StudyHeader::sectionCount, "0");
    if (type == StudyType::Test) written.SetText(0, StudyHeader::totalPoints, "0");
    SaveAndLoad(written, "Empty");

    EXPECT_EQ(StudyTable.RowCount(), 2);
    EXPECT_EQ(StudyTable.Text(0, StudyHeader::sectionCount), "0");
    EXPECT_EQ(StudyTable.Text(0, StudyHeader::questionCount), "0");
    EXPECT_EQ(StudyTable.Text(1, StudyOptions::studentName), "Ann");
}

TEST_F(MixedStudyFile, DanishSaveLoadsInAnEnglishRun)
{
    ui::gLanguage = 1;
    MakePictures(200);
    TextTable danish = SampleStudy(StudyType::Test, 200);
    ASSERT_EQ(danish.Text(2, Section::questionType), "Ingen");
    StudyTable = danish;
    ASSERT_TRUE(SaveOpenStudy("Dansk", SaveAs::Study));

    ui::gLanguage = 0;
    StudyTable.Clear();
    ASSERT_TRUE(LoadOpenStudy(DataPath("Dansk.qzm")));
    const TextTable expected = SampleStudy(StudyType::Test, 1);
    EXPECT_EQ(StudyTable.Text(2, Section::questionType), "None");
    EXPECT_EQ(StudyTable, expected) << TableDifferences(StudyTable, expected);
}

TEST_F(MixedStudyFile, RowFullOfItemsSavesAndOneMoreIsRefusedKeepingTheOldFile)
{
    TextTable table(3, SectionColumns);
    StoreSampleHead(table, StudyType::AllTypes, 250);
    PutSection(table, StudyType::AllTypes, 1, "Question - Answer", 250, "Many", 0, 0);
    table.SetText(0, StudyHeader::sectionCount, "1");
    for (int k = 1; k <= 250; ++k) {
        Put(table, 2, k, ItemRow::firstText, "Q" + std::to_string(k));
        Put(table, 2, k, ItemRow::secondText, "A" + std::to_string(k));
        Put(table, 2, k, ItemRow::givenAnswer, "a");
        PutPicture(table, 2, k, nullptr);
    }
    SaveAndLoad(table, "Full");
    EXPECT_EQ(StudyTable, table) << TableDifferences(StudyTable, table);
    const auto saved = FileBytes(DataPath("Full.qzm"));

    TextTable tooMany = table;
    tooMany.SetText(2, Section::questionCount, "251");
    StudyTable = tooMany;
    EXPECT_FALSE(SaveOpenStudy("Full", SaveAs::Study));
    EXPECT_EQ(FileBytes(DataPath("Full.qzm")), saved);

    TextTable tooManySections(258, SectionColumns);
    StoreSampleHead(tooManySections, StudyType::AllTypes, 0);
    tooManySections.SetText(0, StudyHeader::sectionCount, "256");
    StudyTable = tooManySections;
    EXPECT_FALSE(SaveOpenStudy("Full", SaveAs::Study));
    EXPECT_EQ(FileBytes(DataPath("Full.qzm")), saved);
}

// Where the text ends in the file: the offset just after its encoded words.
std::size_t After(const std::vector<std::uint8_t>& file, const std::string& text)
{
    ByteWriter encoded;
    encoded.CodedText(text);
    const auto found = std::search(file.begin(), file.end(), encoded.Bytes().begin(), encoded.Bytes().end());
    EXPECT_NE(found, file.end()) << text;
    return static_cast<std::size_t>(found - file.begin()) + encoded.Size();
}

// Counts in a saved file made to lie: each makes the file not loaded, and the
// open study stays as it was.
TEST_F(MixedStudyFile, FilesWithImpossibleCountsAreNotLoaded)
{
    MakePictures(200);
    StudyTable = SampleStudy(StudyType::AllTypes, 200);
    ASSERT_TRUE(SaveOpenStudy("Good", SaveAs::Study));
    const auto good = FileBytes(DataPath("Good.qzm"));
    const std::size_t body = ParseStudyHead(good).bodyOffset;
    ASSERT_EQ(good[body], 12);
    // A section's count word stands right before its task text.
    const std::size_t equalsCount = After(good, "Find the value") - 2 * (std::string("Find the value").size() + 1) - 2;
    ASSERT_EQ(good[equalsCount], 2);
    const std::size_t choiceCount = After(good, "Which are prime?");
    ASSERT_EQ(good[choiceCount], 3);
    // After the task: the restart byte, the code, then the Matching body's numbering byte.
    const std::size_t matchChoiceCount = After(good, "Match the sounds") + 3;
    ASSERT_EQ(good[matchChoiceCount], 3);
    const std::size_t sentenceCount = After(good, "Fill in") + 2;
    ASSERT_EQ(good[sentenceCount], 2);

    struct Lie {
        const char* what;
        std::size_t at;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Lie> lies = {
            {"255 sections in a file too short for them", body, {255}},
            {"251 items in an Equals section", equalsCount, {251, 0}},
            {"65535 items in an Equals section", equalsCount, {255, 255}},
            {"200 items, more than the rest of the file holds", equalsCount, {200, 0}},
            {"33 choices of a question", choiceCount, {33}},
            {"251 matching choices", matchChoiceCount, {251}},
            {"251 sentences", sentenceCount, {251}},
    };
    ASSERT_LT(good.size() - body, 255u * 6);
    ASSERT_LT(good.size() - equalsCount, 200u * 11);
    for (const Lie& lie : lies) {
        std::vector<std::uint8_t> bytes = good;
        std::copy(lie.bytes.begin(), lie.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(lie.at));
        const std::string path = dir_.Write("lie.qzm", bytes);
        StudyTable = Sentinel();
        EXPECT_FALSE(LoadOpenStudy(path)) << lie.what;
        EXPECT_EQ(StudyTable, Sentinel()) << lie.what;
    }
}

TEST_F(MixedStudyFile, EveryCutOfAFileLoadsOrIsRefusedWithoutHarm)
{
    MakePictures(200);
    StudyTable = SampleStudy(StudyType::Test, 200);
    ASSERT_TRUE(SaveOpenStudy("Whole", SaveAs::Study));
    const auto whole = FileBytes(DataPath("Whole.qzm"));
    int loaded = 0;
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::string path = dir_.Write(
                "cut.qzm", std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(size)));
        StudyTable = Sentinel();
        if (LoadOpenStudy(path)) {
            ++loaded;
            EXPECT_LE(StudyTable.RowCount(), 14);
            EXPECT_EQ(StudyTable.ColumnCount(), SectionColumns);
        } else {
            EXPECT_EQ(StudyTable, Sentinel()) << "cut at " << size;
        }
    }
    // Files cut inside the last texts still load, their missing values empty.
    EXPECT_GT(loaded, 0);
}

}  // namespace
