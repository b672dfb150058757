// The body of "All types" and "Test" studies: the section loop, every section
// body, the running picture slot, the derived question count, the limits of
// sections and items, and files that lie or are cut short.
#include "studyfile/section_bodies.h"

#include "mixed_study_tables.h"
#include "studyfile/image_block.h"
#include "ui/language.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace mixed_tables;

// The cells in which two tables differ, for a readable failure.
std::string Differences(const TextTable& a, const TextTable& b)
{
    std::string out;
    if (a.RowCount() != b.RowCount() || a.ColumnCount() != b.ColumnCount())
        out += "shape " + std::to_string(a.RowCount()) + "x" + std::to_string(a.ColumnCount()) + " vs " +
               std::to_string(b.RowCount()) + "x" + std::to_string(b.ColumnCount()) + "\n";
    const int rows = std::max(a.RowCount(), b.RowCount());
    const int columns = std::max(a.ColumnCount(), b.ColumnCount());
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (a.Text(row, column) != b.Text(row, column))
                out += "(" + std::to_string(row) + ", item " + std::to_string(column / FieldsPerItem) + " field " +
                       std::to_string(column % FieldsPerItem) + "): \"" + std::string{a.Text(row, column)} +
                       "\" vs \"" + std::string{b.Text(row, column)} + "\"\n";
    return out;
}

std::vector<std::uint8_t> WriteBody(const TextTable& table, StudyType type)
{
    ByteWriter out;
    EXPECT_TRUE(WriteMixedBody(out, table, type, {}));
    return out.Take();
}

// Reads a body into a table that holds the head of `head`, as the study reader
// hands it over; the question count in row 0 is spoiled first, so that only
// the derived count can put it right.
std::pair<bool, TextTable> ReadBody(const std::vector<std::uint8_t>& bytes, const TextTable& head, StudyType type,
                                    const std::function<void(int, int)>& progress = {})
{
    TextTable table = HeadOf(head);
    table.SetText(0, StudyHeader::questionCount, "999");
    ByteReader in(bytes);
    const bool ok = ReadMixedBody(in, table, type, progress);
    EXPECT_FALSE(in.Position() > in.Size());
    return {ok, std::move(table)};
}

class MixedBody : public testing::Test {
protected:
    void SetUp() override { ui::gLanguage = 0; }
    void TearDown() override
    {
        ui::gLanguage = 0;
        FreePictures();
    }
};

class MixedBodyByType : public MixedBody, public testing::WithParamInterface<StudyType> {};

INSTANTIATE_TEST_SUITE_P(BothMixedTypes, MixedBodyByType, testing::Values(StudyType::AllTypes, StudyType::Test),
                         [](const auto& info) { return info.param == StudyType::Test ? "Test" : "AllTypes"; });

TEST_P(MixedBodyByType, EverySectionTypeReadsBackCellForCell)
{
    const StudyType type = GetParam();
    MakePictures(100);
    const TextTable written = MixedStudy(type, 100);
    const auto bytes = WriteBody(written, type);

    std::vector<std::pair<int, int>> steps;
    auto [ok, read] = ReadBody(bytes, written, type, [&](int done, int total) { steps.emplace_back(done, total); });
    ASSERT_TRUE(ok);

    // Pictures take the slots 1, 2, 3 ... in file order, whatever slot they had.
    const TextTable expected = MixedStudy(type, 1);
    EXPECT_EQ(read, expected) << Differences(read, expected);
    for (int n = 0; n < kPictureCount; ++n)
        EXPECT_TRUE(SamePixels(QuestionImageBase + 1 + n, QuestionImageBase + 100 + n)) << "picture " << n + 1;
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + kPictureCount + 1));

    ASSERT_EQ(steps.size(), 12u);
    for (int s = 1; s <= 12; ++s)
        EXPECT_EQ(steps[static_cast<std::size_t>(s - 1)], std::make_pair(s, 12));

    // Written again from the pictures now held, the body is the same bytes.
    EXPECT_EQ(WriteBody(read, type), bytes);
}

TEST_P(MixedBodyByType, StudyWithoutSectionsIsItsCountAlone)
{
    const StudyType type = GetParam();
    TextTable table(2, SectionColumns);
    PutHead(table, type, 0, 0);
    const auto bytes = WriteBody(table, type);
    EXPECT_EQ(bytes.size(), type == StudyType::Test ? 5u : 1u);
    EXPECT_EQ(bytes[0], 0);

    auto [ok, read] = ReadBody(bytes, table, type);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.RowCount(), 2);
    EXPECT_EQ(read.Text(0, StudyHeader::questionCount), "0");
    EXPECT_EQ(read.Text(0, StudyHeader::sectionCount), "0");
    if (type == StudyType::Test) {
        EXPECT_EQ(read.Text(0, StudyHeader::totalPoints), "500");
    }
}

TEST_F(MixedBody, TestSectionsCarryTheirPointsAndTheTotal)
{
    TextTable table(4, SectionColumns);
    PutHead(table, StudyType::Test, 2, 0);
    table.SetNumber(0, StudyHeader::totalPoints, 4000000000);  // beyond 2^31, still within a CodedNumber
    PutSection(table, StudyType::Test, 1, "Equals", 0, "a", 0, 65535);
    PutSection(table, StudyType::Test, 2, "Question - Answer", 0, "b", 1, 0);
    const auto bytes = WriteBody(table, StudyType::Test);

    auto [ok, read] = ReadBody(bytes, table, StudyType::Test);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.Text(0, StudyHeader::totalPoints), "4000000000");
    EXPECT_EQ(read.Text(2, Section::points), "65535");
    EXPECT_EQ(read.Text(3, Section::points), "0");
    EXPECT_EQ(read.Text(3, Section::restartNumbering), "1");

    // The same table as "All types" has no points at all: two bytes less per section, no total.
    EXPECT_EQ(WriteBody(table, StudyType::AllTypes).size(), bytes.size() - 4 - 2 * 2);
}

// Each section type alone, with no items: the header, the type code once, and
// the smallest body of its type.
struct EmptySectionCase {
    const char* questionType;
    int code;
    std::size_t bodyBytes;  // after the type code
};

class MixedEmptySection : public MixedBody, public testing::WithParamInterface<EmptySectionCase> {};

INSTANTIATE_TEST_SUITE_P(EveryQuestionType, MixedEmptySection,
                         testing::Values(EmptySectionCase{"Multiple Choice", 0, 2 + 1 + 4 + 1},
                                         EmptySectionCase{"Equals", 1, 0}, EmptySectionCase{"True/False", 2, 0},
                                         EmptySectionCase{"Question - Answer", 3, 0},
                                         EmptySectionCase{"Matching", 4, 1 + 1 + 1},
                                         EmptySectionCase{"Fill in the blank", 5, 1},
                                         EmptySectionCase{"List - Know order", 6, 1 + 1},
                                         EmptySectionCase{"List - Know words", 7, 1 + 1},
                                         EmptySectionCase{"Term/Definition - Know definition", 8, 0},
                                         EmptySectionCase{"Term/Definition - Know term", 9, 0},
                                         EmptySectionCase{"Essay", 10, 1 + 2}, EmptySectionCase{"None", 11, 0}),
                         [](const auto& info) { return "Code" + std::to_string(info.param.code); });

TEST_P(MixedEmptySection, TypeCodeIsWrittenOnceBeforeItsBody)
{
    const EmptySectionCase& c = GetParam();
    TextTable table(3, SectionColumns);
    PutHead(table, StudyType::AllTypes, 1, 0);
    PutSection(table, StudyType::AllTypes, 1, c.questionType, 0, "", 0, 0);
    const auto bytes = WriteBody(table, StudyType::AllTypes);

    // Count byte, count word, empty task, restart byte, then the code.
    ASSERT_EQ(bytes.size(), 6 + 1 + c.bodyBytes);
    EXPECT_EQ(bytes[6], c.code);

    auto [ok, read] = ReadBody(bytes, table, StudyType::AllTypes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.Text(2, Section::questionType), c.questionType);
    // A Multiple Choice section is one question whatever its count; the others count their entries.
    EXPECT_EQ(read.Text(0, StudyHeader::questionCount), c.code == 0 ? "1" : "0");
}

// A section without a type is named in the language of the run that loads it;
// a study saved in one language reads in the other.
TEST_F(MixedBody, NoneSectionSavedInDanishReadsInEnglish)
{
    ui::gLanguage = 1;
    TextTable table(4, SectionColumns);
    PutHead(table, StudyType::AllTypes, 2, 0);
    PutSection(table, StudyType::AllTypes, 1, "Ingen", 1, "Intro", 0, 0);
    PutSection(table, StudyType::AllTypes, 2, "None", 1, "From an English run", 0, 0);
    const auto bytes = WriteBody(table, StudyType::AllTypes);

    ui::gLanguage = 0;
    auto [ok, read] = ReadBody(bytes, table, StudyType::AllTypes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.Text(2, Section::questionType), "None");
    EXPECT_EQ(read.Text(3, Section::questionType), "None");
    EXPECT_EQ(read.Text(3, Section::taskText), "From an English run");
    EXPECT_EQ(read.Text(0, StudyHeader::questionCount), "0");

    ui::gLanguage = 1;
    auto [okDanish, readDanish] = ReadBody(bytes, table, StudyType::AllTypes);
    ASSERT_TRUE(okDanish);
    EXPECT_EQ(readDanish.Text(2, Section::questionType), "Ingen");
}

// A section whose type byte is unknown has no body and reads as a section
// without a type, as it is saved again, so the file reads back the same.
TEST_F(MixedBody, UnknownTypeCodeReadsAsUntypedAndIsWrittenAsNone)
{
    ByteWriter out;
    out.Byte(2);
    out.Word(4);
    out.CodedText("odd");
    out.Byte(0);
    out.Byte(200);  // no such type: nothing follows but the next section
    out.Word(1);
    out.CodedText("next");
    out.Byte(1);
    out.Byte(11);
    TextTable head(2, FieldsPerItem);
    auto [ok, read] = ReadBody(out.Bytes(), head, StudyType::AllTypes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.Text(2, Section::questionType), "None");
    EXPECT_EQ(read.Text(2, Section::taskText), "odd");
    EXPECT_EQ(read.Text(3, Section::taskText), "next");
    EXPECT_EQ(read.Text(3, Section::questionType), "None");
    EXPECT_EQ(read.Text(0, StudyHeader::questionCount), "0");

    const auto again = WriteBody(read, StudyType::AllTypes);
    auto [okAgain, readAgain] = ReadBody(again, head, StudyType::AllTypes);
    ASSERT_TRUE(okAgain);
    EXPECT_EQ(readAgain.Text(2, Section::questionType), "None");
    EXPECT_EQ(readAgain.Text(2, Section::taskText), "odd");
    EXPECT_EQ(readAgain.Text(3, Section::taskText), "next");
}

TEST_F(MixedBody, OnlyTheMixedTypesHaveThisBody)
{
    TextTable table(2, SectionColumns);
    ByteWriter out;
    EXPECT_FALSE(WriteMixedBody(out, table, StudyType::Equals, {}));
    const std::vector<std::uint8_t> bytes = {0};
    ByteReader in(bytes);
    EXPECT_FALSE(ReadMixedBody(in, table, StudyType::MultipleChoice, {}));
}

TEST_F(MixedBody, PicturesAreNumberedAcrossSectionsAndAbsentOnesTakeNoSlot)
{
    TextTable table(4, SectionColumns);
    PutHead(table, StudyType::AllTypes, 2, 0);
    PutSection(table, StudyType::AllTypes, 1, "True/False", 3, "", 0, 0);
    PutSection(table, StudyType::AllTypes, 2, "List - Know words", 0, "", 0, 0);
    MakePicture(500, 1);
    MakePicture(400, 2);
    MakePicture(300, 3);
    Put(table, 2, 1, ItemRow::hasImage, "1");
    Put(table, 2, 1, ItemRow::imageSlot, "500");
    Put(table, 2, 3, ItemRow::hasImage, "1");
    Put(table, 2, 3, ItemRow::imageSlot, "400");
    Put(table, 3, 0, ItemRow::hasImage, "1");
    Put(table, 3, 0, ItemRow::imageSlot, "300");
    const auto bytes = WriteBody(table, StudyType::AllTypes);

    auto [ok, read] = ReadBody(bytes, table, StudyType::AllTypes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.Text(2, FieldIndex(1, ItemRow::imageSlot)), "1");
    EXPECT_EQ(read.Text(2, FieldIndex(2, ItemRow::hasImage)), "0");
    EXPECT_EQ(read.Text(2, FieldIndex(2, ItemRow::imageSlot)), "");
    EXPECT_EQ(read.Text(2, FieldIndex(3, ItemRow::imageSlot)), "2");
    EXPECT_EQ(read.Text(3, Section::imageSlot), "3");
    EXPECT_TRUE(SamePixels(QuestionImageBase + 1, QuestionImageBase + 500));
    EXPECT_TRUE(SamePixels(QuestionImageBase + 2, QuestionImageBase + 400));
    EXPECT_TRUE(SamePixels(QuestionImageBase + 3, QuestionImageBase + 300));
}

// --- Limits of the row and of the count bytes --------------------------------------

// One section whose entries of one kind number `count`; where the count lives
// and which field carries the last entry.
struct LimitCase {
    const char* name;
    const char* questionType;
    int countField;  // the Section field holding the count
    int lastField;   // an item field the last entry fills
    int limit;
};

class MixedSectionLimit : public MixedBody, public testing::WithParamInterface<LimitCase> {
protected:
    static TextTable SectionOf(const LimitCase& c, std::int64_t count)
    {
        TextTable table(3, SectionColumns);
        PutHead(table, StudyType::AllTypes, 1, 0);
        PutSection(table, StudyType::AllTypes, 1, c.questionType, 0, "", 0, 0);
        table.SetNumber(2, c.countField, count);
        for (int k = 1; k <= std::min<std::int64_t>(count, c.limit); ++k)
            Put(table, 2, k, c.lastField, "entry " + std::to_string(k));
        return table;
    }
};

INSTANTIATE_TEST_SUITE_P(
        EveryCountedEntry, MixedSectionLimit,
        testing::Values(
                LimitCase{"Choices", "Multiple Choice", Section::choiceCount, ItemRow::choiceText, MaxChoices},
                LimitCase{"EqualsItems", "Equals", Section::questionCount, ItemRow::secondText, 250},
                LimitCase{"Statements", "True/False", Section::questionCount, ItemRow::firstText, 250},
                LimitCase{"Questions", "Question - Answer", Section::questionCount, ItemRow::givenAnswer, 250},
                LimitCase{"Terms", "Term/Definition - Know term", Section::questionCount, ItemRow::secondText, 250},
                LimitCase{"Matchings", "Matching", Section::questionCount, ItemRow::matchLabel, 250},
                LimitCase{"MatchChoices", "Matching", Section::matchChoiceCount, ItemRow::matchChoiceText, 250},
                LimitCase{"Sentences", "Fill in the blank", Section::sentenceCount, ItemRow::firstText, 250},
                LimitCase{"OrderItems", "List - Know order", Section::questionCount, ItemRow::listItemText, 250},
                LimitCase{"WordItems", "List - Know words", Section::questionCount, ItemRow::givenAnswer, 250},
                LimitCase{"EssayWords", "Essay", Section::questionCount, ItemRow::essayWord, 250}),
        [](const auto& info) { return info.param.name; });

TEST_P(MixedSectionLimit, FullRowReadsBackWhole)
{
    const LimitCase& c = GetParam();
    const auto bytes = WriteBody(SectionOf(c, c.limit), StudyType::AllTypes);
    TextTable head(2, FieldsPerItem);
    auto [ok, read] = ReadBody(bytes, head, StudyType::AllTypes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.Text(2, c.countField), std::to_string(c.limit));
    EXPECT_EQ(read.Text(2, FieldIndex(c.limit, c.lastField)), "entry " + std::to_string(c.limit));
    EXPECT_EQ(read.ColumnCount(), SectionColumns);
}

TEST_P(MixedSectionLimit, OneMoreThanTheRowHoldsIsNotWritten)
{
    const LimitCase& c = GetParam();
    ByteWriter out;
    EXPECT_FALSE(WriteMixedBody(out, SectionOf(c, c.limit + 1), StudyType::AllTypes, {}));
    ByteWriter negative;
    EXPECT_FALSE(WriteMixedBody(negative, SectionOf(c, -1), StudyType::AllTypes, {}));
}

TEST_F(MixedBody, SectionCountBeyondItsByteIsNotWritten)
{
    for (const int count : {255, 256, -1}) {
        TextTable table(count + 2 > 2 ? count + 2 : 2, SectionColumns);
        PutHead(table, StudyType::AllTypes, count, 0);
        for (int s = 1; s <= count; ++s)
            PutSection(table, StudyType::AllTypes, s, "None", 1, "", 0, 0);
        ByteWriter out;
        EXPECT_EQ(WriteMixedBody(out, table, StudyType::AllTypes, {}), count == 255) << count;
        if (count != 255) continue;
        TextTable head(2, FieldsPerItem);
        auto [ok, read] = ReadBody(out.Bytes(), head, StudyType::AllTypes);
        ASSERT_TRUE(ok);
        EXPECT_EQ(read.RowCount(), 257);
        EXPECT_EQ(read.Text(256, Section::questionType), "None");
    }
}

// --- Files that lie or are cut short ----------------------------------------------

// A body of one section: its header with the given count word and type code,
// then the bytes given.
std::vector<std::uint8_t> OneSection(int countWord, int code, const std::vector<std::uint8_t>& body,
                                     std::size_t padding)
{
    ByteWriter out;
    out.Byte(1);
    out.Word(countWord);
    out.CodedText("");
    out.Byte(0);
    out.Byte(code);
    out.Append(body);
    out.Append(std::vector<std::uint8_t>(padding, 0));
    return out.Take();
}

struct DamagedCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

class MixedDamagedFile : public MixedBody, public testing::WithParamInterface<DamagedCase> {};

INSTANTIATE_TEST_SUITE_P(CountsBeyondLimitsOrFile, MixedDamagedFile,
                         testing::Values(
                                 // 255 sections announced, room for two.
                                 DamagedCase{"SectionsBeyondFile",
                                             std::vector<std::uint8_t>{255, 0, 0, 0, 0, 0, 11, 0, 0, 0, 0, 0, 11}},
                                 // Counts above the row, with bytes enough behind them.
                                 DamagedCase{"EqualsItemsAboveRow", OneSection(251, 1, {}, 251 * 11)},
                                 DamagedCase{"EssayWordsAboveRow", OneSection(65535, 10, {0, 0, 0}, 70000 * 2)},
                                 DamagedCase{"SentencesAboveRow", OneSection(0, 5, {251}, 251 * 5)},
                                 DamagedCase{"MatchChoicesAboveRow", OneSection(0, 4, {0, 251, 0}, 251 * 2)},
                                 DamagedCase{"ChoicesAboveQuestion", OneSection(1, 0, {0, 0, 33}, 33 * 3 + 5)},
                                 // Counts within the row that the rest of the file cannot hold.
                                 DamagedCase{"StatementsBeyondFile", OneSection(200, 2, {}, 199 * 5)},
                                 DamagedCase{"MatchingsBeyondFile", OneSection(100, 4, {0, 100, 0}, 100 * 5 + 99 * 2)},
                                 DamagedCase{"OrderItemsBeyondFile", OneSection(50, 6, {0, 0}, 49 * 3)},
                                 DamagedCase{"SentencesBeyondFile", OneSection(0, 5, {40}, 39 * 5)}),
                         [](const auto& info) { return info.param.name; });

TEST_P(MixedDamagedFile, IsNotLoaded)
{
    TextTable head(2, FieldsPerItem);
    for (const StudyType type : {StudyType::AllTypes}) {
        auto [ok, read] = ReadBody(GetParam().bytes, head, type);
        EXPECT_FALSE(ok);
        EXPECT_LE(read.ColumnCount(), SectionColumns);
    }
}

TEST_F(MixedBody, EveryCutOfABodyIsReadOrRefusedWithinTheTable)
{
    MakePictures(100);
    for (const StudyType type : {StudyType::AllTypes, StudyType::Test}) {
        const auto bytes = WriteBody(MixedStudy(type, 100), type);
        const TextTable head = MixedStudy(type, 1);
        for (std::size_t size = 0; size < bytes.size(); ++size) {
            const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
            auto [ok, read] = ReadBody(cut, head, type);
            EXPECT_LE(read.RowCount(), 14);
            EXPECT_LE(read.ColumnCount(), SectionColumns);
            // Only the end word of the last text may go missing unnoticed.
            if (ok && size + 2 < bytes.size()) {
                EXPECT_NE(read, head) << "cut at " << size;
            }
        }
    }
}

// Cut inside the last item, after its counts: what is missing reads as 0.
TEST_F(MixedBody, BodyCutShortAfterItsCountsReadsMissingValuesAsZero)
{
    TextTable table(4, SectionColumns);
    PutHead(table, StudyType::AllTypes, 2, 0);
    PutSection(table, StudyType::AllTypes, 1, "Question - Answer", 2, "", 0, 0);
    const std::string longText(60, 'q');
    for (int k = 1; k <= 2; ++k) {
        Put(table, 2, k, ItemRow::firstText, longText);
        Put(table, 2, k, ItemRow::secondText, "answer");
        Put(table, 2, k, ItemRow::givenAnswer, "given");
        PutPicture(table, 2, k, nullptr);
    }
    PutSection(table, StudyType::AllTypes, 2, "Essay", 0, "", 0, 0);
    auto bytes = WriteBody(table, StudyType::AllTypes);
    // Keep the first item and half of the second item's question.
    const std::size_t header = 1 + 2 + 2 + 1 + 1;
    const std::size_t item = (60 + 1) * 2 + (6 + 1) * 2 + (5 + 1) * 2 + 1;
    bytes.resize(header + item + 30 * 2);

    TextTable head(2, FieldsPerItem);
    auto [ok, read] = ReadBody(bytes, head, StudyType::AllTypes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.Text(2, FieldIndex(1, ItemRow::givenAnswer)), "given");
    EXPECT_EQ(read.Text(2, FieldIndex(2, ItemRow::firstText)), std::string(30, 'q'));
    EXPECT_EQ(read.Text(2, FieldIndex(2, ItemRow::secondText)), "");
    EXPECT_EQ(read.Text(2, FieldIndex(2, ItemRow::hasImage)), "0");
    // The missing section reads as an empty Multiple Choice section, one question.
    EXPECT_EQ(read.Text(3, Section::questionType), "Multiple Choice");
    EXPECT_EQ(read.Text(3, Section::choiceCount), "0");
    EXPECT_EQ(read.Text(0, StudyHeader::questionCount), "3");
}

TEST_F(MixedBody, ChosenAnswersKeepTheirIndexWithinAByte)
{
    TextTable table(3, SectionColumns);
    PutHead(table, StudyType::AllTypes, 1, 0);
    PutSection(table, StudyType::AllTypes, 1, "List - Know order", 4, "", 0, 0);
    const char* answers[] = {"-1", "0", "254", "255"};
    for (int k = 1; k <= 4; ++k)
        Put(table, 2, k, ItemRow::givenAnswer, answers[k - 1]);
    const auto bytes = WriteBody(table, StudyType::AllTypes);
    TextTable head(2, FieldsPerItem);
    auto [ok, read] = ReadBody(bytes, head, StudyType::AllTypes);
    ASSERT_TRUE(ok);
    EXPECT_EQ(read.Text(2, FieldIndex(1, ItemRow::givenAnswer)), "-1");
    EXPECT_EQ(read.Text(2, FieldIndex(2, ItemRow::givenAnswer)), "0");
    EXPECT_EQ(read.Text(2, FieldIndex(3, ItemRow::givenAnswer)), "254");
    EXPECT_EQ(read.Text(2, FieldIndex(4, ItemRow::givenAnswer)), "-1");  // 255 + 1 keeps its low byte, 0: none
}

}  // namespace
