// The single-line text field behind every numbered text field. Only src/ui/
// includes this.
#pragma once

class QLineEdit;
class QString;

namespace ui::detail {

// A new field; with `digitsOnly` only the digits 0-9 can be typed.
QLineEdit* NewTextField(bool digitsOnly);

// Puts the program's text into a field made by NewTextField. The text is kept
// whole however long it is; the user can then edit it without making it longer.
void SetFieldText(QLineEdit* field, const QString& text);

// Inserts `text` at the caret (in place of the selection) as typing would;
// an insertion that would make the text too long is refused whole and reported.
void InsertIntoField(QLineEdit* field, const QString& text);

}  // namespace ui::detail
