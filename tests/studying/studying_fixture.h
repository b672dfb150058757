// Common base of the studying tests that drive a run from the real main
// window: every handler of the shell and of this module registered, studies
// written into the program folder's "Data" from the fixtures with the options
// each test asks for, and message boxes answered from a script.
#pragma once

#include "../app/app_window_fixture.h"

#include "app/hooks.h"
#include "app/main_window.h"
#include "studyfile/open_study.h"
#include "studyfile/study_file.h"
#include "studying/handlers.h"
#include "studying/question_display.h"
#include "studying/run_hooks.h"
#include "studying/run_state.h"
#include "studying/study_numbers.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Message boxes answered from the script; a test may also act when a box of
// a given title comes up (the user typing a name after "Empty"), or look at
// the window that asks where to save something before it is answered.
class StudyRequesters : public ui::ScriptedRequesters {
public:
    std::map<std::string, std::function<void()>> onTitle;
    std::function<void()> onSave;
    int Message(const std::string& title, const std::string& text, ui::MessageButtons buttons) override
    {
        if (const auto it = onTitle.find(title); it != onTitle.end()) it->second();
        return ui::ScriptedRequesters::Message(title, text, buttons);
    }
    ui::FileAnswer SaveFile(const std::string& title, const std::string& preset, const std::string& filter,
                            int filterIndex) override
    {
        if (onSave) onSave();
        return ui::ScriptedRequesters::SaveFile(title, preset, filter, filterIndex);
    }
};

class StudyingTest : public CommandWindowTest<StudyRequesters> {
protected:
    StudyingTest() : CommandWindowTest("studying") {}

    void SetUp() override
    {
        CommandWindowTest::SetUp();
        studying::RegisterStudyingHandlers();
        // A case that drew pages without ending its run leaves them shown.
        studying::ForgetPage();
        studying::gShowScoreWindow = nullptr;
        studying::gShowOverview = nullptr;
        studying::gShowAnswerStatus = nullptr;
    }

    void TearDown() override
    {
        app::gStartStudy = nullptr;
        // A hook may hold a case's own state, which ends with the case.
        studying::gShowScoreWindow = nullptr;
        studying::gShowOverview = nullptr;
        studying::gShowAnswerStatus = nullptr;
        studying::ResetRunState();
        FreeStudy();
        CommandWindowTest::TearDown();
    }

    static std::string Fixture(const std::string& name)
    {
        return std::string(QUIZMORA_FIXTURES) + "/study_files/" + name;
    }

    // The fixture read into a value, with every option of taking it cleared,
    // no password and no lock.
    static Study PlainStudy(const std::string& fixture)
    {
        StudyReadResult read = ReadStudy(Fixture(fixture));
        EXPECT_TRUE(read.study.has_value()) << fixture;
        Study study = std::move(*read.study);
        for (int column = StudyOptions::hasPassword; column <= StudyOptions::answersSavedAt; ++column)
            study.table.SetText(StudyOptions::row, column, "");
        study.table.SetNumber(StudyHeader::row, StudyHeader::timesStudied, 0);
        return study;
    }

    void Write(const Study& study, const std::string& name) const
    {
        ASSERT_TRUE(WriteStudy(study, name, SaveAs::Study));
    }

    // Writes `fixture` as `name` with `options` set to "1", lists it and selects it.
    void Prepare(const std::string& fixture, const std::string& name, std::initializer_list<int> options,
                 const std::function<void(TextTable&)>& change = {})
    {
        Study study = PlainStudy(fixture);
        for (const int option : options)
            study.table.SetText(StudyOptions::row, option, "1");
        if (change) change(study.table);
        Write(study, name);
        BuildWindow();
        Select({name});
    }

    // Writes `table` as the study `name` with `options` set to "1", lists it and selects it.
    void PrepareTable(TextTable table, const std::string& name, const std::vector<int>& options)
    {
        for (const int option : options)
            table.SetText(StudyOptions::row, option, "1");
        Write(Study{std::move(table), {}}, name);
        BuildWindow();
        Select({name});
    }

    // Presses the study button with a left click, the script of events queued first.
    void PressStudy(std::vector<ui::Event> script)
    {
        ui::ScriptEvents(std::move(script));
        Send(Click(app::StudyToolButton));
    }

    static ui::Event ClickIn(int window, int control) { return {ui::ControlEvent, window, control, ui::ClickDetail}; }
    static ui::Event KeyIn(int window, int number) { return {ui::MenuEvent, window, number, ui::NoDetail}; }
    static ui::Event CloseBox(int window) { return {ui::WindowCloseEvent, window, -1}; }

    StudyReadResult ReadBack(const std::string& name) const { return ReadStudy(DataFile(name + ".qzm")); }

    std::vector<std::string> MessageTitles() const
    {
        std::vector<std::string> titles;
        for (const ui::Request& r : requesters_.Messages())
            titles.push_back(r.title);
        return titles;
    }
};
