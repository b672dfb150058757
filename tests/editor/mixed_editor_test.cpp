// The "All types" and "Test" editors driven headless through the main loop:
// sections, panes, the keys on disabled buttons, limits, the draft and Finish.
#include "editor_fixture.h"

#include "app/main_window.h"
#include "editor/mixed_editor.h"
#include "editor/mixed_windows.h"
#include "editor/section_table.h"
#include "text/blank_markup.h"
#include "ui/events.h"
#include "ui/windows.h"

namespace {

using editor::EditorContent;
using editor::EntryRow;
using editor::PictureState;
using quiz::QuestionKind;

EditorContent Content(QuestionKind kind, std::vector<EntryRow> entries)
{
    EditorContent c;
    c.kind = kind;
    c.entries = std::move(entries);
    return c;
}

std::string Blank(const std::string& answer)
{
    return std::string{BlankOpenMark} + answer + std::string{BlankCloseMark};
}

// A section of every question type, without pictures.
std::vector<EditorContent> EveryType()
{
    EditorContent choice = Content(QuestionKind::MultipleChoice, {{{"Paris"}, {}, 2}, {{"Rome"}, {}, 0}});
    choice.questionText = "Capital of France?";
    EditorContent matching = Content(QuestionKind::Matching, {{{"1.", "France"}}, {{"2.", "Italy"}}});
    matching.choices = {"Paris", "Rome"};
    matching.numberingStyle = 1;
    EditorContent order = Content(QuestionKind::ListOrder, {{{"1.", "first"}}, {{"2.", "second"}}});
    order.numberingStyle = 1;
    EditorContent words = Content(QuestionKind::ListWords, {{{"A.", "red"}}, {{"B.", "blue"}}});
    words.numberingStyle = 0;
    return {choice,
            Content(QuestionKind::Equals, {{{"2+2", "4", "3+3", "6"}}}),
            Content(QuestionKind::TrueFalse, {{{"Sky is blue"}, {}, 2}, {{"Grass is red"}, {}, 0}}),
            Content(QuestionKind::QuestionAnswer, {{{"Q1", "A1"}}, {{"Q2", "A2"}}}),
            matching,
            Content(QuestionKind::FillInTheBlank, {{{"The " + Blank("cat") + " sat"}}, {{Blank("a") + Blank("b")}}}),
            order,
            words,
            Content(QuestionKind::KnowDefinition, {{{"a large cat", "lion"}}}),
            Content(QuestionKind::KnowTerm, {{{"a small dog", "puppy"}}}),
            Content(QuestionKind::Essay, {{{"word one"}}, {{"word one"}}})};
}

void ExpectSameContent(const EditorContent& a, const EditorContent& b, int section)
{
    SCOPED_TRACE("section " + std::to_string(section));
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.entries, b.entries);
    EXPECT_EQ(a.choices, b.choices);
    EXPECT_EQ(a.numberingStyle, b.numberingStyle);
    EXPECT_EQ(a.questionText, b.questionText);
    EXPECT_EQ(a.studyPicture, b.studyPicture);
}

class MixedEditorTest : public EditorTest {
protected:
    static const editor::MixedWindow& W(QuestionKind kind = QuestionKind::AllTypes)
    {
        return *editor::MixedWindowOf(kind);
    }
    static int Window() { return editor::OpenEditorWindow(); }
    static const editor::MixedWindow& Open() { return *editor::MixedWindowOf(editor::OpenEditor().kind); }
    static TextTable& Sections() { return editor::OpenEditor().sections; }

    // New study, named, of a mixed type.
    static void StartNew(const std::string& name, const std::string& type)
    {
        FillNewStudyDialog(name, type);
        PressStart(false);
        ASSERT_NE(editor::MixedWindowOf(editor::OpenEditor().kind), nullptr);
    }
    // Opens the editor on the study rows of `table`, as Edit does.
    static void OpenOn(QuestionKind kind, const TextTable& table, const std::string& name = "Mixed")
    {
        ui::HideWindow(app::MainWindow);
        editor::EditorStart start;
        start.kind = kind;
        start.studyName = name;
        start.openedBy = editor::OpenedBy::Edit;
        start.questions = table;
        ASSERT_TRUE(editor::OpenMixedEditor(std::move(start)));
        ui::SetActiveWindowForTest(Window());
    }
    // The user picks a type in the type list.
    static void ChooseType(QuestionKind kind)
    {
        const auto& entries = editor::SectionTypeEntries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (quiz::KindOf(entries[i]) == kind) ui::SetState(Open().typeCombo, static_cast<int>(i));
        }
        Send({ui::ControlEvent, Window(), Open().typeCombo, ui::ChangeDetail});
    }
    static void Key(int number) { Send(Menu(Window(), number)); }
    static std::string Label() { return ui::GetText(Open().positionLabel); }
};

TEST_F(MixedEditorTest, KeysOnDisabledButtonsOfANewStudy)
{
    StartNew("Mixed", "All types");
    EXPECT_EQ(Window(), editor::AllTypesEditorWindow);
    EXPECT_EQ(ui::WindowWidth(Window()), 315);
    EXPECT_EQ(ui::WindowHeight(Window()), 79);
    EXPECT_FALSE(ui::ControlEnabled(W().nextButton));
    EXPECT_FALSE(ui::ControlEnabled(W().finishButton));

    Key(W().previousButton);  // Ctrl+Left on section 1
    Key(W().deleteButton);    // Ctrl+Shift+Del on a section without a type: nothing asked
    EXPECT_TRUE(requesters_.Messages().empty());
    EXPECT_EQ(editor::SectionCountOf(Sections()), 1);

    Key(W().nextButton);  // Ctrl+Right appends a section without a type
    EXPECT_EQ(editor::SectionCountOf(Sections()), 2);
    EXPECT_EQ(editor::OpenEditor().shownSection, 2);
    EXPECT_EQ(editor::SectionKindOf(Sections(), 2), QuestionKind::None);
    EXPECT_EQ(Label(), "2/2");
    EXPECT_TRUE(ui::ControlEnabled(W().previousButton));

    Key(editor::MenuSaveStudy);
    EXPECT_TRUE(ui::FileExists(DataFile("Mixed.mzq")));
    requesters_.AnswerMessage(ui::MessageYes);
    Send(Click(Window(), W().cancelButton));
    EXPECT_EQ(editor::OpenEditorWindow(), -1);
    EXPECT_FALSE(ui::FileExists(DataFile("Mixed.mzq")));
    EXPECT_FALSE(ui::FileExists(DataFile("Mixed.qzm")));
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
}

TEST_F(MixedEditorTest, PanesReplaceOneAnotherAndKeysOfEarlierPanesHarmNothing)
{
    StartNew("Panes", "All types");
    ChooseType(QuestionKind::QuestionAnswer);
    EXPECT_TRUE(ui::ControlExists(editor::QaList));
    EXPECT_EQ(ui::WindowWidth(Window()), 445);
    EXPECT_EQ(ui::WindowHeight(Window()), 351);
    EXPECT_EQ(ui::ControlWindow(editor::QaList), Window());
    ChooseType(QuestionKind::FillInTheBlank);
    EXPECT_FALSE(ui::ControlExists(editor::QaList));
    EXPECT_TRUE(ui::ControlExists(editor::SentenceField));
    ChooseType(QuestionKind::QuestionAnswer);
    EXPECT_FALSE(ui::ControlExists(editor::SentenceField));
    EXPECT_FALSE(ui::ControlExists(editor::BlankAddButton));

    ui::SetText(editor::QaQuestionField, "Why?");
    Key(editor::BlankAddButton);  // Ctrl+B, still bound
    EXPECT_EQ(ui::GetText(editor::QaQuestionField), "Why?");
    ui::SetText(editor::QaAnswerField, "Because");
    Key(editor::QaAddButton);  // Return
    EXPECT_EQ(ListColumn(editor::QaList, 0), std::vector<std::string>{"Why?"});
}

TEST_F(MixedEditorTest, EssayWordsAreAddedByReturnAndMayRepeat)
{
    StartNew("Essay", "Test");
    ChooseType(QuestionKind::Essay);
    ASSERT_TRUE(ui::ControlExists(editor::TestEssayWordList));
    for (const char* word : {" spaced ", " spaced "}) {
        ui::SetText(editor::TestEssayWordField, word);
        Key(editor::TestEssayWordAddButton);  // Return
    }
    EXPECT_EQ(ListColumn(editor::TestEssayWordList, 0), (std::vector<std::string>{" spaced ", " spaced "}));
    EXPECT_EQ(ui::GetText(editor::TestEssayWordField), "");

    requesters_.AnswerMessage(ui::MessageOk);
    Key(editor::TestEssayWordAddButton);  // an empty word
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_NE(requesters_.Messages()[0].text.find(ui::Text(284)), std::string::npos);
    EXPECT_EQ(ui::CountItems(editor::TestEssayWordList), 2);
}

TEST_F(MixedEditorTest, TheSectionAndEntryLimitsAreKept)
{
    TextTable table = editor::NewSectionTable();
    table.SetText(editor::SectionRowOf(1), Section::questionType, "Question - Answer");
    for (int s = 2; s <= editor::MaxSections; ++s) editor::AppendSection(table, "", "Question - Answer");
    table.SetNumber(0, StudyHeader::sectionCount, editor::MaxSections);
    table.SetText(0, StudyHeader::studyType, "All types");
    OpenOn(QuestionKind::AllTypes, table);
    for (int s = 1; s < editor::MaxSections; ++s) Key(W().nextButton);
    EXPECT_EQ(editor::OpenEditor().shownSection, editor::MaxSections);
    requesters_.AnswerMessage(ui::MessageOk);
    Key(W().nextButton);
    ASSERT_EQ(requesters_.Messages().size(), 1u);
    EXPECT_EQ(requesters_.Messages()[0].title, ui::Text(280));
    EXPECT_EQ(requesters_.Messages()[0].text, ui::Text(281));
    EXPECT_EQ(editor::SectionCountOf(Sections()), editor::MaxSections);

    std::vector<EntryRow> rows(MaxSectionItems, EntryRow{{"q", "a"}});
    editor::OpenEditor().panel.Fill(rows);
    requesters_.AnswerMessage(ui::MessageOk);
    ui::SetText(editor::QaQuestionField, "q");
    ui::SetText(editor::QaAnswerField, "a");
    Key(editor::QaAddButton);
    ASSERT_EQ(requesters_.Messages().size(), 2u);
    EXPECT_NE(requesters_.Messages()[1].text.find(ui::Text(242)), std::string::npos);
    EXPECT_EQ(ui::CountItems(editor::QaList), MaxSectionItems);
}

TEST_F(MixedEditorTest, AStudyOfNoSectionOpensWithOneWithoutAType)
{
    TextTable table(2, SectionColumns);
    table.SetText(0, StudyHeader::studyType, "Test");
    table.SetText(0, StudyHeader::sectionCount, "0");
    table.SetText(1, StudyOptions::password, "pw");
    OpenOn(QuestionKind::Test, table);
    EXPECT_EQ(editor::SectionCountOf(Sections()), 1);
    EXPECT_EQ(editor::SectionKindOf(Sections(), 1), QuestionKind::None);
    EXPECT_EQ(Label(), "1/1");
    EXPECT_EQ(std::string{Sections().Text(1, StudyOptions::password)}, "pw");
    EXPECT_TRUE(ui::ControlEnabled(W(QuestionKind::Test).finishButton));
}

TEST_F(MixedEditorTest, EverySectionShownAndStoredAgainIsReadBackFromTheDraft)
{
    const std::vector<EditorContent> contents = EveryType();
    TextTable table = editor::NewSectionTable();
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const int s = static_cast<int>(i) + 1;
        if (s > 1) editor::AppendSection(table, "", "");
        const int row = editor::SectionRowOf(s);
        table.SetText(row, Section::questionType, QuestionTypeName(*quiz::QuestionTypeOf(contents[i].kind)));
        table.SetText(row, Section::taskText, "Task " + std::to_string(s));
        table.SetText(row, Section::points, std::to_string(s));
        editor::WriteSectionContent(table, s, contents[i]);
    }
    table.SetNumber(0, StudyHeader::sectionCount, editor::SectionCountOf(table));
    OpenOn(QuestionKind::Test, table, "Every");
    const int count = static_cast<int>(contents.size());
    // Each section shown in its pane, stored on leaving, and shown again.
    for (int s = 1; s < count; ++s) Key(W(QuestionKind::Test).nextButton);
    EXPECT_EQ(editor::OpenEditor().shownSection, count);
    for (int s = 1; s < count; ++s) Key(W(QuestionKind::Test).previousButton);
    EXPECT_EQ(editor::OpenEditor().shownSection, 1);
    EXPECT_EQ(editor::SectionCountOf(Sections()), count);
    Key(editor::MenuSaveStudy);

    StudyReadResult read = ReadStudy(DataFile("Every.mzq"));
    ASSERT_TRUE(read.study.has_value());
    const TextTable& back = read.study->table;
    EXPECT_EQ(std::string{back.Text(0, StudyHeader::studyType)}, "Test");
    ASSERT_EQ(back.Number(0, StudyHeader::sectionCount), count);
    for (int s = 1; s <= count; ++s) {
        const int row = editor::SectionRowOf(s);
        ExpectSameContent(editor::SectionContentOf(back, s), contents[static_cast<std::size_t>(s - 1)], s);
        EXPECT_EQ(std::string{back.Text(row, Section::taskText)}, "Task " + std::to_string(s));
        EXPECT_EQ(back.Number(row, Section::points), s);
        EXPECT_EQ(back.Number(row, Section::questionCount), table.Number(row, Section::questionCount));
    }
}

}  // namespace
