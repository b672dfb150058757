/*
 * Tests for how a single question's answer and a list page's items are judged. Each test builds a
 * small study table with the fixture helpers and describes what the controls show in an
 * AnswerSnapshot. It then checks the judgement's right flag and its given and correct texts. A
 * single question goes through LocateQuestion, then AnswerInControls to get the answer as it would
 * be stored, then JudgeCurrentAnswer. For a list page, each row of the snapshot becomes a stored
 * answer, and these are handed to JudgeItemList with the section's row and its question numbers.
 */
#include "quiz/answer_judging.h"
#include "quiz/answer_storing.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"
#include "ui/language.h"
#include "ui/language_texts.h"

namespace {

using namespace quiz_test;
using quiz::AnswerSnapshot;

// The word for true used by every case that is not about the language.
const std::string True = "True";

// A Multiple Choice question of three choices, the given ones correct.
TextTable ChoiceStudy(std::initializer_list<int> correct)
{
    // The question sits in row 2; its three choice texts are set first, then the correct ones are
    // marked with choice state "2".
    TextTable table = SingleStudy(StudyType::MultipleChoice, 1);
    table.SetNumber(2, QuestionRow::choiceCount, 3);
    const char* texts[] = {"Oslo", "Paris", "Rome"};
    for (int j = 1; j <= 3; ++j)
        SetItem(table, 2, j, QuestionRow::choiceText, texts[j - 1]);
    for (int j : correct)
        SetItem(table, 2, j, QuestionRow::choiceState, "2");
    return table;
}

// The flags are paired with the texts in order, so the first flag belongs to "Oslo".
AnswerSnapshot Checked(std::initializer_list<bool> rows)
{
    AnswerSnapshot snapshot;
    const char* texts[] = {"Oslo", "Paris", "Rome"};
    int i = 0;
    for (bool checked : rows)
        snapshot.choices.push_back({checked, texts[i++]});
    return snapshot;
}

// When a stage fails, the test records a non-fatal failure and returns a default judgement, so the
// checks after it still run.
quiz::AnswerJudgement Judge(const TextTable& table, StudyType type, const AnswerSnapshot& snapshot,
                            const std::string& trueWord = True, int q = 1)
{
    const auto place = quiz::LocateQuestion(table, type, q);
    EXPECT_TRUE(place);
    if (!place) return {};
    // The controls' answer as it would be stored.
    const std::optional<quiz::StoredAnswer> given = quiz::AnswerInControls(table, *place, snapshot, 1);
    EXPECT_TRUE(given);
    if (!given) return {};
    const auto judged = quiz::JudgeCurrentAnswer(table, *place, *given, trueWord);
    EXPECT_TRUE(judged);
    return judged.value_or(quiz::AnswerJudgement{});
}

void Expect(const quiz::AnswerJudgement& got, bool right, const std::string& given, const std::string& correct,
            const std::string& what)
{
    EXPECT_EQ(got.right, right) << what;
    EXPECT_EQ(got.given, given) << what;
    EXPECT_EQ(got.correct, correct) << what;
}

TEST(JudgeCurrentAnswer, MultipleChoiceRowsAgainstTheCorrectChoices)
{
    // An empty choice shows as "-" on the given side but as an empty text on the correct side.
    // Checking nothing when nothing is correct counts as right, and checking all three when two
    // are correct counts as wrong, so only the exact set passes.
    Expect(Judge(ChoiceStudy({}), StudyType::MultipleChoice, Checked({false, false, false})), true, "-", "",
           "nothing checked, nothing correct");
    Expect(Judge(ChoiceStudy({}), StudyType::MultipleChoice, Checked({false, true, false})), false, "Paris", "",
           "one checked, none correct");
    Expect(Judge(ChoiceStudy({1, 3}), StudyType::MultipleChoice, Checked({true, true, true})), false,
           "Oslo, Paris, Rome", "Oslo, Rome", "the right ones and one more");
    Expect(Judge(ChoiceStudy({1, 3}), StudyType::MultipleChoice, Checked({true, false, true})), true, "Oslo, Rome",
           "Oslo, Rome", "exactly the right ones");
}

TEST(JudgeCurrentAnswer, TypedTextsAreComparedExactly)
{
    struct Case {
        StudyType type;
        const char* first;
        const char* second;
        const char* typed;
        bool right;
        const char* given;
        const char* correct;
    };
    // Typed texts must match character for character, so a changed case or a trailing space makes
    // the answer wrong. KnowTerm compares with the second text and KnowDefinition with the first,
    // so typing "term" is wrong there and "a definition" is shown as correct.
    const Case cases[] = {
            {StudyType::QuestionAnswer, "Capital?", "Paris", "paris", false, "paris", "Paris"},
            {StudyType::QuestionAnswer, "Capital?", "Paris", "Paris ", false, "Paris ", "Paris"},
            {StudyType::QuestionAnswer, "Capital?", "Paris", "Paris", true, "Paris", "Paris"},
            {StudyType::Equals, "2+2", "", "", true, "-", ""},
            {StudyType::KnowTerm, "a definition", "term", "term", true, "term", "term"},
            {StudyType::KnowDefinition, "a definition", "term", "term", false, "term", "a definition"},
    };
    for (const Case& c : cases) {
        TextTable table = SingleStudy(c.type, 1);
        SetItem(table, 2, 1, ItemRow::firstText, c.first);
        SetItem(table, 2, 1, ItemRow::secondText, c.second);
        AnswerSnapshot snapshot;
        snapshot.answerField = c.typed;
        Expect(Judge(table, c.type, snapshot), c.right, c.given, c.correct, c.typed);
    }
}

TEST(JudgeCurrentAnswer, TrueFalseInEitherLanguage)
{
    struct Case {
        const char* truth;
        bool trueChosen, falseChosen;
        int language;
        bool right;
        const char* given;
        const char* correct;
    };
    // In these cases a truth of "2" has "True" as its correct text and "0" has "False"; choosing
    // neither gives "-" and is wrong. The true text follows the word passed in, so in language 1 a
    // true choice reads "Sandt" on both sides, while the false text stays "False".
    const Case cases[] = {
            {"2", false, false, 0, false, "-", "True"},    {"0", false, false, 0, false, "-", "False"},
            {"0", false, true, 1, true, "False", "False"}, {"2", true, false, 1, true, "Sandt", "Sandt"},
            {"2", false, true, 0, false, "False", "True"},
    };
    for (const Case& c : cases) {
        TextTable table = SingleStudy(StudyType::TrueFalse, 1);
        SetItem(table, 2, 1, ItemRow::firstText, "Water is wet.");
        SetItem(table, 2, 1, ItemRow::secondText, c.truth);
        AnswerSnapshot snapshot;
        snapshot.trueChosen = c.trueChosen;
        snapshot.falseChosen = c.falseChosen;
        Expect(Judge(table, StudyType::TrueFalse, snapshot, ui::TextIn(c.language, ui::TextTrue)), c.right, c.given,
               c.correct, c.given);
    }
}

TEST(JudgeCurrentAnswer, FillInTheBlankOnTheJoinedAnswers)
{
    struct Case {
        std::string sentence;
        std::vector<std::string> typed;
        bool right;
        const char* given;
        const char* correct;
    };
    // Blanks are joined with ", " and an empty blank shows as "-". A blank whose answer is "-",
    // left empty, reads "-" against "-" and is right. A sentence with no blanks has an empty
    // correct text, so it is wrong whether or not something was typed.
    const Case cases[] = {
            {Sentence("cat", "dog"), {"cat", ""}, false, "cat, -", "cat, dog"},
            {Sentence("cat", "dog"), {"cat", "dog"}, true, "cat, dog", "cat, dog"},
            {Sentence("-"), {""}, true, "-", "-"},
            {"No blanks here.", {"anything"}, false, "anything", ""},
            {"No blanks here.", {}, false, "-", ""},
    };
    for (const Case& c : cases) {
        TextTable table = SingleStudy(StudyType::FillInTheBlank, 1);
        SetItem(table, 2, 1, ItemRow::firstText, c.sentence);
        table.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 1);
        AnswerSnapshot snapshot;
        for (const std::string& t : c.typed)
            snapshot.items.push_back({t, -1});
        Expect(Judge(table, StudyType::FillInTheBlank, snapshot), c.right, c.given, c.correct, c.sentence);
    }
}

TEST(JudgeCurrentAnswer, TermDefinitionSectionsCompareTheirOwnSide)
{
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::KnowDefinition, 1);
    SetSection(table, 2, QuestionType::KnowTerm, 1);
    // Both sections get the same texts, at rows 2 and 3. Only the section's type decides which
    // side the typed "the definition" is compared with, so question 1 is right and question 2 is
    // wrong.
    for (int row : {2, 3}) {
        SetItem(table, row, 1, ItemRow::firstText, "the definition");
        SetItem(table, row, 1, ItemRow::secondText, "the term");
    }
    AnswerSnapshot snapshot;
    snapshot.answerField = "the definition";
    EXPECT_TRUE(Judge(table, StudyType::AllTypes, snapshot, True, 1).right);
    EXPECT_FALSE(Judge(table, StudyType::AllTypes, snapshot, True, 2).right);
}

TEST(JudgeCurrentAnswer, EssaysAndSectionsWithoutATypeAreNotJudged)
{
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::Essay, 2);
    SetSection(table, 2, QuestionType::None, 1);
    // For each located question, even the empty answer of its kind gets no judgement at all.
    for (int q : {1, 2}) {
        const auto place = quiz::LocateQuestion(table, StudyType::AllTypes, q);
        ASSERT_TRUE(place);
        EXPECT_FALSE(quiz::JudgeCurrentAnswer(table, *place, quiz::EmptyAnswer(place->kind), True)) << q;
    }
}

// ---------------------------------------------------------------------------

// The answer of each row of a page of `kind` as its controls hold it.
std::vector<quiz::StoredAnswer> RowAnswers(quiz::QuestionKind kind, const AnswerSnapshot& snapshot)
{
    // Rows are numbered from 1, using the overload of AnswerInControls that takes the kind rather
    // than the table.
    std::vector<quiz::StoredAnswer> rows;
    for (int i = 1; i <= static_cast<int>(snapshot.items.size()); ++i)
        rows.push_back(*quiz::AnswerInControls(kind, snapshot, i, 0));
    return rows;
}

void ExpectItem(const quiz::ItemJudgement& got, bool right, const std::string& given, const std::string& correct)
{
    EXPECT_EQ(got.right, right) << given;
    EXPECT_EQ(got.givenLine, given);
    EXPECT_EQ(got.correctLine, correct);
}

TEST(JudgeItemList, MatchingOfFourWithThreeRight)
{
    // Section 1 Equals (2), section 2 Matching of 4 items under numbers.
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::Equals, 2);
    SetSection(table, 2, QuestionType::Matching, 4);
    table.SetNumber(3, Section::numberingStyle, 1);
    table.SetNumber(3, Section::matchChoiceCount, 4);
    const char* choices[] = {"one", "two", "three", "four"};
    for (int c = 1; c <= 4; ++c)
        SetItem(table, 3, c, ItemRow::matchChoiceText, choices[c - 1]);
    const char* labels[] = {"2.", "1.", "4.", "9."};  // item 4 names no choice
    for (int k = 1; k <= 4; ++k)
        SetItem(table, 3, k, ItemRow::matchLabel, labels[k - 1]);

    AnswerSnapshot snapshot;
    // The given line shows the row's place, then the choice text that the given label names. Row 3
    // gives "3." where its label is "4.", so it reads "three" against "four" and is wrong. Row 4
    // gives "9.", which none of the four choices has, so both lines end in an empty text and the
    // row counts as right.
    snapshot.items = {{"2.", 1}, {"1.", 0}, {"3.", 2}, {"9.", 8}};
    // The third argument, 2, matches the question count of section 1, and the question numbers 3
    // to 6 follow it; the word list below passes 0 for the first section.
    const auto items =
            quiz::JudgeItemList(table, 3, 2, {3, 4, 5, 6}, RowAnswers(quiz::QuestionKind::Matching, snapshot));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 4U);
    ExpectItem((*items)[0], true, "1. - two", "1. two");
    ExpectItem((*items)[1], true, "2. - one", "2. one");
    ExpectItem((*items)[2], false, "3. - three", "3. four");
    ExpectItem((*items)[3], true, "4. - ", "4. ");  // a label naming no choice gives an empty text
}

TEST(JudgeItemList, WordsUnderLettersAndAnOrderShownOutOfSequence)
{
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::ListKnowWords, 2);
    SetSection(table, 2, QuestionType::ListKnowOrder, 3);
    SetItem(table, 2, 1, ItemRow::listItemText, "word");
    SetItem(table, 2, 2, ItemRow::listItemText, "other");
    AnswerSnapshot words;
    // An empty word gives "B. - " and is wrong against "B. other"; the letters come from each
    // item's place in the list.
    words.items = {{"word", -1}, {"", -1}};
    const std::vector<quiz::StoredAnswer> wordRows = RowAnswers(quiz::QuestionKind::ListWords, words);
    const auto wordItems = quiz::JudgeItemList(table, 2, 0, {1, 2}, wordRows);
    ASSERT_TRUE(wordItems);
    ExpectItem((*wordItems)[0], true, "A. - word", "A. word");
    ExpectItem((*wordItems)[1], false, "B. - ", "B. other");

    // The list's rows show items 2, 3, 1 (question numbers 4, 5, 3).
    AnswerSnapshot order;
    // Results follow the rows' order and are numbered 1 to 3, and each row's correct letter is its
    // item's own place. Row 1 shows item 2, so "B." is right; row 2 shows item 3, so "A." is wrong
    // against "C."; row 3 shows item 1, so "A." is right.
    order.items = {{"B.", 1}, {"A.", 0}, {"A.", 0}};
    const auto orderItems =
            quiz::JudgeItemList(table, 3, 2, {4, 5, 3}, RowAnswers(quiz::QuestionKind::ListOrder, order));
    ASSERT_TRUE(orderItems);
    ExpectItem((*orderItems)[0], true, "1. - B.", "1. - B.");
    ExpectItem((*orderItems)[1], false, "2. - A.", "2. - C.");
    ExpectItem((*orderItems)[2], true, "3. - A.", "3. - A.");

    // An empty list of question numbers gives a present but empty list, while a section of a
    // non-list type such as Equals gives no list at all.
    EXPECT_FALSE(quiz::JudgeItemList(table, 2, 0, {}, wordRows)->size());
    TextTable equals = MixedStudy(1);
    SetSection(equals, 1, QuestionType::Equals, 1);
    EXPECT_FALSE(quiz::JudgeItemList(equals, 2, 0, {1}, wordRows));
}

}  // namespace
