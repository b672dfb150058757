// The real main window with every handler of the shell and of the collect
// window, over a fresh program folder, and the ways the collect tests open
// the window and act in it as a user would.
#pragma once

#include "app/app_window_fixture.h"
#include "collect/collect_window.h"
#include "studyfile/study_file.h"
#include "ui/dates.h"
#include "ui/test_seams.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

template <class Requesters = ui::ScriptedRequesters>
class CollectWindowTest : public CommandWindowTest<Requesters> {
protected:
    CollectWindowTest() : CommandWindowTest<Requesters>("collect") {}

    void SetUp() override
    {
        CommandWindowTest<Requesters>::SetUp();
        collect::RegisterCollectHandlers();
    }

    static constexpr int W = app::CollectWindow;

    // A study of two texts per item (`type` "Question - Answer", "Cards" ...).
    static TextTable PairStudy(StudyType type, const std::vector<std::pair<std::string, std::string>>& items)
    {
        TextTable t(3, ColumnsForItems(static_cast<int>(items.size()) + 1));
        t.SetText(0, StudyHeader::studyType, StudyTypeName(type));
        t.SetNumber(0, StudyHeader::questionCount, static_cast<int>(items.size()));
        for (std::size_t k = 0; k < items.size(); ++k) {
            t.SetText(2, FieldIndex(static_cast<int>(k) + 1, ItemRow::firstText), items[k].first);
            t.SetText(2, FieldIndex(static_cast<int>(k) + 1, ItemRow::secondText), items[k].second);
        }
        return t;
    }

    static void Save(const TextTable& table, const std::string& name)
    {
        Study study;
        study.table = table;
        ASSERT_TRUE(WriteStudy(study, name, SaveAs::Study)) << name;
    }

    // Opens the window from the toolbar, as a left click does, and makes it
    // the window in front.
    static void Open()
    {
        AppWindowTest::Send({ui::ControlEvent, app::MainWindow, app::CollectToolButton, ui::ClickDetail});
        if (ui::WindowExists(W)) ui::SetActiveWindowForTest(W);
    }

    static void Act(int number, int detail = ui::ClickDetail)
    {
        AppWindowTest::Send({ui::ControlEvent, W, number, detail});
    }
    static void Key(int number) { AppWindowTest::Send({ui::MenuEvent, W, number, ui::NoDetail}); }

    static void ChooseTarget(const std::string& name)
    {
        for (int i = 0; i < ui::CountItems(collect::CollectTypeCombo); ++i)
            if (ui::GetItemText(collect::CollectTypeCombo, i) == name) ui::SetState(collect::CollectTypeCombo, i);
        Act(collect::CollectTypeCombo, ui::ChangeDetail);
    }

    static void ChooseSource(int index)
    {
        ui::SetState(collect::SourceStudyCombo, index);
        Act(collect::SourceStudyCombo, ui::ChangeDetail);
    }

    // Types `text` into the search field and lets the delayed search run, as
    // it does once 600 ms have passed with the window in front.
    static void Search(const std::string& text)
    {
        Act(collect::CollectSearchField, ui::FocusDetail);
        ui::SetText(collect::CollectSearchField, text);
        Act(collect::CollectSearchField, ui::ChangeDetail);
        app::gSearchTick = ui::ElapsedMilliseconds() - 700;
        AppWindowTest::RunPendingPasses();
        app::RunMainLoopPass(0);
    }

    static std::vector<std::string> Cells(int list, int column)
    {
        std::vector<std::string> cells;
        for (int row = 0; row < ui::CountItems(list); ++row)
            cells.push_back(ui::GetItemText(list, row, column));
        return cells;
    }

    static std::vector<std::string> ComboTexts(int combo)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < ui::CountItems(combo); ++i)
            texts.push_back(ui::GetItemText(combo, i));
        return texts;
    }

    // The files in "Data", sorted.
    std::vector<std::string> DataFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(this->root_ + "Data"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Selects exactly `rows` of `list`.
    static void SelectRows(int list, const std::vector<int>& rows)
    {
        ui::SetState(list, -1);
        for (int row : rows)
            ui::SetItemState(list, row, ui::ItemSelected);
    }
};
