// The rewrite of a study's table from one study type into another: every pair
// of types the convert window offers, on small studies, checked cell by cell.
#include "quiz/conversion.h"

#include "convert_study_tables.h"

#include "text/numbering_label.h"
#include "ui/language.h"
#include "ui/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using quiz::ConversionTexts;
using quiz::ConvertStudyTable;

using namespace convert_tables;

// Words that name their slot, so a word taken from the wrong slot shows.
ConversionTexts Words()
{
    // Each slot holds a different word in capitals, so an expected cell such as "QUESTION" shows
    // which slot the conversion read. No slot holds a word for an untrue statement; the expected
    // tables write "False" for that.
    return ConversionTexts{"TRUE", "QUESTION", "ANSWER", "EXPRESSION", "TF", "SENTENCE", "WORD", "FRONT", "BACK"};
}

// Always 0: RandomOrder(3) gives " 2 3 1 ", p(1) = 2, p(2) = 3, p(3) = 1.
int Zero(int) { return 0; }

// The target as the source with the type changed, rows 2 on kept, room for n items.
TextTable Kept(const TextTable& source, StudyType to, int n = 3)
{
    // Copying the whole source keeps its header, options and every item cell. The max means the
    // table never gets fewer columns than the source had, even when n items would need fewer.
    TextTable t = source;
    t.Resize(3, std::max(source.ColumnCount(), ColumnsForItems(n)));
    Head(t, StudyHeader::studyType, StudyTypeName(to));
    // The item count is written as decimal text. It defaults to 3 to match the small studies the
    // cases build.
    Head(t, StudyHeader::questionCount, std::to_string(n));
    return t;
}

// The target of a "Multiple Choice" source: its header and options, and new items.
TextTable Fresh(const TextTable& source, StudyType to)
{
    // Starts from an empty table, so no item cell of the source survives. Only the first
    // FieldsPerItem columns of rows 0 and 1 are copied over.
    TextTable t(3, ColumnsForItems(3));
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < FieldsPerItem; ++c)
            t.SetText(r, c, source.Text(r, c));
    Head(t, StudyHeader::studyType, StudyTypeName(to));
    return t;
}

// Item numbers start at 1, so texts[k-1] goes to item k: three texts fill items 1 to 3, and an
// empty vector writes nothing.
void Texts(TextTable& t, int field, const std::vector<std::string>& texts)
{
    for (int k = 1; k <= static_cast<int>(texts.size()); ++k)
        Item(t, k, field, texts[static_cast<size_t>(k - 1)]);
}
// Gives all three items the same saved answer. The cases use "" to clear the answers and "-1" for
// a matching with no saved choice.
void Answers(TextTable& t, const std::string& value) { Texts(t, ItemRow::givenAnswer, {value, value, value}); }
void Expressions(TextTable& t, const std::string& first, const std::string& second)
{
    // All three items carry the same pair of captions. Depending on the case, these come from
    // Words() (in capitals) or are fixed text such as "Definition" or "Blanks".
    Texts(t, ItemRow::expression1, {first, first, first});
    Texts(t, ItemRow::expression2, {second, second, second});
}
// A matching of three whose choices and labels are given; no saved choice.
void MatchingOf(TextTable& t, const std::vector<std::string>& choices, const std::vector<std::string>& labels)
{
    // Style "0" goes with lettered labels; the random test reads labels back with
    // NumberingLabel(j, 0) and gets "A." and so on.
    Head(t, StudyHeader::numberingStyle, "0");
    Head(t, StudyHeader::matchChoiceCount, "3");
    Texts(t, ItemRow::matchChoiceText, choices);
    Texts(t, ItemRow::matchLabel, labels);
    Answers(t, "-1");
}
// Items in order, choice i holding the second text of item p(i): labels C., A., B.
void DrawnMatching(TextTable& t, const std::vector<std::string>& seconds)
{
    // With p = 2,3,1, choice 1 holds item 2's text, choice 2 holds item 3's and choice 3 holds
    // item 1's. So item 1's answer sits at choice 3 and gets the label "C.", item 2's gets "A."
    // and item 3's gets "B.".
    MatchingOf(t, {seconds[1], seconds[2], seconds[0]}, {"C.", "A.", "B."});
}

void ExpectSameCells(const TextTable& actual, const TextTable& expected)
{
    // Sizes are asserted first, so a mismatch stops the test before the loop reads cells beyond
    // either table.
    ASSERT_EQ(actual.RowCount(), expected.RowCount());
    ASSERT_EQ(actual.ColumnCount(), expected.ColumnCount());
    for (int r = 0; r < expected.RowCount(); ++r) {
        for (int c = 0; c < expected.ColumnCount(); ++c) {
            // The message splits column c into c / FieldsPerItem and c % FieldsPerItem. For
            // example, column FieldsPerItem + 2 prints item 1, field 2.
            EXPECT_EQ(actual.Text(r, c), expected.Text(r, c))
                    << "row " << r << ", item " << c / FieldsPerItem << ", field " << c % FieldsPerItem;
        }
    }
}

// One parameter of the rewrite test. source builds the input study, and expected maps that input
// to the full table the conversion must return.
struct Case {
    // It also becomes the gtest parameter name, so it must be unique and made only of characters
    // gtest accepts in names.
    const char* name;
    StudyType from;
    StudyType to;
    std::function<TextTable()> source;
    std::function<TextTable(const TextTable&)> expected;
};

// Lets gtest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

using T = StudyType;
// The expected tables use these as the items' first and second texts in the two-text studies.
const std::vector<std::string> Firsts = {"F1", "F2", "F3"};
const std::vector<std::string> Seconds = {"S1", "S2", "S3"};

// Used for the targets that do not carry the saved answers over.
TextTable KeptWithoutAnswers(const TextTable& s, T to)
{
    TextTable t = Kept(s, to);
    Answers(t, "");
    return t;
}

std::vector<Case> Cases()
{
    // two(type) returns a maker rather than a table, so each case builds its source afresh when it
    // runs and no case shares a table with another.
    const auto two = [](T type) { return [type] { return TwoTexts(type); }; };
    std::vector<Case> cases;

    // --- Know term.
    cases.push_back({"KnowTermToCards", T::KnowTerm, T::Cards, two(T::KnowTerm),
                     [](const TextTable& s) { return KeptWithoutAnswers(s, T::Cards); }});
    // The captions here are fixed text, "Definition" and then "Term", rather than words from the
    // texts struct.
    cases.push_back({"KnowTermToEquals", T::KnowTerm, T::Equals, two(T::KnowTerm), [](const TextTable& s) {
                         TextTable t = Kept(s, T::Equals);
                         Expressions(t, "Definition", "Term");
                         return t;
                     }});
    cases.push_back({"KnowTermToKnowDefinition", T::KnowTerm, T::KnowDefinition, two(T::KnowTerm),
                     [](const TextTable& s) { return KeptWithoutAnswers(s, T::KnowDefinition); }});
    // Items keep their first texts, and the choices take the second texts in the order Zero draws.
    cases.push_back({"KnowTermToMatching", T::KnowTerm, T::Matching, two(T::KnowTerm), [](const TextTable& s) {
                         TextTable t = Kept(s, T::Matching);
                         DrawnMatching(t, Seconds);
                         return t;
                     }});
    // Unlike the conversion to Cards, the given answers survive here.
    cases.push_back({"KnowTermToQuestionAnswer", T::KnowTerm, T::QuestionAnswer, two(T::KnowTerm),
                     [](const TextTable& s) { return Kept(s, T::QuestionAnswer); }});

    // --- Know definition: the two texts change places.
    const auto swapped = [](const TextTable& s, T to, bool keepAnswers) {
        // keepAnswers decides whether the givenAnswer cells survive. For a Matching target,
        // MatchingOf then overwrites them with "-1" in any case.
        TextTable t = Kept(s, to);
        Texts(t, ItemRow::firstText, Seconds);
        Texts(t, ItemRow::secondText, Firsts);
        if (!keepAnswers) Answers(t, "");
        return t;
    };
    cases.push_back({"KnowDefinitionToCards", T::KnowDefinition, T::Cards, two(T::KnowDefinition),
                     [=](const TextTable& s) { return swapped(s, T::Cards, false); }});
    cases.push_back(
            {"KnowDefinitionToEquals", T::KnowDefinition, T::Equals, two(T::KnowDefinition), [=](const TextTable& s) {
                 // The captions run the other way from Know term: "Term" and then "Definition".
                 TextTable t = swapped(s, T::Equals, true);
                 Expressions(t, "Term", "Definition");
                 return t;
             }});
    // Between the two Know types the texts stay in place; only the saved answers are cleared.
    cases.push_back({"KnowDefinitionToKnowTerm", T::KnowDefinition, T::KnowTerm, two(T::KnowDefinition),
                     [](const TextTable& s) { return KeptWithoutAnswers(s, T::KnowTerm); }});
    cases.push_back({"KnowDefinitionToMatching", T::KnowDefinition, T::Matching, two(T::KnowDefinition),
                     [=](const TextTable& s) {
                         // After the swap the second texts are Firsts, so the choices are drawn
                         // from Firsts.
                         TextTable t = swapped(s, T::Matching, true);
                         DrawnMatching(t, Firsts);
                         return t;
                     }});
    cases.push_back({"KnowDefinitionToQuestionAnswer", T::KnowDefinition, T::QuestionAnswer, two(T::KnowDefinition),
                     [=](const TextTable& s) { return swapped(s, T::QuestionAnswer, true); }});

    // --- Question - Answer, Equals, Cards.
    cases.push_back({"QuestionAnswerToCards", T::QuestionAnswer, T::Cards, two(T::QuestionAnswer),
                     [](const TextTable& s) { return KeptWithoutAnswers(s, T::Cards); }});
    cases.push_back(
            {"QuestionAnswerToEquals", T::QuestionAnswer, T::Equals, two(T::QuestionAnswer), [](const TextTable& s) {
                 // The captions come from the question and answer slots of the texts.
                 TextTable t = Kept(s, T::Equals);
                 Expressions(t, "QUESTION", "ANSWER");
                 return t;
             }});
    cases.push_back({"QuestionAnswerToMatching", T::QuestionAnswer, T::Matching, two(T::QuestionAnswer),
                     [](const TextTable& s) {
                         TextTable t = Kept(s, T::Matching);
                         DrawnMatching(t, Seconds);
                         return t;
                     }});
    cases.push_back({"EqualsToCards", T::Equals, T::Cards, two(T::Equals),
                     [](const TextTable& s) { return KeptWithoutAnswers(s, T::Cards); }});
    // Takes its choices from the second texts, laid out just as for Question - Answer.
    cases.push_back({"EqualsToMatching", T::Equals, T::Matching, two(T::Equals), [](const TextTable& s) {
                         TextTable t = Kept(s, T::Matching);
                         DrawnMatching(t, Seconds);
                         return t;
                     }});
    cases.push_back({"EqualsToQuestionAnswer", T::Equals, T::QuestionAnswer, two(T::Equals),
                     [](const TextTable& s) { return Kept(s, T::QuestionAnswer); }});
    // Cards to Equals clears the answers and takes its captions from the front and back slots.
    cases.push_back({"CardsToEquals", T::Cards, T::Equals, two(T::Cards), [](const TextTable& s) {
                         TextTable t = KeptWithoutAnswers(s, T::Equals);
                         Expressions(t, "FRONT", "BACK");
                         return t;
                     }});
    cases.push_back({"CardsToMatching", T::Cards, T::Matching, two(T::Cards), [](const TextTable& s) {
                         TextTable t = Kept(s, T::Matching);
                         DrawnMatching(t, Seconds);
                         return t;
                     }});
    // Equals to Question - Answer keeps the answers, but Cards to Question - Answer clears them.
    cases.push_back({"CardsToQuestionAnswer", T::Cards, T::QuestionAnswer, two(T::Cards),
                     [](const TextTable& s) { return KeptWithoutAnswers(s, T::QuestionAnswer); }});

    // --- True/False: the truth becomes a word.
    const auto statements = [](const TextTable& s, T to) {
        // True items get the true word from the texts ("TRUE"), while the untrue item 2 reads
        // "False". The Danish test shows that "False" stays the same there too.
        TextTable t = KeptWithoutAnswers(s, to);
        Texts(t, ItemRow::secondText, {"TRUE", "False", "TRUE"});
        return t;
    };
    cases.push_back({"TrueFalseToCards", T::TrueFalse, T::Cards, TrueFalse,
                     [=](const TextTable& s) { return statements(s, T::Cards); }});
    cases.push_back({"TrueFalseToEquals", T::TrueFalse, T::Equals, TrueFalse, [=](const TextTable& s) {
                         TextTable t = statements(s, T::Equals);
                         // The captions come from the expression and trueFalse slots.
                         Expressions(t, "EXPRESSION", "TF");
                         return t;
                     }});
    cases.push_back({"TrueFalseToQuestionAnswer", T::TrueFalse, T::QuestionAnswer, TrueFalse,
                     [=](const TextTable& s) { return statements(s, T::QuestionAnswer); }});

    // --- Multiple Choice: each question becomes an item.
    const auto questions = [](const TextTable& s, T to) {
        // Each question is rebuilt from scratch, not copied. Question 2 has an empty answer text
        // and is the only item with a picture: path, flag "1" and slot "2".
        TextTable t = Fresh(s, to);
        Texts(t, ItemRow::firstText, {"Q1", "Q2", "Q3"});
        Texts(t, ItemRow::secondText, {"a, c", "", "x"});
        Item(t, 2, ItemRow::imagePath, "/pictures/q2.png");
        Item(t, 2, ItemRow::hasImage, "1");
        Item(t, 2, ItemRow::imageSlot, "2");
        Answers(t, "");
        return t;
    };
    cases.push_back({"MultipleChoiceToCards", T::MultipleChoice, T::Cards, MultipleChoice,
                     [=](const TextTable& s) { return questions(s, T::Cards); }});
    cases.push_back({"MultipleChoiceToEquals", T::MultipleChoice, T::Equals, MultipleChoice, [=](const TextTable& s) {
                         TextTable t = questions(s, T::Equals);
                         Expressions(t, "QUESTION", "ANSWER");
                         return t;
                     }});
    cases.push_back({"MultipleChoiceToQuestionAnswer", T::MultipleChoice, T::QuestionAnswer, MultipleChoice,
                     [=](const TextTable& s) { return questions(s, T::QuestionAnswer); }});
    // Question i goes to item p(i): Q1 to item 2, Q2 to item 3, Q3 to item 1;
    // choice i holds question i's answer; the pictures are dropped.
    cases.push_back(
            {"MultipleChoiceToMatching", T::MultipleChoice, T::Matching, MultipleChoice, [](const TextTable& s) {
                 TextTable t = Fresh(s, T::Matching);
                 // Q1 goes to item p(1) = 2, Q2 to item 3 and Q3 to item 1. Item 1 holds Q3, whose
                 // answer is choice 3, so its label is "C.". Items 2 and 3 hold Q1 and Q2, so they
                 // get "A." and "B.".
                 Texts(t, ItemRow::firstText, {"Q3", "Q1", "Q2"});
                 MatchingOf(t, {"a, c", "", "x"}, {"C.", "A.", "B."});
                 return t;
             }});

    // --- Fill in the blank: one item per sentence.
    const std::vector<std::string> blanked = {"The _____ sat on the _____.", "_____ bark", "A _____ c"};
    // Each blank shows as five underscores, and the second text lists the words that were blanked
    // out, joined by ", ".
    const auto sentences = [=](const TextTable& s, T to) {
        TextTable t = Kept(s, to);
        Texts(t, ItemRow::firstText, blanked);
        Texts(t, ItemRow::secondText, {"cat, mat", "Dogs", "b"});
        Answers(t, "");
        return t;
    };
    cases.push_back({"FillInTheBlankToCards", T::FillInTheBlank, T::Cards, FillInTheBlank,
                     [=](const TextTable& s) { return sentences(s, T::Cards); }});
    cases.push_back({"FillInTheBlankToEquals", T::FillInTheBlank, T::Equals, FillInTheBlank, [=](const TextTable& s) {
                         TextTable t = sentences(s, T::Equals);
                         Expressions(t, "SENTENCE", "Blanks");
                         return t;
                     }});
    cases.push_back({"FillInTheBlankToQuestionAnswer", T::FillInTheBlank, T::QuestionAnswer, FillInTheBlank,
                     [=](const TextTable& s) { return sentences(s, T::QuestionAnswer); }});
    // Sentence i's answers go to choice p(i), and its label names that choice.
    cases.push_back(
            {"FillInTheBlankToMatching", T::FillInTheBlank, T::Matching, FillInTheBlank, [=](const TextTable& s) {
                 TextTable t = Kept(s, T::Matching);
                 Texts(t, ItemRow::firstText, blanked);
                 // Here the sentences keep their item order, unlike the Multiple Choice questions.
                 // "cat, mat" goes to choice p(1) = 2, "Dogs" to choice 3 and "b" to choice 1. So
                 // item 1's label is "B.", item 2's is "C." and item 3's is "A.".
                 MatchingOf(t, {"b", "cat, mat", "Dogs"}, {"B.", "C.", "A."});
                 return t;
             }});

    // --- Matching: each item's answer is the choice its label names.
    const auto answered = [](const TextTable& s, T to) {
        // Each label is read as a choice number and replaced by that choice's text. Item 3's text
        // "c4" comes from a fourth choice, so the matching has more choices than items.
        TextTable t = KeptWithoutAnswers(s, to);
        Texts(t, ItemRow::secondText, {"c2", "c1", "c4"});
        return t;
    };
    cases.push_back({"MatchingToCards", T::Matching, T::Cards, [] { return Matching(); },
                     [=](const TextTable& s) { return answered(s, T::Cards); }});
    cases.push_back({"MatchingToEquals", T::Matching, T::Equals, [] { return Matching(); },
                     [=](const TextTable& s) {
                         TextTable t = answered(s, T::Equals);
                         // The captions come from the front and back slots, as for Cards.
                         Expressions(t, "FRONT", "BACK");
                         return t;
                     }});
    cases.push_back({"MatchingToQuestionAnswer", T::Matching, T::QuestionAnswer, [] { return Matching(); },
                     [=](const TextTable& s) { return answered(s, T::QuestionAnswer); }});

    // --- List - Order (numbered): the item's text, then its label.
    const auto ordered = [](const TextTable& s, T to) {
        // The numbered labels "1." to "3." become the second texts.
        TextTable t = KeptWithoutAnswers(s, to);
        Texts(t, ItemRow::firstText, {"L1", "L2", "L3"});
        Texts(t, ItemRow::secondText, {"1.", "2.", "3."});
        return t;
    };
    const auto orderList = [] { return List(T::ListOrder); };
    cases.push_back({"ListOrderToCards", T::ListOrder, T::Cards, orderList,
                     [=](const TextTable& s) { return ordered(s, T::Cards); }});
    cases.push_back({"ListOrderToEquals", T::ListOrder, T::Equals, orderList, [=](const TextTable& s) {
                         TextTable t = ordered(s, T::Equals);
                         Expressions(t, "WORD", "Order");
                         return t;
                     }});
    // Between the two list types only the type changes and the answers are cleared.
    cases.push_back({"ListOrderToListWords", T::ListOrder, T::ListWords, orderList,
                     [](const TextTable& s) { return KeptWithoutAnswers(s, T::ListWords); }});
    // Labels by the old numbering (numbers), though the matching is lettered.
    cases.push_back({"ListOrderToMatching", T::ListOrder, T::Matching, orderList, [=](const TextTable& s) {
                         // The choices are the numbered labels "1." to "3.", and the item labels
                         // are still letters.
                         TextTable t = ordered(s, T::Matching);
                         DrawnMatching(t, {"1.", "2.", "3."});
                         return t;
                     }});
    cases.push_back({"ListOrderToQuestionAnswer", T::ListOrder, T::QuestionAnswer, orderList,
                     [=](const TextTable& s) { return ordered(s, T::QuestionAnswer); }});

    // --- List - Words (lettered): the label, then the item's text.
    const auto worded = [](const TextTable& s, T to, bool keepAnswers) {
        // The letter becomes the first text and the word the second. The answers are kept for
        // every target except Cards.
        TextTable t = Kept(s, to);
        Texts(t, ItemRow::firstText, {"A.", "B.", "C."});
        Texts(t, ItemRow::secondText, {"W1", "W2", "W3"});
        if (!keepAnswers) Answers(t, "");
        return t;
    };
    const auto wordList = [] { return List(T::ListWords); };
    cases.push_back({"ListWordsToCards", T::ListWords, T::Cards, wordList,
                     [=](const TextTable& s) { return worded(s, T::Cards, false); }});
    cases.push_back({"ListWordsToEquals", T::ListWords, T::Equals, wordList, [=](const TextTable& s) {
                         TextTable t = worded(s, T::Equals, true);
                         Expressions(t, "Order", "WORD");
                         return t;
                     }});
    cases.push_back({"ListWordsToListOrder", T::ListWords, T::ListOrder, wordList, [](const TextTable& s) {
                         // The texts stay as they are, and every item gets the answer "-1".
                         TextTable t = Kept(s, T::ListOrder);
                         Answers(t, "-1");
                         return t;
                     }});
    cases.push_back({"ListWordsToMatching", T::ListWords, T::Matching, wordList, [=](const TextTable& s) {
                         TextTable t = worded(s, T::Matching, true);
                         DrawnMatching(t, {"W1", "W2", "W3"});
                         return t;
                     }});
    cases.push_back({"ListWordsToQuestionAnswer", T::ListWords, T::QuestionAnswer, wordList,
                     [=](const TextTable& s) { return worded(s, T::QuestionAnswer, true); }});

    // --- The mixed types: only the type changes, sections and answers stay.
    const auto retyped = [](const TextTable& s, T to) {
        // The table is copied whole with no resize, so every section and answer stays and only the
        // type cell differs.
        TextTable t = s;
        Head(t, StudyHeader::studyType, StudyTypeName(to));
        return t;
    };
    cases.push_back({"AllTypesToTest", T::AllTypes, T::Test, [] { return Mixed(T::AllTypes); },
                     [=](const TextTable& s) { return retyped(s, T::Test); }});
    cases.push_back({"TestToAllTypes", T::Test, T::AllTypes, [] { return Mixed(T::Test); },
                     [=](const TextTable& s) { return retyped(s, T::AllTypes); }});
    return cases;
}

// Empty fixture: each Case parameter carries everything the test needs.
class ConvertRewrite : public testing::TestWithParam<Case> {};

TEST_P(ConvertRewrite, GivesTheTargetTableCellByCell)
{
    const Case& c = GetParam();
    // Every expected matching relies on Zero giving p = 2,3,1. If that premise fails, the test
    // stops here instead of failing in every cell.
    ASSERT_EQ(RandomOrder(3, Zero), " 2 3 1 ");
    const TextTable source = c.source();
    // Kept so the test can check that the conversion leaves its input table unchanged.
    const TextTable untouched = source;
    // Returns an empty optional when the pair is refused, as the coverage test below checks.
    const std::optional<TextTable> result = ConvertStudyTable(source, c.from, c.to, Words(), Zero);
    ASSERT_TRUE(result.has_value());
    ExpectSameCells(*result, c.expected(source));
    EXPECT_EQ(source, untouched);
}

// The lambda turns each Case's name into the test's name, so a failure reads as, for example,
// "EveryOfferedPair/ConvertRewrite.GivesTheTargetTableCellByCell/CardsToEquals".
INSTANTIATE_TEST_SUITE_P(EveryOfferedPair, ConvertRewrite, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(ConvertRewriteTable, EveryOfferedPairHasACaseAndNothingElseConverts)
{
    // The pairs are stored as ints so that std::set can order them.
    std::set<std::pair<int, int>> covered;
    for (const Case& c : Cases())
        covered.insert({static_cast<int>(c.from), static_cast<int>(c.to)});
    std::set<std::pair<int, int>> offered;
    // Walks every study type as 0 to StudyTypeCount-1 cast to StudyType.
    for (int from = 0; from < StudyTypeCount; ++from) {
        for (StudyType to : quiz::ConvertTargets(static_cast<StudyType>(from)))
            offered.insert({from, static_cast<int>(to)});
    }
    // Equal sets mean every offered pair has a case and no case tests a pair that is not offered.
    // Repeated cases would collapse in the set and go unnoticed.
    EXPECT_EQ(offered, covered);
    for (int from = 0; from < StudyTypeCount; ++from) {
        for (int to = 0; to < StudyTypeCount; ++to) {
            const auto f = static_cast<StudyType>(from);
            const auto t = static_cast<StudyType>(to);
            const bool allowed = offered.count({from, to}) != 0;
            EXPECT_EQ(quiz::CanConvert(f, t), allowed) << from << " -> " << to;
            if (!allowed) {
                // Every pair that is not offered, including a type converted to itself, must give
                // no table.
                EXPECT_FALSE(ConvertStudyTable(TwoTexts(f), f, t, Words(), Zero).has_value());
            }
        }
    }
}

TEST(ConvertRewriteTable, TargetsAreOfferedInTheWindowsOrder)
{
    using V = std::vector<StudyType>;
    // The lists are compared in order, so the order in which targets are offered is checked as
    // well as the targets themselves.
    const V fourTargets = {T::Cards, T::Equals, T::Matching, T::QuestionAnswer};
    EXPECT_EQ(quiz::ConvertTargets(T::MultipleChoice), fourTargets);
    EXPECT_EQ(quiz::ConvertTargets(T::FillInTheBlank), fourTargets);
    EXPECT_EQ(quiz::ConvertTargets(T::Matching), (V{T::Cards, T::Equals, T::QuestionAnswer}));
    EXPECT_EQ(quiz::ConvertTargets(T::AllTypes), (V{T::Test}));
    EXPECT_EQ(quiz::ConvertTargets(T::Test), (V{T::AllTypes}));
    EXPECT_EQ(quiz::ConvertTargets(T::ListOrder),
              (V{T::Cards, T::Equals, T::ListWords, T::Matching, T::QuestionAnswer}));
    EXPECT_EQ(quiz::ConvertTargets(T::ListWords),
              (V{T::Cards, T::Equals, T::ListOrder, T::Matching, T::QuestionAnswer}));
    EXPECT_EQ(quiz::ConvertTargets(T::Cards), (V{T::Equals, T::Matching, T::QuestionAnswer}));
    EXPECT_EQ(quiz::ConvertTargets(T::QuestionAnswer), (V{T::Cards, T::Equals, T::Matching}));
    EXPECT_EQ(quiz::ConvertTargets(T::TrueFalse), (V{T::Cards, T::Equals, T::QuestionAnswer}));
    EXPECT_EQ(quiz::ConvertTargets(T::Equals), (V{T::Cards, T::Matching, T::QuestionAnswer}));
    EXPECT_EQ(quiz::ConvertTargets(T::KnowDefinition),
              (V{T::Cards, T::Equals, T::KnowTerm, T::Matching, T::QuestionAnswer}));
    EXPECT_EQ(quiz::ConvertTargets(T::KnowTerm),
              (V{T::Cards, T::Equals, T::KnowDefinition, T::Matching, T::QuestionAnswer}));
    // Only the AllTypes to Test conversion asks for the points reminder, not the reverse.
    EXPECT_TRUE(quiz::ConversionNeedsPointsReminder(T::AllTypes, T::Test));
    EXPECT_FALSE(quiz::ConversionNeedsPointsReminder(T::Test, T::AllTypes));
}

// --- The program's own random numbers.

// Every item's label names the choice that holds its own second text, and the
// choices are a rearrangement of those texts.
TEST(ConvertRewriteRandom, SeededMatchingPairsEveryItemWithItsOwnAnswer)
{
    // With 30 items, an order that leaves every item in place has a chance of 1 in 30!, so the
    // moved check below is all but sure to hold.
    TextTable source(3, ColumnsForItems(30));
    FillHeadAndOptions(source, T::QuestionAnswer, 30);
    for (int k = 1; k <= 30; ++k) {
        Item(source, k, ItemRow::firstText, "q" + std::to_string(k));
        Item(source, k, ItemRow::secondText, "answer " + std::to_string(k));
    }
    // Seeding twice with 7 must give equal tables. The three-argument call uses the program's own
    // random numbers and default texts, not Zero.
    ui::SeedRandom(7);
    const std::optional<TextTable> first = ConvertStudyTable(source, T::QuestionAnswer, T::Matching);
    ui::SeedRandom(7);
    const std::optional<TextTable> again = ConvertStudyTable(source, T::QuestionAnswer, T::Matching);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(*first, *again);

    std::multiset<std::string> choices;
    bool moved = false;
    for (int k = 1; k <= 30; ++k) {
        const std::string label{first->Text(Row, FieldIndex(k, ItemRow::matchLabel))};
        // The label is read back as a choice number under style 0, and NumberingLabel must rebuild
        // the same text from that number.
        const int j = LabelNumber(label, 0);
        ASSERT_GE(j, 1);
        ASSERT_LE(j, 30);
        EXPECT_EQ(label, NumberingLabel(j, 0));
        // The choice the label names must hold the item's own answer, while the item keeps its own
        // question.
        EXPECT_EQ(first->Text(Row, FieldIndex(j, ItemRow::matchChoiceText)), "answer " + std::to_string(k));
        EXPECT_EQ(first->Text(Row, FieldIndex(k, ItemRow::firstText)), "q" + std::to_string(k));
        choices.insert(std::string{first->Text(Row, FieldIndex(k, ItemRow::matchChoiceText))});
        moved = moved || j != k;
    }
    // All 30 answers are distinct, so 30 distinct choices mean no answer was lost or written
    // twice.
    EXPECT_EQ(choices.size(), 30u);
    EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 30u);
    EXPECT_TRUE(moved);
}

// --- Labels and edge cases.

TEST(ConvertRewriteLabels, LetterLabelsGoOnBeyondTwentySix)
{
    // A lettered list of 53 items.
    const TextTable source = List(T::ListWords, 53);
    const std::optional<TextTable> cards = ConvertStudyTable(source, T::ListWords, T::Cards, Words(), Zero);
    ASSERT_TRUE(cards);
    // Labels past Z repeat one letter: letter (k-1) % 26, written (k-1) / 26 + 1 times. So 27
    // gives A twice, "AA.", and 53 gives A three times, "AAA.".
    EXPECT_EQ(cards->Text(Row, FieldIndex(26, ItemRow::firstText)), "Z.");
    EXPECT_EQ(cards->Text(Row, FieldIndex(27, ItemRow::firstText)), "AA.");
    EXPECT_EQ(cards->Text(Row, FieldIndex(53, ItemRow::firstText)), "AAA.");
    EXPECT_EQ(cards->Text(Row, FieldIndex(53, ItemRow::secondText)), "W53");
}

TEST(ConvertRewriteLabels, MatchingLabelsReadByTheStudysNumbering)
{
    // Numbered labels name the same choices as the lettered ones.
    const std::optional<TextTable> numbered = ConvertStudyTable(Matching(1), T::Matching, T::Cards, Words(), Zero);
    ASSERT_TRUE(numbered);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(numbered->Text(Row, FieldIndex(k, ItemRow::secondText)),
                  (std::vector<std::string>{"c2", "c1", "c4"})[static_cast<size_t>(k - 1)]);
    }

    // "AA." is choice 27; a label that names no choice gives an empty answer.
    TextTable source(3, ColumnsForItems(27));
    FillHeadAndOptions(source, T::Matching, 3);
    Head(source, StudyHeader::matchChoiceCount, "27");
    Item(source, 27, ItemRow::matchChoiceText, "twenty-seven");
    Item(source, 1, ItemRow::matchLabel, "AA.");
    Item(source, 2, ItemRow::matchLabel, "BB.");  // choice 28: beyond the choices
    // An empty label names no choice.
    Item(source, 3, ItemRow::matchLabel, "");
    const std::optional<TextTable> cards = ConvertStudyTable(source, T::Matching, T::QuestionAnswer, Words(), Zero);
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->Text(Row, FieldIndex(1, ItemRow::secondText)), "twenty-seven");
    EXPECT_EQ(cards->Text(Row, FieldIndex(2, ItemRow::secondText)), "");
    EXPECT_EQ(cards->Text(Row, FieldIndex(3, ItemRow::secondText)), "");
}

TEST(ConvertRewriteTexts, TrueFalseInDanishGivesSandtAndFalse)
{
    // The language is global state. It is restored as soon as the texts are read, before any
    // assertion can end the test.
    const int saved = ui::gLanguage;
    ui::gLanguage = 1;
    const ConversionTexts danish = quiz::CurrentConversionTexts();
    ui::gLanguage = saved;
    EXPECT_EQ(danish.question, "Spørgsmål");
    const std::optional<TextTable> qa = ConvertStudyTable(TrueFalse(), T::TrueFalse, T::QuestionAnswer, danish, Zero);
    ASSERT_TRUE(qa);
    // Only the true word changes with the language; the untrue item still reads "False".
    EXPECT_EQ(qa->Text(Row, FieldIndex(1, ItemRow::secondText)), "Sandt");
    EXPECT_EQ(qa->Text(Row, FieldIndex(2, ItemRow::secondText)), "False");
}

TEST(ConvertRewriteTexts, EnglishWordsComeFromTheLanguageTable)
{
    const int saved = ui::gLanguage;
    ui::gLanguage = 0;
    const ConversionTexts english = quiz::CurrentConversionTexts();
    ui::gLanguage = saved;
    EXPECT_EQ(english.trueWord, "True");
    EXPECT_EQ(english.question, "Question");
    EXPECT_EQ(english.answer, "Answer");
    EXPECT_EQ(english.expression, "Expression");
    EXPECT_EQ(english.trueFalse, "T/F");
    EXPECT_EQ(english.sentence, "Sentence");
    EXPECT_EQ(english.word, "Word");
    EXPECT_EQ(english.front, "Front");
    EXPECT_EQ(english.back, "Back");
}

TEST(ConvertRewriteBlanks, AnswersOfASentenceWithoutBlanksAreEmpty)
{
    TextTable source = FillInTheBlank();
    // Sentence 3 is replaced by text without any underscores.
    Item(source, 3, ItemRow::firstText, "nothing marked");
    const std::optional<TextTable> qa = ConvertStudyTable(source, T::FillInTheBlank, T::QuestionAnswer, Words(), Zero);
    ASSERT_TRUE(qa);
    EXPECT_EQ(qa->Text(Row, FieldIndex(3, ItemRow::firstText)), "nothing marked");
    EXPECT_EQ(qa->Text(Row, FieldIndex(3, ItemRow::secondText)), "");
    // The sentence without blanks is still kept as an item, so the item count stays at 3.
    EXPECT_EQ(qa->Text(StudyHeader::row, StudyHeader::questionCount), "3");
}

}  // namespace
