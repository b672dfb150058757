// Scroll bars under the program's style: painted in bands, they show the
// pixels the desktop style gives them, and painting a tall one starts no
// thread.
#include "ui/internal/program_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QThreadPool>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct BarCase {
    const char* name;
    Qt::Orientation orientation;
    QSize size;
    int value;
    QStyle::State addStates = {};
    QStyle::State removeStates = {};
    QStyle::SubControls active = QStyle::SC_None;
    QPoint painterOffset = {};
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

// A scroll bar that paints as the toolkit's does, in the states of its case
// (pressed, hovered, disabled) without a mouse to put it in them.
class Bar : public QScrollBar {
public:
    Bar(const BarCase& c, QStyle* style) : QScrollBar(c.orientation), case_(c)
    {
        setStyle(style);
        setRange(0, 1000);
        setPageStep(20);
        setValue(c.value);
        resize(c.size);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.state = (option.state | case_.addStates) & ~case_.removeStates;
        option.activeSubControls = case_.active;
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    }

private:
    BarCase case_;
};

// The bar of `c` as a window paints it with `style`, off the corner of an
// image of a colour the bar never shows.
QImage Painted(const BarCase& c, QStyle* style)
{
    Bar bar(c, style);
    QImage image(c.size + QSize(12, 12), QImage::Format_RGB32);
    image.fill(QColor(200, 30, 90));
    QPainter painter(&image);
    painter.translate(c.painterOffset);
    bar.render(&painter, QPoint(3, 5));
    painter.end();
    return image;
}

std::unique_ptr<QStyle> DesktopStyle()
{
    return std::unique_ptr<QStyle>(QStyleFactory::create(QApplication::style()->name()));
}

// The threads of the toolkit's pools running now, by their ids: a thread
// the pool has just ended can still be listed a moment, a thread it starts
// has an id not listed before.
std::set<std::string> PoolThreads()
{
    std::set<std::string> ids;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == "Thread (pooled)") ids.insert(task.path().filename().string());
    }
    return ids;
}

// The ids in `after` that are not in `before`.
std::vector<std::string> Started(const std::set<std::string>& before, const std::set<std::string>& after)
{
    std::vector<std::string> started;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(started));
    return started;
}

class ProgramScrollBars : public ::testing::TestWithParam<BarCase> {};

TEST_P(ProgramScrollBars, ShowWhatTheDesktopStyleShows)
{
    const std::unique_ptr<QStyle> plain = DesktopStyle();
    ASSERT_NE(plain, nullptr);
    ui::detail::ProgramStyle program(QApplication::style()->name());
    const QImage expected = Painted(GetParam(), plain.get());
    const QImage painted = Painted(GetParam(), &program);
    ASSERT_EQ(painted.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            differing += painted.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(
        Bars, ProgramScrollBars,
        ::testing::Values(BarCase{"Tall", Qt::Vertical, {16, 600}, 500},
                          BarCase{"OneRowOverABand", Qt::Vertical, {16, 65}, 0},
                          BarCase{"OneBand", Qt::Vertical, {16, 64}, 0},
                          BarCase{"LastBandOfOneRow", Qt::Vertical, {16, 129}, 1000},
                          BarCase{"SliderPressed",
                                  Qt::Vertical,
                                  {16, 1000},
                                  990,
                                  QStyle::State_Sunken,
                                  {},
                                  QStyle::SC_ScrollBarSlider},
                          BarCase{"SliderHovered",
                                  Qt::Vertical,
                                  {16, 300},
                                  300,
                                  QStyle::State_MouseOver,
                                  {},
                                  QStyle::SC_ScrollBarSlider},
                          BarCase{"ArrowPressed",
                                  Qt::Vertical,
                                  {16, 300},
                                  0,
                                  QStyle::State_Sunken,
                                  {},
                                  QStyle::SC_ScrollBarAddLine},
                          BarCase{"Disabled", Qt::Vertical, {16, 300}, 700, {}, QStyle::State_Enabled},
                          BarCase{"Wide", Qt::Horizontal, {700, 16}, 400},
                          BarCase{"HorizontalTallerThanABand", Qt::Horizontal, {300, 90}, 400},
                          BarCase{"PainterMoved", Qt::Vertical, {16, 300}, 100, {}, {}, QStyle::SC_None, {2, 3}}),
        [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// The toolkit hands a gradient of many rows to threads of its pool; in bands
// the whole bar is painted on the thread that paints the window.
TEST(ProgramStyle, PaintsATallScrollBarWithoutStartingAThread)
{
    const std::unique_ptr<QStyle> plain = DesktopStyle();
    ui::detail::ProgramStyle program(QApplication::style()->name());
    const BarCase tall{"Tall", Qt::Vertical, {16, 800}, 500};
    // Threads the pool keeps from earlier work are ended first.
    QThreadPool::globalInstance()->waitForDone();
    const std::set<std::string> before = PoolThreads();
    Painted(tall, &program);
    const std::set<std::string> after = PoolThreads();
    EXPECT_TRUE(Started(before, after).empty());
    // The same bar painted by the desktop style alone starts threads: what
    // the bands are for.
    Painted(tall, plain.get());
    EXPECT_FALSE(Started(after, PoolThreads()).empty());
    QThreadPool::globalInstance()->waitForDone();
}

TEST(ProgramStyle, GoesOverTheStyleTheApplicationChose)
{
    const QString desktop = QApplication::style()->name();
    ui::detail::UseProgramStyle();
    const auto* program = dynamic_cast<const ui::detail::ProgramStyle*>(QApplication::style());
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->baseStyle()->name(), desktop);
    QApplication::setStyle(QStyleFactory::create(desktop));
}

}  // namespace
