// The single-line text field behind every numbered text field. Only src/ui/
// includes this.
#pragma once

class QLineEdit;

namespace ui::detail {

// A new field; with `digitsOnly` only the digits 0-9 can be typed.
QLineEdit* NewTextField(bool digitsOnly);

}  // namespace ui::detail
