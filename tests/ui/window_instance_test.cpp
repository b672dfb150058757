// Single instance: a second start finds the lock held, asks the first instance
// to restore its window and ends without showing anything.
#include "window_fixture.h"

#include "ui/instance.h"

#include <unistd.h>
#include <QProcess>
#include <cstdio>

namespace {

class WindowInstance : public WindowTest {
protected:
    void TearDown() override
    {
        ui::ReleaseSingleInstance();
        for (const std::string& name : names_)
            std::remove(ui::SingleInstanceLockPath(name).c_str());
        WindowTest::TearDown();
    }
    std::string UniqueName(const std::string& suffix)
    {
        names_.push_back("quizmora-test-" + std::to_string(getpid()) + suffix);
        return names_.back();
    }
    std::vector<std::string> names_;

    // Runs the probe as another process while this one keeps serving its socket.
    static int RunProbe(const std::string& name)
    {
        QProcess probe;
        probe.start(QStringLiteral(QUIZMORA_BINARY_DIR "/tests/instance-probe"), {QString::fromStdString(name)});
        if (!probe.waitForStarted(5000)) return -1;
        while (!probe.waitForFinished(20))
            QApplication::processEvents();
        return probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -2;
    }
};

TEST_F(WindowInstance, SecondStartRestoresTheFirstAndEnds)
{
    const std::string name = UniqueName("");
    ASSERT_TRUE(ui::AcquireSingleInstance(name));
    ui::OpenWindow(0, 0, 0, 300, 200, "Quizmora", ui::WindowTitleBar | ui::WindowMinimizeBox);
    static_cast<QWidget*>(ui::WindowWidgetForTest(0))->showMinimized();
    const int before = ui::RestoreRequestsServed();

    EXPECT_EQ(RunProbe(name), 0);  // "another instance runs": the caller exits 0
    for (int i = 0; i < 50 && ui::RestoreRequestsServed() == before; ++i)
        ui::WaitEvent(20);
    EXPECT_EQ(ui::RestoreRequestsServed(), before + 1);
    EXPECT_FALSE(WindowWidget(0)->isMinimized());
}

TEST_F(WindowInstance, LockIsFreeAgainAfterRelease)
{
    const std::string name = UniqueName("-free");
    ASSERT_TRUE(ui::AcquireSingleInstance(name));
    ui::ReleaseSingleInstance();
    EXPECT_EQ(RunProbe(name), 3);  // the probe is now the first instance
    EXPECT_EQ(ui::SingleInstanceLockPath(name).find(name), ui::SingleInstanceLockPath(name).rfind('/') + 1);
}

}  // namespace
