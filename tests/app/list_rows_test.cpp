// Reading the rows of a study list given by its control, and moving a row of
// an entry list with its data.
#include "app/list_rows.h"
#include "app/main_window.h"
#include "ui/controls.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Window number for the window that holds the list under test.
constexpr int W = 50;
constexpr int List = 520;  // a list of another window, laid out like the study list

class ListRowsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::ResetForTest();
        ui::OpenWindow(W, 0, 0, 300, 200, "rows", ui::WindowTitleBar);
        // Multi-select and check boxes are both on, so selection and the check mark can be tested
        // separately.
        ui::MakeList(W, List, 0, 0, 300, 200, "Name", 100, ui::ListMultiSelect | ui::ListCheckBoxes);
        ui::AddColumn(List, 1, "Type", 100);
        ui::AddColumn(List, 2, "No.", 50);
        // Each string gives a row's three cells separated by newlines: name, type, then the number
        // label.
        const char* rows[] = {"Algebra\nCards\n1.", "Words\nList - Words\n2.", "Physics\nTest\n3."};
        for (int r = 0; r < 3; ++r) {
            ui::AddItem(List, -1, rows[r]);
            // Data 10, 11 and 12 tags the rows so Data() can show that moving a row carries its
            // data along.
            ui::SetItemData(List, r, 10 + r);
        }
    }
    void TearDown() override { ui::ResetForTest(); }

    static std::vector<std::string> Column(int column)
    {
        std::vector<std::string> cells;
        for (int r = 0; r < ui::CountItems(List); ++r)
            cells.push_back(ui::GetItemText(List, r, column));
        return cells;
    }
    static std::vector<int> Data()
    {
        std::vector<int> data;
        for (int r = 0; r < ui::CountItems(List); ++r)
            data.push_back(ui::GetItemData(List, r));
        return data;
    }
};

TEST_F(ListRowsTest, RowsAndSelectedNamesOfTheGivenList)
{
    EXPECT_TRUE(app::SelectedStudyNames(List).empty());
    ui::SetItemState(List, 2, ui::ItemSelected);
    // Row 2 is selected before row 0, yet the results come in row order. The third StudyRow field
    // is true for Algebra and Physics, the two selected rows. Physics is not checked, so that
    // field follows the selection, not the check mark.
    ui::SetItemState(List, 0, ui::ItemSelected | ui::ItemChecked);
    EXPECT_EQ(app::SelectedStudyNames(List), (std::vector<std::string>{"Algebra", "Physics"}));
    EXPECT_EQ(app::SelectedRows(List), (std::vector<int>{0, 2}));
    EXPECT_EQ(app::StudyListRows(List),
              (std::vector<app::StudyRow>{
                      {"Algebra", "Cards", true}, {"Words", "List - Words", false}, {"Physics", "Test", true}}));
    EXPECT_TRUE(app::SelectedStudyNames().empty());  // the main window's list does not exist here
}

TEST_F(ListRowsTest, MovingARowTakesItsCellsDataAndCheckMarkAlong)
{
    // Row 1 is only checked. Moving it up returns its new index 0. It arrives selected and still
    // checked, and Algebra, now at row 1, is left with no state.
    ui::SetItemState(List, 1, ui::ItemChecked);
    EXPECT_EQ(app::MoveListRow(List, 1, -1), 0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Words", "Algebra", "Physics"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"2.", "1.", "3."}));
    EXPECT_EQ(Data(), (std::vector<int>{11, 10, 12}));
    EXPECT_EQ(ui::GetItemState(List, 0), ui::ItemSelected | ui::ItemChecked);
    EXPECT_EQ(ui::GetItemState(List, 1), 0);

    // At the top nothing moves and the row stays selected alone.
    ui::SetItemState(List, 2, ui::ItemSelected);
    // Rows 0 and 2 are selected. Row 0 cannot move up, so the result is 0 and the other selection
    // is dropped.
    EXPECT_EQ(app::MoveListRow(List, 0, -1), 0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Words", "Algebra", "Physics"}));
    EXPECT_EQ(app::SelectedRows(List), std::vector<int>{0});

    // The last row cannot move down and returns its own index 2. Row 3 does not exist, so the
    // result is -1.
    EXPECT_EQ(app::MoveListRow(List, 2, 1), 2);
    EXPECT_EQ(app::MoveListRow(List, 3, 1), -1);
}

TEST_F(ListRowsTest, ANumberedListMovesOnlyItsTextColumn)
{
    // With the fourth argument 0, the names and the data swap but the "No." labels keep their
    // places.
    EXPECT_EQ(app::MoveListRow(List, 0, 1, 0), 1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"Words", "Algebra", "Physics"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"1.", "2.", "3."}));  // the labels stay
    EXPECT_EQ(Data(), (std::vector<int>{11, 10, 12}));
}

}  // namespace
