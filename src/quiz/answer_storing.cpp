#include "quiz/answer_storing.h"

#include <algorithm>
#include <cstdint>

#include "text/blank_markup.h"
#include "text/lines.h"

namespace quiz {

namespace {

std::string ChosenMaskText(const std::vector<ChoiceRowState>& choices)
{
    // A question has at most 32 choices; a mask holds 64.
    const std::size_t count = std::min<std::size_t>(choices.size(), 64);
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (choices[i].checked) mask |= std::uint64_t{1} << i;
    return std::to_string(mask);
}

ItemControlState ItemAt(const AnswerSnapshot& snapshot, int i)
{
    if (i < 1 || static_cast<std::size_t>(i) > snapshot.items.size()) return {};
    return snapshot.items[static_cast<std::size_t>(i - 1)];
}

}  // namespace

std::optional<std::string> EncodeAnswer(QuestionKind kind, const AnswerSnapshot& s, int row, int blanks)
{
    switch (Kind(kind).encoding) {
    case AnswerEncoding::TypedText: return s.answerField;
    case AnswerEncoding::ChosenMask: return ChosenMaskText(s.choices);
    case AnswerEncoding::TrueFalse: return std::string(s.trueChosen ? "1" : s.falseChosen ? "0" : "2");
    case AnswerEncoding::ChosenEntry: return std::to_string(std::max(ItemAt(s, row).index, -1));
    case AnswerEncoding::BlankAnswers: {
        std::string answers;
        for (int i = 1; i <= blanks; ++i)
            answers += ItemAt(s, i).text + '\n';
        return answers;
    }
    case AnswerEncoding::ListWord: return ItemAt(s, row).text;
    case AnswerEncoding::EssayText: return s.essay;
    case AnswerEncoding::PerSection:
    case AnswerEncoding::NotStored: break;
    }
    return std::nullopt;
}

AnswerSnapshot DecodeAnswer(QuestionKind kind, std::string_view stored, AnswerRoom room)
{
    AnswerSnapshot s;
    const std::int64_t number = ParseCellNumber(stored);
    switch (Kind(kind).encoding) {
    case AnswerEncoding::TypedText: s.answerField = stored; break;
    case AnswerEncoding::ChosenMask:
        for (int j = 1; j <= room.choices; ++j)
            s.choices.push_back({IsChosen(number, j), {}});
        break;
    case AnswerEncoding::TrueFalse:
        s.trueChosen = !stored.empty() && number == 1;
        s.falseChosen = !stored.empty() && number == 0;
        break;
    case AnswerEncoding::ChosenEntry: {
        const bool entry = !stored.empty() && number >= 0 && number < room.entries;
        s.items.push_back({{}, entry ? static_cast<int>(number) : -1});
        break;
    }
    case AnswerEncoding::BlankAnswers: {
        const std::vector<std::string_view> lines = SplitLines(stored);
        const auto blanks = static_cast<std::size_t>(std::max(room.blanks, 0));
        for (std::size_t i = 0; i < blanks; ++i)
            s.items.push_back({std::string{i < lines.size() ? lines[i] : std::string_view{}}, -1});
        break;
    }
    case AnswerEncoding::ListWord: s.items.push_back({std::string{stored}, -1}); break;
    case AnswerEncoding::EssayText: s.essay = stored; break;
    case AnswerEncoding::PerSection:
    case AnswerEncoding::NotStored: break;
    }
    return s;
}

bool IsChosen(std::int64_t mask, int choice)
{
    return choice >= 1 && choice <= 64 && ((static_cast<std::uint64_t>(mask) >> (choice - 1)) & 1U) != 0;
}

std::vector<StoredCell> StoredAnswers(const RunPositions& run, Page page, const AnswerSnapshot& snapshot)
{
    std::vector<StoredCell> cells;
    for (int i = 1; i <= page.size; ++i) {
        const std::optional<QuestionPlace> place = run.Locate(page.first + i - 1);
        if (!place) continue;
        const int blanks = ControlsOf(place->kind) == AnswerControls::BlankFields
                                   ? BlankCount(ItemText(run.Table(), place->row, place->item, ItemRow::firstText))
                                   : 0;
        std::optional<std::string> text = EncodeAnswer(place->kind, snapshot, i, blanks);
        const int column = GivenAnswerColumn(*place);
        if (!text || column < 0) continue;
        cells.push_back({place->row, column, std::move(*text)});
    }
    return cells;
}

}  // namespace quiz
