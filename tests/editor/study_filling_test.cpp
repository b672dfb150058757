// The table an editor writes and the entries it is filled with, as values.
#include "editor/study_filling.h"

#include <gtest/gtest.h>

namespace {

using editor::EditorContent;
using editor::EntryRow;
using editor::PictureState;
using quiz::QuestionKind;

std::string Cell(const TextTable& t, int row, int column) { return std::string{t.Text(row, column)}; }

// One entry for each picture state: a file, a held slot 12, and none.
EditorContent Cards()
{
    EditorContent c;
    c.kind = QuestionKind::Cards;
    c.entries = {{{"hund", "dog"}, PictureState::File("/pics/dog.png"), 0},
                 {{"kat", "cat"}, PictureState::Held(12), 1},
                 {{"ko", "cow"}, PictureState::None(), 0}};
    return c;
}

TEST(StudyFillingTest, HeaderOptionsAndItemsOfANewStudy)
{
    // A new study has three rows, the header, the options and one row holding all items, and it is
    // wide enough for three items.
    const TextTable t = editor::FillStudyTableFromEditor(Cards(), 19000, 215, false);
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.ColumnCount(), ColumnsForItems(3));
    EXPECT_EQ(Cell(t, 0, StudyHeader::studyType), "Cards");
    EXPECT_EQ(t.Number(0, StudyHeader::questionCount), 3);
    EXPECT_EQ(t.Number(0, StudyHeader::fileMarker), 215);
    EXPECT_EQ(t.Number(0, StudyHeader::editedDay), 19000);
    // With no carried table, times studied is 0, able-to-quit is 1 and the password is empty.
    EXPECT_EQ(Cell(t, 0, StudyHeader::timesStudied), "0");
    EXPECT_EQ(Cell(t, 1, StudyOptions::ableToQuit), "1");
    EXPECT_EQ(Cell(t, 1, StudyOptions::password), "");

    EXPECT_EQ(Cell(t, 2, FieldIndex(1, ItemRow::firstText)), "hund");
    EXPECT_EQ(Cell(t, 2, FieldIndex(3, ItemRow::secondText)), "cow");
    EXPECT_EQ(Cell(t, 2, FieldIndex(1, ItemRow::imagePath)), "/pics/dog.png");
    // A file picture writes only its path. A held picture writes has-image 1 and its slot. None
    // leaves both cells empty.
    EXPECT_EQ(Cell(t, 2, FieldIndex(1, ItemRow::hasImage)), "");
    EXPECT_EQ(Cell(t, 2, FieldIndex(2, ItemRow::hasImage)), "1");
    EXPECT_EQ(t.Number(2, FieldIndex(2, ItemRow::imageSlot)), 12);
    EXPECT_EQ(Cell(t, 2, FieldIndex(3, ItemRow::hasImage)), "");
    EXPECT_EQ(Cell(t, 2, FieldIndex(3, ItemRow::imagePath)), "");
}

TEST(StudyFillingTest, ALoadedStudysOptionsSurviveAndOnlyTheFinishFieldsChange)
{
    // The carried table supplies the options that survive. Kind and task come from the content,
    // and times studied and able-to-quit are reset.
    EditorContent c = Cards();
    c.kind = QuestionKind::QuestionAnswer;
    c.task = "Translate";
    c.carried = TextTable(2, 40);
    c.carried.SetText(0, StudyHeader::timesStudied, "7");
    c.carried.SetText(0, StudyHeader::taskText, "old task");
    c.carried.SetText(1, StudyOptions::hasPassword, "1");
    c.carried.SetText(1, StudyOptions::password, "secret");
    c.carried.SetText(1, StudyOptions::description, "About animals");
    c.carried.SetText(1, StudyOptions::isLocked, "1");
    c.carried.SetText(1, StudyOptions::lockedUntil, "123");
    c.carried.SetText(1, StudyOptions::ableToQuit, "0");
    c.carried.SetText(1, StudyOptions::shuffleQuestions, "1");

    const TextTable t = editor::FillStudyTableFromEditor(c, 19000, 230, false);
    EXPECT_EQ(Cell(t, 0, StudyHeader::studyType), "Question - Answer");
    EXPECT_EQ(Cell(t, 0, StudyHeader::timesStudied), "0");
    // The task comes from c.task; the carried "old task" is not used.
    EXPECT_EQ(Cell(t, 0, StudyHeader::taskText), "Translate");
    EXPECT_EQ(Cell(t, 1, StudyOptions::ableToQuit), "1");
    EXPECT_EQ(Cell(t, 1, StudyOptions::password), "secret");
    EXPECT_EQ(Cell(t, 1, StudyOptions::hasPassword), "1");
    EXPECT_EQ(Cell(t, 1, StudyOptions::description), "About animals");
    EXPECT_EQ(Cell(t, 1, StudyOptions::lockedUntil), "123");
    EXPECT_EQ(Cell(t, 1, StudyOptions::shuffleQuestions), "1");
}

TEST(StudyFillingTest, EntriesReadBackWithHeldPicturesAsSlots)
{
    const TextTable t = editor::FillStudyTableFromEditor(Cards(), 19000, 215, false);
    // Reading back turns has-image 1 into Held with its slot, and a path into File.
    const std::vector<EntryRow> rows = editor::EntriesFromStudyTable(QuestionKind::Cards, t);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].texts, (std::vector<std::string>{"hund", "dog"}));
    EXPECT_EQ(rows[0].picture, PictureState::File("/pics/dog.png"));
    EXPECT_EQ(rows[1].picture, PictureState::Held(12));
    EXPECT_TRUE(rows[2].picture.Empty());

    // A count beyond what the row holds gives only the items it holds.
    TextTable lying = t;
    // With a header count of 100000, reading stops at the three items the row has columns for.
    lying.SetNumber(0, StudyHeader::questionCount, 100000);
    EXPECT_EQ(editor::EntriesFromStudyTable(QuestionKind::Cards, lying).size(), 3u);
}

TEST(StudyFillingTest, MarkersLieInTheirRanges)
{
    // The finished marker is 230 when the function returns its limit and 210 when it returns 0.
    // The draft marker at its limit is 20.
    EXPECT_EQ(editor::FinishedMarker([](int max) { return max; }), 230);
    EXPECT_EQ(editor::FinishedMarker([](int) { return 0; }), 210);
    EXPECT_EQ(editor::DraftMarker([](int max) { return max; }), 20);
    // Days are whole 86400-second periods, so the last second of day 3 is still day 3.
    EXPECT_EQ(editor::DayOf(86400 * 3 + 86399), 3);
}

}  // namespace
