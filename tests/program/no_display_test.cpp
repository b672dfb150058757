// Started where no display can be used (a console, a remote shell, a session
// whose display is gone), the program says why nothing shows in its own words
// and ends with a failure status, creating nothing; the toolkit never aborts.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <optional>
#include <string>

namespace {

// A display number that nothing on this machine serves.
std::string UnservedDisplay()
{
    for (int n = 6100; n < 6200; ++n)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) return ":" + std::to_string(n);
    return ":6199";
}

TEST(ProgramWithoutDisplay, SaysWhyNothingShowsAndFails)
{
    const std::string unserved = UnservedDisplay();
    struct Case {
        const char* name;
        std::optional<std::string> display;   // unset when empty
        std::optional<std::string> platform;  // QT_QPA_PLATFORM, unset when empty
        std::string sentence;
    };
    const std::string noDisplay = "Quizmora needs a graphical session: no display was found (DISPLAY is not set).\n";
    const std::string unreachable = "Quizmora needs a graphical session: the display \"" + unserved +
                                    "\" named by DISPLAY could not be reached.\n";
    const Case cases[] = {
            {"no display", std::nullopt, std::nullopt, noDisplay},
            {"no display, X11 asked for", std::nullopt, "xcb", noDisplay},
            {"a display that does not answer", unserved, std::nullopt, unreachable},
            {"a display that does not answer, X11 asked for", unserved, "xcb", unreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString program = folder.filePath(QStringLiteral("quizmora"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUIZMORA_BINARY_DIR "/src/quizmora"), program));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        if (c.display) env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(*c.display));
        if (c.platform) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromStdString(*c.platform));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        QProcess run;
        run.setProcessEnvironment(env);
        run.setWorkingDirectory(folder.path());
        run.start(program, {});
        ASSERT_TRUE(run.waitForStarted(10000));
        ASSERT_TRUE(run.waitForFinished(60000));
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), 1);
        // Its own sentence, and nothing of the toolkit's.
        EXPECT_EQ(run.readAllStandardError().toStdString(), c.sentence);
        EXPECT_FALSE(QDir(folder.filePath(QStringLiteral("Data"))).exists());
    }
}

}  // namespace
