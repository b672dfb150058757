// The single-line text field: how long its text may grow, and its selection
// while another control has the focus.
#include "ui/internal/text_field.h"

#include "ui/controls.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/requesters.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <string>

namespace ui::detail {

namespace {

// Tells the user, once the event at hand is served, that a text was refused
// for its length. Refusals that come while the message waits give no second one.
void ReportRefusedText()
{
    static bool pending = false;
    if (pending) return;
    pending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        AskMessage(ObsTitle, LibraryTextWith(LibraryText::TextTooLong, std::to_string(LongestFieldText)),
                   MessageButtons::Ok);
        pending = false;
    });
}

// The characters of a text: a character outside the basic plane, two UTF-16
// units, counts once, as a study file keeps it.
qsizetype CharacterCount(const QString& text)
{
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
            ++pairs;
            ++i;
        }
    }
    return text.size() - pairs;
}

// Refuses an edit that would make the text longer than the field takes. The
// toolkit then undoes the edit whole, where its own length limit would keep
// the part of a pasted text that fits and drop the rest without a word.
class FieldValidator : public QValidator {
public:
    FieldValidator(bool digitsOnly, QObject* parent) : QValidator(parent), digitsOnly_(digitsOnly) {}

    State validate(QString& input, int& /*position*/) const override
    {
        // A text never has more characters than UTF-16 units, so only a text
        // of more units than the field takes needs its characters counted.
        tooLong_ = input.size() > longest_ && CharacterCount(input) > longest_;
        if (tooLong_) return Invalid;
        if (digitsOnly_ && std::any_of(input.begin(), input.end(), [](QChar c) { return c < u'0' || c > u'9'; }))
            return Invalid;
        return Acceptable;
    }

    // A text the program put in is never cut: the field takes it, and edits
    // up to its length in characters.
    void allow(const QString& text) { longest_ = std::max<qsizetype>(LongestFieldText, CharacterCount(text)); }
    bool refusedForLength() const { return tooLong_; }
    void forget() { tooLong_ = false; }

private:
    bool digitsOnly_;
    qsizetype longest_ = LongestFieldText;
    mutable bool tooLong_ = false;
};

class TextField : public QLineEdit {
public:
    explicit TextField(bool digitsOnly) : validator_(new FieldValidator(digitsOnly, this))
    {
        // The validator alone limits the length.
        setMaxLength(std::numeric_limits<int>::max());
        setValidator(validator_);
        connect(this, &QLineEdit::inputRejected, this, [this] {
            if (validator_->refusedForLength()) ReportRefusedText();
        });
    }

    FieldValidator* limit() const { return validator_; }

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

private:
    FieldValidator* validator_;
};

}  // namespace

QLineEdit* NewTextField(bool digitsOnly) { return new TextField(digitsOnly); }

void SetFieldText(QLineEdit* field, const QString& text)
{
    if (auto* own = dynamic_cast<TextField*>(field)) own->limit()->allow(text);
    field->setText(text);
}

void InsertIntoField(QLineEdit* field, const QString& text)
{
    auto* own = dynamic_cast<TextField*>(field);
    if (own) own->limit()->forget();
    field->insert(text);
    if (own && own->limit()->refusedForLength()) ReportRefusedText();
}

}  // namespace ui::detail
