// The questions of the test sheet by kind: one writer a kind, in a column of
// the table of kinds.
#include "quiz/test_sheet_blocks.h"
#include "quiz/kind_column.h"
#include "quiz/question_kinds.h"
#include "quiz/statement_truth.h"
#include "text/blank_markup.h"
#include "text/html_text.h"
#include "text/numbering_label.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace quiz::sheet {

namespace {

using K = QuestionKind;

// Each blank of a fill-in sentence is printed as this fixed 20-underscore gap, whatever the length
// of the answer it hides.
constexpr std::string_view LongBlank = "____________________";                               // 20
// A List - Words entry gets this 50-underscore line to write one word of the list on.
constexpr std::string_view WordLine = "__________________________________________________";  // 50
// This short gap, with its trailing space, goes before the number of a question answered by a
// label or word: a choice letter, a truth word or a place in an order.
constexpr std::string_view AnswerBlank = "_____ ";
constexpr std::string_view Break = "<br />";

// Every text read from the study goes through here, so that the study's own characters show as
// themselves and are not taken as mark-up.
std::string Escaped(const TextTable& table, int row, int column) { return HtmlEscape(table.Text(row, column)); }

// An entry's fields: item `item` of `row` (item 0 for a question's own fields).
struct Entry {
    const TextTable& table;
    int row;
    int item;
    // Text gives the raw field, for helpers that must parse it (blank marks, truth) before
    // anything is escaped; Html gives it escaped, ready to write. FieldIndex maps the item and
    // field to a column of the row.
    std::string Text(int field) const { return std::string{table.Text(row, FieldIndex(item, field))}; }
    std::string Html(int field) const { return Escaped(table, row, FieldIndex(item, field)); }
};

// The number of entries is counted from the block's own row and depends on whether the block is a
// section of a mixed study.
int EntriesOf(const SheetBlock& b, QuestionKind kind) { return EntriesInTable(b.table, b.ownRow, kind, b.inSection); }

Entry EntryOf(const SheetBlock& b, QuestionKind kind, int k)
{
    // Multiple-choice questions are rows of their own: in a whole study entry k is row firstRow +
    // k - 1 (entry 3 is firstRow + 2), in a section it is the section's own row. Every other kind
    // keeps its entries as items 1..count of the block's item row.
    if (kind == K::MultipleChoice) return {b.table, b.inSection ? b.ownRow : QuestionRow::firstRow + k - 1, 0};
    return {b.table, b.itemRow, k};
}

int NumberingStyleOf(const SheetBlock& b)
{
    // The numbering style is stored as a number in the header fields of the block's own row and is
    // narrowed to an int here.
    return static_cast<int>(b.table.Number(b.ownRow, StudyHeader::numberingStyle));
}

// --- Blocks of one entry each: the question part, the picture, the answer.

using QuestionPart = void (*)(SheetContext&, const Entry&, int number);
using AnswerText = std::string (*)(const SheetContext&, const Entry&);

// The term (second text) is shown and five breaks leave room for the definition; FirstTextAnswer
// in the kind table gives the definition back as the answer.
void KnowDefinitionQuestion(SheetContext& c, const Entry& e, int n)
{
    c.Label(SheetText::Questions,
            std::to_string(n) + c.texts.termOf + e.Html(ItemRow::secondText) + "<br />Definition:");
    c.out += "<br /><br /><br /><br /><br />";
}

// This is the reverse of KnowDefinition: the definition (first text) is shown with two breaks of
// room for the term. Its captions are fixed text, not taken from the language texts.
void KnowTermQuestion(SheetContext& c, const Entry& e, int n)
{
    c.Label(SheetText::Questions, std::to_string(n) + ". Definition - " + e.Html(ItemRow::firstText) + "<br />Term:");
    c.out += "<br /><br />";
}

// The blank, the number, the question and each choice on a line of its own, each choice lettered,
// are all written as one Questions label.
void MultipleChoiceQuestion(SheetContext& c, const Entry& e, int n)
{
    std::string html =
            std::string(AnswerBlank) + std::to_string(n) + ". " + e.Html(QuestionRow::questionText) + "<br />";
    // The stored choice count is clamped to 0..MaxChoices, so a negative or oversized value can
    // neither loop past the choice fields nor run below zero. For example, a stored 99 gives
    // MaxChoices.
    const int choices =
            static_cast<int>(std::clamp<std::int64_t>(e.table.Number(e.row, QuestionRow::choiceCount), 0, MaxChoices));
    for (int j = 1; j <= choices; ++j) {
        html += NumberingLabel(j, static_cast<int>(NumberingStyle::Letters)) + " " +
                Escaped(e.table, e.row, FieldIndex(j, QuestionRow::choiceText)) + "<br />";
    }
    c.Label(SheetText::Questions, html);
}

// The entry is written as a borderless two-row table in the Questions style. The first row holds
// the number and the Expression/Value/Expression/Value captions. The second row holds the first
// expression, the value (first text) and the second expression, and its last cell is left empty
// for the student.
void EqualsQuestion(SheetContext& c, const Entry& e, int n)
{
    const std::string& open = c.styles.Open(SheetText::Questions);
    const std::string& close = c.styles.Close(SheetText::Questions);
    // Each cell is wrapped in the Questions opening and closing tags of its own, in addition to
    // the table's style.
    auto cell = [&](const std::string& html) { return open + html + close; };
    c.out += "<table border=\"0\" cellspacing=\"15px\" cellpadding=\"0\" style=\"" +
             c.styles.Style(SheetText::Questions) + "\"><tr><td>";
    c.out += cell(std::to_string(n) + ".") + "</td><td>" + cell(c.texts.expression) + "</td><td>" +
             cell(c.texts.value) + "</td><td>" + cell(c.texts.expression) + "</td><td>" + cell(c.texts.value);
    c.out += "</td></tr><tr><td></td><td>" + cell(e.Html(ItemRow::expression1)) + "</td><td>" +
             cell(e.Html(ItemRow::firstText)) + "</td><td>" + cell(e.Html(ItemRow::expression2)) +
             "</td><td></td></tr></table><br />";
}

void TrueFalseQuestion(SheetContext& c, const Entry& e, int n)
{
    c.Label(SheetText::Questions, std::string(AnswerBlank) + std::to_string(n) + ". " + e.Html(ItemRow::firstText));
    c.out += Break;
}

void QuestionAnswerQuestion(SheetContext& c, const Entry& e, int n)
{
    c.Label(SheetText::Questions, std::to_string(n) + ". " + e.Html(ItemRow::firstText));
    c.out += "<br /><br /><br /><br /><br />";
}

// The blanks are replaced with LongBlank on the raw sentence, and only the result is escaped.
void SentenceQuestion(SheetContext& c, const Entry& e, int n)
{
    c.Label(SheetText::Questions,
            std::to_string(n) + ". " + HtmlEscape(SentenceWithBlanks(e.Text(ItemRow::firstText), LongBlank)));
    c.out += Break;
}

std::string FirstTextAnswer(const SheetContext&, const Entry& e) { return e.Html(ItemRow::firstText); }
std::string SecondTextAnswer(const SheetContext&, const Entry& e) { return e.Html(ItemRow::secondText); }

// The labels of every checked choice are joined by ", ", for example the labels of choices 1 and
// 3. The result is an empty string when no choice is checked; the count is clamped as in
// MultipleChoiceQuestion.
std::string CorrectChoiceLabels(const SheetContext&, const Entry& e)
{
    const int choices =
            static_cast<int>(std::clamp<std::int64_t>(e.table.Number(e.row, QuestionRow::choiceCount), 0, MaxChoices));
    std::string labels;
    for (int j = 1; j <= choices; ++j) {
        if (!IsChecked(e.table.Number(e.row, FieldIndex(j, QuestionRow::choiceState)))) continue;
        if (!labels.empty()) labels += ", ";
        labels += NumberingLabel(j, static_cast<int>(NumberingStyle::Letters));
    }
    return labels;
}

// The second text is judged by StatementIsTrue, and the answer is the word TruthWord gives for
// that with the language's word for true, escaped.
std::string TruthAnswer(const SheetContext& c, const Entry& e)
{
    return HtmlEscape(TruthWord(StatementIsTrue(e.Text(ItemRow::secondText)), c.texts.trueWord));
}

std::string BlankAnswersAnswer(const SheetContext&, const Entry& e)
{
    return HtmlEscape(BlankAnswers(e.Text(ItemRow::firstText)));
}

// Each row of the kind table is built from one kind, one question writer and one answer writer.
// For entry k the question is written with its running number b.NumberOf(k), then its picture,
// then the answer label when answers are included, then a blank line, and then progress is
// reported.
template <QuestionKind kind, QuestionPart question, AnswerText answer>
void EntryBlocks(SheetContext& c, const SheetBlock& b)
{
    const int count = EntriesOf(b, kind);
    for (int k = 1; k <= count && !c.failed; ++k) {
        const Entry e = EntryOf(b, kind, k);
        question(c, e, b.NumberOf(k));
        c.Picture(e.table, e.row, e.item);
        // When the picture fails the loop stops at once: that entry gets no answer and no progress
        // report, and the sheet ends there.
        if (c.failed) return;
        if (c.settings.includeAnswers) {
            c.Label(SheetText::Answers, answer(c, e));
            c.out += Break;
        }
        c.out += Break;
        b.EntryDone(k, count);
    }
}

// --- Lists: an answer line per entry, the picture of the study or section after the last.

void ListLine(SheetContext& c, const std::string& html, const std::string& answer)
{
    // The question line comes first, then the answer label when answers are included, and a blank
    // line after every entry.
    c.Label(SheetText::Questions, html);
    c.out += Break;
    if (c.settings.includeAnswers) {
        c.Label(SheetText::Answers, answer);
        c.out += Break;
    }
    c.out += Break;
}

// No entry has a picture of its own, so the loop has nothing that can fail; only the single
// picture written after the last line can.
void ListWordsBlocks(SheetContext& c, const SheetBlock& b)
{
    const int count = EntriesOf(b, K::ListWords);
    const int style = NumberingStyleOf(b);
    for (int k = 1; k <= count; ++k) {
        b.NumberOf(k);  // each entry is a question, though labelled by its own place
        // The label counts the entry's place in the list, not its running number: "3. " in the
        // numbers style, otherwise the letter label of 3.
        const std::string label = style == static_cast<int>(NumberingStyle::Numbers)
                                          ? std::to_string(k) + ". "
                                          : NumberingLabel(k, static_cast<int>(NumberingStyle::Letters)) + " ";
        // The answer of a line is the k-th list item, and it is shown only when answers are
        // included.
        ListLine(c, label + std::string(WordLine), Escaped(b.table, b.itemRow, FieldIndex(k, ItemRow::listItemText)));
        b.EntryDone(k, count);
    }
    c.Picture(b.table, b.ownRow, 0);
}

void ListOrderBlocks(SheetContext& c, const SheetBlock& b)
{
    const int count = EntriesOf(b, K::ListOrder);
    const int style = NumberingStyleOf(b);
    // The permutation is read from index 1 to count. The line at place k shows item p = order[k],
    // and its answer is p, that item's true place. For example, if order[1] is 3, the first line
    // shows item 3 and its answer is "3" in the numbers style.
    const std::vector<int> order = RandomPermutation(count, c.random);
    for (int k = 1; k <= count; ++k) {
        const int p = order[static_cast<std::size_t>(k)];
        const std::string answer = style == static_cast<int>(NumberingStyle::Numbers)
                                           ? std::to_string(p)
                                           : NumberingLabel(p, static_cast<int>(NumberingStyle::Letters));
        ListLine(c,
                 std::string(AnswerBlank) + std::to_string(b.NumberOf(k)) + ". " +
                         Escaped(b.table, b.itemRow, FieldIndex(p, ItemRow::listItemText)),
                 answer);
        b.EntryDone(k, count);
    }
    c.Picture(b.table, b.ownRow, 0);
}

// --- Matching: the choices, then the items, in one label.

void MatchingBlock(SheetContext& c, const SheetBlock& b)
{
    const int count = EntriesOf(b, K::Matching);
    // The choice count is clamped to 0..room, where room is the number of whole items the table's
    // columns can hold. max(room, 0) keeps the upper bound at or above the lower one, as
    // std::clamp requires.
    const int room = b.table.ColumnCount() / FieldsPerItem;
    const int choices = static_cast<int>(
            std::clamp<std::int64_t>(b.table.Number(b.ownRow, StudyHeader::matchChoiceCount), 0, std::max(room, 0)));
    // A stored style of 0 labels the choices with letters, and any other value uses "j.".
    const bool letters = b.table.Number(b.ownRow, StudyHeader::numberingStyle) == 0;
    std::string html;
    for (int j = 1; j <= choices; ++j) {
        html += letters ? NumberingLabel(j, static_cast<int>(NumberingStyle::Letters)) : std::to_string(j) + ".";
        html += " " + Escaped(b.table, b.itemRow, FieldIndex(j, ItemRow::matchChoiceText)) + "<br />";
    }
    html += Break;
    std::string labels;
    // Each item gets its running number and a blank for a choice label. Meanwhile its correct
    // label is added to the answer text in item order, and progress is reported before anything
    // reaches the output.
    for (int k = 1; k <= count; ++k) {
        html += std::to_string(b.NumberOf(k)) + ". _____ " +
                Escaped(b.table, b.itemRow, FieldIndex(k, ItemRow::firstText)) + "<br />";
        if (k > 1) labels += ", ";
        labels += Escaped(b.table, b.itemRow, FieldIndex(k, ItemRow::matchLabel));
        b.EntryDone(k, count);
    }
    c.Label(SheetText::Questions, html);
    // The picture follows the whole label; if it fails, the answers are left out.
    c.Picture(b.table, b.ownRow, 0);
    if (c.failed) return;
    if (c.settings.includeAnswers) {
        c.Label(SheetText::Answers, labels);
        c.out += Break;
    }
    c.out += Break;
}

// --- Essay: room to write, the section's picture, the words it must hold.

void EssayBlock(SheetContext& c, const SheetBlock& b)
{
    // The seven breaks are the room the student writes the essay in.
    c.out += "<br /><br /><br /><br /><br /><br /><br />";
    c.Picture(b.table, b.ownRow, 0);
    if (c.failed) return;
    c.out += Break;
    // Without answers the block ends after the picture, and the required words are never read.
    if (!c.settings.includeAnswers) return;
    const int count = EntriesOf(b, K::Essay);
    std::string words;
    for (int k = 1; k <= count; ++k) {
        if (k > 1) words += ", ";
        words += Escaped(b.table, b.itemRow, FieldIndex(k, ItemRow::essayWord));
    }
    c.Label(SheetText::Answers, words);
    c.out += Break;
}

// Cards, AllTypes, Test and None map to this writer, which writes nothing.
void NoBody(SheetContext&, const SheetBlock&) {}

using SheetBody = void (*)(SheetContext&, const SheetBlock&);

// "Cards" has no test sheet; a study of sections is written section by
// section (test_sheet.cpp), each by its own kind's row here.
constexpr KindColumn<SheetBody> SheetBodyOfKind = MakeKindColumn<SheetBody>({
        {K::MultipleChoice, EntryBlocks<K::MultipleChoice, MultipleChoiceQuestion, CorrectChoiceLabels>},
        {K::Equals, EntryBlocks<K::Equals, EqualsQuestion, SecondTextAnswer>},
        {K::TrueFalse, EntryBlocks<K::TrueFalse, TrueFalseQuestion, TruthAnswer>},
        {K::QuestionAnswer, EntryBlocks<K::QuestionAnswer, QuestionAnswerQuestion, SecondTextAnswer>},
        {K::Cards, NoBody},
        {K::Matching, MatchingBlock},
        {K::FillInTheBlank, EntryBlocks<K::FillInTheBlank, SentenceQuestion, BlankAnswersAnswer>},
        {K::ListOrder, ListOrderBlocks},
        {K::ListWords, ListWordsBlocks},
        {K::KnowDefinition, EntryBlocks<K::KnowDefinition, KnowDefinitionQuestion, FirstTextAnswer>},
        {K::KnowTerm, EntryBlocks<K::KnowTerm, KnowTermQuestion, SecondTextAnswer>},
        {K::AllTypes, NoBody},
        {K::Test, NoBody},
        {K::Essay, EssayBlock},
        {K::None, NoBody},
});

}  // namespace

// The writer of the kind's row in the kind table is called with the block; a kind mapped to NoBody
// writes nothing.
void WriteKindBody(SheetContext& context, QuestionKind kind, const SheetBlock& block)
{
    ValueOf(SheetBodyOfKind, kind)(context, block);
}

}  // namespace quiz::sheet
