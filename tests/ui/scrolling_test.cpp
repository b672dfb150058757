// Scroll events and the part of a scroll area or list in view, so a window can
// draw only the rows the user sees.
#include "window_fixture.h"

#include "ui/scrolling.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>

namespace {

class Scrolling : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The overview: 100 rows of 100 pixels in a scroll area, and a list beside it.
        ui::OpenWindow(29, 0, 0, 400, 550, "Overview of answers", ui::WindowTitleBar | ui::WindowSizable);
        ui::MakeScrollArea(29, 331, 5, 25, 390, 489, 390, 100 * 100, 45);
        ui::MakeList(29, 235, 5, 25, 300, 200, "Question from", 280);
        ui::HideControl(235);
        for (int i = 0; i < 1000; ++i)
            ui::AddItem(235, -1, "Row " + std::to_string(i));
        Settle();
        Drain();
    }
    static QScrollBar* Bar(int control)
    {
        return static_cast<QAbstractScrollArea*>(Widget(control))->verticalScrollBar();
    }
    // What a drag of the scroll bar or the wheel does.
    static void UserScrolls(int control, int pixels)
    {
        QScrollBar* bar = Bar(control);
        bar->setSliderPosition(bar->value() + pixels);
    }
    static std::vector<ui::Event> Scrolls() { return OfCode(Drain(), ui::ScrollEvent); }
    // The inside of the area between its scroll bars.
    static QSize Viewport(int control)
    {
        return static_cast<QAbstractScrollArea*>(Widget(control))->viewport()->size();
    }
};

TEST_F(Scrolling, ScrollingTheAreaQueuesOneEventAndShowsTheRangeInView)
{
    ui::ViewRect shown = ui::VisibleCanvasRect(331);
    EXPECT_EQ(shown.x, 0);
    EXPECT_EQ(shown.y, 0);
    EXPECT_EQ(shown.height, Viewport(331).height());
    EXPECT_EQ(shown.width, Viewport(331).width());
    EXPECT_GT(shown.height, 400);

    UserScrolls(331, 450);
    UserScrolls(331, 45);
    UserScrolls(331, 45);
    const auto events = Scrolls();
    ASSERT_EQ(events.size(), 1u);  // one waiting event stands for all three
    EXPECT_EQ(events[0].window, 29);
    EXPECT_EQ(events[0].number, 331);
    EXPECT_EQ(events[0].detail, ui::NoDetail);

    shown = ui::VisibleCanvasRect(331);
    EXPECT_EQ(shown.y, 540);
    EXPECT_EQ(shown.height, Viewport(331).height());
    // Rows 6 to 11 (counted from 1) are the ones to draw.
    EXPECT_EQ(shown.y / 100 + 1, 6);
    EXPECT_EQ((shown.y + shown.height - 1) / 100 + 1, 11);
    EXPECT_EQ(ui::GetAttribute(331, ui::Attribute::ScrollY), 540);

    // After the handler took the event, the next scroll queues a new one.
    UserScrolls(331, -45);
    EXPECT_EQ(Scrolls().size(), 1u);
    EXPECT_EQ(ui::VisibleCanvasRect(331).y, 495);
}

TEST_F(Scrolling, TheProgramsOwnScrollingIsReportedToo)
{
    // Whatever moved the view, the rows now in view may need drawing.
    ui::SetAttribute(331, ui::Attribute::ScrollY, 20000);
    const auto events = Scrolls();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 331);
    // The bar stops where the canvas ends.
    EXPECT_EQ(ui::VisibleCanvasRect(331).y, 10000 - Viewport(331).height());
    EXPECT_EQ(ui::VisibleCanvasRect(331).height, Viewport(331).height());

    // A canvas smaller than the area is in view whole.
    ui::SetAttribute(331, ui::Attribute::InnerHeight, 150);
    Settle();
    Drain();
    const ui::ViewRect small = ui::VisibleCanvasRect(331);
    EXPECT_EQ(small.y, 0);
    EXPECT_EQ(small.height, 150);
}

TEST_F(Scrolling, AListReportsItsRowsInView)
{
    ui::ShowControl(235);
    ui::HideControl(331);
    Settle();
    const ui::RowRange top = ui::VisibleRows(235);
    EXPECT_EQ(top.first, 0);
    ASSERT_GT(top.count, 3);
    auto* tree = static_cast<QTreeWidget*>(Widget(235));
    const int rowHeight = tree->visualItemRect(tree->topLevelItem(0)).height();
    ASSERT_GT(rowHeight, 0);
    // Partly shown rows count: the rows cover the viewport and no more.
    EXPECT_GE(top.count * rowHeight, tree->viewport()->height());
    EXPECT_LT((top.count - 1) * rowHeight, tree->viewport()->height());

    Drain();
    UserScrolls(235, 500);
    const auto events = Scrolls();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number, 235);
    const ui::RowRange later = ui::VisibleRows(235);
    EXPECT_EQ(later.first, tree->indexAt(QPoint(1, 0)).row());
    EXPECT_GT(later.first, 0);
    EXPECT_LE(later.first + later.count, 1000);
    EXPECT_GE(later.count, top.count);
    EXPECT_LE(later.count, top.count + 1);

    // The end of the list: the last row is the last in view.
    tree->scrollToBottom();
    const ui::RowRange bottom = ui::VisibleRows(235);
    EXPECT_EQ(bottom.first + bottom.count, 1000);

    ui::ClearItems(235);
    EXPECT_EQ(ui::VisibleRows(235).first, -1);
    EXPECT_EQ(ui::VisibleRows(235).count, 0);
}

TEST_F(Scrolling, ANestedLoopHearsTheScrollingOfAnotherWindow)
{
    // The overview's loop runs nested in the study window's loop; the user
    // scrolls the overview while that nested loop waits.
    ui::OpenWindow(27, 0, 0, 500, 300, "Study - Demo", ui::WindowTitleBar);
    Settle();
    Drain();
    ui::ScriptEvents({{ui::MenuEvent, 27, 303, ui::NoDetail}});
    ASSERT_EQ(ui::WaitEvent(), ui::MenuEvent);

    QTimer::singleShot(0, [] { UserScrolls(331, 300); });
    std::vector<ui::Event> nested;
    while (ui::WaitEvent(200) != ui::NoEvent)
        nested.push_back(ui::CurrentEvent());
    const auto scrolls = OfCode(nested, ui::ScrollEvent);
    ASSERT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(scrolls[0].window, 29);
    EXPECT_EQ(scrolls[0].number, 331);
    EXPECT_EQ(ui::VisibleCanvasRect(331).y, 300);
}

TEST_F(Scrolling, OtherControlsHaveNoRangeInView)
{
    ui::MakeButton(29, 333, 325, 525, 70, 20, "Continue");
    for (int control : {333, 999}) {
        EXPECT_EQ(ui::VisibleCanvasRect(control).height, 0);
        EXPECT_EQ(ui::VisibleRows(control).first, -1);
    }
    EXPECT_EQ(ui::VisibleRows(331).first, -1);       // a scroll area has no rows
    EXPECT_EQ(ui::VisibleCanvasRect(235).width, 0);  // a list has no canvas
}

}  // namespace

// A canvas as wide as its area but taller needs a horizontal bar as well,
// because the vertical one takes width from the view; made narrower by the
// bar's width, it fits beside the bar whole.
TEST_F(Scrolling, ACanvasNarrowerByTheBarsWidthFitsBesideTheBar)
{
    auto* area = static_cast<QAbstractScrollArea*>(Widget(331));
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_LT(ui::VisibleCanvasRect(331).width, 390);

    const int bar = ui::ScrollBarWidth();
    EXPECT_GT(bar, 0);
    ui::SetAttribute(331, ui::Attribute::InnerWidth, 390 - bar);
    Settle();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(ui::VisibleCanvasRect(331).width, 390 - bar);
    EXPECT_EQ(Viewport(331).width(), 390 - bar);
}
