#include "app/study_conversion.h"

#include "text/blank_markup.h"
#include "text/numbering_label.h"
#include "ui/language.h"
#include "ui/random.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace app {

namespace {

// Where the two texts of each converted item come from.
enum class ItemTexts {
    Keep,             // the items stay as they are
    Swapped,          // firstText and secondText change places
    TrueFalseWords,   // secondText: the statement's truth written as a word
    MultipleChoice,   // question i: its text, and its correct choices joined
    Sentences,        // sentence i: the sentence with its blanks, and its answers joined
    ListOrderItems,   // the item's text, and its label
    ListWordItems,    // the item's label, and its text
    MatchingAnswers,  // the matching text, and the text of the choice its label names
};

// How a target "Matching" pairs its items with its choices, p being a random order.
enum class MatchingLayout {
    None,           // the target is not "Matching"
    ChoicesDrawn,   // items stay in order; choice i takes the answer of item p(i)
    ChoicesPlaced,  // items stay in order; item i's answer goes to choice p(i)
    ItemsPlaced,    // choices stay in order; question i becomes item p(i)
};

// The expression names that an "Equals" target gets.
enum class ExpressionName {
    None,
    Question,
    Answer,
    Expression,
    TrueFalse,
    Sentence,
    Blanks,
    Word,
    Order,
    Front,
    Back,
    Definition,
    Term
};

struct Rule {
    StudyType from;
    StudyType to;
    ItemTexts items;
    ExpressionName expression1;
    ExpressionName expression2;
    MatchingLayout matching;
    // The latest answers still fit: the target asks each item for the same text, typed the same way.
    bool keepsAnswers;
};

using T = StudyType;
using I = ItemTexts;
using W = ExpressionName;
using M = MatchingLayout;

// clang-format off
// Grouped by source type; the targets of a source in the order the window offers them.
constexpr std::array Rules = {
    Rule{T::MultipleChoice, T::Cards, I::MultipleChoice, W::None, W::None, M::None, false},
    Rule{T::MultipleChoice, T::Equals, I::MultipleChoice, W::Question, W::Answer, M::None, false},
    Rule{T::MultipleChoice, T::Matching, I::MultipleChoice, W::None, W::None, M::ItemsPlaced, false},
    Rule{T::MultipleChoice, T::QuestionAnswer, I::MultipleChoice, W::None, W::None, M::None, false},

    Rule{T::FillInTheBlank, T::Cards, I::Sentences, W::None, W::None, M::None, false},
    Rule{T::FillInTheBlank, T::Equals, I::Sentences, W::Sentence, W::Blanks, M::None, false},
    Rule{T::FillInTheBlank, T::Matching, I::Sentences, W::None, W::None, M::ChoicesPlaced, false},
    Rule{T::FillInTheBlank, T::QuestionAnswer, I::Sentences, W::None, W::None, M::None, false},

    Rule{T::Matching, T::Cards, I::MatchingAnswers, W::None, W::None, M::None, false},
    Rule{T::Matching, T::Equals, I::MatchingAnswers, W::Front, W::Back, M::None, false},
    Rule{T::Matching, T::QuestionAnswer, I::MatchingAnswers, W::None, W::None, M::None, false},

    Rule{T::AllTypes, T::Test, I::Keep, W::None, W::None, M::None, true},
    Rule{T::Test, T::AllTypes, I::Keep, W::None, W::None, M::None, true},

    Rule{T::ListOrder, T::Cards, I::ListOrderItems, W::None, W::None, M::None, false},
    Rule{T::ListOrder, T::Equals, I::ListOrderItems, W::Word, W::Order, M::None, false},
    Rule{T::ListOrder, T::ListWords, I::Keep, W::None, W::None, M::None, false},
    Rule{T::ListOrder, T::Matching, I::ListOrderItems, W::None, W::None, M::ChoicesDrawn, false},
    Rule{T::ListOrder, T::QuestionAnswer, I::ListOrderItems, W::None, W::None, M::None, false},

    Rule{T::ListWords, T::Cards, I::ListWordItems, W::None, W::None, M::None, false},
    Rule{T::ListWords, T::Equals, I::ListWordItems, W::Order, W::Word, M::None, true},
    Rule{T::ListWords, T::ListOrder, I::Keep, W::None, W::None, M::None, false},
    Rule{T::ListWords, T::Matching, I::ListWordItems, W::None, W::None, M::ChoicesDrawn, false},
    Rule{T::ListWords, T::QuestionAnswer, I::ListWordItems, W::None, W::None, M::None, true},

    Rule{T::Cards, T::Equals, I::Keep, W::Front, W::Back, M::None, false},
    Rule{T::Cards, T::Matching, I::Keep, W::None, W::None, M::ChoicesDrawn, false},
    Rule{T::Cards, T::QuestionAnswer, I::Keep, W::None, W::None, M::None, false},

    Rule{T::QuestionAnswer, T::Cards, I::Keep, W::None, W::None, M::None, false},
    Rule{T::QuestionAnswer, T::Equals, I::Keep, W::Question, W::Answer, M::None, true},
    Rule{T::QuestionAnswer, T::Matching, I::Keep, W::None, W::None, M::ChoicesDrawn, false},

    Rule{T::TrueFalse, T::Cards, I::TrueFalseWords, W::None, W::None, M::None, false},
    Rule{T::TrueFalse, T::Equals, I::TrueFalseWords, W::Expression, W::TrueFalse, M::None, false},
    Rule{T::TrueFalse, T::QuestionAnswer, I::TrueFalseWords, W::None, W::None, M::None, false},

    Rule{T::Equals, T::Cards, I::Keep, W::None, W::None, M::None, false},
    Rule{T::Equals, T::Matching, I::Keep, W::None, W::None, M::ChoicesDrawn, false},
    Rule{T::Equals, T::QuestionAnswer, I::Keep, W::None, W::None, M::None, true},

    // A "Know definition" item asks for its definition (firstText); swapped,
    // the converted item asks for the same text.
    Rule{T::KnowDefinition, T::Cards, I::Swapped, W::None, W::None, M::None, false},
    Rule{T::KnowDefinition, T::Equals, I::Swapped, W::Term, W::Definition, M::None, true},
    Rule{T::KnowDefinition, T::KnowTerm, I::Keep, W::None, W::None, M::None, false},
    Rule{T::KnowDefinition, T::Matching, I::Swapped, W::None, W::None, M::ChoicesDrawn, false},
    Rule{T::KnowDefinition, T::QuestionAnswer, I::Swapped, W::None, W::None, M::None, true},

    Rule{T::KnowTerm, T::Cards, I::Keep, W::None, W::None, M::None, false},
    Rule{T::KnowTerm, T::Equals, I::Keep, W::Definition, W::Term, M::None, true},
    Rule{T::KnowTerm, T::KnowDefinition, I::Keep, W::None, W::None, M::None, false},
    Rule{T::KnowTerm, T::Matching, I::Keep, W::None, W::None, M::ChoicesDrawn, false},
    Rule{T::KnowTerm, T::QuestionAnswer, I::Keep, W::None, W::None, M::None, true},
};
// clang-format on

const Rule* FindRule(StudyType from, StudyType to)
{
    for (const Rule& rule : Rules) {
        if (rule.from == from && rule.to == to) return &rule;
    }
    return nullptr;
}

std::string WordText(ExpressionName word, const ConversionTexts& texts)
{
    switch (word) {
    case ExpressionName::None: return {};
    case ExpressionName::Question: return texts.question;
    case ExpressionName::Answer: return texts.answer;
    case ExpressionName::Expression: return texts.expression;
    case ExpressionName::TrueFalse: return texts.trueFalse;
    case ExpressionName::Sentence: return texts.sentence;
    case ExpressionName::Blanks: return "Blanks";
    case ExpressionName::Word: return texts.word;
    case ExpressionName::Order: return "Order";
    case ExpressionName::Front: return texts.front;
    case ExpressionName::Back: return texts.back;
    case ExpressionName::Definition: return "Definition";
    case ExpressionName::Term: return "Term";
    }
    return {};
}

struct ItemPair {
    std::string first;
    std::string second;
};

std::string Joined(const std::vector<std::string>& parts, std::string_view separator)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

// The texts of the choices marked correct, in choice order.
std::string CorrectChoices(const TextTable& source, int row)
{
    const int choices =
        static_cast<int>(std::clamp<std::int64_t>(source.Number(row, QuestionRow::choiceCount), 0, MaxChoices));
    std::vector<std::string> correct;
    for (int c = 1; c <= choices; ++c) {
        if (IsChecked(source.Number(row, FieldIndex(c, QuestionRow::choiceState))))
            correct.push_back(source.Text(row, FieldIndex(c, QuestionRow::choiceText)));
    }
    return Joined(correct, ", ");
}

// The text of the matching choice that item k's label names, "" when it names none.
std::string ChosenMatchText(const TextTable& source, int k)
{
    const int style = static_cast<int>(source.Number(StudyHeader::row, StudyHeader::numberingStyle));
    const int choice = LabelNumber(source.Text(ItemRow::row, FieldIndex(k, ItemRow::matchLabel)), style);
    const std::int64_t choices = source.Number(StudyHeader::row, StudyHeader::matchChoiceCount);
    if (choice < 1 || choice > choices) return {};
    return source.Text(ItemRow::row, FieldIndex(choice, ItemRow::matchChoiceText));
}

// The first and second text of items 1..n (index 0 unused), read from the source only.
std::vector<ItemPair> ReadPairs(const TextTable& source, ItemTexts kind, int n, const ConversionTexts& texts)
{
    std::vector<ItemPair> pairs(static_cast<std::size_t>(n) + 1);
    const int row = ItemRow::row;
    const int style = static_cast<int>(source.Number(StudyHeader::row, StudyHeader::numberingStyle));
    for (int k = 1; k <= n; ++k) {
        ItemPair& pair = pairs[static_cast<std::size_t>(k)];
        const std::string& first = source.Text(row, FieldIndex(k, ItemRow::firstText));
        const std::string& second = source.Text(row, FieldIndex(k, ItemRow::secondText));
        switch (kind) {
        case ItemTexts::Keep: pair = {first, second}; break;
        case ItemTexts::Swapped: pair = {second, first}; break;
        case ItemTexts::TrueFalseWords:
            pair = {first, IsChecked(ParseCellNumber(second)) ? texts.trueWord : std::string("False")};
            break;
        case ItemTexts::MultipleChoice: {
            const int questionRow = QuestionRow::firstRow + k - 1;
            pair = {source.Text(questionRow, QuestionRow::questionText), CorrectChoices(source, questionRow)};
            break;
        }
        case ItemTexts::Sentences: pair = {SentenceWithBlanks(first), BlankAnswers(first)}; break;
        case ItemTexts::ListOrderItems:
            pair = {source.Text(row, FieldIndex(k, ItemRow::listItemText)), NumberingLabel(k, style)};
            break;
        case ItemTexts::ListWordItems:
            pair = {NumberingLabel(k, style), source.Text(row, FieldIndex(k, ItemRow::listItemText))};
            break;
        case ItemTexts::MatchingAnswers: pair = {first, ChosenMatchText(source, k)}; break;
        }
    }
    return pairs;
}

int ItemCount(const TextTable& source, ItemTexts kind)
{
    const int field = kind == ItemTexts::Sentences ? StudyHeader::sentenceCount : StudyHeader::questionCount;
    return static_cast<int>(std::max<std::int64_t>(0, source.Number(StudyHeader::row, field)));
}

void SetItem(TextTable& table, int k, int field, std::string text)
{
    table.SetText(ItemRow::row, FieldIndex(k, field), std::move(text));
}

void LayOutMatching(TextTable& target, const Rule& rule, const std::vector<ItemPair>& pairs, int n,
                    const RandomSource& random)
{
    target.SetText(StudyHeader::row, StudyHeader::numberingStyle, "0");
    target.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, n);
    const std::vector<int> p = OrderNumbers(RandomOrder(n, random), n);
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
    const std::string expression1 = WordText(rule.expression1, texts);
    const std::string expression2 = WordText(rule.expression2, texts);
    for (int k = 1; k <= n; ++k) {
        if (rule.items != ItemTexts::Keep) {
            SetItem(target, k, ItemRow::firstText, pairs[static_cast<std::size_t>(k)].first);
            SetItem(target, k, ItemRow::secondText, pairs[static_cast<std::size_t>(k)].second);
        }
        if (rule.items == ItemTexts::MultipleChoice) {
            // The question's picture goes with it (the held image keeps its slot).
            const int questionRow = QuestionRow::firstRow + k - 1;
            SetItem(target, k, ItemRow::imagePath, source.Text(questionRow, QuestionRow::imagePath));
            SetItem(target, k, ItemRow::hasImage, source.Text(questionRow, QuestionRow::hasImage));
            SetItem(target, k, ItemRow::imageSlot, source.Text(questionRow, QuestionRow::imageSlot));
        }
        if (rule.expression1 != ExpressionName::None) {
            SetItem(target, k, ItemRow::expression1, expression1);
            SetItem(target, k, ItemRow::expression2, expression2);
        }
    }
}

bool IsMixed(StudyType type) { return type == StudyType::AllTypes || type == StudyType::Test; }

}  // namespace

ConversionTexts CurrentConversionTexts()
{
    ConversionTexts texts;
    texts.trueWord = ui::Text(6);
    texts.question = ui::Text(100);
    texts.answer = ui::Text(397);
    texts.expression = ui::Text(102);
    texts.trueFalse = ui::Text(101);
    texts.sentence = ui::Text(96);
    texts.word = ui::Text(288);
    texts.front = ui::Text(26);
    texts.back = ui::Text(25);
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
    return source == StudyType::AllTypes && target == StudyType::Test;
}

std::optional<TextTable> ConvertStudyTable(const TextTable& source, StudyType from, StudyType to,
                                           const ConversionTexts& texts, const RandomSource& random)
{
    const Rule* rule = FindRule(from, to);
    if (rule == nullptr) return std::nullopt;

    if (IsMixed(from)) {
        // Sections are the same in both mixed types; only the type changes.
        TextTable target = source;
        target.SetText(StudyHeader::row, StudyHeader::studyType, StudyTypeName(to));
        return target;
    }

    const int n = ItemCount(source, rule->items);
    const std::vector<ItemPair> pairs = ReadPairs(source, rule->items, n, texts);

    // Every type but "Multiple Choice" keeps its items in row 2, whose other
    // fields (pictures among them) go on; the questions of a "Multiple
    // Choice" study become new items.
    const int columns = std::max(FieldsPerItem, ColumnsForItems(n));
    TextTable target;
    if (rule->items == ItemTexts::MultipleChoice) {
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
        // An order or matching answer is a chosen entry, "-1" when none; the
        // others are typed texts, empty when none.
        const bool chosenEntry = to == StudyType::Matching || to == StudyType::ListOrder;
        for (int k = 1; k <= n; ++k)
            SetItem(target, k, ItemRow::givenAnswer, chosenEntry ? "-1" : "");
    }
    return target;
}

std::optional<TextTable> ConvertStudyTable(const TextTable& source, StudyType from, StudyType to)
{
    return ConvertStudyTable(source, from, to, CurrentConversionTexts(),
                             [](int maximum) { return static_cast<int>(ui::Random(maximum)); });
}

}  // namespace app
