/*
 * Checks the text form in which each question kind stores its answer. ReadStoredAnswer parses a
 * cell's text into a StoredAnswer for a given kind, WriteStoredAnswer turns that answer back into
 * text, and Given tells whether anything was answered. The helpers start from EmptyAnswer of a
 * kind and set only the field that kind uses, so each case compares whole answers. The tests cover
 * round trips, each kind's text of nothing given, damaged texts, the bits of the choice mask and
 * the truth flag of a True/False statement.
 */
#include "quiz/stored_answer.h"

#include <gtest/gtest.h>

#include "quiz/statement_truth.h"
#include "quiz_fixtures.h"

namespace {

using quiz::ChosenOption;
using quiz::QuestionKind;
using quiz::StoredAnswer;

// Multiple Choice keeps its choices in chosen, a 64-bit mask. The other fields keep EmptyAnswer's
// values, so two such answers differ only by their masks.
StoredAnswer Mask(std::uint64_t chosen)
{
    StoredAnswer a = quiz::EmptyAnswer(QuestionKind::MultipleChoice);
    a.chosen = chosen;
    return a;
}

StoredAnswer Option(ChosenOption option)
{
    StoredAnswer a = quiz::EmptyAnswer(QuestionKind::TrueFalse);
    a.option = option;
    return a;
}

// Matching and List order both keep a zero-based entry, which is -1 when nothing is chosen.
StoredAnswer Entry(QuestionKind kind, int entry)
{
    StoredAnswer a = quiz::EmptyAnswer(kind);
    a.entry = entry;
    return a;
}

// A sentence's answer keeps one string per blank.
StoredAnswer Blanks(std::vector<std::string> blanks)
{
    StoredAnswer a = quiz::EmptyAnswer(QuestionKind::FillInTheBlank);
    a.blanks = std::move(blanks);
    return a;
}

StoredAnswer Text(QuestionKind kind, std::string text)
{
    StoredAnswer a = quiz::EmptyAnswer(kind);
    a.text = std::move(text);
    return a;
}

// What every store writes reads as the answer it was written from, and that
// answer is written as the same text again.
TEST(StoredAnswer, EveryKindsTextReadsAsItsAnswerAndIsWrittenBack)
{
    struct Case {
        const char* name;
        QuestionKind kind;
        std::string text;
        StoredAnswer answer;
        bool given;
    };
    // Blanks are written one per line, each followed by a line feed, so three blanks with 'cat' in
    // the middle are '\ncat\n\n'. Bit 63 of the mask, choice 64, is written as
    // 9223372036854775808. Typed texts keep their blanks and line feeds as they are.
    const Case cases[] = {
            {"choices 1 and 3", QuestionKind::MultipleChoice, "5", Mask(5), true},
            {"no choice", QuestionKind::MultipleChoice, "0", Mask(0), false},
            {"choice 32", QuestionKind::MultipleChoice, "2147483648", Mask(std::uint64_t{1} << 31), true},
            {"choice 64", QuestionKind::MultipleChoice, "9223372036854775808", Mask(std::uint64_t{1} << 63), true},
            {"True", QuestionKind::TrueFalse, "1", Option(ChosenOption::True), true},
            {"False", QuestionKind::TrueFalse, "0", Option(ChosenOption::False), true},
            {"neither", QuestionKind::TrueFalse, "2", Option(ChosenOption::Neither), false},
            {"the first matching choice", QuestionKind::Matching, "0", Entry(QuestionKind::Matching, 0), true},
            {"no matching choice", QuestionKind::Matching, "-1", Entry(QuestionKind::Matching, -1), false},
            {"the third place", QuestionKind::ListOrder, "2", Entry(QuestionKind::ListOrder, 2), true},
            {"no place", QuestionKind::ListOrder, "-1", Entry(QuestionKind::ListOrder, -1), false},
            {"the second of three blanks", QuestionKind::FillInTheBlank, "\ncat\n\n", Blanks({"", "cat", ""}), true},
            {"two empty blanks", QuestionKind::FillInTheBlank, "\n\n", Blanks({"", ""}), false},
            {"a blank with blanks inside", QuestionKind::FillInTheBlank, " a b \n", Blanks({" a b "}), true},
            {"typed as typed", QuestionKind::QuestionAnswer, " Paris ", Text(QuestionKind::QuestionAnswer, " Paris "),
             true},
            {"nothing typed", QuestionKind::Equals, "", Text(QuestionKind::Equals, ""), false},
            {"a number typed", QuestionKind::KnowTerm, "-1", Text(QuestionKind::KnowTerm, "-1"), true},
            {"a definition", QuestionKind::KnowDefinition, "d", Text(QuestionKind::KnowDefinition, "d"), true},
            {"a word", QuestionKind::ListWords, "blue", Text(QuestionKind::ListWords, "blue"), true},
            {"an essay", QuestionKind::Essay, "Leaves\nfall\n", Text(QuestionKind::Essay, "Leaves\nfall\n"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StoredAnswer read = quiz::ReadStoredAnswer(c.kind, c.text);
        EXPECT_EQ(read, c.answer);
        EXPECT_EQ(read.Given(), c.given);
        EXPECT_EQ(quiz::WriteStoredAnswer(c.answer), c.text);
    }
}

// What a kind writes when nothing is given reads as nothing given.
TEST(StoredAnswer, NothingGivenOfEveryKindReadsAsNothingGiven)
{
    // Each kind's text of nothing given reads back as not given, with the encoding that the kind's
    // table row names.
    for (int code = 0; code < quiz::QuestionKindCount; ++code) {
        const auto kind = static_cast<QuestionKind>(code);
        SCOPED_TRACE(code);
        const StoredAnswer read = quiz::ReadStoredAnswer(kind, quiz::NothingGiven(kind));
        EXPECT_FALSE(read.Given());
        EXPECT_EQ(read.encoding, quiz::Kind(kind).encoding);
        EXPECT_FALSE(quiz::EmptyAnswer(kind).Given());
    }
}

// Texts no store writes, as a damaged or edited file may hold them: each
// reads as nothing given, never as an answer, and is written back as the
// kind's text of nothing given.
TEST(StoredAnswer, DamagedTextsReadAsNothingGiven)
{
    struct Case {
        QuestionKind kind;
        std::string text;
        std::string written;
    };
    // The mask accepts plain digits only: a sign, a leading blank, a suffix or
    // 18446744073709551616 (one past the 64-bit range) each read as no choice. 2147483648 is past
    // an int, so for Matching it is no entry. An empty sentence answer is written back empty, and
    // three empty blanks are written back as the same three line feeds.
    const Case cases[] = {
            {QuestionKind::MultipleChoice, "", "0"},
            {QuestionKind::MultipleChoice, "abc", "0"},
            {QuestionKind::MultipleChoice, "5x", "0"},
            {QuestionKind::MultipleChoice, " 5", "0"},
            {QuestionKind::MultipleChoice, "-3", "0"},
            {QuestionKind::MultipleChoice, "$5", "0"},
            {QuestionKind::MultipleChoice, "18446744073709551616", "0"},
            {QuestionKind::TrueFalse, "", "2"},
            {QuestionKind::TrueFalse, "7", "2"},
            {QuestionKind::TrueFalse, "-1", "2"},
            {QuestionKind::TrueFalse, "1.0", "2"},
            {QuestionKind::TrueFalse, "yes", "2"},
            {QuestionKind::Matching, "", "-1"},
            {QuestionKind::Matching, "x", "-1"},
            {QuestionKind::Matching, "-5", "-1"},
            {QuestionKind::Matching, "2147483648", "-1"},
            {QuestionKind::Matching, "3 ", "-1"},
            {QuestionKind::ListOrder, "", "-1"},
            {QuestionKind::ListOrder, "one", "-1"},
            {QuestionKind::ListOrder, "99999999999999999999", "-1"},
            {QuestionKind::FillInTheBlank, "", ""},
            {QuestionKind::FillInTheBlank, "\n\n\n", "\n\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " '" + c.text + "'");
        const StoredAnswer read = quiz::ReadStoredAnswer(c.kind, c.text);
        EXPECT_FALSE(read.Given());
        EXPECT_EQ(quiz::WriteStoredAnswer(read), c.written);
    }
}

// A sentence's answer cut short keeps what it has: its last blank needs no
// line feed after it.
TEST(StoredAnswer, ASentencesAnswerWithoutItsLastLineFeedKeepsItsLastBlank)
{
    // A missing last line feed still ends the last blank, so 'cat\ndog' reads as two blanks.
    EXPECT_EQ(quiz::ReadStoredAnswer(QuestionKind::FillInTheBlank, "cat\ndog"), Blanks({"cat", "dog"}));
    EXPECT_EQ(quiz::ReadStoredAnswer(QuestionKind::FillInTheBlank, "cat"), Blanks({"cat"}));
}

// Kinds that keep no answer read their text as it stands, so a text there
// counts as given and the empty text as nothing, and nothing is written.
TEST(StoredAnswer, KindsThatStoreNothingWriteNothing)
{
    // Cards and None keep no answer, so WriteStoredAnswer returns no text at all rather than an
    // empty one.
    for (const QuestionKind kind : {QuestionKind::Cards, QuestionKind::None}) {
        EXPECT_FALSE(quiz::ReadStoredAnswer(kind, "").Given());
        EXPECT_TRUE(quiz::ReadStoredAnswer(kind, "x").Given());
        EXPECT_EQ(quiz::WriteStoredAnswer(quiz::ReadStoredAnswer(kind, "x")), std::nullopt);
    }
}

// Choice j is bit j-1: 5 sets bits 0 and 2, which are choices 1 and 3. Choices 0 and 65 lie
// outside the mask and are never chosen.
TEST(StoredAnswer, AChoiceIsChosenByItsOwnBitOfTheMask)
{
    EXPECT_TRUE(quiz::IsChosen(5, 1));
    EXPECT_FALSE(quiz::IsChosen(5, 2));
    EXPECT_TRUE(quiz::IsChosen(5, 3));
    EXPECT_TRUE(quiz::IsChosen(std::uint64_t{1} << 63, 64));
    EXPECT_FALSE(quiz::IsChosen(~std::uint64_t{0}, 0));
    EXPECT_FALSE(quiz::IsChosen(~std::uint64_t{0}, 65));
}

// A statement is true when its truth cell has the checked flag (2); the word
// for a false one is the same in every language.
TEST(StatementTruth, TheCheckedFlagMakesAStatementTrue)
{
    struct Case {
        const char* cell;
        bool isTrue;
    };
    // The truth flag is tested as a bit, so 3 holds it as 2 does while 1 does not, and a text that
    // is no number is false. TruthWord returns the given language's word only for true.
    for (const Case& c :
         {Case{"2", true}, Case{"3", true}, Case{"0", false}, Case{"1", false}, Case{"", false}, Case{"x", false}}) {
        EXPECT_EQ(quiz::StatementIsTrue(c.cell), c.isTrue) << c.cell;
        EXPECT_EQ(quiz::TruthWord(c.isTrue, "Sandt"), c.isTrue ? "Sandt" : "False") << c.cell;
    }
    TextTable table = quiz_test::SingleStudy(StudyType::TrueFalse, 2);
    quiz_test::SetItem(table, ItemRow::row, 2, ItemRow::secondText, "2");
    // The table form reads the item's secondText, and an item beyond the row reads as false.
    EXPECT_FALSE(quiz::StatementIsTrue(table, ItemRow::row, 1));
    EXPECT_TRUE(quiz::StatementIsTrue(table, ItemRow::row, 2));
    EXPECT_FALSE(quiz::StatementIsTrue(table, ItemRow::row, 100000)) << "an item past the row";
}

}  // namespace
