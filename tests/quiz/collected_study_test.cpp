// The collected study written from values: for every target type the cells
// each question becomes, its answer left "nothing given", the own fields that
// close the study or each section, and the pictures that travel with their
// questions; and the numbering of a study's questions as the lists show them.
#include "quiz/collected_study.h"
#include "quiz/item_texts.h"
#include "quiz/positions.h"
#include "quiz/question_kinds.h"

#include "quiz_fixtures.h"
#include "text/numbering_label.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace quiz_test;
using quiz::CollectedEntry;
using quiz::CollectPlace;
using quiz::QuestionKind;
using K = QuestionKind;
using T = StudyType;
namespace I = ItemRow;

// The words of the English language, each in its own slot.
quiz::ConversionTexts Texts()
{
    // The order of these nine words is the order of the ConversionTexts slots. The Equals case
    // expects "Question" and "Answer" for a matching item and "Front" and "Back" for a card.
    return {"True", "Question", "Answer", "Expression", "T/F", "Sentence", "Word", "Front", "Back"};
}

Study Of(TextTable table)
{
    // The study starts with no pictures placed.
    Study study;
    study.table = std::move(table);
    return study;
}

// A picture in `slot` at (row, item) of `study`; only its image number matters here.
void GivePicture(Study& study, int row, int item, int slot)
{
    // Marks the item as having a picture, names its slot and places that slot in the study's
    // pictures, so all three agree. Item 0 addresses the row's own fields, as for the question row
    // of a choice study.
    study.table.SetText(row, FieldIndex(item, I::hasImage), "1");
    study.table.SetNumber(row, FieldIndex(item, I::imageSlot), slot);
    study.pictures.Place(slot, {row, item});
}

// One study of every kind a question can come from, each with a few entries.
std::map<std::string, Study> Sources()
{
    // Keys are the names a Pick uses to choose its source.
    std::map<std::string, Study> s;

    TextTable mc = SingleStudy(T::MultipleChoice, 1);
    mc.SetText(2, QuestionRow::questionText, "Capital?");
    mc.SetNumber(2, QuestionRow::choiceCount, 2);
    SetItem(mc, 2, 1, QuestionRow::choiceText, "Oslo");
    // A choice state of 2 marks Oslo as the correct choice.
    SetItem(mc, 2, 1, QuestionRow::choiceState, "2");
    SetItem(mc, 2, 2, QuestionRow::choiceText, "Rome");
    SetItem(mc, 2, 2, QuestionRow::choiceState, "0");
    s["MC"] = Of(mc);
    GivePicture(s["MC"], 2, 0, 4);

    TextTable tf = SingleStudy(T::TrueFalse, 2);
    SetItem(tf, 2, 1, I::firstText, "Fire is cold");
    // "0" makes the first statement false, which the MultipleChoice case shows by marking False
    // correct. The second statement's "3" is copied unchanged in the TrueFalse case.
    SetItem(tf, 2, 1, I::secondText, "0");
    SetItem(tf, 2, 2, I::firstText, "Ice is cold");
    SetItem(tf, 2, 2, I::secondText, "3");
    s["TF"] = Of(tf);

    TextTable qa = SingleStudy(T::QuestionAnswer, 2);
    SetItem(qa, 2, 1, I::firstText, "Two and two?");
    SetItem(qa, 2, 1, I::secondText, "Four");
    SetItem(qa, 2, 2, I::firstText, "Sky?");
    SetItem(qa, 2, 2, I::secondText, "Blue");
    s["QA"] = Of(qa);
    // The picture sits on item 2, so picking QA 1 carries no picture.
    GivePicture(s["QA"], 2, 2, 9);

    TextTable cards = SingleStudy(T::Cards, 1);
    SetItem(cards, 2, 1, I::firstText, "Hund");
    SetItem(cards, 2, 1, I::secondText, "Dog");
    s["Deck"] = Of(cards);

    TextTable eq = SingleStudy(T::Equals, 1);
    SetItem(eq, 2, 1, I::expression1, "Metres");
    SetItem(eq, 2, 1, I::firstText, "1 km");
    SetItem(eq, 2, 1, I::expression2, "Value");
    SetItem(eq, 2, 1, I::secondText, "1000");
    s["Eq"] = Of(eq);

    TextTable matching = SingleStudy(T::Matching, 1);
    matching.SetNumber(0, StudyHeader::matchChoiceCount, 1);
    SetItem(matching, 2, 1, I::firstText, "Dog");
    SetItem(matching, 2, 1, I::matchLabel, "A.");
    SetItem(matching, 2, 1, I::matchChoiceText, "Barks");
    s["Match"] = Of(matching);
    // A matching study's picture is the whole study's: no question takes it along.
    GivePicture(s["Match"], 0, 0, 2);

    TextTable fib = SingleStudy(T::FillInTheBlank, 3);
    // Two sentences with three blanks between them: Sentence("cat", "mat") has two and
    // Sentence("dog") has one.
    fib.SetNumber(0, StudyHeader::sentenceCount, 2);
    SetItem(fib, 2, 1, I::firstText, Sentence("cat", "mat"));
    SetItem(fib, 2, 2, I::firstText, Sentence("dog"));
    s["FIB"] = Of(fib);

    TextTable order = SingleStudy(T::ListOrder, 2);
    SetItem(order, 2, 1, I::listItemText, "Mercury");
    SetItem(order, 2, 2, I::listItemText, "Venus");
    s["Order"] = Of(order);

    TextTable words = SingleStudy(T::ListWords, 1);
    SetItem(words, 2, 1, I::listItemText, "Earth");
    s["Words"] = Of(words);

    // Both term kinds store the definition first and the term second.
    TextTable kd = SingleStudy(T::KnowDefinition, 1);
    SetItem(kd, 2, 1, I::firstText, "A young cat");
    SetItem(kd, 2, 1, I::secondText, "Kitten");
    s["KD"] = Of(kd);
    TextTable kt = SingleStudy(T::KnowTerm, 1);
    SetItem(kt, 2, 1, I::firstText, "A young dog");
    SetItem(kt, 2, 1, I::secondText, "Puppy");
    s["KT"] = Of(kt);

    // Sections: an essay of two words and a sentence of one blank.
    TextTable mixed = MixedStudy(2, T::Test);
    SetSection(mixed, 1, QuestionType::Essay, 2);
    SetItem(mixed, 2, 1, I::essayWord, "river");
    SetItem(mixed, 2, 2, I::essayWord, "delta");
    SetSection(mixed, 2, QuestionType::FillInTheBlank, 1, 1);
    SetItem(mixed, 3, 1, I::firstText, Sentence("owl"));
    s["Mixed"] = Of(mixed);
    // Question 3 of the mixed study is its sentence, which carries this picture; questions 1 and 2
    // are the essay words.
    GivePicture(s["Mixed"], 3, 1, 7);
    return s;
}

// A question of a source, as the lists numbered it.
struct Pick {
    std::string source;
    // Counted from 1, as LocateCollectQuestion counts: 0 and one past the last question find
    // nothing.
    int q;
};

// A cell of the new study: (row, item, field) holding `text`. With
// `throughLabel` the cell is the matching choice that item's label names.
struct Expect {
    int row;
    int item;
    int field;
    std::string text;
    bool throughLabel = false;
};

struct Case {
    std::string name;
    StudyType target;
    std::vector<Pick> picks;
    std::vector<Expect> cells;
    // Both the copy calls made and the picture slots of the new study must equal this count.
    int picturesCopied = 0;
};

// Test names come from each case's name, and a failing case prints only its name.
std::string CaseName(const testing::TestParamInfo<Case>& info) { return info.param.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CollectedStudyTable : public testing::TestWithParam<Case> {
protected:
    // Built fresh for each test, and alive for as long as the entries that point into it.
    std::map<std::string, Study> sources_ = Sources();
    // Each (from, to) slot pair the copy callback was asked for, in call order.
    std::vector<std::pair<int, int>> copies_;

    std::vector<CollectedEntry> Entries(const std::vector<Pick>& picks)
    {
        std::vector<CollectedEntry> entries;
        for (const Pick& pick : picks) {
            const Study& source = sources_.at(pick.source);
            // The kind comes from each source's own table, so a pick carries the kind of the study
            // it came from.
            const std::optional<QuestionKind> kind = quiz::StudyKind(source.table);
            const std::optional<CollectPlace> place = quiz::LocateCollectQuestion(source.table, *kind, pick.q);
            EXPECT_TRUE(place) << pick.source << " " << pick.q;
            // A pick that cannot be located fails the test and is skipped, so the other picks
            // still build a study.
            if (!place) continue;
            // The item's first and second texts as the lists show them, with "True" as the word
            // for a true statement.
            const quiz::FirstSecondText listed =
                    quiz::ItemFirstSecondText({source.table, place->sectionRow}, place->kind, place->entry, "True");
            entries.push_back({&source, *place, listed});
        }
        return entries;
    }

    // Writes the case's picks into a study of its target type.
    Study Write(const Case& c)
    {
        // Always the last choice: a fixed random order.
        const RandomSource seeded = [](int maximum) { return maximum; };
        // Records each requested copy and reports success, so no picture copy fails in these
        // tests.
        const quiz::PictureCopy copy = [this](int from, int to) {
            copies_.emplace_back(from, to);
            return true;
        };
        // The pair {217, 19000} is checked back as the header's file marker and edited day.
        return quiz::WriteCollectedStudy(Entries(c.picks), c.target, seeded, Texts(), {217, 19000}, copy);
    }
};

// Checks the header's type name, file marker and edited day, the quit option, each listed cell and
// the count of pictures carried. Cells the case does not list are not checked.
TEST_P(CollectedStudyTable, EveryTargetWritesItsQuestionsUnansweredAndClosesItsOwnFields)
{
    const Case& c = GetParam();
    const Study made = Write(c);
    const TextTable& t = made.table;
    EXPECT_EQ(t.Text(StudyHeader::row, StudyHeader::studyType), StudyTypeName(c.target));
    EXPECT_EQ(t.Number(StudyHeader::row, StudyHeader::fileMarker), 217);
    EXPECT_EQ(t.Number(StudyHeader::row, StudyHeader::editedDay), 19000);
    EXPECT_EQ(t.Number(StudyOptions::row, StudyOptions::ableToQuit), 1);
    for (const Expect& e : c.cells) {
        int item = e.item;
        // A cell marked through its label is found by the label on its item: "B." reads as item 2
        // under letter numbering, and that item's field is the one checked.
        if (e.throughLabel) {
            item = LabelNumber(t.Text(e.row, FieldIndex(e.item, I::matchLabel)),
                               static_cast<int>(NumberingStyle::Letters));
        }
        EXPECT_EQ(t.Text(e.row, FieldIndex(item, e.field)), e.text)
                << "row " << e.row << " item " << e.item << " field " << e.field;
    }
    // Every picture that travels with a question must be copied once and placed once.
    EXPECT_EQ(static_cast<int>(copies_.size()), c.picturesCopied);
    EXPECT_EQ(static_cast<int>(made.pictures.Slots().size()), c.picturesCopied);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, CollectedStudyTable, testing::Values(
    Case{"MultipleChoice", T::MultipleChoice, {{"MC", 1}, {"TF", 1}}, {
        {0, 0, StudyHeader::questionCount, "2"},
        {2, 0, QuestionRow::questionText, "Capital?"}, {2, 0, QuestionRow::choiceCount, "2"},
        {2, 1, QuestionRow::choiceText, "Oslo"}, {2, 1, QuestionRow::choiceState, "2"},
        {2, 2, QuestionRow::choiceText, "Rome"}, {2, 2, QuestionRow::choiceState, "0"},
        {2, 0, QuestionRow::givenAnswer, "0"},
        {2, 0, QuestionRow::hasImage, "1"}, {2, 0, QuestionRow::imageSlot, "1"},
        // A false statement: "False" is the correct choice.
        {3, 0, QuestionRow::questionText, "Fire is cold"},
        {3, 1, QuestionRow::choiceText, "True"}, {3, 1, QuestionRow::choiceState, "0"},
        {3, 2, QuestionRow::choiceText, "False"}, {3, 2, QuestionRow::choiceState, "2"},
        {3, 0, QuestionRow::givenAnswer, "0"}, {3, 0, QuestionRow::hasImage, "0"}}, 1},
    Case{"Equals", T::Equals, {{"Deck", 1}, {"Eq", 1}, {"Order", 2}, {"Match", 1}, {"KD", 1}}, {
        {0, 0, StudyHeader::questionCount, "5"},
        {2, 1, I::expression1, "Front"}, {2, 1, I::expression2, "Back"},
        {2, 1, I::firstText, "Hund"}, {2, 1, I::secondText, "Dog"}, {2, 1, I::givenAnswer, ""},
        {2, 2, I::expression1, "Metres"}, {2, 2, I::expression2, "Value"},
        {2, 2, I::firstText, "1 km"}, {2, 2, I::secondText, "1000"},
        {2, 3, I::expression1, "Words"}, {2, 3, I::expression2, "Order"},
        {2, 3, I::firstText, "Venus"}, {2, 3, I::secondText, "B."},
        {2, 4, I::expression1, "Question"}, {2, 4, I::expression2, "Answer"},
        {2, 4, I::firstText, "Dog"}, {2, 4, I::secondText, "Barks"}, {2, 4, I::hasImage, "0"},
        {2, 5, I::expression1, "Term"}, {2, 5, I::expression2, "Definition"},
        {2, 5, I::firstText, "Kitten"}, {2, 5, I::secondText, "A young cat"}}},
    Case{"TrueFalse", T::TrueFalse, {{"TF", 2}}, {
        {0, 0, StudyHeader::questionCount, "1"},
        {2, 1, I::firstText, "Ice is cold"}, {2, 1, I::secondText, "3"}, {2, 1, I::givenAnswer, "2"}}},
    Case{"QuestionAnswer", T::QuestionAnswer, {{"KD", 1}, {"QA", 2}, {"TF", 1}}, {
        {2, 1, I::firstText, "Kitten"}, {2, 1, I::secondText, "A young cat"}, {2, 1, I::givenAnswer, ""},
        {2, 2, I::firstText, "Sky?"}, {2, 2, I::secondText, "Blue"},
        {2, 2, I::hasImage, "1"}, {2, 2, I::imageSlot, "1"},
        {2, 3, I::firstText, "Fire is cold"}, {2, 3, I::secondText, "False"}}, 1},
    // Cards keep no answer; the question's picture goes with it, and an essay word is no card.
    Case{"Cards", T::Cards, {{"MC", 1}, {"Mixed", 1}, {"FIB", 1}}, {
        {0, 0, StudyHeader::questionCount, "2"},
        {2, 1, I::firstText, "Capital?"}, {2, 1, I::secondText, "Oslo"}, {2, 1, I::givenAnswer, ""},
        {2, 1, I::hasImage, "1"}, {2, 1, I::imageSlot, "1"},
        {2, 2, I::firstText, "The _____ sat on the _____."}, {2, 2, I::secondText, "cat, mat"}}, 1},
    Case{"Matching", T::Matching, {{"QA", 1}, {"Deck", 1}, {"Match", 1}}, {
        {0, 0, StudyHeader::questionCount, "3"}, {0, 0, StudyHeader::matchChoiceCount, "3"},
        {0, 0, StudyHeader::numberingStyle, "0"},
        {2, 1, I::firstText, "Two and two?"}, {2, 1, I::matchChoiceText, "Four", true},
        {2, 2, I::firstText, "Hund"}, {2, 2, I::matchChoiceText, "Dog", true},
        {2, 3, I::firstText, "Dog"}, {2, 3, I::matchChoiceText, "Barks", true},
        {2, 1, I::givenAnswer, "-1"}, {2, 3, I::givenAnswer, "-1"}, {2, 1, I::hasImage, ""}}},
    // The sentences keep their marks and count their blanks; a section's sentence brings its picture.
    Case{"FillInTheBlank", T::FillInTheBlank, {{"FIB", 1}, {"Mixed", 3}, {"FIB", 2}}, {
        {0, 0, StudyHeader::questionCount, "4"}, {0, 0, StudyHeader::sentenceCount, "3"},
        {2, 1, I::firstText, Sentence("cat", "mat")}, {2, 1, I::givenAnswer, ""},
        {2, 2, I::firstText, Sentence("owl")}, {2, 2, I::hasImage, "1"}, {2, 2, I::imageSlot, "1"},
        {2, 3, I::firstText, Sentence("dog")}}, 1},
    Case{"ListOrder", T::ListOrder, {{"Words", 1}, {"Order", 1}}, {
        {0, 0, StudyHeader::questionCount, "2"}, {0, 0, StudyHeader::numberingStyle, "1"},
        {2, 1, I::listItemText, "Earth"}, {2, 2, I::listItemText, "Mercury"}, {2, 2, I::givenAnswer, "-1"}}},
    Case{"ListWords", T::ListWords, {{"Order", 2}}, {
        {0, 0, StudyHeader::numberingStyle, "1"}, {2, 1, I::listItemText, "Venus"}, {2, 1, I::givenAnswer, ""}}},
    Case{"KnowDefinition", T::KnowDefinition, {{"KT", 1}, {"KD", 1}}, {
        {2, 1, I::firstText, "A young dog"}, {2, 1, I::secondText, "Puppy"},
        {2, 2, I::firstText, "A young cat"}, {2, 2, I::secondText, "Kitten"}, {2, 2, I::givenAnswer, ""}}},
    Case{"KnowTerm", T::KnowTerm, {{"KD", 1}}, {
        {2, 1, I::firstText, "A young cat"}, {2, 1, I::secondText, "Kitten"}}},
    // A section at each change of kind and for every choice question.
    Case{"AllTypes", T::AllTypes, {{"Eq", 1}, {"QA", 1}, {"MC", 1}, {"MC", 1}, {"Mixed", 1}, {"Mixed", 2}}, {
        {0, 0, StudyHeader::sectionCount, "5"}, {0, 0, StudyHeader::questionCount, "6"},
        {2, 0, Section::questionType, "Equals"}, {2, 0, Section::questionCount, "1"},
        {2, 1, I::expression1, "Metres"}, {2, 1, I::firstText, "1 km"}, {2, 1, I::givenAnswer, ""},
        {3, 0, Section::questionType, "Question - Answer"}, {3, 1, I::secondText, "Four"},
        {4, 0, Section::questionType, "Multiple Choice"}, {4, 0, Section::questionCount, "1"},
        {4, 0, Section::questionText, "Capital?"}, {4, 1, QuestionRow::choiceText, "Oslo"},
        {4, 0, Section::givenAnswer, "0"}, {4, 0, Section::imageSlot, "1"},
        {5, 0, Section::questionText, "Capital?"}, {5, 0, Section::imageSlot, "2"},
        {6, 0, Section::questionType, "Essay"}, {6, 0, Section::questionCount, "2"},
        {6, 1, I::essayWord, "river"}, {6, 2, I::essayWord, "delta"}}, 2},
    Case{"Test", T::Test, {{"Order", 1}, {"FIB", 2}, {"FIB", 1}, {"Match", 1}, {"Deck", 1}}, {
        {0, 0, StudyHeader::sectionCount, "3"}, {0, 0, StudyHeader::questionCount, "5"},
        {2, 0, Section::questionType, "List - Know order"}, {2, 0, Section::numberingStyle, "1"},
        {2, 1, I::listItemText, "Mercury"}, {2, 1, I::givenAnswer, "-1"},
        {3, 0, Section::questionType, "Fill in the blank"}, {3, 0, Section::questionCount, "3"},
        {3, 0, Section::sentenceCount, "2"}, {3, 1, I::firstText, Sentence("dog")},
        {4, 0, Section::questionType, "Matching"}, {4, 0, Section::matchChoiceCount, "1"},
        {4, 0, Section::numberingStyle, "0"}, {4, 1, I::matchChoiceText, "Barks", true},
        {4, 0, Section::points, ""}}}),
    CaseName);
// clang-format on

TEST(CollectQuestions, EachQuestionIsFoundAgainByItsNumber)
{
    // Every source study is checked, the mixed one included.
    for (const auto& [name, study] : Sources()) {
        const QuestionKind kind = *quiz::StudyKind(study.table);
        // The list is in question order, so entry i holds question i + 1.
        const std::vector<quiz::CollectQuestion> questions = quiz::CollectQuestions(study.table, kind, "True");
        // A sentence and an essay word count once each, a section without points as much as one with.
        EXPECT_EQ(static_cast<int>(questions.size()), quiz::QuestionCount(study.table, StudyHeader::row, kind)) << name;
        for (std::size_t i = 0; i < questions.size(); ++i) {
            const int q = static_cast<int>(i) + 1;
            // Each listed question's place must be found again from its number alone.
            EXPECT_EQ(quiz::LocateCollectQuestion(study.table, kind, q), questions[i].place) << name << " " << q;
        }
        // Numbers outside 1 to the count locate nothing.
        EXPECT_FALSE(quiz::LocateCollectQuestion(study.table, kind, 0)) << name;
        EXPECT_FALSE(quiz::LocateCollectQuestion(study.table, kind, static_cast<int>(questions.size()) + 1)) << name;
    }
}

}  // namespace
