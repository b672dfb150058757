#include "quiz/conversion.h"

#include "quiz/equals_names.h"
#include "quiz/item_texts.h"
#include "quiz/language_texts.h"
#include "quiz/question_kinds.h"
#include "quiz/section_kinds.h"
#include "text/numbering_label.h"
#include "text/random_order.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace quiz {

namespace {

// Whether the converted items keep their fields or take the first and second
// text of the source's kind (item_texts.h).
enum class ItemTexts {
    Keep,       // the items stay as they are
    Rewritten,  // firstText and secondText become the source kind's first and second text
};

// How a target "Matching" pairs its items with its choices, p being a random order.
enum class MatchingLayout {
    None,           // the target is not "Matching"
    ChoicesDrawn,   // items stay in order; choice i takes the answer of item p(i)
    ChoicesPlaced,  // items stay in order; item i's answer goes to choice p(i)
    ItemsPlaced,    // choices stay in order; question i becomes item p(i)
};

struct Rule {
    StudyType from;
    StudyType to;
    ItemTexts items;
    // An "Equals" target: the names of its expressions.
    EqualsNames names;
    MatchingLayout matching;
    // The latest answers still fit: the target asks each item for the same text, typed the same way.
    bool keepsAnswers;
};

using T = StudyType;
using I = ItemTexts;
using W = ExpressionName;
using M = MatchingLayout;

constexpr EqualsNames NoNames{};

// clang-format off
// Grouped by source type; the targets of a source in the order the window offers them.
// An "Equals" target takes the names its source kind gives a collected
// question, but for a converted "Matching" (the sides of a card) and a list
// (its word rather than its words).
constexpr std::array Rules = {
    Rule{T::MultipleChoice, T::Cards, I::Rewritten, NoNames, M::None, false},
    Rule{T::MultipleChoice, T::Equals, I::Rewritten, EqualsNamesOf(T::MultipleChoice), M::None, false},
    Rule{T::MultipleChoice, T::Matching, I::Rewritten, NoNames, M::ItemsPlaced, false},
    Rule{T::MultipleChoice, T::QuestionAnswer, I::Rewritten, NoNames, M::None, false},

    Rule{T::FillInTheBlank, T::Cards, I::Rewritten, NoNames, M::None, false},
    Rule{T::FillInTheBlank, T::Equals, I::Rewritten, EqualsNamesOf(T::FillInTheBlank), M::None, false},
    Rule{T::FillInTheBlank, T::Matching, I::Rewritten, NoNames, M::ChoicesPlaced, false},
    Rule{T::FillInTheBlank, T::QuestionAnswer, I::Rewritten, NoNames, M::None, false},

    Rule{T::Matching, T::Cards, I::Rewritten, NoNames, M::None, false},
    Rule{T::Matching, T::Equals, I::Rewritten, {W::Front, W::Back}, M::None, false},
    Rule{T::Matching, T::QuestionAnswer, I::Rewritten, NoNames, M::None, false},

    Rule{T::AllTypes, T::Test, I::Keep, NoNames, M::None, true},
    Rule{T::Test, T::AllTypes, I::Keep, NoNames, M::None, true},

    Rule{T::ListOrder, T::Cards, I::Rewritten, NoNames, M::None, false},
    Rule{T::ListOrder, T::Equals, I::Rewritten, {W::Word, W::Order}, M::None, false},
    Rule{T::ListOrder, T::ListWords, I::Keep, NoNames, M::None, false},
    Rule{T::ListOrder, T::Matching, I::Rewritten, NoNames, M::ChoicesDrawn, false},
    Rule{T::ListOrder, T::QuestionAnswer, I::Rewritten, NoNames, M::None, false},

    Rule{T::ListWords, T::Cards, I::Rewritten, NoNames, M::None, false},
    Rule{T::ListWords, T::Equals, I::Rewritten, {W::Order, W::Word}, M::None, true},
    Rule{T::ListWords, T::ListOrder, I::Keep, NoNames, M::None, false},
    Rule{T::ListWords, T::Matching, I::Rewritten, NoNames, M::ChoicesDrawn, false},
    Rule{T::ListWords, T::QuestionAnswer, I::Rewritten, NoNames, M::None, true},

    Rule{T::Cards, T::Equals, I::Keep, EqualsNamesOf(T::Cards), M::None, false},
    Rule{T::Cards, T::Matching, I::Keep, NoNames, M::ChoicesDrawn, false},
    Rule{T::Cards, T::QuestionAnswer, I::Keep, NoNames, M::None, false},

    Rule{T::QuestionAnswer, T::Cards, I::Keep, NoNames, M::None, false},
    Rule{T::QuestionAnswer, T::Equals, I::Keep, EqualsNamesOf(T::QuestionAnswer), M::None, true},
    Rule{T::QuestionAnswer, T::Matching, I::Keep, NoNames, M::ChoicesDrawn, false},

    Rule{T::TrueFalse, T::Cards, I::Rewritten, NoNames, M::None, false},
    Rule{T::TrueFalse, T::Equals, I::Rewritten, EqualsNamesOf(T::TrueFalse), M::None, false},
    Rule{T::TrueFalse, T::QuestionAnswer, I::Rewritten, NoNames, M::None, false},

    Rule{T::Equals, T::Cards, I::Keep, NoNames, M::None, false},
    Rule{T::Equals, T::Matching, I::Keep, NoNames, M::ChoicesDrawn, false},
    Rule{T::Equals, T::QuestionAnswer, I::Keep, NoNames, M::None, true},

    // A "Know definition" item asks for its definition (firstText); swapped,
    // the converted item asks for the same text.
    Rule{T::KnowDefinition, T::Cards, I::Rewritten, NoNames, M::None, false},
    Rule{T::KnowDefinition, T::Equals, I::Rewritten, EqualsNamesOf(T::KnowDefinition), M::None, true},
    Rule{T::KnowDefinition, T::KnowTerm, I::Keep, NoNames, M::None, false},
    Rule{T::KnowDefinition, T::Matching, I::Rewritten, NoNames, M::ChoicesDrawn, false},
    Rule{T::KnowDefinition, T::QuestionAnswer, I::Rewritten, NoNames, M::None, true},

    Rule{T::KnowTerm, T::Cards, I::Keep, NoNames, M::None, false},
    Rule{T::KnowTerm, T::Equals, I::Keep, EqualsNamesOf(T::KnowTerm), M::None, true},
    Rule{T::KnowTerm, T::KnowDefinition, I::Keep, NoNames, M::None, false},
    Rule{T::KnowTerm, T::Matching, I::Keep, NoNames, M::ChoicesDrawn, false},
    Rule{T::KnowTerm, T::QuestionAnswer, I::Keep, NoNames, M::None, true},
};
// clang-format on

// The convert window offers every study type at least one target.
constexpr bool EveryTypeConverts()
{
    for (int code = 0; code < StudyTypeCount; ++code) {
        const auto type = static_cast<StudyType>(code);
        if (std::none_of(Rules.begin(), Rules.end(), [type](const Rule& rule) { return rule.from == type; }))
            return false;
    }
    return true;
}
static_assert(EveryTypeConverts(), "every study type can be converted into another");

const Rule* FindRule(StudyType from, StudyType to)
{
    for (const Rule& rule : Rules) {
        if (rule.from == from && rule.to == to) return &rule;
    }
    return nullptr;
}

using ItemPair = FirstSecondText;

// The first and second text of items 1..n (index 0 unused), read from the source only.
std::vector<ItemPair> ReadPairs(const TextTable& source, StudyType from, int n, const ConversionTexts& texts)
{
    std::vector<ItemPair> pairs(static_cast<std::size_t>(n) + 1);
    for (int k = 1; k <= n; ++k)
        pairs[static_cast<std::size_t>(k)] = ItemFirstSecondText({source}, KindOf(from), k, texts.trueWord);
    return pairs;
}

// A "Multiple Choice" study keeps its questions in rows of their own; every
// other single type keeps its items in row 2.
bool QuestionsInOwnRows(StudyType type) { return EntriesInOwnRows(KindOf(type)); }

void SetItem(TextTable& table, int k, int field, std::string_view text)
{
    table.SetText(ItemRow::row, FieldIndex(k, field), text);
}

void LayOutMatching(TextTable& target, const Rule& rule, const std::vector<ItemPair>& pairs, int n,
                    const RandomSource& random)
{
    target.SetText(StudyHeader::row, StudyHeader::numberingStyle, "0");
    target.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, n);
    const std::vector<int> p = RandomPermutation(n, random);
    const auto at = [](const std::vector<int>& v, int i) { return v[static_cast<std::size_t>(i)]; };
    const auto pair = [&](int k) -> const ItemPair& { return pairs[static_cast<std::size_t>(k)]; };
    const auto letters = [](int k) { return NumberingLabel(k, static_cast<int>(NumberingStyle::Letters)); };
    for (int i = 1; i <= n; ++i) {
        const int pi = at(p, i);
        switch (rule.matching) {
        case MatchingLayout::None: break;
        case MatchingLayout::ChoicesDrawn:
            // The items already hold their texts (WriteItems).
            SetItem(target, i, ItemRow::matchChoiceText, pair(pi).second);
            SetItem(target, pi, ItemRow::matchLabel, letters(i));
            break;
        case MatchingLayout::ChoicesPlaced:
            SetItem(target, i, ItemRow::firstText, pair(i).first);
            SetItem(target, pi, ItemRow::matchChoiceText, pair(i).second);
            SetItem(target, i, ItemRow::matchLabel, letters(pi));
            break;
        case MatchingLayout::ItemsPlaced:
            SetItem(target, pi, ItemRow::firstText, pair(i).first);
            SetItem(target, i, ItemRow::matchChoiceText, pair(i).second);
            SetItem(target, pi, ItemRow::matchLabel, letters(i));
            break;
        }
    }
}

void WriteItems(TextTable& target, const TextTable& source, const Rule& rule, const std::vector<ItemPair>& pairs, int n,
                const ConversionTexts& texts)
{
    const std::string expression1 = ExpressionText(rule.names.expression1, texts);
    const std::string expression2 = ExpressionText(rule.names.expression2, texts);
    for (int k = 1; k <= n; ++k) {
        if (rule.items != ItemTexts::Keep) {
            SetItem(target, k, ItemRow::firstText, pairs[static_cast<std::size_t>(k)].first);
            SetItem(target, k, ItemRow::secondText, pairs[static_cast<std::size_t>(k)].second);
        }
        if (QuestionsInOwnRows(rule.from)) {
            // The question's picture goes with it (the held image keeps its slot).
            const int questionRow = QuestionRow::firstRow + k - 1;
            SetItem(target, k, ItemRow::imagePath, source.Text(questionRow, QuestionRow::imagePath));
            SetItem(target, k, ItemRow::hasImage, source.Text(questionRow, QuestionRow::hasImage));
            SetItem(target, k, ItemRow::imageSlot, source.Text(questionRow, QuestionRow::imageSlot));
        }
        if (rule.names.expression1 != ExpressionName::None) {
            SetItem(target, k, ItemRow::expression1, expression1);
            SetItem(target, k, ItemRow::expression2, expression2);
        }
    }
}

}  // namespace

ConversionTexts CurrentConversionTexts()
{
    ConversionTexts texts;
    texts.trueWord = ui::Text(ui::TextTrue);
    texts.question = ui::Text(ui::TextQuestionWord);
    texts.answer = ui::Text(ui::TextAnswerWord);
    texts.expression = ui::Text(ui::TextExpressionWord);
    texts.trueFalse = ui::Text(ui::TextTrueFalse);
    texts.sentence = ui::Text(ui::TextSentence);
    texts.word = ui::Text(Txt::Word);
    texts.front = ui::Text(ui::TextFront);
    texts.back = ui::Text(ui::TextBack);
    return texts;
}

std::vector<StudyType> ConvertTargets(StudyType source)
{
    std::vector<StudyType> targets;
    for (const Rule& rule : Rules) {
        if (rule.from == source) targets.push_back(rule.to);
    }
    return targets;
}

bool CanConvert(StudyType source, StudyType target) { return FindRule(source, target) != nullptr; }

bool ConversionNeedsPointsReminder(StudyType source, StudyType target)
{
    return CanConvert(source, target) && !HasSectionPoints(source) && HasSectionPoints(target);
}

std::optional<TextTable> ConvertStudyTable(const TextTable& source, StudyType from, StudyType to,
                                           const ConversionTexts& texts, const RandomSource& random)
{
    const Rule* rule = FindRule(from, to);
    if (rule == nullptr) return std::nullopt;

    if (HoldsSections(from)) {
        // Sections are the same in both mixed types; only the type changes.
        TextTable target = source;
        target.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(to));
        return target;
    }

    const int n = QuestionCount(source, StudyHeader::row, KindOf(from));
    const std::vector<ItemPair> pairs = ReadPairs(source, from, n, texts);

    // Every type but "Multiple Choice" keeps its items in row 2, whose other
    // fields (pictures among them) go on; the questions of a "Multiple
    // Choice" study become new items.
    const int columns = std::max(FieldsPerItem, ColumnsForItems(n));
    TextTable target;
    if (QuestionsInOwnRows(from)) {
        target.Create(ItemRow::row + 1, columns);
        for (int r = StudyHeader::row; r <= StudyOptions::row; ++r) {
            for (int c = 0; c < FieldsPerItem; ++c)
                target.SetText(r, c, source.Text(r, c));
        }
    } else {
        target = source;
        target.Resize(ItemRow::row + 1, std::max(columns, source.ColumnCount()));
    }

    target.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(to));
    target.SetNumber(StudyHeader::row, StudyHeader::questionCount, n);

    if (rule->matching == MatchingLayout::None || rule->matching == MatchingLayout::ChoicesDrawn)
        WriteItems(target, source, *rule, pairs, n, texts);
    if (rule->matching != MatchingLayout::None) LayOutMatching(target, *rule, pairs, n, random);

    if (!rule->keepsAnswers) {
        const std::string unanswered = NothingGiven(KindOf(to));
        for (int k = 1; k <= n; ++k)
            SetItem(target, k, ItemRow::givenAnswer, unanswered);
    }
    return target;
}

std::optional<TextTable> ConvertStudyTable(const TextTable& source, StudyType from, StudyType to)
{
    return ConvertStudyTable(source, from, to, CurrentConversionTexts(), ProgramRandom);
}

}  // namespace quiz
