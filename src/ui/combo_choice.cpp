// Combos that tell a choice made from a step through their entries: an entry
// picked in the open list and Return are the user's "this one"; the arrow
// keys and the wheel only look at the entries one by one, and a list
// dismissed (Escape) chooses nothing.
#include "ui/internal/combo_choice.h"

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/internal/window_registry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>

#include <utility>

namespace ui {
using namespace detail;

namespace {

constexpr const char* ReportsChoice = "quizmoraReportsChoice";

void QueueChoiceMade(const QComboBox* combo)
{
    const ControlRec* rec = ControlOfWidget(combo);
    if (rec && rec->widget == combo) Queue(Event{ControlEvent, rec->window, rec->number, ChosenDetail, 0, {}});
}

// Hears the open list of a combo close, and tells a choice only when an entry
// was picked in it: the toolkit says "activated" for an entry picked (the one
// already shown too), but nothing for a list dismissed with Escape or a click
// elsewhere, which leaves the combo as it was.
class ListClosing : public QObject {
public:
    explicit ListClosing(QComboBox* combo) : QObject(combo), combo_(combo)
    {
        // The arrow keys on the closed combo say "activated" too: only a
        // pick in an open, or just closing, list counts.
        connect(combo, &QComboBox::activated, this, [this] {
            if (open_ || closing_) picked_ = true;
        });
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            open_ = true;
            picked_ = false;
        } else if (event->type() == QEvent::Hide && open_) {
            open_ = false;
            closing_ = true;
            // The toolkit takes an entry picked in the list only after the
            // list has closed (or just before, where a style flashes the
            // entry first): the choice is queued once that change is.
            QMetaObject::invokeMethod(
                    this,
                    [this] {
                        closing_ = false;
                        if (std::exchange(picked_, false)) QueueChoiceMade(combo_);
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }

private:
    QComboBox* combo_;
    bool open_ = false;
    bool closing_ = false;
    bool picked_ = false;
};

}  // namespace

void ReportComboChoice(int combo)
{
    const ControlRec* rec = FindControl(combo);
    if (!rec || rec->kind != ControlKind::Combo || !rec->widget) return;
    auto* box = static_cast<QComboBox*>(rec->widget.data());
    if (box->property(ReportsChoice).toBool()) return;
    box->setProperty(ReportsChoice, true);
    // The list's own window, a popup that the combo owns.
    box->view()->window()->installEventFilter(new ListClosing(box));
}

namespace detail {

bool ComboChoiceKey(QWidget* widget, QKeyEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (!combo || !combo->property(ReportsChoice).toBool()) return false;
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    event->accept();
    if (event->type() == QEvent::KeyPress) QueueChoiceMade(combo);
    return true;
}

}  // namespace detail

}  // namespace ui
