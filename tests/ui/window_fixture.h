// Common base of the window layer's tests: every test starts and ends with
// nothing open, in test mode, on the offscreen platform.
#pragma once

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/test_seams.h"
#include "ui/windows.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override { ui::ResetForTest(); }
    void TearDown() override { ui::ResetForTest(); }

    static QWidget* Widget(int control) { return static_cast<QWidget*>(ui::ControlWidgetForTest(control)); }
    static QWidget* WindowWidget(int window) { return static_cast<QWidget*>(ui::WindowWidgetForTest(window)); }

    // Lets Qt deliver what is pending, without taking events off our queue.
    static void Settle() { QApplication::processEvents(); }

    // Takes every waiting event off the queue.
    static std::vector<ui::Event> Drain()
    {
        std::vector<ui::Event> out;
        while (ui::WaitEvent(0) != ui::NoEvent)
            out.push_back(ui::CurrentEvent());
        return out;
    }

    // Only the events of one code, in order.
    static std::vector<ui::Event> OfCode(const std::vector<ui::Event>& events, int code)
    {
        std::vector<ui::Event> out;
        for (const auto& e : events)
            if (e.code == code) out.push_back(e);
        return out;
    }
};
