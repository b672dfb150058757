/*
 * Moves an answer between three forms: the study window's control states (AnswerSnapshot),
 * StoredAnswer, and the stored text. AnswerInControls reads controls by the encoding that
 * EmptyAnswer picks for the kind, and ControlsShowing reverses it. StoredAnswers applies the
 * reading to each row of a page and keeps only the answers that have a column and can be written.
 */
#include "quiz/answer_storing.h"

#include <algorithm>
#include <cstdint>

#include "text/blank_markup.h"

namespace quiz {

namespace {

// Choice i + 1 sets bit i, so choice 1 is bit 0. Rows past the 64th are dropped.
std::uint64_t ChosenMask(const std::vector<ChoiceRowState>& choices)
{
    // A question has at most 32 choices; a mask holds 64.
    const std::size_t count = std::min<std::size_t>(choices.size(), 64);
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (choices[i].checked) mask |= std::uint64_t{1} << i;
    return mask;
}

ItemControlState ItemAt(const AnswerSnapshot& snapshot, int i)
{
    // A row past the snapshot reads as an empty text with index -1, i.e. nothing entered or
    // chosen.
    if (i < 1 || static_cast<std::size_t>(i) > snapshot.items.size()) return {};
    return snapshot.items[static_cast<std::size_t>(i - 1)];
}

}  // namespace

std::optional<StoredAnswer> AnswerInControls(QuestionKind kind, const AnswerSnapshot& s, int row, int blanks)
{
    // The empty answer fixes the encoding, so the switch covers every kind through its encoding.
    StoredAnswer answer = EmptyAnswer(kind);
    switch (answer.encoding) {
    case AnswerEncoding::TypedText: answer.text = s.answerField; break;
    case AnswerEncoding::ChosenMask: answer.chosen = ChosenMask(s.choices); break;
    case AnswerEncoding::TrueFalse:
        // When both options are set, True wins.
        answer.option = s.trueChosen ? ChosenOption::True : s.falseChosen ? ChosenOption::False : ChosenOption::Neither;
        break;
    // Any negative index becomes -1, the one value meaning no entry.
    case AnswerEncoding::ChosenEntry: answer.entry = std::max(ItemAt(s, row).index, -1); break;
    case AnswerEncoding::BlankAnswers:
        // Blanks always come from item rows 1..blanks, whatever `row` is, because a sentence fills
        // the page's item rows.
        for (int i = 1; i <= blanks; ++i)
            answer.blanks.push_back(ItemAt(s, i).text);
        break;
    case AnswerEncoding::ListWord: answer.text = ItemAt(s, row).text; break;
    case AnswerEncoding::EssayText: answer.text = s.essay; break;
    case AnswerEncoding::PerSection:
    case AnswerEncoding::NotStored: return std::nullopt;
    }
    return answer;
}

std::optional<StoredAnswer> AnswerInControls(const TextTable& table, const QuestionPlace& place,
                                             const AnswerSnapshot& snapshot, int row)
{
    // Only sentence kinds read the table. Every other kind passes 0 blanks, which only
    // BlankAnswers uses.
    const int blanks = ControlsOf(place.kind) == AnswerControls::BlankFields
                               ? BlankCount(ItemText(table, place.row, place.item, ItemRow::firstText))
                               : 0;
    return AnswerInControls(place.kind, snapshot, row, blanks);
}

std::optional<std::string> EncodeAnswer(QuestionKind kind, const AnswerSnapshot& snapshot, int row, int blanks)
{
    const std::optional<StoredAnswer> answer = AnswerInControls(kind, snapshot, row, blanks);
    if (!answer) return std::nullopt;
    return WriteStoredAnswer(*answer);
}

AnswerSnapshot ControlsShowing(const StoredAnswer& answer, AnswerRoom room)
{
    AnswerSnapshot s;
    switch (answer.encoding) {
    case AnswerEncoding::TypedText: s.answerField = answer.text; break;
    case AnswerEncoding::ChosenMask:
        for (int j = 1; j <= room.choices; ++j)
            s.choices.push_back({IsChosen(answer.chosen, j), {}});
        break;
    case AnswerEncoding::TrueFalse:
        s.trueChosen = answer.option == ChosenOption::True;
        s.falseChosen = answer.option == ChosenOption::False;
        break;
    case AnswerEncoding::ChosenEntry:
        // An entry outside 0..room.entries - 1 shows as none. So with the default room of 0
        // entries, every entry shows none.
        s.items.push_back({{}, answer.entry >= 0 && answer.entry < room.entries ? answer.entry : -1});
        break;
    case AnswerEncoding::BlankAnswers: {
        // A negative blank count shows no fields.
        const auto blanks = static_cast<std::size_t>(std::max(room.blanks, 0));
        for (std::size_t i = 0; i < blanks; ++i)
            s.items.push_back({i < answer.blanks.size() ? answer.blanks[i] : std::string{}, -1});
        break;
    }
    case AnswerEncoding::ListWord: s.items.push_back({answer.text, -1}); break;
    case AnswerEncoding::EssayText: s.essay = answer.text; break;
    case AnswerEncoding::PerSection:
    case AnswerEncoding::NotStored: break;
    }
    return s;
}

std::vector<StoredCell> StoredAnswers(const RunPositions& run, Page page, const AnswerSnapshot& snapshot)
{
    std::vector<StoredCell> cells;
    for (int i = 1; i <= page.size; ++i) {
        const std::optional<QuestionPlace> place = run.Locate(page.first + i - 1);
        // A position that cannot be located, a kind that stores nothing, a negative column or a
        // failed write all skip the row, so fewer cells than rows is normal.
        if (!place) continue;
        const std::optional<StoredAnswer> answer = AnswerInControls(run.Table(), *place, snapshot, i);
        const int column = GivenAnswerColumn(*place);
        if (!answer || column < 0) continue;
        std::optional<std::string> text = WriteStoredAnswer(*answer);
        if (text) cells.push_back({place->row, column, std::move(*text)});
    }
    return cells;
}

}  // namespace quiz
