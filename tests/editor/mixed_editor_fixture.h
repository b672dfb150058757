// Common base of the mixed-type editor tests: the editor opened new, or on
// study rows as Edit opens it, and the user's ways to choose a type and press
// a key; sections of every question type as contents.
#pragma once

#include "editor_fixture.h"

#include "app/main_window.h"
#include "editor/mixed_editor.h"
#include "editor/mixed_windows.h"
#include "editor/section_table.h"
#include "text/blank_markup.h"
#include "ui/events.h"
#include "ui/windows.h"

namespace mixed_test {

using editor::EditorContent;
using editor::EntryRow;
using editor::PictureState;
using quiz::QuestionKind;

inline EditorContent Content(QuestionKind kind, std::vector<EntryRow> entries)
{
    EditorContent c;
    c.kind = kind;
    c.entries = std::move(entries);
    return c;
}

inline std::string Blank(const std::string& answer)
{
    return std::string{BlankOpenMark} + answer + std::string{BlankCloseMark};
}

// A section of every question type, without pictures.
inline std::vector<EditorContent> EveryType()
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

inline void ExpectSameContent(const EditorContent& a, const EditorContent& b, int section)
{
    SCOPED_TRACE("section " + std::to_string(section));
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.entries, b.entries);
    EXPECT_EQ(a.choices, b.choices);
    EXPECT_EQ(a.numberingStyle, b.numberingStyle);
    EXPECT_EQ(a.questionText, b.questionText);
    EXPECT_EQ(a.studyPicture, b.studyPicture);
}

// A table of the sections of `contents`, each with its type, a task and
// points, and the header's section count.
inline TextTable SectionsOf(const std::vector<EditorContent>& contents)
{
    TextTable table = editor::NewSectionTable();
    for (std::size_t i = 0; i < contents.size(); ++i) {
        const int s = static_cast<int>(i) + 1;
        if (s > 1) editor::AppendSection(table, "", "");
        const int row = editor::SectionRowOf(s);
        table.SetText(row, Section::questionType, QuestionTypeName(*quiz::QuestionTypeOf(contents[i].kind)));
        table.SetText(row, Section::taskText, "Task " + std::to_string(s));
        editor::WriteSectionContent(table, s, contents[i]);
    }
    table.SetNumber(0, StudyHeader::sectionCount, editor::SectionCountOf(table));
    return table;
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

}  // namespace mixed_test
