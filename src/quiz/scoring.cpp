/*
 * Scores each question by judging its stored answer into a list of right or wrong parts through a
 * table of judges by kind, then counting the parts into a Score under one rule. ScoreQuestion
 * narrows the row's boxes to those the kind has, reads the stored answer, judges and counts.
 * ScoreStudy sums every position plainly and, for study types with section points, a second time
 * with each section's points as the unit. Kinds with a null judge score 0 of 0. ScoreText,
 * ResultMark and PercentText turn scores into what rows and totals show.
 */
#include "quiz/scoring.h"

#include <algorithm>
#include <charconv>

#include "quiz/choice_texts.h"
#include "quiz/correct_answers.h"
#include "quiz/section_kinds.h"
#include "quiz/statement_truth.h"
#include "quiz/stored_answer.h"
#include "text/blank_markup.h"
#include "text/lines.h"
#include "ui/text_ops.h"

namespace quiz {

namespace {

struct PartsInput {
    const TextTable& table;
    const QuestionPlace& place;
    const StoredAnswer& given;
    bool ignoreCase;
};

std::string ItemField(const PartsInput& in, int field)
{
    return std::string{ItemText(in.table, in.place.row, in.place.item, field)};
}

// One part per choice, right when its chosen state equals its correctness, so leaving a wrong
// choice unchosen is right too: with 4 choices, 2 correct, and 2 and 3 chosen, parts are right,
// right, wrong, right.
std::vector<bool> ChoiceParts(const PartsInput& in)
{
    std::vector<bool> parts;
    for (int j = 1; j <= ChoiceCount(in.table, in.place.row); ++j)
        parts.push_back(IsCorrectChoice(in.table, in.place.row, j) == IsChosen(in.given.chosen, j));
    return parts;
}

std::vector<bool> TypedTextPart(const PartsInput& in)
{
    return {TextsMatch(in.given.text, ItemField(in, ValueOf(CorrectTextFieldOfKind, in.place.kind)), in.ignoreCase)};
}

// ChosenOption::Neither matches neither truth, so an unanswered statement is one wrong part.
std::vector<bool> TrueFalsePart(const PartsInput& in)
{
    const bool statementTrue = StatementIsTrue(in.table, in.place.row, in.place.item);
    return {in.given.option == (statementTrue ? ChosenOption::True : ChosenOption::False)};
}

// The label of the chosen matching choice in the study's or section's style
// equals the item's label. Only the two styles the editors write give labels.
std::vector<bool> MatchingPart(const PartsInput& in)
{
    const int style = in.place.numberingStyle;
    const bool styled =
            style == static_cast<int>(NumberingStyle::Numbers) || style == static_cast<int>(NumberingStyle::Letters);
    // No choice (entry −1) or any other numbering style gives one wrong part.
    if (in.given.entry < 0 || !styled) return {false};
    // Entry is zero-based, so entry 2 gets the label of position 3.
    const std::string label = PositionLabel(std::int64_t{in.given.entry} + 1, style);
    return {!label.empty() && label == ItemField(in, ItemRow::matchLabel)};
}

std::vector<bool> BlankParts(const PartsInput& in)
{
    const std::string marked = ExtractMarkedParts(ItemField(in, ItemRow::firstText));
    const std::vector<std::string_view> correct = SplitLines(marked);
    const std::vector<std::string>& given = in.given.blanks;
    std::vector<bool> parts;
    // One part per marked blank; given blanks past that count are ignored, and a missing one
    // compares as the empty text.
    for (std::size_t j = 0; j < correct.size(); ++j)
        parts.push_back(
                TextsMatch(std::string{correct[j]}, j < given.size() ? given[j] : std::string{}, in.ignoreCase));
    return parts;
}

// The item was put at its own place: for a single-type list its question
// number, within a section its number in the section.
std::vector<bool> OrderPart(const PartsInput& in)
{
    // Entry is zero-based and item one-based: entry 2 is right only at item 3.
    return {in.given.entry >= 0 && in.given.entry + 1 == in.place.item};
}

std::vector<bool> EssayParts(const PartsInput& in)
{
    // The word count is clamped between 0 and (ColumnCount − 1) / FieldsPerItem, so a negative or
    // oversized questionCount cannot drive the loop past that.
    const std::int64_t lastItem = std::max(0, in.table.ColumnCount() - 1) / FieldsPerItem;
    const std::int64_t words =
            std::clamp<std::int64_t>(in.table.Number(in.place.row, Section::questionCount), 0, lastItem);
    const std::string& essay = in.given.text;
    std::vector<bool> parts;
    for (std::int64_t j = 1; j <= words; ++j)
        parts.push_back(EssayWordFound(essay, std::string{ItemText(in.table, in.place.row, j, ItemRow::essayWord)},
                                       in.ignoreCase));
    return parts;
}

using PartsJudge = std::vector<bool> (*)(const PartsInput&);

constexpr KindColumn<PartsJudge> PartsOfKind = MakeKindColumn<PartsJudge>({
        {QuestionKind::MultipleChoice, &ChoiceParts},
        {QuestionKind::Equals, &TypedTextPart},
        {QuestionKind::TrueFalse, &TrueFalsePart},
        {QuestionKind::QuestionAnswer, &TypedTextPart},
        {QuestionKind::Cards, nullptr},
        {QuestionKind::Matching, &MatchingPart},
        {QuestionKind::FillInTheBlank, &BlankParts},
        {QuestionKind::ListOrder, &OrderPart},
        {QuestionKind::ListWords, &TypedTextPart},
        {QuestionKind::KnowDefinition, &TypedTextPart},
        {QuestionKind::KnowTerm, &TypedTextPart},
        {QuestionKind::AllTypes, nullptr},
        {QuestionKind::Test, nullptr},
        {QuestionKind::Essay, &EssayParts},
        {QuestionKind::None, nullptr},
});

bool Contains(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

}  // namespace

// A box checked on a kind that lacks it reads unchecked: "Inside" on a "True/False" row counts as
// off.
ResultBoxes BoxesThatCount(QuestionKind kind, ResultBoxes states)
{
    const ResultBoxes has = ValueOf(BoxesOfKind, kind);
    return {has.ignoreCase && states.ignoreCase, has.inside && states.inside};
}

bool TextsMatch(const std::string& a, const std::string& b, bool ignoreCase)
{
    return ignoreCase ? ui::UpperCase(a) == ui::UpperCase(b) : a == b;
}

bool EssayWordFound(const std::string& essay, const std::string& word, bool ignoreCase)
{
    const std::string text = ignoreCase ? ui::UpperCase(essay) : essay;
    const std::string w = ignoreCase ? ui::UpperCase(word) : word;
    // A word that only starts a longer word after a space also counts, since the test is a
    // substring search.
    return Contains(text, " " + w) || Contains(text, w + " ");
}

std::optional<std::vector<bool>> JudgeParts(const TextTable& table, const QuestionPlace& place,
                                            const StoredAnswer& given, bool ignoreCase)
{
    const PartsJudge judge = ValueOf(PartsOfKind, place.kind);
    // A null judge means the kind is not scored, which CountParts turns into 0 of 0.
    if (judge == nullptr) return std::nullopt;
    return judge(PartsInput{table, place, given, ignoreCase});
}

std::optional<std::vector<bool>> JudgeParts(const TextTable& table, const QuestionPlace& place, bool ignoreCase)
{
    return JudgeParts(table, place, ReadStoredAnswer(place.kind, GivenAnswer(table, place)), ignoreCase);
}

// Example with parts right, wrong, right and unit 2: "Inside" gives 4 of 6, otherwise 0 of 2.
// Empty parts give unit of unit without "Inside" and 0 of 0 with it.
Score CountParts(const std::optional<std::vector<bool>>& parts, bool inside, std::int64_t unit)
{
    if (!parts) return {};
    const auto right = static_cast<std::int64_t>(std::count(parts->begin(), parts->end(), true));
    if (inside) return {right * unit, static_cast<std::int64_t>(parts->size()) * unit};
    const bool noneWrong = right == static_cast<std::int64_t>(parts->size());
    return {noneWrong ? unit : 0, unit};
}

std::int64_t PointsOf(const TextTable& table, const QuestionPlace& place)
{
    return std::max<std::int64_t>(0, table.Number(place.row, Section::points));
}

Score ScoreQuestion(const TextTable& table, const QuestionPlace& place, ResultBoxes boxes, std::int64_t unit)
{
    const ResultBoxes counting = BoxesThatCount(place.kind, boxes);
    return CountParts(JudgeParts(table, place, counting.ignoreCase), counting.inside, unit);
}

Score ScoreQuestion(const QuestionLocator& locator, int position, const QuestionOrder& order, ResultBoxes boxes,
                    std::int64_t unit)
{
    // Position 0 and positions past the order give 0 of 0.
    if (position < 1 || static_cast<std::size_t>(position) >= order.size()) return {};
    const std::optional<QuestionPlace> place = locator.Locate(order[static_cast<std::size_t>(position)]);
    if (!place) return {};
    return ScoreQuestion(locator.Table(), *place, boxes, unit);
}

Score ScoreQuestion(const TextTable& table, StudyType studyType, int position, const QuestionOrder& order,
                    ResultBoxes boxes, std::int64_t unit)
{
    return ScoreQuestion(QuestionLocator(table, studyType), position, order, boxes, unit);
}

StudyScore ScoreStudy(const TextTable& table, StudyType studyType, const QuestionOrder& order,
                      const std::vector<ResultBoxes>& boxes)
{
    const QuestionLocator locator(table, studyType);
    const bool byPoints = HasSectionPoints(studyType);
    StudyScore totals;
    // Points start at 0 of 0, so a "Test" with no located questions still has a points total.
    if (byPoints) totals.points.emplace();
    for (std::size_t p = 1; p < order.size(); ++p) {
        const std::optional<QuestionPlace> place = locator.Locate(order[p]);
        if (!place) continue;
        const ResultBoxes states = p < boxes.size() ? boxes[p] : ResultBoxes{};
        totals.plain += ScoreQuestion(table, *place, states, 1);
        // A section worth 0 points adds 0 of 0 here while still adding 1 possible to the plain
        // total.
        if (byPoints) *totals.points += ScoreQuestion(table, *place, states, PointsOf(table, *place));
    }
    return totals;
}

std::string ScoreText(Score score) { return std::to_string(score.earned) + "/" + std::to_string(score.possible); }

Mark ResultMark(Score score)
{
    // Tested first, so 0 of 0 is Right, not Wrong.
    if (score.earned == score.possible) return Mark::Right;
    if (score.earned == 0) return Mark::Wrong;
    return Mark::Partly;
}

std::string PercentText(std::int64_t earned, std::int64_t possible)
{
    if (possible == 0) return "0%";
    // The quotient is narrowed to float before formatting, so rounding follows the float's value;
    // 1/3 gives "33.3%".
    const auto percent = static_cast<float>(static_cast<double>(earned) * 100.0 / static_cast<double>(possible));
    // to_chars writes as "%.1f" does in the C locale, whatever locale the program runs in.
    char digits[64];
    const auto result =
            std::to_chars(digits, digits + sizeof digits, static_cast<double>(percent), std::chars_format::fixed, 1);
    return std::string(digits, result.ptr) + "%";
}

}  // namespace quiz
