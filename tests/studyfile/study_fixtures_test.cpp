// The study files of tests/fixtures/study_files/sample_<type>.qzm, one of
// every study type with a picture, which the tests of later modules open. They
// are what the writer makes of the laid tables (laid_studies.h) with the
// picture tests/fixtures/images/progressive.jpg; running this test program with
// QUIZMORA_WRITE_FIXTURES=1 writes them anew.
//
// Here they are read back and compared, cell for cell and picture for picture.
#include "laid_studies.h"
#include "study_file_fixture.h"

#include "studyfile/study_file.h"
#include "ui/files.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace study_file_test;
using namespace laid_studies;

const std::string kPicture = std::string(QUIZMORA_FIXTURES) + "/images/progressive.jpg";

// "sample_multiple_choice.qzm" ... "sample_all_types.qzm", "sample_test.qzm":
// the type's name in lower case, its other characters as one "_".
std::string SampleFileName(StudyType type)
{
    std::string name = "sample_";
    bool gap = false;
    for (char c : std::string(StudyTypeName(type))) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            gap = true;
            continue;
        }
        if (gap && name.back() != '_') name += '_';
        gap = false;
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name + ".qzm";
}

std::string SamplePath(StudyType type)
{
    return std::string(QUIZMORA_FIXTURES) + "/study_files/" + SampleFileName(type);
}

// The laid study of `type` as a value, every picture the fixture picture.
Study SampleStudy(StudyType type)
{
    const LaidStudy laid = LaidStudyOf(type);
    Study study{laid.table, {}};
    // The cells of a picture matter only when it is installed as the open study's.
    for (const HeldPicture& p : laid.pictures)
        EXPECT_TRUE(ui::LoadImage(study.pictures.Place(p.slot, {}), kPicture)) << kPicture;
    return study;
}

std::vector<StudyType> AllStudyTypes()
{
    std::vector<StudyType> types;
    for (int code = 0; code < StudyTypeCount; ++code)
        types.push_back(static_cast<StudyType>(code));
    return types;
}

class StudyFixtures : public StudyFileTest, public testing::WithParamInterface<StudyType> {};

TEST_P(StudyFixtures, ReadsBackAsLaidWithTheFixturePicture)
{
    const StudyType type = GetParam();
    const Study expected = SampleStudy(type);
    ASSERT_TRUE(ui::LoadImage(LoadedPictureImage, kPicture));
    const auto picture = Pixels(LoadedPictureImage);

    StudyReadResult read = ReadStudy(SamplePath(type));
    ASSERT_TRUE(read.study.has_value()) << SamplePath(type);
    EXPECT_EQ(TableDifferences(read.study->table, expected.table), "");
    EXPECT_EQ(read.study->pictures.Slots(), expected.pictures.Slots());
    EXPECT_FALSE(expected.pictures.Empty());
    for (int slot : read.study->pictures.Slots())
        EXPECT_EQ(Pixels(read.study->pictures.ImageOf(slot)), picture) << "slot " << slot;

    // Without decoding the same cells, and no pictures.
    StudyReadResult looked = ReadStudy(SamplePath(type), {false, {}, {}});
    ASSERT_TRUE(looked.study.has_value());
    EXPECT_EQ(TableDifferences(looked.study->table, expected.table), "");
    EXPECT_TRUE(looked.study->pictures.Empty());
}

// The writer still gives each fixture byte for byte, so the files stay what
// the sample tables describe. With QUIZMORA_WRITE_FIXTURES=1 in the
// environment the files are written anew instead.
TEST_P(StudyFixtures, WriterGivesTheFixtureBytes)
{
    const StudyType type = GetParam();
    ASSERT_TRUE(WriteStudy(SampleStudy(type), "sample", SaveAs::Study));
    const auto bytes = FileBytes(DataPath("sample.qzm"));
    ASSERT_FALSE(bytes.empty());
    const char* rewrite = std::getenv("QUIZMORA_WRITE_FIXTURES");
    if (rewrite != nullptr && std::string(rewrite) == "1") {
        ASSERT_TRUE(ui::ReplaceFile(SamplePath(type), bytes));
    }
    EXPECT_EQ(bytes, FileBytes(SamplePath(type)));
}

INSTANTIATE_TEST_SUITE_P(EveryType, StudyFixtures, testing::ValuesIn(AllStudyTypes()),
                         [](const testing::TestParamInfo<StudyType>& info) {
                             std::string name = SampleFileName(info.param);
                             name = name.substr(7, name.size() - 11);
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
