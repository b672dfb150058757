/*
 * Turns a stored answer into a verdict and two display texts. Questions with one answer go through
 * SingleJudgeOfKind, and one-page sections go through ItemJudgeOfKind, item by item. In both
 * tables a null entry marks a kind that is not judged that way, and the public functions then
 * return none. Each judge reads the question's texts from the table and builds the given and
 * correct texts in the same format, so they can be compared or shown side by side.
 */
#include "quiz/answer_judging.h"

#include <algorithm>

#include "quiz/choice_texts.h"
#include "quiz/correct_answers.h"
#include "quiz/statement_truth.h"
#include "text/blank_markup.h"
#include "text/numbering_label.h"

namespace quiz {

namespace {

// Binds references only, so it must not outlive the call to JudgeCurrentAnswer that builds it.
struct SingleInput {
    const TextTable& table;
    const QuestionPlace& place;
    const StoredAnswer& given;
    const std::string& trueWord;
};

std::string ItemField(const SingleInput& in, int field)
{
    return std::string{ItemText(in.table, in.place.row, in.place.item, field)};
}

std::string OrDash(const std::string& text) { return text.empty() ? std::string("-") : text; }

// Right only when, for every choice 1..ChoiceCount, chosen matches correct. A missed correct
// choice and an extra wrong one both fail, and mask bits past the count are ignored.
AnswerJudgement JudgeChoices(const SingleInput& in)
{
    AnswerJudgement result;
    result.right = true;
    for (int j = 1; j <= ChoiceCount(in.table, in.place.row); ++j)
        if (IsChosen(in.given.chosen, j) != IsCorrectChoice(in.table, in.place.row, j)) result.right = false;
    result.given = OrDash(ChosenChoiceTexts(in.table, in.place.row, in.given.chosen));
    result.correct = CorrectChoiceTexts(in.table, in.place.row);
    return result;
}

AnswerJudgement JudgeTypedText(const SingleInput& in)
{
    // The field holding the correct text depends on the kind: the typed-answer kinds each name
    // their own field in CorrectTextFieldOfKind.
    const std::string& correct = ItemField(in, ValueOf(CorrectTextFieldOfKind, in.place.kind));
    return {in.given.text == correct, OrDash(in.given.text), correct};
}

AnswerJudgement JudgeTrueFalse(const SingleInput& in)
{
    const bool statementTrue = StatementIsTrue(in.table, in.place.row, in.place.item);
    const ChosenOption option = in.given.option;
    AnswerJudgement result;
    // Neither matches no truth value, so an unanswered statement is always judged wrong.
    result.right = option == (statementTrue ? ChosenOption::True : ChosenOption::False);
    result.given =
            option == ChosenOption::Neither ? std::string("-") : TruthWord(option == ChosenOption::True, in.trueWord);
    result.correct = TruthWord(statementTrue, in.trueWord);
    return result;
}

AnswerJudgement JudgeBlanks(const SingleInput& in)
{
    const std::string& sentence = ItemField(in, ItemRow::firstText);
    // The sentence decides how many blanks are shown. Extra given blanks are ignored, and missing
    // or empty ones show "-". With 2 blanks and given {"cat"}, the text is "cat, -".
    const auto blanks = static_cast<std::size_t>(BlankCount(sentence));
    std::string given;
    for (std::size_t b = 0; b < blanks; ++b) {
        if (b > 0) given += ", ";
        given += b < in.given.blanks.size() ? OrDash(in.given.blanks[b]) : std::string("-");
    }
    std::string correct = BlankAnswers(sentence);
    // The whole joined text is compared with BlankAnswers, so one wrong blank makes the answer
    // wrong.
    const bool right = given == correct;
    return {right, std::move(given), std::move(correct)};
}

using SingleJudge = AnswerJudgement (*)(const SingleInput&);

// Null marks the kinds JudgeCurrentAnswer answers with none: the one-page kinds, cards, essays and
// sections without a type.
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
    // The question numbers taken by earlier sections; only JudgeOrderItem subtracts it.
    std::int64_t offset;
    const std::vector<int>& numbers;
    const std::vector<StoredAnswer>& rows;
    QuestionKind kind;
    // The section's numbering style, used for every position label and by LabelNumber.
    int style;
};

// The answer given in row i.
StoredAnswer AnswerOf(const PageInput& in, int i)
{
    const auto at = static_cast<std::size_t>(i - 1);
    // A page with fewer stored answers than rows judges the missing rows as the kind's empty
    // answer.
    return at < in.rows.size() ? in.rows[at] : EmptyAnswer(in.kind);
}

// The label of place or matching choice `entry` + 1, the empty text for no entry.
std::string EntryLabel(const PageInput& in, int entry)
{
    return entry >= 0 ? PositionLabel(std::int64_t{entry} + 1, in.style) : std::string{};
}

std::string ItemOf(const PageInput& in, std::int64_t k, int field)
{
    return std::string{ItemText(in.table, in.row, k, field)};
}

// Matching and word lists stand in their natural sequence, so row i holds the
// i-th item counted from the page's first question.
std::int64_t ItemInNaturalSequence(const PageInput& in, int i)
{
    // Counts from the page's first number. With numbers {12, 13, 14}, row 3 is item 14 - 12 + 1 =
    // 3.
    return static_cast<std::int64_t>(in.numbers[static_cast<std::size_t>(i - 1)]) - in.numbers[0] + 1;
}

// The text of matching choice c of the section; empty for a choice it does not have.
std::string MatchChoiceText(const PageInput& in, std::int64_t c)
{
    // Choice numbers outside 1..matchChoiceCount, including the 0 that no entry gives, yield an
    // empty text rather than a table read.
    if (c < 1 || c > in.table.Number(in.row, Section::matchChoiceCount)) return {};
    return ItemOf(in, c, ItemRow::matchChoiceText);
}

ItemJudgement JudgeMatchingItem(const PageInput& in, int i)
{
    const std::int64_t k = ItemInNaturalSequence(in, i);
    const int entry = AnswerOf(in, i).entry;
    const std::string& label = ItemOf(in, k, ItemRow::matchLabel);
    const std::string number = std::to_string(i) + ".";
    // Right when the chosen entry's label equals the item's stored label. The given line shows the
    // chosen choice's text, e.g. "2. - Paris", or just "2. - " when nothing is chosen. The correct
    // line shows the choice that the stored label numbers.
    return {entry >= 0 && EntryLabel(in, entry) == label, number + " - " + MatchChoiceText(in, std::int64_t{entry} + 1),
            number + " " + MatchChoiceText(in, LabelNumber(label, in.style))};
}

ItemJudgement JudgeWordItem(const PageInput& in, int i)
{
    const std::int64_t k = ItemInNaturalSequence(in, i);
    const std::string given = AnswerOf(in, i).text;
    const std::string& word = ItemOf(in, k, ItemRow::listItemText);
    const std::string label = PositionLabel(i, in.style);
    // Compared exactly. Both lines start with the row's own position label in the section's style.
    return {given == word, label + " - " + given, label + " " + word};
}

// A list to order may stand in any sequence on its page: row i holds the item
// its question number names, whose place in the list is that number.
ItemJudgement JudgeOrderItem(const PageInput& in, int i)
{
    // With offset 10 and question number 13, k is 3, so the row is right only when entry 2 (the
    // third place, from 0) is chosen.
    const std::int64_t k = in.numbers[static_cast<std::size_t>(i - 1)] - in.offset;
    const int entry = AnswerOf(in, i).entry;
    const std::string number = std::to_string(i) + ". - ";
    return {entry >= 0 && entry == k - 1, number + EntryLabel(in, entry), number + PositionLabel(k, in.style)};
}

using ItemJudge = ItemJudgement (*)(const PageInput&, int);

// Only the three one-page kinds have an item judge. Every other kind makes JudgeItemList return
// none.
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
                                                  const StoredAnswer& given, const std::string& trueWord)
{
    // The kind comes from the question's place, so a study type and a section type of the same
    // kind use the same judge.
    const SingleJudge judge = ValueOf(SingleJudgeOfKind, question.kind);
    if (judge == nullptr) return std::nullopt;
    return judge(SingleInput{table, question, given, trueWord});
}

std::optional<std::vector<ItemJudgement>> JudgeItemList(const TextTable& table, int sectionRow, std::int64_t offset,
                                                        const std::vector<int>& pageNumbers,
                                                        const std::vector<StoredAnswer>& answers)
{
    // The kind is the section's own kind, not the study's.
    const QuestionKind kind = SectionKind(table, sectionRow);
    const ItemJudge judge = ValueOf(ItemJudgeOfKind, kind);
    if (judge == nullptr) return std::nullopt;
    const PageInput in{
            table, sectionRow, offset, pageNumbers, answers, kind, CellInt(table, sectionRow, Section::numberingStyle)};
    // Rows stop at whichever is shorter, the section's question count or the page. An empty page
    // gives an empty list, not none.
    const std::int64_t rows = std::min<std::int64_t>(table.Number(sectionRow, Section::questionCount),
                                                     static_cast<std::int64_t>(pageNumbers.size()));
    std::vector<ItemJudgement> items;
    for (int i = 1; i <= rows; ++i)
        items.push_back(judge(in, i));
    return items;
}

}  // namespace quiz
