// The labels of numbered lists (matching choices, list items): "1." or "A."
// by position under a numbering style, and the relabelling after a delete or
// a change of style. The rules take and return texts only, so the list
// editors, the Matching editor and the mixed editors' panes share them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The labels of `count` rows under `style` (NumberingStyle code), position 1 first.
std::vector<std::string> PositionLabels(int count, int style);

// The style a label is written in: Numbers when it begins with a digit,
// Letters when with a capital letter A to Z, -1 otherwise (the empty label).
int LabelStyle(std::string_view label);

// Whether a list whose first label is `firstLabel` must be relabelled when the
// user chooses `style`: only when that label is written in the other style.
bool StyleSwitchRelabels(std::string_view firstLabel, int style);

// A label of the other style written in `style`, naming the same position.
std::string LabelInStyle(std::string_view label, int style);

}  // namespace editor
