// The single-line text field and its selection while another control has the
// focus.
#include "ui/internal/text_field.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ui::detail {

namespace {

class TextField : public QLineEdit {
public:
    explicit TextField(bool digitsOnly)
    {
        if (digitsOnly)
            setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    }

protected:
    // The field keeps its selection and caret while another control has the
    // focus, so that a button acting on the field (such as one that puts a
    // mark around the selected word) finds what the user selected.
    void focusOutEvent(QFocusEvent* event) override
    {
        const int start = selectionStart();
        const int length = static_cast<int>(selectedText().size());
        const bool caretFirst = cursorPosition() == start;
        QLineEdit::focusOutEvent(event);
        if (start < 0 || length == 0 || hasSelectedText()) return;
        if (caretFirst)
            setSelection(start + length, -length);
        else
            setSelection(start, length);
    }
};

}  // namespace

QLineEdit* NewTextField(bool digitsOnly) { return new TextField(digitsOnly); }

}  // namespace ui::detail
