// Common base of the editor tests: the real main window over a fresh program
// folder with every handler of the shell and the editors registered, message
// boxes answered by ScriptedRequesters, and the user's ways into an editor.
#pragma once

#include "app/app_window_fixture.h"
#include "app/hooks.h"
#include "app/study_list.h"
#include "app/study_name_check.h"
#include "editor/editor_frame.h"
#include "editor/editor_handlers.h"
#include "editor/editor_kinds.h"
#include "editor/editor_numbers.h"
#include "editor/new_study_window.h"
#include "studyfile/study_file.h"
#include "ui/menus.h"

#include <string>
#include <vector>

class EditorTest : public CommandWindowTest<ui::ScriptedRequesters> {
protected:
    EditorTest() : CommandWindowTest("editor") {}

    void SetUp() override
    {
        CommandWindowTest::SetUp();
        editor::RegisterEditorHandlers();
        BuildWindow();
    }

    void TearDown() override
    {
        editor::OpenEditor() = editor::EditorSession{};
        app::gStartNewStudy = nullptr;
        app::gEditSelectedStudy = nullptr;
        app::gOfferUnfinishedDrafts = nullptr;
        CommandWindowTest::TearDown();
    }

    // Copies a sample study of the fixtures into "Data" as `name`.
    void CopySample(const std::string& sample, const std::string& name, const char* extension = ".qzm") const
    {
        ASSERT_TRUE(
                ui::CopyFile(std::string(QUIZMORA_FIXTURES) + "/study_files/" + sample, DataFile(name + extension)));
    }

    // The user opens New study, names the study and picks its type (and target).
    static void FillNewStudyDialog(const std::string& name, const std::string& type, int target = -1)
    {
        Send(Click(app::NewStudyButton));
        ASSERT_TRUE(ui::WindowExists(editor::NewStudyWindow));
        ui::SetText(editor::NewStudyNameField, name);
        const auto& types = editor::NewStudyTypeEntries();
        const auto it = std::find(types.begin(), types.end(), type);
        ASSERT_NE(it, types.end());
        ui::SetState(editor::StudyTypeCombo, static_cast<int>(it - types.begin()));
        Send({ui::ControlEvent, editor::NewStudyWindow, editor::StudyTypeCombo, ui::ChangeDetail});
        if (target >= 0) ui::SetState(editor::StudyTargetCombo, target);
    }

    // Start, with the task window (when the type asks for one) answered by `taskKey`.
    static void PressStart(bool asksTask, int taskKey = editor::TaskSkipButton)
    {
        if (asksTask) ui::ScriptEvents({{ui::MenuEvent, editor::TaskWindow, taskKey}});
        Send(Click(editor::NewStudyWindow, editor::NewStudyStartButton));
        EXPECT_EQ(ui::ScriptedEventsLeft(), 0u);
        if (editor::OpenEditorWindow() >= 0) ui::SetActiveWindowForTest(editor::OpenEditorWindow());
    }

    // Opens the editor of `kind` directly, as Start does once the name is accepted.
    static void OpenNewEditor(quiz::QuestionKind kind, const std::string& name, const std::string& task = {})
    {
        ui::HideWindow(app::MainWindow);
        editor::EditorStart start;
        start.kind = kind;
        start.studyName = name;
        start.task = task;
        ASSERT_TRUE(editor::OpenEditorWindow(std::move(start)));
        ui::SetActiveWindowForTest(editor::OpenEditorWindow());
    }

    static const editor::EditorKind& Kind(quiz::QuestionKind kind) { return *editor::EditorOf(kind); }

    // Types the texts into the kind's fields, in column order, and presses Return.
    static void AddEntry(quiz::QuestionKind kind, const std::vector<std::string>& texts)
    {
        const editor::EditorKind& k = Kind(kind);
        for (std::size_t c = 0; c < texts.size() && c < k.columns.size(); ++c)
            ui::SetText(k.columns[c].field, texts[c]);
        Send(Menu(k.window, k.addControl));
    }

    static std::vector<std::string> ListColumn(int list, int column)
    {
        std::vector<std::string> cells;
        for (int row = 0; row < ui::CountItems(list); ++row)
            cells.push_back(ui::GetItemText(list, row, column));
        return cells;
    }

    std::vector<std::string> MessageTexts() const
    {
        std::vector<std::string> texts;
        for (const ui::Request& r : requesters_.Messages())
            texts.push_back(r.text);
        return texts;
    }
};
