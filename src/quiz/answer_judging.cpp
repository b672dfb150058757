#include "quiz/answer_judging.h"

#include <algorithm>

#include "quiz/choice_texts.h"
#include "quiz/correct_answers.h"
#include "text/blank_markup.h"
#include "text/numbering_label.h"

namespace quiz {

namespace {

const std::string FalseWord = "False";

struct SingleInput {
    const TextTable& table;
    const QuestionPlace& place;
    const AnswerSnapshot& snapshot;
    const std::string& trueWord;
};

std::string ItemField(const SingleInput& in, int field)
{
    return std::string{ItemText(in.table, in.place.row, in.place.item, field)};
}

std::string OrDash(const std::string& text) { return text.empty() ? std::string("-") : text; }

AnswerJudgement JudgeChoices(const SingleInput& in)
{
    AnswerJudgement result;
    result.right = true;
    std::string given;
    for (std::size_t i = 0; i < in.snapshot.choices.size(); ++i) {
        const ChoiceRowState& row = in.snapshot.choices[i];
        if (row.checked != IsCorrectChoice(in.table, in.place.row, static_cast<int>(i) + 1)) result.right = false;
        if (!row.checked) continue;
        if (!given.empty()) given += ", ";
        given += row.text;
    }
    result.given = OrDash(given);
    result.correct = CorrectChoiceTexts(in.table, in.place.row);
    return result;
}

AnswerJudgement JudgeTypedText(const SingleInput& in)
{
    const std::string& correct = ItemField(in, ValueOf(CorrectTextFieldOfKind, in.place.kind));
    return {in.snapshot.answerField == correct, OrDash(in.snapshot.answerField), correct};
}

AnswerJudgement JudgeTrueFalse(const SingleInput& in)
{
    const bool statementTrue = IsChecked(ParseCellNumber(ItemField(in, ItemRow::secondText)));
    AnswerJudgement result;
    result.right = in.snapshot.trueChosen == statementTrue && in.snapshot.falseChosen != statementTrue;
    result.given = in.snapshot.trueChosen ? in.trueWord : in.snapshot.falseChosen ? FalseWord : std::string("-");
    result.correct = statementTrue ? in.trueWord : FalseWord;
    return result;
}

AnswerJudgement JudgeBlanks(const SingleInput& in)
{
    const std::string& sentence = ItemField(in, ItemRow::firstText);
    const auto blanks = static_cast<std::size_t>(BlankCount(sentence));
    std::string given;
    for (std::size_t b = 0; b < blanks; ++b) {
        if (b > 0) given += ", ";
        given += b < in.snapshot.items.size() ? OrDash(in.snapshot.items[b].text) : std::string("-");
    }
    std::string correct = BlankAnswers(sentence);
    const bool right = given == correct;
    return {right, std::move(given), std::move(correct)};
}

using SingleJudge = AnswerJudgement (*)(const SingleInput&);

constexpr KindColumn<SingleJudge> SingleJudgeOfKind = MakeKindColumn<SingleJudge>({
        {QuestionKind::MultipleChoice, &JudgeChoices},
        {QuestionKind::Equals, &JudgeTypedText},
        {QuestionKind::TrueFalse, &JudgeTrueFalse},
        {QuestionKind::QuestionAnswer, &JudgeTypedText},
        {QuestionKind::Cards, nullptr},
        {QuestionKind::Matching, nullptr},
        {QuestionKind::FillInTheBlank, &JudgeBlanks},
        {QuestionKind::ListOrder, nullptr},
        {QuestionKind::ListWords, nullptr},
        {QuestionKind::KnowDefinition, &JudgeTypedText},
        {QuestionKind::KnowTerm, &JudgeTypedText},
        {QuestionKind::AllTypes, nullptr},
        {QuestionKind::Test, nullptr},
        {QuestionKind::Essay, nullptr},
        {QuestionKind::None, nullptr},
});

// ---------------------------------------------------------------------------
// Item lists.

struct PageInput {
    const TextTable& table;
    int row;
    std::int64_t offset;
    const std::vector<int>& numbers;
    const AnswerSnapshot& snapshot;
    int style;
};

ItemControlState ControlOf(const PageInput& in, int i)
{
    const auto at = static_cast<std::size_t>(i - 1);
    return at < in.snapshot.items.size() ? in.snapshot.items[at] : ItemControlState{};
}

std::string ItemOf(const PageInput& in, std::int64_t k, int field)
{
    return std::string{ItemText(in.table, in.row, k, field)};
}

// Matching and word lists stand in their natural sequence, so row i holds the
// i-th item counted from the page's first question.
std::int64_t ItemInNaturalSequence(const PageInput& in, int i)
{
    return static_cast<std::int64_t>(in.numbers[static_cast<std::size_t>(i - 1)]) - in.numbers[0] + 1;
}

// The text of matching choice c of the section; empty for a choice it does not have.
std::string MatchChoiceText(const PageInput& in, std::int64_t c)
{
    if (c < 1 || c > in.table.Number(in.row, Section::matchChoiceCount)) return {};
    return ItemOf(in, c, ItemRow::matchChoiceText);
}

ItemJudgement JudgeMatchingItem(const PageInput& in, int i)
{
    const std::int64_t k = ItemInNaturalSequence(in, i);
    const ItemControlState control = ControlOf(in, i);
    const std::string& label = ItemOf(in, k, ItemRow::matchLabel);
    const std::string number = std::to_string(i) + ".";
    return {control.text == label, number + " - " + MatchChoiceText(in, static_cast<std::int64_t>(control.index) + 1),
            number + " " + MatchChoiceText(in, LabelNumber(label, in.style))};
}

ItemJudgement JudgeWordItem(const PageInput& in, int i)
{
    const std::int64_t k = ItemInNaturalSequence(in, i);
    const ItemControlState control = ControlOf(in, i);
    const std::string& word = ItemOf(in, k, ItemRow::listItemText);
    const std::string label = PositionLabel(i, in.style);
    return {control.text == word, label + " - " + control.text, label + " " + word};
}

// A list to order may stand in any sequence on its page: row i holds the item
// its question number names, whose place in the list is that number.
ItemJudgement JudgeOrderItem(const PageInput& in, int i)
{
    const std::int64_t k = in.numbers[static_cast<std::size_t>(i - 1)] - in.offset;
    const ItemControlState control = ControlOf(in, i);
    const std::string number = std::to_string(i) + ". - ";
    return {control.index >= 0 && control.index == k - 1, number + control.text, number + PositionLabel(k, in.style)};
}

using ItemJudge = ItemJudgement (*)(const PageInput&, int);

constexpr KindColumn<ItemJudge> ItemJudgeOfKind = MakeKindColumn<ItemJudge>({
        {QuestionKind::MultipleChoice, nullptr},
        {QuestionKind::Equals, nullptr},
        {QuestionKind::TrueFalse, nullptr},
        {QuestionKind::QuestionAnswer, nullptr},
        {QuestionKind::Cards, nullptr},
        {QuestionKind::Matching, &JudgeMatchingItem},
        {QuestionKind::FillInTheBlank, nullptr},
        {QuestionKind::ListOrder, &JudgeOrderItem},
        {QuestionKind::ListWords, &JudgeWordItem},
        {QuestionKind::KnowDefinition, nullptr},
        {QuestionKind::KnowTerm, nullptr},
        {QuestionKind::AllTypes, nullptr},
        {QuestionKind::Test, nullptr},
        {QuestionKind::Essay, nullptr},
        {QuestionKind::None, nullptr},
});

}  // namespace

std::optional<AnswerJudgement> JudgeCurrentAnswer(const TextTable& table, const QuestionPlace& question,
                                                  const AnswerSnapshot& snapshot, const std::string& trueWord)
{
    const SingleJudge judge = ValueOf(SingleJudgeOfKind, question.kind);
    if (judge == nullptr) return std::nullopt;
    return judge(SingleInput{table, question, snapshot, trueWord});
}

std::optional<std::vector<ItemJudgement>> JudgeItemList(const TextTable& table, int sectionRow, std::int64_t offset,
                                                        const std::vector<int>& pageNumbers,
                                                        const AnswerSnapshot& snapshot)
{
    const ItemJudge judge = ValueOf(ItemJudgeOfKind, SectionKind(table, sectionRow));
    if (judge == nullptr) return std::nullopt;
    const PageInput in{table,       sectionRow, offset,
                       pageNumbers, snapshot,   CellInt(table, sectionRow, Section::numberingStyle)};
    const std::int64_t rows = std::min<std::int64_t>(table.Number(sectionRow, Section::questionCount),
                                                     static_cast<std::int64_t>(pageNumbers.size()));
    std::vector<ItemJudgement> items;
    for (int i = 1; i <= rows; ++i)
        items.push_back(judge(in, i));
    return items;
}

}  // namespace quiz
