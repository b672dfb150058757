/*
 * Tests quiz::OverviewRowTexts, which gives, for a question found by quiz::LocateQuestion, the
 * overview row's question text, answer text and answered flag, or no value for a row that is not
 * shown. Each RowCase carries one small study and a question number. The loop reads the study type
 * from the header, locates the question and compares the row. The global language is switched to
 * Danish for the run and put back at the end.
 */
#include "quiz/overview_texts.h"

#include <gtest/gtest.h>

#include "quiz_fixtures.h"
#include "ui/language.h"
#include "ui/language_texts.h"

namespace {

using namespace quiz_test;

// When shown is false, OverviewRowTexts must return no value and the remaining fields are not
// compared.
struct RowCase {
    const char* what;
    TextTable table;
    int q;
    bool shown;
    bool answered;
    std::string question;
    std::string answer;
};

TextTable ChoiceStudy(const char* given)
{
    TextTable table = SingleStudy(StudyType::MultipleChoice, 1);
    table.SetText(2, QuestionRow::questionText, "Which cities?");
    table.SetNumber(2, QuestionRow::choiceCount, 3);
    for (int j = 1; j <= 3; ++j)
        SetItem(table, 2, j, QuestionRow::choiceText, "c" + std::to_string(j));
    // The given answer is read as choice bits: "5" is 1 + 4, so choices 1 and 3, shown as "c1,
    // c3"; "0" gives "-" and counts as unanswered.
    table.SetText(2, QuestionRow::givenAnswer, given);
    return table;
}

TextTable TrueFalseStudy(const char* given)
{
    TextTable table = SingleStudy(StudyType::TrueFalse, 1);
    SetItem(table, 2, 1, ItemRow::firstText, "Snow is black.");
    // "1" chooses True, "0" chooses False, and "2" chooses neither.
    SetItem(table, 2, 1, ItemRow::givenAnswer, given);
    return table;
}

TextTable BlankStudy(const char* given)
{
    TextTable table = SingleStudy(StudyType::FillInTheBlank, 1);
    table.SetNumber(StudyHeader::row, StudyHeader::sentenceCount, 1);
    SetItem(table, 2, 1, ItemRow::firstText, Sentence("cat", "mat"));
    // One line per blank: "x\n\n" keeps the empty second blank as "x, " and counts as answered,
    // while all-empty lines give "-".
    SetItem(table, 2, 1, ItemRow::givenAnswer, given);
    return table;
}

TextTable OrderStudy(const char* given)
{
    TextTable table = SingleStudy(StudyType::ListOrder, 3);
    table.SetNumber(StudyHeader::row, StudyHeader::numberingStyle, 2);  // letters
    SetItem(table, 2, 2, ItemRow::listItemText, "Tuesday");
    // The given place is zero-based, so "2" under letters shows "C." and "-1" means no place
    // chosen.
    SetItem(table, 2, 2, ItemRow::givenAnswer, given);
    return table;
}

TextTable EssayAndUntypedSections()
{
    TextTable table = MixedStudy(2);
    SetSection(table, 1, QuestionType::Essay, 1);
    table.SetText(2, Section::taskText, "Write about rain.");
    table.SetText(2, Section::givenAnswer, "It falls.\nIt stops.");
    // A section whose type reads "None" is expected to give no overview row even with two
    // questions.
    table.SetText(3, Section::questionType, "None");
    table.SetNumber(3, Section::questionCount, 2);
    return table;
}

TEST(OverviewRowTexts, QuestionAndAnswerOfEachKind)
{
    const int savedLanguage = ui::gLanguage;
    ui::gLanguage = 1;  // Danish: "True" follows the language, "False" does not
    // The looked-up word is passed to OverviewRowTexts, so a True answer shows "Sandt".
    const std::string trueWord = ui::Text(ui::TextTrue);
    ASSERT_EQ(trueWord, "Sandt");

    const RowCase cases[] = {
            {"choices 1 and 3 chosen", ChoiceStudy("5"), 1, true, true, "Which cities?", "c1, c3"},
            {"no choice chosen", ChoiceStudy("0"), 1, true, false, "Which cities?", "-"},
            {"True chosen", TrueFalseStudy("1"), 1, true, true, "Snow is black.", "Sandt"},
            {"False chosen", TrueFalseStudy("0"), 1, true, true, "Snow is black.", "False"},
            {"neither chosen", TrueFalseStudy("2"), 1, true, false, "Snow is black.", "-"},
            {"first of two blanks filled", BlankStudy("x\n\n"), 1, true, true, "The _____ sat on the _____.", "x, "},
            {"both blanks empty", BlankStudy("\n\n"), 1, true, false, "The _____ sat on the _____.", "-"},
            {"list place chosen, letters", OrderStudy("2"), 2, true, true, "Tuesday", "C."},
            {"list place not chosen", OrderStudy("-1"), 2, true, false, "Tuesday", "-"},
            {"essay with line breaks", EssayAndUntypedSections(), 1, true, true, "Write about rain.",
             "It falls. It stops."},
            {"section without a type", EssayAndUntypedSections(), 2, false, false, "", ""},
    };
    for (const RowCase& c : cases) {
        // The study type comes back as an optional, and an unknown name stops that case before
        // LocateQuestion is called.
        const auto type = StudyTypeFromName(c.table.Text(StudyHeader::row, StudyHeader::studyType));
        ASSERT_TRUE(type) << c.what;
        const auto place = quiz::LocateQuestion(c.table, *type, c.q);
        ASSERT_TRUE(place) << c.what;
        const auto row = quiz::OverviewRowTexts(c.table, *place, trueWord);
        ASSERT_EQ(row.has_value(), c.shown) << c.what;
        if (!row) continue;
        EXPECT_EQ(row->answered, c.answered) << c.what;
        EXPECT_EQ(row->question, c.question) << c.what;
        EXPECT_EQ(row->answer, c.answer) << c.what;
    }
    // gLanguage is global, so it is put back for the tests that run later.
    ui::gLanguage = savedLanguage;
}

}  // namespace
