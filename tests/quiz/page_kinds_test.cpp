// Where the picture of the question on display is read from, for each place
// of the table of kinds.
#include "quiz/page_kinds.h"

#include <gtest/gtest.h>

namespace {

using namespace quiz;

TEST(PictureSlot, IsReadFromThePicturePlaceOfTheKindAndNeverComputed)
{
    TextTable table(4, ColumnsForItems(3));
    table.SetText(StudyHeader::row, StudyHeader::hasImage, "1");
    table.SetText(StudyHeader::row, StudyHeader::imageSlot, "7");
    table.SetText(2, FieldIndex(0, ItemRow::hasImage), "1");
    table.SetText(2, FieldIndex(0, ItemRow::imageSlot), "9");
    table.SetText(2, FieldIndex(2, ItemRow::hasImage), "1");
    table.SetText(2, FieldIndex(2, ItemRow::imageSlot), "12");
    table.SetText(2, FieldIndex(3, ItemRow::hasImage), "0");  // a slot left behind by a removed picture
    table.SetText(2, FieldIndex(3, ItemRow::imageSlot), "13");

    struct Case {
        QuestionKind kind;
        int item;
        bool inSection;
        int slot;
    };
    const Case cases[] = {
            {QuestionKind::QuestionAnswer, 2, false, 12},  // the item's own
            {QuestionKind::QuestionAnswer, 3, false, 0},   // hasImage not "1"
            {QuestionKind::MultipleChoice, 2, false, 9},   // the question's row
            {QuestionKind::Matching, 2, false, 7},         // the study's
            {QuestionKind::ListWords, 2, true, 9},         // the section's own fields
            {QuestionKind::Essay, 1, true, 9},
            {QuestionKind::None, 2, true, 0},
    };
    for (const Case& c : cases) {
        QuestionPlace place;
        place.kind = c.kind;
        place.row = 2;
        place.item = c.item;
        place.inSection = c.inSection;
        EXPECT_EQ(PictureSlot(table, place), c.slot) << static_cast<int>(c.kind) << " item " << c.item;
    }
}

}  // namespace
