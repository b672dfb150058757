// Combos: making one; their entries are set and read with the items of
// any control (control_items.cpp), or shared (entry_lists.cpp).
#include "ui/controls.h"

#include "ui/internal/control_parts.h"
#include "ui/internal/window_registry.h"

#include <QComboBox>

namespace ui {
using namespace detail;

int MakeCombo(int window, int number, int x, int y, int width, int height)
{
    return PlaceCombo(window, number, x, y, width, height, new QComboBox);
}

namespace detail {

int PlaceCombo(int window, int number, int x, int y, int width, int height, QComboBox* combo)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) {
        delete combo;
        return admitted;
    }
    combo->setEditable(false);
    combo->setFocusPolicy(Qt::StrongFocus);
    int n = PlaceControl(window, number, ControlKind::Combo, combo, x, y, width, height);
    if (n >= 0) {
        QObject::connect(combo, &QComboBox::activated, combo, [n, window] {
            if (ControlRec* rec = FindControl(n)) rec->comboIndexSet = true;
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

}  // namespace detail

}  // namespace ui
