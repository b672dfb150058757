// Combos that tell a choice made from a step through their entries: the
// closing of the open list and Return are the user's "this one", the arrow
// keys and the wheel only look at the entries one by one.
#include "ui/internal/combo_choice.h"

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/internal/window_registry.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>

namespace ui {
using namespace detail;

namespace {

constexpr const char* ReportsChoice = "quizmoraReportsChoice";

void QueueChoiceMade(const QComboBox* combo)
{
    const ControlRec* rec = ControlOfWidget(combo);
    if (rec && rec->widget == combo) Queue(Event{ControlEvent, rec->window, rec->number, ChosenDetail, 0, {}});
}

// Hears the open list of a combo close, however it closes.
class ListClosing : public QObject {
public:
    explicit ListClosing(QComboBox* combo) : QObject(combo), combo_(combo) {}

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // The toolkit takes an entry picked in the list only after the list
        // has closed: the choice is queued once that change is.
        if (event->type() == QEvent::Hide)
            QMetaObject::invokeMethod(
                    combo_, [combo = combo_] { QueueChoiceMade(combo); }, Qt::QueuedConnection);
        return false;
    }

private:
    QComboBox* combo_;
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
