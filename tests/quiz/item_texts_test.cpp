// The first and second text of an entry of every kind, read from hand-laid
// studies and sections as the study file reader fills them.
#include "quiz/item_texts.h"

#include "text/blank_markup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quiz::FirstSecondText;
using quiz::QuestionKind;
using K = QuestionKind;

void Set(TextTable& t, int row, int k, int field, const std::string& text)
{
    t.SetText(row, FieldIndex(k, field), text);
}

// Item 2 of row 2 holding every field that some kind reads, so that a kind
// reading the wrong field shows.
TextTable SingleStudy(int numberingStyle)
{
    TextTable t(4, ColumnsForItems(3));
    t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, numberingStyle);
    t.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, 3);
    const int r = ItemRow::row;
    Set(t, r, 2, ItemRow::firstText,
        "one " + std::string(BlankOpenMark) + "two" + std::string(BlankCloseMark) + " three");
    Set(t, r, 2, ItemRow::secondText, "2");
    Set(t, r, 2, ItemRow::listItemText, "entry");
    Set(t, r, 2, ItemRow::essayWord, "word");
    Set(t, r, 2, ItemRow::matchLabel, numberingStyle == 1 ? "3." : "C.");
    Set(t, r, 3, ItemRow::matchChoiceText, "third choice");
    // Question 2 of a "Multiple Choice" study lies in row 3.
    t.SetText(3, QuestionRow::questionText, "Which?");
    t.SetNumber(3, QuestionRow::choiceCount, 3);
    for (int c = 1; c <= 3; ++c)
        Set(t, 3, c, QuestionRow::choiceText, std::string(1, static_cast<char>('A' + c - 1)));
    Set(t, 3, 1, QuestionRow::choiceState, "0");
    Set(t, 3, 2, QuestionRow::choiceState, "2");
    Set(t, 3, 3, QuestionRow::choiceState, "3");
    return t;
}

TEST(ItemTexts, EachKindOfASingleStudyGivesItsTwoTexts)
{
    const TextTable letters = SingleStudy(0);
    const std::string sentence{letters.Text(ItemRow::row, FieldIndex(2, ItemRow::firstText))};
    struct Case {
        QuestionKind kind;
        FirstSecondText expected;
    };
    const Case cases[] = {
            {K::Equals, {sentence, "2"}},
            {K::QuestionAnswer, {sentence, "2"}},
            {K::Cards, {sentence, "2"}},
            {K::KnowTerm, {sentence, "2"}},
            {K::KnowDefinition, {"2", sentence}},
            {K::TrueFalse, {sentence, "Sand"}},
            {K::MultipleChoice, {"Which?", "B, C"}},
            {K::Matching, {sentence, "third choice"}},
            {K::FillInTheBlank, {"one _____ three", "two"}},
            {K::ListOrder, {"entry", "B."}},
            {K::ListWords, {"B.", "entry"}},
            {K::AllTypes, {}},
            {K::Test, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(quiz::ItemFirstSecondText({letters}, c.kind, 2, "Sand"), c.expected) << static_cast<int>(c.kind);
}

TEST(ItemTexts, FalseStatementsAndUnknownLabelsReadAsTheRulesSay)
{
    TextTable t = SingleStudy(1);
    // Under numbers the label "3." names choice 3.
    EXPECT_EQ(quiz::ItemFirstSecondText({t}, K::Matching, 2, "True").second, "third choice");
    EXPECT_EQ(quiz::ItemFirstSecondText({t}, K::ListOrder, 2, "True").second, "2.");
    // A label naming no choice, and a statement without the true flag.
    Set(t, ItemRow::row, 2, ItemRow::matchLabel, "9.");
    Set(t, ItemRow::row, 2, ItemRow::secondText, "1");
    EXPECT_EQ(quiz::ItemFirstSecondText({t}, K::Matching, 2, "True").second, "");
    EXPECT_EQ(quiz::ItemFirstSecondText({t}, K::TrueFalse, 2, "True").second, "False");
}

TEST(ItemTexts, SectionsReadTheirOwnRow)
{
    const int row = 4;
    TextTable t(6, SectionColumns);
    // A Multiple Choice section is one question in its own fields.
    t.SetText(row, Section::questionText, "Section question");
    t.SetNumber(row, Section::choiceCount, 2);
    Set(t, row, 1, QuestionRow::choiceText, "Yes");
    Set(t, row, 1, QuestionRow::choiceState, "2");
    Set(t, row, 2, QuestionRow::choiceText, "No");
    EXPECT_EQ(quiz::ItemFirstSecondText({t, row}, K::MultipleChoice, 1, "True"),
              (FirstSecondText{"Section question", "Yes"}));

    // A list section numbers by its own style, not the study's.
    t.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 0);
    t.SetNumber(row, Section::numberingStyle, 1);
    Set(t, row, 2, ItemRow::listItemText, "second");
    Set(t, row, 2, ItemRow::essayWord, "needed");
    EXPECT_EQ(quiz::ItemFirstSecondText({t, row}, K::ListOrder, 2, "True"), (FirstSecondText{"second", "2."}));
    EXPECT_EQ(quiz::ItemFirstSecondText({t, row}, K::Essay, 2, "True"), (FirstSecondText{"needed", ""}));
    EXPECT_EQ(quiz::ItemFirstSecondText({t, row}, K::None, 2, "True"), FirstSecondText{});
}

}  // namespace
