// The collect model: every study of a library read twice into one record per
// study of its name, codes and the "1st" / "2nd" texts of each question.
#include "collect/collect_model.h"
#include "collect/collect_codes.h"

#include "app/language_texts.h"
#include "app/progress_window.h"
#include "collect_library.h"
#include "quiz/question_kind.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "text/blank_markup.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using collect::CollectModel;
using quiz::FirstSecondText;

// AdmitAll admits every study, and RealReader reads each file from the library, so Build needs
// only rows by default.
const collect::CollectAccess AdmitAll = [](const std::string&) { return true; };
const collect::CollectReader RealReader = [](const std::string& name) { return collect::ReadStudyForCollect(name); };

CollectModel Build(const std::vector<app::StudyRow>& rows, const collect::CollectAccess& access = AdmitAll,
                   const collect::CollectReader& reader = RealReader)
{
    // The empty last argument means no progress is reported.
    return collect::BuildCollectModel(rows, access, reader, {});
}

// Each study's code, followed behind a mixed study by its question codes.
std::vector<int> Types(const CollectModel& m)
{
    std::vector<int> types;
    for (const collect::SourceStudy& study : m.studies) {
        types.push_back(study.code);
        types.insert(types.end(), study.questionCodes.begin(), study.questionCodes.end());
    }
    return types;
}

std::vector<int> Counts(const CollectModel& m)
{
    std::vector<int> counts;
    for (const collect::SourceStudy& study : m.studies)
        counts.push_back(study.QuestionCount());
    return counts;
}

std::string Blank(const std::string& answer)
{
    return std::string(BlankOpenMark) + answer + std::string(BlankCloseMark);
}

// Each study's (name, code, count); checks that a mixed study holds one
// question code per question and any other study none.
struct Walked {
    std::string name;
    int code;
    int count;
    friend bool operator==(const Walked&, const Walked&) = default;
};
std::vector<Walked> WalkInStep(const CollectModel& m)
{
    std::vector<Walked> out;
    for (const collect::SourceStudy& study : m.studies) {
        out.push_back({study.name, study.code, study.QuestionCount()});
        // A mixed study must carry one code per stored text, and any other study none.
        const std::size_t codes = collect::IsMixedCode(study.code) ? study.texts.size() : 0;
        EXPECT_EQ(study.questionCodes.size(), codes) << study.name;
    }
    return out;
}

std::vector<FirstSecondText> TextsOf(const CollectModel& m, int study)
{
    // at() throws on a bad index, so a wrong study number fails the test instead of reading past
    // the end.
    return m.studies.at(static_cast<std::size_t>(study)).texts;
}

TEST(CollectCodes, TypeCellsAndQuestionTypesGiveTheirCodesAndLabels)
{
    // Each of the thirteen Type cells maps to its code and back to the same label.
    const std::map<std::string, int> cells = {{"Multiple Choice", 0},   {"Equals", 1},       {"True/False", 2},
                                              {"Question - Answer", 3}, {"Cards", 4},        {"Matching", 5},
                                              {"Fill in the blank", 6}, {"List - Order", 7}, {"List - Words", 8},
                                              {"All types", 9},         {"Test", 10},        {"Know definition", 31},
                                              {"Know term", 32}};
    for (const auto& [cell, code] : cells) {
        EXPECT_EQ(collect::CollectTypeCode(cell), code) << cell;
        EXPECT_EQ(collect::CodeLabel(code, false), cell);
    }
    // The match is exact: a change of case, a trailing space, an empty cell or an unknown type
    // gives no code.
    for (const char* cell : {"", "cards", "Essay", "Multiple Choice "})
        EXPECT_FALSE(collect::CollectTypeCode(cell)) << cell;

    // Question codes exist only inside mixed studies. Under All types they run from 9 for Multiple
    // Choice to 19 for Essay, and under Test each is 11 higher, so Equals is 21 and Essay is 30.
    EXPECT_EQ(collect::CollectQuestionCode(StudyType::AllTypes, QuestionType::MultipleChoice), 9);
    EXPECT_EQ(collect::CollectQuestionCode(StudyType::AllTypes, QuestionType::Essay), 19);
    EXPECT_EQ(collect::CollectQuestionCode(StudyType::Test, QuestionType::Equals), 21);
    EXPECT_EQ(collect::CollectQuestionCode(StudyType::Test, QuestionType::Essay), 30);
    // A None question and any question in a non-mixed study get no code.
    EXPECT_FALSE(collect::CollectQuestionCode(StudyType::Test, QuestionType::None));
    EXPECT_FALSE(collect::CollectQuestionCode(StudyType::Equals, QuestionType::Equals));
    EXPECT_EQ(collect::CodeLabel(10, true), "All types - Equals");
    EXPECT_EQ(collect::CodeLabel(29, true), "Test - Term/Definition - Know term");
    // With the question flag set, 31 has no label, while as a study code it reads "Know
    // definition".
    EXPECT_EQ(collect::CodeLabel(31, true), "");
    // Code 10 means Equals as a question code but Test as a study code.
    EXPECT_EQ(collect::KindOfCode(10, true), quiz::QuestionKind::Equals);
    EXPECT_EQ(collect::KindOfCode(10, false), quiz::QuestionKind::Test);
    EXPECT_EQ(collect::KindOfCode(31, false), quiz::QuestionKind::KnowDefinition);
}

class CollectModelTest : public CollectLibraryTest {};

// Every fixture study of the library, each under the name of its type.
TEST_F(CollectModelTest, EveryFixtureStudyGivesItsEntriesCountsAndTexts)
{
    struct Sample {
        const char* file;
        const char* type;
    };
    const Sample samples[] = {{"multiple_choice", "Multiple Choice"},
                              {"equals", "Equals"},
                              {"true_false", "True/False"},
                              {"question_answer", "Question - Answer"},
                              {"cards", "Cards"},
                              {"matching", "Matching"},
                              {"fill_in_the_blank", "Fill in the blank"},
                              {"list_order", "List - Order"},
                              {"list_words", "List - Words"},
                              {"know_definition", "Know definition"},
                              {"know_term", "Know term"},
                              {"all_types", "All types"},
                              {"test", "Test"}};
    std::vector<app::StudyRow> rows;
    // Each sample is copied in under its own file name, which becomes its study name.
    for (const Sample& s : samples) {
        CopySample(s.file, s.file);
        rows.push_back(Row(s.file, s.type));
    }
    const CollectModel m = Build(rows);

    // Entries keep the order of the rows. The two mixed samples hold 22 questions each, and the
    // others hold 2 or 3.
    const std::vector<Walked> expected = {{"multiple_choice", 0, 2},
                                          {"equals", 1, 3},
                                          {"true_false", 2, 3},
                                          {"question_answer", 3, 2},
                                          {"cards", 4, 2},
                                          {"matching", 5, 2},
                                          {"fill_in_the_blank", 6, 2},
                                          {"list_order", 7, 3},
                                          {"list_words", 8, 3},
                                          {"know_definition", 31, 2},
                                          {"know_term", 32, 2},
                                          {"all_types", 9, 22},
                                          {"test", 10, 22}};
    EXPECT_EQ(WalkInStep(m), expected);

    const FirstSecondText qa1{"Capital of France?", "Paris"};
    const FirstSecondText qa2{"Line one\nline two", "tab\there"};
    // The keys are model indexes. Index 9 is Know definition, which stores the pair the other way
    // round from Know term at index 10.
    const std::map<int, std::vector<FirstSecondText>> texts = {
            {1, {{"3", "6"}, {"", "only the answer"}, {"1", "2"}}},
            {2, {{"The sky is blue", "True"}, {"Grass is red", "False"}, {"Unanswered", "True"}}},
            {3, {qa1, qa2}},
            {4, {{"Front", "Back"}, {"", "Back only"}}},
            {5, {{"Cat", "Meow"}, {"Dog", "Woof"}}},
            {6, {{"Roses are _____, violets are _____.", "red, blue"}, {"The _____", "end"}}},
            {7, {{"First", "1."}, {"Second", "2."}, {"Third", "3."}}},
            {8, {{"1.", "First"}, {"2.", "Second"}, {"3.", "Third"}}},
            {9, {{qa1.second, qa1.first}, {qa2.second, qa2.first}}},
            {10, {qa1, qa2}},
    };
    for (const auto& [study, expectedTexts] : texts)
        EXPECT_EQ(TextsOf(m, study), expectedTexts) << study;

    // A choice state of 255 has the bit of value 2: that choice is correct too.
    EXPECT_EQ(collect::CollectFirstText(m, 0, 1), "2 + 2?");
    EXPECT_EQ(collect::CollectSecondText(m, 0, 1), "4, \xC3\x98 \xE2\x80\x94 \xF0\x9F\x98\x80");
    // An rfind from position 0 that returns 0 checks that the answer begins with the first two
    // correct choices.
    EXPECT_EQ(collect::CollectSecondText(m, 0, 2).rfind("choice 2, choice 4, ", 0), 0u);
    // Question 3 of a two-question study gives an empty string, and so does study index 99.
    EXPECT_EQ(collect::CollectSecondText(m, 0, 3), "");
    EXPECT_EQ(collect::CollectSecondText(m, 99, 1), "");

    // The mixed studies: a None section first makes no entry; then one
    // section of every question type.
    const std::vector<int> allTypesCodes = {9,  10, 10, 11, 11, 11, 12, 12, 13, 13, 14,
                                            14, 15, 15, 15, 16, 16, 17, 18, 19, 19, 19};
    // The Test sample's codes are the All types codes shifted by 11.
    std::vector<int> testCodes;
    for (int code : allTypesCodes)
        testCodes.push_back(code + 11);
    // The twelve single-type codes come first, then All types with its 22 question codes, then
    // Test with its own.
    std::vector<int> types = {0, 1, 2, 3, 4, 5, 6, 7, 8, 31, 32, 9};
    types.insert(types.end(), allTypesCodes.begin(), allTypesCodes.end());
    types.push_back(10);
    types.insert(types.end(), testCodes.begin(), testCodes.end());
    EXPECT_EQ(Types(m), types);
    // Studies 11 and 12 are All types and Test, and they hold the same questions.
    for (int study : {11, 12}) {
        const std::vector<FirstSecondText> mixed = TextsOf(m, study);
        ASSERT_EQ(mixed.size(), 22u);
        EXPECT_EQ(mixed[0], (FirstSecondText{"Which are prime?", "2, 5 \xE2\x80\x93 fem"}));
        EXPECT_EQ(mixed[2], (FirstSecondText{"\xC3\x86r\xC3\xB8", ""}));
        EXPECT_EQ(mixed[4], (FirstSecondText{"Fire is cold", "False"}));
        EXPECT_EQ(mixed[8], (FirstSecondText{"Dog", "Woof"}));
        EXPECT_EQ(mixed[10], (FirstSecondText{"The _____ rises in the _____.", "sun, east"}));
        EXPECT_EQ(mixed[11], (FirstSecondText{"No blanks here", ""}));
        EXPECT_EQ(mixed[12], (FirstSecondText{"One", "A."}));
        EXPECT_EQ(mixed[16], (FirstSecondText{"2.", "Blue"}));
        EXPECT_EQ(mixed[17], (FirstSecondText{"Synonym", "A word for a word"}));
        EXPECT_EQ(mixed[18], (FirstSecondText{"A young cat", "Kitten"}));
        EXPECT_EQ(mixed[21], (FirstSecondText{"cold", ""}));
    }
}

TEST_F(CollectModelTest, ACardsStudyAMixedStudyAndAMatchingStudyGiveTheListsOfTheExample)
{
    // The Cards study announces 12 questions and fills in no texts.
    TextTable cards(3, ColumnsForItems(12));
    cards.SetText(0, StudyHeader::studyType, "Cards");
    cards.SetNumber(0, StudyHeader::questionCount, 12);
    WriteTable(cards, "A");

    // The mixed study has two sections, two Equals questions and one True/False question, giving 3
    // questions in all.
    TextTable mixed(4, SectionColumns);
    mixed.SetText(0, StudyHeader::studyType, "All types");
    mixed.SetNumber(0, StudyHeader::sectionCount, 2);
    mixed.SetText(2, Section::questionType, "Equals");
    mixed.SetNumber(2, Section::questionCount, 2);
    mixed.SetText(3, Section::questionType, "True/False");
    mixed.SetNumber(3, Section::questionCount, 1);
    WriteTable(mixed, "B");

    TextTable matching(3, ColumnsForItems(5));
    matching.SetText(0, StudyHeader::studyType, "Matching");
    matching.SetNumber(0, StudyHeader::questionCount, 5);
    matching.SetNumber(0, StudyHeader::matchChoiceCount, 5);
    WriteTable(matching, "C");

    const CollectModel m = Build({Row("A", "Cards"), Row("B", "All types"), Row("C", "Matching")});
    // Each study counts its own questions: 12, then 2 + 1 = 3, then 5.
    EXPECT_EQ(Counts(m), (std::vector<int>{12, 3, 5}));
    EXPECT_EQ(Types(m), (std::vector<int>{4, 9, 10, 10, 11, 5}));
    // The first question entry of B is 10 like a "Test" study's own: the walk still
    // takes C's entry after B's questions.
    EXPECT_EQ(WalkInStep(m), (std::vector<Walked>{{"A", 4, 12}, {"B", 9, 3}, {"C", 5, 5}}));
    // B's third question is the True/False one with nothing in its cells, so it reads as an empty
    // statement that is "False".
    EXPECT_EQ(TextsOf(m, 1)[2], (FirstSecondText{"", "False"}));
}

// A study of sections: Multiple Choice, Equals, a section without a type,
// Essay and Fill in the blank (two sentences of two and three blanks).
TextTable SectionsStudy(StudyType type)
{
    // Row 0 is the header, and rows 2 to 6 hold the five sections.
    TextTable t(7, SectionColumns);
    t.SetText(0, StudyHeader::studyType, StudyTypeName(type));
    t.SetNumber(0, StudyHeader::sectionCount, 5);
    // put writes text into a row at the field of the given item. Item 0 addresses the section's
    // own fields.
    const auto put = [&](int row, int item, int field, const std::string& text) {
        t.SetText(row, FieldIndex(item, field), text);
    };
    put(2, 0, Section::questionType, "Multiple Choice");
    put(2, 0, Section::questionCount, "5");  // a Multiple Choice section is one question whatever it says
    put(2, 0, Section::questionText, "Pick two");
    put(2, 0, Section::choiceCount, "4");
    for (int c = 1; c <= 4; ++c) {
        put(2, c, ItemRow::choiceText, std::string(1, static_cast<char>('A' + c - 1)));
        // Choices with even numbers get state "2" and the odd ones "1". Only B and D are marked
        // correct, giving the answer "B, D".
        put(2, c, ItemRow::choiceState, c % 2 == 0 ? "2" : "1");
    }
    put(3, 0, Section::questionType, "Equals");
    put(3, 0, Section::questionCount, "2");
    put(3, 1, ItemRow::firstText, "x");
    put(3, 1, ItemRow::secondText, "1");
    put(3, 2, ItemRow::firstText, "y");
    put(3, 2, ItemRow::secondText, "2");
    // The None section adds no question and no code.
    put(4, 0, Section::questionType, "None");
    put(5, 0, Section::questionType, "Essay");
    put(5, 0, Section::questionCount, "3");
    put(5, 1, ItemRow::essayWord, "leaves");
    put(5, 2, ItemRow::essayWord, "rain");
    put(5, 3, ItemRow::essayWord, "cold");
    put(6, 0, Section::questionType, "Fill in the blank");
    put(6, 0, Section::questionCount, "5");
    put(6, 0, Section::sentenceCount, "2");
    // The first sentence holds two blanks and the second three, five in all.
    put(6, 1, ItemRow::firstText, Blank("a") + " and " + Blank("b"));
    put(6, 2, ItemRow::firstText, Blank("c") + Blank("d") + Blank("e"));
    return t;
}

TEST_F(CollectModelTest, MixedStudiesNumberTheirQuestionsThroughTheirSections)
{
    WriteTable(SectionsStudy(StudyType::AllTypes), "Mixed");
    WriteTable(SectionsStudy(StudyType::Test), "Points");
    TextTable list(3, ColumnsForItems(1));
    list.SetText(0, StudyHeader::studyType, "List - Words");
    list.SetNumber(0, StudyHeader::questionCount, 1);
    WriteTable(list, "After");

    // The first three reads are pass 1's reads of the three studies, whose counts come from the
    // reader before the model stores them.
    int reads = 0;
    std::vector<int> firstCounts;
    const collect::CollectReader counting = [&](const std::string& name) {
        std::optional<TextTable> t = collect::ReadStudyForCollect(name);
        // Pass 1 counts a Fill in the blank section by its blanks.
        if (++reads <= 3 && t) firstCounts.push_back(static_cast<int>(t->Number(0, StudyHeader::questionCount)));
        return t;
    };
    const CollectModel m =
            Build({Row("Mixed", "All types"), Row("Points", "Test"), Row("After", "List - Words")}, AdmitAll, counting);
    // Pass 1 counts 1 + 2 + 0 + 3 + 5 blanks = 11 for each sectioned study.
    EXPECT_EQ(firstCounts, (std::vector<int>{11, 11, 1}));
    // The stored count takes one question per sentence: 1 + 2 + 3 + 2 = 8.
    EXPECT_EQ(Counts(m), (std::vector<int>{8, 8, 1}));
    // For All types the order is 9 for MC, 10 for Equals, 19 for Essay and 14 for Fill in the
    // blank. Test shifts each code by 11, giving 20, 21, 30 and 25.
    EXPECT_EQ(Types(m), (std::vector<int>{9, 9, 10, 10, 19, 19, 19, 14, 14,  //
                                          10, 20, 21, 21, 30, 30, 30, 25, 25, 8}));
    const std::vector<FirstSecondText> expected = {{"Pick two", "B, D"},
                                                   {"x", "1"},
                                                   {"y", "2"},
                                                   {"leaves", ""},
                                                   {"rain", ""},
                                                   {"cold", ""},
                                                   {"_____ and _____", "a, b"},
                                                   {"_____________________", "c, d, e"}};
    // The last sentence's three blanks stand side by side.
    EXPECT_EQ(TextsOf(m, 0).size(), expected.size());
    // The loop compares all the questions except the last, whose second text alone is checked
    // next.
    for (std::size_t q = 0; q + 1 < expected.size(); ++q)
        EXPECT_EQ(TextsOf(m, 0)[q], expected[q]) << q;
    EXPECT_EQ(TextsOf(m, 0)[7].second, "c, d, e");
    // Points holds the same texts as Mixed, so the study type changes only the codes.
    EXPECT_EQ(TextsOf(m, 1), TextsOf(m, 0));
    // The List - Words study after the two sectioned ones still gets its own entry with code 8.
    EXPECT_EQ(WalkInStep(m).back(), (Walked{"After", 8, 1}));
}

TEST_F(CollectModelTest, LabelsAndTruthReadAsTheirStudiesSay)
{
    // Matching under letters and numbers, and an empty label.
    TextTable letters(3, ColumnsForItems(28));
    letters.SetText(0, StudyHeader::studyType, "Matching");
    letters.SetNumber(0, StudyHeader::questionCount, 3);
    letters.SetNumber(0, StudyHeader::matchChoiceCount, 28);
    for (int j = 1; j <= 28; ++j)
        letters.SetText(2, FieldIndex(j, ItemRow::matchChoiceText), "c" + std::to_string(j));
    // A letter label picks a choice by its position. "B." gives choice 2, "AA." gives choice 27,
    // and an empty label gives an empty text.
    letters.SetText(2, FieldIndex(1, ItemRow::matchLabel), "B.");
    letters.SetText(2, FieldIndex(2, ItemRow::matchLabel), "AA.");
    TextTable numbers = letters;
    numbers.SetNumber(0, StudyHeader::numberingStyle, 1);
    numbers.SetText(2, FieldIndex(1, ItemRow::matchLabel), "12.");
    // Under numbers, "12." picks c12, and "29." is past the 28 choices, so it gives an empty text.
    numbers.SetText(2, FieldIndex(2, ItemRow::matchLabel), "29.");  // names no choice
    EXPECT_EQ(collect::StoreStudyTexts(letters, 5, "True").texts,
              (std::vector<FirstSecondText>{{"", "c2"}, {"", "c27"}, {"", ""}}));
    EXPECT_EQ(collect::StoreStudyTexts(numbers, 5, "True").texts,
              (std::vector<FirstSecondText>{{"", "c12"}, {"", ""}, {"", ""}}));

    // 28 list items in both styles.
    TextTable list(3, ColumnsForItems(28));
    list.SetNumber(0, StudyHeader::questionCount, 28);
    // Style 0 labels the list with letters and style 1 with numbers. Item 26 is "Z." or "26.", and
    // item 28 is "BB." or "28.".
    for (int style : {0, 1}) {
        list.SetNumber(0, StudyHeader::numberingStyle, style);
        const auto texts = collect::StoreStudyTexts(list, 7, "True").texts;
        ASSERT_EQ(texts.size(), 28u);
        EXPECT_EQ(texts[25].second, style == 1 ? "26." : "Z.");
        EXPECT_EQ(texts[27].second, style == 1 ? "28." : "BB.");
    }

    // True/False in English and in Danish: the true word is the language's, "False" is not.
    TextTable tf(3, ColumnsForItems(2));
    tf.SetText(0, StudyHeader::studyType, "True/False");
    tf.SetNumber(0, StudyHeader::questionCount, 2);
    tf.SetText(2, FieldIndex(1, ItemRow::secondText), "3");
    tf.SetText(2, FieldIndex(2, ItemRow::secondText), "1");
    WriteTable(tf, "TF");
    // The changed language is restored by the fixture's TearDown.
    for (int language : {0, 1}) {
        ui::gLanguage = language;
        const CollectModel m = Build({Row("TF", "True/False")});
        // The second text of question 1 is the current language's word for true, while question 2
        // stays "False" in both languages.
        EXPECT_EQ(CollectSecondText(m, 0, 1), ui::Text(ui::TextTrue));
        EXPECT_EQ(CollectSecondText(m, 0, 2), "False");
    }
    ui::gLanguage = 1;
    EXPECT_EQ(ui::Text(ui::TextTrue), "Sandt");
}

TEST_F(CollectModelTest, FillInTheBlankSentencesShowTheirBlanksAndAnswers)
{
    struct Case {
        std::string sentence;
        FirstSecondText texts;
    };
    // The cases are traced through the code. An empty blank leaves an empty answer before the
    // comma, an outer blank keeps its inner marks in the answer, a repeated answer is kept twice,
    // and unmatched marks stay in the sentence as written.
    const std::vector<Case> cases = {
            {"Roses are " + Blank("red") + " and " + Blank("blue") + ".", {"Roses are _____ and _____.", "red, blue"}},
            {"No blanks at all", {"No blanks at all", ""}},
            {Blank("") + " then " + Blank("blue"), {"_____ then _____", ", blue"}},
            {"in " + Blank("p" + Blank("q") + "r") + " out", {"in _____ out", "p" + Blank("q") + "r"}},
            {Blank("a") + " or " + Blank("a"), {"_____ or _____", "a, a"}},
            {Blank("x") + " then /[\\\"open", {"_____ then /[\\\"open", "x"}},
    };
    TextTable t(3, ColumnsForItems(static_cast<int>(cases.size())));
    // Only the sentence count is set, and code 6 is passed directly to StoreStudyTexts.
    t.SetNumber(0, StudyHeader::sentenceCount, static_cast<int>(cases.size()));
    for (std::size_t k = 0; k < cases.size(); ++k)
        t.SetText(2, FieldIndex(static_cast<int>(k) + 1, ItemRow::firstText), cases[k].sentence);
    // The first reading counted blanks; one question a sentence is stored.
    const auto texts = collect::StoreStudyTexts(t, 6, "True").texts;
    ASSERT_EQ(texts.size(), cases.size());
    for (std::size_t k = 0; k < cases.size(); ++k)
        EXPECT_EQ(texts[k], cases[k].texts) << cases[k].sentence;
}

TEST(CollectProgress, TheEstimateCountsTheReadingsStillToCome)
{
    // Ten studies: after the first reading of pass 1, 1 of 20 and 19 seconds.
    std::vector<std::pair<int, int>> steps;
    // Ten studies read twice give a maximum of 20. The reader finds nothing, so every read fails.
    const std::vector<app::StudyRow> rows(10, app::StudyRow{"s", "Equals", false});
    collect::BuildCollectModel(
            rows, AdmitAll, [](const std::string&) { return std::optional<TextTable>(); },
            [&](int value, int maximum) { steps.emplace_back(value, maximum); });
    ASSERT_FALSE(steps.empty());
    // The first report comes after one reading, so it is (1, 20).
    EXPECT_EQ(steps.front(), std::make_pair(1, 20));
    // 20 - 1 = 19 readings remain, shown as "19s".
    EXPECT_EQ(app::EstimatedTimeText(steps.front().second - steps.front().first),
              ui::Text(app::Txt::EstimatedTime) + "19s");
    // 79 seconds show as 01m 19s, and 3999 seconds = 3600 + 360 + 39 show as 01h 06m 39s.
    EXPECT_EQ(app::EstimatedTimeText(2 * 40 - 1), ui::Text(app::Txt::EstimatedTime) + "01m 19s");
    EXPECT_EQ(app::EstimatedTimeText(2 * 2000 - 1), ui::Text(app::Txt::EstimatedTime) + "01h 06m 39s");
}

}  // namespace
