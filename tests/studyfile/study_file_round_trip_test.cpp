// Every single study type written by SaveStudy and read back by LoadStudy,
// cell for cell and picture for picture.
#include "study_file_fixture.h"

#include <functional>

namespace {

using namespace study_file_test;

namespace H = StudyHeader;
namespace I = ItemRow;
namespace Q = QuestionRow;

struct HeldPicture {
    int slot;
    int width;
    int height;
};

// A study as LoadStudy gives it back, and the pictures it holds.
struct Study {
    TextTable table;
    std::vector<HeldPicture> pictures;
};

void SetItem(TextTable& t, int row, int item, std::initializer_list<std::pair<int, const char*>> fields)
{
    for (const auto& [field, text] : fields) t.SetText(row, FieldIndex(item, field), text);
}

void SetPicture(Study& s, int row, int item, int slot, int width, int height)
{
    s.table.SetText(row, FieldIndex(item, I::hasImage), "1");
    s.table.SetNumber(row, FieldIndex(item, I::imageSlot), slot);
    s.pictures.push_back({slot, width, height});
}

void NoPicture(Study& s, int row, int item)
{
    s.table.SetText(row, FieldIndex(item, I::hasImage), "0");
}

Study MultipleChoice()
{
    Study s{TextTable(4, MultipleChoiceColumns), {}};
    StoreSampleHead(s.table, StudyType::MultipleChoice, 2);
    s.table.SetText(H::row, H::taskText, "Choose well");
    SetItem(s.table, 2, 0, {{Q::questionText, "2 + 2?"}, {Q::choiceCount, "3"}, {Q::givenAnswer, "1"}});
    SetItem(s.table, 2, 1, {{Q::choiceState, "2"}, {Q::choiceText, "4"}});
    SetItem(s.table, 2, 2, {{Q::choiceState, "0"}, {Q::choiceText, "five"}});
    SetItem(s.table, 2, 3, {{Q::choiceState, "255"}, {Q::choiceText, "\xC3\x98 \xE2\x80\x94 \xF0\x9F\x98\x80"}});
    SetPicture(s, 2, 0, 1, 3, 2);
    // The most choices a question has, and choice 32 chosen.
    SetItem(s.table, 3, 0, {{Q::choiceCount, "32"}, {Q::givenAnswer, "2147483649"}});
    for (int k = 1; k <= MaxChoices; ++k) {
        s.table.SetNumber(3, FieldIndex(k, Q::choiceState), k % 2 == 0 ? 2 : 0);
        s.table.SetText(3, FieldIndex(k, Q::choiceText), "choice " + std::to_string(k));
    }
    NoPicture(s, 3, 0);
    return s;
}

Study Equals()
{
    Study s{TextTable(3, ColumnsForItems(3)), {}};
    StoreSampleHead(s.table, StudyType::Equals, 3);
    s.table.SetText(H::row, H::taskText, "Find the value");
    SetItem(s.table, 2, 1, {{I::expression1, "x"}, {I::firstText, "3"}, {I::expression2, "2x"}, {I::secondText, "6"},
                            {I::givenAnswer, "6"}});
    NoPicture(s, 2, 1);
    SetItem(s.table, 2, 2, {{I::secondText, "only the answer"}});
    NoPicture(s, 2, 2);
    SetItem(s.table, 2, 3, {{I::expression1, "y"}, {I::firstText, "1"}, {I::expression2, "y + 1"}, {I::secondText, "2"}});
    SetPicture(s, 2, 3, 3, 2, 2);
    return s;
}

Study TrueFalse()
{
    Study s{TextTable(3, ColumnsForItems(3)), {}};
    StoreSampleHead(s.table, StudyType::TrueFalse, 3);
    s.table.SetText(H::row, H::taskText, "True or false?");
    SetItem(s.table, 2, 1, {{I::firstText, "The sky is blue"}, {I::secondText, "2"}, {I::givenAnswer, "1"}});
    NoPicture(s, 2, 1);
    SetItem(s.table, 2, 2, {{I::firstText, "Grass is red"}, {I::secondText, "0"}, {I::givenAnswer, "0"}});
    SetPicture(s, 2, 2, 2, 1, 4);
    SetItem(s.table, 2, 3, {{I::firstText, "Unanswered"}, {I::secondText, "3"}, {I::givenAnswer, "2"}});
    NoPicture(s, 2, 3);
    return s;
}

Study TwoTexts(StudyType type)
{
    Study s{TextTable(3, ColumnsForItems(2)), {}};
    StoreSampleHead(s.table, type, 2);
    s.table.SetText(H::row, H::taskText, "Answer in words");
    SetItem(s.table, 2, 1, {{I::firstText, "Capital of France?"}, {I::secondText, "Paris"}, {I::givenAnswer, "Lyon"}});
    SetPicture(s, 2, 1, 1, 2, 3);
    SetItem(s.table, 2, 2, {{I::firstText, "Line one\nline two"}, {I::secondText, "tab\there"}});
    NoPicture(s, 2, 2);
    return s;
}

Study Cards()
{
    Study s{TextTable(3, ColumnsForItems(2)), {}};
    StoreSampleHead(s.table, StudyType::Cards, 2);  // no options block: its cells stay empty
    SetItem(s.table, 2, 1, {{I::firstText, "Front"}, {I::secondText, "Back"}});
    SetPicture(s, 2, 1, 1, 4, 1);
    SetItem(s.table, 2, 2, {{I::secondText, "Back only"}});
    NoPicture(s, 2, 2);
    return s;
}

Study Matching()
{
    Study s{TextTable(3, ColumnsForItems(3)), {}};
    StoreSampleHead(s.table, StudyType::Matching, 2);
    SetItem(s.table, 0, 0, {{H::taskText, "Match the sounds"}, {H::numberingStyle, "1"}, {H::matchChoiceCount, "3"}});
    SetPicture(s, 0, 0, 1, 2, 2);
    SetItem(s.table, 2, 1, {{I::firstText, "Cat"}, {I::matchLabel, "2."}, {I::givenAnswer, "1"}, {I::matchChoiceText, "Woof"}});
    SetItem(s.table, 2, 2, {{I::firstText, "Dog"}, {I::matchLabel, "1."}, {I::givenAnswer, "-1"}, {I::matchChoiceText, "Meow"}});
    SetItem(s.table, 2, 3, {{I::matchChoiceText, "Moo"}});
    return s;
}

Study FillIn()
{
    Study s{TextTable(3, ColumnsForItems(2)), {}};
    StoreSampleHead(s.table, StudyType::FillInTheBlank, 3);
    SetItem(s.table, 0, 0, {{H::taskText, "Fill in"}, {H::sentenceCount, "2"}});
    SetItem(s.table, 2, 1, {{I::firstText, "Roses are /[\\\"red\"/]\\, violets are /[\\\"blue\"/]\\."},
                            {I::givenAnswer, "red\nblue\n"}});
    NoPicture(s, 2, 1);
    SetItem(s.table, 2, 2, {{I::firstText, "The /[\\\"end\"/]\\"}});
    SetPicture(s, 2, 2, 2, 3, 3);
    return s;
}

Study List(StudyType type)
{
    const bool order = type == StudyType::ListOrder;
    Study s{TextTable(3, ColumnsForItems(3)), {}};
    StoreSampleHead(s.table, type, 3);
    SetItem(s.table, 0, 0, {{H::taskText, "Put in order"}, {H::numberingStyle, "1"}});
    if (order) NoPicture(s, 0, 0);
    else SetPicture(s, 0, 0, 1, 1, 1);
    SetItem(s.table, 2, 1, {{I::listItemText, "First"}, {I::givenAnswer, order ? "2" : "first"}});
    SetItem(s.table, 2, 2, {{I::listItemText, "Second"}, {I::givenAnswer, order ? "0" : ""}});
    SetItem(s.table, 2, 3, {{I::listItemText, "Third"}, {I::givenAnswer, order ? "-1" : "3rd"}});
    return s;
}

struct RoundTripCase {
    const char* name;
    std::function<Study()> make;
};

class RoundTrip : public StudyFileTest, public testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, SavedStudyLoadsBackCellForCellAndPictureForPicture)
{
    Study study = GetParam().make();
    std::vector<std::vector<std::uint32_t>> pixels;
    for (const HeldPicture& p : study.pictures) {
        MakePicture(QuestionImageBase + p.slot, p.width, p.height, p.slot);
        pixels.push_back(Pixels(QuestionImageBase + p.slot));
    }
    StudyTable = study.table;

    ASSERT_TRUE(SaveOpenStudy("Round trip", 0));
    EXPECT_EQ(TableDifferences(StudyTable, study.table), "") << "saving changed the table";
    StudyTable.Clear();
    FreeHeldPictures();

    ASSERT_TRUE(LoadOpenStudy(DataPath("Round trip.qzm")));
    EXPECT_EQ(TableDifferences(StudyTable, study.table), "");
    for (std::size_t i = 0; i < study.pictures.size(); ++i) {
        const int number = QuestionImageBase + study.pictures[i].slot;
        ASSERT_TRUE(ui::IsImage(number)) << "slot " << study.pictures[i].slot;
        EXPECT_EQ(ui::ImageWidth(number), study.pictures[i].width);
        EXPECT_EQ(Pixels(number), pixels[i]) << "slot " << study.pictures[i].slot;
    }
    int held = 0;
    for (int slot = FirstImageSlot; slot <= 20; ++slot) held += ui::IsImage(QuestionImageBase + slot) ? 1 : 0;
    EXPECT_EQ(held, static_cast<int>(study.pictures.size()));

    // A loaded study saved again gives the same file.
    const auto first = FileBytes(DataPath("Round trip.qzm"));
    ASSERT_TRUE(SaveOpenStudy("Round trip", 0));
    EXPECT_EQ(FileBytes(DataPath("Round trip.qzm")), first);
}

INSTANTIATE_TEST_SUITE_P(
    SingleTypes, RoundTrip,
    testing::Values(RoundTripCase{"MultipleChoice", MultipleChoice}, RoundTripCase{"Equals", Equals},
                    RoundTripCase{"TrueFalse", TrueFalse},
                    RoundTripCase{"QuestionAnswer", [] { return TwoTexts(StudyType::QuestionAnswer); }},
                    RoundTripCase{"KnowDefinition", [] { return TwoTexts(StudyType::KnowDefinition); }},
                    RoundTripCase{"KnowTerm", [] { return TwoTexts(StudyType::KnowTerm); }},
                    RoundTripCase{"Cards", Cards}, RoundTripCase{"Matching", Matching},
                    RoundTripCase{"FillInTheBlank", FillIn},
                    RoundTripCase{"ListOrder", [] { return List(StudyType::ListOrder); }},
                    RoundTripCase{"ListWords", [] { return List(StudyType::ListWords); }}),
    [](const testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

TEST_F(StudyFileTest, EmptyStudiesOfEveryItemTypeRoundTrip)
{
    for (int code = 0; code <= static_cast<int>(StudyType::KnowTerm); ++code) {
        const auto type = static_cast<StudyType>(code);
        TextTable table(type == StudyType::MultipleChoice ? 2 : 3,
                        type == StudyType::MultipleChoice ? MultipleChoiceColumns : ColumnsForItems(0));
        StoreSampleHead(table, type, 0);
        if (type == StudyType::Matching) table.SetText(H::row, H::matchChoiceCount, "0");
        if (type == StudyType::FillInTheBlank) table.SetText(H::row, H::sentenceCount, "0");
        if (type == StudyType::Matching || type == StudyType::ListOrder || type == StudyType::ListWords) {
            table.SetText(H::row, H::numberingStyle, "0");
            table.SetText(H::row, H::hasImage, "0");
        }
        StudyTable = table;
        ASSERT_TRUE(SaveOpenStudy("Empty", 0)) << StudyTypeName(type);
        StudyTable.Clear();
        ASSERT_TRUE(LoadOpenStudy(DataPath("Empty.qzm"))) << StudyTypeName(type);
        EXPECT_EQ(TableDifferences(StudyTable, table), "") << StudyTypeName(type);
    }
}

// What the writer does with cells that were never set or that the format
// changes on the way.
TEST_F(StudyFileTest, UnansweredAnswersComeBackUnanswered)
{
    StudyTable.Create(3, ColumnsForItems(2));
    StoreSampleHead(StudyTable, StudyType::TrueFalse, 2);
    StudyTable.SetText(2, FieldIndex(1, I::firstText), "never answered");
    StudyTable.SetText(2, FieldIndex(2, I::givenAnswer), "258");  // a byte keeps the low 8 bits
    ASSERT_TRUE(SaveOpenStudy("TF", 0));
    ASSERT_TRUE(LoadOpenStudy(DataPath("TF.qzm")));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::givenAnswer)), "2");  // neither chosen, not False
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::secondText)), "0");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::givenAnswer)), "2");

    for (StudyType type : {StudyType::Matching, StudyType::ListOrder}) {
        StudyTable.Create(3, ColumnsForItems(3));
        StoreSampleHead(StudyTable, type, 3);
        StudyTable.SetText(2, FieldIndex(2, I::givenAnswer), "0");
        StudyTable.SetText(2, FieldIndex(3, I::givenAnswer), "65535");  // beyond the word: none
        ASSERT_TRUE(SaveOpenStudy("Chosen", 0));
        ASSERT_TRUE(LoadOpenStudy(DataPath("Chosen.qzm")));
        EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::givenAnswer)), "-1") << StudyTypeName(type);
        EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::givenAnswer)), "0") << StudyTypeName(type);
        EXPECT_EQ(StudyTable.Text(2, FieldIndex(3, I::givenAnswer)), "-1") << StudyTypeName(type);
    }
}

TEST_F(StudyFileTest, TheShiftCharacterIsDroppedAndTheRestOfTheTextKept)
{
    StudyTable.Create(3, ColumnsForItems(1));
    StoreSampleHead(StudyTable, StudyType::QuestionAnswer, 1);
    StudyTable.SetText(2, FieldIndex(1, I::firstText), std::string("bell\x07rings"));
    StudyTable.SetText(2, FieldIndex(1, I::secondText), "answer");
    ASSERT_TRUE(SaveOpenStudy("Bell", 0));
    ASSERT_TRUE(LoadOpenStudy(DataPath("Bell.qzm")));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::firstText)), "bellrings");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::secondText)), "answer");
}

TEST_F(StudyFileTest, PicturesReloadUnderTheirItemNumberWhateverSlotTheyHad)
{
    StudyTable.Create(3, ColumnsForItems(2));
    StoreSampleHead(StudyTable, StudyType::Cards, 2);
    MakePicture(QuestionImageBase + 40, 2, 2, 7);
    const auto pixels = Pixels(QuestionImageBase + 40);
    StudyTable.SetText(2, FieldIndex(2, I::hasImage), "1");
    StudyTable.SetText(2, FieldIndex(2, I::imageSlot), "40");
    ASSERT_TRUE(SaveOpenStudy("Slots", 0));
    FreeHeldPictures();
    ASSERT_TRUE(LoadOpenStudy(DataPath("Slots.qzm")));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::imageSlot)), "2");
    EXPECT_EQ(Pixels(QuestionImageBase + 2), pixels);
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 40));
}

TEST_F(StudyFileTest, LoadingReplacesTheSlotsItUsesAndKeepsTheOthers)
{
    StudyTable.Create(3, ColumnsForItems(1));
    StoreSampleHead(StudyTable, StudyType::Cards, 1);
    MakePicture(QuestionImageBase + 1, 2, 1, 1);
    const auto saved = Pixels(QuestionImageBase + 1);
    StudyTable.SetText(2, FieldIndex(1, I::hasImage), "1");
    StudyTable.SetText(2, FieldIndex(1, I::imageSlot), "1");
    ASSERT_TRUE(SaveOpenStudy("Pictured", 0));

    // Pictures of a study open before, under slot 1 and slot 5.
    MakePicture(QuestionImageBase + 1, 4, 4, 9);
    MakePicture(QuestionImageBase + 5, 3, 3, 5);
    const auto kept = Pixels(QuestionImageBase + 5);
    ASSERT_TRUE(LoadOpenStudy(DataPath("Pictured.qzm")));
    EXPECT_EQ(Pixels(QuestionImageBase + 1), saved);
    EXPECT_EQ(Pixels(QuestionImageBase + 5), kept);
}

TEST_F(StudyFileTest, ANewlyChosenPictureFileIsStoredInsteadOfTheHeldOne)
{
    ASSERT_TRUE(ui::CreateImage(LoadedPictureImage, 2, 1, 32, ui::Rgba(200, 100, 50, 128)));
    ui::SetImagePixel(LoadedPictureImage, 1, 0, ui::Rgba(10, 20, 30, 255));
    ASSERT_TRUE(ui::SaveImage(LoadedPictureImage, dir_ / "chosen.png", ui::ImageFormat::Png));
    ui::FreeImage(LoadedPictureImage);

    StudyTable.Create(4, MultipleChoiceColumns);
    StoreSampleHead(StudyTable, StudyType::MultipleChoice, 2);
    MakePicture(QuestionImageBase + 1, 5, 5, 1);
    StudyTable.SetText(2, Q::hasImage, "1");
    StudyTable.SetText(2, Q::imageSlot, "1");
    StudyTable.SetText(2, Q::imagePath, dir_ / "chosen.png");
    StudyTable.SetText(3, Q::hasImage, "1");  // held, but the chosen file is missing
    StudyTable.SetText(3, Q::imageSlot, "1");
    StudyTable.SetText(3, Q::imagePath, dir_ / "missing.png");
    ASSERT_TRUE(SaveOpenStudy("Chosen", 0));
    EXPECT_EQ(StudyTable.Text(2, Q::imagePath), dir_ / "chosen.png");

    ASSERT_TRUE(LoadOpenStudy(DataPath("Chosen.qzm")));
    EXPECT_EQ(StudyTable.Text(2, Q::imagePath), "");
    EXPECT_EQ(StudyTable.Text(2, Q::hasImage), "1");
    ASSERT_EQ(ui::ImageWidth(QuestionImageBase + 1), 2);
    // Stored with its alpha, held laid over black.
    EXPECT_EQ(Pixels(QuestionImageBase + 1), (std::vector<std::uint32_t>{ui::Rgba(100, 50, 25, 255), ui::Rgba(10, 20, 30, 255)}));
    EXPECT_EQ(StudyTable.Text(3, Q::hasImage), "0");
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 2));
}

TEST_F(StudyFileTest, DraftsAndFinishedStudiesGetAFirstByteOfTheirOwnRange)
{
    struct Case {
        const char* marker;
        int asDraft;
        const char* file;
        int low;
        int high;
    };
    for (const Case& c : {Case{"215", 0, "M.qzm", 215, 215}, Case{"5", 0, "M.qzm", 210, 230},
                          Case{"", 0, "M.qzm", 210, 230}, Case{"5", 1, "M.mzq", 5, 5},
                          Case{"215", 7, "M.mzq", 0, 20}, Case{"999", 1, "M.mzq", 0, 20}}) {
        StudyTable.Create(2, MultipleChoiceColumns);
        StoreSampleHead(StudyTable, StudyType::MultipleChoice, 0);
        StudyTable.SetText(H::row, H::fileMarker, c.marker);
        ASSERT_TRUE(SaveOpenStudy("M", c.asDraft));
        const auto bytes = FileBytes(DataPath(c.file));
        ASSERT_FALSE(bytes.empty()) << c.file;
        EXPECT_GE(bytes[0], c.low) << c.marker << " " << c.asDraft;
        EXPECT_LE(bytes[0], c.high) << c.marker << " " << c.asDraft;
        EXPECT_EQ(StudyTable.Text(H::row, H::fileMarker), c.marker);  // the table is not changed
        EXPECT_TRUE(LoadOpenStudy(DataPath(c.file)));
    }
}

}  // namespace
