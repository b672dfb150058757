// Text fields, editors, spins and calendars.
#include "ui/controls.h"

#include "ui/internal/control_parts.h"
#include "ui/internal/text_field.h"
#include "ui/internal/window_registry.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>

namespace ui {
using namespace detail;

namespace {

// The date's midnight in seconds since 1970-01-01. For example, 1970-01-02 gives 86400, and a date
// before 1970 gives a negative count.
long long DaysToSeconds(const QDate& date) { return QDate(1970, 1, 1).daysTo(date) * 86400LL; }

// Rounds the seconds down to whole days. C++ division truncates toward zero, so a negative count
// with a remainder is stepped down one day. For example, -1 gives day -1 (1969-12-31), and -86400
// gives exactly -1 as well.
QDate SecondsToDate(long long seconds)
{
    long long days = seconds / 86400;
    if (seconds < 0 && seconds % 86400 != 0) --days;
    return QDate(1970, 1, 1).addDays(days);
}

}  // namespace

int MakeTextField(int window, int number, int x, int y, int width, int height, const std::string& text, unsigned flags)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    // The text is given before placing, and the cursor is put at 0 so that a long text shows its
    // start.
    QLineEdit* field = NewTextField(flags & FieldDigits);
    if (flags & FieldPassword) field->setEchoMode(QLineEdit::Password);
    if (flags & FieldReadOnly) field->setReadOnly(true);
    if (flags & FieldCenter) field->setAlignment(Qt::AlignCenter);
    SetFieldText(field, ToQ(text));
    field->setCursorPosition(0);
    int n = PlaceControl(window, number, ControlKind::TextField, field, x, y, width, height);
    if (n >= 0) {
        // textEdited comes only from the user's editing, not from setText. A text set by SetText
        // therefore raises no event even without the blocker.
        QObject::connect(field, &QLineEdit::textEdited, field, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

int MakeEditor(int window, int number, int x, int y, int width, int height, unsigned flags)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* editor = new QPlainTextEdit;
    editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Lines wrap at the editor's width, at a word boundary where there is one. A word wider than
    // the editor is broken anywhere.
    editor->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Tab moves focus to the next control instead of typing a tab character.
    editor->setTabChangesFocus(true);
    if (flags & EditorReadOnly) editor->setReadOnly(true);
    int n = PlaceControl(window, number, ControlKind::Editor, editor, x, y, width, height);
    if (n >= 0) {
        // SetText blocks this signal, so only the user's typing arrives.
        QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

int MakeSpin(int window, int number, int x, int y, int width, int height, int minimum, int maximum)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* spin = new QSpinBox;
    // A maximum below the minimum becomes the minimum. For example, minimum 5 and maximum 2 give
    // the range 5..5. The value then starts at the minimum.
    spin->setRange(minimum, qMax(minimum, maximum));
    spin->setValue(minimum);
    spin->setFocusPolicy(Qt::StrongFocus);
    int n = PlaceControl(window, number, ControlKind::Spin, spin, x, y, width, height);
    if (n >= 0) {
        // Fires for the user's steps and typing. SetState, SetText and SetAttribute block it, so
        // the program's own changes stay silent.
        QObject::connect(spin, &QSpinBox::valueChanged, spin, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

// Room a day name needs beside its text in the calendar's header.
constexpr int CalendarHeaderMargin = 8;

int MakeCalendar(int window, int number, int x, int y, int width, int height, long long seconds)
{
    if (const int admitted = AdmitControl(window, number); admitted != 1) return admitted;
    auto* calendar = new QCalendarWidget;
    // No date before 1970 can be picked, matching the seconds, which count from 1970;
    // SetCalendarDate clamps to the same day.
    calendar->setMinimumDate(QDate(1970, 1, 1));
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    if (auto* view = calendar->findChild<QTableView*>()) view->setFrameShape(QFrame::NoFrame);
    calendar->setFocusPolicy(Qt::StrongFocus);
    int n = PlaceControl(window, number, ControlKind::Calendar, calendar, x, y, width, height);
    if (n >= 0) {
        // Day names that do not fit their column would show as "..." : one
        // letter each then.
        const QFontMetrics metrics(calendar->font());
        int widest = 0;
        // Measures the seven short day names in the calendar's locale and font. If seven columns
        // of the widest name plus the margin exceed the width, the header shows single letters.
        // For example, widest 24 gives (24+8)*7 = 224, so a width of 200 gets letters.
        for (int day = 1; day <= 7; ++day)
            widest = std::max(widest, metrics.horizontalAdvance(calendar->locale().dayName(day, QLocale::ShortFormat)));
        if ((widest + CalendarHeaderMargin) * 7 > width)
            calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        // The first date is set through SetCalendarDate, which blocks signals, so making the
        // calendar raises no event.
        SetCalendarDate(n, seconds);
        // Only a mouse click on a date raises the event; moving the selection by keys does not.
        QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [n, window] {
            Queue(Event{ControlEvent, window, n, ChangeDetail, 0, {}});
        });
    }
    return n;
}

long long GetCalendarDate(int control)
{
    auto* calendar = ControlAs<QCalendarWidget>(ControlOfKind(control, ControlKind::Calendar));
    // An unknown control, or one of another kind, gives 0, which is also the value for 1970-01-01.
    return calendar ? DaysToSeconds(calendar->selectedDate()) : 0;
}

void SetCalendarDate(int control, long long seconds)
{
    auto* calendar = ControlAs<QCalendarWidget>(ControlOfKind(control, ControlKind::Calendar));
    if (!calendar) return;
    const QSignalBlocker blocker(calendar);
    QDate date = SecondsToDate(seconds);
    // A date before 1970 becomes 1970-01-01, the calendar's minimum.
    if (date < QDate(1970, 1, 1)) date = QDate(1970, 1, 1);
    calendar->setSelectedDate(date);
}

}  // namespace ui
