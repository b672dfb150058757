// Filling the study list from "Data", and sorting it by its columns.
#include "main_window_fixture.h"

#include "app/study_list.h"
#include "app/study_search.h"
#include "common/fifo_guard.h"

#include <unistd.h>

#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

using app::StudyList;

class StudyListFill : public MainWindowTest {};

// The rows of `list`, each its cells followed by "|".
std::vector<std::string> RowsOf(int list)
{
    std::vector<std::string> rows;
    for (int r = 0; r < ui::CountItems(list); ++r) {
        std::string row;
        for (int c = 0; c < app::StudyListColumns; ++c)
            row += ui::GetItemText(list, r, c) + "|";
        rows.push_back(row);
    }
    return rows;
}

// Every file whose first byte is a study's is listed, a damaged one with the
// cells its file does not hold left empty; nothing else is.
TEST_F(StudyListFill, ListsEveryStudyFileAndLeavesOutEverythingElse)
{
    WriteStudy({.name = "Algebra",
                .type = StudyType::MultipleChoice,
                .questionCount = 12,
                .timesStudied = 3,
                .editedDay = 15000,
                .password = true});
    WriteStudy({.name = "Exam", .type = StudyType::Test, .questionCount = 7, .editedDay = 15400, .totalPoints = 42});
    WriteStudy({.name = "Words", .type = StudyType::Cards, .questionCount = 30});
    // An editor draft: its own extension, and a draft's marker under the study extension.
    WriteFile("Data/Draft.mzq", StudyBytes({.name = "Draft", .marker = 5}));
    WriteStudy({.name = "DraftNamedAsStudy", .marker = 5});
    // Not a study at all.
    WriteFile("Data/notes.txt", {'h', 'e', 'l', 'l', 'o'});
    WriteFile("Data/Empty.qzm", {});
    // Damaged: a head cut short, an unknown type, a "Test" without its points,
    // a file of its first byte alone.
    std::vector<std::uint8_t> cut = StudyBytes({.name = "Cut", .password = true});
    cut.resize(12);
    WriteFile("Data/Cut.qzm", cut);
    WriteFile("Data/Byte.qzm", {0xD7});
    std::vector<std::uint8_t> unknownType = StudyBytes({.name = "Odd"});
    unknownType[1] = 40;
    WriteFile("Data/Odd.qzm", unknownType);
    std::vector<std::uint8_t> test = StudyBytes({.name = "HalfTest", .type = StudyType::Test});
    test.resize(test.size() - 8 - 3);
    WriteFile("Data/HalfTest.qzm", test);
    // A name whose line feed would split the row's cells.
    WriteFile("Data/Line\nFeed.qzm", StudyBytes({.name = "Line\nFeed"}));
    // A folder named like a study.
    ASSERT_TRUE(ui::CreateDirectory(root_ + "Data/Folder.qzm"));
    // A named pipe and a device named like studies: never opened.
    FifoGuard pipe(root_ + "Data/Pipe.qzm");
    ASSERT_TRUE(pipe.made());
    ASSERT_EQ(symlink("/dev/urandom", (root_ + "Data/Random.qzm").c_str()), 0);

    BuildWindow();
    app::RefreshStudyList();
    EXPECT_FALSE(pipe.readerSeen());

    const std::vector<std::vector<std::string>> expected = {
            {"Algebra", "Multiple Choice", "12", "Yes", "3", "0", "26/01/2011"},
            {"Byte", "", "", "", "", "", ""},
            // Cut in its day: no password flag and no date.
            {"Cut", "Multiple Choice", "1", "", "0", "0", ""},
            {"Exam", "Test", "7", "None", "0", "42", "01/03/2012"},
            {"HalfTest", "Test", "1", "None", "0", "", "26/01/2011"},
            {"Odd", "", "", "", "", "", ""},
            {"Words", "Cards", "30", "None", "0", "0", "26/01/2011"},
    };
    ASSERT_EQ(ui::CountItems(StudyList), static_cast<int>(expected.size()));
    for (int row = 0; row < ui::CountItems(StudyList); ++row)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(ui::GetItemText(StudyList, row, c), expected[static_cast<size_t>(row)][static_cast<size_t>(c)])
                    << row << ", " << c;
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 7");
    EXPECT_TRUE(ui::ControlVisible(StudyList));
    EXPECT_EQ(ui::GetState(StudyList), -1);

    // A sort moves the empty cells as they are, not as numbers.
    app::SortStudyListAscending(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Byte", "Odd", "Cut", "HalfTest", "Exam", "Algebra", "Words"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"", "", "1", "1", "7", "12", "30"}));
}

// The cells of a row from the first bytes of a file: a study whose type is
// unknown, or not in the file at all, shows its name and nothing read from
// the bytes after it, which mean nothing without a type.
TEST_F(StudyListFill, NothingAfterAnUnknownTypeIsShown)
{
    const auto head = [](std::uint8_t type, std::vector<std::uint8_t> rest) {
        rest.insert(rest.begin(), {215, type});
        return rest;
    };
    // The bytes after the type as a "Multiple Choice" of 12 questions, 3
    // runs and a password would give them.
    const std::vector<std::uint8_t> sound =
            StudyBytes({.name = "Odd", .questionCount = 12, .timesStudied = 3, .password = true});
    const std::vector<std::uint8_t> fields(sound.begin() + 2, sound.end());
    // Bytes of another program: 3,781,765,867 questions, a date in the year 6230738.
    const std::vector<std::uint8_t> noise = {0xEC, 0x2A, 0x69, 0x61, 0x1A, 0x13, 0x3A, 0xBE,
                                             0x01, 0xE9, 0x99, 0x07, 0x00, 0x64, 0x61, 0x73};
    const std::vector<std::string> empty = {"Odd", "", "", "", "", "", ""};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
            {"the first unknown type", head(13, fields), empty},
            {"an unknown type", head(40, fields), empty},
            {"the last byte", head(255, noise), empty},
            {"the type alone", head(99, {}), empty},
            {"no type byte", {215}, empty},
            {"a known type", head(0, fields), {"Odd", "Multiple Choice", "12", "Yes", "3", "0", "26/01/2011"}},
            {"a known type cut after it", head(2, {}), {"Odd", "True/False", "", "", "", "0", ""}},
    };
    for (const Case& c : cases) {
        const auto cells = app::StudyListCellsFromBytes(c.bytes, "Odd");
        ASSERT_TRUE(cells.has_value()) << c.name;
        EXPECT_EQ(std::vector<std::string>(cells->begin(), cells->end()), c.cells) << c.name;
    }
}

// The refresh reads each study's head and nothing more of it: a first part
// for nearly every study, and a long head only as far as it goes, whatever
// the file's size.
TEST_F(StudyListFill, ReadsEachStudyOnlyAsFarAsItsHead)
{
    std::vector<std::uint8_t> large = StudyBytes({.name = "Large", .questionCount = 4});
    large.resize(200 * 1024);  // a body far longer than the head
    WriteFile("Data/Large.qzm", large);
    // A head of long texts, longer than the first part.
    FileHeader h;
    h.fileMarker = 215;
    h.studyType = static_cast<std::uint8_t>(StudyType::Cards);
    h.questionCount = 6;
    h.editedDay = 15000;
    h.hasDescription = true;
    h.description = std::string(20000, 'd');
    ByteWriter out;
    WriteFileHeader(out, h);
    const std::size_t longHead = out.Size();
    for (int i = 0; i < 100000; ++i)
        out.Byte(0);
    WriteFile("Data/Described.qzm", out.Take());
    // Files of 2 GB, without room on disk: one that starts as a study and is
    // none, and one of another kind.
    for (const auto& [name, first] : {std::pair<std::string, std::uint8_t>{"Zeros.qzm", 0xD4}, {"Other.qzm", 'P'}}) {
        std::vector<std::uint8_t> start{first};
        WriteFile("Data/" + name, start);
        std::filesystem::resize_file(root_ + "Data/" + name, 2'000'000'000);
    }

    BuildWindow();
    const std::uint64_t before = ui::FileBytesRead();
    app::RefreshStudyList();
    const std::uint64_t read = ui::FileBytesRead() - before;

    EXPECT_EQ(Names(), (std::vector<std::string>{"Described", "Large", "Zeros"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"6", "4", "2147483647"}));
    // Four first parts of 4 KiB, and the long head read on in parts that
    // at most double it.
    EXPECT_LE(read, 4 * 4096 + 2 * longHead);
}

// A large library is read in parts side by side: every study still gets its
// row, read as from its own file alone, in the folder's order, in any number
// of parts; files that are no studies, heads longer than a file's start and
// files shorter than their head leave nothing out of the others.
TEST_F(StudyListFill, ALargeLibraryIsListedWholeInTheFoldersOrder)
{
    std::vector<std::string> names;
    for (int i = 0; i < 1100; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "S%04d", i);
        names.emplace_back(name);
        if (i % 97 == 5) {
            WriteFile("Data/" + names.back() + ".qzm", {'P', 'K'});
            continue;
        }
        std::vector<std::uint8_t> bytes = StudyBytes({.name = names.back(),
                                                      .type = static_cast<StudyType>(i % 13),
                                                      .questionCount = i,
                                                      .timesStudied = i % 7,
                                                      .editedDay = 14000 + i,
                                                      .password = i % 3 == 0});
        if (i % 89 == 3) {
            // A "Test" whose description runs beyond the start read of each
            // file: its total points come after the description.
            FileHeader h;
            h.fileMarker = 215;
            h.studyType = static_cast<std::uint8_t>(StudyType::Test);
            h.questionCount = i;
            h.editedDay = 15000 + i;
            h.hasDescription = true;
            h.description = std::string(5000 + static_cast<std::size_t>(i), 'd');
            ByteWriter out;
            WriteFileHeader(out, h);
            WriteOptionsBlock(out, OptionsVariantOf(StudyType::Test), OptionsBlock{});
            out.Byte(1);
            out.CodedNumber(i);
            bytes = out.Take();
            bytes.resize(bytes.size() + 50);
        }
        if (i % 83 == 2) bytes.resize(std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(i % 30)));
        WriteFile("Data/" + names.back() + ".qzm", bytes);
    }
    std::vector<std::string> expected;
    for (const std::string& name : names) {
        if (const auto cells = app::ReadStudyListCells(root_ + "Data/" + name + ".qzm", name)) {
            std::string row;
            for (const std::string& cell : *cells)
                row += cell + "|";
            expected.push_back(row);
        }
    }
    ASSERT_EQ(expected.size(), 1100u - 12u);

    const auto joined = [](const std::optional<std::vector<std::string>>& rows) {
        std::vector<std::string> cells;
        for (std::string row : rows.value_or(std::vector<std::string>{})) {
            std::replace(row.begin(), row.end(), '\n', '|');
            cells.push_back(row + "|");
        }
        return cells;
    };
    for (std::size_t parts = 1; parts <= 4; ++parts)
        EXPECT_EQ(joined(app::ReadStudyListRows(root_ + "Data/", parts)), expected) << parts;

    BuildWindow();
    app::RefreshStudyList();
    EXPECT_EQ(RowsOf(StudyList), expected);
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 1088");
}

// Threads cost more CPU than they save time on a library of fewer than 2,000
// studies; from there each part holds at least 1,000 files, and four at most
// are read side by side.
TEST(StudyListParts, OneThreadBelowTwoThousandStudiesAndAtMostFour)
{
    const std::pair<std::size_t, std::size_t> cases[] = {{0, 1},    {1, 1},    {1999, 1}, {2000, 2},
                                                         {2999, 2}, {3000, 3}, {4000, 4}, {1'000'000, 4}};
    for (const auto& [files, parts] : cases)
        EXPECT_EQ(app::StudyListReadParts(files), parts) << files;
}

TEST_F(StudyListFill, EmptyFolderGivesTotalZeroAndMissingFolderKeepsTheRows)
{
    BuildWindow();
    app::RefreshStudyList();
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 0");

    WriteStudy({.name = "Kept"});
    app::RefreshStudyList();
    ASSERT_EQ(Names(), std::vector<std::string>{"Kept"});
    ui::DeleteDirectory(root_ + "Data", true);
    app::RefreshStudyList();
    EXPECT_EQ(Names(), std::vector<std::string>{"Kept"});
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 1");
}

TEST_F(StudyListFill, DanishTextsForPasswordAndTotal)
{
    ui::gLanguage = 1;
    WriteStudy({.name = "A", .password = true});
    WriteStudy({.name = "B"});
    BuildWindow();
    app::RefreshStudyList();
    EXPECT_EQ(Column(3), (std::vector<std::string>{"Ja", "Ingen"}));
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Ialt: 2");
}

TEST_F(StudyListFill, RefreshAfterASortGivesFolderOrderAndNoSelection)
{
    for (const char* name : {"a", "b", "c"})
        WriteStudy({.name = name});
    BuildWindow();
    app::RefreshStudyList();
    app::SortStudyListDescending(0);
    ASSERT_EQ(Names(), (std::vector<std::string>{"c", "b", "a"}));
    ui::SetItemState(StudyList, 0, ui::ItemSelected);
    app::RefreshStudyList();
    EXPECT_EQ(Names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(SelectedNames().empty());
}

TEST_F(StudyListFill, AnotherWindowsListIsFilledAndFilteredLeavingTheMainListAndTotalAlone)
{
    for (const char* name : {"Algebra", "Words", "Physics"})
        WriteStudy({.name = name});
    BuildWindow();
    app::RefreshStudyList();
    ASSERT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 3");

    // A window of its own with a list laid out like the study list.
    constexpr int OtherWindow = 50;
    constexpr int OtherList = 520;
    ui::OpenWindow(OtherWindow, 0, 0, 400, 200, "other", ui::WindowTitleBar);
    ui::MakeList(OtherWindow, OtherList, 0, 0, 400, 200, "Name", 100, ui::ListMultiSelect);
    for (int c = 1; c < app::StudyListColumns; ++c)
        ui::AddColumn(OtherList, c, "column", 40);

    WriteStudy({.name = "Added"});  // the main list does not show it until it is refreshed
    app::RefreshStudyList(OtherList);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Algebra", "Physics", "Words"}));
    ASSERT_EQ(ui::CountItems(OtherList), 4);
    EXPECT_EQ(ui::GetItemText(OtherList, 0, 0), "Added");
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 3") << "the total counts the main list only";

    app::FilterStudyList("Ph alg", OtherList);
    ASSERT_EQ(ui::CountItems(OtherList), 2);
    EXPECT_EQ(ui::GetItemText(OtherList, 0, 0), "Algebra");
    EXPECT_EQ(ui::GetItemText(OtherList, 1, 0), "Physics");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Algebra", "Physics", "Words"}));
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 3");
    EXPECT_TRUE(ui::ControlVisible(OtherList));

    // The other list holds the same rows the main list gets.
    app::RefreshStudyList(OtherList);
    app::RefreshStudyList();
    EXPECT_EQ(RowsOf(OtherList), RowsOf(StudyList));
    EXPECT_EQ(ui::GetText(app::StudyTotalLabel), "Total: 4");
}

class StudyListSorting : public MainWindowTest {
protected:
    static QTreeWidget* TheList()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == "w0-c2") return qobject_cast<QTreeWidget*>(w);
        return nullptr;
    }

    void SetUp() override
    {
        MainWindowTest::SetUp();
        WriteStudy(
                {.name = "beta", .type = StudyType::Cards, .questionCount = 9, .timesStudied = 1, .editedDay = 15005});
        WriteStudy({.name = "Alpha",
                    .type = StudyType::Equals,
                    .questionCount = 100,
                    .timesStudied = 0,
                    .editedDay = 14000});
        WriteStudy({.name = "gamma",
                    .type = StudyType::Test,
                    .questionCount = 20,
                    .timesStudied = 5,
                    .editedDay = 16000,
                    .totalPoints = 7});
        WriteStudy({.name = "_first",
                    .type = StudyType::Matching,
                    .questionCount = 3,
                    .timesStudied = 2,
                    .editedDay = 15000});
        BuildWindow();
        app::RefreshStudyList();
    }
};

TEST_F(StudyListSorting, ByTextNumberAndDateColumnsBothWays)
{
    struct Case {
        int column;
        bool descending;
        std::vector<std::string> names;
    } cases[] = {
            {0, false, {"_first", "Alpha", "beta", "gamma"}}, {0, true, {"gamma", "beta", "Alpha", "_first"}},
            {1, false, {"beta", "Alpha", "_first", "gamma"}},  // Cards, Equals, Matching, Test
            {2, false, {"_first", "beta", "gamma", "Alpha"}},  // 3, 9, 20, 100: as numbers, not texts
            {2, true, {"Alpha", "gamma", "beta", "_first"}},  {4, true, {"gamma", "_first", "beta", "Alpha"}},
            {5, true, {"gamma", "Alpha", "_first", "beta"}},   // 7, then the zeros in folder order
            {6, false, {"Alpha", "_first", "beta", "gamma"}},  // 2008, 2011-01-26, 2011-01-31, 2013
            {6, true, {"gamma", "beta", "_first", "Alpha"}},
    };
    for (const Case& c : cases) {
        app::RefreshStudyList();
        c.descending ? app::SortStudyListDescending(c.column) : app::SortStudyListAscending(c.column);
        EXPECT_EQ(Names(), c.names) << "column " << c.column << (c.descending ? " descending" : " ascending");
        EXPECT_EQ(ui::CountItems(StudyList), 4);
    }
}

TEST_F(StudyListSorting, RowsKeepAllTheirCells)
{
    app::SortStudyListAscending(2);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Matching", "Cards", "Test", "Equals"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"3", "9", "20", "100"}));
    EXPECT_EQ(Column(5), (std::vector<std::string>{"0", "0", "7", "0"}));
    EXPECT_EQ(Column(6), (std::vector<std::string>{"26/01/2011", "31/01/2011", "22/10/2013", "01/05/2008"}));
}

TEST_F(StudyListSorting, SelectionFollowsTheStudies)
{
    ASSERT_EQ(Names(), (std::vector<std::string>{"Alpha", "_first", "beta", "gamma"}));  // folder order
    ui::SetItemState(StudyList, 0, ui::ItemSelected);
    ui::SetItemState(StudyList, 1, ui::ItemSelected);
    app::SortStudyListDescending(0);
    ASSERT_EQ(Names(), (std::vector<std::string>{"gamma", "beta", "Alpha", "_first"}));
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"Alpha", "_first"}));
    EXPECT_EQ(ui::GetText(StudyList), "Alpha");  // the current row is the first selected one
}

// The keyboard's row and the view follow the selection: a study chosen at the
// top of a long list and sorted to its end is where the arrow keys go on from,
// and the list shows it.
TEST_F(StudyListSorting, TheKeyboardRowAndTheViewFollowTheFirstSelectedStudy)
{
    for (int i = 0; i < 40; ++i) {
        char name[8];
        std::snprintf(name, sizeof name, "m%02d", i);
        WriteStudy({.name = name, .questionCount = 50 + i});
    }
    app::RefreshStudyList();
    auto* list = TheList();
    ASSERT_NE(list, nullptr);
    const int rows = ui::CountItems(StudyList);
    const std::vector<std::string> names = Names();
    const int first = static_cast<int>(std::find(names.begin(), names.end(), "_first") - names.begin());
    ASSERT_LT(first, rows);
    // The user clicks "_first" (questions 3) in a list scrolled to its top.
    ui::SetState(StudyList, first);
    list->scrollToTop();

    app::SortStudyListDescending(2);  // the fewest questions last
    ASSERT_EQ(Names().back(), "_first");
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{"_first"}));
    QTreeWidgetItem* moved = list->topLevelItem(rows - 1);
    EXPECT_EQ(list->currentItem(), moved);
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(moved))) << "the selected study is out of view";

    // Up goes on from it: the row above becomes the one selected.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(SelectedNames(), (std::vector<std::string>{Names()[static_cast<size_t>(rows - 2)]}));
}

TEST_F(StudyListSorting, AColumnOutsideTheListSortsNothing)
{
    const std::vector<std::string> before = Names();
    app::SortStudyListAscending(7);
    app::SortStudyListDescending(-1);
    EXPECT_EQ(Names(), before);
}

TEST_F(StudyListSorting, HeaderClicksAlternateFromDescendingWhicheverColumn)
{
    const auto click = [](int column) { Post(ui::ListHeaderEvent, StudyList, column); };
    click(2);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"100", "20", "9", "3"}));
    click(2);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"3", "9", "20", "100"}));
    click(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"gamma", "beta", "Alpha", "_first"}));
    // The direction survives a refresh.
    app::RefreshStudyList();
    click(0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"_first", "Alpha", "beta", "gamma"}));
}

TEST_F(StudyListSorting, HeaderClickDoesNothingWhileAnotherWindowIsInFront)
{
    const std::vector<std::string> before = Names();
    ui::SetActiveWindowForTest(33);
    Post(ui::ListHeaderEvent, StudyList, 0);
    EXPECT_EQ(Names(), before);
    EXPECT_EQ(app::gSortDescending, 0);
}

}  // namespace
