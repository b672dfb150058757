/*
 * Tests the question and answer texts that results show for one question. ResultPictureTexts gives
 * the picture's texts with a wrapped flag, ResultDocumentTexts gives the document's, and
 * ResultDocumentRow and ResultDocumentTotals build HTML table rows. Each case lays out a small
 * study, locates a question with LocateQuestion and compares what both outputs show for stored
 * answers of various kinds, including masks, indexes and places that point past what the study
 * holds.
 */
#include "quiz/result_texts.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"

namespace {

using namespace quiz_test;

// The text passed to every call for a true answer; the True/False case shows it as the answer.
const std::string True = "True";

quiz::QuestionPlace Place(const TextTable& table, StudyType type, int q = 1)
{
    const auto place = quiz::LocateQuestion(table, type, q);
    // A missing place fails the test but a default place is returned so the calls after it still
    // run.
    EXPECT_TRUE(place);
    return place.value_or(quiz::QuestionPlace{});
}

// What the picture and the document show as the answer; wrapped is the picture's flag.
struct Shown {
    std::string picture;
    bool wrapped;
    std::string document;
};

Shown AnswerShown(const TextTable& table, StudyType type, int q = 1)
{
    const quiz::QuestionPlace place = Place(table, type, q);
    const quiz::PictureTexts picture = quiz::ResultPictureTexts(table, place, True);
    return {picture.answer.text, picture.answer.wrapped, quiz::ResultDocumentTexts(table, place, True).answer};
}

void ExpectShown(const Shown& got, const std::string& picture, bool wrapped, const std::string& document,
                 const std::string& what)
{
    EXPECT_EQ(got.picture, picture) << what;
    EXPECT_EQ(got.wrapped, wrapped) << what;
    EXPECT_EQ(got.document, document) << what;
}

TEST(ResultTexts, MultipleChoiceMaskBeyondTheChoices)
{
    TextTable single = SingleStudy(StudyType::MultipleChoice, 1);
    // Row 2 is the one question row of the single study and the first section row of the mixed
    // one; both get three choices c1 to c3.
    single.SetNumber(2, QuestionRow::choiceCount, 3);
    for (int j = 1; j <= 3; ++j)
        SetItem(single, 2, j, QuestionRow::choiceText, "c" + std::to_string(j));
    TextTable mixed = MixedStudy(1);
    SetSection(mixed, 1, QuestionType::MultipleChoice, 1);
    mixed.SetNumber(2, Section::choiceCount, 3);
    for (int j = 1; j <= 3; ++j)
        SetItem(mixed, 2, j, QuestionRow::choiceText, "c" + std::to_string(j));

    // 5 sets the bits of choices 1 and 3, 8 sets only the bit of a fourth choice the question
    // lacks, and 0 chooses nothing.
    for (const char* mask : {"5", "8", "0"}) {
        single.SetText(2, QuestionRow::givenAnswer, mask);
        mixed.SetText(2, Section::givenAnswer, mask);
        const std::string m = mask;
        const Shown s = AnswerShown(single, StudyType::MultipleChoice);
        const Shown x = AnswerShown(mixed, StudyType::AllTypes);
        if (m == "5") {
            ExpectShown(s, "c1, c3", true, "c1, c3", "single 5");
            ExpectShown(x, "c1, c3", true, "c1, c3", "section 5");
        } else if (m == "8") {
            // For a mask beyond the choices the picture shows an empty wrapped text in both
            // layouts, while the document shows a dash for a single study and an empty text for a
            // section.
            ExpectShown(s, "", true, "-", "single 8: the document shows no choice chosen");
            ExpectShown(x, "", true, "", "section 8");
        } else {
            ExpectShown(s, "-", false, "-", "single 0");
            ExpectShown(x, "-", false, "-", "section 0");
        }
    }
}

TEST(ResultTexts, MatchingWithoutAChosenText)
{
    TextTable single = SingleStudy(StudyType::Matching, 2);
    // Two choices with only the first given a text; answers are 0-based indexes into them.
    single.SetNumber(StudyHeader::row, StudyHeader::matchChoiceCount, 2);
    SetItem(single, 2, 1, ItemRow::matchChoiceText, "first");
    SetItem(single, 2, 1, ItemRow::givenAnswer, "1");  // the second choice, which has no text
    SetItem(single, 2, 2, ItemRow::givenAnswer, "0");
    ExpectShown(AnswerShown(single, StudyType::Matching, 1), "-", false, "-", "single, empty text");
    ExpectShown(AnswerShown(single, StudyType::Matching, 2), "first", true, "first", "single, first choice");

    TextTable mixed = MixedStudy(1);
    SetSection(mixed, 1, QuestionType::Matching, 2);
    mixed.SetNumber(2, Section::matchChoiceCount, 2);
    SetItem(mixed, 2, 1, ItemRow::givenAnswer, "1");
    SetItem(mixed, 2, 2, ItemRow::givenAnswer, "-1");
    // In a section an empty chosen text shows as an empty wrapped text, unlike the single study's
    // dash, and -1 means no choice.
    ExpectShown(AnswerShown(mixed, StudyType::AllTypes, 1), "", true, "", "section, empty text");
    ExpectShown(AnswerShown(mixed, StudyType::AllTypes, 2), "-", false, "-", "section, no choice");
}

TEST(ResultTexts, EssayLineBreaksAndListLabels)
{
    TextTable mixed = MixedStudy(3);
    SetSection(mixed, 1, QuestionType::Essay, 1);
    mixed.SetText(2, Section::taskText, "Write");
    mixed.SetText(2, Section::givenAnswer, "line one\nline two");
    // The list words section holds questions 2 to 28, so question 28 is its item 27 and question
    // 29 is item 1 of the order section.
    SetSection(mixed, 2, QuestionType::ListKnowWords, 27);
    SetItem(mixed, 3, 27, ItemRow::givenAnswer, "word");
    SetSection(mixed, 3, QuestionType::ListKnowOrder, 30);
    mixed.SetNumber(4, Section::numberingStyle, 1);
    SetItem(mixed, 4, 1, ItemRow::listItemText, "item");
    // A chosen place of 27 is shown as place 28, so order answers are stored from 0.
    SetItem(mixed, 4, 1, ItemRow::givenAnswer, "27");

    const quiz::QuestionPlace essay = Place(mixed, StudyType::AllTypes, 1);
    EXPECT_EQ(quiz::ResultPictureTexts(mixed, essay, True).question.text, "Write");
    // The picture joins the essay's lines with a space; the document keeps the line break.
    ExpectShown(AnswerShown(mixed, StudyType::AllTypes, 1), "line one line two", true, "line one\nline two", "essay");

    const quiz::PictureTexts words = quiz::ResultPictureTexts(mixed, Place(mixed, StudyType::AllTypes, 28), True);
    EXPECT_EQ(words.question.text, "AA.");
    EXPECT_FALSE(words.question.wrapped) << "a list's label is one line";
    // With numberingStyle 1 the order section shows the place as a number, and a section's order
    // label is wrapped.
    ExpectShown(AnswerShown(mixed, StudyType::AllTypes, 29), "28.", true, "28.", "section order label is wrapped");

    TextTable single = SingleStudy(StudyType::ListOrder, 2);
    SetItem(single, 2, 1, ItemRow::givenAnswer, "27");
    SetItem(single, 2, 2, ItemRow::givenAnswer, "-1");
    // The single study's label uses letters, BB for place 28, and stays on one line.
    ExpectShown(AnswerShown(single, StudyType::ListOrder, 1), "BB.", false, "BB.", "single order label is one line");
    ExpectShown(AnswerShown(single, StudyType::ListOrder, 2), "-", false, "-", "no place chosen");
}

TEST(ResultTexts, TrueFalseAndBlanks)
{
    TextTable tf = SingleStudy(StudyType::TrueFalse, 4);
    SetItem(tf, 2, 1, ItemRow::givenAnswer, "1");
    SetItem(tf, 2, 2, ItemRow::givenAnswer, "0");
    SetItem(tf, 2, 3, ItemRow::givenAnswer, "2");
    ExpectShown(AnswerShown(tf, StudyType::TrueFalse, 1), "True", true, "True", "true");
    ExpectShown(AnswerShown(tf, StudyType::TrueFalse, 2), "False", true, "False", "false");
    ExpectShown(AnswerShown(tf, StudyType::TrueFalse, 3), "-", false, "-", "neither");
    // The file writes an empty answer back as neither chosen.
    ExpectShown(AnswerShown(tf, StudyType::TrueFalse, 4), "-", false, "-", "empty is neither");

    TextTable fill = SingleStudy(StudyType::FillInTheBlank, 2);
    fill.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 2);
    SetItem(fill, 2, 1, ItemRow::firstText, Sentence("cat", "cat"));
    // Blank answers are stored one per line; the empty middle line stays as an empty entry and the
    // trailing newline adds none, giving a, , b.
    SetItem(fill, 2, 1, ItemRow::givenAnswer, "a\n\nb\n");
    const quiz::PictureTexts first = quiz::ResultPictureTexts(fill, Place(fill, StudyType::FillInTheBlank), True);
    // The question shows each blank as five underscores.
    EXPECT_EQ(first.question.text, "The _____ sat on the _____.");
    ExpectShown(AnswerShown(fill, StudyType::FillInTheBlank, 1), "a, , b", true, "a, , b", "blanks");
    ExpectShown(AnswerShown(fill, StudyType::FillInTheBlank, 2), "-", false, "-", "nothing stored");
}

TEST(ResultDocumentRow, CellsOfATestRowAndTheTotals)
{
    TextTable table = MixedStudy(1, StudyType::Test);
    SetSection(table, 1, QuestionType::FillInTheBlank, 2, 1);
    SetItem(table, 2, 1, ItemRow::firstText, Sentence("<b>cat</b>", "dog"));
    SetItem(table, 2, 1, ItemRow::givenAnswer, "<b>cat</b>\nx\n");
    const auto place = quiz::LocateQuestion(table, StudyType::Test, 1);
    // Position 3 with boxes false then true gives an empty first box cell and an X in the second;
    // the question's score 1/2 and the Score 3/6 fill the last two cells, the space in the study
    // name is percent-encoded in the picture path and the answer text is escaped.
    const std::string row =
            quiz::ResultDocumentRow(table, place, 3, {false, true}, {1, 2}, quiz::Score{3, 6}, "My study", True);
    EXPECT_EQ(row,
              "<tr style=\"border-bottom-style:solid; border-bottom-color:#000000; border-bottom:1px;\"><td>3.</td>"
              "<td align=\"center\"></td><td align=\"center\">X</td>"
              "<td align=\"center\"><img src=\"My%20study/H.bmp\"border=\"0\" /></td>"
              "<td align=\"center\">The _____ sat on the _____.</td><td align=\"center\">&lt;b&gt;cat&lt;/b&gt;, x</td>"
              "<td align=\"center\">1/2</td><td align=\"center\">3/6</td>"
              "</tr><tr bgcolor=\"#000000\" height=\"1px\"><td colspan=\"7\"></td></tr>");
    // No place gives an empty row.
    EXPECT_EQ(quiz::ResultDocumentRow(table, std::nullopt, 1, {}, {}, std::nullopt, "s", True), "");

    // Totals show a percentage with one decimal, 2 of 3 as 66.7%, and 0/0 as a plain 0%.
    EXPECT_EQ(quiz::ResultDocumentTotals("Total:", {2, 3}, quiz::Score{0, 0}),
              "<tr><td align=\"right\" colspan=\"6\" valign=\"top\"><b>Total: </b></td>"
              "<td align=\"center\">2/3<br />66.7%</td><td align=\"center\">0/0<br />0%</td></tr>");
}

TEST(ResultDocumentRow, BoxCellsFollowTheKind)
{
    TextTable table = MixedStudy(3);
    SetSection(table, 1, QuestionType::MultipleChoice, 1);
    SetSection(table, 2, QuestionType::TrueFalse, 1);
    SetSection(table, 3, QuestionType::Equals, 1);
    const auto cells = [&](int q) {
        const std::string row = quiz::ResultDocumentRow(table, quiz::LocateQuestion(table, StudyType::AllTypes, q), q,
                                                        {true, true}, {1, 1}, std::nullopt, "s", True);
        // Skips the label cell, 5 being the length of the closing td tag, and stops at the picture
        // cell, leaving just the two box cells.
        const auto start = row.find("</td>") + 5;
        return row.substr(start, row.find("<td align=\"center\"><img") - start);
    };
    // With both boxes set, which ones show an X depends on the kind: Multiple Choice only the
    // second, True/False none, Equals only the first.
    EXPECT_EQ(cells(1), "<td></td><td align=\"center\">X</td>");
    EXPECT_EQ(cells(2), "<td></td><td></td>");
    EXPECT_EQ(cells(3), "<td align=\"center\">X</td><td></td>");
}

}  // namespace
