// Caret, selection, insertion and pasting in text fields and editors.
#include "ui/control_text.h"

#include "ui/controls.h"
#include "ui/internal/text_field.h"
#include "ui/internal/window_registry.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include <algorithm>

namespace ui {
using namespace detail;

namespace {

// Qt counts UTF-16 units; the program counts characters. A character outside
// the basic plane is two units in Qt and one here.
int CharactersBefore(const QString& text, int units)
{
    // Out-of-range unit counts are clamped first, so a negative count gives 0 characters and one
    // past the end counts the whole text.
    units = std::clamp(units, 0, static_cast<int>(text.size()));
    int characters = 0;
    for (int i = 0; i < units; ++i) {
        // A surrogate pair counts as one character only when both halves lie before `units`. Trace
        // "a" plus a pair (3 units) with units 2: 'a' gives 1, then the high half's partner is at
        // index 2, not below 2, so that half alone counts and the result is 2.
        if (text.at(i).isHighSurrogate() && i + 1 < units && text.at(i + 1).isLowSurrogate()) ++i;
        ++characters;
    }
    return characters;
}

int UnitsBefore(const QString& text, int characters)
{
    // A negative count stands for the end: the whole text's length in units.
    if (characters < 0) return static_cast<int>(text.size());
    int i = 0;
    // The walk stops at the text's end, so a count past the end gives text.size(). Trace "a" plus
    // a pair plus "b" (4 units) with characters 2: 'a' moves i to 1, and the pair at 1 and 2 moves
    // it to 3, so the result is 3.
    for (int c = 0; c < characters && i < text.size(); ++c) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        ++i;
    }
    return i;
}

// The field or editor behind a control number; at most one of them is set.
struct TextControl {
    QLineEdit* field = nullptr;
    QPlainTextEdit* editor = nullptr;
    // text(), readOnly() and widget() use `editor` whenever `field` is null, so callers test the
    // object for true before calling them.
    explicit operator bool() const { return field || editor; }
    QString text() const { return field ? field->text() : editor->toPlainText(); }
    bool readOnly() const { return field ? field->isReadOnly() : editor->isReadOnly(); }
    QWidget* widget() const { return field ? static_cast<QWidget*>(field) : static_cast<QWidget*>(editor); }
};

// Any kind other than TextField or Editor leaves both pointers null, so the result tests false and
// every public call below returns early.
TextControl FindText(int control)
{
    ControlRec* rec = FindControl(control);
    TextControl t;
    if (!rec) return t;
    if (rec->kind == ControlKind::TextField) t.field = static_cast<QLineEdit*>(rec->widget.data());
    if (rec->kind == ControlKind::Editor) t.editor = static_cast<QPlainTextEdit*>(rec->widget.data());
    return t;
}

// Selection in UTF-16 units: start and end, with the caret at `caret`.
struct UnitSelection {
    int start = 0;
    int end = 0;
    int caret = 0;
};

UnitSelection UnitsOf(const TextControl& t)
{
    if (t.field) {
        const int caret = t.field->cursorPosition();
        // With nothing selected, start, end and caret are all the cursor position.
        if (!t.field->hasSelectedText()) return {caret, caret, caret};
        const int start = t.field->selectionStart();
        // The end is derived from the selected text's length because the field gives only the
        // start. The caret may stand at either end.
        return {start, start + static_cast<int>(t.field->selectedText().size()), caret};
    }
    const QTextCursor cursor = t.editor->textCursor();
    // The cursor gives an ordered start and end whichever way the selection was dragged, and
    // position() is the caret end.
    return {cursor.selectionStart(), cursor.selectionEnd(), cursor.position()};
}

void SelectUnits(const TextControl& t, int start, int end)
{
    // The blocker keeps the field or editor from signalling the program's own change, so it raises
    // no event.
    const QSignalBlocker blocker(t.widget());
    if (t.field) {
        if (start == end) {
            t.field->setCursorPosition(start);
        } else {
            // The length is positive here because callers pass end >= start.
            t.field->setSelection(start, end - start);
        }
        return;
    }
    QTextCursor cursor = t.editor->textCursor();
    cursor.setPosition(start);
    // The anchor goes at `start` and the moving end at `end`, so the caret finishes at the end of
    // the selection.
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    t.editor->setTextCursor(cursor);
}

void InsertAtCaret(const TextControl& t, const QString& text)
{
    const QSignalBlocker blocker(t.widget());
    if (t.field) {
        // As typing would: through the field's validator and length limit.
        InsertIntoField(t.field, text);
        return;
    }
    QTextCursor cursor = t.editor->textCursor();
    // insertText replaces any selection and leaves the cursor after the new text. Setting the
    // cursor back puts the widget's caret there too.
    cursor.insertText(text);
    t.editor->setTextCursor(cursor);
}

}  // namespace

int GetCaret(int control)
{
    const TextControl t = FindText(control);
    if (!t) return -1;
    // This returns -1 when the number holds no field or editor.
    return CharactersBefore(t.text(), UnitsOf(t).caret);
}

void SetCaret(int control, int position)
{
    const TextControl t = FindText(control);
    if (!t) return;
    // Negative positions become 0. UnitsBefore turns positions past the end into the end.
    const int at = UnitsBefore(t.text(), std::max(0, position));
    SelectUnits(t, at, at);
}

void FocusAtTextEnd(int control)
{
    SetFocus(control);
    const TextControl t = FindText(control);
    if (!t) return;
    // After the focus, whatever the focus did to the selection.
    const int end = static_cast<int>(t.text().size());
    SelectUnits(t, end, end);
    // Only the editor is scrolled, so that the end it now points at shows.
    if (t.editor) t.editor->ensureCursorVisible();
}

TextSelection GetSelection(int control)
{
    const TextControl t = FindText(control);
    // The default TextSelection has start -1 and length 0.
    if (!t) return {};
    const QString text = t.text();
    const UnitSelection s = UnitsOf(t);
    const int start = CharactersBefore(text, s.start);
    // The length is the character distance between the ends. "a" plus a pair selected whole is
    // units 0..3, which gives start 0 and length 2.
    return TextSelection{start, CharactersBefore(text, s.end) - start};
}

void SetSelection(int control, int start, int length)
{
    const TextControl t = FindText(control);
    if (!t) return;
    const QString text = t.text();
    start = std::max(0, start);
    const int from = UnitsBefore(text, start);
    // A negative length runs to the end of the text. A length reaching past the end stops at the
    // end: "abc" with start 1 and length 10 selects units 1..3.
    const int to = length < 0 ? static_cast<int>(text.size()) : UnitsBefore(text, start + length);
    // std::max keeps the end from falling before the start.
    SelectUnits(t, from, std::max(from, to));
}

std::string GetSelectedText(int control)
{
    const TextControl t = FindText(control);
    if (!t) return {};
    const UnitSelection s = UnitsOf(t);
    // The editor's own selectedText() writes line breaks as U+2029; the plain text has "\n".
    return FromQ(t.text().mid(s.start, s.end - s.start));
}

void InsertText(int control, const std::string& text)
{
    const TextControl t = FindText(control);
    // No read-only check is made here, unlike PasteText, so the program can still write into
    // read-only controls.
    if (t) InsertAtCaret(t, ToQ(text));
}

void PasteText(int control)
{
    const TextControl t = FindText(control);
    if (!t || t.readOnly()) return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // A missing clipboard is treated as an empty one.
    const QString pasted = clipboard ? clipboard->text() : QString();
    // An empty clipboard with a selection still goes on, and inserting "" then deletes the
    // selected text.
    if (pasted.isEmpty() && UnitsOf(t).start == UnitsOf(t).end) return;
    InsertAtCaret(t, pasted);
}

int ControlTextWidth(int control)
{
    // Any control kind is measured, not only text fields, through GetText. An unknown number gives
    // 0.
    ControlRec* rec = FindControl(control);
    if (!rec) return 0;
    const QFontMetrics metrics(rec->widget->font());
    int widest = 0;
    // Each "\n"-separated line is measured on its own. Empty text gives one empty line of width 0.
    for (const QString& line : ToQ(GetText(control)).split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

}  // namespace ui
