/*
 * Implements MatchingModel's rules over two vectors: choices, identified only by position, and
 * matchings, which name a choice by the label NumberingLabel gives its 1-based position in the
 * current style. Every change of positions or style rewrites the matching labels so that each
 * keeps pointing at the same choice. Moves reuse the generic MoveRow on EntryRow copies. A
 * matching whose label number exceeds the choice count is dangling, and CheckMatchings and
 * MatchingsWarning report and remove those.
 */
#include "editor/matching_model.h"

#include "editor/language_texts.h"
#include "editor/numbered_labels.h"
#include "text/numbering_label.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/requesters.h"

#include <algorithm>

namespace editor {

ChoiceLimit MatchChoiceLimit(bool inMixedStudy)
{
    if (inMixedStudy) return {MaxSectionItems, Txt::SectionChoiceLimit};
    return {65500, Txt::StudyChoiceLimit};
}

// i is 0-based and the label is for position i + 1, so i = 0 gives the first label.
std::string MatchingModel::ChoiceLabel(int i) const { return NumberingLabel(i + 1, style); }

bool MatchingModel::ChoiceInUse(int i) const
{
    const std::string label = ChoiceLabel(i);
    return std::any_of(matchings.begin(), matchings.end(), [&](const Matching& m) { return m.label == label; });
}

// Example: with 3 choices and matchings labelled 1, 2, 3, deleting i = 1 erases the matching
// labelled 2 and turns 3 into 2, while 1 stays. An out-of-range i changes nothing.
void MatchingModel::DeleteChoice(int i)
{
    if (i < 0 || i >= static_cast<int>(choices.size())) return;
    const std::string label = ChoiceLabel(i);
    std::erase_if(matchings, [&](const Matching& m) { return m.label == label; });
    for (Matching& m : matchings) {
        const int number = LabelNumber(m.label, style);
        if (number > i + 1) m.label = NumberingLabel(number - 1, style);
    }
    choices.erase(choices.begin() + i);
}

void MatchingModel::DeleteMatching(int i)
{
    if (i >= 0 && i < static_cast<int>(matchings.size())) matchings.erase(matchings.begin() + i);
}

void MatchingModel::SetStyle(int newStyle)
{
    // Any value other than Numbers is taken as Letters.
    newStyle = newStyle == static_cast<int>(NumberingStyle::Numbers) ? newStyle
                                                                     : static_cast<int>(NumberingStyle::Letters);
    // ChoiceLabel(0) still uses the old style here, because style changes only after the
    // relabelling.
    if (!choices.empty() && StyleSwitchRelabels(ChoiceLabel(0), newStyle)) {
        for (Matching& m : matchings)
            m.label = LabelInStyle(m.label, newStyle);
    }
    style = newStyle;
}

int MatchingModel::MoveChoice(int i, int step)
{
    // The choices are wrapped as one-text rows to reuse MoveRow, and only the texts are copied
    // back. Labels follow positions, so a matching now names whichever text sits at its label's
    // position.
    std::vector<EntryRow> rows;
    for (const std::string& c : choices)
        rows.push_back(EntryRow{{c}});
    const int to = MoveRow(rows, i, step);
    for (std::size_t k = 0; k < rows.size(); ++k)
        choices[k] = rows[k].texts[0];
    return to;
}

int MatchingModel::MoveMatching(int i, int step)
{
    std::vector<EntryRow> rows = MatchingRows();
    const int to = MoveRow(rows, i, step);
    SetMatchingRows(rows);
    return to;
}

std::vector<int> MatchingModel::DanglingMatchings() const
{
    std::vector<int> dangling;
    for (std::size_t i = 0; i < matchings.size(); ++i) {
        // Example: with 3 choices, a matching whose label stands for 4 is dangling.
        if (LabelNumber(matchings[i].label, style) > static_cast<int>(choices.size()))
            dangling.push_back(static_cast<int>(i));
    }
    return dangling;
}

std::vector<EntryRow> MatchingModel::MatchingRows() const
{
    std::vector<EntryRow> rows;
    for (const Matching& m : matchings)
        rows.push_back(EntryRow{{m.label, m.text}});
    return rows;
}

void MatchingModel::SetMatchingRows(const std::vector<EntryRow>& rows)
{
    matchings.clear();
    for (const EntryRow& row : rows) {
        Matching m;
        // Missing cells leave the label or text empty.
        if (!row.texts.empty()) m.label = row.texts[0];
        if (row.texts.size() > 1) m.text = row.texts[1];
        matchings.push_back(std::move(m));
    }
}

MatchingsCheck CheckMatchings(const MatchingModel& model)
{
    if (model.choices.empty() || model.matchings.empty()) return MatchingsCheck::Empty;
    if (!model.DanglingMatchings().empty()) return MatchingsCheck::Dangling;
    return MatchingsCheck::Ok;
}

void MatchingsWarning(MatchingModel& model)
{
    const int answer = ui::AskMessage(ui::ObsTitle, ui::Text(Txt::Dangling) + "\n\n" + ui::Text(Txt::DanglingQuestion),
                                      ui::MessageButtons::YesNo);
    if (answer != ui::MessageYes) return;
    const std::vector<int> dangling = model.DanglingMatchings();
    // Indices are removed from last to first so that the earlier ones stay valid.
    for (auto it = dangling.rbegin(); it != dangling.rend(); ++it)
        model.DeleteMatching(*it);
}

}  // namespace editor
