/*
 * Tests the study list row helpers: building a row from seven text cells, the sort keys derived
 * from them (dates, numbers, text comparison), and StudyListSortOrder. StudyListSortOrder returns
 * a permutation of row indices for a column and a direction, not reordered rows. Row varies only
 * the name, question count and date cells and fixes the rest. NamesInOrder maps a returned index
 * order back to names, so expected orders read as lists of names.
 */
#include "text/study_list_sort.h"

#include <gtest/gtest.h>

namespace {

// Cells go in the order name, type, questions, a text cell, times studied, total points and date,
// so only columns 0, 2 and 6 differ between rows built here.
StudyListRow Row(const std::string& name, const std::string& questions, const std::string& date)
{
    return StudyListRowFromCells({name, "Cards", questions, "None", "0", "0", date});
}

std::vector<std::string> NamesInOrder(const std::vector<StudyListRow>& rows, const std::vector<int>& order)
{
    std::vector<std::string> names;
    // Each index in the order must be a valid row index; the cast matches the vector's size_t
    // index.
    for (int i : order)
        names.push_back(rows[static_cast<size_t>(i)].name);
    return names;
}

TEST(StudyListSortKeys, DateKeyIsYearMonthDayWeighted)
{
    // The date is read as day/month/year and weighted 365, 30 and 1: 2011*365 = 734015, plus 30
    // for January and 26 gives 734071.
    EXPECT_EQ(EditedDateKey("26/01/2011"), 2011 * 365 + 1 * 30 + 26);
    EXPECT_EQ(EditedDateKey("01/12/1999"), 1999 * 365 + 12 * 30 + 1);
    // Coarse on purpose: the 31st and the next month's 1st share a key.
    EXPECT_EQ(EditedDateKey("31/01/2011"), EditedDateKey("01/02/2011"));
    // An empty date gives key 0, so undated rows sort before every dated one in ascending order.
    EXPECT_EQ(EditedDateKey(""), 0);
}

TEST(StudyListSortKeys, NumberCellsReadAsTheProgramReadsNumbers)
{
    // Leading blanks and tabs are skipped, reading stops at the first non-digit, and a cell with
    // no digits reads as 0.
    const StudyListRow row = StudyListRowFromCells({"n", "Test", " 12abc", "Yes", "\t7", "x", "26/01/2011"});
    EXPECT_EQ(row.questionCount, 12);
    EXPECT_EQ(row.timesStudied, 7);
    EXPECT_EQ(row.totalPoints, 0);
    // Written back as numbers, the texts as they were.
    EXPECT_EQ(StudyListRowToCells(row), (StudyListRowCells{"n", "Test", "12", "Yes", "7", "0", "26/01/2011"}));
}

TEST(StudyListSortKeys, TextFoldsOnlyAsciiLetters)
{
    // Comparison is case-insensitive for ASCII letters, and a shorter text that is a prefix of a
    // longer one sorts first.
    EXPECT_EQ(CompareStudyListText("apple", "Apple"), 0);
    EXPECT_LT(CompareStudyListText("_x", "a"), 0);  // "_" is below "a"
    EXPECT_LT(CompareStudyListText("_x", "A"), 0);  // and below "A", which compares as "a"
    EXPECT_LT(CompareStudyListText("", "a"), 0);
    EXPECT_LT(CompareStudyListText("ab", "abc"), 0);
    EXPECT_LT(CompareStudyListText("z", "æ"), 0);  // Danish letters by their own codes
    EXPECT_NE(CompareStudyListText("æ", "Æ"), 0);  // and not folded
    // Æ is U+00C6 and æ is U+00E6, so in UTF-8 their second bytes 0x86 and 0xA6 put Æ first.
    EXPECT_LT(CompareStudyListText("Æ", "æ"), 0);
}

TEST(StudyListSortOrder, ColumnsAndDirections)
{
    // The names differ in case, the question counts 9, 100 and 20 would sort as "100" < "20" < "9"
    // if read as text, and the day-first dates would sort by day as text, so every ascending check
    // here shows a parsed key.
    const std::vector<StudyListRow> rows = {
            Row("beta", "9", "31/01/2011"),
            Row("Alpha", "100", "01/05/2008"),
            Row("gamma", "20", "22/10/2013"),
    };
    EXPECT_EQ(NamesInOrder(rows, StudyListSortOrder(rows, 0, false)),
              (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(NamesInOrder(rows, StudyListSortOrder(rows, 0, true)),
              (std::vector<std::string>{"gamma", "beta", "Alpha"}));
    // Ascending question count is 9, 20, 100.
    EXPECT_EQ(NamesInOrder(rows, StudyListSortOrder(rows, 2, false)),
              (std::vector<std::string>{"beta", "gamma", "Alpha"}));
    EXPECT_EQ(NamesInOrder(rows, StudyListSortOrder(rows, 2, true)),
              (std::vector<std::string>{"Alpha", "gamma", "beta"}));
    EXPECT_EQ(NamesInOrder(rows, StudyListSortOrder(rows, 6, false)),
              (std::vector<std::string>{"Alpha", "beta", "gamma"}));
    EXPECT_EQ(NamesInOrder(rows, StudyListSortOrder(rows, 6, true)),
              (std::vector<std::string>{"gamma", "beta", "Alpha"}));
    // Equal keys keep their order; outside 0..6 nothing moves.
    EXPECT_EQ(StudyListSortOrder(rows, 1, true), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(StudyListSortOrder(rows, 7, true), (std::vector<int>{0, 1, 2}));
    // An empty row list gives an empty order, whatever the column.
    EXPECT_TRUE(StudyListSortOrder({}, 0, false).empty());
}

TEST(StudyListSortOrder, NegativeNumbersSortAsSigned)
{
    // "-3" is read as a negative number, so ascending order is -3, 0, 5.
    const std::vector<StudyListRow> rows = {Row("a", "5", ""), Row("b", "-3", ""), Row("c", "0", "")};
    EXPECT_EQ(NamesInOrder(rows, StudyListSortOrder(rows, 2, false)), (std::vector<std::string>{"b", "c", "a"}));
}

}  // namespace
