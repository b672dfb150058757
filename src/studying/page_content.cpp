/*
 * Reads one page of a run into a PageContent value. ReadPage locates the question at the page's
 * first position, takes the page layout from its kind, and fills the texts, choices, rows and
 * entries that this layout needs from the study table. Answers come from the run's answer record
 * through AnswerToShow, which marks the whole page as showing stored answers as soon as one is
 * found. The other functions derive control states and short display texts from a PageContent
 * already read, without the table.
 */
#include "studying/page_content.h"

#include "studying/language_texts.h"
#include "studying/stacked_layouts.h"
#include "text/blank_markup.h"
#include "ui/language.h"

#include <algorithm>
#include <string_view>

namespace studying {

namespace {

// Damaged counts must not make millions of controls or labels.
constexpr std::int64_t MaxMatchChoices = 65535;

// Labels for positions 1 to count in the given style. A count of 0 or less gives none, and the
// reserve is kept from going negative.
std::vector<std::string> Labels(std::int64_t count, int style)
{
    std::vector<std::string> labels;
    labels.reserve(static_cast<size_t>(std::max<std::int64_t>(count, 0)));
    for (std::int64_t k = 1; k <= count; ++k)
        labels.push_back(quiz::PositionLabel(k, style));
    return labels;
}

// The answer the question's controls get (nothing given for none); a page
// with one shows its answers.
quiz::StoredAnswer AnswerToShow(const quiz::QuestionPlace& place, const quiz::RunAnswers& answers, PageContent& c)
{
    std::optional<quiz::StoredAnswer> answer = answers.Of(place);
    // With no stored answer, the question gets its kind's empty answer and showStored is left as
    // it is; any one answer found turns it on for the whole page.
    if (!answer) return quiz::EmptyAnswer(place.kind);
    c.showStored = true;
    return std::move(*answer);
}

void ReadRows(const quiz::RunPositions& run, PageContent& c, int textField, const quiz::RunAnswers& answers)
{
    const TextTable& table = run.Table();
    c.rows.reserve(static_cast<size_t>(c.page.size));
    // Positions of the page that the run cannot locate are skipped, so a page may have fewer rows
    // than its size.
    for (int i = 1; i <= c.page.size; ++i) {
        const std::optional<quiz::QuestionPlace> place = run.Locate(c.page.first + i - 1);
        if (!place) continue;
        PageRow row;
        row.item = place->item;
        // A row shows its text beside its drop-down list, or else a label
        // beside its field (a label under letters may be far longer than its
        // text). A study labels a field with its item's own number, a section
        // with the place on its page.
        if (textField >= 0)
            row.text = quiz::ItemText(table, place->row, place->item, textField);
        else
            row.label = quiz::PositionLabel(place->inSection ? i : place->item, c.numberingStyle);
        // Each row gets its own answer, and that answer may also set showStored.
        row.stored = AnswerToShow(*place, answers, c);
        c.rows.push_back(std::move(row));
    }
}

}  // namespace

PageContent ReadPage(const quiz::RunPositions& run, int p, bool showingBack, const quiz::RunAnswers& answers)
{
    const TextTable& table = run.Table();
    PageContent c;
    // This is the study's own task text; it is replaced by the section's below when the question
    // lies in a section.
    c.taskText = std::string{table.Text(StudyHeader::row, StudyHeader::taskText)};
    c.page = run.PageOf(p);
    // A page with no positions, or whose first position is not found, comes back with the Empty
    // layout and only the task text.
    if (c.page.size <= 0) return c;
    const std::optional<quiz::QuestionPlace> first = run.Locate(c.page.first);
    if (!first) return c;
    const quiz::QuestionPlace& place = *first;
    c.place = place;
    c.layout = quiz::LayoutOf(place.kind);
    c.slot = quiz::PictureSlot(table, place);
    c.numberingStyle = place.numberingStyle;
    if (place.inSection) {
        c.taskText = std::string{table.Text(place.row, Section::taskText)};
        c.points = std::string{table.Text(place.row, Section::points)};
    }
    // Kinds listed in HeldInRowKinds read their texts at item 0 of the question's row; the others
    // read them at the question's own item.
    const int ownItem = quiz::ValueOf(quiz::HeldInRowKinds, place.kind) ? 0 : place.item;
    c.stored = AnswerToShow(place, answers, c);

    switch (c.layout) {
    case quiz::PageLayout::Card:
        c.texts = {std::string{
                quiz::ItemText(table, place.row, place.item, showingBack ? ItemRow::secondText : ItemRow::firstText)}};
        break;
    case quiz::PageLayout::BlankFlow:
        c.texts = {std::string{quiz::ItemText(table, place.row, place.item, ItemRow::firstText)}};
        c.blanks = BlankCount(c.texts.front());
        break;
    case quiz::PageLayout::Matching: {
        // The matching choices are numbered 1 to count, with count clamped to 0 to 65535; each
        // choice becomes its label, a space and its text.
        const std::int64_t count = std::clamp<std::int64_t>(place.matchChoiceCount, 0, MaxMatchChoices);
        c.entries = Labels(count, c.numberingStyle);
        c.choices.reserve(static_cast<size_t>(count));
        for (std::int64_t k = 1; k <= count; ++k) {
            const std::string& label = c.entries[static_cast<size_t>(k - 1)];
            const std::string_view text = quiz::ItemText(table, place.row, k, ItemRow::matchChoiceText);
            std::string& choice = c.choices.emplace_back();
            choice.reserve(label.size() + 1 + text.size());
            choice.append(label).append(" ").append(text);
        }
        // Rows of a Matching page show firstText beside a drop-down list of the choices' labels.
        ReadRows(run, c, ItemRow::firstText, answers);
        break;
    }
    case quiz::PageLayout::ListOrder:
        // The drop-down lists of a List - Order page hold one label per position of the page.
        c.entries = Labels(c.page.size, c.numberingStyle);
        ReadRows(run, c, ItemRow::listItemText, answers);
        break;
    // -1 makes List - Words rows get labels instead of texts.
    case quiz::PageLayout::ListWords: ReadRows(run, c, -1, answers); break;
    case quiz::PageLayout::Essay:  // one editor, which shows the stored answer
    case quiz::PageLayout::Empty:
    case quiz::PageLayout::Sections: break;
    case quiz::PageLayout::ChoiceList:
    case quiz::PageLayout::Equals:
    case quiz::PageLayout::TrueFalse:
    case quiz::PageLayout::QuestionAnswer:
    case quiz::PageLayout::KnowDefinition:
    case quiz::PageLayout::KnowTerm:
        // Each stacked part shows either a field of the question's row or a fixed text of its own.
        for (const StackPart& part : StackedParts(c.layout))
            c.texts.push_back(part.field >= 0 ? std::string{quiz::ItemText(table, place.row, ownItem, part.field)}
                                              : std::string{part.literal});
        if (c.layout == quiz::PageLayout::ChoiceList) {
            // The choice count is read from item 0 and clamped to 0 to MaxChoices.
            const std::int64_t count = std::clamp<std::int64_t>(
                    quiz::ItemNumber(table, place.row, 0, QuestionRow::choiceCount), 0, MaxChoices);
            for (std::int64_t k = 1; k <= count; ++k)
                c.choices.emplace_back(quiz::ItemText(table, place.row, k, QuestionRow::choiceText));
        }
        break;
    }
    return c;
}

quiz::AnswerSnapshot AnswerShown(const PageContent& c, quiz::AnswerRoom room)
{
    // A page that shows no answers gets a snapshot with nothing chosen.
    return c.showStored ? quiz::ControlsShowing(c.stored, room) : quiz::AnswerSnapshot{};
}

quiz::ItemControlState RowAnswerShown(const PageContent& c, const PageRow& row)
{
    if (!c.showStored) return {};
    // The row's answer is read with room for as many entries as the page lists, and only its first
    // item state is used.
    const quiz::AnswerSnapshot shown =
            quiz::ControlsShowing(row.stored, {.entries = static_cast<int>(c.entries.size())});
    return shown.items.empty() ? quiz::ItemControlState{} : shown.items.front();
}

std::vector<int> ChosenEntriesShown(const PageContent& c)
{
    std::vector<int> chosen;
    chosen.reserve(c.rows.size());
    for (const PageRow& row : c.rows)
        chosen.push_back(RowAnswerShown(c, row).index);
    return chosen;
}

std::vector<std::string> TypedTextsShown(const PageContent& c)
{
    std::vector<std::string> typed;
    typed.reserve(c.rows.size());
    for (const PageRow& row : c.rows)
        typed.push_back(RowAnswerShown(c, row).text);
    return typed;
}

std::string GotoCountText(const PageContent& c, int questionCount)
{
    const std::string count = "/" + std::to_string(questionCount);
    // Example: a section shown whole on a page from position 5 with 4 positions, in a run of 20
    // questions, gives "- 8/20"; any other page gives "/20".
    if (!c.place.inSection || !quiz::IsOnePage(c.place.kind)) return count;
    return "- " + std::to_string(LastPosition(c.page)) + count;
}

std::string PointsText(const PageContent& c)
{
    // Points that read as 0 show the language's not-counted text.
    if (ParseCellNumber(c.points) == 0) return ui::Text(Txt::NotCounted);
    // "Point: " is the same in every language.
    return "Point: " + c.points;
}

}  // namespace studying
