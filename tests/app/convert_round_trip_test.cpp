// Every conversion the convert window offers, through the study file: the
// study is loaded, rewritten and saved, and what is saved loads and lists as a
// study of the target type holding the rewritten items.
#include "convert_window_fixture.h"

#include "app/convert_window.h"
#include "app/study_list.h"
#include "quiz/conversion.h"
#include "quiz/convert_study_tables.h"
#include "ui/colour.h"
#include "ui/random.h"

namespace {

using convert_tables::Row;
using T = StudyType;

// Builds a source study of the given type from the shared convert tables; types without a table of
// their own use TwoTexts, and the shared List and Mixed tables are passed the type so their header
// names it.
TextTable SourceOf(StudyType type)
{
    switch (type) {
    case T::MultipleChoice: {
        TextTable t = convert_tables::MultipleChoice();
        // Clearing both the path and its flag leaves question 3 with no picture unless a test sets
        // one, as AQuestionsPictureGoesWithItsItem does.
        t.SetText(3, QuestionRow::imagePath, "");  // a path that does not load
        t.SetText(3, QuestionRow::hasImage, "");
        return t;
    }
    case T::FillInTheBlank: return convert_tables::FillInTheBlank();
    case T::Matching: return convert_tables::Matching();
    case T::ListOrder:
    case T::ListWords: return convert_tables::List(type);
    case T::TrueFalse: return convert_tables::TrueFalse();
    case T::AllTypes:
    case T::Test: return convert_tables::Mixed(type);
    default: return convert_tables::TwoTexts(type);
    }
}

// The item fields that the study file keeps for each single study type.
std::vector<int> StoredItemFields(StudyType type)
{
    switch (type) {
    case T::Equals:
        return {ItemRow::expression1, ItemRow::firstText, ItemRow::expression2, ItemRow::secondText,
                ItemRow::givenAnswer};
    case T::Cards: return {ItemRow::firstText, ItemRow::secondText};
    case T::Matching: return {ItemRow::firstText, ItemRow::matchLabel, ItemRow::matchChoiceText, ItemRow::givenAnswer};
    case T::ListOrder:
    case T::ListWords: return {ItemRow::listItemText, ItemRow::givenAnswer};
    // Types not listed above keep the two texts and the given answer; Equals adds its two
    // expressions and Matching its label and choice text.
    default: return {ItemRow::firstText, ItemRow::secondText, ItemRow::givenAnswer};
    }
}

// Placed in the temporary program folder of the window tests; no window is built.
class ConvertRoundTrip : public ConvertWindowTest {};

// For each source type and each target ConvertTargets offers, the study is saved fresh and
// converted in place, and the result is compared with converting the same table in memory:
// ConvertOneStudy must match ConvertStudyTable through save and load, and the list must show the
// target type and item count.
TEST_F(ConvertRoundTrip, EveryOfferedConversionLoadsAndListsAsItsTarget)
{
    for (int code = 0; code < StudyTypeCount; ++code) {
        const auto from = static_cast<StudyType>(code);
        for (StudyType to : quiz::ConvertTargets(from)) {
            const std::string pair = std::string(StudyTypeName(from)) + " -> " + StudyTypeName(to);
            // Saving under the same name each pass overwrites the previous pass's converted study,
            // so every pair starts from the source type.
            SaveTable("Study", SourceOf(from));
            // The source is read back from the file rather than taken from SourceOf, so the
            // in-memory conversion sees exactly what ConvertOneStudy loads.
            const TextTable source = Load("Study");
            ASSERT_EQ(source.Text(StudyHeader::row, StudyHeader::studyType), StudyTypeName(from)) << pair;

            // Both conversions start from the same seed, so any random choice made while
            // converting comes out alike and the tables can be compared field by field.
            ui::SeedRandom(11);
            ASSERT_EQ(app::ConvertOneStudy("Study", from, to, "Study"), app::ConversionOutcome::Converted) << pair;
            // ConvertOneStudy must leave the global StudyTable empty, as the fixture's SaveTable
            // and Load do.
            EXPECT_EQ(StudyTable.RowCount(), 0) << pair;
            ui::SeedRandom(11);
            const TextTable expected = *quiz::ConvertStudyTable(source, from, to);
            const TextTable loaded = Load("Study");
            ASSERT_EQ(loaded.Text(StudyHeader::row, StudyHeader::studyType), StudyTypeName(to)) << pair;

            // Reads the file as the study list would show it; cell 1 is the type and cell 2 the
            // question count, which must agree with the loaded header.
            const auto cells = app::ReadStudyListCells(StudySavePath("Study", SaveAs::Study), "Study");
            ASSERT_TRUE(cells.has_value()) << pair;
            EXPECT_EQ((*cells)[1], StudyTypeName(to)) << pair;
            EXPECT_EQ((*cells)[2], loaded.Text(StudyHeader::row, StudyHeader::questionCount)) << pair;

            // Mixed tables are checked by sample values only: section 2 must still be an Equals
            // question and section 3 must keep its essay answer.
            if (to == T::AllTypes || to == T::Test) {
                EXPECT_EQ(loaded.Text(2, Section::questionType), "Equals") << pair;
                EXPECT_EQ(loaded.Text(2, FieldIndex(1, ItemRow::firstText)), "e") << pair;
                EXPECT_EQ(loaded.Text(2, FieldIndex(1, ItemRow::givenAnswer)), "typed") << pair;
                EXPECT_EQ(loaded.Text(3, Section::givenAnswer), "An essay") << pair;
                continue;
            }
            // The single-type source tables hold three items, so every conversion between them
            // keeps three.
            EXPECT_EQ((*cells)[2], "3") << pair;
            // Only fields the target's file keeps are compared; any other field is not stored and
            // would differ after loading.
            for (int field : StoredItemFields(to)) {
                for (int k = 1; k <= 3; ++k) {
                    EXPECT_EQ(loaded.Text(Row, FieldIndex(k, field)), expected.Text(Row, FieldIndex(k, field)))
                            << pair << ", item " << k << ", field " << field;
                }
            }
            if (to == T::Matching) {
                EXPECT_EQ(loaded.Text(StudyHeader::row, StudyHeader::matchChoiceCount), "3") << pair;
                EXPECT_EQ(loaded.Text(StudyHeader::row, StudyHeader::numberingStyle), "0") << pair;
            }
        }
    }
}

// A picture on question 2 of a multiple-choice study must follow that question's item when it
// becomes Question - Answer.
TEST_F(ConvertRoundTrip, AQuestionsPictureGoesWithItsItem)
{
    TextTable source = SourceOf(T::MultipleChoice);
    source.SetText(3, QuestionRow::hasImage, "1");
    source.SetText(3, QuestionRow::imageSlot, "2");
    // The image number is the question's slot offset from QuestionImageBase, where the picture
    // must be when the study is saved.
    const int image = QuestionImageBase + 2;
    ASSERT_TRUE(ui::CreateImage(image, 3, 2, 32, ui::Rgba(10, 20, 30, 255)));
    SaveTable("Pictured", source);
    // The image is freed once saved, so any picture the later checks find can only have come
    // through the file.
    ui::FreeImage(image);

    ASSERT_EQ(app::ConvertOneStudy("Pictured", T::MultipleChoice, T::QuestionAnswer, "Pictured"),
              app::ConversionOutcome::Converted);
    // The conversion leaves the slot empty again; only loading the converted study restores the
    // picture.
    EXPECT_FALSE(ui::IsImage(image));
    const TextTable loaded = Load("Pictured");
    EXPECT_EQ(loaded.Text(Row, FieldIndex(2, ItemRow::firstText)), "Q2");
    // Item 2 carries the picture flag and item 1 does not, so the picture did not move to another
    // item.
    EXPECT_EQ(loaded.Text(Row, FieldIndex(2, ItemRow::hasImage)), "1");
    EXPECT_NE(loaded.Text(Row, FieldIndex(1, ItemRow::hasImage)), "1");
    ASSERT_TRUE(ui::IsImage(image));
    EXPECT_EQ(ui::ImageWidth(image), 3);
    // Pixel (1,1) of the 3 by 2 picture keeps its colour through both saves and loads.
    EXPECT_EQ(ui::ImagePixel(image, 1, 1, ui::DrawAlphaBlend), ui::Rgba(10, 20, 30, 255));
}

// ConvertOneStudy compares the loaded type with the type it is given: a Cards study named as
// Question - Answer is refused, as is a name with no file, and neither changes or creates a file
// or leaves anything in StudyTable.
TEST_F(ConvertRoundTrip, AStudyOfAnotherTypeThanListedIsNotConverted)
{
    SaveTable("Changed", SourceOf(T::Cards));
    const std::vector<std::uint8_t> before = ReadAllBytes(DataFile("Changed.qzm"));
    EXPECT_EQ(app::ConvertOneStudy("Changed", T::QuestionAnswer, T::Equals, "Changed"),
              app::ConversionOutcome::NotLoaded);
    EXPECT_EQ(app::ConvertOneStudy("Missing", T::QuestionAnswer, T::Equals, "Missing"),
              app::ConversionOutcome::NotLoaded);
    EXPECT_EQ(ReadAllBytes(DataFile("Changed.qzm")), before);
    EXPECT_FALSE(ui::FileExists(DataFile("Missing.qzm")));
    EXPECT_EQ(StudyTable.RowCount(), 0);
}

}  // namespace
