// The collected study: each record found again in its source, written as a
// question of the target type with its picture and an answer of "nothing
// given", saved and read back.
#include "collect/collected_study.h"
#include "collect/collect_codes.h"
#include "collect/collect_model.h"

#include "collect_library.h"
#include "text/blank_markup.h"
#include "text/numbering_label.h"
#include "ui/images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace collect;
namespace I = ItemRow;

// Builds the words the assembler writes wherever a target needs its own labels. The
// Cards-into-Equals check further down expects `front` and `back` ("Front", "Back") as the two
// expressions.
quiz::ConversionTexts Texts()
{
    quiz::ConversionTexts t;
    t.trueWord = "True";
    t.question = "Question";
    t.answer = "Answer";
    t.expression = "Expression";
    t.trueFalse = "T/F";
    t.sentence = "Sentence";
    t.front = "Front";
    t.back = "Back";
    return t;
}

// A record of question q of a single-type study of `type`.
CollectRecord Single(const std::string& name, StudyType type, int q, std::string first = {}, std::string second = {})
{
    // `code` comes from the study type alone and `CodeLabel` is asked for the single-type form
    // (false). `questionEntry` is left at its default, unlike `Mixed`, which sets it.
    CollectRecord r;
    r.name = name;
    r.code = CollectTypeCode(type);
    r.label = CodeLabel(r.code, false);
    r.question = q;
    r.first = std::move(first);
    r.second = std::move(second);
    return r;
}

// A record of question q of a mixed study, of the question type `type`.
CollectRecord Mixed(const std::string& name, QuestionType type, int q, std::string first = {}, std::string second = {})
{
    // The optional from `CollectQuestionCode` is dereferenced unchecked, so callers must pass only
    // question types that have a code inside an "All types" study.
    CollectRecord r;
    r.name = name;
    r.code = *CollectQuestionCode(StudyType::AllTypes, type);
    r.questionEntry = true;
    r.label = CodeLabel(r.code, true);
    r.question = q;
    r.first = std::move(first);
    r.second = std::move(second);
    return r;
}

TextTable Items(StudyType type, int n)
{
    // `std::max(n, 1)` keeps room for one item's columns even when `n` is 0, while `questionCount`
    // still records `n`. Tests place item fields on row 2 and read options from row 1.
    TextTable t(3, ColumnsForItems(std::max(n, 1)));
    t.SetText(0, StudyHeader::studyType, StudyTypeName(type));
    t.SetNumber(0, StudyHeader::questionCount, n);
    return t;
}

void Put(TextTable& t, int row, int item, int field, const std::string& text)
{
    // `FieldIndex(item, field)` picks the column of `field` for the 1-based `item` within `row`.
    t.SetText(row, FieldIndex(item, field), text);
}

std::string Blank(const std::string& answer)
{
    // One marked answer per call. The sentence below holds two, which is what makes its written
    // `sentenceCount` come out as 2.
    return std::string(BlankOpenMark) + answer + std::string(BlankCloseMark);
}

// Always the first random choice: RandomOrder then keeps a fixed, known order.
const RandomSource Seeded = [](int maximum) { return maximum; };

// Tests fill `tables_` by study name before calling `Collect`. A name missing from the map reads
// as a missing source.
class CollectedStudyTest : public CollectLibraryTest {
protected:
    // The sources by name, read from tables kept here.
    SourceReader Sources()
    {
        // The lambda looks `tables_` up at call time, so entries added or replaced after
        // `Sources()` returns are still seen. Each call hands back a fresh `Study` holding only
        // the table, with no pictures.
        return [this](const std::string& name) -> std::optional<Study> {
            const auto it = tables_.find(name);
            if (it == tables_.end()) return std::nullopt;
            Study s;
            s.table = it->second;
            return s;
        };
    }

    // Assembles, saves as "New" and reads the saved file back.
    TextTable Collect(const std::vector<CollectRecord>& records, StudyType target)
    {
        // The last argument's first value comes back as the file marker (215, checked in the first
        // test). `Seeded` fixes the random order so the checks below can name positions.
        CollectedStudy made = AssembleCollectedStudy(records, target, Sources(), Seeded, Texts(), {215, 20000});
        // On failure the message names the source that could not be used. An empty table is
        // returned so the later checks fail instead of reading past a missing study.
        EXPECT_TRUE(made.study.has_value()) << made.failedSource;
        if (!made.study) return {};
        EXPECT_TRUE(WriteStudy(*made.study, "New", SaveAs::Study));
        // Reads the file "New" back from disk, so each check covers writing and reading, not only
        // the assembled table.
        StudyReadResult read = ReadStudy(DataFile("New"));
        EXPECT_TRUE(read.study.has_value());
        return read.study ? read.study->table : TextTable{};
    }

    // Source tables keyed by study name, as `Sources()` looks them up.
    std::map<std::string, TextTable> tables_;
};

// Four sources, each collected into a different target. Every written question is checked for its
// answer field left at the target's "not answered" value.
TEST_F(CollectedStudyTest, EachTargetWritesItsQuestionsAndLeavesThemUnanswered)
{
    TextTable tf = Items(StudyType::TrueFalse, 2);
    Put(tf, 2, 1, I::firstText, "Fire is cold");
    Put(tf, 2, 1, I::secondText, "0");
    Put(tf, 2, 2, I::firstText, "Ice is cold");
    Put(tf, 2, 2, I::secondText, "3");
    tables_["TF"] = tf;
    TextTable kd = Items(StudyType::KnowDefinition, 1);
    Put(kd, 2, 1, I::firstText, "A young cat");  // the definition
    Put(kd, 2, 1, I::secondText, "Kitten");      // the term
    tables_["KD"] = kd;
    TextTable fib = Items(StudyType::FillInTheBlank, 3);
    fib.SetNumber(0, StudyHeader::sentenceCount, 2);
    Put(fib, 2, 1, I::firstText, "The " + Blank("sun") + " and the " + Blank("moon"));
    Put(fib, 2, 2, I::firstText, "No blanks");
    tables_["FIB"] = fib;
    TextTable cards = Items(StudyType::Cards, 1);
    Put(cards, 2, 1, I::firstText, "Hund");
    Put(cards, 2, 1, I::secondText, "Dog");
    tables_["Deck"] = cards;

    // A false statement becomes a question whose correct choice is "False".
    TextTable mc = Collect({Single("TF", StudyType::TrueFalse, 1, "Fire is cold", "False"),
                            Single("TF", StudyType::TrueFalse, 2, "Ice is cold", "True")},
                           StudyType::MultipleChoice);
    // Row 2 is the first collected question and row 3 the second. The second statement is true, so
    // its first choice ("True") is checked.
    EXPECT_EQ(mc.Text(0, StudyHeader::studyType), "Multiple Choice");
    EXPECT_EQ(mc.Number(0, StudyHeader::questionCount), 2);
    EXPECT_EQ(mc.Text(2, QuestionRow::questionText), "Fire is cold");
    EXPECT_EQ(mc.Number(2, QuestionRow::choiceCount), 2);
    EXPECT_EQ(mc.Text(2, FieldIndex(1, QuestionRow::choiceText)), "True");
    EXPECT_EQ(mc.Text(2, FieldIndex(2, QuestionRow::choiceText)), "False");
    EXPECT_FALSE(IsChecked(mc.Number(2, FieldIndex(1, QuestionRow::choiceState))));
    EXPECT_TRUE(IsChecked(mc.Number(2, FieldIndex(2, QuestionRow::choiceState))));
    EXPECT_TRUE(IsChecked(mc.Number(3, FieldIndex(1, QuestionRow::choiceState))));
    EXPECT_EQ(mc.Text(2, QuestionRow::givenAnswer), "0");
    EXPECT_EQ(mc.Number(1, StudyOptions::ableToQuit), 1);
    EXPECT_EQ(mc.Number(0, StudyHeader::fileMarker), 215);

    // "Know definition" into "Know term": the definition first, the term second.
    TextTable kt = Collect({Single("KD", StudyType::KnowDefinition, 1, "Kitten", "A young cat")}, StudyType::KnowTerm);
    // The source record gives the term first, yet the written item holds the definition in
    // `firstText` and the term in `secondText`.
    EXPECT_EQ(kt.Text(2, FieldIndex(1, I::firstText)), "A young cat");
    EXPECT_EQ(kt.Text(2, FieldIndex(1, I::secondText)), "Kitten");
    EXPECT_EQ(kt.Text(2, FieldIndex(1, I::givenAnswer)), "");

    // Sentences keep their marks; the study counts its blanks.
    TextTable sentences =
            Collect({Single("FIB", StudyType::FillInTheBlank, 2), Single("FIB", StudyType::FillInTheBlank, 1)},
                    StudyType::FillInTheBlank);
    EXPECT_EQ(sentences.Number(0, StudyHeader::sentenceCount), 2);
    // Records were given as question 2 then 1, so the two-blank sentence lands as item 2. The
    // `sentenceCount` of 2 is the sum of the blanks in the sentences written (0 + 2).
    EXPECT_EQ(sentences.Number(0, StudyHeader::questionCount), 3);
    EXPECT_EQ(sentences.Text(2, FieldIndex(2, I::firstText)), "The " + Blank("sun") + " and the " + Blank("moon"));
    EXPECT_EQ(sentences.Text(2, FieldIndex(2, I::givenAnswer)), "");

    // Cards into "Equals": the expressions name the two sides.
    TextTable equals = Collect({Single("Deck", StudyType::Cards, 1, "Hund", "Dog")}, StudyType::Equals);
    EXPECT_EQ(equals.Text(2, FieldIndex(1, I::expression1)), "Front");
    EXPECT_EQ(equals.Text(2, FieldIndex(1, I::expression2)), "Back");
    EXPECT_EQ(equals.Text(2, FieldIndex(1, I::firstText)), "Hund");
    EXPECT_EQ(equals.Text(2, FieldIndex(1, I::secondText)), "Dog");
    EXPECT_EQ(equals.Text(2, FieldIndex(1, I::givenAnswer)), "");

    // A True/False study keeps each statement's truth.
    TextTable truth = Collect({Single("TF", StudyType::TrueFalse, 2, "Ice is cold", "True")}, StudyType::TrueFalse);
    EXPECT_EQ(truth.Text(2, FieldIndex(1, I::secondText)), "3");
    EXPECT_EQ(truth.Text(2, FieldIndex(1, I::givenAnswer)), "2");
}

TEST_F(CollectedStudyTest, EveryMatchingPointsAtTheChoiceHoldingItsOwnAnswer)
{
    tables_["QA"] = Items(StudyType::QuestionAnswer, 4);
    std::vector<CollectRecord> records;
    for (int q = 1; q <= 4; ++q)
        records.push_back(Single("QA", StudyType::QuestionAnswer, q, "m" + std::to_string(q), "c" + std::to_string(q)));
    // Two random sources at opposite ends (always `maximum`, always 0). Both must still pair each
    // item with its own answer.
    for (const RandomSource& random : {Seeded, RandomSource([](int) { return 0; })}) {
        CollectedStudy made = AssembleCollectedStudy(records, StudyType::Matching, Sources(), random, Texts(), {});
        ASSERT_TRUE(made.study);
        const TextTable& t = made.study->table;
        EXPECT_EQ(t.Number(0, StudyHeader::matchChoiceCount), 4);
        EXPECT_EQ(t.Number(0, StudyHeader::numberingStyle), 0);
        std::vector<std::string> choices;
        for (int k = 1; k <= 4; ++k) {
            // `LabelNumber` turns the item's label (numbering style 0) back into a choice index.
            // For example, if item 1's label reads as 3, choice 3 must hold "c1".
            const int choice = LabelNumber(t.Text(2, FieldIndex(k, I::matchLabel)), 0);
            EXPECT_EQ(t.Text(2, FieldIndex(choice, I::matchChoiceText)), "c" + std::to_string(k));
            EXPECT_EQ(t.Text(2, FieldIndex(k, I::givenAnswer)), "-1");
            choices.push_back(std::string{t.Text(2, FieldIndex(k, I::matchChoiceText))});
        }
        // Sorted, the choices must be exactly c1..c4, so each answer appears once and none is lost
        // or repeated.
        std::sort(choices.begin(), choices.end());
        EXPECT_EQ(choices, (std::vector<std::string>{"c1", "c2", "c3", "c4"}));
    }
}

TEST_F(CollectedStudyTest, SectionsOpenAtEachChangeOfTypeForEveryChoiceQuestionAndWhenFull)
{
    // 251 questions, one more than the 250 a section is expected to hold further down.
    TextTable eq = Items(StudyType::Equals, 251);
    for (int k = 1; k <= 251; ++k)
        Put(eq, 2, k, I::firstText, "e" + std::to_string(k));
    tables_["Eq"] = eq;
    TextTable mc(4, MultipleChoiceColumns);
    mc.SetText(0, StudyHeader::studyType, "Multiple Choice");
    mc.SetNumber(0, StudyHeader::questionCount, 2);
    mc.SetText(2, QuestionRow::questionText, "first?");
    mc.SetText(3, QuestionRow::questionText, "second?");
    tables_["MC"] = mc;
    TextTable qa = Items(StudyType::QuestionAnswer, 3);
    tables_["QA"] = qa;

    const auto eqRow = [](int q) { return Single("Eq", StudyType::Equals, q); };
    const auto mcRow = [](int q) { return Single("MC", StudyType::MultipleChoice, q); };
    // Eq, Eq, MC, MC, Eq gives four sections. Equals(2) is on row 2, each Multiple Choice question
    // gets its own section (rows 3 and 4), and the last Equals opens a new one on row 5 because
    // the type changed.
    TextTable four = Collect({eqRow(1), eqRow(2), mcRow(1), mcRow(2), eqRow(3)}, StudyType::AllTypes);
    EXPECT_EQ(four.Number(0, StudyHeader::sectionCount), 4);
    EXPECT_EQ(four.Number(0, StudyHeader::questionCount), 5);
    EXPECT_EQ(four.Text(2, Section::questionType), "Equals");
    EXPECT_EQ(four.Number(2, Section::questionCount), 2);
    EXPECT_EQ(four.Text(3, Section::questionText), "first?");
    EXPECT_EQ(four.Text(4, Section::questionText), "second?");
    EXPECT_EQ(four.Text(4, Section::givenAnswer), "0");
    EXPECT_EQ(four.Text(5, FieldIndex(1, I::firstText)), "e3");

    std::vector<CollectRecord> many;
    for (int q = 1; q <= 251; ++q)
        many.push_back(eqRow(q));
    // 250 + 1: the count function and the written study must agree on splitting a full section.
    EXPECT_EQ(CollectedSectionCount(StudyType::Test, many), 2);
    TextTable full = Collect(many, StudyType::Test);
    EXPECT_EQ(full.Number(2, Section::questionCount), 250);
    EXPECT_EQ(full.Number(3, Section::questionCount), 1);
    EXPECT_EQ(full.Text(3, FieldIndex(1, I::firstText)), "e251");

    // Matching runs in the middle and at the end: each pairs its own answers.
    const auto matchRow = [](int q) {
        return Single("QA", StudyType::Matching, q, "m" + std::to_string(q), "c" + std::to_string(q));
    };
    // "QA" is replaced by a three-item Matching study. The records m1, m2, eq1, m3, m1 give
    // Matching(2), Equals(1), Matching(2), so matching sections sit on rows 2 and 4.
    TextTable matching = Items(StudyType::Matching, 3);
    tables_["QA"] = matching;
    TextTable runs = Collect({matchRow(1), matchRow(2), eqRow(1), matchRow(3), matchRow(1)}, StudyType::AllTypes);
    ASSERT_EQ(runs.Number(0, StudyHeader::sectionCount), 3);
    for (int row : {2, 4}) {
        EXPECT_EQ(runs.Text(row, Section::questionType), "Matching");
        EXPECT_EQ(runs.Number(row, Section::matchChoiceCount), 2);
        for (int k = 1; k <= 2; ++k) {
            const int choice = LabelNumber(runs.Text(row, FieldIndex(k, I::matchLabel)), 0);
            // Row 4's run is records 3 and 1, so its own answers are c3 then c1. Repeating record
            // 1 is allowed and it pairs within its own section.
            const std::string own = row == 2 ? (k == 1 ? "c1" : "c2") : (k == 1 ? "c3" : "c1");
            EXPECT_EQ(runs.Text(row, FieldIndex(choice, I::matchChoiceText)), own) << row << " " << k;
        }
    }
}

TEST_F(CollectedStudyTest, AMixedSourceIsNumberedAsTheCollectListsNumberedIt)
{
    // Its Multiple Choice section stores a count of 3 and its section without
    // a type a count of 2; both count as the lists count them (1 and 0).
    TextTable t(5, SectionColumns);
    // Stored counts differ from what the lists count. Multiple Choice counts 1 and "None" counts
    // 0, so "QA one" is question 1 + 0 + 1 = 2 of the study.
    t.SetText(0, StudyHeader::studyType, "All types");
    t.SetNumber(0, StudyHeader::sectionCount, 3);
    t.SetText(2, Section::questionType, "Multiple Choice");
    t.SetNumber(2, Section::questionCount, 3);
    t.SetText(2, Section::questionText, "Which?");
    t.SetText(3, Section::questionType, "None");
    t.SetNumber(3, Section::questionCount, 2);
    t.SetText(4, Section::questionType, "Question - Answer");
    t.SetNumber(4, Section::questionCount, 2);
    Put(t, 4, 1, I::firstText, "QA one");
    Put(t, 4, 1, I::secondText, "one");
    Put(t, 4, 2, I::firstText, "QA two");
    WriteTable(t, "Mixed");

    // One study row, a predicate that accepts every name, and `ReadStudyForCollect` as the reader.
    const CollectModel model = BuildCollectModel(
            {Row("Mixed", "All types")}, [](const std::string&) { return true; },
            [](const std::string& name) { return ReadStudyForCollect(name); }, {});
    // Rows as the source list would show them with "<All>" (index 0) chosen and "Question -
    // Answer" as the target.
    const std::vector<CollectRecord> rows =
            BuildSourceRows(model, {"<All>", "Mixed"}, 0, "<All>", StudyType::QuestionAnswer);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].question, 2);
    EXPECT_EQ(rows[1].first, "QA one");

    // Only "Mixed" is left, as `ReadStudyForCollect` reads it, so the writer finds the question by
    // the same numbering the list used.
    tables_.clear();
    tables_["Mixed"] = *ReadStudyForCollect("Mixed");
    TextTable written = Collect({rows[1]}, StudyType::QuestionAnswer);
    EXPECT_EQ(written.Text(2, FieldIndex(1, I::firstText)), "QA one");
    EXPECT_EQ(written.Text(2, FieldIndex(1, I::secondText)), "one");

    // A question the source no longer holds, or of another type there, is not written.
    for (CollectRecord lost : {Mixed("Mixed", QuestionType::QuestionAnswer, 4), Mixed("Mixed", QuestionType::Equals, 2),
                               Mixed("Gone", QuestionType::QuestionAnswer, 2)}) {
        const CollectedStudy made =
                AssembleCollectedStudy({rows[0], lost}, StudyType::QuestionAnswer, Sources(), Seeded, Texts(), {});
        EXPECT_FALSE(made.study);
        EXPECT_EQ(made.failedSource, lost.name);
    }
}

TEST_F(CollectedStudyTest, APictureTravelsWithItsQuestionOncePerCopy)
{
    // The item flags a picture and points at slot 1. `Place` returns the image number to paint, 3
    // by 2 pixels in 32 bits.
    TextTable qa = Items(StudyType::QuestionAnswer, 1);
    Put(qa, 2, 1, I::firstText, "Shape?");
    Put(qa, 2, 1, I::hasImage, "1");
    qa.SetNumber(2, FieldIndex(1, I::imageSlot), 1);
    Study source;
    source.table = qa;
    const int image = source.pictures.Place(1, {2, 1});
    ASSERT_TRUE(ui::CreateImage(image, 3, 2, 32));
    // Each pixel gets its own colour from its x and y, so a copy that shifted or lost pixels would
    // not match.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            ui::SetImagePixel(image, x, y, ui::Rgba(10 * x, 20 * y, 30, 255));
    ASSERT_TRUE(WriteStudy(source, "Shapes", SaveAs::Study));

    const CollectRecord record = Single("Shapes", StudyType::QuestionAnswer, 1, "Shape?", "");
    // This reader goes through the saved file, so the picture arrives with the source; `Sources()`
    // would carry none.
    const SourceReader reader = [](const std::string& name) {
        return ReadStudy(StudySavePath(name, SaveAs::Study)).study;
    };
    // The same record twice: the read-back study must hold two picture slots, one copy per
    // question, each with the full pixels.
    CollectedStudy made = AssembleCollectedStudy({record, record}, StudyType::Cards, reader, Seeded, Texts(), {});
    ASSERT_TRUE(made.study);
    ASSERT_TRUE(WriteStudy(*made.study, "Deck", SaveAs::Study));
    StudyReadResult back = ReadStudy(DataFile("Deck"));
    ASSERT_TRUE(back.study);
    ASSERT_EQ(back.study->pictures.Slots().size(), 2u);
    for (int k = 1; k <= 2; ++k) {
        const TextTable& t = back.study->table;
        ASSERT_EQ(t.Number(2, FieldIndex(k, I::hasImage)), 1);
        const int copy = back.study->pictures.ImageOf(static_cast<int>(t.Number(2, FieldIndex(k, I::imageSlot))));
        ASSERT_EQ(ui::ImageWidth(copy), 3);
        ASSERT_EQ(ui::ImageHeight(copy), 2);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y)
                EXPECT_EQ(ui::ImagePixel(copy, x, y), ui::Rgba(10 * x, 20 * y, 30, 255));
    }
    // Nothing was made beside the program's studies.
    std::vector<std::string> entries;
    // After writing two studies, the program folder must hold only "Data".
    for (const auto& e : std::filesystem::directory_iterator(root_))
        entries.push_back(e.path().filename().string());
    EXPECT_EQ(entries, (std::vector<std::string>{"Data"}));
}

}  // namespace
