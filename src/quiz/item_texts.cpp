/*
 * Reads the two texts the lists show for an entry, its first and second, from a study table
 * whatever the entry's kind. ItemFirstSecondText finds the rows the entry lies in through
 * EntryRowsOf and hands them to the reader that Readers holds for the kind. Each reader copies
 * fields out of those rows or derives a text from them: the correct choices, a truth word, the
 * sentence and answers of blanks, or a numbering label. In a study of one type the header, the
 * item row and the question's own row differ; in a section all three are the section's row.
 */
#include "quiz/item_texts.h"

#include "quiz/kind_column.h"
#include "quiz/statement_truth.h"
#include "text/blank_markup.h"
#include "text/numbering_label.h"

#include <algorithm>
#include <vector>

namespace quiz {

namespace {

using Rows = EntryRows;

Rows RowsOf(const EntrySource& source, int k) { return EntryRowsOf(source.sectionRow, k); }

// A copy: every text handed out is a string of its own.
std::string Field(const EntrySource& source, const Rows& rows, int k, int field)
{
    return std::string{source.table.Text(rows.item, FieldIndex(k, field))};
}

int NumberingStyleOf(const EntrySource& source, const Rows& rows)
{
    // The numbering style is read from the header, or from a section's own row, and narrowed to
    // int.
    return static_cast<int>(source.table.Number(rows.own, StudyHeader::numberingStyle));
}

// The texts of the choices marked correct, in choice order, joined by ", ".
std::string CorrectChoices(const TextTable& table, int row)
{
    // The stored count is clamped to 0 .. MaxChoices, so a negative count reads no choice and a
    // count past the limit stops at MaxChoices.
    const int choices =
            static_cast<int>(std::clamp<std::int64_t>(table.Number(row, QuestionRow::choiceCount), 0, MaxChoices));
    std::string joined;
    bool any = false;
    for (int c = 1; c <= choices; ++c) {
        // Choices A, B and C with A and C checked give "A, C"; with none checked the result is the
        // empty text.
        if (!IsChecked(table.Number(row, FieldIndex(c, QuestionRow::choiceState)))) continue;
        if (any) joined += ", ";
        joined += table.Text(row, FieldIndex(c, QuestionRow::choiceText));
        any = true;
    }
    return joined;
}

// The text of the matching choice that item k's label names, "" when it names none.
std::string ChosenMatchText(const EntrySource& source, const Rows& rows, int k)
{
    const int choice = LabelNumber(Field(source, rows, k, ItemRow::matchLabel), NumberingStyleOf(source, rows));
    const std::int64_t choices = source.table.Number(rows.own, StudyHeader::matchChoiceCount);
    // The label must name a choice within the header's match choice count; with 5 choices a label
    // reading 0 or 6 gives the empty text.
    if (choice < 1 || choice > choices) return {};
    // Choice texts lie in item columns too: choice n is read from item n's matchChoiceText field.
    return Field(source, rows, choice, ItemRow::matchChoiceText);
}

using TextsOf = FirstSecondText (*)(const EntrySource&, const Rows&, int k, std::string_view trueWord);

FirstSecondText FirstThenSecond(const EntrySource& s, const Rows& r, int k, std::string_view)
{
    return {Field(s, r, k, ItemRow::firstText), Field(s, r, k, ItemRow::secondText)};
}

// Used for "Know definition", which lists its second field first.
FirstSecondText SecondThenFirst(const EntrySource& s, const Rows& r, int k, std::string_view)
{
    return {Field(s, r, k, ItemRow::secondText), Field(s, r, k, ItemRow::firstText)};
}

FirstSecondText QuestionAndCorrectChoices(const EntrySource& s, const Rows& r, int, std::string_view)
{
    // A "Multiple Choice" entry reads its own question row, not the item row; k only chose that
    // row through EntryRowsOf.
    return {std::string{s.table.Text(r.question, QuestionRow::questionText)}, CorrectChoices(s.table, r.question)};
}

FirstSecondText StatementAndTruth(const EntrySource& s, const Rows& r, int k, std::string_view trueWord)
{
    // The second field decides the truth, which TruthWord turns into text with trueWord as the
    // word for a true statement.
    return {Field(s, r, k, ItemRow::firstText),
            TruthWord(StatementIsTrue(Field(s, r, k, ItemRow::secondText)), trueWord)};
}

FirstSecondText MatchingAndChoice(const EntrySource& s, const Rows& r, int k, std::string_view)
{
    return {Field(s, r, k, ItemRow::firstText), ChosenMatchText(s, r, k)};
}

FirstSecondText SentenceAndAnswers(const EntrySource& s, const Rows& r, int k, std::string_view)
{
    const std::string& sentence = Field(s, r, k, ItemRow::firstText);
    // Both texts come from the one marked sentence: the sentence with its blanks, and the answers
    // those blanks hold.
    return {SentenceWithBlanks(sentence), BlankAnswers(sentence)};
}

FirstSecondText EntryAndPlace(const EntrySource& s, const Rows& r, int k, std::string_view)
{
    // A "List order" entry shows its word, then its place as a label in the study's numbering
    // style; "List words" gives the same two the other way round.
    return {Field(s, r, k, ItemRow::listItemText), NumberingLabel(k, NumberingStyleOf(s, r))};
}

FirstSecondText PlaceAndEntry(const EntrySource& s, const Rows& r, int k, std::string_view)
{
    return {NumberingLabel(k, NumberingStyleOf(s, r)), Field(s, r, k, ItemRow::listItemText)};
}

FirstSecondText RequiredWord(const EntrySource& s, const Rows& r, int k, std::string_view)
{
    // An essay section's entry has only its required word; the second text is empty.
    return {Field(s, r, k, ItemRow::essayWord), {}};
}

FirstSecondText NoTexts(const EntrySource&, const Rows&, int, std::string_view) { return {}; }

// clang-format off
constexpr KindColumn<TextsOf> Readers = MakeKindColumn<TextsOf>({
        {QuestionKind::MultipleChoice, QuestionAndCorrectChoices},
        {QuestionKind::Equals,         FirstThenSecond},
        {QuestionKind::TrueFalse,      StatementAndTruth},
        {QuestionKind::QuestionAnswer, FirstThenSecond},
        {QuestionKind::Cards,          FirstThenSecond},
        {QuestionKind::Matching,       MatchingAndChoice},
        {QuestionKind::FillInTheBlank, SentenceAndAnswers},
        {QuestionKind::ListOrder,      EntryAndPlace},
        {QuestionKind::ListWords,      PlaceAndEntry},
        {QuestionKind::KnowDefinition, SecondThenFirst},
        {QuestionKind::KnowTerm,       FirstThenSecond},
        {QuestionKind::AllTypes,       NoTexts},
        {QuestionKind::Test,           NoTexts},
        {QuestionKind::Essay,          RequiredWord},
        {QuestionKind::None,           NoTexts},
});
// clang-format on

}  // namespace

EntryRows EntryRowsOf(int sectionRow, int k)
{
    // For k = 2 in a study of one type: the header row, the item row and question row firstRow +
    // 1.
    if (sectionRow == 0) return {StudyHeader::row, ItemRow::row, QuestionRow::firstRow + k - 1};
    // In a section every part of an entry lies in the section's row, and k then selects only
    // columns.
    return {sectionRow, sectionRow, sectionRow};
}

FirstSecondText ItemFirstSecondText(const EntrySource& source, QuestionKind kind, int k, std::string_view trueWord)
{
    const int code = static_cast<int>(kind);
    // A code outside the kinds gives two empty texts rather than reading Readers out of range.
    if (code < 0 || code >= QuestionKindCount) return {};
    return ValueOf(Readers, kind)(source, RowsOf(source, k), k, trueWord);
}

}  // namespace quiz
