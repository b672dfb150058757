// The progress of reading and writing: the steps each body makes.
#include "study_file_fixture.h"

#include "studyfile/study_body.h"

#include <functional>
#include <utility>

namespace {

using namespace study_file_test;

namespace H = StudyHeader;

using Steps = std::vector<std::pair<int, int>>;

// One parameter: how to fill the head rows, and the (done, total) pairs expected from both the
// writer and the reader.
struct ProgressCase {
    const char* name;
    std::function<void(TextTable&)> fill;
    Steps steps;
};

class BodyProgress : public StudyFileTest, public testing::WithParamInterface<ProgressCase> {};

// Encodes a table, then reads the bytes back through the head parser and the body's shape and read
// steps, comparing both progress lists with the same expectation.
TEST_P(BodyProgress, WriterAndReaderStepAfterEachUnit)
{
    // Five rows cover every case; the Sections case uses rows 2 to 4.
    TextTable table(5, MultipleChoiceColumns);
    GetParam().fill(table);
    Steps written;
    // Each call reports the units done so far and the total; which unit counts depends on the
    // type.
    const auto bytes =
            EncodeStudy(table, SaveAs::Study, [&](int done, int total) { written.emplace_back(done, total); });
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(written, GetParam().steps);

    const StudyHead head = ParseStudyHead(*bytes);
    const StudyType type = *head.Type();
    ByteReader in(*bytes);
    // The body starts where the head ends; its shape sizes the table the reader fills, and the
    // head rows are stored before the body is read.
    in.Seek(head.bodyOffset);
    const auto shape = StudyBodyOf(type).shape(head, BodyStart{in});
    ASSERT_TRUE(shape.has_value());
    TextTable read(shape->rows, shape->columns);
    StoreStudyHead(head, read);
    Steps readSteps;
    ASSERT_TRUE(
            StudyBodyOf(type).read(in, read, type, [&](int done, int total) { readSteps.emplace_back(done, total); }));
    EXPECT_EQ(readSteps, GetParam().steps);
    // The reader must use every byte the writer made.
    EXPECT_TRUE(in.AtEnd());
}

// With no questions the callback is never called, not even with 0 of 0.
INSTANTIATE_TEST_SUITE_P(
        SingleTypes, BodyProgress,
        testing::Values(
                ProgressCase{"ThreeQuestions",
                             [](TextTable& t) { StoreSampleHead(t, StudyType::MultipleChoice, 3); },
                             {{1, 3}, {2, 3}, {3, 3}}},
                ProgressCase{"NoQuestions", [](TextTable& t) { StoreSampleHead(t, StudyType::MultipleChoice, 0); }, {}},
                ProgressCase{"Cards", [](TextTable& t) { StoreSampleHead(t, StudyType::Cards, 2); }, {{1, 2}, {2, 2}}},
                // Matchings count, their choices do not.
                ProgressCase{"Matchings",
                             [](TextTable& t) {
                                 StoreSampleHead(t, StudyType::Matching, 2);
                                 // Five choices add no steps of their own.
                                 t.SetText(H::row, H::matchChoiceCount, "5");
                             },
                             {{1, 2}, {2, 2}}},
                // Sentences count, not the blanks of questionCount.
                ProgressCase{"Sentences",
                             [](TextTable& t) {
                                 StoreSampleHead(t, StudyType::FillInTheBlank, 7);
                                 // Three sentences give three steps although questionCount is 7.
                                 t.SetText(H::row, H::sentenceCount, "3");
                             },
                             {{1, 3}, {2, 3}, {3, 3}}},
                ProgressCase{"ListItems",
                             [](TextTable& t) { StoreSampleHead(t, StudyType::ListOrder, 2); },
                             {{1, 2}, {2, 2}}},
                // Sections count, not the questions or items inside them.
                ProgressCase{"Sections",
                             [](TextTable& t) {
                                 StoreSampleHead(t, StudyType::Test, 9);
                                 // Three sections give three steps; row 3, the second section,
                                 // gets four True/False questions, which add none.
                                 t.SetText(H::row, H::sectionCount, "3");
                                 t.SetText(3, Section::questionType, "True/False");
                                 t.SetText(3, Section::questionCount, "4");
                             },
                             {{1, 3}, {2, 3}, {3, 3}}}),
        [](const testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

}  // namespace
