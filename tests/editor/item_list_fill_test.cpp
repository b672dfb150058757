// An editor's list filled from a study in one batch holds what adding its
// rows one at a time gave: every cell, the integer of each row and its
// selection and check.
#include "editor_fixture.h"

#include "editor/item_panel.h"
#include "ui/controls.h"

namespace {

using editor::EntryRow;
using editor::PictureState;
using quiz::QuestionKind;

// One instantiation of the test. The name becomes the test's suffix through the name generator at
// the end, and the kind picks which editor opens. The rows are filled into the editor in one batch
// and also added one by one to a reference list.
struct FillCase {
    const char* name;
    QuestionKind kind;
    std::vector<EntryRow> rows;
};

class ItemListFill : public EditorTest, public testing::WithParamInterface<FillCase> {};

TEST_P(ItemListFill, HoldsWhatRowsAddedOneByOneHold)
{
    const FillCase& c = GetParam();
    OpenNewEditor(c.kind, "Filled");
    editor::ItemPanel& panel = editor::OpenEditor().panel;
    // The test stops here if the panel has no editor, because every later line dereferences
    // Editor().
    ASSERT_NE(panel.Editor(), nullptr);
    const int list = panel.Editor()->list;

    // The same rows put into a list of as many columns one call each.
    // Every editor's list is one of several selectable rows.
    const int columns = ui::CountColumns(list);
    const int byOne =
            ui::MakeList(panel.Editor()->window, ui::AnyNumber, 0, 0, 300, 200, "0", 50,
                         panel.Editor()->checkBoxes ? ui::ListCheckBoxes | ui::ListMultiSelect : ui::ListMultiSelect);
    // MakeList already makes column 0 (title "0", width 50), so the loop adds columns 1 to
    // columns-1 and the reference list ends with the same column count as the editor's list.
    for (int column = 1; column < columns; ++column)
        ui::AddColumn(byOne, column, std::to_string(column), 50);
    // The editor's list has one column per editor column, plus one for the check box when
    // checkBoxes is set. Any column beyond that count is taken as the picture column. For example,
    // two editor columns, no check boxes and three list columns give 3 > 2, so pictures is true.
    const bool pictures =
            columns > static_cast<int>(panel.Editor()->columns.size()) + (panel.Editor()->checkBoxes ? 1 : 0);
    for (const EntryRow& row : c.rows) {
        const int at = ui::AddItem(byOne, -1, editor::ListRowText(row, panel.Editor()->checkBoxes, pictures));
        // The row's integer is its slot only when the picture is held in a slot; any other picture
        // kind stores 0.
        ui::SetItemData(byOne, at, row.picture.kind == PictureState::Kind::Slot ? row.picture.slot : 0);
        ui::SetItemState(byOne, at, row.state);
    }

    // This stale row is added first, so the count assertion below holds only if Fill leaves no row
    // that was in the list before.
    ui::AddItem(list, -1, "a row from before");
    panel.Fill(c.rows);
    ASSERT_EQ(ui::CountItems(list), static_cast<int>(c.rows.size()));
    for (int row = 0; row < ui::CountItems(list); ++row) {
        SCOPED_TRACE(row);
        for (int column = 0; column <= columns; ++column)
            EXPECT_EQ(ui::GetItemText(list, row, column), ui::GetItemText(byOne, row, column)) << column;
        EXPECT_EQ(ui::GetItemData(list, row), ui::GetItemData(byOne, row));
        EXPECT_EQ(ui::GetItemState(list, row), ui::GetItemState(byOne, row));
    }
    // Beyond the list cells, the panel's own Rows() must equal the input vector as well.
    EXPECT_EQ(panel.Rows(), c.rows);
}

// The cases cover held pictures, no picture, a picture file and non-ASCII text. They also cover
// four distinct check states, a numbered list, and an empty fill, where only the stale row must
// go.
INSTANTIATE_TEST_SUITE_P(Kinds, ItemListFill,
                         testing::Values(FillCase{"PicturesPerRow",
                                                  QuestionKind::QuestionAnswer,
                                                  {{{"Capital of Norway?", "Oslo"}, PictureState::Held(7), 0},
                                                   {{"Æble på øen", ""}, PictureState::None(), 1},
                                                   {{"", "only an answer"}, PictureState::File("/pictures/map.png"), 0},
                                                   {{"last", "row"}, PictureState::Held(12), 1}}},
                                         FillCase{"CheckBoxes",
                                                  QuestionKind::TrueFalse,
                                                  {{{"The sky is blue"}, {}, 2},
                                                   {{"Snow is black"}, {}, 0},
                                                   {{"Water is wet"}, {}, 3},
                                                   {{"Fire is cold"}, {}, 1}}},
                                         FillCase{"NumberedList",
                                                  QuestionKind::ListOrder,
                                                  {{{"1.", "first"}, {}, 0}, {{"2.", "second"}, {}, 1}}},
                                         FillCase{"Empty", QuestionKind::QuestionAnswer, {}}),
                         [](const testing::TestParamInfo<FillCase>& info) { return std::string(info.param.name); });

}  // namespace
