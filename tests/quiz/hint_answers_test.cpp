/*
 * Tests that quiz::CorrectAnswerSnapshot, given a quiz::RunPositions over a hand-laid study and a
 * page pair such as {1, 1} or the result of run.PageOf, returns that page's correct answers in the
 * terms of its controls. The four kinds of result are checked choices, the answer field text, the
 * true and false flags, and the items' indexes or texts. Each test lays out a table with the
 * quiz_test helpers, builds the run from an order of positions, and compares the snapshot. Indexes
 * and Texts flatten the snapshot's items into plain vectors so a whole page compares in one
 * expectation.
 */
#include "quiz/hint_answers.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;

// Keeps the snapshot's item order, so for matching and list pages the order in which items are
// shown is tested along with their values.
std::vector<int> Indexes(const quiz::AnswerSnapshot& s)
{
    std::vector<int> indexes;
    for (const quiz::ItemControlState& item : s.items)
        indexes.push_back(item.index);
    return indexes;
}

std::vector<std::string> Texts(const quiz::AnswerSnapshot& s)
{
    std::vector<std::string> texts;
    for (const quiz::ItemControlState& item : s.items)
        texts.push_back(item.text);
    return texts;
}

TEST(HintAnswers, SingleAnswersInTheTermsOfTheirControls)
{
    TextTable choices = SingleStudy(StudyType::MultipleChoice, 1);
    // Choice states "2" and "3" must come out checked and "1" unchecked, so the three checks below
    // expect choices 1 and 3 set and choice 2 clear.
    choices.SetNumber(2, QuestionRow::choiceCount, 3);
    SetItem(choices, 2, 1, QuestionRow::choiceState, "2");
    SetItem(choices, 2, 2, QuestionRow::choiceState, "1");
    SetItem(choices, 2, 3, QuestionRow::choiceState, "3");
    const quiz::AnswerSnapshot chosen = quiz::CorrectAnswerSnapshot(quiz::RunPositions(choices, {0, 1}), {1, 1});
    ASSERT_EQ(chosen.choices.size(), 3u);
    EXPECT_TRUE(chosen.choices[0].checked);
    EXPECT_FALSE(chosen.choices[1].checked);
    EXPECT_TRUE(chosen.choices[2].checked);

    struct Case {
        StudyType type;
        std::string answerField;
    };
    // Item 2 holds the distinct texts "first" and "second", so a type reading the wrong field
    // shows; only KnowDefinition expects the first text in the answer field.
    for (const Case& c : {Case{StudyType::QuestionAnswer, "second"}, Case{StudyType::Equals, "second"},
                          Case{StudyType::KnowTerm, "second"}, Case{StudyType::KnowDefinition, "first"}}) {
        TextTable t = SingleStudy(c.type, 2);
        SetItem(t, 2, 2, ItemRow::firstText, "first");
        SetItem(t, 2, 2, ItemRow::secondText, "second");
        // The order {0, 2, 1} puts item 2 at position 1, so page {1, 1} reads the item that holds
        // the two texts.
        EXPECT_EQ(quiz::CorrectAnswerSnapshot(quiz::RunPositions(t, {0, 2, 1}), {1, 1}).answerField, c.answerField)
                << StudyTypeName(c.type);
    }

    TextTable statements = SingleStudy(StudyType::TrueFalse, 2);
    // A second text of "0" is a false statement and "2" a true one; position 1 holds item 1, so
    // only falseChosen is set there, and position 2 sets trueChosen.
    SetItem(statements, 2, 1, ItemRow::secondText, "0");  // false
    SetItem(statements, 2, 2, ItemRow::secondText, "2");
    const quiz::RunPositions run(statements, {0, 1, 2});
    EXPECT_TRUE(quiz::CorrectAnswerSnapshot(run, {1, 1}).falseChosen);
    EXPECT_FALSE(quiz::CorrectAnswerSnapshot(run, {1, 1}).trueChosen);
    EXPECT_TRUE(quiz::CorrectAnswerSnapshot(run, {2, 1}).trueChosen);

    TextTable blanks = SingleStudy(StudyType::FillInTheBlank, 1);
    blanks.SetNumber(0, StudyHeader::sentenceCount, 1);
    // Three blank marks in one sentence; the snapshot lists the answers between the marks in
    // sentence order.
    SetItem(blanks, 2, 1, ItemRow::firstText, "A /[\\\"one\"/]\\ b /[\\\"two\"/]\\ c /[\\\"three\"/]\\.");
    EXPECT_EQ(Texts(quiz::CorrectAnswerSnapshot(quiz::RunPositions(blanks, {0, 1}), {1, 1})),
              (std::vector<std::string>{"one", "two", "three"}));
}

TEST(HintAnswers, MatchingUnderLettersAndNumbersAndALabelReadingZero)
{
    for (const int style : {0, 1}) {
        TextTable t = SingleStudy(StudyType::Matching, 3);
        t.SetNumber(0, StudyHeader::numberingStyle, style);
        t.SetNumber(0, StudyHeader::matchChoiceCount, 3);
        SetItem(t, 2, 1, ItemRow::matchLabel, style == 1 ? "3." : "C.");
        SetItem(t, 2, 2, ItemRow::matchLabel, style == 1 ? "1." : "A.");
        SetItem(t, 2, 3, ItemRow::matchLabel, style == 1 ? "x" : "");
        // Positions 1 to 3 hold items 2, 3 and 1, so the labels read A, unreadable and C; under
        // both styles this gives zero-based indexes 0, -1 and 2, with an empty or non-numeral
        // label giving -1.
        EXPECT_EQ(Indexes(quiz::CorrectAnswerSnapshot(quiz::RunPositions(t, {0, 2, 3, 1}), {1, 3})),
                  (std::vector<int>{0, -1, 2}))
                << style;
    }
}

TEST(HintAnswers, AListSectionInTheMiddleShowsEachRowsOwnItem)
{
    // Question - Answer 2, then "List - Know order" 3 shuffled on its page, then "List - Know words" 2.
    TextTable t = MixedStudy(3);
    SetSection(t, 1, QuestionType::QuestionAnswer, 2);
    SetSection(t, 2, QuestionType::ListKnowOrder, 3);
    SetSection(t, 3, QuestionType::ListKnowWords, 2);
    SetItem(t, 4, 1, ItemRow::listItemText, "red");
    SetItem(t, 4, 2, ItemRow::listItemText, "blue");
    // Positions 3 to 5 hold items 5, 3 and 4, the list section's items 3, 1 and 2, so the page of
    // position 4 lists zero-based indexes 2, 0 and 1 in display order.
    const quiz::RunPositions run(t, {0, 1, 2, 5, 3, 4, 6, 7});
    EXPECT_EQ(Indexes(quiz::CorrectAnswerSnapshot(run, run.PageOf(4))), (std::vector<int>{2, 0, 1}));
    // Row 4 is the third section's row, so its two items give the texts of the words page at
    // position 7.
    EXPECT_EQ(Texts(quiz::CorrectAnswerSnapshot(run, run.PageOf(7))), (std::vector<std::string>{"red", "blue"}));
}

TEST(HintAnswers, AnEssayACardAndASectionWithoutATypeShowNothing)
{
    TextTable t = MixedStudy(2);
    SetSection(t, 1, QuestionType::Essay, 2);
    SetSection(t, 2, QuestionType::None, 1);
    const quiz::RunPositions run(t, {0, 1, 2});
    for (const int p : {1, 2}) {
        const quiz::AnswerSnapshot s = quiz::CorrectAnswerSnapshot(run, {p, 1});
        // Both the Essay section and the untyped section must leave all four parts of the snapshot
        // empty.
        EXPECT_TRUE(s.items.empty() && s.choices.empty() && s.answerField.empty() && s.essay.empty()) << p;
    }
}

}  // namespace
