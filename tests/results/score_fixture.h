// The score window's tests: a fresh program folder, the built-in pictures,
// scripted requesters, and small studies with their answers.
#pragma once

#include "app/app_window_fixture.h"
#include "app/builtin_pictures.h"
#include "app/main_loop.h"
#include "quiz/quiz_fixtures.h"
#include "results/score_view.h"

#include <string>
#include <vector>

class ScoreTest : public AppWindowTest {
protected:
    ScoreTest() : AppWindowTest("score-window") {}

    void SetUp() override
    {
        AppWindowTest::SetUp();
        ASSERT_TRUE(app::DecodeBuiltInPictures());
        ui::SetRequesters(&requesters_);
    }
    void TearDown() override
    {
        ui::SetRequesters(nullptr);
        AppWindowTest::TearDown();
    }

    static quiz::QuestionOrder NaturalOrder(int n)
    {
        quiz::QuestionOrder order(1, 0);
        for (int q = 1; q <= n; ++q)
            order.push_back(q);
        return order;
    }

    // "Equals" questions answered "x" for "x", except every even one, answered "Y" for "y".
    static TextTable EqualsStudy(int count)
    {
        using namespace quiz_test;
        TextTable table = SingleStudy(StudyType::Equals, count);
        for (int k = 1; k <= count; ++k) {
            const bool even = k % 2 == 0;
            SetItem(table, 2, k, ItemRow::firstText, "Question " + std::to_string(k));
            SetItem(table, 2, k, ItemRow::secondText, even ? "y" : "x");
            SetItem(table, 2, k, ItemRow::givenAnswer, even ? "Y" : "x");
        }
        return table;
    }

    // Lets the toolkit settle and takes every waiting event through the view's loop.
    static void Pump(results::ScoreView& view)
    {
        QApplication::processEvents();
        for (int i = 0; i < 100 && !view.Loop().Ended(); ++i) {
            view.Loop().RunPass(0);
            if (app::gEvent == ui::NoEvent) break;
        }
    }
    static void Send(results::ScoreView& view, const ui::Event& event)
    {
        ui::PostEvent(event);
        Pump(view);
    }
    // A click on a box or toggle: it changes its own state, then reports.
    static void Click(results::ScoreView& view, int control)
    {
        ui::SetState(control, ui::GetState(control) == 1 ? 0 : 1);
        Send(view, {ui::ControlEvent, app::ScoreWindow, control, ui::ClickDetail});
    }
    static void Menu(results::ScoreView& view, int number)
    {
        Send(view, {ui::MenuEvent, app::ScoreWindow, number, ui::NoDetail});
    }

    static int IgnoreCaseBox(int i, int n) { return app::IgnoreCaseCheckBoxNumbers.Number(i, n); }
    static int InsideBox(int i, int n) { return app::InsideCheckBoxNumbers.Number(i, n); }
    static int Picture(int i, int n) { return app::ResultImageNumbers.Number(i, n); }

    ui::ScriptedRequesters requesters_;
};
