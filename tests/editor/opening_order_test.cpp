// The windows on the way into an editor and back, headless: some window of the
// program is on the screen throughout. The main window stays until the task
// window or the editor is on the screen in its place, the task window until
// the editor is, and the editor until the main window is back; the editor
// shows already filled.
#include "editor_fixture.h"

#include "app/window_numbers.h"
#include "common/window_sequence.h"
#include "editor/editor_opening.h"
#include "editor/mixed_windows.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using editor::TaskWindow;

class OpeningOrderTest : public EditorTest {};

struct StoredCase {
    const char* name;
    const char* sample;
    int editorWindow;
    std::vector<std::string> opening;   // the steps of the main, task and editor windows
    std::function<int()> shownEntries;  // what the editor holds, read as it is shown
};

TEST_F(OpeningOrderTest, EditShowsTheFilledEditorInTheMainWindowsPlaceAndGivesItBack)
{
    const int allTypes = editor::AllTypesEditorWindow;
    const StoredCase cases[] = {
            {"QA",
             "sample_question_answer.qzm",
             editor::QuestionAnswerEditorWindow,
             {"+18", "*18", "-0", "+7", "*7", "-18"},
             [] { return ui::CountItems(editor::QaList); }},
            {"Deck",
             "sample_cards.qzm",
             editor::CardsEditorWindow,
             {"+8", "*8", "-0"},
             [] { return ui::CountItems(editor::CardList); }},
            {"Mixed",
             "sample_all_types.qzm",
             allTypes,
             {"+12", "*12", "-0"},
             [allTypes] {
                 return ui::GetText(editor::MixedWindowOf(quiz::QuestionKind::AllTypes)->typeCombo).empty() ? 0 : 1;
             }},
    };
    for (const StoredCase& c : cases) {
        CopySample(c.sample, c.name);
        WindowSequence sequence;
        int entriesAtShow = -1;
        sequence.onShow = [&](int window) {
            if (window == c.editorWindow) entriesAtShow = c.shownEntries();
        };
        ui::ScriptEvents({{ui::MenuEvent, TaskWindow, editor::TaskContinueButton}});
        ASSERT_TRUE(editor::OpenStoredStudy(c.name, DataFile(std::string(c.name) + ".qzm"), editor::OpenedBy::Edit))
                << c.name;
        EXPECT_EQ(sequence.Of({app::MainWindow, TaskWindow, c.editorWindow}), c.opening) << c.name;
        EXPECT_GT(entriesAtShow, 0) << c.name;
        // The task window only comes where the kind asks a task.
        EXPECT_EQ(ui::ScriptedEventsLeft(), c.opening.size() > 3 ? 0u : 1u) << c.name;
        ui::ScriptEvents({});

        const WindowSequence closing;
        requesters_.AnswerMessage(ui::MessageYes);
        editor::CancelEditor();
        EXPECT_EQ(closing.Of({app::MainWindow, c.editorWindow}),
                  (std::vector<std::string>{"+0", "*0", "-" + std::to_string(c.editorWindow)}))
                << c.name;
        EXPECT_FALSE(ui::WindowExists(c.editorWindow)) << c.name;
        EXPECT_TRUE(ui::WindowVisible(app::MainWindow)) << c.name;
    }
}

// Start in the new-study dialog: the dialog leaves with the main window that
// owns it, once the task window is on the screen.
TEST_F(OpeningOrderTest, ANewStudysTaskWindowTakesThePlaceOfTheMainWindowAndItsDialog)
{
    FillNewStudyDialog("Capitals", "Question - Answer");
    const WindowSequence sequence;
    PressStart(true, editor::TaskContinueButton);
    EXPECT_EQ(sequence.Of({app::MainWindow, editor::NewStudyWindow, TaskWindow, editor::QuestionAnswerEditorWindow}),
              (std::vector<std::string>{"+18", "*18", "-2", "-0", "+7", "*7", "-18"}));
    EXPECT_TRUE(ui::WindowExists(editor::NewStudyWindow));
}

// A study that does not load leaves the main window where it was: it never
// left the screen.
TEST_F(OpeningOrderTest, AStudyThatDoesNotLoadNeverTakesTheMainWindowAway)
{
    std::ofstream(DataFile("Broken.qzm"), std::ios::binary) << "\x64garbage";
    const WindowSequence sequence;
    requesters_.AnswerMessage(ui::MessageOk);
    EXPECT_FALSE(editor::OpenStoredStudy("Broken", DataFile("Broken.qzm"), editor::OpenedBy::Edit));
    EXPECT_EQ(sequence.Of({app::MainWindow, TaskWindow}), std::vector<std::string>{});
    EXPECT_TRUE(ui::WindowVisible(app::MainWindow));
    EXPECT_EQ(requesters_.Messages().size(), 1u);
}

}  // namespace
