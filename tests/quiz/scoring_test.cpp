/*
 * Checks how answers stored in a study table are scored. ScoreQuestion scores one question and
 * returns earned and possible parts. ScoreStudy walks a question order and adds up the score of
 * each position. Each test builds a small table with the quiz_test fixtures, writes the correct
 * and given answers into cells, and compares the resulting Score pair. ResultBoxes choose, per
 * position, whether case is ignored and whether a question's parts count one by one (inside) or as
 * a single all-or-nothing part. A Test study also yields points, weighted by each section's point
 * value, and ResultMark and PercentText turn a Score into the mark and percentage shown.
 */
#include "quiz/scoring.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;
using quiz::ResultBoxes;
using quiz::Score;

// The first field is the ignore-case box (the A=a box) and the second the inside box, which the
// cases below read as boxes.inside.
const ResultBoxes Plain{false, false};
const ResultBoxes IgnoreCase{true, false};
const ResultBoxes Inside{false, true};
const ResultBoxes Both{true, true};

// Scores position 1 of the order {0, q}. Index 0 of an order is never a position, so position 1
// asks question q. The unit multiplies both sides of the result, as the unit 5 case shows.
Score ScoreFirst(const TextTable& table, StudyType type, ResultBoxes boxes, std::int64_t unit = 1, int q = 1)
{
    return quiz::ScoreQuestion(table, type, 1, {0, q}, boxes, unit);
}

// A Multiple Choice question of `choices` choices, `correct` its correct ones.
TextTable Choices(int choices, std::initializer_list<int> correct, const std::string& given)
{
    // A choice is correct when its choice state holds the checked flag 2. The given answer is a
    // bit mask in which choice j is bit j-1.
    TextTable table = SingleStudy(StudyType::MultipleChoice, 1);
    table.SetNumber(2, QuestionRow::choiceCount, choices);
    for (int j : correct)
        SetItem(table, 2, j, QuestionRow::choiceState, "2");
    table.SetText(2, QuestionRow::givenAnswer, given);
    return table;
}

TEST(ScoreQuestion, MultipleChoicePartsAreTheChoices)
{
    struct Case {
        int choices;
        std::initializer_list<int> correct;
        const char* given;
        ResultBoxes boxes;
        std::int64_t unit;
        Score expected;
    };
    // Correct {1, 2} of 4 with given 7 (choices 1, 2 and 3) is wrong as one part. Inside, choices
    // 1, 2 and the unchecked 4 are judged right, so it scores 3 of 4, and unit 5 makes that 15 of
    // 20. Given 3 is exactly right. A question without choices scores 0 of 0 inside but one right
    // part plain.
    const Case cases[] = {
            {4, {1, 2}, "7", Plain, 1, {0, 1}},
            {4, {1, 2}, "7", Inside, 1, {3, 4}},
            {4, {1, 2}, "7", Inside, 5, {15, 20}},
            {4, {1, 2}, "3", Plain, 1, {1, 1}},
            {32, {32}, "2147483648", Plain, 1, {1, 1}},
            {32, {32}, "2147483648", Inside, 1, {32, 32}},
            {3, {}, "0", Plain, 1, {1, 1}},
            {3, {}, "0", Inside, 1, {3, 3}},
            {0, {}, "0", Inside, 1, {0, 0}},
            {0, {}, "0", Plain, 1, {1, 1}},
            {4, {1, 2}, "3", IgnoreCase, 1, {1, 1}},  // A=a is no box of Multiple Choice
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreFirst(Choices(c.choices, c.correct, c.given), StudyType::MultipleChoice, c.boxes, c.unit),
                  c.expected)
                << c.given << " of " << c.choices << (c.boxes.inside ? " inside" : "");
    }
}

TEST(ScoreQuestion, TypedAnswersAreComparedExactlyOrUpperCased)
{
    struct Case {
        StudyType type;
        const char* given;
        ResultBoxes boxes;
        bool right;
    };
    // Question - Answer, Equals and Know term compare with secondText, Know definition with
    // firstText, and List words with listItemText. Ignore case upper-cases both sides but trims
    // nothing, so ' Paris' stays wrong. The inside box does not ignore case.
    const Case cases[] = {
            {StudyType::QuestionAnswer, "Paris", Plain, true},
            {StudyType::QuestionAnswer, "paris", Plain, false},
            {StudyType::QuestionAnswer, "paris", IgnoreCase, true},
            {StudyType::QuestionAnswer, " Paris", IgnoreCase, false},
            {StudyType::Equals, "PARIS", IgnoreCase, true},
            {StudyType::KnowTerm, "Paris", Plain, true},
            {StudyType::KnowDefinition, "Paris", Plain, false},
            {StudyType::KnowDefinition, "the capital", Plain, true},
            {StudyType::ListWords, "paris", IgnoreCase, true},
            {StudyType::ListWords, "Paris", Inside, false},
    };
    for (const Case& c : cases) {
        TextTable table = SingleStudy(c.type, 1);
        SetItem(table, 2, 1, ItemRow::firstText, "the capital");
        SetItem(table, 2, 1, ItemRow::secondText, "Paris");
        SetItem(table, 2, 1, ItemRow::listItemText, c.type == StudyType::ListWords ? "paris" : "");
        SetItem(table, 2, 1, ItemRow::givenAnswer, c.given);
        const Score expected{c.right ? 1 : 0, 1};
        EXPECT_EQ(ScoreFirst(table, c.type, c.boxes), expected) << StudyTypeName(c.type) << " '" << c.given << "'";
    }
}

TEST(ScoreQuestion, FillInTheBlankPartsAreTheBlanks)
{
    struct Case {
        std::string sentence;
        const char* given;
        ResultBoxes boxes;
        Score expected;
    };
    // Blanks are read one per line of the given answer. Plain needs every blank right, while
    // inside counts each blank, so 'cat' then an empty line is 1 of 2. With both boxes 'CAT'
    // matches 'cat'; with inside alone it does not. A sentence without blanks is right plain when
    // nothing is given, but 0 of 1 inside when a line is given.
    const Case cases[] = {
            {Sentence("cat", "dog"), "cat\n\n", Plain, {0, 1}},
            {Sentence("cat", "dog"), "cat\n\n", Inside, {1, 2}},
            {Sentence("cat", "dog"), "CAT\ndog\n", Both, {2, 2}},
            {Sentence("cat", "dog"), "CAT\ndog\n", Inside, {1, 2}},
            {Sentence("cat", "dog"), "cat", Inside, {1, 2}},  // a missing line is the empty text
            {"No blanks.", "", Plain, {1, 1}},
            {"No blanks.", "x\n", Inside, {0, 1}},
    };
    for (const Case& c : cases) {
        TextTable table = SingleStudy(StudyType::FillInTheBlank, 1);
        table.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 1);
        SetItem(table, 2, 1, ItemRow::firstText, c.sentence);
        SetItem(table, 2, 1, ItemRow::givenAnswer, c.given);
        EXPECT_EQ(ScoreFirst(table, StudyType::FillInTheBlank, c.boxes), c.expected) << c.sentence << " / " << c.given;
    }
}

// An answer that is empty or no whole number is nothing given, and wrong, as
// it is after the study file wrote it back.
TEST(ScoreQuestion, TrueFalseMatchingAndListOrderHaveOnePart)
{
    struct Case {
        StudyType type;
        const char* correct;  // secondText, matchLabel, or nothing
        const char* given;
        int style;
        int q;
        bool right;
    };
    // True/False: a truth cell of 2 makes the statement true, so given 1 (True) is right and given
    // 2 (neither) is never right; truth 0 needs given 0. Matching: the zero-based given entry is
    // turned into a label by the numbering style. Style 0 gives letters (entry 26 is AA.), style 1
    // gives numbers (entry 26 is 27.), and style 5 matches neither here. List order: the given
    // entry must equal the question's zero-based place, so question 3 needs 2.
    const Case cases[] = {
            {StudyType::TrueFalse, "2", "1", 0, 1, true},    {StudyType::TrueFalse, "2", "", 0, 1, false},
            {StudyType::TrueFalse, "2", "2", 0, 1, false},   {StudyType::TrueFalse, "0", "1", 0, 1, false},
            {StudyType::TrueFalse, "0", "", 0, 1, false},    {StudyType::TrueFalse, "0", "2", 0, 1, false},
            {StudyType::TrueFalse, "0", "0", 0, 1, true},    {StudyType::TrueFalse, "0", "x", 0, 1, false},
            {StudyType::Matching, "AA.", "26", 0, 1, true},  {StudyType::Matching, "27.", "26", 1, 1, true},
            {StudyType::Matching, "27.", "26", 0, 1, false}, {StudyType::Matching, "A.", "", 0, 1, false},
            {StudyType::Matching, "A.", "0", 0, 1, true},    {StudyType::Matching, "A.", "0x", 0, 1, false},
            {StudyType::Matching, "A.", "-1", 0, 1, false},  {StudyType::Matching, "A.", "0", 5, 1, false},
            {StudyType::ListOrder, "", "2", 0, 3, true},     {StudyType::ListOrder, "", "", 0, 3, false},
            {StudyType::ListOrder, "", "", 0, 1, false},     {StudyType::ListOrder, "", "-1", 0, 1, false},
            {StudyType::ListOrder, "", "0", 0, 1, true},
    };
    for (const Case& c : cases) {
        TextTable table = SingleStudy(c.type, 3);
        table.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, c.style);
        SetItem(table, 2, c.q, c.type == StudyType::Matching ? ItemRow::matchLabel : ItemRow::secondText, c.correct);
        SetItem(table, 2, c.q, ItemRow::givenAnswer, c.given);
        const Score expected{c.right ? 1 : 0, 1};
        EXPECT_EQ(ScoreFirst(table, c.type, Both, 1, c.q), expected)
                << StudyTypeName(c.type) << " " << c.correct << " '" << c.given << "'";
    }
}

TEST(EssayWordFound, ABlankBeforeOrAfterTheWord)
{
    struct Case {
        const char* essay;
        const char* word;
        bool ignoreCase;
        bool found;
    };
    // A word counts only with a blank just before or after it, so 'sun' in 'a sunny day' is found,
    // while an essay of just 'sun' or 'sun.' is not. Case matters unless ignoreCase is set.
    const Case cases[] = {
            {"the sun rises", "sun", false, true},  {"sun rises", "sun", false, true},
            {"the sun.", "sun", false, true},       {"a sunny day", "sun", false, true},
            {"sun", "sun", false, false},           {"sun.", "sun", false, false},
            {"the sun rises", "Sun", false, false}, {"the sun rises", "Sun", true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quiz::EssayWordFound(c.essay, c.word, c.ignoreCase), c.found) << c.essay << " / " << c.word;
}

TEST(ScoreQuestion, AnEssayWithoutWordsIsNothingPossibleInside)
{
    // Inside, an essay's parts are its words, so an essay with no words gives 0 of 0; plain, it is
    // one right part. ResultMark treats 0 of 0 as Right.
    TextTable table = MixedStudy(1);
    SetSection(table, 1, QuestionType::Essay, 0);
    EXPECT_EQ(ScoreFirst(table, StudyType::AllTypes, Inside), (Score{0, 0}));
    EXPECT_EQ(ScoreFirst(table, StudyType::AllTypes, Plain), (Score{1, 1}));
    EXPECT_EQ(quiz::ResultMark({0, 0}), quiz::Mark::Right);
}

// Multiple Choice (1), Fill in the blank (3 sentences), Essay (4 words),
// Equals (2): 7 positions, asked in the order 3 1 2 4 5 6 7.
TextTable SevenPositions()
{
    TextTable table = MixedStudy(4);
    SetSection(table, 1, QuestionType::MultipleChoice, 1);
    table.SetNumber(2, Section::choiceCount, 2);
    SetItem(table, 2, 1, ItemRow::choiceState, "2");
    table.SetText(2, Section::givenAnswer, "1");  // right
    SetSection(table, 2, QuestionType::FillInTheBlank, 5, 3);
    SetItem(table, 3, 1, ItemRow::firstText, Sentence("a"));
    SetItem(table, 3, 1, ItemRow::givenAnswer, "a\n");  // right
    SetItem(table, 3, 2, ItemRow::firstText, Sentence("b", "c"));
    SetItem(table, 3, 2, ItemRow::givenAnswer, "B\nx\n");  // one of two, with A=a
    SetItem(table, 3, 3, ItemRow::firstText, Sentence("d"));
    SetItem(table, 3, 3, ItemRow::givenAnswer, "\n");  // wrong
    SetSection(table, 3, QuestionType::Essay, 4);
    const char* words[] = {"sun", "moon", "star", "sky"};
    for (int k = 1; k <= 4; ++k)
        SetItem(table, 4, k, ItemRow::essayWord, words[k - 1]);
    table.SetText(4, Section::givenAnswer, "the sun and the moon rise");  // two of four
    SetSection(table, 4, QuestionType::Equals, 2);
    SetItem(table, 5, 1, ItemRow::secondText, "x");
    SetItem(table, 5, 1, ItemRow::givenAnswer, "x");  // right
    SetItem(table, 5, 2, ItemRow::secondText, "y");   // not answered
    return table;
}

TEST(ScoreStudy, AMixedStudyJudgesEachPositionsQuestionWithThatPositionsBoxes)
{
    const TextTable table = SevenPositions();
    // Index 0 is a placeholder, so position 1 asks question 3, the sentence with two blanks.
    // Questions are numbered through the sections in order: 1 is the choice question, 2 to 4 the
    // sentences, 5 the essay, and 6 and 7 the Equals items.
    const quiz::QuestionOrder order{0, 3, 1, 2, 4, 5, 6, 7};
    const quiz::RunPositions run(table, order);
    struct Expected {
        quiz::QuestionKind kind;
        int item;
    };
    const Expected expected[] = {{quiz::QuestionKind::FillInTheBlank, 2}, {quiz::QuestionKind::MultipleChoice, 1},
                                 {quiz::QuestionKind::FillInTheBlank, 1}, {quiz::QuestionKind::FillInTheBlank, 3},
                                 {quiz::QuestionKind::Essay, 1},          {quiz::QuestionKind::Equals, 1},
                                 {quiz::QuestionKind::Equals, 2}};
    for (int p = 1; p <= 7; ++p) {
        const auto place = run.Locate(p);
        ASSERT_TRUE(place) << p;
        EXPECT_EQ(place->kind, expected[p - 1].kind) << p;
        EXPECT_EQ(place->item, expected[p - 1].item) << p;
    }

    // Position 1 (question 3) is the sentence of two blanks: its boxes count.
    std::vector<ResultBoxes> boxes(8);
    // Boxes are indexed by position, not by question: boxes[1] applies to question 3 and boxes[5]
    // to the essay.
    boxes[1] = Both;
    boxes[5] = Inside;
    const quiz::StudyScore score = quiz::ScoreStudy(table, StudyType::AllTypes, order, boxes);
    // 1/2 (inside) + 1/1 + 1/1 + 0/1 + 2/4 (inside) + 1/1 + 0/1
    EXPECT_EQ(score.plain, (Score{6, 11}));
    // An All types study has no section points, so points stays empty.
    EXPECT_FALSE(score.points);

    boxes[1] = Plain;
    // Plain on the two-blank sentence turns its 1 of 2 into 0 of 1, which gives 5 of 10.
    EXPECT_EQ(quiz::ScoreStudy(table, StudyType::AllTypes, order, boxes).plain, (Score{5, 10}));
    // With no boxes every position is plain, and the essay with two of four words becomes 0 of 1.
    // That leaves the choice question, the first sentence and the first Equals item right: 3 of 7.
    EXPECT_EQ(quiz::ScoreStudy(table, StudyType::AllTypes, order, {}).plain, (Score{3, 7})) << "no boxes given";
}

TEST(ScoreStudy, ATestCountsPointsOfEachSection)
{
    TextTable table = MixedStudy(3, StudyType::Test);
    SetSection(table, 1, QuestionType::MultipleChoice, 1);
    table.SetNumber(2, Section::choiceCount, 4);
    table.SetNumber(2, Section::points, 5);
    SetItem(table, 2, 1, ItemRow::choiceState, "2");
    SetItem(table, 2, 2, ItemRow::choiceState, "2");
    table.SetText(2, Section::givenAnswer, "7");  // three of four choices right
    SetSection(table, 2, QuestionType::TrueFalse, 1);
    table.SetNumber(3, Section::points, 0);
    SetItem(table, 3, 1, ItemRow::givenAnswer, "0");   // right
    SetSection(table, 3, QuestionType::TrueFalse, 1);  // points left empty
    SetItem(table, 4, 1, ItemRow::givenAnswer, "0");   // right
    const quiz::QuestionOrder order{0, 1, 2, 3};

    // With no boxes the choice question is 0 of 1 and each True/False question 1 of 1. Points
    // weight each part by its section's points, so the choice section gives 0 of 5, and sections
    // whose points are 0 or empty add nothing.
    quiz::StudyScore score = quiz::ScoreStudy(table, StudyType::Test, order, {});
    EXPECT_EQ(score.plain, (Score{2, 3}));
    EXPECT_EQ(score.points, (Score{0, 5}));
    // With inside on position 1 the choice question is 3 of 4, so plain is 5 of 6 and points are
    // 3*5 of 4*5, that is 15 of 20.
    score = quiz::ScoreStudy(table, StudyType::Test, order, {Plain, Inside});
    EXPECT_EQ(score.plain, (Score{5, 6}));
    EXPECT_EQ(score.points, (Score{15, 20}));

    // Leaving out the only section with points gives 0 of 0 points, which PercentText shows as 0%
    // with no decimal.
    const quiz::StudyScore noPoints = quiz::ScoreStudy(table, StudyType::Test, {0, 2, 3}, {});
    EXPECT_EQ(noPoints.points, (Score{0, 0}));
    EXPECT_EQ(quiz::PercentText(*noPoints.points), "0%");
}

TEST(ScoreStudy, PointsTotalsPastThirtyTwoBitsStayExact)
{
    // 250 sentences of 150 blanks, every blank right, worth 65535 points each.
    TextTable table = MixedStudy(1, StudyType::Test);
    SetSection(table, 1, QuestionType::FillInTheBlank, 250, 250);
    table.SetNumber(2, Section::points, 65535);
    std::string sentence;
    std::string given;
    for (int b = 0; b < 150; ++b) {
        sentence += Sentence("w");
        given += "w\n";
    }
    quiz::QuestionOrder order(1);
    std::vector<ResultBoxes> boxes(1);
    for (int k = 1; k <= 250; ++k) {
        SetItem(table, 2, k, ItemRow::firstText, sentence);
        SetItem(table, 2, k, ItemRow::givenAnswer, given);
        order.push_back(k);
        boxes.push_back(Inside);
    }
    const quiz::StudyScore score = quiz::ScoreStudy(table, StudyType::Test, order, boxes);
    // 250 * 150 * 65535 = 2457562500, which is above 2^31 = 2147483648, so a 32-bit total would
    // wrap.
    const std::int64_t total = std::int64_t{250} * 150 * 65535;
    ASSERT_GT(total, std::int64_t{1} << 31);
    EXPECT_EQ(score.points, (Score{total, total}));
    EXPECT_EQ(quiz::PercentText(*score.points), "100.0%");
}

TEST(ScoreQuestion, APositionNoQuestionIsAtAddsNothing)
{
    TextTable table = MixedStudy(1);
    SetSection(table, 1, QuestionType::Equals, 1);
    // Position 1 asks question 2 of a one-question study, and position 2 lies past the order's
    // only position: both add 0 of 0. A section of type None also adds 0 of 0, even with both
    // boxes.
    EXPECT_EQ(quiz::ScoreQuestion(table, StudyType::AllTypes, 1, {0, 2}, Plain, 1), (Score{0, 0}));
    EXPECT_EQ(quiz::ScoreQuestion(table, StudyType::AllTypes, 2, {0, 1}, Plain, 1), (Score{0, 0}));
    TextTable none = MixedStudy(1);
    SetSection(none, 1, QuestionType::None, 1);
    EXPECT_EQ(quiz::ScoreQuestion(none, StudyType::AllTypes, 1, {0, 1}, Both, 1), (Score{0, 0}));
}

TEST(ResultMark, RightWrongPartlyInThatOrder)
{
    // Right when every possible part is earned, Wrong when none is, and Partly in between.
    EXPECT_EQ(quiz::ResultMark({1, 1}), quiz::Mark::Right);
    EXPECT_EQ(quiz::ResultMark({0, 1}), quiz::Mark::Wrong);
    EXPECT_EQ(quiz::ResultMark({3, 4}), quiz::Mark::Partly);
}

TEST(PercentText, OneDecimalOfTheSinglePrecisionValue)
{
    struct Case {
        std::int64_t earned, possible;
        const char* text;
    };
    // The percentage is rounded from a single-precision value. 3/2000 is 0.15, which a float
    // stores just above 0.15, so it shows 0.2 rather than 0.1. 1/16 is exactly 6.25 and shows 6.2.
    // 0 of 0 is 0% with no decimal.
    const Case cases[] = {{2, 3, "66.7%"}, {3, 4, "75.0%"}, {1, 16, "6.2%"},  {3, 2000, "0.2%"},
                          {0, 5, "0.0%"},  {0, 0, "0%"},    {7, 10, "70.0%"}, {1, 8, "12.5%"}};
    for (const Case& c : cases)
        EXPECT_EQ(quiz::PercentText(c.earned, c.possible), c.text) << c.earned << "/" << c.possible;
}

}  // namespace
