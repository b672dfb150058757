// Entry lists shared by combos: one list of texts per entry list, which every
// combo made over it reads through a model of its own. The texts are shared,
// not copied (Qt's lists share their data until one is changed). No combo
// listens to an object that the others listen to as well: a combo freed
// disconnects from its model by searching that model's receivers, and over
// one shared model that search grows with the number of combos.
#include "ui/entry_lists.h"

#include "ui/controls.h"
#include "ui/internal/window_registry.h"

#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QSignalBlocker>
#include <QStringListModel>

#include <map>

namespace ui {
using namespace detail;

namespace {

std::map<int, QStringList>& Lists()
{
    static std::map<int, QStringList> lists;
    return lists;
}

const QStringList* FindList(int list)
{
    auto it = Lists().find(list);
    return it == Lists().end() ? nullptr : &it->second;
}

// A combo over a long shared list: its popup, made when first opened, takes
// every row as high as the first, so opening it does not lay out every entry.
class SharedCombo : public QComboBox {
public:
    void showPopup() override
    {
        if (auto* rows = qobject_cast<QListView*>(view())) rows->setUniformItemSizes(true);
        QComboBox::showPopup();
    }
};

// Every combo over `list`, with its record.
template <class F>
void ForEachComboOver(int list, F&& f)
{
    for (auto& [number, rec] : Reg().controls)
        if (rec.kind == ControlKind::Combo && rec.entryList == list && rec.widget)
            f(rec, static_cast<QComboBox*>(rec.widget.data()));
}

// A combo's own model: it holds the shared texts, or its own entries.
QStringListModel* ModelOf(QComboBox* combo) { return qobject_cast<QStringListModel*>(combo->model()); }

void Choose(ControlRec& rec, QComboBox* combo, int index)
{
    const QSignalBlocker blocker(combo);
    const int chosen = (index >= 0 && index < combo->count()) ? index : -1;
    combo->setCurrentIndex(chosen);
    rec.comboIndexSet = chosen >= 0;
}

}  // namespace

namespace detail {

void FreeAllEntryLists()
{
    std::vector<int> numbers;
    for (const auto& entry : Lists())
        numbers.push_back(entry.first);
    for (int n : numbers)
        FreeEntryList(n);
}

}  // namespace detail

bool MakeEntryList(int list, const std::vector<std::string>& entries)
{
    if (list < 0) return false;
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const std::string& entry : entries)
        texts.append(ToQ(entry));
    const bool existed = Lists().contains(list);
    Lists()[list] = texts;
    if (!existed) return true;
    // A new list makes a combo forget its entry: each gets its entry back when it still exists.
    ForEachComboOver(list, [&texts](ControlRec& rec, QComboBox* combo) {
        const int index = combo->currentIndex();
        {
            const QSignalBlocker blocker(combo);
            if (QStringListModel* model = ModelOf(combo)) model->setStringList(texts);
        }
        Choose(rec, combo, index);
    });
    return true;
}

void FreeEntryList(int list)
{
    auto it = Lists().find(list);
    if (it == Lists().end()) return;
    ForEachComboOver(list, [](ControlRec& rec, QComboBox* combo) {
        {
            const QSignalBlocker blocker(combo);
            if (QStringListModel* model = ModelOf(combo)) model->setStringList({});
        }
        rec.entryList = -1;
        Choose(rec, combo, -1);
    });
    Lists().erase(it);
}

bool EntryListExists(int list) { return FindList(list) != nullptr; }

int CountEntryListEntries(int list)
{
    const QStringList* texts = FindList(list);
    return texts ? static_cast<int>(texts->size()) : 0;
}

int MakeSharedCombo(int window, int number, int x, int y, int width, int height, int list)
{
    const QStringList* texts = FindList(list);
    if (!texts) return -1;
    // Its size policy stays Qt's default: setting one builds the popup at
    // once, a list view per combo. The program places combos by itself, so no
    // one asks for a size that would measure the entries.
    auto* combo = new SharedCombo;
    {
        // The combo's first, empty model goes; Qt would choose the first entry.
        const QSignalBlocker blocker(combo);
        combo->setModel(new QStringListModel(*texts, combo));
        combo->setCurrentIndex(-1);
    }
    const QPointer<QComboBox> made = combo;  // gone when the number or window was refused
    const int n = PlaceCombo(window, number, x, y, width, height, combo);
    if (ControlRec* rec = made ? FindControl(n) : nullptr) {
        rec->entryList = list;
        rec->comboIndexSet = false;
    }
    return n;
}

int ComboEntryList(int control)
{
    ControlRec* rec = FindControl(control);
    return (rec && rec->kind == ControlKind::Combo) ? rec->entryList : -1;
}

}  // namespace ui
