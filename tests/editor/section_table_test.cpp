// The section table of the mixed-type editors as a value: numbering, points,
// pictures, a change of type, empty sections and what is written.
#include "editor/section_table.h"

#include "editor/language_texts.h"
#include "text/blank_markup.h"
#include "ui/language.h"

#include <gtest/gtest.h>

namespace {

using editor::EditorContent;
using editor::EntryRow;
using editor::PictureState;
using editor::SectionNumbering;
using editor::SectionPosition;
using quiz::QuestionKind;

// The caption a SectionPosition carries: Continue for a section whose numbering flag is set, and
// Restart for one whose flag is clear, in every case below.
constexpr ui::TextId Continue = editor::Txt::ContinueNumbering;
constexpr ui::TextId Restart = editor::Txt::RestartNumbering;

// Copies the cell into a std::string so each EXPECT_EQ compares text contents.
std::string Cell(const TextTable& t, int row, int column) { return std::string{t.Text(row, column)}; }

// Wraps an answer in the blank marks. In a fill-in sentence each wrapped answer counts as one
// question, so Blank("b") and Blank("c") in one sentence make two.
std::string Blank(const std::string& answer)
{
    return std::string{BlankOpenMark} + answer + std::string{BlankCloseMark};
}

// A table of sections of the given kinds, each stored from `contents`.
TextTable Sections(const std::vector<EditorContent>& contents)
{
    // NewSectionTable already holds section 1, so AppendSection runs only from the second section
    // on. The type cell of each section is written before its content, the same order the picture
    // test below follows.
    TextTable t = editor::NewSectionTable();
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const int s = static_cast<int>(i) + 1;
        if (s > 1) editor::AppendSection(t, "", "");
        t.SetText(editor::SectionRowOf(s), Section::questionType,
                  QuestionTypeName(*quiz::QuestionTypeOf(contents[i].kind)));
        editor::WriteSectionContent(t, s, contents[i]);
    }
    return t;
}

// Only kind and entries are set; question text, choices, pictures and task keep their defaults, so
// each test sets just the fields it checks.
EditorContent Content(QuestionKind kind, std::vector<EntryRow> entries)
{
    EditorContent c;
    c.kind = kind;
    c.entries = std::move(entries);
    return c;
}

// Each numbering pair holds a section's question count and its flag. shown is the 1-based section
// asked for, and expected is its label and caption.
struct PositionCase {
    std::vector<SectionNumbering> sections;
    int shown;
    SectionPosition expected;
};

class SectionPositionTest : public testing::TestWithParam<PositionCase> {};

TEST_P(SectionPositionTest, LabelAndCaption)
{
    EXPECT_EQ(editor::PositionOfSection(GetParam().sections, GetParam().shown), GetParam().expected);
}

// Counts 3, 2 and 1 make 6 in all. Section 1 takes 1-3. Section 2 has its flag set and starts
// again at 1, giving 1-2. Section 3 has its flag clear, goes on from 2 and shows 3. With counts 0
// and 2 the empty section still takes number 1, so section 2 shows 2-3 of 3. With counts 4 and 0
// the total is 5, and the second section, its flag set, shows 1/5.
INSTANTIATE_TEST_SUITE_P(Sections, SectionPositionTest,
                         testing::Values(PositionCase{{{3, false}, {2, true}, {1, false}}, 1, {"1-3/6", Restart}},
                                         PositionCase{{{3, false}, {2, true}, {1, false}}, 2, {"1-2/6", Continue}},
                                         PositionCase{{{3, false}, {2, true}, {1, false}}, 3, {"3/6", Restart}},
                                         // One section without a type.
                                         PositionCase{{{0, false}}, 1, {"1/1", Restart}},
                                         // A section without questions takes one number.
                                         PositionCase{{{0, false}, {2, false}}, 2, {"2-3/3", Restart}},
                                         PositionCase{{{4, true}, {0, true}}, 2, {"1/5", Continue}}));

// Total points are each section's points times its question count, and an empty points cell counts
// as zero.
TEST(SectionTableTest, TotalPointsCountEachQuestionOfASectionAtItsPoints)
{
    // Two sentences, the first with two blanks and the second with one.
    EditorContent fill = Content(QuestionKind::FillInTheBlank,
                                 {{{"A " + Blank("b") + " and " + Blank("c")}}, {{"D " + Blank("e")}}});
    TextTable t = Sections({Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}, {{"q", "a"}}, {{"q", "a"}}}),
                            Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}, {{"q", "a"}}}), fill,
                            Content(QuestionKind::Essay, {{{"one"}}, {{"two"}}, {{"three"}}, {{"four"}}})});
    t.SetText(editor::SectionRowOf(1), Section::points, "5");
    t.SetText(editor::SectionRowOf(2), Section::points, "");
    t.SetText(editor::SectionRowOf(3), Section::points, "2");
    // Two sentences of three blanks: three questions.
    EXPECT_EQ(Cell(t, editor::SectionRowOf(3), Section::questionCount), "3");
    EXPECT_EQ(Cell(t, editor::SectionRowOf(3), Section::sentenceCount), "2");
    // 5 × 3 for the first section, 0 for the second with its empty points, 2 × 3 blanks for the
    // third, and nothing yet for the essay: 15 + 0 + 6 = 21.
    EXPECT_EQ(editor::TotalPoints(t), 21);
    // An essay counts its words.
    t.SetText(editor::SectionRowOf(4), Section::points, "3");
    // The four essay words at 3 points each add 12: 21 + 12 = 33.
    EXPECT_EQ(editor::TotalPoints(t), 33);
}

// MixedTableToWrite returns a separate table with the points clamped; day 19000 and marker 215 are
// passed as in study_filling_test.
TEST(SectionTableTest, PointsAreWrittenWithinAWordAndTheTotalCountsThem)
{
    TextTable t = Sections({Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}, {{"q", "a"}}})});
    t.SetText(editor::SectionRowOf(1), Section::points, "99999");
    const TextTable study = editor::MixedTableToWrite(t, QuestionKind::Test, 19000, 215, false);
    // 99999 is over the 65500 limit, so it is written as 65500.
    EXPECT_EQ(Cell(study, editor::SectionRowOf(1), Section::points), "65500");
    // The header total is taken from the clamped value: 2 questions × 65500 = 131000, not 2 ×
    // 99999.
    EXPECT_EQ(Cell(study, 0, StudyHeader::totalPoints), "131000");
    // The editor's own table keeps what was typed.
    EXPECT_EQ(Cell(t, editor::SectionRowOf(1), Section::points), "99999");
}

struct ClampCase {
    const char* typed;
    const char* shown;
};

class ClampPointsTest : public testing::TestWithParam<ClampCase> {};

// An empty field shows 0, and anything over 65500 shows 65500, even past the range of any integer
// type. Text in range is kept as typed, leading zeros included.
TEST_P(ClampPointsTest, FieldLeft) { EXPECT_EQ(editor::ClampedPointsText(GetParam().typed), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(Texts, ClampPointsTest,
                         testing::Values(ClampCase{"", "0"}, ClampCase{"65500", "65500"}, ClampCase{"65501", "65500"},
                                         ClampCase{"99999999999999999999999", "65500"}, ClampCase{"007", "007"}));

// The picture to store and the three cells it must leave: the path, the has-image flag and the
// slot.
struct PictureCase {
    PictureState picture;
    const char* path;
    const char* hasImage;
    const char* slot;
};

class SectionPictureTest : public testing::TestWithParam<PictureCase> {};

// One rule for an entry's picture and for the section's: a stale picture of
// the row never survives the one stored.
TEST_P(SectionPictureTest, EntryAndSection)
{
    // The row starts with a held picture in slot 7, so each case checks that the stored state
    // replaces it and leaves no slot 7 behind.
    TextTable t = Sections({Content(QuestionKind::QuestionAnswer, {{{"q", "a"}, PictureState::Held(7)}})});
    editor::WriteSectionContent(t, 1, Content(QuestionKind::QuestionAnswer, {{{"q", "a"}, GetParam().picture}}));
    const int row = editor::SectionRowOf(1);
    EXPECT_EQ(Cell(t, row, FieldIndex(1, ItemRow::imagePath)), GetParam().path);
    EXPECT_EQ(Cell(t, row, FieldIndex(1, ItemRow::hasImage)), GetParam().hasImage);
    EXPECT_EQ(Cell(t, row, FieldIndex(1, ItemRow::imageSlot)), GetParam().slot);

    // The section's own picture goes through studyPicture of a list section. It is written first
    // as a file and then as the case's state, so the old path must go.
    EditorContent list = Content(QuestionKind::ListWords, {{{"A.", "x"}}});
    list.studyPicture = PictureState::File("/old.png");
    // The type cell is changed before the list content is written.
    t.SetText(row, Section::questionType, "List - Know words");
    editor::WriteSectionContent(t, 1, list);
    list.studyPicture = GetParam().picture;
    editor::WriteSectionContent(t, 1, list);
    EXPECT_EQ(Cell(t, row, Section::imagePath), GetParam().path);
    EXPECT_EQ(Cell(t, row, Section::hasImage), GetParam().hasImage);
    EXPECT_EQ(Cell(t, row, Section::imageSlot), GetParam().slot);
    // Reading the section back gives the same state that was written.
    EXPECT_EQ(editor::SectionContentOf(t, 1).studyPicture, GetParam().picture);
}

// A file fills the path and writes the flag 0 with no slot. A held picture clears the path and
// writes 1 with its slot number. None clears all three.
INSTANTIATE_TEST_SUITE_P(States, SectionPictureTest,
                         testing::Values(PictureCase{PictureState::File("/pics/a.png"), "/pics/a.png", "0", ""},
                                         PictureCase{PictureState::Held(3), "", "1", "3"},
                                         PictureCase{PictureState::None(), "", "0", ""}));

// Changing only the type cell leaves the old entry cells in place. Rewriting the content then sets
// the count and the first entry.
TEST(SectionTableTest, ATypeChangeKeepsTheFormerCellsUntilTheNewTypeOverwritesThem)
{
    TextTable t = Sections({Content(QuestionKind::QuestionAnswer, {{{"q1", "a1"}}, {{"q2", "a2"}}})});
    const int row = editor::SectionRowOf(1);
    t.SetText(row, Section::questionType, "True/False");
    EXPECT_EQ(Cell(t, row, FieldIndex(2, ItemRow::firstText)), "q2");
    // The entry's number 3 is written into the second text cell, and the true/false entry gets the
    // given answer 2.
    editor::WriteSectionContent(t, 1, Content(QuestionKind::TrueFalse, {{{"sky"}, PictureState::None(), 3}}));
    EXPECT_EQ(Cell(t, row, Section::questionCount), "1");
    EXPECT_EQ(Cell(t, row, FieldIndex(1, ItemRow::firstText)), "sky");
    EXPECT_EQ(Cell(t, row, FieldIndex(1, ItemRow::secondText)), "3");
    EXPECT_EQ(Cell(t, row, FieldIndex(1, ItemRow::givenAnswer)), "2");
    // Unread past the count.
    EXPECT_EQ(Cell(t, row, FieldIndex(2, ItemRow::firstText)), "q2");
    // Entry 2's cells stay, but the count of 1 stops SectionContentOf after the first entry.
    EXPECT_EQ(editor::SectionContentOf(t, 1).entries.size(), 1u);
}

TEST(SectionTableTest, CapacityGrowsWithTheFullestSectionAndKeepsEveryCell)
{
    // A new table fits one item per section in 60 columns.
    TextTable t = editor::NewSectionTable();
    EXPECT_EQ(editor::SectionCapacity(t), 1);
    EXPECT_EQ(t.ColumnCount(), 60);
    t.SetText(0, StudyHeader::totalPoints, "9");
    std::vector<EntryRow> words;
    for (int i = 0; i < 40; ++i)
        words.push_back({{"w" + std::to_string(i)}});
    t.SetText(editor::SectionRowOf(1), Section::questionType, "Essay");
    editor::WriteSectionContent(t, 1, Content(QuestionKind::Essay, words));
    // Forty essay words raise the capacity to 40, and the header cell written earlier is kept.
    EXPECT_EQ(editor::SectionCapacity(t), 40);
    EXPECT_EQ(Cell(t, 0, StudyHeader::totalPoints), "9");
    // Item indices are 1-based, so the 40th item holds w39, the last word of the 0-based loop.
    EXPECT_EQ(Cell(t, editor::SectionRowOf(1), FieldIndex(40, ItemRow::essayWord)), "w39");
}

// Only multiple-choice sections are checked. Each problem is a line that starts with a newline and
// gives its message text followed by the section number.
TEST(SectionTableTest, MultipleChoiceProblemsNameTheirSections)
{
    EditorContent blank = Content(QuestionKind::MultipleChoice, {});
    EditorContent unticked = Content(QuestionKind::MultipleChoice, {{{"a"}}, {{"b"}}});
    unticked.questionText = "Which?";
    TextTable t = Sections(
            {Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}}), blank, Content(QuestionKind::Essay, {}), unticked});
    // A multiple-choice section counts one question even with no entries.
    EXPECT_EQ(Cell(t, editor::SectionRowOf(2), Section::questionCount), "1");
    // Section 2 has neither question text nor choices. Section 4 has both, but none of its entries
    // is a correct choice. Sections 1 and 3 add nothing.
    EXPECT_EQ(editor::MultipleChoiceSectionObservations(t), "\n" + ui::Text(editor::Txt::NoExpression) + "2" + "\n" +
                                                                    ui::Text(editor::Txt::NoChoices) + "2" + "\n" +
                                                                    ui::Text(editor::Txt::NoCorrectChoice) + "4");
}

TEST(SectionTableTest, EmptySectionsGoAndWithNoneLeftTheStudyStartsOverKeepingItsOptions)
{
    TextTable t = Sections({Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}}), Content(QuestionKind::Essay, {}),
                            Content(QuestionKind::Equals, {{{"x", "1", "y", "2"}}})});
    // The essay section with no entries counts as empty and is removed, so the Equals section
    // moves up from 3 to 2.
    EXPECT_TRUE(editor::HasEmptySection(t));
    editor::DeleteEmptySections(t);
    EXPECT_EQ(editor::SectionCountOf(t), 2);
    EXPECT_EQ(editor::SectionKindOf(t, 2), QuestionKind::Equals);
    EXPECT_FALSE(editor::HasEmptySection(t));

    // When every section is empty, one section of kind None is left, and the options row keeps its
    // password.
    TextTable empty = Sections({Content(QuestionKind::Essay, {}), Content(QuestionKind::Matching, {})});
    empty.SetText(1, StudyOptions::password, "secret");
    EXPECT_EQ(editor::SectionCapacity(empty), 1);
    editor::DeleteEmptySections(empty);
    EXPECT_EQ(editor::SectionCountOf(empty), 1);
    EXPECT_EQ(editor::SectionKindOf(empty, 1), QuestionKind::None);
    EXPECT_EQ(Cell(empty, 1, StudyOptions::password), "secret");
}

// MixedTableToWrite resets each given answer by its kind and rebuilds the header counts.
TEST(SectionTableTest, FinishResetsEachAnswerByItsKindAndCountsTheQuestions)
{
    EditorContent choice = Content(QuestionKind::MultipleChoice, {{{"a"}, PictureState::None(), 2}});
    choice.questionText = "Q";
    EditorContent matching = Content(QuestionKind::Matching, {{{"1.", "x"}}});
    matching.choices = {"c"};
    TextTable t =
            Sections({choice, Content(QuestionKind::TrueFalse, {{{"s"}}}), matching,
                      Content(QuestionKind::FillInTheBlank, {{{Blank("a") + Blank("b")}}}),
                      Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}}), Content(QuestionKind::Essay, {{{"w"}}})});
    const auto row = [](int s) { return editor::SectionRowOf(s); };
    // One answer is set for each kind, to show what each is reset to.
    t.SetText(row(1), Section::givenAnswer, "5");
    t.SetText(row(3), FieldIndex(1, ItemRow::givenAnswer), "0");
    t.SetText(row(4), FieldIndex(1, ItemRow::givenAnswer), "a\nb\n");
    t.SetText(row(5), FieldIndex(1, ItemRow::givenAnswer), "typed");
    t.SetText(row(6), Section::givenAnswer, "an essay");
    t.SetText(1, StudyOptions::password, "pw");
    t.SetText(0, StudyHeader::timesStudied, "4");

    const TextTable study = editor::MixedTableToWrite(t, QuestionKind::AllTypes, 19000, 220, false);
    // A multiple-choice section goes to 0, a true/false item to 2, and a matching item to -1.
    // Fill-in, question-answer and essay answers become empty.
    EXPECT_EQ(Cell(study, row(1), Section::givenAnswer), "0");
    EXPECT_EQ(Cell(study, row(2), FieldIndex(1, ItemRow::givenAnswer)), "2");
    EXPECT_EQ(Cell(study, row(3), FieldIndex(1, ItemRow::givenAnswer)), "-1");
    EXPECT_EQ(Cell(study, row(4), FieldIndex(1, ItemRow::givenAnswer)), "");
    EXPECT_EQ(Cell(study, row(5), FieldIndex(1, ItemRow::givenAnswer)), "");
    EXPECT_EQ(Cell(study, row(6), Section::givenAnswer), "");
    // 1 + 1 + 1 + 2 blanks + 1 + 1 word.
    EXPECT_EQ(Cell(study, 0, StudyHeader::questionCount), "7");
    EXPECT_EQ(Cell(study, 0, StudyHeader::sectionCount), "6");
    EXPECT_EQ(Cell(study, 0, StudyHeader::studyType), "All types");
    EXPECT_EQ(Cell(study, 0, StudyHeader::fileMarker), "220");
    // Times studied goes back to 0 and able-to-quit is set to 1, while the password in the options
    // row is kept.
    EXPECT_EQ(Cell(study, 0, StudyHeader::timesStudied), "0");
    EXPECT_EQ(Cell(study, 1, StudyOptions::ableToQuit), "1");
    EXPECT_EQ(Cell(study, 1, StudyOptions::password), "pw");
}

}  // namespace
