/*
 * Builds the correct answer of a question in the StoredAnswer form a given answer takes, so the
 * hint can show it through the same answer controls. CorrectAnswer picks a filler for the
 * question's kind from CorrectAnswerOfKind, starts from that kind's empty answer and lets the
 * filler set the one field the kind uses: choice bits, text, option, entry or blanks.
 * CorrectAnswerSnapshot walks the questions of a page, locates each in the run and turns each
 * answer into control states through ControlsShowing.
 */
#include "quiz/hint_answers.h"

#include <algorithm>
#include <limits>

#include "quiz/answer_storing.h"
#include "quiz/choice_texts.h"
#include "quiz/correct_answers.h"
#include "quiz/statement_truth.h"
#include "text/blank_markup.h"
#include "text/lines.h"
#include "text/numbering_label.h"

namespace quiz {

namespace {

struct HintInput {
    const TextTable& table;
    const QuestionPlace& place;
};

std::string Field(const HintInput& in, int field)
{
    return std::string{ItemText(in.table, in.place.row, in.place.item, field)};
}

void CorrectChoices(const HintInput& in, StoredAnswer& a)
{
    // chosen is a 64-bit mask, bit j-1 for choice j, so the count stops at 64; a question of 70
    // choices marks only its first 64.
    const int count = std::min(ChoiceCount(in.table, in.place.row), std::numeric_limits<std::uint64_t>::digits);
    for (int j = 1; j <= count; ++j)
        if (IsCorrectChoice(in.table, in.place.row, j)) a.chosen |= std::uint64_t{1} << (j - 1);
}

void CorrectText(const HintInput& in, StoredAnswer& a)
{
    // Equals, Question/Answer and Know term read secondText, Know definition firstText; every kind
    // sent here has a field rather than -1 in that column.
    a.text = Field(in, ValueOf(CorrectTextFieldOfKind, in.place.kind));
}

void CorrectOption(const HintInput& in, StoredAnswer& a)
{
    a.option = StatementIsTrue(in.table, in.place.row, in.place.item) ? ChosenOption::True : ChosenOption::False;
}

// The matching choice the item's label names; a label that names none (it
// reads 0, or past the choices) chooses nothing.
void CorrectMatch(const HintInput& in, StoredAnswer& a)
{
    const int choice = LabelNumber(Field(in, ItemRow::matchLabel), in.place.numberingStyle);
    // entry counts from 0: with 4 choices a label reading 3 gives entry 2, while 0 or 5 gives -1.
    a.entry = choice >= 1 && choice <= in.place.matchChoiceCount ? choice - 1 : -1;
}

// An item's place in the list is its number.
void CorrectPlace(const HintInput& in, StoredAnswer& a) { a.entry = in.place.item - 1; }

void CorrectWord(const HintInput& in, StoredAnswer& a) { a.text = Field(in, ItemRow::listItemText); }

void CorrectBlanks(const HintInput& in, StoredAnswer& a)
{
    const std::string sentence = Field(in, ItemRow::firstText);
    const std::string answers = ExtractMarkedParts(sentence);
    const std::vector<std::string_view> lines = SplitLines(answers);
    // The marked parts of the sentence are the answers, one per line; blank n takes line n, and a
    // blank without a line gets the empty text, so blanks holds exactly one entry per blank.
    for (int blank = 1; blank <= BlankCount(sentence); ++blank) {
        const auto at = static_cast<std::size_t>(blank - 1);
        a.blanks.emplace_back(at < lines.size() ? lines[at] : std::string_view{});
    }
}

using Correct = void (*)(const HintInput&, StoredAnswer&);

// Cards, Essay, the section-holding kinds and None have no filler, which CorrectAnswer turns into
// no answer.
constexpr KindColumn<Correct> CorrectAnswerOfKind = MakeKindColumn<Correct>({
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

std::optional<StoredAnswer> CorrectAnswer(const TextTable& table, const QuestionPlace& place)
{
    const Correct correct = ValueOf(CorrectAnswerOfKind, place.kind);
    if (correct == nullptr) return std::nullopt;
    // Fields the filler leaves alone keep the unanswered value of the kind.
    StoredAnswer answer = EmptyAnswer(place.kind);
    correct(HintInput{table, place}, answer);
    return answer;
}

AnswerSnapshot CorrectAnswerSnapshot(const RunPositions& run, Page page)
{
    const TextTable& table = run.Table();
    AnswerSnapshot s;
    for (int i = 1; i <= page.size; ++i) {
        // The i-th question of the page sits at run position page.first + i - 1; a position that
        // locates nothing, or a question with no correct answer, is passed over.
        const std::optional<QuestionPlace> place = run.Locate(page.first + i - 1);
        if (!place) continue;
        const std::optional<StoredAnswer> answer = CorrectAnswer(table, *place);
        if (!answer) continue;
        // A question that fills its page sets the whole snapshot, sized by its choice count and by
        // the number of blanks in its sentence.
        if (!IsOnePage(place->kind)) {
            const int blanks = BlankCount(ItemText(table, place->row, place->item, ItemRow::firstText));
            s = ControlsShowing(*answer, {.choices = ChoiceCount(table, place->row), .blanks = blanks});
            continue;
        }
        // A row of a page of several questions: its one item, at its place on the page.
        const AnswerSnapshot row = ControlsShowing(*answer, {.entries = std::numeric_limits<int>::max()});
        // items grows to reach row i, rows before it that had no answer staying default items; a
        // row-3 answer on an empty snapshot makes three items with only the third filled.
        if (s.items.size() < static_cast<std::size_t>(i)) s.items.resize(static_cast<std::size_t>(i));
        // Only the row snapshot's first item is kept, at index i - 1.
        if (!row.items.empty()) s.items[static_cast<std::size_t>(i - 1)] = row.items.front();
    }
    return s;
}

}  // namespace quiz
