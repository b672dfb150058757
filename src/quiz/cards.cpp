/*
 * Turns a study table into front and back cards. StudyCards reads the header's type: a single-type
 * study gives one run of cards with section 0, and a study of sections gives one run per section
 * row. AddCards looks up each kind's rule and takes each card's texts from ItemFirstSecondText.
 */
#include "quiz/cards.h"

#include "quiz/item_texts.h"
#include "quiz/kind_column.h"
#include "quiz/question_kinds.h"
#include "quiz/section_kinds.h"

#include <algorithm>
#include <optional>

namespace quiz {

namespace {

using K = QuestionKind;

// How the entries of a kind become cards.
enum class CardRule {
    Pair,      // one card per entry: its first and second text
    Shuffled,  // one card per entry, in an order drawn for the study or section
    None,      // no cards (essays, sections without a type, the mixed kinds themselves)
};

// Every kind has a rule here; ListOrder alone is drawn in a random order, and the mixed kinds,
// essays and None give no cards.
constexpr KindColumn<CardRule> CardRuleOfKind = MakeKindColumn<CardRule>({
        {K::MultipleChoice, CardRule::Pair},
        {K::Equals, CardRule::Pair},
        {K::TrueFalse, CardRule::Pair},
        {K::QuestionAnswer, CardRule::Pair},
        {K::Cards, CardRule::Pair},
        {K::Matching, CardRule::Pair},
        {K::FillInTheBlank, CardRule::Pair},
        {K::ListOrder, CardRule::Shuffled},
        {K::ListWords, CardRule::Pair},
        {K::KnowDefinition, CardRule::Pair},
        {K::KnowTerm, CardRule::Pair},
        {K::AllTypes, CardRule::None},
        {K::Test, CardRule::None},
        {K::Essay, CardRule::None},
        {K::None, CardRule::None},
});

void AddCards(std::vector<Card>& cards, const EntrySource& source, QuestionKind kind, int section,
              std::string_view trueWord, const RandomSource& random)
{
    const CardRule rule = ValueOf(CardRuleOfKind, kind);
    if (rule == CardRule::None) return;
    // Entries of a single-type study are counted from the header row, and a section's from its own
    // row.
    const int ownRow = source.sectionRow == 0 ? StudyHeader::row : source.sectionRow;
    const int count = EntriesInTable(source.table, ownRow, kind, source.sectionRow != 0);
    std::vector<int> order;
    // One permutation is drawn per call, so each ListOrder study or section gets its own order;
    // order is read at positions 1 through count.
    if (rule == CardRule::Shuffled) order = RandomPermutation(count, random);
    for (int k = 1; k <= count; ++k) {
        const int entry = rule == CardRule::Shuffled ? order[static_cast<std::size_t>(k)] : k;
        FirstSecondText texts = ItemFirstSecondText(source, kind, entry, trueWord);
        cards.push_back({std::move(texts.first), std::move(texts.second), section});
    }
}

}  // namespace

int CardSectionCount(const TextTable& table)
{
    const std::optional<StudyType> type = StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType));
    if (!type || !HoldsSections(*type)) return 0;
    // Keeps the stored count within the rows that exist past Section::firstRow: with three such
    // rows a stored 7 gives 3, and a negative value gives 0.
    return static_cast<int>(std::clamp<std::int64_t>(table.Number(StudyHeader::row, StudyHeader::sectionCount), 0,
                                                     std::max(table.RowCount() - Section::firstRow, 0)));
}

std::vector<Card> StudyCards(const TextTable& table, std::string_view trueWord, const RandomSource& random)
{
    std::vector<Card> cards;
    const std::optional<StudyType> type = StudyTypeFromName(table.Text(StudyHeader::row, StudyHeader::studyType));
    if (!type) return cards;
    const QuestionKind kind = KindOf(*type);
    if (!HoldsSections(kind)) {
        AddCards(cards, {table, 0}, kind, 0, trueWord, random);
        return cards;
    }
    const int sections = CardSectionCount(table);
    for (int s = 1; s <= sections; ++s) {
        // Section s sits at row Section::firstRow + s - 1, so section 1 is the first section row.
        const int row = Section::firstRow + s - 1;
        AddCards(cards, {table, row}, SectionKind(table, row), s, trueWord, random);
    }
    return cards;
}

}  // namespace quiz
