/*
 * Tests how a run maps question numbers and positions onto a study's rows. A run's question count
 * is the sum of each section's span. In that sum a Fill in the blank section counts its sentences,
 * while essays and sections without a type count one each. FindQuestionSection and LocateQuestion
 * turn a question number into a row, an offset of earlier questions and an item within the
 * section. PageOf groups the positions of one-page sections and studies, and PositionLabel turns a
 * place and a numbering style into a label.
 */
#include "quiz/positions.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;
using quiz::QuestionKind;

// None (1 question), Fill in the blank (2 sentences, 5 blanks), Essay (3
// required words), Question - Answer (1). The header's count leaves the
// section without a type out, as a count from the header alone would.
TextTable NoneFirstStudy()
{
    TextTable table = MixedStudy(4);
    SetSection(table, 1, QuestionType::None, 1);
    SetSection(table, 2, QuestionType::FillInTheBlank, 5, 2);
    SetSection(table, 3, QuestionType::Essay, 3);
    SetSection(table, 4, QuestionType::QuestionAnswer, 1);
    table.SetNumber(StudyHeader::row, StudyHeader::questionCount, 4);
    return table;
}

TEST(RunQuestionCount, CountsSentencesEssaysAsOneAndSectionsWithoutAType)
{
    // A Fill in the blank study is counted by its sentence count, 3, not by its questionCount of
    // 7; the other single types count their questionCount.
    TextTable fillIn = SingleStudy(StudyType::FillInTheBlank, 7);
    fillIn.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 3);
    EXPECT_EQ(quiz::RunQuestionCount(fillIn), 3);

    EXPECT_EQ(quiz::RunQuestionCount(SingleStudy(StudyType::Equals, 6)), 6);
    EXPECT_EQ(quiz::RunQuestionCount(SingleStudy(StudyType::Cards, 2)), 2);
    // The sum of the spans, never the header's count: the last question of a
    // study with a section without a type is asked too.
    EXPECT_EQ(quiz::RunQuestionCount(NoneFirstStudy()), 5);
    EXPECT_EQ(quiz::QuestionSpan(NoneFirstStudy(), 4), 1) << "an essay is one question";
}

TEST(FindQuestionSection, FindsEachSectionAtItsEdgesAndNothingOutside)
{
    const TextTable table = NoneFirstStudy();
    struct Case {
        std::int64_t q;
        int row;
        std::int64_t offset;
        int item;
    };
    // Each case is question, row, offset, item: offset counts the questions of earlier sections
    // and item is the 1-based place inside the section, so question 3 is the second sentence of
    // row 3, after the one question of row 2, giving offset 1 and item 2.
    const Case cases[] = {{1, 2, 0, 1}, {2, 3, 1, 1}, {3, 3, 1, 2}, {4, 4, 3, 1}, {5, 5, 4, 1}};
    for (const Case& c : cases) {
        const auto place = quiz::FindQuestionSection(table, c.q);
        ASSERT_TRUE(place) << c.q;
        EXPECT_EQ(place->row, c.row) << c.q;
        EXPECT_EQ(place->offset, c.offset) << c.q;
        EXPECT_EQ(place->item, c.item) << c.q;
    }
    // Zero, a negative number and one past the total of 5 all give no place.
    for (std::int64_t q : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{6}})
        EXPECT_FALSE(quiz::FindQuestionSection(table, q)) << q;
}

TEST(FindQuestionSection, PassesOverSectionsWithoutQuestions)
{
    TextTable table = MixedStudy(3);
    SetSection(table, 1, QuestionType::Equals, 2);
    SetSection(table, 2, QuestionType::Equals, 0);
    SetSection(table, 3, QuestionType::TrueFalse, 2);
    // Question 3 is past the two of row 2, the empty section of row 3 takes none, so it lands on
    // item 1 of row 4.
    const auto place = quiz::FindQuestionSection(table, 3);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->row, 4);
    EXPECT_EQ(place->item, 1);
}

TEST(FindQuestionSection, ASectionCountBeyondTheTableReadsOnlyItsRows)
{
    TextTable table = MixedStudy(1);
    SetSection(table, 1, QuestionType::Equals, 2);
    // The header claims two billion sections over a table of three rows; the count stays 2 and
    // question 3 is not found, so only the rows present are read.
    table.SetNumber(StudyHeader::row, StudyHeader::sectionCount, 2000000000);
    EXPECT_EQ(quiz::RunQuestionCount(table), 2);
    EXPECT_FALSE(quiz::FindQuestionSection(table, 3));
}

TEST(LocateQuestion, SingleTypesUseTheirRowOrItemAndSectionsTheirFields)
{
    const TextTable mc = SingleStudy(StudyType::MultipleChoice, 3);
    const auto q3 = quiz::LocateQuestion(mc, StudyType::MultipleChoice, 3);
    ASSERT_TRUE(q3);
    // Multiple Choice keeps one row per question after the header and options rows, so question 3
    // is row 4 and a fourth question has no place.
    EXPECT_EQ(q3->row, 4);
    EXPECT_EQ(quiz::GivenAnswerColumn(*q3), QuestionRow::givenAnswer);
    EXPECT_FALSE(quiz::LocateQuestion(mc, StudyType::MultipleChoice, 4));

    const auto item = quiz::LocateQuestion(SingleStudy(StudyType::Equals, 3), StudyType::Equals, 2);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->row, ItemRow::row);
    // The other single types keep every question in the one item row, each answer in its item's
    // field.
    EXPECT_EQ(quiz::GivenAnswerColumn(*item), FieldIndex(2, ItemRow::givenAnswer));

    const TextTable mixed = NoneFirstStudy();
    const auto essay = quiz::LocateQuestion(mixed, StudyType::AllTypes, 4);
    ASSERT_TRUE(essay);
    EXPECT_EQ(essay->kind, QuestionKind::Essay);
    EXPECT_EQ(quiz::GivenAnswerColumn(*essay), Section::givenAnswer) << "an essay is the section's own answer";
    const auto sentence = quiz::LocateQuestion(mixed, StudyType::AllTypes, 3);
    ASSERT_TRUE(sentence);
    // The second sentence of the fill-in section is item 2, so its answer sits in that item's
    // field rather than the section's own answer column.
    EXPECT_EQ(quiz::GivenAnswerColumn(*sentence), FieldIndex(2, ItemRow::givenAnswer));
}

TEST(PageOf, OnePageSectionsAndStudiesAreOnePage)
{
    // Multiple Choice (1), Matching (4), Equals (2): positions 2 to 5 are one page.
    TextTable table = MixedStudy(3);
    SetSection(table, 1, QuestionType::MultipleChoice, 1);
    SetSection(table, 2, QuestionType::Matching, 4);
    SetSection(table, 3, QuestionType::Equals, 2);
    // The identity order: position p asks question p.
    const quiz::RunPositions run(table, {0, 1, 2, 3, 4, 5, 6, 7});
    struct Case {
        int p, first, size;
    };
    // Positions 0 and 8 lie outside the 7 positions and give a page of size 0 that starts at the
    // position itself.
    const Case cases[] = {{1, 1, 1}, {2, 2, 4}, {4, 2, 4}, {5, 2, 4}, {6, 6, 1}, {7, 7, 1}, {0, 0, 0}, {8, 8, 0}};
    for (const Case& c : cases) {
        const quiz::Page page = run.PageOf(c.p);
        EXPECT_EQ(page.first, c.first) << c.p;
        EXPECT_EQ(page.size, c.size) << c.p;
    }

    const TextTable words = SingleStudy(StudyType::ListWords, 3);
    // The order is shuffled, yet any position of a List - Know words study gives the whole study,
    // positions 1 to 3, as one page.
    const quiz::Page whole = quiz::RunPositions(words, {0, 2, 3, 1}).PageOf(2);
    EXPECT_EQ(whole.first, 1);
    EXPECT_EQ(whole.size, 3);
}

TEST(PositionLabel, NumbersLettersAndNoLabelForAnAbsurdPlace)
{
    // Style 1 numbers the place; styles 0 and 7 give letters, which repeat once past Z, so 27
    // gives AA and 28 gives BB.
    EXPECT_EQ(quiz::PositionLabel(27, 1), "27.");
    EXPECT_EQ(quiz::PositionLabel(27, 0), "AA.");
    EXPECT_EQ(quiz::PositionLabel(28, 7), "BB.");
    // Place 0 and a place of 2 to the 40th both give an empty label.
    EXPECT_EQ(quiz::PositionLabel(0, 0), "");
    EXPECT_EQ(quiz::PositionLabel(std::int64_t{1} << 40, 0), "");
}

}  // namespace
