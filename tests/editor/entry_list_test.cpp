// The entry-list rules without a window: which rows a delete removes and what
// a move exchanges.
#include "editor/entry_list.h"
#include "ui/controls.h"

#include <gtest/gtest.h>

namespace {

using editor::EntryRow;
using editor::MoveScope;
using editor::PictureState;

// Each row gets two texts, for example "a" and "a'", along with an empty picture and the given
// state.
std::vector<EntryRow> Rows(std::initializer_list<std::pair<const char*, int>> rows)
{
    std::vector<EntryRow> result;
    for (const auto& [text, state] : rows)
        result.push_back({{text, std::string(text) + "'"}, {}, state});
    return result;
}

std::vector<std::string> Firsts(const std::vector<EntryRow>& rows)
{
    std::vector<std::string> texts;
    for (const EntryRow& r : rows)
        texts.push_back(r.texts.front());
    return texts;
}

TEST(EntryListTest, DeleteRemovesTheSelectedRowsWhateverTheirCheck)
{
    // Selected (1), checked (2), checked and selected (3): only the selection counts.
    std::vector<EntryRow> rows = Rows({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 0}});
    // Two rows go, a (1) and c (3), which are the ones with the selection. The return value is the
    // number of rows deleted.
    EXPECT_EQ(editor::DeleteSelectedRows(rows), 2);
    EXPECT_EQ(Firsts(rows), (std::vector<std::string>{"b", "d"}));
    // The checked row b is left in place by a second delete, and nothing is counted.
    EXPECT_EQ(editor::DeleteSelectedRows(rows), 0);
    EXPECT_EQ(rows.size(), 2u);
}

struct MoveCase {
    const char* name;
    int rows;
    int index;
    int step;
    // The row MoveRow reports as selected after the move, or -1 when no row was selected.
    int selectedAfter;
    std::vector<std::string> order;
};

class MoveTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTest, MovesOrLeavesTheListAsItWas)
{
    const MoveCase& c = GetParam();
    std::vector<EntryRow> rows = Rows({{"a", 0}, {"b", 0}, {"c", 0}});
    // The three sample rows are cut down to the case's count, so OneRowOnly keeps just "a".
    rows.resize(static_cast<std::size_t>(c.rows));
    // For UpFromTheMiddle, index 1 with step -1 swaps b and a and returns 0. Moves past either
    // end, or with no row selected, leave the order alone and return the index unchanged.
    EXPECT_EQ(editor::MoveRow(rows, c.index, c.step), c.selectedAfter);
    EXPECT_EQ(Firsts(rows), c.order);
}

INSTANTIATE_TEST_SUITE_P(Cases, MoveTest,
                         testing::Values(MoveCase{"UpOnTheFirstRow", 3, 0, -1, 0, {"a", "b", "c"}},
                                         MoveCase{"DownOnTheLastRow", 3, 2, 1, 2, {"a", "b", "c"}},
                                         MoveCase{"UpFromTheMiddle", 3, 1, -1, 0, {"b", "a", "c"}},
                                         MoveCase{"DownFromTheFirst", 3, 0, 1, 1, {"b", "a", "c"}},
                                         MoveCase{"OneRowOnly", 1, 0, 1, 0, {"a"}},
                                         MoveCase{"NoRowSelected", 3, -1, 1, -1, {"a", "b", "c"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EntryListTest, AWholeRowMoveTakesTextsPictureAndCheckButLeavesTheSelectionWithTheMovedRow)
{
    std::vector<EntryRow> rows = {{{"x"}, PictureState::Held(7), ui::ItemSelected | ui::ItemChecked},
                                  {{"y"}, PictureState::File("/p/y.png"), 0}};
    // Row x moves down as a whole, taking its picture and its tick with it. The reported index 1
    // is where x now sits.
    EXPECT_EQ(editor::MoveRow(rows, 0, 1), 1);
    EXPECT_EQ(rows[0].texts.front(), "y");
    EXPECT_EQ(rows[0].picture, PictureState::File("/p/y.png"));
    EXPECT_EQ(rows[1].picture, PictureState::Held(7));
    EXPECT_EQ(rows[1].state & ui::ItemChecked, ui::ItemChecked);
    EXPECT_EQ(rows[0].state & ui::ItemChecked, 0);
}

TEST(EntryListTest, ATextsOnlyMoveKeepsTheLabelsInPlace)
{
    std::vector<EntryRow> rows = {{{"A.", "Paris"}, {}, 0}, {{"B.", "Rome"}, {}, 0}};
    // With 1 as the last argument, only the second text changes places, so the "A." and "B."
    // labels stay on their rows.
    EXPECT_EQ(editor::MoveRow(rows, 1, -1, MoveScope::TextsOnly, 1), 0);
    EXPECT_EQ(rows[0].texts, (std::vector<std::string>{"A.", "Rome"}));
    EXPECT_EQ(rows[1].texts, (std::vector<std::string>{"B.", "Paris"}));
}

}  // namespace
