#include "quiz/hint_answers.h"

#include "quiz/choice_texts.h"
#include "quiz/correct_answers.h"
#include "text/blank_markup.h"
#include "text/lines.h"
#include "text/numbering_label.h"

namespace quiz {

namespace {

// One question of the page: its place and its row on the page (from 1).
struct HintInput {
    const TextTable& table;
    const QuestionPlace& place;
    int pageRow;
};

std::string Field(const HintInput& in, int field)
{
    return std::string{ItemText(in.table, in.place.row, in.place.item, field)};
}

ItemControlState& Row(AnswerSnapshot& s, int pageRow)
{
    if (s.items.size() < static_cast<std::size_t>(pageRow)) s.items.resize(static_cast<std::size_t>(pageRow));
    return s.items[static_cast<std::size_t>(pageRow - 1)];
}

void CorrectChoices(const HintInput& in, AnswerSnapshot& s)
{
    for (int j = 1; j <= ChoiceCount(in.table, in.place.row); ++j)
        s.choices.push_back({IsCorrectChoice(in.table, in.place.row, j),
                             std::string{ItemText(in.table, in.place.row, j, QuestionRow::choiceText)}});
}

void CorrectText(const HintInput& in, AnswerSnapshot& s)
{
    s.answerField = Field(in, ValueOf(CorrectTextFieldOfKind, in.place.kind));
}

void CorrectOption(const HintInput& in, AnswerSnapshot& s)
{
    const bool statementTrue = IsChecked(ParseCellNumber(Field(in, ItemRow::secondText)));
    s.trueChosen = statementTrue;
    s.falseChosen = !statementTrue;
}

// The matching choice the item's label names; a label that names none (it
// reads 0, or past the choices) chooses nothing.
void CorrectMatch(const HintInput& in, AnswerSnapshot& s)
{
    const int choice = LabelNumber(Field(in, ItemRow::matchLabel), in.place.numberingStyle);
    const bool named = choice >= 1 && choice <= in.place.matchChoiceCount;
    Row(s, in.pageRow).index = named ? choice - 1 : -1;
}

// An item's place in the list is its number.
void CorrectPlace(const HintInput& in, AnswerSnapshot& s) { Row(s, in.pageRow).index = in.place.item - 1; }

void CorrectWord(const HintInput& in, AnswerSnapshot& s) { Row(s, in.pageRow).text = Field(in, ItemRow::listItemText); }

void CorrectBlanks(const HintInput& in, AnswerSnapshot& s)
{
    const std::string answers = ExtractMarkedParts(Field(in, ItemRow::firstText));
    const std::vector<std::string_view> lines = SplitLines(answers);
    for (int blank = 1; blank <= BlankCount(Field(in, ItemRow::firstText)); ++blank) {
        const auto at = static_cast<std::size_t>(blank - 1);
        Row(s, blank).text = at < lines.size() ? std::string{lines[at]} : std::string{};
    }
}

using CorrectAnswer = void (*)(const HintInput&, AnswerSnapshot&);

constexpr KindColumn<CorrectAnswer> CorrectAnswerOfKind = MakeKindColumn<CorrectAnswer>({
        {QuestionKind::MultipleChoice, &CorrectChoices},
        {QuestionKind::Equals, &CorrectText},
        {QuestionKind::TrueFalse, &CorrectOption},
        {QuestionKind::QuestionAnswer, &CorrectText},
        {QuestionKind::Cards, nullptr},
        {QuestionKind::Matching, &CorrectMatch},
        {QuestionKind::FillInTheBlank, &CorrectBlanks},
        {QuestionKind::ListOrder, &CorrectPlace},
        {QuestionKind::ListWords, &CorrectWord},
        {QuestionKind::KnowDefinition, &CorrectText},
        {QuestionKind::KnowTerm, &CorrectText},
        {QuestionKind::AllTypes, nullptr},
        {QuestionKind::Test, nullptr},
        {QuestionKind::Essay, nullptr},
        {QuestionKind::None, nullptr},
});

}  // namespace

AnswerSnapshot CorrectAnswerSnapshot(const RunPositions& run, Page page)
{
    AnswerSnapshot s;
    for (int i = 1; i <= page.size; ++i) {
        const std::optional<QuestionPlace> place = run.Locate(page.first + i - 1);
        if (!place) continue;
        const CorrectAnswer correct = ValueOf(CorrectAnswerOfKind, place->kind);
        if (correct != nullptr) correct(HintInput{run.Table(), *place, i}, s);
    }
    return s;
}

}  // namespace quiz
