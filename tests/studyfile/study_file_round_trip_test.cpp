// Every single study type written by the writer and read back by the reader,
// cell for cell and picture for picture.
#include "laid_studies.h"
#include "study_file_fixture.h"

#include <functional>

namespace {

using namespace study_file_test;
using namespace laid_studies;

namespace H = StudyHeader;
namespace I = ItemRow;
namespace Q = QuestionRow;

// A name and the function that builds one study, table and pictures together.
struct RoundTripCase {
    const char* name;
    std::function<LaidStudy()> make;
};

class RoundTrip : public StudyFileTest, public testing::WithParamInterface<RoundTripCase> {};

// Holds the study's pictures, saves, clears everything and loads, so only what the file carried
// can make the checks pass; then saves once more.
TEST_P(RoundTrip, SavedStudyLoadsBackCellForCellAndPictureForPicture)
{
    LaidStudy study = GetParam().make();
    std::vector<std::vector<std::uint32_t>> pixels;
    for (const HeldPicture& p : study.pictures) {
        // The seed is the slot, so pictures in different slots differ and a swap would show.
        MakePicture(QuestionImageBase + p.slot, p.width, p.height, p.slot);
        pixels.push_back(Pixels(QuestionImageBase + p.slot));
    }
    StudyTable = study.table;

    ASSERT_TRUE(SaveOpenStudy("Round trip", SaveAs::Study));
    // Saving must leave the table as it was.
    EXPECT_EQ(TableDifferences(StudyTable, study.table), "") << "saving changed the table";
    StudyTable.Clear();
    // With table and pictures cleared, anything found after loading came from the file.
    FreeHeldPictures();

    ASSERT_TRUE(LoadOpenStudy(DataPath("Round trip.qzm")));
    EXPECT_EQ(TableDifferences(StudyTable, study.table), "");
    for (std::size_t i = 0; i < study.pictures.size(); ++i) {
        const int number = QuestionImageBase + study.pictures[i].slot;
        ASSERT_TRUE(ui::IsImage(number)) << "slot " << study.pictures[i].slot;
        EXPECT_EQ(ui::ImageWidth(number), study.pictures[i].width);
        EXPECT_EQ(Pixels(number), pixels[i]) << "slot " << study.pictures[i].slot;
    }
    // No slot from FirstImageSlot to 20 may hold a picture the study did not have.
    int held = 0;
    for (int slot = FirstImageSlot; slot <= 20; ++slot)
        held += ui::IsImage(QuestionImageBase + slot) ? 1 : 0;
    EXPECT_EQ(held, static_cast<int>(study.pictures.size()));

    // A loaded study saved again gives the same file.
    const auto first = FileBytes(DataPath("Round trip.qzm"));
    ASSERT_TRUE(SaveOpenStudy("Round trip", SaveAs::Study));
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

// Every single type from code 0 up to KnowTerm with no items: Multiple Choice has only the two
// head rows, the rest an item row with no item columns.
TEST_F(StudyFileTest, EmptyStudiesOfEveryItemTypeRoundTrip)
{
    for (int code = 0; code <= static_cast<int>(StudyType::KnowTerm); ++code) {
        const auto type = static_cast<StudyType>(code);
        TextTable table(type == StudyType::MultipleChoice ? 2 : 3,
                        type == StudyType::MultipleChoice ? MultipleChoiceColumns : ColumnsForItems(0));
        StoreSampleHead(table, type, 0);
        // These head cells are set to 0 as the loaded table will hold them, so that the comparison
        // comes out empty.
        if (type == StudyType::Matching) table.SetText(H::row, H::matchChoiceCount, "0");
        if (type == StudyType::FillInTheBlank) table.SetText(H::row, H::sentenceCount, "0");
        if (type == StudyType::Matching || type == StudyType::ListOrder || type == StudyType::ListWords) {
            table.SetText(H::row, H::numberingStyle, "0");
            table.SetText(H::row, H::hasImage, "0");
        }
        StudyTable = table;
        ASSERT_TRUE(SaveOpenStudy("Empty", SaveAs::Study)) << StudyTypeName(type);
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
    // Item 1 gets text but no answer; item 2 an answer too big for a byte, 258, which keeps 258 -
    // 256 = 2.
    StudyTable.SetText(2, FieldIndex(1, I::firstText), "never answered");
    StudyTable.SetText(2, FieldIndex(2, I::givenAnswer), "258");  // a byte keeps the low 8 bits
    ASSERT_TRUE(SaveOpenStudy("TF", SaveAs::Study));
    ASSERT_TRUE(LoadOpenStudy(DataPath("TF.qzm")));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::givenAnswer)), "2");  // neither chosen, not False
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::secondText)), "0");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::givenAnswer)), "2");

    // For Matching and List order an unset answer and answer 0 must come back apart, as -1 and 0,
    // and 65535 must read as none.
    for (StudyType type : {StudyType::Matching, StudyType::ListOrder}) {
        StudyTable.Create(3, ColumnsForItems(3));
        StoreSampleHead(StudyTable, type, 3);
        StudyTable.SetText(2, FieldIndex(2, I::givenAnswer), "0");
        StudyTable.SetText(2, FieldIndex(3, I::givenAnswer), "65535");  // beyond the word: none
        ASSERT_TRUE(SaveOpenStudy("Chosen", SaveAs::Study));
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
    // The byte 7 in the middle is removed, and the next field still reads "answer", so the reader
    // stays in step.
    StudyTable.SetText(2, FieldIndex(1, I::firstText), std::string("bell\x07rings"));
    StudyTable.SetText(2, FieldIndex(1, I::secondText), "answer");
    ASSERT_TRUE(SaveOpenStudy("Bell", SaveAs::Study));
    ASSERT_TRUE(LoadOpenStudy(DataPath("Bell.qzm")));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::firstText)), "bellrings");
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(1, I::secondText)), "answer");
}

TEST_F(StudyFileTest, PicturesReloadUnderTheirItemNumberWhateverSlotTheyHad)
{
    StudyTable.Create(3, ColumnsForItems(2));
    StoreSampleHead(StudyTable, StudyType::Cards, 2);
    // Slot 40 is not item 2's number; after loading the picture sits in slot 2 and the table says
    // 2.
    MakePicture(QuestionImageBase + 40, 2, 2, 7);
    const auto pixels = Pixels(QuestionImageBase + 40);
    StudyTable.SetText(2, FieldIndex(2, I::hasImage), "1");
    StudyTable.SetText(2, FieldIndex(2, I::imageSlot), "40");
    ASSERT_TRUE(SaveOpenStudy("Slots", SaveAs::Study));
    FreeHeldPictures();
    ASSERT_TRUE(LoadOpenStudy(DataPath("Slots.qzm")));
    EXPECT_EQ(StudyTable.Text(2, FieldIndex(2, I::imageSlot)), "2");
    EXPECT_EQ(Pixels(QuestionImageBase + 2), pixels);
    // Slot 40 was freed before loading, and the load must not fill it again.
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
    ASSERT_TRUE(SaveOpenStudy("Pictured", SaveAs::Study));

    // Pictures of a study open before, under slot 1 and slot 5.
    MakePicture(QuestionImageBase + 1, 4, 4, 9);
    // Slot 1 now holds a different 4 x 4 picture and slot 5 one the file knows nothing of; loading
    // must put the saved 2 x 1 back in slot 1 and leave slot 5 alone.
    MakePicture(QuestionImageBase + 5, 3, 3, 5);
    const auto kept = Pixels(QuestionImageBase + 5);
    ASSERT_TRUE(LoadOpenStudy(DataPath("Pictured.qzm")));
    EXPECT_EQ(Pixels(QuestionImageBase + 1), saved);
    EXPECT_EQ(Pixels(QuestionImageBase + 5), kept);
}

TEST_F(StudyFileTest, ANewlyChosenPictureFileIsStoredInsteadOfTheHeldOne)
{
    // A 2 x 1 file whose first pixel is half transparent, saved and then freed so that only the
    // file has it.
    ASSERT_TRUE(ui::CreateImage(LoadedPictureImage, 2, 1, 32, ui::Rgba(200, 100, 50, 128)));
    ui::SetImagePixel(LoadedPictureImage, 1, 0, ui::Rgba(10, 20, 30, 255));
    ASSERT_TRUE(ui::SaveImage(LoadedPictureImage, dir_ / "chosen.png", ui::ImageFormat::Png));
    ui::FreeImage(LoadedPictureImage);

    StudyTable.Create(4, MultipleChoiceColumns);
    StoreSampleHead(StudyTable, StudyType::MultipleChoice, 2);
    MakePicture(QuestionImageBase + 1, 5, 5, 1);
    StudyTable.SetText(2, Q::hasImage, "1");
    StudyTable.SetText(2, Q::imageSlot, "1");
    // Row 2 names that file while slot 1 holds a 5 x 5 picture; the file must win.
    StudyTable.SetText(2, Q::imagePath, dir_ / "chosen.png");
    StudyTable.SetText(3, Q::hasImage, "1");  // held, but the chosen file is missing
    StudyTable.SetText(3, Q::imageSlot, "1");
    StudyTable.SetText(3, Q::imagePath, dir_ / "missing.png");
    ASSERT_TRUE(SaveOpenStudy("Chosen", SaveAs::Study));
    // Saving keeps the chosen path in the table.
    EXPECT_EQ(StudyTable.Text(2, Q::imagePath), dir_ / "chosen.png");

    ASSERT_TRUE(LoadOpenStudy(DataPath("Chosen.qzm")));
    EXPECT_EQ(StudyTable.Text(2, Q::imagePath), "");
    EXPECT_EQ(StudyTable.Text(2, Q::hasImage), "1");
    // Width 2 is the chosen file's, not the held 5 x 5 picture's. Half alpha over black halves the
    // first pixel: 200, 100, 50 become 100, 50, 25.
    ASSERT_EQ(ui::ImageWidth(QuestionImageBase + 1), 2);
    // Stored with its alpha, held laid over black.
    EXPECT_EQ(Pixels(QuestionImageBase + 1),
              (std::vector<std::uint32_t>{ui::Rgba(100, 50, 25, 255), ui::Rgba(10, 20, 30, 255)}));
    // Row 3's missing file leaves it with no picture at all, not the held one, and slot 2 stays
    // empty.
    EXPECT_EQ(StudyTable.Text(3, Q::hasImage), "0");
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 2));
}

// Each case sets the marker cell, saves as a study or a draft and checks the file's first byte
// against a range: a marker already in the range is kept (215 for a study, 5 for a draft), and any
// other, an empty cell included, gives some byte inside it.
TEST_F(StudyFileTest, DraftsAndFinishedStudiesGetAFirstByteOfTheirOwnRange)
{
    struct Case {
        const char* marker;
        SaveAs saveAs;
        const char* file;
        int low;
        int high;
    };
    const SaveAs S = SaveAs::Study;
    const SaveAs D = SaveAs::Draft;
    for (const Case& c :
         {Case{"215", S, "M.qzm", 215, 215}, Case{"5", S, "M.qzm", 210, 230}, Case{"", S, "M.qzm", 210, 230},
          Case{"5", D, "M.mzq", 5, 5}, Case{"215", D, "M.mzq", 0, 20}, Case{"999", D, "M.mzq", 0, 20}}) {
        StudyTable.Create(2, MultipleChoiceColumns);
        StoreSampleHead(StudyTable, StudyType::MultipleChoice, 0);
        StudyTable.SetText(H::row, H::fileMarker, c.marker);
        ASSERT_TRUE(SaveOpenStudy("M", c.saveAs));
        const auto bytes = FileBytes(DataPath(c.file));
        ASSERT_FALSE(bytes.empty()) << c.file;
        EXPECT_GE(bytes[0], c.low) << c.marker << " " << c.file;
        EXPECT_LE(bytes[0], c.high) << c.marker << " " << c.file;
        EXPECT_EQ(StudyTable.Text(H::row, H::fileMarker), c.marker);  // the table is not changed
        // Each file must load again, whatever its first byte.
        EXPECT_TRUE(LoadOpenStudy(DataPath(c.file)));
    }
}

}  // namespace
