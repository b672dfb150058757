/*
 * Tests how the controls of a question become stored answer text and how that text turns back into
 * controls. Small helpers build an AnswerSnapshot for each kind of control. EncodeAnswer takes a
 * question kind, a snapshot, a 1-based row and a blank count, and gives the stored text, or no
 * value for kinds that store nothing. Decode reads text back through ReadStoredAnswer and then
 * ControlsShowing, sized by an AnswerRoom. The last tests place encoded answers in a study:
 * StoredAnswers maps a page of a RunPositions to table cells, one for each row of the page.
 */
#include "quiz/answer_storing.h"
#include "quiz/unanswered.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;
using quiz::AnswerSnapshot;
using quiz::QuestionKind;

// Choice numbers in `checked` count from 1 and must lie within `count`: Choices({1, 3}, 3) gives
// three choices with the first and third checked.
AnswerSnapshot Choices(std::initializer_list<int> checked, int count)
{
    AnswerSnapshot s;
    s.choices.resize(static_cast<size_t>(count));
    for (const int c : checked)
        s.choices[static_cast<size_t>(c - 1)].checked = true;
    return s;
}

// Each ItemControlState pairs a control's text with a selected index; the cases use -1 where
// nothing is selected.
AnswerSnapshot Items(std::initializer_list<quiz::ItemControlState> items)
{
    AnswerSnapshot s;
    s.items = items;
    return s;
}

AnswerSnapshot Typed(std::string text)
{
    AnswerSnapshot s;
    s.answerField = std::move(text);
    return s;
}

// Exactly one of the two options is chosen here; a snapshot with neither chosen is written as
// AnswerSnapshot{} in the cases.
AnswerSnapshot Option(bool isTrue)
{
    AnswerSnapshot s;
    s.trueChosen = isTrue;
    s.falseChosen = !isTrue;
    return s;
}

AnswerSnapshot Essay(std::string text)
{
    AnswerSnapshot s;
    s.essay = std::move(text);
    return s;
}

// The controls showing a stored answer as the reader reads it.
AnswerSnapshot Decode(QuestionKind kind, std::string_view stored, quiz::AnswerRoom room = {})
{
    // The default room suits answers that need no count of choices, entries or blanks to be shown.
    return quiz::ControlsShowing(quiz::ReadStoredAnswer(kind, stored), room);
}

TEST(AnswerEncoding, ControlValuesBecomeTheKindsStoredText)
{
    // A typed answer keeps its surrounding spaces; nothing is trimmed before storing.
    const AnswerSnapshot typed = Typed(" Paris ");
    const AnswerSnapshot trueChosen = Option(true);
    const AnswerSnapshot falseChosen = Option(false);
    const AnswerSnapshot essay = Essay("Leaves\nfall");
    struct Case {
        const char* name;
        QuestionKind kind;
        AnswerSnapshot snapshot;
        // The 1-based row of the page whose item is stored; it only changes the result for kinds
        // whose answer sits in `items`.
        int row;
        // Nonzero only in the FillInTheBlank case, where it sets how many lines the stored answer
        // has.
        int blanks;
        // No value where the kind stores nothing, as for Cards and None.
        std::optional<std::string> stored;
    };
    // The multiple-choice rows fit one bit per checked choice: choices 1 and 3 give 1 + 4 = 5, and
    // choice 32 alone gives 2^31 = 2147483648. The same Matching items store -1 at row 1 and 0 at
    // row 2, and a row past the items stores -1. A sentence of three blanks ends each blank with a
    // line feed, so "", "cat", "" give "\ncat\n\n".
    const Case cases[] = {
            {"choices 1 and 3 of 3", QuestionKind::MultipleChoice, Choices({1, 3}, 3), 1, 0, "5"},
            {"no choice", QuestionKind::MultipleChoice, Choices({}, 3), 1, 0, "0"},
            {"choice 32 alone", QuestionKind::MultipleChoice, Choices({32}, 32), 1, 0, "2147483648"},
            {"typed, kept as typed", QuestionKind::KnowTerm, typed, 1, 0, " Paris "},
            {"True", QuestionKind::TrueFalse, trueChosen, 1, 0, "1"},
            {"False", QuestionKind::TrueFalse, falseChosen, 1, 0, "0"},
            {"neither", QuestionKind::TrueFalse, AnswerSnapshot{}, 1, 0, "2"},
            {"combo without selection", QuestionKind::Matching, Items({{"", -1}, {"A.", 0}}), 1, 0, "-1"},
            {"the first entry", QuestionKind::Matching, Items({{"", -1}, {"A.", 0}}), 2, 0, "0"},
            {"a place", QuestionKind::ListOrder, Items({{"3.", 2}}), 1, 0, "2"},
            {"a row past the controls", QuestionKind::ListOrder, Items({}), 4, 0, "-1"},
            {"only the second blank", QuestionKind::FillInTheBlank, Items({{"", -1}, {"cat", -1}, {"", -1}}), 1, 3,
             "\ncat\n\n"},
            {"a word of row 2", QuestionKind::ListWords, Items({{"red", -1}, {"blue", -1}}), 2, 0, "blue"},
            {"an essay", QuestionKind::Essay, essay, 1, 0, "Leaves\nfall"},
            {"a card", QuestionKind::Cards, typed, 1, 0, std::nullopt},
            {"no type", QuestionKind::None, typed, 1, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quiz::EncodeAnswer(c.kind, c.snapshot, c.row, c.blanks), c.stored) << c.name;
}

// Controls left empty store what counts as unanswered: the value of nothing
// given, except that a sentence keeps a line feed for each of its blanks.
TEST(AnswerEncoding, NothingGivenStoresWhatCountsAsUnanswered)
{
    // Every kind gets the same snapshot of two empty items and two unchecked choices, with row 1
    // and two blanks, so whichever part a kind reads is empty.
    for (const QuestionKind kind :
         {QuestionKind::MultipleChoice, QuestionKind::TrueFalse, QuestionKind::Matching, QuestionKind::FillInTheBlank,
          QuestionKind::ListWords, QuestionKind::Essay, QuestionKind::Equals}) {
        AnswerSnapshot empty = Items({{"", -1}, {"", -1}});
        empty.choices.resize(2);
        const std::optional<std::string> stored = quiz::EncodeAnswer(kind, empty, 1, 2);
        ASSERT_TRUE(stored) << static_cast<int>(kind);
        // Two blanks with nothing typed give two bare line feeds, which must still count as
        // unanswered.
        EXPECT_EQ(*stored, kind == QuestionKind::FillInTheBlank ? "\n\n" : quiz::NothingGiven(kind))
                << static_cast<int>(kind);
        EXPECT_TRUE(quiz::IsUnansweredAnswer(kind, *stored)) << static_cast<int>(kind);
    }
}

// Every encoding read back gives the states of the controls that stored it,
// whatever those controls held.
TEST(AnswerDecoding, DecodingWhatWasEncodedGivesTheControlsBack)
{
    struct Case {
        const char* name;
        QuestionKind kind;
        AnswerSnapshot controls;
        quiz::AnswerRoom room;
    };
    const Case cases[] = {
            {"choices 1 and 3 of 3", QuestionKind::MultipleChoice, Choices({1, 3}, 3), {.choices = 3}},
            {"no choice", QuestionKind::MultipleChoice, Choices({}, 4), {.choices = 4}},
            {"choice 32 alone", QuestionKind::MultipleChoice, Choices({32}, 32), {.choices = 32}},
            {"every choice of 64", QuestionKind::MultipleChoice, Choices({1, 2, 63, 64}, 64), {.choices = 64}},
            {"a list without choices", QuestionKind::MultipleChoice, Choices({}, 0), {}},
            {"typed", QuestionKind::Equals, Typed(" Paris\t"), {}},
            {"typed, empty", QuestionKind::QuestionAnswer, AnswerSnapshot{}, {}},
            {"True", QuestionKind::TrueFalse, Option(true), {}},
            {"False", QuestionKind::TrueFalse, Option(false), {}},
            {"neither", QuestionKind::TrueFalse, AnswerSnapshot{}, {}},
            {"no entry", QuestionKind::Matching, Items({{"", -1}}), {.entries = 4}},
            {"the first entry", QuestionKind::Matching, Items({{"", 0}}), {.entries = 4}},
            {"the last place", QuestionKind::ListOrder, Items({{"", 2}}), {.entries = 3}},
            {"three blanks, the second filled",
             QuestionKind::FillInTheBlank,
             Items({{"", -1}, {"cat", -1}, {"", -1}}),
             {.blanks = 3}},
            {"one blank with blanks inside", QuestionKind::FillInTheBlank, Items({{" a b ", -1}}), {.blanks = 1}},
            {"a word", QuestionKind::ListWords, Items({{"blue", -1}}), {}},
            {"an essay", QuestionKind::Essay, Essay("Leaves\nfall\n\n"), {}},
    };
    for (const Case& c : cases) {
        // The blank count comes from the room, so encoding writes as many lines as decoding
        // expects.
        const int blanks = c.room.blanks;
        const std::optional<std::string> stored = quiz::EncodeAnswer(c.kind, c.controls, 1, blanks);
        ASSERT_TRUE(stored) << c.name;
        // On failure the stored text is printed between quotes, which shows stray line feeds or
        // spaces.
        EXPECT_EQ(Decode(c.kind, *stored, c.room), c.controls) << c.name << ": '" << *stored << "'";
    }
}

// The answer of one row of a page comes back as the one item of its own.
TEST(AnswerDecoding, ARowsAnswerIsReadBackAlone)
{
    // Row 2 of this page is {"green", 2}. ListOrder stores only its index, 2, so reading it back
    // gives one item with no text and index 2. Row 3 stores the word "blue", which comes back as
    // the item's text.
    const AnswerSnapshot page = Items({{"red", 0}, {"green", 2}, {"blue", 1}});
    EXPECT_EQ(Decode(QuestionKind::ListOrder, *quiz::EncodeAnswer(QuestionKind::ListOrder, page, 2, 0), {.entries = 3}),
              Items({{"", 2}}));
    EXPECT_EQ(Decode(QuestionKind::ListWords, *quiz::EncodeAnswer(QuestionKind::ListWords, page, 3, 0)),
              Items({{"blue", -1}}));
}

// What no control could have stored shows nothing chosen or an empty field:
// an answer never given, a choice past the list, an entry the lists lack, a
// sentence whose answer has fewer lines than it has blanks.
TEST(AnswerDecoding, WhatTheControlsCannotShowShowsNothing)
{
    // Neither an empty text nor "7" is one of the true/false values the encoder writes ("1", "0",
    // "2"), so both show the default snapshot.
    EXPECT_EQ(Decode(QuestionKind::TrueFalse, ""), AnswerSnapshot{});
    EXPECT_EQ(Decode(QuestionKind::TrueFalse, "7"), AnswerSnapshot{});
    // With three entries only indexes 0 to 2 can be shown; an empty text, "3" and "-5" each show
    // one unselected item.
    EXPECT_EQ(Decode(QuestionKind::Matching, "", {.entries = 3}), Items({{"", -1}}));
    EXPECT_EQ(Decode(QuestionKind::Matching, "3", {.entries = 3}), Items({{"", -1}}));
    EXPECT_EQ(Decode(QuestionKind::ListOrder, "-5", {.entries = 3}), Items({{"", -1}}));
    // 12 is 4 + 8, the bits of choices 3 and 4. With three choices only choice 3 is shown, and the
    // bit past the list is dropped.
    EXPECT_EQ(Decode(QuestionKind::MultipleChoice, "12", {.choices = 3}), Choices({3}, 3));
    EXPECT_EQ(Decode(QuestionKind::MultipleChoice, "", {.choices = 2}), Choices({}, 2));
    // A single line fills the first of two blanks and leaves the second empty.
    EXPECT_EQ(Decode(QuestionKind::FillInTheBlank, "cat", {.blanks = 2}), Items({{"cat", -1}, {"", -1}}));
    EXPECT_EQ(Decode(QuestionKind::FillInTheBlank, "", {.blanks = 2}), Items({{"", -1}, {"", -1}}));
    // Cards store no answer, so any text shows the default snapshot.
    EXPECT_EQ(Decode(QuestionKind::Cards, "1"), AnswerSnapshot{});
}

TEST(StoredAnswers, APageOfASectionStoresEachRowIntoItsOwnItem)
{
    // Question - Answer 4, Matching 4 (positions 5 to 8), Fill in the blank of 2 sentences.
    TextTable table = MixedStudy(3);
    SetSection(table, 1, QuestionType::QuestionAnswer, 4);
    SetSection(table, 2, QuestionType::Matching, 4);
    // Three questions in two sentences: Sentence("a") has one blank and Sentence("b", "c") has
    // two.
    SetSection(table, 3, QuestionType::FillInTheBlank, 3, 2);
    SetItem(table, 4, 1, ItemRow::firstText, Sentence("a"));
    SetItem(table, 4, 2, ItemRow::firstText, Sentence("b", "c"));
    const quiz::RunPositions run(table, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

    const AnswerSnapshot combos = Items({{"B.", 1}, {"", -1}, {"A.", 0}, {"D.", 3}});
    // PageOf(6) yields the page holding position 6, here the four matching rows. Each combo's
    // selected index goes into its own item's givenAnswer field on table row 3, the matching
    // section's row.
    const std::vector<quiz::StoredCell> page = quiz::StoredAnswers(run, run.PageOf(6), combos);
    EXPECT_EQ(page, (std::vector<quiz::StoredCell>{{3, FieldIndex(1, ItemRow::givenAnswer), "1"},
                                                   {3, FieldIndex(2, ItemRow::givenAnswer), "-1"},
                                                   {3, FieldIndex(3, ItemRow::givenAnswer), "0"},
                                                   {3, FieldIndex(4, ItemRow::givenAnswer), "3"}}));

    // The second sentence: item 2 of the section after the page, its two blanks.
    const std::vector<quiz::StoredCell> sentence =
            quiz::StoredAnswers(run, run.PageOf(10), Items({{"b", -1}, {"", -1}, {"left over", -1}}));
    // Only as many items as the sentence has blanks are stored, each followed by a line feed: "b"
    // and "" give "b\n\n", and "left over" is dropped.
    EXPECT_EQ(sentence, (std::vector<quiz::StoredCell>{{4, FieldIndex(2, ItemRow::givenAnswer), "b\n\n"}}));

    SetSection(table, 1, QuestionType::None, 4);  // a section without a type stores nothing
    // With no type on the first section, the page {1, 1} yields no cell at all.
    EXPECT_TRUE(quiz::StoredAnswers(quiz::RunPositions(table, {0, 1, 2}), {1, 1}, combos).empty());
}

TEST(StoredAnswers, SingleTypesStoreIntoTheQuestionRowOrTheItemOfRowTwo)
{
    const TextTable choices = SingleStudy(StudyType::MultipleChoice, 3);
    // The run order {0, 3, 1, 2} puts question 3 first, so page {1, 1} stores into row 4, that
    // question's own row. Choice 2 alone is bit 1, stored as "2".
    EXPECT_EQ(quiz::StoredAnswers(quiz::RunPositions(choices, {0, 3, 1, 2}), {1, 1}, Choices({2}, 2)),
              (std::vector<quiz::StoredCell>{{4, QuestionRow::givenAnswer, "2"}}));
    const TextTable words = SingleStudy(StudyType::ListWords, 3);
    // Page {1, 3} covers run positions 1 to 3, which are items 2, 3 and 1 in that order, so the
    // three typed words land in those items of row 2.
    EXPECT_EQ(quiz::StoredAnswers(quiz::RunPositions(words, {0, 2, 3, 1}), {1, 3},
                                  Items({{"x", -1}, {"y", -1}, {"z", -1}})),
              (std::vector<quiz::StoredCell>{{2, FieldIndex(2, ItemRow::givenAnswer), "x"},
                                             {2, FieldIndex(3, ItemRow::givenAnswer), "y"},
                                             {2, FieldIndex(1, ItemRow::givenAnswer), "z"}}));
}

}  // namespace
