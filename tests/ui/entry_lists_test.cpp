// Combos over one shared entry list: the entries are held once, each combo
// keeps its own choice.
#include "window_fixture.h"

#include "ui/entry_lists.h"

#include <QComboBox>
#include <QListView>
#include <QStringListModel>

namespace {

std::vector<std::string> Positions(int count)
{
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(count));
    for (int k = 1; k <= count; ++k)
        out.push_back(std::to_string(k) + ".");
    return out;
}

class EntryLists : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ui::OpenWindow(27, 0, 0, 500, 300, "Study - Demo", ui::WindowTitleBar | ui::WindowSizable);
        ui::MakeScrollArea(27, 312, 5, 98, 490, 197, 490, 1, 45);
    }
    static QComboBox* Combo(int control) { return static_cast<QComboBox*>(Widget(control)); }
};

TEST_F(EntryLists, AThousandCombosOverOneListShowTheirOwnEntries)
{
    constexpr int kEntries = 65500;
    constexpr int kCombos = 1000;
    ASSERT_TRUE(ui::MakeEntryList(1, Positions(kEntries)));
    EXPECT_EQ(ui::CountEntryListEntries(1), kEntries);

    ui::OpenContainer(312);
    for (int i = 1; i <= kCombos; ++i) {
        const int n = 397 + 2 * i;
        ASSERT_EQ(ui::MakeSharedCombo(27, n, 0, (i - 1) * 25, 50, 20, 1), n);
    }
    ui::CloseContainer();
    ui::SetAttribute(312, ui::Attribute::InnerHeight, kCombos * 25);

    // Nothing chosen at first, then each its own entry, spread over the whole list.
    for (int i = 1; i <= kCombos; ++i)
        EXPECT_EQ(ui::GetState(397 + 2 * i), -1) << i;
    for (int i = 1; i <= kCombos; ++i)
        ui::SetState(397 + 2 * i, (i * 131) % kEntries);
    ui::SetState(399, -1);
    ui::SetState(401, kEntries - 1);
    for (int i = 3; i <= kCombos; ++i) {
        const int n = 397 + 2 * i;
        const int chosen = (i * 131) % kEntries;
        ASSERT_EQ(ui::GetState(n), chosen) << i;
        ASSERT_EQ(ui::GetText(n), std::to_string(chosen + 1) + ".") << i;
        ASSERT_EQ(Combo(n)->currentText().toStdString(), std::to_string(chosen + 1) + ".") << i;
    }
    EXPECT_EQ(ui::GetState(399), -1);
    EXPECT_EQ(ui::GetText(399), "");
    EXPECT_EQ(ui::GetText(401), "65500.");
    EXPECT_EQ(ui::CountItems(401), kEntries);
    EXPECT_EQ(ui::GetItemText(401, 26), "27.");

    // One copy of the entries: every combo reads the same texts, each through
    // a model of its own, so that no object has every combo listening to it.
    const auto texts = [](int control) {
        return qobject_cast<QStringListModel*>(Combo(control)->model())->stringList().constData();
    };
    ASSERT_NE(qobject_cast<QStringListModel*>(Combo(399)->model()), nullptr);
    for (int i = 2; i <= kCombos; ++i) {
        ASSERT_EQ(texts(397 + 2 * i), texts(399)) << i;
        ASSERT_NE(Combo(397 + 2 * i)->model(), Combo(399)->model()) << i;
    }
    EXPECT_EQ(ui::ComboEntryList(399), 1);

    // The popup, made only when opened, shows the combo's entries.
    Combo(405)->showPopup();
    auto* rows = qobject_cast<QListView*>(Combo(405)->view());
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->model(), Combo(405)->model());
    EXPECT_EQ(rows->model()->rowCount(), kEntries);
    EXPECT_TRUE(rows->uniformItemSizes());
    Combo(405)->hidePopup();

    // Choosing by text picks that entry in one combo only.
    ui::SetText(403, "7.");
    EXPECT_EQ(ui::GetState(403), 6);
    EXPECT_EQ(ui::GetState(405), (4 * 131) % kEntries);
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());
}

TEST_F(EntryLists, NewEntriesKeepTheChoicesThatStillExist)
{
    ui::MakeEntryList(2, Positions(5));
    ui::MakeSharedCombo(27, 399, 0, 0, 50, 20, 2);
    ui::MakeSharedCombo(27, 401, 0, 25, 50, 20, 2);
    ui::MakeSharedCombo(27, 403, 0, 50, 50, 20, 2);
    ui::SetState(399, 1);
    ui::SetState(401, 4);

    ui::MakeEntryList(2, {"A.", "B.", "C."});
    EXPECT_EQ(ui::GetState(399), 1);
    EXPECT_EQ(ui::GetText(399), "B.");
    EXPECT_EQ(ui::GetState(401), -1);  // its entry is gone
    EXPECT_EQ(ui::GetState(403), -1);  // Qt would have chosen the first entry
    EXPECT_EQ(ui::CountItems(403), 3);
    EXPECT_TRUE(OfCode(Drain(), ui::ControlEvent).empty());
}

TEST_F(EntryLists, OneCombosItemCallsLeaveTheSharedEntriesAlone)
{
    ui::MakeEntryList(3, Positions(3));
    ui::MakeSharedCombo(27, 399, 0, 0, 50, 20, 3);
    ui::MakeSharedCombo(27, 401, 0, 25, 50, 20, 3);
    ui::SetState(401, 2);
    EXPECT_EQ(ui::AddItem(399, -1, "4."), -1);
    ui::RemoveItem(399, 0);
    ui::SetItemText(399, 1, "changed");
    ui::ClearItems(399);
    EXPECT_EQ(ui::CountEntryListEntries(3), 3);
    EXPECT_EQ(ui::CountItems(401), 3);
    EXPECT_EQ(ui::GetItemText(401, 1), "2.");
    EXPECT_EQ(ui::GetState(401), 2);

    // A combo with entries of its own is unaffected by all this.
    ui::MakeCombo(27, 106, 0, 50, 50, 20);
    ui::AddItem(106, -1, "A.");
    EXPECT_EQ(ui::ComboEntryList(106), -1);
    EXPECT_EQ(ui::CountItems(106), 1);
    EXPECT_EQ(ui::GetState(106), -1);
}

TEST_F(EntryLists, TheUsersChoiceIsReportedForItsComboOnly)
{
    ui::MakeEntryList(4, Positions(4));
    ui::MakeSharedCombo(27, 399, 0, 0, 50, 20, 4);
    ui::MakeSharedCombo(27, 401, 0, 25, 50, 20, 4);
    Settle();
    Drain();
    // The user picks the third entry from the popup: Qt reports it as activated.
    Combo(401)->setCurrentIndex(2);
    emit Combo(401)->activated(2);
    const auto events = OfCode(Drain(), ui::ControlEvent);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 401);
    EXPECT_EQ(events[0].detail, ui::ChangeDetail);
    EXPECT_EQ(ui::GetState(401), 2);
    EXPECT_EQ(ui::GetState(399), -1);
}

TEST_F(EntryLists, FreeingTheListEmptiesItsCombosAndMissingListsMakeNothing)
{
    ui::MakeEntryList(5, Positions(3));
    ui::MakeSharedCombo(27, 399, 0, 0, 50, 20, 5);
    ui::SetState(399, 1);
    ui::FreeEntryList(5);
    EXPECT_FALSE(ui::EntryListExists(5));
    EXPECT_EQ(ui::CountItems(399), 0);
    EXPECT_EQ(ui::GetState(399), -1);
    EXPECT_EQ(ui::ComboEntryList(399), -1);

    EXPECT_EQ(ui::MakeSharedCombo(27, 401, 0, 25, 50, 20, 5), -1);
    EXPECT_FALSE(ui::ControlExists(401));
    EXPECT_FALSE(ui::MakeEntryList(-1, {"x"}));
    ui::MakeEntryList(6, {"x"});
    EXPECT_EQ(ui::MakeSharedCombo(99, 401, 0, 25, 50, 20, 6), -1);  // no such window
}

}  // namespace
