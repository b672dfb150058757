// The cards of a study: which texts go on which card, in which order.
#include "quiz/cards.h"
#include "quiz_fixtures.h"

#include <gtest/gtest.h>

namespace {

using quiz::Card;
using quiz_test::MixedStudy;
using quiz_test::SetItem;
using quiz_test::SetSection;
using quiz_test::SingleStudy;

// A random source that always returns the largest value allowed, so every drawn order is fixed and
// a test can draw it again.
int Highest(int maximum) { return maximum; }

// Every test draws its cards with "True" as the word for a true statement and the fixed random
// source.
std::vector<Card> CardsOf(const TextTable& table) { return quiz::StudyCards(table, "True", Highest); }

TEST(StudyCards, ThreeQuestionAnswerItemsAreThreeCardsInOrder)
{
    TextTable t = SingleStudy(StudyType::QuestionAnswer, 3);
    for (int k = 1; k <= 3; ++k) {
        SetItem(t, ItemRow::row, k, ItemRow::firstText, "q" + std::to_string(k));
        SetItem(t, ItemRow::row, k, ItemRow::secondText, "a" + std::to_string(k));
    }
    const std::vector<Card> cards = CardsOf(t);
    // A card's third value is 0 in a single study.
    ASSERT_EQ(cards.size(), 3u);
    // Card 2 is drawn into files 3 and 4: its back is the answer of item 2.
    EXPECT_EQ(cards[1], (Card{"q2", "a2", 0}));
}

TEST(StudyCards, AnEssaySectionGivesNoCard)
{
    TextTable t = MixedStudy(2);
    SetSection(t, 1, QuestionType::Essay, 1);
    SetItem(t, 2, 1, ItemRow::essayWord, "word");
    SetSection(t, 2, QuestionType::TrueFalse, 2);
    SetItem(t, 3, 1, ItemRow::firstText, "yes");
    SetItem(t, 3, 1, ItemRow::secondText, "2");
    SetItem(t, 3, 2, ItemRow::firstText, "no");
    SetItem(t, 3, 2, ItemRow::secondText, "0");
    // In these cases a card's third value matches its section's number. The second texts "2" and
    // "0" give the backs "True" and "False", and the essay's word yields no card.
    EXPECT_EQ(CardsOf(t), (std::vector<Card>{{"yes", "True", 2}, {"no", "False", 2}}));
    // Both sections are counted, though the essay section gives no card.
    EXPECT_EQ(quiz::CardSectionCount(t), 2);
}

TEST(StudyCards, AMultipleChoiceBackJoinsTheCorrectChoices)
{
    TextTable t = SingleStudy(StudyType::MultipleChoice, 1);
    t.SetText(2, QuestionRow::questionText, "Pick");
    t.SetNumber(2, QuestionRow::choiceCount, 3);
    const char* choices[] = {"x", "w", "y"};
    for (int c = 1; c <= 3; ++c)
        t.SetText(2, FieldIndex(c, QuestionRow::choiceText), choices[c - 1]);
    // A choice state of 2 marks a correct choice, here choices 1 and 3; their texts are joined
    // with ", " in choice order.
    t.SetNumber(2, FieldIndex(1, QuestionRow::choiceState), 2);
    t.SetNumber(2, FieldIndex(3, QuestionRow::choiceState), 2);
    EXPECT_EQ(CardsOf(t), (std::vector<Card>{{"Pick", "x, y", 0}}));
}

TEST(StudyCards, AListWordsFrontIsItsNumberInSingleAndMixedStudies)
{
    TextTable single = SingleStudy(StudyType::ListWords, 1);
    single.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 1);
    SetItem(single, ItemRow::row, 1, ItemRow::listItemText, "apple");
    TextTable mixed = MixedStudy(1);
    SetSection(mixed, 1, QuestionType::ListKnowWords, 1);
    // The mixed study reads the numbering style from its section row, where the single study reads
    // it from the header.
    mixed.SetNumber(2, Section::numberingStyle, 1);
    SetItem(mixed, 2, 1, ItemRow::listItemText, "apple");
    EXPECT_EQ(CardsOf(single), (std::vector<Card>{{"1.", "apple", 0}}));
    EXPECT_EQ(CardsOf(mixed), (std::vector<Card>{{"1.", "apple", 1}}));
}

TEST(StudyCards, AMatchingBackIsTheChoiceItsLabelNamesUnderLettersAndNumbers)
{
    // Style 1 labels the choices with numbers and style 0 with letters. Under either style "2." or
    // "B." names choice 2, Rome, and an item with no label gets an empty back.
    for (int style : {0, 1}) {
        TextTable t = SingleStudy(StudyType::Matching, 3);
        t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, style);
        t.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, 2);
        SetItem(t, ItemRow::row, 1, ItemRow::matchChoiceText, "Paris");
        SetItem(t, ItemRow::row, 2, ItemRow::matchChoiceText, "Rome");
        SetItem(t, ItemRow::row, 1, ItemRow::firstText, "Italy");
        SetItem(t, ItemRow::row, 1, ItemRow::matchLabel, style == 1 ? "2." : "B.");
        SetItem(t, ItemRow::row, 2, ItemRow::firstText, "France");
        SetItem(t, ItemRow::row, 2, ItemRow::matchLabel, style == 1 ? "1." : "A.");
        SetItem(t, ItemRow::row, 3, ItemRow::firstText, "Spain");  // names no choice
        EXPECT_EQ(CardsOf(t), (std::vector<Card>{{"Italy", "Rome", 0}, {"France", "Paris", 0}, {"Spain", "", 0}}))
                << style;
    }
}

TEST(StudyCards, AListOrderFollowsItsDrawnOrder)
{
    TextTable t = SingleStudy(StudyType::ListOrder, 3);
    t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 0);
    const char* items[] = {"one", "two", "three"};
    for (int k = 1; k <= 3; ++k)
        SetItem(t, ItemRow::row, k, ItemRow::listItemText, items[k - 1]);
    // Drawing with the same source that the cards use gives the same order, so the test can
    // rebuild it. p is read from index 1, and p[k] is the place shown on card k.
    const std::string order = RandomOrder(3, Highest);
    const std::vector<int> p = OrderNumbers(order, 3);
    const std::vector<Card> cards = CardsOf(t);
    ASSERT_EQ(cards.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const int place = p[static_cast<std::size_t>(k)];
        EXPECT_EQ(cards[static_cast<std::size_t>(k - 1)].front, items[place - 1]);
        // Style 0 labels places with letters, so place 2 gives the back "B.".
        EXPECT_EQ(cards[static_cast<std::size_t>(k - 1)].back,
                  std::string(1, static_cast<char>('A' + place - 1)) + ".");
    }
}

TEST(StudyCards, AFillInTheBlankCardShowsShortBlanksAndItsAnswers)
{
    TextTable t = SingleStudy(StudyType::FillInTheBlank, 2);
    t.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 1);
    SetItem(t, ItemRow::row, 1, ItemRow::firstText, quiz_test::Sentence("cat", "mat"));
    // Each blank shows as five underscores, and the back joins the blank's answers with ", ".
    EXPECT_EQ(CardsOf(t), (std::vector<Card>{{"The _____ sat on the _____.", "cat, mat", 0}}));
}

}  // namespace
