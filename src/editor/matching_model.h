// The entries of a Matching study or section as a value: the matching
// choices, labelled by position under a numbering style, and the matchings,
// each naming its choice by that label. The rules of adding, deleting,
// relabelling and moving, and Finish's check, know nothing of windows; the
// Matching editor and the mixed editors' Matching pane show them.
#pragma once

#include "editor/entry_list.h"
#include "studyfile/study_table.h"
#include "ui/text_id.h"

#include <string>
#include <vector>

namespace editor {

struct Matching {
    std::string label{};  // the label of its choice, as written when it was added
    std::string text{};
    friend bool operator==(const Matching&, const Matching&) = default;
};

// The most choices and the observation of one more: a section of a mixed
// study holds fewer than a study of its own.
struct ChoiceLimit {
    int most;
    ui::TextId observation;
};
ChoiceLimit MatchChoiceLimit(bool inMixedStudy);

class MatchingModel {
public:
    int style = static_cast<int>(NumberingStyle::Numbers);
    std::vector<std::string> choices{};
    std::vector<Matching> matchings{};

    // The label of choice i (0-based) under the current style.
    std::string ChoiceLabel(int i) const;
    // Whether a matching names choice i's label.
    bool ChoiceInUse(int i) const;

    // Removes choice i and the matchings naming it; the matchings of the
    // choices after it get the label one lower, so each keeps its choice.
    void DeleteChoice(int i);
    // Removes matching i.
    void DeleteMatching(int i);

    // Chooses a style. The labels change only when the first choice's label
    // is written in the other style (so choosing the style in force changes
    // nothing); with no choice only later labels follow the new style.
    void SetStyle(int newStyle);

    // Moves a choice's text one place (the labels stay, so matchings now
    // name the text moved into their place), or a matching whole. Return the
    // row to select afterwards.
    int MoveChoice(int i, int step);
    int MoveMatching(int i, int step);

    // The matchings whose label names no choice, first to last.
    std::vector<int> DanglingMatchings() const;

    // The matchings as list rows: label, text.
    std::vector<EntryRow> MatchingRows() const;
    void SetMatchingRows(const std::vector<EntryRow>& rows);
};

// What Finish finds of a Matching study or section.
enum class MatchingsCheck {
    Ok,
    Empty,     // no choice or no matching
    Dangling,  // a matching names a label beyond the last choice
};
MatchingsCheck CheckMatchings(const MatchingModel& model);

// Asks whether to delete the matchings that name no choice; Yes removes
// them. Either way nothing is written until Finish is pressed again.
void MatchingsWarning(MatchingModel& model);

}  // namespace editor
