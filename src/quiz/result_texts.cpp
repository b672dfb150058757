#include "quiz/result_texts.h"

#include "quiz/choice_texts.h"
#include "quiz/statement_truth.h"
#include "quiz/stored_answer.h"
#include "text/blank_markup.h"
#include "text/html_text.h"
#include "ui/text_ops.h"

namespace quiz {

namespace {

const std::string Dash = "-";

struct TextInput {
    const TextTable& table;
    const QuestionPlace& place;
    const StoredAnswer& given;
    const std::string& trueWord;
};

// What one kind shows. The pictures and the document mostly agree; where they
// differ each keeps its own text.
struct KindTexts {
    ColumnText question;
    ColumnText pictureAnswer;
    std::string documentAnswer;
};

std::string ItemField(const TextInput& in, int field)
{
    return std::string{ItemText(in.table, in.place.row, in.place.item, field)};
}

ColumnText Wrapped(std::string text) { return {std::move(text), true}; }
ColumnText OneLine(std::string text) { return {std::move(text), false}; }
ColumnText WrappedOrDash(const std::string& text) { return text.empty() ? OneLine(Dash) : Wrapped(text); }
std::string OrDash(const std::string& text) { return text.empty() ? Dash : text; }

// A typed answer as given, "-" when empty.
KindTexts TypedTexts(std::string question, const std::string& given, bool questionWrapped = true)
{
    return {{std::move(question), questionWrapped}, WrappedOrDash(given), OrDash(given)};
}

KindTexts ChoiceTexts(const TextInput& in)
{
    const std::uint64_t mask = in.given.chosen;
    const std::string chosen = ChosenChoiceTexts(in.table, in.place.row, mask);
    // A mask whose choices all lie beyond the question's shows an empty answer,
    // except in the document of a single-type study, which shows "-" when no
    // choice of the question was chosen.
    const bool documentDash = in.place.inSection ? mask == 0 : chosen.empty();
    return {Wrapped(std::string{ItemText(in.table, in.place.row, 0, QuestionRow::questionText)}),
            mask == 0 ? OneLine(Dash) : Wrapped(chosen), documentDash ? Dash : chosen};
}

KindTexts FirstTextTexts(const TextInput& in) { return TypedTexts(ItemField(in, ItemRow::firstText), in.given.text); }

KindTexts DefinitionTexts(const TextInput& in) { return TypedTexts(ItemField(in, ItemRow::secondText), in.given.text); }

KindTexts WordTexts(const TextInput& in)
{
    return TypedTexts(PositionLabel(in.place.item, in.place.numberingStyle), in.given.text, false);
}

KindTexts TrueFalseTexts(const TextInput& in)
{
    const ChosenOption option = in.given.option;
    if (option == ChosenOption::Neither) return {Wrapped(ItemField(in, ItemRow::firstText)), OneLine(Dash), Dash};
    const std::string shown = TruthWord(option == ChosenOption::True, in.trueWord);
    return {Wrapped(ItemField(in, ItemRow::firstText)), Wrapped(shown), shown};
}

KindTexts MatchingTexts(const TextInput& in)
{
    const int chosen = in.given.entry;
    const bool exists = chosen >= 0 && chosen < in.place.matchChoiceCount;
    const std::string text{exists ? ItemText(in.table, in.place.row, chosen + 1, ItemRow::matchChoiceText) : ""};
    KindTexts texts{Wrapped(ItemField(in, ItemRow::firstText)), WrappedOrDash(text), OrDash(text)};
    if (in.place.inSection) {
        // A section shows "-" only for no choice; a chosen choice without a text shows nothing.
        texts.pictureAnswer = chosen == -1 ? OneLine(Dash) : Wrapped(text);
        texts.documentAnswer = chosen == -1 ? Dash : text;
    }
    return texts;
}

KindTexts BlankTexts(const TextInput& in)
{
    // A sentence shows "-" only for an answer that holds no blank at all; blanks
    // left empty show as nothing between their ", ".
    const std::vector<std::string>& blanks = in.given.blanks;
    std::string answers;
    for (std::size_t b = 0; b < blanks.size(); ++b)
        answers += (b > 0 ? ", " : "") + blanks[b];
    return {Wrapped(SentenceWithBlanks(ItemField(in, ItemRow::firstText))),
            blanks.empty() ? OneLine(Dash) : Wrapped(answers), blanks.empty() ? Dash : answers};
}

KindTexts OrderTexts(const TextInput& in)
{
    const int chosen = in.given.entry;
    const std::string label = chosen < 0 ? Dash : PositionLabel(std::int64_t{chosen} + 1, in.place.numberingStyle);
    // A single-type list draws its label as one line; a section wraps it like every other text.
    const bool wrapped = in.place.inSection && chosen >= 0;
    return {Wrapped(ItemField(in, ItemRow::listItemText)), {label, wrapped}, label};
}

KindTexts EssayTexts(const TextInput& in)
{
    const std::string& essay = in.given.text;
    return {Wrapped(std::string{in.table.Text(in.place.row, Section::taskText)}),
            WrappedOrDash(ui::ReplaceString(essay, "\n", " ")), OrDash(essay)};
}

// Kinds without results show no question and nothing given.
KindTexts NoTexts(const TextInput&) { return {OneLine(""), OneLine(Dash), Dash}; }

using TextsOfKind = KindTexts (*)(const TextInput&);

constexpr KindColumn<TextsOfKind> ResultTextsOfKind = MakeKindColumn<TextsOfKind>({
        {QuestionKind::MultipleChoice, &ChoiceTexts},
        {QuestionKind::Equals, &FirstTextTexts},
        {QuestionKind::TrueFalse, &TrueFalseTexts},
        {QuestionKind::QuestionAnswer, &FirstTextTexts},
        {QuestionKind::Cards, &NoTexts},
        {QuestionKind::Matching, &MatchingTexts},
        {QuestionKind::FillInTheBlank, &BlankTexts},
        {QuestionKind::ListOrder, &OrderTexts},
        {QuestionKind::ListWords, &WordTexts},
        {QuestionKind::KnowDefinition, &DefinitionTexts},
        {QuestionKind::KnowTerm, &FirstTextTexts},
        {QuestionKind::AllTypes, &NoTexts},
        {QuestionKind::Test, &NoTexts},
        {QuestionKind::Essay, &EssayTexts},
        {QuestionKind::None, &NoTexts},
});

KindTexts TextsOf(const TextTable& table, const QuestionPlace& place, const std::string& trueWord)
{
    const StoredAnswer given = ReadStoredAnswer(place.kind, GivenAnswer(table, place));
    return ValueOf(ResultTextsOfKind, place.kind)(TextInput{table, place, given, trueWord});
}

std::string Cell(const std::string& text) { return "<td align=\"center\">" + text + "</td>"; }

std::string BoxCells(QuestionKind kind, ResultBoxes states)
{
    const ResultBoxes has = ValueOf(BoxesOfKind, kind);
    if (!has.ignoreCase && !has.inside) return "<td></td><td></td>";
    const auto box = [](bool present, bool checked) {
        return present ? Cell(checked ? "X" : "") : std::string("<td></td>");
    };
    return box(has.ignoreCase, states.ignoreCase) + box(has.inside, states.inside);
}

std::string MarkPicture(Mark mark)
{
    switch (mark) {
    case Mark::Right: return "/C.bmp";
    case Mark::Wrong: return "/W.bmp";
    case Mark::Partly: return "/H.bmp";
    }
    return {};
}

}  // namespace

PictureTexts ResultPictureTexts(const TextTable& table, const QuestionPlace& place, const std::string& trueWord)
{
    KindTexts texts = TextsOf(table, place, trueWord);
    return {std::move(texts.question), std::move(texts.pictureAnswer)};
}

DocumentTexts ResultDocumentTexts(const TextTable& table, const QuestionPlace& place, const std::string& trueWord)
{
    KindTexts texts = TextsOf(table, place, trueWord);
    return {std::move(texts.question.text), std::move(texts.documentAnswer)};
}

std::string ResultDocumentRow(const TextTable& table, const std::optional<QuestionPlace>& place, int position,
                              ResultBoxes boxes, Score score, const std::optional<Score>& points,
                              const std::string& studyName, const std::string& trueWord)
{
    if (!place) return {};
    const DocumentTexts texts = ResultDocumentTexts(table, *place, trueWord);
    std::string row = "<tr style=\"border-bottom-style:solid; border-bottom-color:#000000; border-bottom:1px;\">";
    row += "<td>" + std::to_string(position) + ".</td>";
    row += BoxCells(place->kind, boxes);
    // The study's texts are shown as typed, never read as mark-up; the pictures
    // lie in the folder named after the study beside the document.
    row += "<td align=\"center\"><img src=\"" + UrlEncode(PictureFolderName(studyName)) +
           MarkPicture(ResultMark(score)) + "\"border=\"0\" /></td>";
    row += Cell(HtmlEscape(texts.question));
    row += Cell(HtmlEscape(texts.answer));
    row += Cell(ScoreText(score));
    if (points) row += Cell(ScoreText(*points));
    // The separator spans seven columns in a "Test" too, as it always has.
    row += "</tr><tr bgcolor=\"#000000\" height=\"1px\"><td colspan=\"7\"></td></tr>";
    return row;
}

std::string ResultDocumentTotals(const std::string& caption, Score plain, const std::optional<Score>& points)
{
    std::string row = "<tr><td align=\"right\" colspan=\"6\" valign=\"top\"><b>" + caption + " </b></td>";
    row += Cell(ScoreText(plain) + "<br />" + PercentText(plain));
    if (points) row += Cell(ScoreText(*points) + "<br />" + PercentText(*points));
    return row + "</tr>";
}

}  // namespace quiz
