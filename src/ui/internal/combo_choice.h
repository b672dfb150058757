// Combos that report the moment a choice is made (ReportComboChoice). Only
// src/ui/ includes this.
#pragma once

class QKeyEvent;
class QWidget;

namespace ui::detail {

// Return on such a combo, its list closed: the key is the combo's, and its
// press sends the choice. True when the key was taken.
bool ComboChoiceKey(QWidget* widget, QKeyEvent* event);

}  // namespace ui::detail
