// The study table: cells as texts and numbers, its shape, memory that follows
// the content, columns, and the names of the enumerations.
#include "studyfile/study_table.h"

#include "ui/language.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(TextTable, CellsStartEmptyAndEmptyReadsAsZero)
{
    TextTable t(3, 40);
    EXPECT_EQ(t.RowCount(), 3);
    EXPECT_EQ(t.ColumnCount(), 40);
    EXPECT_EQ(t.Text(2, 39), "");
    EXPECT_EQ(t.Number(2, 39), 0);

    EXPECT_TRUE(t.SetText(1, 5, "  -42abc"));
    EXPECT_EQ(t.Number(1, 5), -42);
    EXPECT_TRUE(t.SetText(1, 6, "$ff"));
    EXPECT_EQ(t.Number(1, 6), 255);
    EXPECT_TRUE(t.SetText(1, 7, "word"));
    EXPECT_EQ(t.Number(1, 7), 0);
    EXPECT_TRUE(t.SetNumber(0, 0, -7));
    EXPECT_EQ(t.Text(0, 0), "-7");
    EXPECT_TRUE(t.SetNumber(0, 1, 4294967294LL));
    EXPECT_EQ(t.Number(0, 1), 4294967294LL);
}

TEST(TextTable, OutsideTheTableReadsEmptyAndWritesAreDropped)
{
    TextTable t(2, 32);
    EXPECT_FALSE(t.SetText(2, 0, "x"));
    EXPECT_FALSE(t.SetText(0, 32, "x"));
    EXPECT_FALSE(t.SetText(-1, 0, "x"));
    EXPECT_FALSE(t.SetText(0, -1, "x"));
    EXPECT_EQ(t.Text(2, 0), "");
    EXPECT_EQ(t.Text(0, 32), "");
    EXPECT_EQ(t.Text(-1, -1), "");
    EXPECT_EQ(t.StoredCellCount(0), 0);
}

TEST(TextTable, CreateDiscardsResizeKeepsWhatStillFits)
{
    TextTable t(3, 64);
    t.SetText(0, 0, "a");
    t.SetText(2, 63, "b");
    t.SetText(2, 10, "c");

    t.ResizeRows(5);
    EXPECT_EQ(t.Text(2, 63), "b");
    EXPECT_EQ(t.RowCount(), 5);
    t.SetText(4, 1, "d");

    t.Resize(5, 32);  // column 63 no longer exists
    EXPECT_EQ(t.Text(2, 63), "");
    EXPECT_EQ(t.Text(2, 10), "c");
    t.Resize(5, 64);
    EXPECT_EQ(t.Text(2, 63), "") << "a cut column does not come back";

    t.ResizeRows(1);
    EXPECT_EQ(t.Text(0, 0), "a");
    EXPECT_EQ(t.Text(4, 1), "");

    t.Create(2, 8);
    EXPECT_EQ(t.Text(0, 0), "");
    EXPECT_EQ(t.RowCount(), 2);

    t.Clear();
    EXPECT_EQ(t.RowCount(), 0);
    EXPECT_EQ(t.ColumnCount(), 0);
}

TEST(TextTable, StorageFollowsTheContentNotTheShape)
{
    // A mixed study: 257 rows of 8028 columns, but only a few cells written.
    TextTable t(257, SectionColumns);
    t.SetText(2, FieldIndex(250, ItemRow::givenAnswer), "last");
    t.SetText(2, FieldIndex(1, ItemRow::firstText), "first");
    t.SetText(2, Section::questionType, "Essay");
    EXPECT_EQ(t.StoredCellCount(2), 3);
    EXPECT_EQ(t.StoredCellCount(256), 0);
    EXPECT_EQ(t.Text(2, 8027), "last");
    EXPECT_EQ(t.Text(2, 7 + 32), "first");

    // Writing a cell empty is the same as never writing it.
    t.SetText(2, 8027, "");
    EXPECT_EQ(t.StoredCellCount(2), 2);
    EXPECT_EQ(t.Text(2, 8027), "");

    // Cells written out of order are all found again.
    TextTable u(1, 200);
    for (int c : {150, 3, 99, 0, 199, 42})
        u.SetNumber(0, c, c * 10);
    for (int c : {150, 3, 99, 0, 199, 42})
        EXPECT_EQ(u.Number(0, c), c * 10);
    u.SetText(0, 99, "again");
    EXPECT_EQ(u.Text(0, 99), "again");
    EXPECT_EQ(u.StoredCellCount(0), 6);
}

TEST(TextTable, LongRowsFindEveryCellHoweverTheyLieAlongTheRow)
{
    // Long rows are searched from where the column suggests; the cells here lie
    // unevenly (a dense run, long gaps, a lone cell far out) and are written
    // out of order, so a guess that lands wide of the cell must still find it.
    TextTable t(1, 20000);
    std::map<int, std::string> model;
    std::vector<int> columns;
    for (int c = 0; c < 100; ++c)
        columns.push_back(c);  // dense start
    for (int c = 5000; c < 5600; c += 7)
        columns.push_back(c);  // a sparse middle
    columns.push_back(19999);  // the last column alone
    for (std::size_t k = 0; k < columns.size(); ++k) {
        const int c = columns[(k * 37) % columns.size()];  // 37 is prime to the count: each once
        const std::string text = k % 3 == 0 ? std::to_string(c % 10) : "cell " + std::to_string(c);
        t.SetText(0, c, text);
        model[c] = text;
    }
    ASSERT_EQ(model.size(), columns.size());
    for (int c = 0; c < 20000; ++c) {
        const auto it = model.find(c);
        ASSERT_EQ(t.Text(0, c), it == model.end() ? "" : it->second) << "column " << c;
    }
    // Emptying cells in the middle of the row keeps the rest findable.
    for (int c = 5000; c < 5300; c += 7) {
        t.SetText(0, c, "");
        model.erase(c);
    }
    for (int c = 0; c < 20000; ++c) {
        const auto it = model.find(c);
        ASSERT_EQ(t.Text(0, c), it == model.end() ? "" : it->second) << "column " << c;
    }
    EXPECT_EQ(t.StoredCellCount(0), static_cast<int>(model.size()));
}

TEST(TextTable, ACellChangesBetweenShortAndLongTextsAndOtherRowsKeepTheirs)
{
    TextTable t(3, 40);
    t.SetText(0, 1, "first row");
    for (const char* text : {"1", "a longer text than fits in place", "x", "", "2", "two", "three", "3"}) {
        t.SetText(1, 5, text);
        EXPECT_EQ(t.Text(1, 5), text);
    }
    // Emptied and refilled places are used again by other rows' writes.
    for (int c = 0; c < 40; ++c)
        t.SetText(2, c, "row two, column " + std::to_string(c));
    for (int c = 0; c < 40; c += 2)
        t.SetText(2, c, "");
    for (int c = 0; c < 40; c += 2)
        t.SetText(1, c, "row one again, column " + std::to_string(c));
    for (int c = 0; c < 40; ++c) {
        EXPECT_EQ(t.Text(2, c), c % 2 == 0 ? "" : "row two, column " + std::to_string(c));
        if (c != 5) {
            EXPECT_EQ(t.Text(1, c), c % 2 == 0 ? "row one again, column " + std::to_string(c) : "");
        }
    }
    EXPECT_EQ(t.Text(1, 5), "3");
    // No write went to row 0: its text is untouched by the others' moves.
    EXPECT_EQ(t.Text(0, 1), "first row");
}

TEST(TextTable, EqualTablesHoldTheSameTextsWhateverTheirHistory)
{
    TextTable a(2, 10);
    a.SetText(0, 1, "one");
    a.SetText(1, 9, "7");
    a.SetText(1, 2, "two");

    TextTable b(2, 10);
    b.SetText(1, 2, "scratch");
    b.SetText(0, 5, "gone soon");
    b.SetText(0, 5, "");
    b.SetText(1, 9, "seven");
    b.SetText(1, 9, "7");
    b.SetText(1, 2, "two");
    b.SetText(0, 1, "one");
    EXPECT_EQ(a, b);

    TextTable copy = b;
    EXPECT_EQ(copy, a);
    copy.SetText(1, 9, "8");
    EXPECT_NE(copy, a);
    EXPECT_EQ(b.Text(1, 9), "7") << "a copy has texts of its own";

    TextTable wider(2, 11);
    wider.SetText(0, 1, "one");
    wider.SetText(1, 9, "7");
    wider.SetText(1, 2, "two");
    EXPECT_NE(wider, a);
    wider.Resize(2, 10);
    EXPECT_EQ(wider, a);
}

TEST(TextTable, RewritingCellsKeepsTheMemoryBounded)
{
    TextTable t(50, 400);
    // One cell rewritten with longer and shorter texts: each longer text takes
    // new room, the old one is dead.
    std::string last;
    for (int k = 0; k < 100000; ++k) {
        last = "text " + std::to_string(k) + std::string(static_cast<std::size_t>(k % 50), '.');
        t.SetText(3, 7, last);
    }
    // Rows filled and emptied again and again, across the rows: each refill
    // starts the row's cells afresh, leaving the old ones dead.
    for (int round = 0; round < 1000; ++round) {
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 6; ++c)
                t.SetText(r, 100 + c, "cell " + std::to_string(c));
        for (int r = 0; r < 50; ++r)
            for (int c = 0; c < 6; ++c)
                t.SetText(r, 100 + c, round == 999 && r == 49 ? "cell kept" : "");
    }
    // About 6 MB of texts and 4 MB of cells were written; what is live fits in
    // a few hundred bytes, and the table holds little more.
    EXPECT_LT(t.HeldBytes(), 64u * 1024u);
    EXPECT_EQ(t.Text(3, 7), last);
    EXPECT_EQ(t.Text(49, 105), "cell kept");
    EXPECT_EQ(t.StoredCellCount(49), 6);
    EXPECT_EQ(t.StoredCellCount(3), 1);
}

TEST(TextTable, ATextOfTheTableItselfCanBeWrittenToAnotherCell)
{
    // The view points into the table's buffer, which the write may move.
    TextTable t(2, 3000);
    t.SetText(0, 0, "a text copied from cell to cell");
    for (int c = 1; c < 3000; ++c)
        t.SetText(c % 2, c, t.Text((c - 1) % 2, c - 1));
    EXPECT_EQ(t.Text(1, 2999), "a text copied from cell to cell");
    // A cell given its own text, or a part of it, in place.
    t.SetText(0, 0, t.Text(0, 0));
    EXPECT_EQ(t.Text(0, 0), "a text copied from cell to cell");
    t.SetText(0, 0, t.Text(0, 0).substr(2, 4));
    EXPECT_EQ(t.Text(0, 0), "text");
}

TEST(TextTable, NumbersAndOneByteTextsReadBackExactly)
{
    TextTable t(1, 8);
    const std::int64_t values[] = {0, 7, -1, 10, INT64_MAX, INT64_MIN, 4294967294LL};
    for (int c = 0; c < 7; ++c)
        t.SetNumber(0, c, values[c]);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(t.Number(0, c), values[c]);
        EXPECT_EQ(t.Text(0, c), std::to_string(values[c]));
    }
    EXPECT_FALSE(t.SetNumber(0, 8, 1));
    EXPECT_FALSE(t.SetNumber(1, 0, 1));
    // Every byte value as a one-byte text, the zero byte too.
    TextTable bytes(1, 256);
    for (int b = 0; b < 256; ++b)
        bytes.SetText(0, b, std::string(1, static_cast<char>(b)));
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(bytes.Text(0, b), std::string(1, static_cast<char>(b))) << b;
    EXPECT_EQ(bytes.StoredCellCount(0), 256);
}

std::vector<std::pair<int, std::string>> ShuffledWrites(int cells, unsigned seed)
{
    // Columns out of order, some written twice, some emptied, texts of one
    // byte and longer: a small linear congruential walk keeps the case fixed.
    std::vector<std::pair<int, std::string>> writes;
    unsigned x = seed;
    for (int k = 0; k < cells; ++k) {
        x = x * 1103515245u + 12345u;
        const int column = static_cast<int>((x >> 8) % 300);
        std::string text = k % 4 == 0 ? std::to_string(column % 10) : "text " + std::to_string(k);
        if (k % 9 == 5) text.clear();
        writes.emplace_back(column, text);
        if (k % 7 == 3) writes.emplace_back(column, "again " + std::to_string(k));
    }
    return writes;
}

// Texts kept loose and set into a row at once leave the table as writing each
// text into its cell in the same order would.
struct LooseWrites {
    const char* name;
    int row;
    std::vector<std::pair<int, std::string>> writes;  // column and text, in the order set
};

void PrintTo(const LooseWrites& c, std::ostream* os) { *os << c.name; }

class LooseCells : public testing::TestWithParam<LooseWrites> {};

TEST_P(LooseCells, SetAtOnceTheyLeaveWhatWritesInPlaceLeave)
{
    const LooseWrites& c = GetParam();
    TextTable inPlace(4, 300);
    TextTable loose(4, 300);
    for (TextTable* t : {&inPlace, &loose}) {
        t->SetText(1, 20, "before, row 1");
        t->SetText(1, 150, "middle");
        t->SetText(1, 160, "9");
        t->SetText(3, 5, "another row");
    }
    for (const auto& [column, text] : c.writes)
        inPlace.SetText(c.row, column, text);

    std::vector<TextTable::LooseCell> cells;
    for (const auto& [column, text] : c.writes) {
        // Numbers go in as numbers, as a reader keeps them.
        const bool number = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
        if (number) {
            cells.push_back({column, loose.LooseNumber(std::stoll(text))});
        } else {
            char* room = loose.TextRoom(text.size());
            text.copy(room, text.size());
            cells.push_back({column, loose.KeepLoose(text.size())});
        }
    }
    EXPECT_TRUE(loose.SetLooseCells(c.row, cells.data(), cells.size()));
    EXPECT_EQ(loose, inPlace);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(loose.StoredCellCount(row), inPlace.StoredCellCount(row)) << "row " << row;
    EXPECT_FALSE(loose.SetLooseCells(4, cells.data(), cells.size())) << "a row outside the table";
}

INSTANTIATE_TEST_SUITE_P(
        TextTable, LooseCells,
        testing::Values(
                // A question row as a reader meets it: rising columns, numbers
                // of one digit and longer, an empty text.
                LooseWrites{"FreshRowInColumnOrder",
                            2,
                            {{7, "question"}, {10, "4"}, {25, "0"}, {27, "12345"}, {39, "one"}, {40, ""}, {67, "-3"}}},
                // After the row's own cells, and between them (a section row).
                LooseWrites{"AfterTheRowsCells", 1, {{161, "after"}, {170, "7"}, {299, "last column"}}},
                LooseWrites{"AmongTheRowsCells",
                            1,
                            {{7, "before"}, {20, "replaced"}, {150, ""}, {155, "between"}, {160, "10"}, {200, "x"}}},
                // Columns that do not rise, a column twice, and columns outside.
                LooseWrites{"OutOfOrder", 2, {{40, "b"}, {30, "a"}, {40, "b again"}, {35, ""}, {-1, "x"}, {300, "y"}}},
                LooseWrites{"ShortShuffled", 0, ShuffledWrites(40, 7)},
                LooseWrites{"LongShuffledAmongTheRowsCells", 1, ShuffledWrites(400, 11)},
                LooseWrites{"Nothing", 0, {}}),
        [](const testing::TestParamInfo<LooseWrites>& info) { return std::string(info.param.name); });

TEST(TextTable, EdgesOfCreateResizeAndClear)
{
    TextTable t(-3, -5);
    EXPECT_EQ(t.RowCount(), 0);
    EXPECT_EQ(t.ColumnCount(), 0);
    EXPECT_FALSE(t.SetText(0, 0, "x"));

    t.Resize(3, 4);
    EXPECT_TRUE(t.SetText(2, 3, "grown"));
    t.SetText(0, 0, "first");
    t.Resize(0, 4);  // every row gone
    EXPECT_EQ(t.RowCount(), 0);
    t.Resize(3, 4);
    EXPECT_EQ(t.Text(2, 3), "") << "rows cut do not come back";
    EXPECT_EQ(t.StoredCellCount(0), 0);
    t.SetText(1, 1, "again");
    t.Resize(3, 0);  // every column gone, rows kept
    EXPECT_EQ(t.StoredCellCount(1), 0);
    t.Resize(3, 2);
    EXPECT_EQ(t.Text(1, 1), "");
    EXPECT_TRUE(t.SetText(1, 1, "after"));
    EXPECT_EQ(t.Text(1, 1), "after");
    t.Resize(-1, 2);
    EXPECT_EQ(t.RowCount(), 0);

    t.Create(2, 2);
    t.SetText(0, 0, "created");
    TextTable moved = std::move(t);
    EXPECT_EQ(moved.Text(0, 0), "created");
    t.Create(1, 1);  // a table moved from is usable again
    EXPECT_EQ(t.Text(0, 0), "");
    EXPECT_TRUE(t.SetText(0, 0, "reused"));
    EXPECT_EQ(t.Text(0, 0), "reused");

    moved.Clear();
    EXPECT_EQ(moved.RowCount(), 0);
    EXPECT_EQ(moved.Text(0, 0), "");
    EXPECT_EQ(moved, TextTable());
    EXPECT_EQ(moved.HeldBytes(), 0u) << "a cleared table holds nothing";
}

TEST(FieldIndex, ColumnsOfTheRecords)
{
    EXPECT_EQ(FieldIndex(0, 17), 17);
    EXPECT_EQ(FieldIndex(32, QuestionRow::choiceState), 1036);
    EXPECT_EQ(MultipleChoiceColumns, 1052);
    EXPECT_EQ(FieldIndex(250, ItemRow::givenAnswer), 8027);
    EXPECT_EQ(SectionColumns, 8028);
    EXPECT_EQ(ColumnsForItems(3), FieldIndex(3, 27) + 1);
    // timesStudied and editedDay lie in the reverse of their file order.
    EXPECT_EQ(StudyHeader::editedDay, 4);
    EXPECT_EQ(StudyHeader::timesStudied, 5);
}

TEST(StudyTypeNames, CodesAndNamesMatchBothWays)
{
    const char* names[] = {"Multiple Choice",
                           "Equals",
                           "True/False",
                           "Question - Answer",
                           "Cards",
                           "Matching",
                           "Fill in the blank",
                           "List - Order",
                           "List - Words",
                           "Know definition",
                           "Know term",
                           "All types",
                           "Test"};
    for (int code = 0; code < StudyTypeCount; ++code) {
        EXPECT_STREQ(StudyTypeName(code), names[code]);
        ASSERT_TRUE(StudyTypeFromName(names[code]).has_value());
        EXPECT_EQ(static_cast<int>(*StudyTypeFromName(names[code])), code);
    }
    EXPECT_STREQ(StudyTypeName(13), "");
    EXPECT_FALSE(StudyTypeFromCode(13).has_value());
    EXPECT_FALSE(StudyTypeFromName("test").has_value());  // exact, case-sensitive
    EXPECT_FALSE(StudyTypeFromName("").has_value());
}

class QuestionTypeNames : public testing::Test {
protected:
    void TearDown() override { ui::gLanguage = 0; }
};

TEST_F(QuestionTypeNames, NoneFollowsTheCurrentLanguage)
{
    EXPECT_EQ(QuestionTypeName(QuestionType::Essay), "Essay");
    EXPECT_EQ(QuestionTypeName(8), "Term/Definition - Know definition");
    EXPECT_EQ(QuestionTypeName(12), "");

    ui::gLanguage = 0;
    EXPECT_EQ(QuestionTypeName(QuestionType::None), "None");
    EXPECT_EQ(QuestionTypeFromName("None"), QuestionType::None);
    EXPECT_EQ(QuestionTypeFromName("Ingen"), std::nullopt);

    ui::gLanguage = 1;
    EXPECT_EQ(QuestionTypeName(QuestionType::None), "Ingen");
    EXPECT_EQ(QuestionTypeFromName("Ingen"), QuestionType::None);
    EXPECT_EQ(QuestionTypeFromName("None"), std::nullopt);
    EXPECT_EQ(QuestionTypeFromName("List - Know words"), QuestionType::ListKnowWords);
    EXPECT_EQ(QuestionTypeFromName(""), std::nullopt);
}

TEST(CheckStateAndMasks, FlagOfValueTwoMarksCorrect)
{
    EXPECT_TRUE(IsChecked(static_cast<int>(CheckState::Checked)));
    EXPECT_FALSE(IsChecked(static_cast<int>(CheckState::Unchecked)));
    EXPECT_TRUE(IsChecked(3));
    EXPECT_FALSE(IsChecked(1));
    EXPECT_EQ(ChosenMaskBit(1), 1u);
    EXPECT_EQ(ChosenMaskBit(32), 0x80000000u);
}

}  // namespace
