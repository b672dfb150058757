// The attributes of controls that are numbers beside their state: a progress
// bar's or a spin box's range, a scroll area's canvas size, scroll position
// and step. Setting one is the program's own doing and raises no event.
#include "ui/controls.h"

#include "ui/internal/window_registry.h"

#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>

namespace ui {
using namespace detail;

// Answers by the control's kind: Minimum and Maximum for a progress bar or a spin box, canvas
// size, scroll position and step for a scroll area. Any other pairing of kind and attribute, and
// an unknown control number, gives 0, so a 0 cannot tell "no such attribute" from a real zero.
int GetAttribute(int control, Attribute attribute)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return 0;
    if (rec->kind == ControlKind::ProgressBar) {
        auto* bar = static_cast<QProgressBar*>(rec->widget.data());
        if (attribute == Attribute::Minimum) return bar->minimum();
        if (attribute == Attribute::Maximum) return bar->maximum();
    } else if (rec->kind == ControlKind::Spin) {
        auto* spin = static_cast<QSpinBox*>(rec->widget.data());
        if (attribute == Attribute::Minimum) return spin->minimum();
        if (attribute == Attribute::Maximum) return spin->maximum();
    } else if (rec->kind == ControlKind::ScrollArea) {
        auto* area = static_cast<QScrollArea*>(rec->widget.data());
        switch (attribute) {
        case Attribute::InnerWidth: return area->widget()->width();
        case Attribute::InnerHeight: return area->widget()->height();
        case Attribute::ScrollX: return area->horizontalScrollBar()->value();
        case Attribute::ScrollY: return area->verticalScrollBar()->value();
        // The step is read from the vertical bar alone. SetAttribute gives both bars the same
        // step, so the two agree unless one is changed elsewhere.
        case Attribute::ScrollStep: return area->verticalScrollBar()->singleStep();
        default: break;
        }
    }
    return 0;
}

void SetAttribute(int control, Attribute attribute, int value)
{
    ControlRec* rec = FindControl(control);
    if (!rec) return;
    // The blocker keeps the widget's own signals quiet while a limit changes. For a spin box this
    // matters: a new range can clamp its value, and valueChanged is wired to a ChangeDetail event
    // in MakeSpin.
    const QSignalBlocker blocker(rec->widget.data());
    if (rec->kind == ControlKind::ProgressBar) {
        auto* bar = static_cast<QProgressBar*>(rec->widget.data());
        if (attribute == Attribute::Minimum) bar->setMinimum(value);
        if (attribute == Attribute::Maximum) bar->setMaximum(value);
    } else if (rec->kind == ControlKind::Spin) {
        auto* spin = static_cast<QSpinBox*>(rec->widget.data());
        // The toolkit keeps minimum <= maximum by moving the other limit, and it clamps the value
        // into the new range. For example, a minimum of 10 on a 0..5 spin box gives 10..10 with
        // value 10.
        if (attribute == Attribute::Minimum) spin->setMinimum(value);
        if (attribute == Attribute::Maximum) spin->setMaximum(value);
    } else if (rec->kind == ControlKind::ScrollArea) {
        auto* area = static_cast<QScrollArea*>(rec->widget.data());
        QWidget* canvas = area->widget();
        switch (attribute) {
        // The canvas is never smaller than 1 pixel: a width of 0 or less becomes 1, and the height
        // is left as it was.
        case Attribute::InnerWidth: canvas->resize(qMax(1, value), canvas->height()); break;
        case Attribute::InnerHeight: canvas->resize(canvas->width(), qMax(1, value)); break;
        // A scroll bar clamps the value to its own range, so a position past the canvas's end
        // stops at the end.
        case Attribute::ScrollX: area->horizontalScrollBar()->setValue(value); break;
        case Attribute::ScrollY: area->verticalScrollBar()->setValue(value); break;
        case Attribute::ScrollStep:
            // Both bars get the same step, at least 1, so the wheel and the arrows move the same
            // distance in each direction.
            area->horizontalScrollBar()->setSingleStep(qMax(1, value));
            area->verticalScrollBar()->setSingleStep(qMax(1, value));
            break;
        default: break;
        }
    }
}

}  // namespace ui
