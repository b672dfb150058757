// Studies read as values: each keeps its own pictures, whatever else is read
// or installed meanwhile; installing one makes it the open study; FreeStudy
// frees the open study's pictures and nothing else; the reader and writer
// report their progress through the callback.
#include "study_file_fixture.h"

#include "studyfile/open_study.h"
#include "studyfile/study_file.h"

#include <utility>
#include <vector>

namespace {

using namespace study_file_test;

namespace I = ItemRow;

// A "Cards" study of `count` cards as the reader gives it back, with a picture
// (seeded by `seed`) on each of the cards in `pictured`.
Study CardsStudy(int count, const std::vector<int>& pictured, int seed)
{
    Study study{TextTable(3, ColumnsForItems(count)), {}};
    StoreSampleHead(study.table, StudyType::Cards, count);
    for (int k = 1; k <= count; ++k) {
        study.table.SetText(2, FieldIndex(k, I::firstText), "card " + std::to_string(k));
        study.table.SetText(2, FieldIndex(k, I::hasImage), "0");
    }
    for (int k : pictured) {
        study.table.SetText(2, FieldIndex(k, I::hasImage), "1");
        study.table.SetNumber(2, FieldIndex(k, I::imageSlot), k);
        MakePicture(study.pictures.Place(k, {2, k}), 2 + k, 3, seed + k);
    }
    return study;
}

std::vector<std::uint32_t> PixelsOf(const Study& study, int slot) { return Pixels(study.pictures.ImageOf(slot)); }

TEST_F(StudyFileTest, TwoStudiesReadAtOnceKeepTheirOwnPicturesWhenOneIsInstalled)
{
    const Study first = CardsStudy(3, {1, 3}, 10);
    const Study second = CardsStudy(2, {1, 2}, 50);
    ASSERT_TRUE(WriteStudy(first, "First", SaveAs::Study));
    ASSERT_TRUE(WriteStudy(second, "Second", SaveAs::Study));
    // The open study before: a picture of its own under slot 3.
    MakePicture(QuestionImageBase + 3, 1, 1, 99);
    const auto openPicture = Pixels(QuestionImageBase + 3);

    StudyReadResult a = ReadStudy(DataPath("First.qzm"));
    StudyReadResult b = ReadStudy(DataPath("Second.qzm"));
    ASSERT_TRUE(a.study && b.study);
    EXPECT_EQ(TableDifferences(a.study->table, first.table), "");
    EXPECT_EQ(TableDifferences(b.study->table, second.table), "");
    EXPECT_EQ(a.study->pictures.Slots(), (std::vector<int>{1, 3}));
    EXPECT_EQ(b.study->pictures.Slots(), (std::vector<int>{1, 2}));
    for (int slot : {1, 3})
        EXPECT_EQ(PixelsOf(*a.study, slot), PixelsOf(first, slot)) << slot;
    for (int slot : {1, 2})
        EXPECT_EQ(PixelsOf(*b.study, slot), PixelsOf(second, slot)) << slot;
    // Reading touched neither the open study nor its pictures.
    EXPECT_EQ(StudyTable.RowCount(), 0);
    EXPECT_EQ(Pixels(QuestionImageBase + 3), openPicture);
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 1));

    InstallStudy(std::move(*a.study));
    EXPECT_EQ(TableDifferences(StudyTable, first.table), "");
    EXPECT_EQ(Pixels(QuestionImageBase + 1), PixelsOf(first, 1));
    EXPECT_EQ(Pixels(QuestionImageBase + 3), PixelsOf(first, 3));
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 2));
    // The other value's pictures, under the same slots, are untouched.
    for (int slot : {1, 2})
        EXPECT_EQ(PixelsOf(*b.study, slot), PixelsOf(second, slot)) << slot;

    // And it is written back with its own pictures, not the open study's.
    ASSERT_TRUE(WriteStudy(*b.study, "Second again", SaveAs::Study));
    EXPECT_EQ(FileBytes(DataPath("Second again.qzm")), FileBytes(DataPath("Second.qzm")));
}

TEST_F(StudyFileTest, AValueFreesItsPicturesWhenItGoes)
{
    ASSERT_TRUE(WriteStudy(CardsStudy(2, {1, 2}, 3), "Cards", SaveAs::Study));
    int image = -1;
    {
        StudyReadResult read = ReadStudy(DataPath("Cards.qzm"));
        ASSERT_TRUE(read.study.has_value());
        image = read.study->pictures.ImageOf(2);
        ASSERT_TRUE(ui::IsImage(image));
    }
    EXPECT_FALSE(ui::IsImage(image));
}

TEST_F(StudyFileTest, WithoutDecodingNoPictureIsMadeButTheCellsAreAsDecoded)
{
    Study study = CardsStudy(4, {2, 4}, 7);
    ASSERT_TRUE(WriteStudy(study, "Cards", SaveAs::Study));
    const StudyReadResult full = ReadStudy(DataPath("Cards.qzm"));
    const StudyReadResult looked = ReadStudy(DataPath("Cards.qzm"), {false, {}, {}});
    ASSERT_TRUE(full.study && looked.study);
    EXPECT_EQ(TableDifferences(looked.study->table, full.study->table), "");
    EXPECT_EQ(looked.study->table.Text(2, FieldIndex(4, I::hasImage)), "1");
    EXPECT_TRUE(looked.study->pictures.Empty());
}

TEST_F(StudyFileTest, FreeStudyFreesTheSlotsTheOpenStudyHoldsAndNothingElse)
{
    ASSERT_TRUE(WriteStudy(CardsStudy(3, {1, 3}, 20), "Cards", SaveAs::Study));
    // Pictures that are not the open study's: an unused slot and a number of another kind.
    MakePicture(QuestionImageBase + 2, 1, 1, 1);
    MakePicture(QuestionImageBase + 500, 1, 1, 2);
    MakePicture(LoadedPictureImage, 1, 1, 3);
    ASSERT_TRUE(LoadOpenStudy(DataPath("Cards.qzm")));
    EXPECT_EQ(OpenStudyPictureSlots(), (std::vector<int>{1, 3}));

    FreeStudy();
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 1));
    EXPECT_FALSE(ui::IsImage(QuestionImageBase + 3));
    EXPECT_TRUE(ui::IsImage(QuestionImageBase + 2));
    EXPECT_TRUE(ui::IsImage(QuestionImageBase + 500));
    EXPECT_TRUE(ui::IsImage(LoadedPictureImage));
    EXPECT_EQ(StudyTable.RowCount(), 0);
    EXPECT_TRUE(OpenStudyPictureSlots().empty());
}

TEST_F(StudyFileTest, ReadingAndWritingALargeStudyStepToTheEnd)
{
    constexpr int kCards = 3000;
    const Study study = CardsStudy(kCards, {1, kCards}, 5);
    std::vector<std::pair<int, int>> written;
    ASSERT_TRUE(
            WriteStudy(study, "Large", SaveAs::Study, [&](int done, int total) { written.emplace_back(done, total); }));
    std::vector<std::pair<int, int>> read;
    const StudyReadResult result =
            ReadStudy(DataPath("Large.qzm"), {true, [&](int done, int total) { read.emplace_back(done, total); }, {}});
    ASSERT_TRUE(result.study.has_value());
    for (const auto* steps : {&written, &read}) {
        ASSERT_EQ(steps->size(), static_cast<std::size_t>(kCards));
        for (int k = 1; k <= kCards; ++k) {
            EXPECT_EQ((*steps)[static_cast<std::size_t>(k - 1)], std::make_pair(k, kCards));
        }
    }
}

}  // namespace
