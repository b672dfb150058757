/*
 * Builds and converts the position labels of numbered lists: PositionLabels asks NumberingLabel
 * for positions 1 to count, LabelStyle reads a label's style from its first character, and
 * LabelInStyle turns a label back into its position through LabelNumber before writing it anew.
 */
#include "editor/numbered_labels.h"

#include "studyfile/study_table.h"
#include "text/numbering_label.h"

namespace editor {

namespace {

constexpr int Letters = static_cast<int>(NumberingStyle::Letters);
constexpr int Numbers = static_cast<int>(NumberingStyle::Numbers);

}  // namespace

std::vector<std::string> PositionLabels(int count, int style)
{
    std::vector<std::string> labels;
    for (int k = 1; k <= count; ++k)
        labels.push_back(NumberingLabel(k, style));
    return labels;
}

int LabelStyle(std::string_view label)
{
    if (label.empty()) return -1;
    const char first = label.front();
    if (first >= '0' && first <= '9') return Numbers;
    if (first >= 'A' && first <= 'Z') return Letters;
    return -1;
}

bool StyleSwitchRelabels(std::string_view firstLabel, int style)
{
    const int current = LabelStyle(firstLabel);
    // Any style code but Numbers counts as Letters here: "3." under Letters relabels, while "C."
    // under Letters, or an empty label, never does.
    return current >= 0 && current != (style == Numbers ? Numbers : Letters);
}

std::string LabelInStyle(std::string_view label, int style)
{
    const int from = LabelStyle(label);
    if (from < 0) return std::string{label};
    return NumberingLabel(LabelNumber(label, from), style);
}

}  // namespace editor
