/*
 * Maps the question numbers of a run onto the table rows and items that hold them. Counts come
 * from each kind's span rule. For a study of sections, SectionSums keeps running totals of the
 * section spans, so that a number can be found by binary search. QuestionLocator turns a question
 * number into a QuestionPlace, and RunPositions puts the run's order in front of it, mapping a
 * position to a question number and grouping positions into pages.
 */
#include "quiz/positions.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "quiz/section_kinds.h"
#include "text/numbering_label.h"

namespace quiz {

namespace {

// The highest item a row of this table can hold.
std::int64_t LastItem(const TextTable& table)
{
    // With no columns this gives -1, so ItemText refuses every item.
    return table.ColumnCount() <= 0 ? -1 : (table.ColumnCount() - 1) / FieldsPerItem;
}

std::int64_t CountBySpanRule(const TextTable& table, int row, SpanRule rule, int questionCountField,
                             int sentenceCountField)
{
    switch (rule) {
    // A negative stored count counts as no questions.
    case SpanRule::QuestionCount: return std::max<std::int64_t>(0, table.Number(row, questionCountField));
    case SpanRule::SentenceCount: return std::max<std::int64_t>(0, table.Number(row, sentenceCountField));
    case SpanRule::One: return 1;
    case SpanRule::SumOfSections: return SectionSums(table).Total();
    }
    return 0;
}

}  // namespace

std::string_view ItemText(const TextTable& table, int row, std::int64_t item, int field)
{
    // An item the row cannot hold gives an empty text rather than a cell past the table's columns.
    if (item < 0 || item > LastItem(table)) return {};
    return table.Text(row, FieldIndex(static_cast<int>(item), field));
}

std::int64_t ItemNumber(const TextTable& table, int row, std::int64_t item, int field)
{
    return ParseCellNumber(ItemText(table, row, item, field));
}

int CellInt(const TextTable& table, int row, int column)
{
    // Clamping first keeps a stored number beyond the int range from wrapping; a huge value
    // becomes the largest int.
    return static_cast<int>(std::clamp<std::int64_t>(table.Number(row, column), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::string PositionLabel(std::int64_t m, int style)
{
    // Letter labels of up to a thousand letters cover far more places than a
    // study file can hold.
    constexpr std::int64_t LastLetterLabel = 26 * 1000;
    // Numbers label any m, zero and negatives included; for example, 3 gives "3.".
    if (style == static_cast<int>(NumberingStyle::Numbers)) return std::to_string(m) + ".";
    // Letter styles label only 1 .. 26000; anything else gets an empty label.
    if (m < 1 || m > LastLetterLabel) return {};
    return NumberingLabel(static_cast<int>(m), style);
}

std::optional<QuestionKind> StudyKind(const TextTable& table)
{
    const std::optional<StudyType> type = StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType));
    // A study type name that is not known gives no kind.
    if (!type) return std::nullopt;
    return KindOf(*type);
}

std::int64_t QuestionSpan(const TextTable& table, int row)
{
    const SpanRule rule = ValueOf(SpanRuleOfKind, SectionKind(table, row));
    return CountBySpanRule(table, row, rule, Section::questionCount, Section::sentenceCount);
}

int SectionCount(const TextTable& table)
{
    // The stored section count is kept within the rows from Section::firstRow on, so a damaged
    // count cannot name rows the table lacks.
    const std::int64_t rows = std::max(0, table.RowCount() - Section::firstRow);
    return static_cast<int>(
            std::clamp<std::int64_t>(table.Number(StudyHeader::row, StudyHeader::sectionCount), 0, rows));
}

std::int64_t RunQuestionCount(const TextTable& table)
{
    const std::optional<QuestionKind> kind = StudyKind(table);
    if (!kind) return 0;
    return CountBySpanRule(table, StudyHeader::row, ValueOf(SpanRuleOfKind, *kind), StudyHeader::questionCount,
                           StudyHeader::sentenceCount);
}

SectionSums::SectionSums(const TextTable& table)
{
    const int sections = SectionCount(table);
    ends_.reserve(static_cast<std::size_t>(sections));
    std::int64_t sum = 0;
    // Section s lies in row s + 1, and ends_[s - 1] is the number of the last question of section
    // s.
    for (int s = 1; s <= sections; ++s) {
        // A damaged span cannot carry the sum past what 64 bits hold.
        sum += std::min(QuestionSpan(table, s + 1), std::numeric_limits<std::int64_t>::max() - sum);
        ends_.push_back(sum);
    }
}

std::optional<SectionPlace> SectionSums::Find(std::int64_t q) const
{
    if (q < 1) return std::nullopt;
    // The first section whose running sum reaches q holds it; sections of
    // span 0 end where the one before them ends and so never do.
    const auto it = std::lower_bound(ends_.begin(), ends_.end(), q);
    // Past the last running sum, q lies beyond every section.
    if (it == ends_.end()) return std::nullopt;
    const auto s = static_cast<int>(it - ends_.begin()) + 1;
    // Example: spans 3, 0, 2 give ends 3, 3, 5; q = 4 finds the sum 5, so s = 3, the offset is 3
    // and the item is 1, in row 4.
    const std::int64_t offset = s == 1 ? 0 : ends_[static_cast<std::size_t>(s - 2)];
    const std::int64_t item = q - offset;
    // An item beyond the int range is refused rather than truncated.
    if (item > std::numeric_limits<int>::max()) return std::nullopt;
    return SectionPlace{s + 1, offset, static_cast<int>(item)};
}

std::optional<SectionPlace> FindQuestionSection(const TextTable& table, std::int64_t q)
{
    return SectionSums(table).Find(q);
}

int GivenAnswerColumn(const QuestionPlace& place)
{
    // Kinds held in a row keep the given answer in the row's own fields, as item 0; other kinds
    // keep it in the block of their item.
    const std::int64_t item = ValueOf(HeldInRowKinds, place.kind) ? 0 : place.item;
    const std::int64_t column = item * FieldsPerItem + QuestionRow::givenAnswer;
    return column > std::numeric_limits<int>::max() ? -1 : static_cast<int>(column);
}

std::string_view GivenAnswer(const TextTable& table, const QuestionPlace& place)
{
    const int item = ValueOf(HeldInRowKinds, place.kind) ? 0 : place.item;
    return ItemText(table, place.row, item, QuestionRow::givenAnswer);
}

QuestionLocator::QuestionLocator(const TextTable& table, StudyType studyType) : table_(table), type_(studyType)
{
    // A study of sections counts its questions by the section sums, which Locate then searches.
    if (HoldsSections(studyType)) {
        sums_.emplace(table);
        count_ = sums_->Total();
    } else {
        count_ = CountBySpanRule(table, StudyHeader::row, ValueOf(SpanRuleOfKind, KindOf(studyType)),
                                 StudyHeader::questionCount, StudyHeader::sentenceCount);
    }
}

std::optional<QuestionPlace> QuestionLocator::Locate(std::int64_t q) const
{
    // Numbers outside 1 .. count, or too large for the int item, have no place.
    if (q < 1 || q > count_ || q > std::numeric_limits<int>::max() - 1) return std::nullopt;
    QuestionPlace place;
    if (sums_) {
        const std::optional<SectionPlace> section = sums_->Find(q);
        if (!section) return std::nullopt;
        // A question in a section takes the section's kind, numbering style and matching choice
        // count, and its item is its number within the section.
        place.kind = SectionKind(table_, section->row);
        place.row = section->row;
        place.item = section->item;
        place.offset = section->offset;
        place.inSection = true;
        place.numberingStyle = CellInt(table_, section->row, Section::numberingStyle);
        place.matchChoiceCount = table_.Number(section->row, Section::matchChoiceCount);
        return place;
    }
    place.kind = KindOf(type_);
    place.item = static_cast<int>(q);
    // A Multiple Choice question q has its own row, QuestionRow::firstRow + q - 1; every other
    // kind keeps question q as item q of ItemRow::row.
    place.row = type_ == StudyType::MultipleChoice ? QuestionRow::firstRow + place.item - 1 : ItemRow::row;
    place.numberingStyle = CellInt(table_, StudyHeader::row, StudyHeader::numberingStyle);
    place.matchChoiceCount = table_.Number(StudyHeader::row, StudyHeader::matchChoiceCount);
    return place;
}

std::optional<QuestionPlace> LocateQuestion(const TextTable& table, StudyType studyType, std::int64_t q)
{
    return QuestionLocator(table, studyType).Locate(q);
}

namespace {

StudyType TypeOfTable(const TextTable& table)
{
    // A table whose type name is not known is read as Cards.
    return StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType)).value_or(StudyType::Cards);
}

}  // namespace

RunPositions::RunPositions(const TextTable& table, QuestionOrder order)
    : RunPositions(table, TypeOfTable(table), std::move(order))
{}

RunPositions::RunPositions(const TextTable& table, StudyType studyType, QuestionOrder order)
    : table_(table), locator_(table, studyType), order_(std::move(order))
{
    // QuestionAt reads order_[p] for positions counted from 1, so slot 0 is never a position; an
    // empty order still gets that slot.
    if (order_.empty()) order_.push_back(0);
}

int RunPositions::QuestionAt(int p) const
{
    // A position outside the run gives question 0, which Locate refuses.
    if (p < 1 || p > Count()) return 0;
    return order_[static_cast<std::size_t>(p)];
}

std::optional<QuestionPlace> RunPositions::Locate(int p) const { return locator_.Locate(QuestionAt(p)); }

bool RunPositions::OnePageStudy() const { return IsOnePage(KindOf(Type())); }

Page RunPositions::PageOf(int p) const
{
    if (p < 1 || p > Count()) return {p, 0};
    // A one-page study shows the whole run as one page.
    if (OnePageStudy()) return {1, Count()};
    const std::optional<QuestionPlace> place = Locate(p);
    // A question that is not in a one-page section is a page of its own.
    if (!place || !place->inSection || !IsOnePage(place->kind)) return {p, 1};

    // The order keeps a section's questions at consecutive positions; the page
    // is the run of positions around p whose questions the section holds.
    const std::int64_t span = QuestionSpan(table_, place->row);
    const auto inSection = [&](int position) {
        // Example: a section after 3 questions with span 2 holds questions 4 and 5, so k is 1 or 2
        // for them.
        const std::int64_t k = static_cast<std::int64_t>(QuestionAt(position)) - place->offset;
        return k >= 1 && k <= span;
    };
    int first = p;
    while (first > 1 && inSection(first - 1))
        --first;
    int last = p;
    while (last < Count() && inSection(last + 1))
        ++last;
    return {first, last - first + 1};
}

}  // namespace quiz
