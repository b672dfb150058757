// Finish of the "All types" and "Test" editors, headless: the checks in their
// order, the empty sections, points and what the study file and the study
// list then hold.
#include "mixed_editor_fixture.h"

#include "app/observations.h"
#include "editor/editor_opening.h"
#include "editor/language_texts.h"

#include <QApplication>

namespace {

using namespace mixed_test;

// The cell is copied into a std::string so that EXPECT_EQ compares text and not pointers.
std::string Cell(const TextTable& t, int row, int column) { return std::string{t.Text(row, column)}; }

// In these tests an entry carrying 2 as its third value is a ticked choice. An entry without it is
// unticked.
EditorContent Choice(const std::string& text, std::vector<EntryRow> choices)
{
    EditorContent c = Content(QuestionKind::MultipleChoice, std::move(choices));
    c.questionText = text;
    return c;
}

// The row of the study list naming `name`; empty when none.
std::vector<std::string> ListRow(const std::string& name)
{
    // The study list is searched for the first row whose column 0 equals name, and its 7 columns
    // are copied in order.
    for (int row = 0; row < ui::CountItems(app::StudyList); ++row) {
        if (ui::GetItemText(app::StudyList, row, 0) != name) continue;
        std::vector<std::string> cells;
        cells.reserve(7);
        for (int c = 0; c < 7; ++c)
            cells.push_back(ui::GetItemText(app::StudyList, row, c));
        return cells;
    }
    return {};
}

class MixedFinishTest : public MixedEditorTest {
protected:
    static void Finish() { Send(Click(Window(), Open().finishButton)); }
};

// Section 1 is valid. Section 2 is a choice with no question and no choices, section 3 is an empty
// essay, and section 4 is a choice with nothing ticked. The first Finish collects the faults into
// one "OBS!" box in section order (2, 2, 4) and leaves out the empty essay. Nothing is written and
// the editor stays open.
TEST_F(MixedFinishTest, ChecksInOneBoxThenTheEmptySectionsThenTheStudy)
{
    TextTable table = SectionsOf({Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}}), Choice("", {}),
                                  Content(QuestionKind::Essay, {}), Choice("Which?", {{{"a"}}, {{"b"}}})});
    OpenOn(QuestionKind::AllTypes, table, "Checks");
    requesters_.AnswerMessage(ui::MessageOk);
    Finish();
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, "OBS!");
    EXPECT_EQ(requesters_.Messages()[0].text,
              app::ObservationsMessage("\n" + ui::Text(editor::Txt::NoExpression) + "2\n" +
                                       ui::Text(editor::Txt::NoChoices) + "2\n" +
                                       ui::Text(editor::Txt::NoCorrectChoice) + "4"));
    EXPECT_EQ(Window(), editor::AllTypesEditorWindow);
    EXPECT_FALSE(ui::FileExists(DataFile("Checks.qzm")));

    // Fixed: a question with a ticked choice, and the tick.
    editor::WriteSectionContent(Sections(), 2, Choice("Capital?", {{{"Paris"}, {}, 2}}));
    // With sections 2 and 4 now valid, only the empty section 3 remains. This Finish asks whether
    // to delete empty groups, and the answer No keeps all 4 sections and writes nothing.
    editor::WriteSectionContent(Sections(), 4, Choice("Which?", {{{"a"}, {}, 2}, {{"b"}}}));
    requesters_.AnswerMessage(ui::MessageNo);
    Finish();
    ASSERT_EQ(requesters_.Messages().size(), 2u);
    EXPECT_EQ(requesters_.Messages()[1].text,
              ui::Text(editor::Txt::EmptyGroups) + "\n\n" + ui::Text(editor::Txt::DeleteEmptyGroups));
    EXPECT_EQ(editor::SectionCountOf(Sections()), 4);

    requesters_.AnswerMessage(ui::MessageYes);
    // Yes deletes section 3. The editor then shows the new section 3, formerly section 4 with
    // "Which?", and still writes no file. Only the next Finish writes it.
    Finish();
    EXPECT_EQ(editor::SectionCountOf(Sections()), 3);
    EXPECT_EQ(editor::OpenEditor().shownSection, 3);
    EXPECT_EQ(editor::SectionKindOf(Sections(), 3), QuestionKind::MultipleChoice);
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "Which?");
    EXPECT_FALSE(ui::FileExists(DataFile("Checks.qzm")));

    // With nothing left to report, Finish writes Checks.qzm with 3 sections, closes the editor and
    // updates the study list.
    Finish();
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    StudyReadResult read = ReadStudy(DataFile("Checks.qzm"));
    ASSERT_TRUE(read.study.has_value());
    EXPECT_EQ(read.study->table.Number(0, StudyHeader::sectionCount), 3);
    EXPECT_EQ(ListRow("Checks").at(2), "3");
}

// Back in the main window after Finish, the keys are in the study list (no
// row selected), not on the button pressed last, which may be Delete.
TEST_F(MixedFinishTest, AfterFinishTheStudyListHasTheKeys)
{
    // The focus is placed on the main window's Delete button before the editor opens. After Finish
    // it must be on the study list, with no row selected and the main window active.
    ui::SetFocus(app::DeleteStudyButton);
    OpenOn(QuestionKind::AllTypes, SectionsOf({Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}})}), "Keys");
    Finish();
    ASSERT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_TRUE(ui::FileExists(DataFile("Keys.qzm")));
    EXPECT_EQ(ui::FocusedControlIn(app::MainWindow), app::StudyList);
    EXPECT_EQ(ui::GetState(app::StudyList), -1);
    EXPECT_EQ(QApplication::activeWindow(), static_cast<QWidget*>(ui::WindowWidgetForTest(app::MainWindow)));
}

// Yes deletes both empty sections. The editor is left with one section without a type and room for
// one, the options-row description is kept, and the window returns to the pane-less height of 79.
TEST_F(MixedFinishTest, EverySectionEmptyAndYesLeavesOneSectionWithoutAType)
{
    TextTable table = SectionsOf({Content(QuestionKind::Essay, {}), Content(QuestionKind::QuestionAnswer, {})});
    table.SetText(1, StudyOptions::description, "kept");
    OpenOn(QuestionKind::AllTypes, table, "Empty");
    requesters_.AnswerMessage(ui::MessageYes);
    Finish();
    EXPECT_EQ(editor::SectionCountOf(Sections()), 1);
    EXPECT_EQ(editor::SectionKindOf(Sections(), 1), QuestionKind::None);
    EXPECT_EQ(editor::SectionCapacity(Sections()), 1);
    EXPECT_EQ(Cell(Sections(), 1, StudyOptions::description), "kept");
    EXPECT_EQ(ui::WindowHeight(Window()), 79);
    EXPECT_FALSE(ui::ControlEnabled(Open().previousButton));
}

TEST_F(MixedFinishTest, ATestIsWrittenWithItsPointsAndResetAnswersAndOpensAgain)
{
    // Three blanks in total: two in the first sentence and one in the second.
    EditorContent fill =
            Content(QuestionKind::FillInTheBlank, {{{"A " + Blank("b") + " " + Blank("c")}}, {{"D " + Blank("e")}}});
    TextTable table = SectionsOf({Choice("Capital?", {{{"Paris"}, {}, 2}, {{"Rome"}}}), fill,
                                  Content(QuestionKind::QuestionAnswer, {{{"q1", "a1"}}, {{"q2", "a2"}}})});
    // The expected totals treat points as per question. Section 1 has one choice worth 5, section
    // 2 has three blanks worth 2 each, and section 3 has two Q/A items worth 0, giving 5 + 6 + 0 =
    // 11 points over 1 + 3 + 2 = 6 questions.
    for (const auto& [s, points] : std::vector<std::pair<int, const char*>>{{1, "5"}, {2, "2"}, {3, "0"}})
        table.SetText(editor::SectionRowOf(s), Section::points, points);
    // A given answer stored in section 3's first item must come back empty. timesStudied 3 must
    // come back as 0, while the password and the shuffle option are kept.
    table.SetText(editor::SectionRowOf(3), FieldIndex(1, ItemRow::givenAnswer), "typed before");
    table.SetText(1, StudyOptions::hasPassword, "1");
    table.SetText(1, StudyOptions::password, "secret");
    table.SetText(1, StudyOptions::shuffleQuestions, "1");
    table.SetText(0, StudyHeader::timesStudied, "3");
    table.SetText(0, StudyHeader::studyType, "Test");
    OpenOn(QuestionKind::Test, table, "Exam");
    // The draft is saved first so that the test can show that Finish removes Exam.mzq.
    Key(editor::MenuSaveStudy);
    ASSERT_TRUE(ui::FileExists(DataFile("Exam.mzq")));
    Finish();

    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_FALSE(ui::FileExists(DataFile("Exam.mzq")));
    StudyReadResult read = ReadStudy(DataFile("Exam.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& t = read.study->table;
    EXPECT_EQ(t.Number(0, StudyHeader::sectionCount), 3);
    EXPECT_EQ(t.Number(0, StudyHeader::totalPoints), 11);
    EXPECT_EQ(t.Number(0, StudyHeader::questionCount), 6);
    EXPECT_EQ(t.Number(0, StudyHeader::timesStudied), 0);
    EXPECT_EQ(Cell(t, 1, StudyOptions::password), "secret");
    EXPECT_EQ(t.Number(1, StudyOptions::shuffleQuestions), 1);
    EXPECT_EQ(Cell(t, editor::SectionRowOf(3), FieldIndex(1, ItemRow::givenAnswer)), "");
    const std::vector<std::string> row = ListRow("Exam");
    ASSERT_EQ(row.size(), 7u);
    EXPECT_EQ(row[1], "Test");
    EXPECT_EQ(row[2], "6");
    EXPECT_EQ(row[5], "11");

    // Edit opens it on its first section, and Finish keeps it.
    ASSERT_TRUE(editor::OpenStoredStudy("Exam", DataFile("Exam.qzm"), editor::OpenedBy::Edit));
    ui::SetActiveWindowForTest(Window());
    EXPECT_EQ(Window(), editor::TestEditorWindow);
    EXPECT_EQ(ui::GetText(editor::ChoiceQuestionField), "Capital?");
    EXPECT_EQ(ui::GetText(Open().pointsField), "5");
    Finish();
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    StudyReadResult again = ReadStudy(DataFile("Exam.qzm"));
    ASSERT_TRUE(again.study.has_value());
    EXPECT_EQ(again.study->table.Number(0, StudyHeader::totalPoints), 11);
    EXPECT_EQ(Cell(again.study->table, 1, StudyOptions::password), "secret");
}

TEST_F(MixedFinishTest, PointsAreClampedWhenTheFieldIsLeftAndWhenWrittenButNotOnTheWay)
{
    StartNew("Points", "Test");
    const editor::MixedWindow& w = Open();
    ChooseType(QuestionKind::QuestionAnswer);
    ui::SetText(editor::QaQuestionField, "q");
    ui::SetText(editor::QaAnswerField, "a");
    Key(editor::QaAddButton);
    ui::SetText(w.pointsField, "99999");
    // Pressing Next while the field has the focus stores 99999 unclamped. The section appended by
    // Next shows the same 99999.
    Key(w.nextButton);  // Ctrl+Right while the field has the focus
    EXPECT_EQ(Cell(Sections(), editor::SectionRowOf(1), Section::points), "99999");
    EXPECT_EQ(ui::GetText(w.pointsField), "99999");
    // The field left with the mouse.
    Send({ui::ControlEvent, Window(), w.pointsField, ui::FocusLostDetail});
    // Losing the focus clamps the new section's field to 65500, and an empty field becomes 0. The
    // field is then set to 1.
    EXPECT_EQ(ui::GetText(w.pointsField), "65500");
    Send({ui::ControlEvent, Window(), w.pointsField, ui::ChangeDetail});
    ui::SetText(w.pointsField, "");
    Send({ui::ControlEvent, Window(), w.pointsField, ui::FocusLostDetail});
    EXPECT_EQ(ui::GetText(w.pointsField), "0");
    ui::SetText(w.pointsField, "1");
    ui::SetText(editor::QaQuestionField, "q2");
    ui::SetText(editor::QaAnswerField, "a2");
    Key(editor::QaAddButton);
    Finish();

    StudyReadResult read = ReadStudy(DataFile("Points.qzm"));
    ASSERT_TRUE(read.study.has_value());
    // Section 1 is clamped when written, and the total is 65500 × 1 question + 1 × 1 question =
    // 65501.
    EXPECT_EQ(read.study->table.Number(editor::SectionRowOf(1), Section::points), 65500);
    EXPECT_EQ(read.study->table.Number(0, StudyHeader::totalPoints), 65501);
}

TEST_F(MixedFinishTest, AStudyThatCannotBeWrittenKeepsTheEditorTheSectionsAndTheDraft)
{
    TextTable table = SectionsOf(
            {Content(QuestionKind::QuestionAnswer, {{{"q", "a"}}}), Content(QuestionKind::Essay, {{{"w"}}})});
    OpenOn(QuestionKind::AllTypes, table, "Blocked");
    Key(editor::MenuSaveStudy);
    // A directory at the study's path makes writing fail. The message names the study, and the
    // editor, its sections, the Q/A list and the draft all remain, with the main window still
    // hidden.
    ASSERT_TRUE(ui::CreateDirectory(DataFile("Blocked.qzm")));
    requesters_.AnswerMessage(ui::MessageOk);
    Finish();
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_NE(requesters_.Messages()[0].text.find("Blocked"), std::string::npos);
    EXPECT_EQ(Window(), editor::AllTypesEditorWindow);
    EXPECT_EQ(editor::SectionCountOf(Sections()), 2);
    EXPECT_EQ(ListColumn(editor::QaList, 0), std::vector<std::string>{"q"});
    EXPECT_TRUE(ui::FileExists(DataFile("Blocked.mzq")));
    EXPECT_FALSE(ui::WindowVisible(app::MainWindow));
}

TEST_F(MixedFinishTest, TheLargestTestReadsBackWithItsTotalPoints)
{
    // 250 sections of 250 essay words, each section worth 65500 points. The expected total, 250 ×
    // 250 × 65500 = 4,093,750,000, is more than a 32-bit signed int holds, hence std::int64_t.
    std::vector<EntryRow> words(MaxSectionItems, EntryRow{{"w"}});
    TextTable table = editor::NewSectionTable();
    for (int s = 1; s <= editor::MaxSections; ++s) {
        if (s > 1) editor::AppendSection(table, "", "");
        table.SetText(editor::SectionRowOf(s), Section::questionType, "Essay");
        table.SetText(editor::SectionRowOf(s), Section::points, "65500");
        editor::WriteSectionContent(table, s, Content(QuestionKind::Essay, words));
    }
    // The table is converted and written directly, without opening the editor.
    Study study{editor::MixedTableToWrite(table, QuestionKind::Test, 19000, 215, false), {}};
    ASSERT_TRUE(WriteStudy(study, "Largest", SaveAs::Study));
    StudyReadResult read = ReadStudy(DataFile("Largest.qzm"));
    ASSERT_TRUE(read.study.has_value());
    const std::int64_t total = std::int64_t{250} * 250 * 65500;
    EXPECT_EQ(read.study->table.Number(0, StudyHeader::totalPoints), total);
    EXPECT_EQ(read.study->table.Number(0, StudyHeader::sectionCount), 250);
    EXPECT_EQ(read.study->table.Number(editor::SectionRowOf(250), Section::questionCount), 250);
}

}  // namespace
