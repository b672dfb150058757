// Every fixed text of the editor windows shows whole in its control, in both
// languages: captions, buttons and options measured in the font they are drawn
// in, a wrapped label by its lines, and a digits field wide enough for the
// largest number it takes.
#include "editor/editor_kinds.h"
#include "editor/editor_layouts.h"
#include "editor/editor_numbers.h"
#include "editor/mixed_windows.h"
#include "editor/new_study_window.h"
#include "quiz/question_kind.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using app::ControlKind;
using app::ControlLayout;
using app::WindowLayout;

// Room a control takes around its text: a button's frame and margins, an
// option's round mark and the gap after it, a field's frame and margins.
constexpr int ButtonPadding = 4;
constexpr int OptionPadding = 22;
constexpr int FieldPadding = 6;
// A list's column title takes its margins on both sides; a drop-down list's
// shown entry leaves room for the frame and the arrow.
constexpr int HeaderPadding = 8;
constexpr int ComboPadding = 30;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// What does not fit in `layout`, one line per control, empty when all fits.
std::string Overflows(const WindowLayout& layout)
{
    std::string report;
    for (const ControlLayout& c : layout.controls) {
        const std::string text = c.text.Resolve();
        int padding = 0;
        switch (c.kind) {
        case ControlKind::Label: break;
        case ControlKind::Button: padding = ButtonPadding; break;
        case ControlKind::Option: padding = OptionPadding; break;
        case ControlKind::TextField:
            // A digits field shows the largest number a section's points take.
            if ((c.flags & ui::FieldDigits) == 0) continue;
            if (ui::TextWidth(c.font, "65500") + FieldPadding > c.rect.width)
                report += "field " + std::to_string(c.number) + " too narrow for 65500\n";
            continue;
        case ControlKind::List:
            for (const app::ColumnLayout& column : c.columns) {
                const std::string title = column.title.Resolve();
                if (ui::TextWidth(c.font, title) + HeaderPadding > column.width)
                    report += "column \"" + title + "\" wider than " + std::to_string(column.width) + "\n";
            }
            continue;
        default: continue;
        }
        const std::vector<std::string> lines = Lines(text);
        for (const std::string& line : lines) {
            if (ui::TextWidth(c.font, line) + padding > c.rect.width)
                report += "\"" + line + "\" wider than " + std::to_string(c.rect.width) + "\n";
        }
        if (static_cast<int>(lines.size()) * ui::LineHeight(c.font) > c.rect.height && lines.size() > 1)
            report += "\"" + text.substr(0, 20) + "...\": " + std::to_string(lines.size()) + " lines higher than " +
                      std::to_string(c.rect.height) + "\n";
    }
    return report;
}

struct LayoutCase {
    const char* name;
    std::function<WindowLayout()> build;
};

std::vector<LayoutCase> Layouts()
{
    std::vector<LayoutCase> cases = {
            {"new study", [] { return editor::NewStudyLayout(); }},
            {"task", [] { return editor::TaskLayout(""); }},
            {"term/definition", [] { return editor::TermDefinitionLayout(false); }},
            {"question - answer", [] { return editor::QuestionAnswerLayout(false); }},
            {"cards", [] { return editor::CardsLayout(false); }},
            {"equals", [] { return editor::EqualsLayout(false); }},
            {"true/false", [] { return editor::TrueFalseLayout(false); }},
            {"multiple choice", [] { return editor::MultipleChoiceLayout(false); }},
            {"matching", [] { return editor::MatchingLayout(false); }},
            {"fill in the blank", [] { return editor::FillInBlankLayout(false); }},
            {"list", [] { return editor::ListLayout(false); }},
            {"essay pane", [] { return editor::EssayPane(1, 2, 3, 4, 100); }},
            {"essay pane of a shown section", [] { return editor::EssayPane(1, 2, 3, 4, 95); }},
    };
    for (const editor::MixedWindow* w : editor::MixedWindows())
        cases.push_back({w->caption, [w] { return editor::MixedWindowLayout(*w, "Study", false); }});
    return cases;
}

class EditorLayoutFitTest : public testing::TestWithParam<int> {
protected:
    void TearDown() override { ui::gLanguage = 0; }
};

TEST_P(EditorLayoutFitTest, EveryTextShowsWhole)
{
    ui::gLanguage = GetParam();
    for (const LayoutCase& c : Layouts())
        EXPECT_EQ(Overflows(c.build()), "") << c.name;
}

// The type list of a mixed editor shows the chosen type whole in the window
// sized for that type's pane (and "None" in the window without a pane).
TEST_P(EditorLayoutFitTest, TheTypeListShowsEachChosenTypeWholeInItsWindow)
{
    ui::gLanguage = GetParam();
    for (const editor::MixedWindow* w : editor::MixedWindows()) {
        const app::ResizeRule rule = editor::MixedResizeRule(*w);
        const std::vector<QuestionType>& entries = editor::SectionTypeEntries();
        for (size_t entry = 0; entry < entries.size(); ++entry) {
            const editor::EditorKind* pane =
                    editor::PaneOf(editor::SectionTypeEntryKind(static_cast<int>(entry)), w->window);
            std::optional<WindowLayout> layout;
            if (pane != nullptr) layout = pane->pane(*pane, false);
            const editor::WindowSize size = editor::MixedWindowSize(layout ? &*layout : nullptr);
            const std::string name = entry == 0 ? ui::Text(ui::TextNone) : QuestionTypeName(entries[entry]);
            int comboWidth = -1;
            for (const app::Placement& place : app::PlacesFor(rule, size.width, size.height))
                if (place.number == w->typeCombo) comboWidth = place.rect.width;
            EXPECT_LE(ui::TextWidth(ui::DefaultFont, name) + ComboPadding, comboWidth)
                    << w->caption << name << " in a window " << size.width << " wide";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EditorLayoutFitTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("English") : std::string("Danish");
                         });

}  // namespace

namespace {

// Reopened by Edit or a draft, only the Cards, Matching and List editors draw
// Finish as the default button; a new study's editors never do.
TEST(EditorLayoutTest, FinishIsDrawnAsDefaultOnlyWhereReopenedWindowsSaySo)
{
    struct Case {
        const char* name;
        WindowLayout (*layout)(bool);
        int finish;
        bool defaultWhenReopened;
    };
    const Case cases[] = {
            {"term/definition", editor::TermDefinitionLayout, editor::TermFinishButton, false},
            {"question - answer", editor::QuestionAnswerLayout, editor::QaFinishButton, false},
            {"cards", editor::CardsLayout, editor::CardFinishButton, true},
            {"equals", editor::EqualsLayout, editor::EqualsFinishButton, false},
            {"true/false", editor::TrueFalseLayout, editor::TrueFalseFinishButton, false},
            {"multiple choice", editor::MultipleChoiceLayout, editor::ChoiceFinishButton, false},
            {"matching", editor::MatchingLayout, editor::MatchFinishButton, true},
            {"fill in the blank", editor::FillInBlankLayout, editor::BlankFinishButton, false},
            {"list", editor::ListLayout, editor::ListFinishButton, true},
    };
    for (const Case& c : cases) {
        for (bool reopened : {false, true}) {
            const WindowLayout layout = c.layout(reopened);
            const auto finish = std::find_if(layout.controls.begin(), layout.controls.end(),
                                             [&](const ControlLayout& control) { return control.number == c.finish; });
            ASSERT_NE(finish, layout.controls.end()) << c.name;
            EXPECT_EQ((finish->flags & ui::ButtonDefault) != 0, reopened && c.defaultWhenReopened)
                    << c.name << (reopened ? " reopened" : " new");
        }
    }
}

}  // namespace
